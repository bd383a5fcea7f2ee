#pragma once
// The seven pictures named by the appearance settings: the four button faces, the dialog, main window
// and form backgrounds. Loaded at start-up after the settings and again whenever an appearance dialog
// changes a picture; an empty path or a file that does not load leaves that picture blank.

#include "controls/dib_image.h"

namespace quorvan {

struct ThemeSettings;

struct ThemeImages {
    DibImage buttonDisabled;    // "btn_bmp_jinyong"
    DibImage buttonDown;        // "btn_bmp_down"
    DibImage buttonHover;       // "btn_bmp_in"
    DibImage buttonNormal;      // "btn_bmp_zhengchang"
    DibImage dialogBackground;  // "dlg_bk_bmp"
    DibImage mainBackground;    // "main_bk_bmp"
    DibImage formBackground;    // "frame_bk_bmp"
};

// The process-wide pictures, read by the controls at paint time.
ThemeImages& GlobalThemeImages();

// (Re)loads every picture from the settings' paths, in the order of the members above.
void ApplyThemeImages(const ThemeSettings& theme, ThemeImages& images);
// The same for the process-wide settings and pictures.
void ApplyThemeImages();

}  // namespace quorvan

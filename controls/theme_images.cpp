/*
 * Holds one process-wide set of theme pictures and reloads each one from the path the appearance
 * settings give, so painting code sees whatever ApplyThemeImages last loaded.
 */
#include "controls/theme_images.h"

#include "model/appearance_settings.h"

namespace quorvan {

ThemeImages& GlobalThemeImages() {
    // A function-local static is built on the first call, so the pictures exist before anything
    // loads them.
    static ThemeImages images;
    return images;
}

void ApplyThemeImages(const ThemeSettings& theme, ThemeImages& images) {
    images.buttonDisabled.LoadFile(theme.button.imageDisabled);
    images.buttonDown.LoadFile(theme.button.imageDown);
    images.buttonHover.LoadFile(theme.button.imageHover);
    images.buttonNormal.LoadFile(theme.button.imageNormal);
    images.dialogBackground.LoadFile(theme.dialog.imagePath);
    images.mainBackground.LoadFile(theme.main_bk_bmp);
    images.formBackground.LoadFile(theme.form.imagePath);
}

void ApplyThemeImages() { ApplyThemeImages(GlobalThemeSettings(), GlobalThemeImages()); }

}  // namespace quorvan

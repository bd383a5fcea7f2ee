#pragma once
// The application looks, commands 205 to 219: each is a Qt style and a palette for the main window's
// chrome (the ribbon and the tab bar of the forms). The style applies to the whole program; the palette
// leaves forms and dialogs in the program's own colours, as the looks only ever dressed the frame, the
// ribbon and the tabs.

#include <QPalette>
#include <QString>

namespace quorvan {

inline constexpr int kFirstLook = 205;
inline constexpr int kLastLook = 219;

// Whether an id is one of the look commands (205 to 219; 211 to 214 have no menu entry and show the
// Office 2007 look in the colour style it had last).
bool IsLookId(int id);

struct LookStyle {
    QString styleName;  // a Qt style key: "Windows" or "Fusion"
    QPalette palette;   // the chrome's palette
};

// The style of a look id; ids outside the range give the Windows 7 look.
LookStyle LookStyleOf(int id);

}  // namespace quorvan

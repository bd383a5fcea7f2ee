#pragma once
// Fonts, colours and text formats of the printed layouts: a LogFont description turned into a QFont,
// the description of the library's default text font as the screen sizes it, a Windows colour value
// turned into a QColor, and the DrawText format flags turned into Qt's alignment and text flags.

#include <QColor>
#include <QFont>
#include <cstdint>

#include "model/cell_layout.h"

namespace quorvan {

// The size of a description's height, taken as a positive number, in pixels; a height of 0 means the
// default of 16 pixels (12 points on a 96 dpi screen).
int LogFontPixelHeight(const LogFont& font);

// The QFont of a description whose pixel size is pixelHeight (a positive pixel height: the em height, so
// that a Song face keeps the size it had with its cell height): face, weight, italic, underline and
// strike-out as described.
QFont QFontFromLogFont(const LogFont& font, int pixelHeight);

// A font chosen in a font dialog as a description: face (at most 31 characters), its pixel height as a
// negative height, weight, italic, underline and strike-out; the other fields are kept from `base`.
LogFont LogFontFromQFont(const QFont& font, const LogFont& base);

// "宋体" at the given points on a screen of dpiY dots per inch: height -round(points * dpiY / 72),
// normal weight, GB2312.
LogFont SongtiLogFont(int points, double dpiY);

// The logical dots per inch of the primary screen, across and down; 96 without a screen.
double ScreenDpiX();
double ScreenDpiY();

// The colour of a Windows colour value 0x00BBGGRR.
inline QColor ColorFromColorRef(int32_t color) {
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

// DrawText format flags.
enum DrawTextFormat : int {
    kDtLeft = 0x0,
    kDtCenter = 0x1,
    kDtRight = 0x2,
    kDtVCenter = 0x4,
    kDtBottom = 0x8,
    kDtWordBreak = 0x10,
    kDtSingleLine = 0x20,
    kDtNoClip = 0x100,
};

// The Qt text flags of a DrawText format: horizontal alignment, vertical alignment for single lines
// (multi-line text starts at the top), word wrapping and single-line layout.
int QtTextFlags(int drawTextFormat);

}  // namespace quorvan

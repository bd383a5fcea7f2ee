/*
 * Maps each look command id to a Qt style key and a chrome palette taken from a fixed colour
 * table. LookStyleOf resolves the id through ColorsOf, then builds the palette with PaletteOf. The
 * shared lastOffice2007 makes results depend on call order: ids 211 to 214 repeat whichever of 215
 * to 218 was resolved last, or 215 if none was.
 */
#include "shell/application_look.h"

#include <QColor>

namespace quorvan {

namespace {

// One row per look: its command id, the Qt style key, and six colours that PaletteOf assigns to
// palette roles.
struct LookColors {
    int id;
    const char* style;
    QRgb window;
    QRgb button;
    QRgb base;
    QRgb text;
    QRgb highlight;
    QRgb highlightedText;
};

// clang-format off
const LookColors kLookColors[] = {
    {205, "Windows", 0xD4D0C8, 0xD4D0C8, 0xFFFFFF, 0x000000, 0x0A246A, 0xFFFFFF},  // windows 2000
    {206, "Windows", 0xEEEDE5, 0xF7F6F3, 0xFFFFFF, 0x000000, 0xC1D2EE, 0x000000},  // office xp
    {207, "Fusion",  0xECE9D8, 0xECE9D8, 0xFFFFFF, 0x000000, 0x316AC5, 0xFFFFFF},  // xp
    {208, "Fusion",  0xC3DAF9, 0xDDECFE, 0xFFFFFF, 0x000000, 0xFBC86A, 0x000000},   // office 2003
    {209, "Fusion",  0xECE9D8, 0xF3F2EC, 0xFFFFFF, 0x000000, 0xC1D2EE, 0x000000},   // vs2005
    {210, "Fusion",  0xCFD6E5, 0xE9ECEE, 0xFFFFFF, 0x000000, 0x3399FF, 0xFFFFFF},   // vs2008
    {215, "Fusion",  0xBFDBFF, 0xDAE6F4, 0xFFFFFF, 0x15428B, 0xFFD96E, 0x000000},   // Office 2007 blue
    {216, "Fusion",  0x535353, 0x6A6A6A, 0x3C3C3C, 0xFFFFFF, 0xFFC34D, 0x000000},   // Office 2007 black
    {217, "Fusion",  0xD0D4DD, 0xE6E9EE, 0xFFFFFF, 0x4C535C, 0xFFD96E, 0x000000},   // Office 2007 silver
    {218, "Fusion",  0xC4D7DA, 0xDDE9EA, 0xFFFFFF, 0x2F4A50, 0xFFD96E, 0x000000},   // Office 2007 aqua
    {219, "Fusion",  0xF0F0F0, 0xF0F0F0, 0xFFFFFF, 0x000000, 0x3399FF, 0xFFFFFF},   // Windows 7
};
// clang-format on

constexpr int kOffice2007Blue = 215;
// The fallback of ColorsOf. It must have a row in kLookColors, or the fallback would recurse
// without end.
constexpr int kWindows7 = 219;

// The Office 2007 colour style last shown; ids 211 to 214 show the Office 2007 look in it.
int lastOffice2007 = kOffice2007Blue;

// Ids 211 to 214 are first replaced by the remembered id, and then the table is scanned. For
// example, 213 after a 216 call gives the 216 row, while 300 misses and recurses once into 219.
const LookColors& ColorsOf(int id) {
    if (id >= 211 && id <= 214) id = lastOffice2007;
    for (const LookColors& look : kLookColors)
        if (look.id == id) return look;
    return ColorsOf(kWindows7);
}

// The two-colour constructor derives the remaining roles from the button and window colours. The
// roles set after it override those derived values, and all three text roles share look.text.
QPalette PaletteOf(const LookColors& look) {
    QPalette palette(QColor::fromRgb(look.button), QColor::fromRgb(look.window));
    palette.setColor(QPalette::Base, QColor::fromRgb(look.base));
    palette.setColor(QPalette::WindowText, QColor::fromRgb(look.text));
    palette.setColor(QPalette::ButtonText, QColor::fromRgb(look.text));
    palette.setColor(QPalette::Text, QColor::fromRgb(look.text));
    palette.setColor(QPalette::Highlight, QColor::fromRgb(look.highlight));
    palette.setColor(QPalette::HighlightedText, QColor::fromRgb(look.highlightedText));
    return palette;
}

}  // namespace

bool IsLookId(int id) { return id >= kFirstLook && id <= kLastLook; }

LookStyle LookStyleOf(int id) {
    const LookColors& look = ColorsOf(id);
    // Only a resolved row in 215 to 218 is remembered. Id 219 and any fallback leave the
    // remembered id unchanged.
    if (look.id >= kOffice2007Blue && look.id <= 218) lastOffice2007 = look.id;
    return LookStyle{QString::fromLatin1(look.style), PaletteOf(look)};
}

}  // namespace quorvan

/*
 * Converts between the layouts' LogFont descriptions and QFont, and builds a Song-face description
 * from a point size and a screen density. It also reads the primary screen's logical dots per
 * inch, falling back to 96 when no screen can be asked. It maps DrawText format bits to Qt
 * alignment flags, and treats LogFont heights as pixel magnitudes whatever their sign.
 */
#include "controls/layout/qt_font.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace quorvan {

namespace {

constexpr int kDefaultPixelHeight = 16;
constexpr double kDefaultDpi = 96.0;

QScreen* PrimaryScreen() {
    // A screen is asked for only when the application is a QGuiApplication; with a plain core
    // application, or none, this is null.
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::primaryScreen()
                                                                        : nullptr;
}

}  // namespace

int LogFontPixelHeight(const LogFont& font) {
    // A height of -16 and one of 16 both give 16 pixels.
    return font.height == 0 ? kDefaultPixelHeight : std::abs(font.height);
}

QFont QFontFromLogFont(const LogFont& font, int pixelHeight) {
    QFont f(font.face_name);
    // A pixel size of 0 or less is raised to 1; in the weight below, 1200 is clamped to 1000 and a
    // negative weight becomes Normal.
    f.setPixelSize(pixelHeight > 0 ? pixelHeight : 1);
    // LOGFONT weights run 100-900 like Qt's; 0 means the default (normal).
    f.setWeight(
        static_cast<QFont::Weight>(font.weight <= 0 ? QFont::Normal : std::clamp(font.weight, 1, 1000)));
    f.setItalic(font.italic != 0);
    f.setUnderline(font.underline != 0);
    f.setStrikeOut(font.strike_out != 0);
    return f;
}

LogFont LogFontFromQFont(const QFont& font, const LogFont& base) {
    LogFont l = base;
    // Keeps at most 31 UTF-16 units of the family name.
    l.face_name = font.family().left(31);
    // A font sized in points has pixel size -1, so its points are converted at 96 dpi: 12 points
    // gives round(16.0) = 16, stored as -16.
    l.height = -(font.pixelSize() > 0 ? font.pixelSize()
                                      : static_cast<int>(std::lround(font.pointSizeF() * 96.0 / 72.0)));
    l.weight = font.weight();
    l.italic = font.italic() ? 1 : 0;
    l.underline = font.underline() ? 1 : 0;
    l.strike_out = font.strikeOut() ? 1 : 0;
    return l;
}

LogFont SongtiLogFont(int points, double dpiY) {
    LogFont f;
    // 12 points at 96 dpi gives round(12 * 96 / 72) = -16; at 120 dpi it gives -20.
    f.height = -static_cast<int32_t>(std::lround(points * dpiY / 72.0));
    f.weight = 400;
    f.char_set = LogFont::kCharsetGb2312;
    f.face_name = QStringLiteral("宋体");
    return f;
}

double ScreenDpiX() {
    const QScreen* screen = PrimaryScreen();
    return screen != nullptr ? screen->logicalDotsPerInchX() : kDefaultDpi;
}

double ScreenDpiY() {
    const QScreen* screen = PrimaryScreen();
    return screen != nullptr ? screen->logicalDotsPerInchY() : kDefaultDpi;
}

int QtTextFlags(int format) {
    int flags = 0;
    // Centre wins over right when both bits are set, and kDtNoClip maps to no Qt flag; 0x25
    // (centre, vertical centre, single line) gives AlignHCenter | TextSingleLine | AlignVCenter.
    if (format & kDtCenter) {
        flags |= Qt::AlignHCenter;
    } else if (format & kDtRight) {
        flags |= Qt::AlignRight;
    } else {
        flags |= Qt::AlignLeft;
    }
    if (format & kDtSingleLine) {
        flags |= Qt::TextSingleLine;
        // Vertical centre wins over bottom; vertical bits count only for single-line text.
        if (format & kDtVCenter) {
            flags |= Qt::AlignVCenter;
        } else if (format & kDtBottom) {
            flags |= Qt::AlignBottom;
        } else {
            flags |= Qt::AlignTop;
        }
    } else {
        flags |= Qt::AlignTop;
    }
    if (format & kDtWordBreak) flags |= Qt::TextWordWrap;
    return flags;
}

}  // namespace quorvan

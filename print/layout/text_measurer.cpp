/*
 * Implements the two measurers. FontTextMeasurer measures with Qt font metrics on a 1x1 image set
 * to 96 dpi and caches each extent by the full font description and the text. FakeTextMeasurer
 * computes widths from the pixel height alone, character by character.
 */
#include "print/layout/text_measurer.h"

#include <QFontMetricsF>
#include <cmath>

#include "controls/layout/qt_font.h"

namespace quorvan {

namespace {

constexpr int kDotsPerMetreAt96Dpi = 3780;  // 96 / 0.0254, rounded
// The most extents kept; past it they are measured afresh from an empty store.
constexpr qsizetype kMaxKeptExtents = 100000;

}  // namespace

// The image serves only as the paint device for the metrics. Its dots per metre set the resolution
// the fonts are sized against.
FontTextMeasurer::FontTextMeasurer() : device_(1, 1, QImage::Format_ARGB32_Premultiplied) {
    device_.setDotsPerMeterX(kDotsPerMetreAt96Dpi);
    device_.setDotsPerMeterY(kDotsPerMetreAt96Dpi);
}

size_t qHash(const FontTextMeasurer::Measured& key, size_t seed) {
    const LogFont& f = key.font;
    return qHashMulti(seed, f.height, f.width, f.escapement, f.orientation, f.weight, f.italic, f.underline,
                      f.strike_out, f.char_set, f.out_precision, f.clip_precision, f.quality,
                      f.pitch_and_family, f.face_name, key.text);
}

QSize FontTextMeasurer::Extent(const LogFont& font, const QString& text) const {
    Measured key{font, text};
    if (const auto kept = extents_.constFind(key); kept != extents_.cend()) return *kept;
    const QFontMetricsF metrics(QFontFromLogFont(font, LogFontPixelHeight(font)), &device_);
    const QSize extent(static_cast<int>(std::ceil(metrics.horizontalAdvance(text))),
                       static_cast<int>(std::ceil(metrics.height())));
    // When the cache reaches the limit, it is emptied whole before the new extent is stored.
    // Memory stays bounded, and later texts are measured again.
    if (extents_.size() >= kMaxKeptExtents) extents_.clear();
    extents_.insert(std::move(key), extent);
    return extent;
}

QSize FakeTextMeasurer::Extent(const LogFont& font, const QString& text) const {
    const int height = LogFontPixelHeight(font);
    int width = 0;
    // With a pixel height of 15, each unit below U+0080 adds 7 and each other unit adds 15, so one
    // of each measures 22 by 15.
    for (const QChar c : text) width += c.unicode() < 0x80 ? height / 2 : height;
    return QSize(width, height);
}

}  // namespace quorvan

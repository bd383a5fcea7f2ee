#include "print/layout/text_measurer.h"

#include <QFontMetricsF>
#include <cmath>

#include "controls/layout/qt_font.h"

namespace quorvan {

namespace {

constexpr int kDotsPerMetreAt96Dpi = 3780;  // 96 / 0.0254, rounded

}  // namespace

FontTextMeasurer::FontTextMeasurer() : device_(1, 1, QImage::Format_ARGB32_Premultiplied) {
    device_.setDotsPerMeterX(kDotsPerMetreAt96Dpi);
    device_.setDotsPerMeterY(kDotsPerMetreAt96Dpi);
}

QSize FontTextMeasurer::Extent(const LogFont& font, const QString& text) const {
    const QFontMetricsF metrics(QFontFromLogFont(font, LogFontPixelHeight(font)), &device_);
    return QSize(static_cast<int>(std::ceil(metrics.horizontalAdvance(text))),
                 static_cast<int>(std::ceil(metrics.height())));
}

QSize FakeTextMeasurer::Extent(const LogFont& font, const QString& text) const {
    const int height = LogFontPixelHeight(font);
    int width = 0;
    for (const QChar c : text) width += c.unicode() < 0x80 ? height / 2 : height;
    return QSize(width, height);
}

}  // namespace quorvan

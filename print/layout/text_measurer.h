#pragma once
// How wide and how high a whole single-line text is in a font description: what the layouts of printed
// timetables measure their texts with. Sizes are pixels of a 96 dpi device (the model's units); a
// description's height is a pixel height as controls/layout/qt_font.h maps it.

#include <QFont>
#include <QHash>
#include <QImage>
#include <QSize>
#include <QString>

#include "model/cell_layout.h"

namespace quorvan {

class TextMeasurer {
  public:
    virtual ~TextMeasurer() = default;
    // The extent of the whole text on one line: width (cx) and height (cy), rounded up to whole pixels.
    virtual QSize Extent(const LogFont& font, const QString& text) const = 0;
};

// Measures with QFontMetricsF on a 96 dpi image, with the font mapping the drawing uses. Needs a
// QGuiApplication (fonts). A layout measures the same texts in the same fonts again and again (each
// timetable's names and headings, each step of a font-size search), so every extent measured is kept
// by font and text; a measurer serves one thread.
class FontTextMeasurer final : public TextMeasurer {
  public:
    static constexpr double kModelDpi = 96.0;

    FontTextMeasurer();
    QSize Extent(const LogFont& font, const QString& text) const override;

    struct Measured {
        LogFont font;
        QString text;
        friend bool operator==(const Measured&, const Measured&) = default;
    };

  private:
    QImage device_;
    mutable QHash<Measured, QSize> extents_;
};

size_t qHash(const FontTextMeasurer::Measured& key, size_t seed = 0);

// A measurer without fonts, for tests and headless checks: every UTF-16 unit below U+0080 is half the
// pixel height wide (truncated), every other unit the pixel height; the height is the pixel height.
class FakeTextMeasurer final : public TextMeasurer {
  public:
    QSize Extent(const LogFont& font, const QString& text) const override;
};

}  // namespace quorvan

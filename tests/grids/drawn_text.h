#pragma once
// The texts a widget draws, as a screen would show them: the widget and its children are rendered on a
// device that draws nothing and keeps each text run with the pixel size of its font (its pixel size, or
// its point size at the device's 96 dots per inch, scaled as the painter is) and the ink of its glyphs
// as drawn: their tight bounds at the run's place, scaled as the painter is and cut by the painter's
// clip (a text drawn into a rectangle too small for it is clipped there).

#include <QFont>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QSize>
#include <QString>
#include <QTextItem>
#include <QTransform>
#include <QWidget>
#include <climits>
#include <cmath>
#include <vector>

namespace quorvan::testing {

struct DrawnText {
    QString text;
    double pixels = 0;
    QFont font;
    QRectF ink;  // in device pixels; empty when the clip hides every glyph
};

// The ink of a drawn text's glyphs in its font's face and weight, `pixels` high and unstretched.
inline QSizeF InkAt(const DrawnText& text, int pixels) {
    QFont font = text.font;
    font.setPixelSize(pixels);
    font.setStretch(QFont::Unstretched);
    return QFontMetricsF(font).tightBoundingRect(text.text).size();
}

// Whether a drawn text shows its glyphs whole, at least as tall and as wide as at `pixels` unstretched:
// neither a smaller or narrowed font nor a clip that cuts the glyphs passes.
inline bool ShowsGlyphsOfAtLeast(const DrawnText& text, int pixels) {
    const QSizeF least = InkAt(text, pixels);
    constexpr double kSlack = 0.01;
    return text.ink.height() + kSlack >= least.height() && text.ink.width() + kSlack >= least.width();
}

class DrawnTextRecorder : public QPaintDevice {
  public:
    explicit DrawnTextRecorder(QSize size) : size_(size), engine_(texts) {}
    ~DrawnTextRecorder() override = default;
    QPaintEngine* paintEngine() const override { return &engine_; }

    std::vector<DrawnText> texts;

  protected:
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
            case PdmWidth:
                return size_.width();
            case PdmHeight:
                return size_.height();
            case PdmWidthMM:
                return size_.width() * 254 / 960;
            case PdmHeightMM:
                return size_.height() * 254 / 960;
            case PdmNumColors:
                return INT_MAX;
            case PdmDepth:
                return 32;
            case PdmDpiX:
            case PdmDpiY:
            case PdmPhysicalDpiX:
            case PdmPhysicalDpiY:
                return 96;
            case PdmDevicePixelRatio:
                return 1;
            case PdmDevicePixelRatioScaled:
                return static_cast<int>(devicePixelRatioFScale());
            default:
                return 0;
        }
    }

  private:
    class Engine : public QPaintEngine {
      public:
        explicit Engine(std::vector<DrawnText>& texts) : QPaintEngine(AllFeatures), texts_(texts) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        Type type() const override { return User; }
        void updateState(const QPaintEngineState& state) override {
            if (state.state() & DirtyTransform) transform_ = state.transform();
        }
        void drawTextItem(const QPointF& at, const QTextItem& item) override {
            const QFont font = item.font();
            const double size = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * 96.0 / 72.0;
            const double scale = std::sqrt(std::abs(transform_.determinant()));
            QRectF ink =
                transform_.mapRect(QFontMetricsF(font).tightBoundingRect(item.text()).translated(at));
            if (painter() != nullptr && painter()->hasClipping())
                ink = ink.intersected(transform_.mapRect(painter()->clipBoundingRect()));
            texts_.push_back({item.text(), size * scale, font, ink.isValid() ? ink : QRectF()});
        }
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}
        void drawTiledPixmap(const QRectF&, const QPixmap&, const QPointF&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}
        void drawPath(const QPainterPath&) override {}
        void drawRects(const QRectF*, int) override {}
        void drawRects(const QRect*, int) override {}
        void drawLines(const QLineF*, int) override {}
        void drawLines(const QLine*, int) override {}
        void drawEllipse(const QRectF&) override {}
        void drawEllipse(const QRect&) override {}
        void drawPoints(const QPointF*, int) override {}
        void drawPoints(const QPoint*, int) override {}

      private:
        std::vector<DrawnText>& texts_;
        QTransform transform_;
    };

    QSize size_;
    mutable Engine engine_;
};

// The texts `widget` and its children draw, rendered as they stand.
inline std::vector<DrawnText> TextsDrawnBy(QWidget& widget) {
    DrawnTextRecorder device(widget.size());
    widget.render(&device);
    return device.texts;
}

}  // namespace quorvan::testing

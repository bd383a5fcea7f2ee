#include "controls/zov_static.h"

#include <QPainter>

#include "controls/theme_paint.h"
#include "model/appearance_settings.h"

namespace quorvan {

CZovStatic::CZovStatic(QWidget* parent) : CZovStatic(QString(), parent) {}

CZovStatic::CZovStatic(const QString& text, QWidget* parent)
    : QLabel(text, parent), customColor_(GlobalThemeSettings().text.color1) {}

void CZovStatic::SetText(const QString& text) {
    // The label paints no background of its own, so repainting it repaints the parent's background
    // under the old text first.
    setText(text);
    update();
}

void CZovStatic::SetCustomColor(bool use, int32_t color) {
    useCustomColor_ = use;
    customColor_ = color;
    update();
}

void CZovStatic::SetUseCustomColor(bool use) {
    useCustomColor_ = use;
    update();
}

int32_t CZovStatic::TextColor() const {
    return useCustomColor_ ? customColor_ : GlobalThemeSettings().text.value;
}

void CZovStatic::paintEvent(QPaintEvent* event) {
    if (GlobalThemeSettings().is_xitong != 0) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(ToQColor(TextColor()));
    // A label that wraps (the help lines) breaks its text over the lines its height was laid out for.
    const int lines = wordWrap() ? Qt::TextWordWrap : Qt::TextSingleLine;
    painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter | lines | Qt::TextShowMnemonic, text());
}

CZovColorStatic::CZovColorStatic(QWidget* parent) : QWidget(parent) {}

void CZovColorStatic::SetColors(int32_t start, int32_t end) {
    start_ = start;
    end_ = end;
    update();
}

void CZovColorStatic::SetStartColor(int32_t color) { SetColors(color, end_); }

void CZovColorStatic::SetEndColor(int32_t color) { SetColors(start_, color); }

void CZovColorStatic::SetOwnerDrawn(bool on) {
    ownerDrawn_ = on;
    update();
}

void CZovColorStatic::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const GradientBand band =
        ownerDrawn_ ? GradientBand{rect(), end_, start_, true} : GradientBand{rect(), start_, end_, true};
    PaintGradientBands(painter, std::span(&band, 1));
}

}  // namespace quorvan

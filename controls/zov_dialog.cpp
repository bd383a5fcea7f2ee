/*
 * Paints the themed dialog background, reading the global settings and pictures at every paint so
 * that changes show at the next repaint; when is_xitong is nonzero the base class paints.
 */
#include "controls/zov_dialog.h"

#include <QPainter>

#include "controls/dib_image.h"
#include "controls/theme_images.h"
#include "controls/theme_paint.h"
#include "model/appearance_settings.h"

namespace quorvan {

void PaintThemedClient(QPainter& painter, const QRect& client, const DibImage& picture, int32_t c1,
                       int32_t c2) {
    // A picture whose Draw fails falls back to the gradient, the same as an empty one.
    if (picture.HasPixels() && picture.Draw(painter, client, 1.0, 1.0)) return;
    PaintThemedBackground(painter, client, c1, c2);
}

CZovDialog::CZovDialog(QWidget* parent) : QDialog(parent) {}

void CZovDialog::paintEvent(QPaintEvent* event) {
    const ThemeSettings& theme = GlobalThemeSettings();
    if (theme.is_xitong != 0) {
        QDialog::paintEvent(event);
        return;
    }
    QPainter painter(this);
    PaintThemedClient(painter, rect(), GlobalThemeImages().dialogBackground, theme.dialog.color1,
                      theme.dialog.color2);
}

}  // namespace quorvan

#pragma once
// Base of every themed dialog. Paints the dialog background from the appearance settings at every paint:
// the dialog picture stretched over the whole client area when one is loaded, else the two-band gradient
// of the dialog colours; with the system look switched on the platform's plain background stays. A
// changed setting shows at the next repaint. Adds no data handling: derived dialogs read and edit the
// document themselves. Texts, frames and buttons on it are the library's own controls, which paint
// transparently or in the theme's colours.

#include <QDialog>
#include <cstdint>

class QPainter;

namespace quorvan {

class DibImage;

class CZovDialog : public QDialog {
    Q_OBJECT

  public:
    explicit CZovDialog(QWidget* parent = nullptr);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

// The themed background of a client rectangle, shared by the dialog and form bases: the picture
// stretched over it when it holds pixels, else the two-band gradient of c1 and c2.
void PaintThemedClient(QPainter& painter, const QRect& client, const DibImage& picture, int32_t c1,
                       int32_t c2);

}  // namespace quorvan

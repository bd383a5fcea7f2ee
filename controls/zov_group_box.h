#pragma once
// A group frame with its caption and a horizontal rule, both drawn with the theme's group pen (colour,
// width, style) and caption colour. With the system look switched on the platform draws them.

#include <QFrame>
#include <QGroupBox>
#include <QLine>
#include <vector>

namespace quorvan {

class CZovGroupBox : public QGroupBox {
    Q_OBJECT

  public:
    explicit CZovGroupBox(QWidget* parent = nullptr);
    explicit CZovGroupBox(const QString& title, QWidget* parent = nullptr);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

class CZovLineCtrl : public QFrame {
    Q_OBJECT

  public:
    explicit CZovLineCtrl(QWidget* parent = nullptr);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

// The caption rectangle and the frame of a group box of the client (L, T, R, B exclusive) whose caption
// measures captionSize: the caption from L + trunc(w * 0.02) for its width, from T for its height; the
// frame at y = T + trunc(cy / 2): (L, y)→(caption left, y), (caption right, y)→(R - 1, y)→(R - 1, B - 1)
// →(L, B - 1)→(L, y).
struct GroupBoxFrame {
    QRect caption;
    std::vector<QLine> lines;
};
GroupBoxFrame GroupBoxFrameFor(const QRect& client, const QSize& captionSize);

}  // namespace quorvan

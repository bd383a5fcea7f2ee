#pragma once
// The painted header cells of the timetable-shaped grids: the corner cell ("星期" over "课节") and the label
// cells of weekdays, periods and parts of day. Both take the header style of the appearance settings
// at every paint, so a changed style shows at the next repaint.

#include <QWidget>

namespace quorvan {

class CHeadStatic : public QWidget {
    Q_OBJECT

  public:
    explicit CHeadStatic(QWidget* parent = nullptr);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

// A label: one line (horizontal) or one character under the other.
class CRestrictedStatic : public QWidget {
    Q_OBJECT

  public:
    CRestrictedStatic(const QString& text, bool horizontal, QWidget* parent = nullptr);

    QString Text() const { return text_; }
    void SetText(const QString& text);
    bool Horizontal() const { return horizontal_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QString text_;
    bool horizontal_ = true;
};

}  // namespace quorvan

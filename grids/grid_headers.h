#pragma once
// The painted header cells of the timetable-shaped grids: the corner cell ("星期" over "课节") and the label
// cells of weekdays, periods and parts of day. Both take the header style of the appearance settings
// at every paint, so a changed style shows at the next repaint.

#include <QFont>
#include <QWidget>
#include <optional>

namespace quorvan {

class CHeadStatic : public QWidget {
    Q_OBJECT

  public:
    explicit CHeadStatic(QWidget* parent = nullptr);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

// A label: one line (horizontal) or one character under the other. A one-line label may be given a
// least text height, which it keeps wherever its width holds the text at that height, and a short text,
// which it shows where its width does not hold the text at the least size.
class CRestrictedStatic : public QWidget {
    Q_OBJECT

  public:
    CRestrictedStatic(const QString& text, bool horizontal, QWidget* parent = nullptr);

    QString Text() const { return text_; }
    void SetText(const QString& text);
    bool Horizontal() const { return horizontal_; }
    void SetLeastTextHeight(int pixels) { leastTextHeight_ = pixels; }
    void SetShortText(const QString& text) { shortText_ = text; }
    // The text shown at the present size: the short text where the text does not fit.
    QString ShownText() const;
    // The font a one-line label draws its text in at its present size; none when it is too small.
    std::optional<QFont> LineFont() const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QString text_;
    QString shortText_;
    bool horizontal_ = true;
    int leastTextHeight_ = 0;
};

// The width a one-line label needs to show its text `pixelHeight` high.
int LabelWidthFor(const QString& text, int pixelHeight);

}  // namespace quorvan

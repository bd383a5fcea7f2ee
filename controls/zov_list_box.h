#pragma once
// A list box that keeps its horizontal scroll extent wide enough for its longest item; callers update
// the extent with the text of an item they have just added, or without a text after removing items.

#include <QListWidget>

namespace quorvan {

class CZovListBox : public QListWidget {
    Q_OBJECT

  public:
    explicit CZovListBox(QWidget* parent = nullptr);

    // Empties the list and brings the extent back to 0.
    void ResetContent();
    // With a text: the extent grows to that text's width plus the margin (it never narrows). Without:
    // the extent becomes the widest item plus the margin (0 for an empty list).
    void UpdateHorizontalExtent(const QString& text);
    void UpdateHorizontalExtent();
    int HorizontalExtent() const { return extent_; }

  protected:
    void updateGeometries() override;

  private:
    int Margin() const;
    void ApplyExtent();

    int extent_ = 0;
};

// The margin added to an item's width: 5, or a vertical bar's width + 5 when more than one item is held
// and the vertical bar shows.
int ListBoxMargin(int itemCount, bool verticalBarShown, int verticalBarWidth);

}  // namespace quorvan

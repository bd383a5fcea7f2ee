#pragma once
// The report list of all forms: rows of columns with a header, full-row selection, grid lines, zebra rows
// (245 grey on even rows, 230 on odd ones, the system highlight on selected rows) and a row height
// derived from the list's font. Rows keep a key (a record id) in their data; sorting and filtering belong
// to the forms. Derived lists may draw rows their own way by overriding DrawRow.

#include <QHeaderView>
#include <QTreeWidget>
#include <cstdint>

namespace quorvan {

// The header of the report list; its height can be scaled by a whole factor.
class CZovCHeaderCtrl : public QHeaderView {
    Q_OBJECT

  public:
    explicit CZovCHeaderCtrl(QWidget* parent = nullptr);

    void SetHeightFactor(int factor);
    int HeightFactor() const { return heightFactor_; }

    QSize sizeHint() const override;

  private:
    int heightFactor_ = 1;
};

class CZovListCtrl : public QTreeWidget {
    Q_OBJECT

  public:
    explicit CZovListCtrl(QWidget* parent = nullptr);

    CZovCHeaderCtrl* HeaderCtrl() const { return header_; }
    int RowHeight() const { return rowHeight_; }
    // Rows of that height whatever the font (0: the height follows the font again).
    void SetFixedRowHeight(int height);

    // Columns and rows by position, as the forms fill them. Rows are top-level items.
    int InsertColumn(int column, const QString& heading, int width);
    int ColumnCount() const { return columnCount(); }
    // Widens the column, when it is too narrow, so that its heading and every row's text show whole.
    void WidenColumnToContents(int column);
    // Inserts a row (at the end when row is out of range) with the first column's text; returns its row.
    int InsertItem(int row, const QString& text);
    bool SetItemText(int row, int column, const QString& text);
    QString GetItemText(int row, int column) const;
    // The row's key (a record id).
    bool SetItemData(int row, const QString& key);
    QString GetItemData(int row) const;
    int GetItemCount() const { return topLevelItemCount(); }
    bool DeleteItem(int row);
    void DeleteAllItems();
    // Replaces every row at once, as inserting them one by one would: each row's cell texts (cells
    // beyond the columns dropped) and its key. Far quicker for thousands of rows.
    void ReplaceAllItems(const QList<QStringList>& cells, const QStringList& keys);
    // The current row, -1 when none; the selected rows in order.
    int CurrentRow() const;
    void SelectRow(int row);
    QList<int> SelectedRows() const;

  protected:
    // The font the rows' texts are drawn in: the list's own unless a list draws its rows in another.
    virtual QFont RowFont() const { return font(); }
    // Draws one row: background, focus frame, then each column's text 5 pixels in from its left edge,
    // ending in an ellipsis where it is wider than its column.
    virtual void DrawRow(QPainter& painter, const QStyleOptionViewItem& option, int row, bool selected,
                         bool hasFocus) const;

    void drawRow(QPainter* painter, const QStyleOptionViewItem& option,
                 const QModelIndex& index) const override;
    void changeEvent(QEvent* event) override;

  private:
    void RecomputeRowHeight();

    CZovCHeaderCtrl* header_ = nullptr;
    int rowHeight_ = 28;
    int fixedRowHeight_ = 0;
};

// Row height for a font of height b (text height plus external leading): b + 2 * (1 + trunc(b * 0.2)).
int ListRowHeight(int fontHeight);
// Background of an unselected row: (245, 245, 245) on even rows, (230, 230, 230) on odd ones.
int32_t ListRowColor(int row);
// The frame colour of the focused row.
inline constexpr int32_t kListFocusFrame = 0x800000;  // (0, 0, 128)

}  // namespace quorvan

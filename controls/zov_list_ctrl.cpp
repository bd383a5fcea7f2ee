/*
 * Implements a report-style list on QTreeWidget: only top-level items are used, addressed as rows
 * by index, each with a string key in column 0's user role. Row height comes from the font or from
 * a fixed height. It reaches the delegate through a pointer to rowHeight_, so changing rowHeight_
 * and scheduling a relayout resizes every row. drawRow replaces Qt's row painting with alternating
 * fills, grid lines, a focus frame and elided text.
 */
#include "controls/zov_list_ctrl.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QStyledItemDelegate>
#include <algorithm>

#include "controls/theme_paint.h"

namespace quorvan {

namespace {

constexpr int kCellTextIndent = 5;
constexpr int32_t kGridLineColor = Rgb(200, 200, 200);

// Gives every row the list's row height.
class RowHeightDelegate : public QStyledItemDelegate {
  public:
    // A pointer rather than a copy, so later row-height changes reach every row. The delegate is a
    // child of the list it points into.
    RowHeightDelegate(const int* rowHeight, QObject* parent)
        : QStyledItemDelegate(parent), rowHeight_(rowHeight) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        // Keeps the base width but forces the height, so rows never size to their content.
        return QSize(QStyledItemDelegate::sizeHint(option, index).width(), *rowHeight_);
    }

  private:
    const int* rowHeight_;
};

}  // namespace

// Padding is one pixel plus a fifth of the height, truncated, both above and below. A font height
// of 15 gives 15 + 2 * (1 + 3) = 23.
int ListRowHeight(int fontHeight) { return fontHeight + 2 * (1 + static_cast<int>(fontHeight * 0.2)); }

// Odd row indexes get the darker fill. Colour follows the row index, not the position on screen.
int32_t ListRowColor(int row) { return row % 2 != 0 ? Rgb(230, 230, 230) : Rgb(245, 245, 245); }

CZovCHeaderCtrl::CZovCHeaderCtrl(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {}

void CZovCHeaderCtrl::SetHeightFactor(int factor) {
    // A factor below 1 is taken as 1. The header's height is the base hint multiplied by it.
    heightFactor_ = std::max(1, factor);
    updateGeometry();
}

QSize CZovCHeaderCtrl::sizeHint() const {
    const QSize hint = QHeaderView::sizeHint();
    return QSize(hint.width(), hint.height() * heightFactor_);
}

CZovListCtrl::CZovListCtrl(QWidget* parent) : QTreeWidget(parent), header_(new CZovCHeaderCtrl(this)) {
    setHeader(header_);
    header_->SetHeightFactor(1);
    header_->setSectionsClickable(true);
    header_->setStretchLastSection(false);
    setRootIsDecorated(false);
    setIndentation(0);
    setItemsExpandable(false);
    // Uniform heights agree with the delegate, which gives all rows one height.
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setItemDelegate(new RowHeightDelegate(&rowHeight_, this));
    setColumnCount(0);
    setHeaderLabels({});
    // Sets rowHeight_ before any row is laid out.
    RecomputeRowHeight();
}

void CZovListCtrl::SetFixedRowHeight(int height) {
    fixedRowHeight_ = height;
    RecomputeRowHeight();
}

void CZovListCtrl::RecomputeRowHeight() {
    // A positive fixed height wins over the font. Zero or less falls back to the font-derived
    // height.
    if (fixedRowHeight_ > 0) {
        rowHeight_ = fixedRowHeight_;
        scheduleDelayedItemsLayout();
        return;
    }
    const QFontMetrics metrics(font());
    rowHeight_ = ListRowHeight(metrics.height() + metrics.leading());
    scheduleDelayedItemsLayout();
}

void CZovListCtrl::changeEvent(QEvent* event) {
    QTreeWidget::changeEvent(event);
    // Runs after the base handler, so font() already returns the new font.
    if (event->type() == QEvent::FontChange) RecomputeRowHeight();
}

int CZovListCtrl::InsertColumn(int column, const QString& heading, int width) {
    const int count = columnCount();
    // Out-of-range positions are clamped, so -3 inserts first and 99 appends. The returned index
    // is where the column went.
    column = std::clamp(column, 0, count);
    QStringList labels;
    // Headings and widths are collected so the new column can be spliced in and every width
    // restored once the header is rebuilt.
    for (int c = 0; c < count; ++c) labels << headerItem()->text(c);
    QList<int> widths;
    for (int c = 0; c < count; ++c) widths << columnWidth(c);
    labels.insert(column, heading);
    widths.insert(column, width);
    // Existing rows get an empty cell in the new column.
    for (int row = 0; row < topLevelItemCount(); ++row) {
        QTreeWidgetItem* item = topLevelItem(row);
        // Cells shift right starting from the end, so no text is overwritten before it moves.
        // Inserting at 1 into 3 columns moves 2 to 3, then 1 to 2.
        for (int c = count; c > column; --c) item->setText(c, item->text(c - 1));
        item->setText(column, QString());
    }
    setColumnCount(count + 1);
    setHeaderLabels(labels);
    // Restores count + 1 widths, one for each column after the insertion.
    for (int c = 0; c <= count; ++c) setColumnWidth(c, widths[c]);
    return column;
}

int CZovListCtrl::InsertItem(int row, const QString& text) {
    auto* item = new QTreeWidgetItem;
    item->setText(0, text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    // A negative or too-large row appends, and the row actually used is returned.
    if (row < 0 || row > topLevelItemCount()) row = topLevelItemCount();
    insertTopLevelItem(row, item);
    return row;
}

bool CZovListCtrl::SetItemText(int row, int column, const QString& text) {
    QTreeWidgetItem* item = topLevelItem(row);
    // Column 0 is accepted even while the list has no columns.
    if (item == nullptr || column < 0 || column >= std::max(1, columnCount())) return false;
    item->setText(column, text);
    return true;
}

QString CZovListCtrl::GetItemText(int row, int column) const {
    const QTreeWidgetItem* item = topLevelItem(row);
    return item ? item->text(column) : QString();
}

bool CZovListCtrl::SetItemData(int row, const QString& key) {
    QTreeWidgetItem* item = topLevelItem(row);
    if (item == nullptr) return false;
    // The key lives in column 0's user role, the same place ReplaceAllItems fills.
    item->setData(0, Qt::UserRole, key);
    return true;
}

QString CZovListCtrl::GetItemData(int row) const {
    const QTreeWidgetItem* item = topLevelItem(row);
    return item ? item->data(0, Qt::UserRole).toString() : QString();
}

bool CZovListCtrl::DeleteItem(int row) {
    // takeTopLevelItem gives null for a bad row, and deleting null does nothing, so the result
    // tells whether a row existed.
    QTreeWidgetItem* item = takeTopLevelItem(row);
    delete item;
    return item != nullptr;
}

void CZovListCtrl::DeleteAllItems() { clear(); }

void CZovListCtrl::ReplaceAllItems(const QList<QStringList>& cells, const QStringList& keys) {
    clear();
    // Texts beyond the column count are dropped. With no columns, one text per row is still kept.
    const int columns = std::max(1, columnCount());
    QList<QTreeWidgetItem*> items;
    items.reserve(cells.size());
    for (int row = 0; row < cells.size(); ++row) {
        auto* item = new QTreeWidgetItem;
        const QStringList& texts = cells[row];
        for (int c = 0; c < std::min(columns, static_cast<int>(texts.size())); ++c)
            item->setText(c, texts[c]);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        // keys.value gives an empty string for rows beyond the end of keys.
        item->setData(0, Qt::UserRole, keys.value(row));
        items.append(item);
    }
    addTopLevelItems(items);
}

void CZovListCtrl::WidenColumnToContents(int column) {
    if (column < 0 || column >= columnCount()) return;
    // The rows' texts start kCellTextIndent in from the column's left edge; as much is kept on the right.
    const QFontMetrics rows(RowFont());
    // The heading is allowed twice the row padding: 20 pixels against 10 for cell text. The column
    // is only ever widened.
    int needed = header()->fontMetrics().horizontalAdvance(headerItem()->text(column)) + 4 * kCellTextIndent;
    for (int row = 0; row < topLevelItemCount(); ++row)
        needed =
            std::max(needed, rows.horizontalAdvance(topLevelItem(row)->text(column)) + 2 * kCellTextIndent);
    if (needed > columnWidth(column)) setColumnWidth(column, needed);
}

int CZovListCtrl::CurrentRow() const {
    QTreeWidgetItem* item = currentItem();
    // Returns -1 when there is no current item.
    return item ? indexOfTopLevelItem(item) : -1;
}

void CZovListCtrl::SelectRow(int row) {
    QTreeWidgetItem* item = topLevelItem(row);
    if (item == nullptr) {
        // A row that does not exist clears the selection but leaves the current item as it was.
        clearSelection();
        return;
    }
    setCurrentItem(item);
}

QList<int> CZovListCtrl::SelectedRows() const {
    QList<int> rows;
    for (int row = 0; row < topLevelItemCount(); ++row) {
        // Every row is checked, so the result comes back in row order.
        if (topLevelItem(row)->isSelected()) rows << row;
    }
    return rows;
}

void CZovListCtrl::drawRow(QPainter* painter, const QStyleOptionViewItem& option,
                           const QModelIndex& index) const {
    // Selection and focus are judged per row, not per cell, so the whole row takes one look.
    const bool selected = selectionModel() && selectionModel()->isRowSelected(index.row(), index.parent());
    const bool focus =
        hasFocus() && currentIndex().row() == index.row() && currentIndex().parent() == index.parent();
    // Saving and restoring keeps DrawRow's pen and font changes from carrying into later painting.
    painter->save();
    DrawRow(*painter, option, index.row(), selected, focus);
    painter->restore();
}

void CZovListCtrl::DrawRow(QPainter& painter, const QStyleOptionViewItem& option, int row, bool selected,
                           bool hasFocus) const {
    // The fill spans at least the viewport width, so the area right of the last column takes the
    // row colour too.
    const QRect rowRect(0, option.rect.top(), std::max(viewport()->width(), option.rect.right() + 1),
                        option.rect.height());
    QColor textColor = palette().color(QPalette::Text);
    if (selected) {
        textColor = palette().color(QPalette::HighlightedText);
        painter.fillRect(rowRect, palette().color(QPalette::Highlight));
    } else {
        painter.fillRect(rowRect, ToQColor(ListRowColor(row)));
    }
    // Grid lines: under the row and at the right edge of every column.
    painter.setPen(ToQColor(kGridLineColor));
    painter.drawLine(rowRect.left(), rowRect.bottom(), rowRect.right(), rowRect.bottom());
    const int columns = header()->count();
    for (int c = 0; c < columns; ++c) {
        // Each line sits one pixel inside its section's right edge, in viewport coordinates, so it
        // follows horizontal scrolling.
        const int x = header()->sectionViewportPosition(c) + header()->sectionSize(c) - 1;
        painter.drawLine(x, rowRect.top(), x, rowRect.bottom());
    }
    if (hasFocus) {
        painter.setPen(ToQColor(kListFocusFrame));
        painter.drawRect(rowRect.adjusted(0, 0, -1, -1));
    }
    painter.setFont(RowFont());
    painter.setPen(textColor);
    const QTreeWidgetItem* item = topLevelItem(row);
    // Fills and grid lines are already drawn even when no item exists for the row.
    if (item == nullptr) return;
    for (int c = 0; c < columns; ++c) {
        const QRect cell(header()->sectionViewportPosition(c) + kCellTextIndent, rowRect.top(),
                         header()->sectionSize(c) - kCellTextIndent, rowRect.height());
        // A section 5 pixels wide or narrower leaves no room for text.
        if (cell.width() <= 0) continue;
        // A text wider than its column ends in an ellipsis, clear of the column's grid line; blanks at
        // its end show nothing and take no room.
        QString text = item->text(c);
        while (!text.isEmpty() && text.back().isSpace()) text.chop(1);
        // A section 60 wide gives a cell 55 wide, and its text is elided to fit 54.
        text = painter.fontMetrics().elidedText(text, Qt::ElideRight, cell.width() - 1);
        painter.drawText(cell, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
    }
}

}  // namespace quorvan

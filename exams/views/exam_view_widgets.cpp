/*
 * Fills combos and lists with presenter entries, storing each entry's number as item data, and
 * reads the chosen numbers back. It implements ExamIconView, which shows a report list's rows as
 * icons and copies its selection onto those rows by position. It also draws the two 32-pixel icons
 * the views pass to ShowRows.
 */
#include "exams/views/exam_view_widgets.h"

#include <QComboBox>
#include <QIcon>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QSignalBlocker>
#include <functional>

#include "controls/zov_list_ctrl.h"

namespace quorvan {

void FillExamEntries(QComboBox* box, const QList<ExamEntry>& entries) {
    box->clear();
    for (const ExamEntry& e : entries) box->addItem(e.text, e.data);
    // Adding to an empty combo selects its first entry, so the index is reset to -1.
    // ChosenExamEntry then returns none until the user picks an entry.
    box->setCurrentIndex(-1);
}

void FillExamEntries(QListWidget* list, const QList<ExamEntry>& entries) {
    list->clear();
    for (const ExamEntry& e : entries) {
        auto* item = new QListWidgetItem(e.text, list);
        // The number is stored under Qt::UserRole, where ChosenExamEntries reads it back.
        item->setData(Qt::UserRole, e.data);
    }
}

std::optional<int> ChosenExamEntry(const QComboBox* box) {
    if (box->currentIndex() < 0) return std::nullopt;
    // toInt yields 0 when the entry's data is not a number.
    return box->currentData().toInt();
}

// Takes the topmost selected row, not the current item. With rows 2 and 5 selected, it returns the
// number of row 2.
std::optional<int> ChosenExamEntry(const QListWidget* list) {
    const QList<int> chosen = ChosenExamEntries(list);
    if (chosen.isEmpty()) return std::nullopt;
    return chosen.front();
}

QList<int> ChosenExamEntries(const QListWidget* list) {
    QList<int> out;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->isSelected()) out.append(list->item(i)->data(Qt::UserRole).toInt());
    return out;
}

ExamIconView::ExamIconView(CZovListCtrl* rows, QWidget* parent) : QListWidget(parent), rows_(rows) {
    setViewMode(QListView::IconMode);
    setIconSize(QSize(32, 32));
    setGridSize(QSize(96, 64));
    setResizeMode(QListView::Adjust);
    setMovement(QListView::Static);
    setWordWrap(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Copies selection by index, so icon i selects row i. It stops at the shorter of the two
    // lists, so extra icons or rows are left alone.
    connect(this, &QListWidget::itemSelectionChanged, this, [this] {
        for (int i = 0; i < count() && i < rows_->topLevelItemCount(); ++i)
            rows_->topLevelItem(i)->setSelected(item(i)->isSelected());
    });
}

void ExamIconView::ShowRows(bool asIcons, int textColumn, const QIcon& icon) {
    rows_->setVisible(!asIcons);
    setVisible(asIcons);
    // Blocked so that clearing and adding icons do not run the mirroring handler and wipe the
    // rows' selection.
    const QSignalBlocker block(this);
    clear();
    // Outside icon mode the view stays empty as well as hidden.
    if (!asIcons) return;
    for (int i = 0; i < rows_->topLevelItemCount(); ++i) {
        auto* entry = new QListWidgetItem(icon, rows_->topLevelItem(i)->text(textColumn), this);
        entry->setTextAlignment(Qt::AlignHCenter | Qt::AlignTop);
    }
}

namespace {

// A 32 by 32 icon drawn by `draw` on a transparent canvas with smooth edges.
QIcon ExamDrawnIcon(const std::function<void(QPainter&)>& draw) {
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter);
    // Painting ends before the pixmap is turned into the icon.
    painter.end();
    return QIcon(pixmap);
}

}  // namespace

QIcon ExamTeacherIcon() {
    return ExamDrawnIcon([](QPainter& painter) {
        painter.setPen(QPen(QColor(30, 60, 120), 1.5));
        painter.setBrush(QColor(240, 200, 160));
        painter.drawEllipse(QRectF(10, 3, 12, 12));  // the head
        painter.setBrush(QColor(60, 110, 190));
        painter.drawRoundedRect(QRectF(6, 16, 20, 14), 5, 5);  // the shoulders
    });
}

QIcon ExamClassIcon() {
    return ExamDrawnIcon([](QPainter& painter) {
        painter.setPen(QPen(QColor(90, 60, 30), 1.5));
        painter.setBrush(QColor(40, 110, 70));
        painter.drawRect(QRectF(3, 3, 26, 10));  // the board
        painter.setBrush(QColor(200, 150, 90));
        // The desks sit at x = 3, 12 and 21, each 7 wide, so the last ends at 28 inside the
        // 32-pixel canvas.
        for (int i = 0; i < 3; ++i) painter.drawRect(QRectF(3 + i * 9, 19, 7, 9));  // the desks
    });
}

}  // namespace quorvan

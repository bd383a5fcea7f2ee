/*
 * Helpers that the statistics forms share for building their widgets. They make a report list, a
 * teacher tree column, and a pair of date boxes, each given its control id through NamedControl.
 * They also convert between the boxes' QDate and the document's OleDate.
 */
#include "statistics/views/statistics_form_parts.h"

#include <QDateEdit>
#include <QHeaderView>
#include <QVBoxLayout>

#include "controls/form_widgets.h"
#include "controls/zov_list_ctrl.h"
#include "controls/zov_static.h"
#include "statistics/presenters/teacher_group_tree.h"
#include "statistics/views/teacher_check_tree.h"

namespace quorvan {

CZovListCtrl* StatisticsReportList(QWidget* parent, int id) {
    auto* list = NamedControl(new CZovListCtrl(parent), id);
    // Several rows can be selected at once, and the header sections can be dragged to reorder
    // columns.
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list->header()->setSectionsMovable(true);
    return list;
}

// An invalid stored date shows as today's date.
QDate ToQDate(const OleDate& date) { return date.IsValid() ? date.ToDate() : QDate::currentDate(); }

// Only the year, month and day cross over; no time of day is set.
OleDate FromQDate(const QDate& date) { return OleDate::FromDate(date.year(), date.month(), date.day()); }

TeacherCheckTree* AddTeacherTreeColumn(QWidget* form, QBoxLayout* outer) {
    auto* left = new QVBoxLayout;
    left->addWidget(NamedControl(new CZovStatic(QStringLiteral("请选择要统计的教师"), form), 1000));
    auto* tree = NamedControl(new TeacherCheckTree(form), 1141);
    tree->setMinimumWidth(170);
    // The tree takes the column's spare height; the column itself gets no stretch in `outer`.
    left->addWidget(tree, 1);
    outer->addLayout(left, 0);
    return tree;
}

void AddDateRange(QWidget* form, QBoxLayout* row, QDateEdit*& start, QDateEdit*& end) {
    row->addWidget(NamedControl(new CZovStatic(QStringLiteral("起始日期"), form), 1021));
    start = NamedControl(new QDateEdit(form), 1147);
    end = NamedControl(new QDateEdit(form), 1154);
    for (QDateEdit* d : {start, end}) {
        d->setCalendarPopup(true);
        // Both boxes open a calendar popup and show dates like 2020-03-07.
        d->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    }
    row->addWidget(start);
    row->addWidget(NamedControl(new CZovStatic(QStringLiteral("结束日期"), form), 1022));
    row->addWidget(end);
}

void FillWithAllTeachers(TeacherCheckTree* tree, const DocTables& tables) {
    QStringList all;
    // Every teacher id is collected in the table's id order, so every member node is ticked.
    for (const jgTeacherInfo& t : tables.TeacherInfo.ById()) all << t.id;
    tree->Fill(TeacherGroupNodes(tables), all);
}

}  // namespace quorvan

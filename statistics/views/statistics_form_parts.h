#pragma once
// Parts the teacher statistics forms build alike: their report lists, the teacher tree column at the
// left, the date range boxes, and the date conversions between those boxes and the stored dates.

#include <QDate>

#include "document/course_doc.h"
#include "platform/ole_date.h"

class QBoxLayout;
class QDateEdit;
class QWidget;

namespace quorvan {

class CZovListCtrl;
class TeacherCheckTree;

// A report list of the statistics forms: full-row selection, grid lines, movable columns.
CZovListCtrl* StatisticsReportList(QWidget* parent, int id);
QDate ToQDate(const OleDate& date);
OleDate FromQDate(const QDate& date);

// "请选择要统计的教师" above the tree of research groups, as a column added to `outer`.
TeacherCheckTree* AddTeacherTreeColumn(QWidget* form, QBoxLayout* outer);
// The "起始日期" and "结束日期" boxes with their captions, added to `row`.
void AddDateRange(QWidget* form, QBoxLayout* row, QDateEdit*& start, QDateEdit*& end);
// Fills the tree with every teacher of the document ticked.
void FillWithAllTeachers(TeacherCheckTree* tree, const DocTables& tables);

}  // namespace quorvan

#pragma once
// What the special-course windows share: controls named by their ids, report lists with their columns,
// rows and pick items shown, the help lines, the filter boxes and the selected keys.

#include <QList>
#include <QString>
#include <QStringList>
#include <utility>

#include "forms/basic/presenters/basic_form.h"
#include "forms/coursekinds/presenters/course_picks.h"

class QComboBox;
class QGridLayout;
class QHBoxLayout;
class QLineEdit;
class QSpinBox;
class QWidget;

namespace quorvan {

class CZovListBox;
class CZovListCtrl;
class CZovStatic;
class CourseExchange;

template <class W>
W* NamedControl(W* widget, int id) {
    widget->setObjectName(QString::number(id));
    return widget;
}

// A report list, several rows selectable, with its columns (heading, width).
CZovListCtrl* CourseReportList(QWidget* parent, int id, const QList<std::pair<const char*, int>>& columns);
// The rows as the list shows them, each keeping its key.
void ShowCourseRows(CZovListCtrl* list, const QList<FormRow>& rows);
QStringList SelectedRowKeys(const CZovListCtrl* list);
// The selected rows' keys read as positions, for lists whose rows are keyed by position.
QList<int> SelectedRowPositions(const CZovListCtrl* list);
// The items as the list box shows them, each keeping its key; the scroll extent follows the texts.
void ShowPickItems(CZovListBox* box, const QList<PickItem>& items);
// The key of the selected current item of a single-selection list, empty when none.
QString CurrentPickKey(const CZovListBox* box);
// The keys of the selected items, in list order.
QStringList SelectedPickKeys(const CZovListBox* box);
// The arrows beside a number box, from 0 to `maximum`: each step writes its number into the box.
QSpinBox* NumberSpin(QLineEdit* box, QWidget* parent, int id, int maximum);
// A filter box's items with no item selected; no signal is sent while it fills.
void FillFilterBox(QComboBox* box, const QList<PickItem>& items);
void FillKindBox(QComboBox* box);
// The kind of the selected entry of a subject-kind box, kAllKinds when none.
int SelectedKind(const QComboBox* box);
// The four pick columns of the alternate-week and combined course forms: the labels 班级, 科目, 教师 and
// 教室(类别) over the grade, subject-kind and research-group boxes, the class (several selectable),
// subject and teacher lists, and the room-kind list beside them.
struct CoursePickColumns {
    QGridLayout* grid;
    QComboBox* grades;
    QComboBox* kinds;
    QComboBox* groups;
    CZovListBox* classes;
    CZovListBox* subjects;
    CZovListBox* teachers;
    CZovListBox* roomKinds;
};
// The ids of the controls that differ between the two forms.
struct CoursePickIds {
    int classLabel;
    int teacherLabel;
    int grades;
    int kinds;
    int groups;
};
CoursePickColumns MakeCoursePickColumns(QWidget* parent, const CoursePickIds& ids);

// The spreadsheet row of a special-course form: "导 入" (importId), "导 出" (exportId) and the box
// "班级科目横向导入导出" (boxId), running the form's exchange.
QHBoxLayout* CourseExchangeRow(QWidget* parent, CourseExchange& exchange, int importId, int exportId,
                               int boxId);

// The buffer's number boxes: the spin box bounded by `limit` (0 at the least) and set to `periods` without
// a signal, the periods box showing `periods` and the head-count box `headCount`.
void ShowBufferNumbers(QSpinBox* spin, QLineEdit* periodsBox, QLineEdit* headCountBox, int limit, int periods,
                       int headCount);

// A help line in the help-text colour of the appearance settings.
CZovStatic* CourseHelpLine(QWidget* parent, int id, const QString& text);

}  // namespace quorvan

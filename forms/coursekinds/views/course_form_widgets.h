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
class QWidget;

namespace quorvan {

class CZovListBox;
class CZovListCtrl;
class CZovStatic;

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
// The items as the list box shows them, each keeping its key; the scroll extent follows the texts.
void ShowPickItems(CZovListBox* box, const QList<PickItem>& items);
// The key of the selected current item of a single-selection list, empty when none.
QString CurrentPickKey(const CZovListBox* box);
// The keys of the selected items, in list order.
QStringList SelectedPickKeys(const CZovListBox* box);
// A filter box's items with no item selected; no signal is sent while it fills.
void FillFilterBox(QComboBox* box, const QList<PickItem>& items);
void FillKindBox(QComboBox* box);
// The kind of the selected entry of a subject-kind box, kAllKinds when none.
int SelectedKind(const QComboBox* box);
// A help line in the help-text colour of the appearance settings.
CZovStatic* CourseHelpLine(QWidget* parent, int id, const QString& text);

}  // namespace quorvan

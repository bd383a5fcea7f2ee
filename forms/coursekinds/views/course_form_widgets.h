#pragma once
// What the course-kind windows (and the assignment windows) share: controls named by their ids,
// report lists with their columns, rows and pick items shown, the help lines, the filter boxes and the
// selected keys, command buttons, the period and head-count boxes, the head-count dialog and its edit.

#include <QAbstractButton>
#include <QBoxLayout>
#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <type_traits>
#include <utility>

#include "controls/number_spin.h"
#include "controls/zov_button.h"
#include "controls/zov_dialog.h"
#include "forms/basic/presenters/basic_form.h"
#include "forms/coursekinds/presenters/course_picks.h"

class QComboBox;
class QGridLayout;
class QHBoxLayout;
class QLineEdit;
class QSize;
class QSpinBox;
class QWidget;

namespace quorvan {

class CCourseDoc;
class CZovListBox;
class CZovListCtrl;
class CZovStatic;
class CourseExchange;
class Prompt;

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
// The same without a signal from the list box while it fills.
void ShowPickItemsQuietly(CZovListBox* box, const QList<PickItem>& items);
// The key of the selected current item of a single-selection list, empty when none.
QString CurrentPickKey(const CZovListBox* box);
// The keys of the selected items, in list order.
QStringList SelectedPickKeys(const CZovListBox* box);
// A filter box's items with no item selected; no signal is sent while it fills.
void FillFilterBox(QComboBox* box, const QList<PickItem>& items);
// The list a filter box filters is refilled through `fill` when an entry is chosen (no typed text) and
// with the text as it is typed.
void ConnectFilterBox(QComboBox* box, QObject* context,
                      const std::function<void(const QString& typed)>& fill);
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

// A button (id, text) added to `row` whose click runs `slot` on `receiver`.
template <class Receiver, class Slot>
CZovButton* AddCommandButton(QBoxLayout* row, QWidget* owner, int id, const QString& text, Receiver* receiver,
                             Slot slot) {
    auto* button = NamedControl(new CZovButton(text, owner), id);
    QObject::connect(button, &QAbstractButton::clicked, receiver, slot);
    row->addWidget(button);
    return button;
}

// "节数" (1013), the periods box (1060, read-only when asked) and its arrows (1050, from 0 to 0 until the
// form sets its limit; each step writes its number into the box), added to `row`: the box and the arrows.
std::pair<QLineEdit*, QSpinBox*> AddPeriodBoxes(QBoxLayout* row, QWidget* parent, bool readOnly);
// "组合人数" (`labelId`), its box (1061, `width` wide) and its arrows (1051), added to `row`.
QLineEdit* AddHeadCountBox(QBoxLayout* row, QWidget* parent, int labelId, int width);
// The periods: the spin box from 0 to `limit` (0 at the least) set to `periods` without a signal, the
// periods box showing `periods`.
void ShowPeriodNumbers(QSpinBox* spin, QLineEdit* periodsBox, int limit, int periods);
// The buffer's number boxes: the periods as above and the head-count box showing `headCount`.
void ShowBufferNumbers(QSpinBox* spin, QLineEdit* periodsBox, QLineEdit* headCountBox, int limit, int periods,
                       int headCount);

// The head-count dialog of one stored course ("修改单双周课", "修改组合课课程"): the course's entries
// (member courses) in the list 1010 with its columns; under it "组合人数" (1014) with its box (1061),
// "修改" (1015) running OnModify, the note (1000) when there is one, then "确定" (1) and "取消" (2).
class CourseHeadCountDialog : public CZovDialog {
  public:
    CZovListCtrl* List() const { return list_; }
    virtual void OnModify() = 0;
    // "确定": refused with "请输入一个整数。" while the head-count box holds no whole number.
    void accept() override;

  protected:
    CourseHeadCountDialog(QWidget* parent, Prompt& prompt, const QString& title,
                          const QList<std::pair<const char*, int>>& columns, const QString& note,
                          const QSize& size);

    Prompt& prompt_;
    CZovListCtrl* list_ = nullptr;
    QLineEdit* headCount_ = nullptr;
};

// "修 改" of a stored course: the form fetches the one selected course, its head-count dialog edits it
// (through `run`, modal when null, which answers whether it ended with OK) and the form stores it after
// OK. True when it was stored.
template <class Dialog, class Form>
bool EditSelectedCourse(const CCourseDoc& doc, Prompt& prompt, Form& form, const QStringList& ids,
                        const std::function<bool(Dialog&)>& run, QWidget* parent) {
    std::remove_cvref_t<decltype(std::declval<Dialog&>().Course())> course;
    if (!form.CourseToEdit(ids, course)) return false;
    Dialog dialog(doc, prompt, course, parent);
    const bool ok = run ? run(dialog) : dialog.exec() == QDialog::Accepted;
    if (!ok) return false;
    form.ApplyEdit(dialog.Course());
    return true;
}

// A help line in the help-text colour of the appearance settings.
CZovStatic* CourseHelpLine(QWidget* parent, int id, const QString& text);

}  // namespace quorvan

#pragma once
// What the special-course windows share beyond the common form controls: the subject-kind box, the four
// pick columns, the spreadsheet row, the head-count dialog of a stored course and its edit.

#include <QAbstractButton>
#include <QBoxLayout>
#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <type_traits>
#include <utility>

#include "controls/form_widgets.h"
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

}  // namespace quorvan

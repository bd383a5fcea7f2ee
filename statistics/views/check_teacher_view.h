#pragma once
// "检测课节有课的教师": periods picked on the week grid "课节选择"; "检  测" sorts every teacher into the
// busy list (a lesson in one of them) or the free list, each filtered by research group; a teacher picked in
// either list shows in a mini timetable; each table exports to a spreadsheet. Follows no document change.

#include "controls/zov_form_view.h"
#include "grids/guanli_xiaokebiao.h"
#include "statistics/presenters/check_teacher.h"

class QComboBox;

namespace quorvan {

class CAddDaikeCourseCtrl;
class CZovListCtrl;
class Prompt;

class CCheckTeacherView : public CZovFormView {
    Q_OBJECT

  public:
    explicit CCheckTeacherView(CCourseDoc& doc, QWidget* parent = nullptr, Prompt* prompt = nullptr);

    void InitialUpdate();
    void OnCheck();
    void ExportBusyTeachers();
    void ExportFreeTeachers();

    CAddDaikeCourseCtrl* Chooser() const { return chooser_; }
    const CheckTeacherResult& Result() const { return result_; }
    CGuanliXiaokebiao& MiniTables() { return mini_; }

  private:
    void FillList(CZovListCtrl* list, QComboBox* filter, const TeacherInfoTable& teachers);
    void OnTeacherSelected(CZovListCtrl* list);

    CCourseDoc& doc_;
    Prompt& prompt_;
    CheckTeacherResult result_;
    CGuanliXiaokebiao mini_;
    CAddDaikeCourseCtrl* chooser_ = nullptr;
    QComboBox* busyFilter_ = nullptr;
    QComboBox* freeFilter_ = nullptr;
    CZovListCtrl* busy_ = nullptr;
    CZovListCtrl* free_ = nullptr;
};

}  // namespace quorvan

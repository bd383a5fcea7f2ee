#pragma once
// The timetable viewer "查看课程表": a modal, resizable dialog that shows, read-only, the timetable of one
// class or one teacher of a given document (the open timetable, or a scheduling run's working copy)
// with its unplaced lessons in a floating list. Filters narrow the class list by grade and the teacher
// list by research group; the last choice made in either list decides what the grid shows.

#include <QComboBox>
#include <QListWidget>

#include "controls/zov_dialog.h"
#include "grids/display_course_ctrl.h"
#include "grids/display_no_course_ctrl.h"

namespace quorvan {

class CCourseDoc;

class CDisplayCourseDlg : public CZovDialog {
    Q_OBJECT

  public:
    explicit CDisplayCourseDlg(const CCourseDoc& doc, QWidget* parent = nullptr);
    ~CDisplayCourseDlg() override;

    // The class timetable of `banji` into the grid and the lists (each may be null); `refresh` empties
    // the lists first. No document or an unknown class changes nothing.
    static void UpdateBanjiGrid(CDisplayCourseCtrl* grid, CDisplayNoCourseCtrl* list,
                                CDisplayNoCourseCtrl_all* all, const QString& banji, const CCourseDoc* doc,
                                int refresh);
    // The teacher timetable of `teacher` into the grid and the list (each may be null).
    static void GengxinYipaiCtrlT(CDisplayCourseCtrl* grid, CDisplayNoCourseCtrl* list,
                                  const QString& teacher, const CCourseDoc* doc);

    QComboBox* GradeCombo() const { return gradeCombo_; }
    QComboBox* JiaoyanCombo() const { return jiaoyanCombo_; }
    QListWidget* BanjiList() const { return banjiList_; }
    QListWidget* TeacherList() const { return teacherList_; }
    CDisplayCourseCtrl* Grid() const { return grid_; }
    CDisplayNoCourseCtrl* UnplacedList() const { return unplaced_; }

    void FillGradeCombo();
    void FillJiaoyanCombo();
    void FillBanjiList();
    void FillTeacherList();
    void OnSelchangeBanjiList();
    void OnSelchangeTeacherList();

  protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void OnSize();

    const CCourseDoc& doc_;
    QComboBox* gradeCombo_ = nullptr;
    QListWidget* banjiList_ = nullptr;
    QComboBox* jiaoyanCombo_ = nullptr;
    QListWidget* teacherList_ = nullptr;
    CDisplayCourseCtrl* grid_ = nullptr;
    CDisplayNoCourseCtrl* unplaced_ = nullptr;
    bool listPlaced_ = false;
};

}  // namespace quorvan

#pragma once
// "设置津贴": one teacher's timetable in a lesson grid, each lesson tagged with the short name and colour
// of its allowance kind; a click tags the lesson with the kind chosen, "取消标注" on its context menu
// takes the tag away. Beside the grid the window "实际课时统计" counts the teacher's periods of one cycle
// per allowance kind; it is docked in the form or floats on the desktop ("课时列表浮动显示", kept in
// "course.ini", section "set_jintie_view", key "is_foudong").

#include <QWidget>
#include <functional>

#include "controls/view_windows.h"
#include "controls/zov_form_view.h"
#include "statistics/keshi_tongji_canshu.h"

class QComboBox;
class QHBoxLayout;
class QMenu;

namespace quorvan {

class CCourseDoc;
class CDisplayCourseButton;
class CDisplayCourseCtrl;
class CZovCheckBox;
class CZovStatic;
class Prompt;
class tongji_jintie_list;
struct CourseButtonNotify;

// The counts window: the list over its whole client area.
class setjintie_display_keshi_ctrl : public QWidget {
    Q_OBJECT

  public:
    setjintie_display_keshi_ctrl(const CCourseDoc& doc, QWidget* parent);

    void ResetRows();
    void CountTeacher(const QString& teacher);
    void SetCanshu(const jgKeshiTongjiCanshu& canshu) { CopyKeshiTongjiCanshu(canshu, canshu_); }
    tongji_jintie_list* List() const { return list_; }
    bool floating = false;

  private:
    void ShowRows(const QList<QStringList>& rows);

    const CCourseDoc& doc_;
    jgKeshiTongjiCanshu canshu_;
    tongji_jintie_list* list_ = nullptr;
};

class setjintie_view : public CZovFormView {
    Q_OBJECT

  public:
    explicit setjintie_view(CCourseDoc& doc, QWidget* parent = nullptr, Prompt* prompt = nullptr);
    ~setjintie_view() override;

    void InitialUpdate();
    void RefreshTeacher();
    void SetFloating(bool on);
    void OnSetCanshu();
    // The grid's notifications: select on press, tag on release, the menu on a right press.
    void OnCellNotify(CourseButtonNotify* record);
    // "取消标注" on the selected cell.
    void OnCancelTag();

    CDisplayCourseCtrl* Grid() const { return grid_; }
    setjintie_display_keshi_ctrl* Counts() const { return counts_; }
    std::function<bool(jgKeshiTongjiCanshu&)> runCanshuDialog;
    // Shows the context menu; replaced by tests.
    std::function<void()> showMenu;

  private:
    void OnHint(int hint);
    void FillGroupCombo();
    void FillTeacherCombo(const QString& typed);
    void FillJintieCombo();
    QString CurrentTeacher() const;
    void Select(CDisplayCourseButton* cell);

    CCourseDoc& doc_;
    Prompt& prompt_;
    int observer_ = 0;
    jgKeshiTongjiCanshu canshu_;
    QComboBox* groups_ = nullptr;
    QComboBox* teachers_ = nullptr;
    QComboBox* kinds_ = nullptr;
    CZovCheckBox* floatBox_ = nullptr;
    CZovStatic* teacherLine_ = nullptr;
    CDisplayCourseCtrl* grid_ = nullptr;
    setjintie_display_keshi_ctrl* counts_ = nullptr;
    // The counts list while it floats: on screen only while this form is in front.
    ViewWindows* windows_ = new ViewWindows(this);
    CDisplayCourseButton* selected_ = nullptr;
    QMenu* menu_ = nullptr;
    QHBoxLayout* body_ = nullptr;
};

}  // namespace quorvan

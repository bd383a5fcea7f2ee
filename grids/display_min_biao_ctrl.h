#pragma once
// A mini timetable: a small, read-only week of one class (kind 1), teacher (2) or room (3). Its cells
// notify nobody; a right press on a lesson offers the timetables of the lesson's class, teacher or room,
// which the mini-timetable manager opens. A host may mark timeslices (in the colours of a possible
// target). Once built, the size the user gives it becomes the size of the next mini timetable, kept in
// "course.ini" when a resize ends.

#include <QMenu>
#include <QSize>
#include <QTimer>
#include <memory>

#include "grids/display_course_ctrl.h"

namespace quorvan {

class CGuanliXiaokebiao;

// The commands of the mini timetables' menus.
inline constexpr int kOpenBanjiCommand = 9067;    // "查看班级课表"
inline constexpr int kOpenTeacherCommand = 9070;  // "查看教师课表"
inline constexpr int kOpenRoomCommand = 9074;     // "查看教室班级课表"

// The settings of the mini timetables' sizes in "course.ini".
inline constexpr char16_t kAdjustSection[] = u"tiaoke_xuanxiang";
inline constexpr char16_t kMiniWidthKey[] = u"display_minbiao_ctrl_width";
inline constexpr char16_t kMiniHeightKey[] = u"display_minbiao_ctrl_height";
inline constexpr char16_t kPanelWidthKey[] = u"guanli_minbao_ctrl_width";
inline constexpr char16_t kPanelHeightKey[] = u"guanli_minbao_ctrl_height";
QString CourseIniPath();
int ReadCourseIni(const char16_t* key, int defaultValue);
// A size kept under two keys, read from one reading of the file / written in one save.
QSize ReadCourseIniSize(const char16_t* widthKey, const char16_t* heightKey, QSize defaults);
void WriteCourseIniSize(const char16_t* widthKey, const char16_t* heightKey, QSize size);

class CDisplayMinBiaoCtrl : public LessonGrid {
    Q_OBJECT

  public:
    explicit CDisplayMinBiaoCtrl(QWidget* parent = nullptr);
    ~CDisplayMinBiaoCtrl() override;

    int columnWidth = 40;
    int rowHeight = 20;
    int closable = 1;
    CGuanliXiaokebiao* manager = nullptr;

    // 0 disables the table and blanks its cells; 1 to 3 enable it.
    void SetKind(int kind);
    int Kind() const { return kind_; }
    void SetKindField(int kind) { kind_ = kind; }
    void MarkTimeslices(const TimesliceSet& marks);
    void ClearMarks();
    const TimesliceSet& Marks() const { return marks_; }

    // The menu of a kind (none for 0), and the commands it gives.
    QMenu* MenuOf(int kind) const;
    void OnCommand(int command);
    CDisplayCourseButton* ClickedCell() const { return clicked_; }

    // False once the user closed the window (the manager then drops the table).
    bool WindowExists() const { return !gone_; }
    // Writes the outer size to "course.ini" now (the end of a resize does it).
    void SaveSize();

  protected:
    QWidget* CreateCell(Timeslice ts, QWidget* parent) override;
    // Period labels wide enough for their text at PeriodLabelTextHeight.
    GridVariant Variant() const override;
    // The system font's size, as high as the least row allows.
    int PeriodLabelTextHeight() const override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void OnRightDown(CDisplayCourseButton* cell);

    int kind_ = 0;
    std::unique_ptr<QMenu> menus_[3];
    CDisplayCourseButton* clicked_ = nullptr;
    TimesliceSet marks_;
    bool gone_ = false;
    QTimer sizeTimer_;
};

}  // namespace quorvan

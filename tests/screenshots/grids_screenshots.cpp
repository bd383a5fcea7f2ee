// Not a check: paints the grids on the scheduled small sample school into <build>/screenshots/*.png
// for a person to look at.

#include <gtest/gtest.h>

#include <QDir>

#include "grids/display_course_dlg.h"
#include "grids/display_min_biao_ctrl.h"
#include "grids/guanli_xiaokebiao.h"
#include "grids/restricted_ctrl.h"
#include "grids/school_ts_ctrl.h"
#include "quorvan_test_paths.h"
#include "tests/grids/scheduled_sample.h"

namespace quorvan {
namespace {

// One scheduled small sample document is built once in SetUpTestSuite, shared by every test in the
// suite, and deleted in TearDownTestSuite. UnplacedList builds its own separate document.
class GridScreenshots : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        doc_ = new CCourseDoc;
        grids_testing::FillScheduledSample(*doc_, SampleSize::kSmall, 7);
        // A failed ASSERT here aborts only SetUpTestSuite itself.
        ASSERT_TRUE(QDir().mkpath(Dir()));
    }
    static void TearDownTestSuite() {
        delete doc_;
        doc_ = nullptr;
    }
    static QString Dir() { return QStringLiteral(QUORVAN_SCREENSHOT_DIR); }
    // The file is saved as Dir()/name.png. The name is read as Latin-1, so it must be plain ASCII.
    static void Save(QWidget& w, const char* name) {
        EXPECT_TRUE(w.grab().save(Dir() + u'/' + QString::fromLatin1(name) + QStringLiteral(".png")));
    }
    // FirstClass uses the first BanjiInfo entry, and FirstTeacher uses the first course in teacher
    // order. Both require the sample to contain at least one of each.
    static QString FirstClass() { return doc_->current.tables.BanjiInfo.GetAt(0).id; }
    static QString FirstTeacher() { return doc_->current.CourseAll.GetAtInTeacherOrder(0).teacher; }

    static CCourseDoc* doc_;
};
CCourseDoc* GridScreenshots::doc_ = nullptr;

TEST_F(GridScreenshots, ClassAndTeacherGrids) {
    CDisplayCourseCtrl grid;
    grid.resize(900, 600);
    grid.show();
    // The grid is built from SchoolInfo and then switched with EnableGrid(1) before it is filled
    // for the class.
    grid.Build(doc_->current.SchoolInfo);
    grid.EnableGrid(1);
    CDisplayCourseDlg::UpdateBanjiGrid(&grid, nullptr, nullptr, FirstClass(), doc_, 1);
    // Cells 1 and 2 get marks 2 and 3, and cell 3 is selected, so the capture shows these states
    // next to plain cells.
    grid.Cell(1)->mark = 2;
    grid.Cell(2)->mark = 3;
    grid.Cell(3)->selected = 1;
    Save(grid, "grid_class");
    // The same grid is reused for the teacher view after switching it with EnableGrid(2).
    grid.EnableGrid(2);
    CDisplayCourseDlg::GengxinYipaiCtrlT(&grid, nullptr, FirstTeacher(), doc_);
    Save(grid, "grid_teacher");
}

TEST_F(GridScreenshots, TeacherWeekGrid) {
    CAddDaikeCourseCtrl grid;
    grid.resize(700, 560);
    grid.show();
    grid.CreateGrid(doc_->current.SchoolInfo);
    FillTeacherTimetable(&grid, nullptr, FirstTeacher(), doc_);
    // Every seventh cell (0, 7, 14, …) is selected.
    for (int i = 0; i < grid.CellCount(); i += 7) grid.Cell(i)->selected = 1;
    Save(grid, "teacher_week_grid");
}

TEST_F(GridScreenshots, MiniTimetableAndPanel) {
    CDisplayMinBiaoCtrl table;
    table.resize(400, 350);
    table.show();
    table.Build(doc_->current.SchoolInfo);
    table.SetKind(1);
    GengxinMinBiaoBanji(doc_, &table, FirstClass());
    TimesliceSet marks;
    marks.Insert(Timeslice(1, 2, 1));
    marks.Insert(Timeslice(2, 3, 1));
    // The same two-timeslice set is passed again below to the panel's first mini table.
    table.MarkTimeslices(marks);
    Save(table, "mini_timetable");

    CGuanliXiaokebiao owner;
    // The owner's document is set before Init, which receives the owner's address.
    owner.document = doc_;
    CGuanliMinBiaoCtrl panel;
    panel.resize(840, 400);
    panel.show();
    panel.Init(doc_, &owner);
    // Two mini tables are shown: slot 0 for the first teacher with the marks, and slot 1 for the
    // first class. ArrangeMinBiao then lays them out.
    panel.ShowMinBiao(0, FirstTeacher(), 2, &marks);
    panel.ShowMinBiao(1, FirstClass(), 1);
    panel.ArrangeMinBiao();
    Save(panel, "mini_panel");
}

TEST_F(GridScreenshots, UnplacedList) {
    CCourseDoc unscheduled;
    // The document is filled with FillSampleSchool, not FillScheduledSample, using the same size
    // and seed.
    FillSampleSchool(unscheduled, SampleSize::kSmall, 7);
    QWidget host;
    CDisplayNoCourseCtrl list;
    list.Create(QStringLiteral("未排课课程"), &host, QRect(0, 0, 860, 280));
    list.show();
    FillBanjiTimetable(nullptr, &list, nullptr, unscheduled.current.tables.BanjiInfo.GetAt(0).id,
                       &unscheduled, 1);
    // The ButtonCount() > 1 guard keeps an empty or one-button list from indexing Button(1).
    if (list.ButtonCount() > 1) list.Button(1)->selected = 1;
    Save(list, "unplaced_list");
}

TEST_F(GridScreenshots, RestrictionAndSchoolTimesliceGrids) {
    CRestrictedCtrl restricted;
    restricted.resize(640, 420);
    restricted.show();
    restricted.Build(doc_->current.SchoolInfo, 0);
    // i % 5 cycles the cells through states 0 to 4 in turn.
    for (int i = 0; i < restricted.CellCount(); ++i) restricted.Cell(i)->SetState(i % 5);
    Save(restricted, "restriction_grid");

    CSchoolTSCtrl school;
    school.resize(640, 420);
    school.show();
    // The record copy drives both Build and the open check. Each cell gets state 1 if its
    // timeslice is in timeslice_info, otherwise 0. Cell 3 is then set to state 2.
    jgSchoolInfo record = doc_->current.SchoolInfo;
    school.Build(record);
    for (int i = 0; i < school.CellCount(); ++i) {
        const Timeslice ts = school.GetTimesliceAt(i);
        const bool open = record.timeslice_info.Contains(ts);
        school.SetButtonState(i, open ? 1 : 0, open ? QStringLiteral("要排") : QStringLiteral("不排"), 1);
    }
    school.SetButtonState(3, 2, QStringLiteral("班会"), 1);
    Save(school, "school_ts_grid");
}

TEST_F(GridScreenshots, TimetableViewer) {
    CDisplayCourseDlg dialog(*doc_);
    dialog.setWindowState(Qt::WindowNoState);
    dialog.resize(1100, 680);
    dialog.show();
    // Row 0 of the class list is selected before the grab.
    dialog.BanjiList()->setCurrentRow(0);
    Save(dialog, "timetable_viewer");
}

}  // namespace
}  // namespace quorvan

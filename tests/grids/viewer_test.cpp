// The timetable viewer: its filters and lists, and what a choice shows in the grid and the list.

#include <gtest/gtest.h>

#include <QCoreApplication>

#include "grids/display_course_dlg.h"
#include "grids_test_util.h"

namespace quorvan {
namespace {

using namespace rules_fixture;

// Collects the item texts in index order, so an empty combo gives an empty list and a comparison
// also checks the order.
QStringList Items(const QComboBox* combo) {
    QStringList out;
    for (int i = 0; i < combo->count(); ++i) out << combo->itemText(i);
    return out;
}
// The same for a list widget, taken row by row.
QStringList Items(const QListWidget* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
    return out;
}

// Adds the grade to the document's current tables. The tests call it before they construct the
// dialog, whose combo already lists the grades.
void AddGrade(CCourseDoc& doc, const char* id, const char* name) {
    jgGradeInfo g;
    g.id = Q(id);
    g.quancheng = Q(name);
    doc.MutableCurrent().tables.GradeInfo.Add(g);
}

TEST(ViewerTest, EmptyTablesLeaveOnlyTheAllItems) {
    CCourseDoc doc;
    CDisplayCourseDlg dialog(doc);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("查看课程表"));
    EXPECT_EQ(Items(dialog.GradeCombo()), QStringList{QStringLiteral("全部")});
    EXPECT_EQ(Items(dialog.JiaoyanCombo()), QStringList{QStringLiteral("全部")});
    EXPECT_EQ(dialog.BanjiList()->count(), 0);
    // The combo holds an item, yet no grade is selected: the index is -1, not 0 for "全部".
    EXPECT_EQ(dialog.GradeCombo()->currentIndex(), -1);
    EXPECT_FALSE(dialog.Grid()->isEnabled());
}

TEST(ViewerTest, FiltersAndChoices) {
    Fixture f;
    AddGrade(f.doc, "001", "A年级");
    AddGrade(f.doc, "002", "B年级");
    jgBanjiInfo other;
    other.id = Q("00201");
    other.quancheng = Q("二年级1班");
    other.grade = Q("002");
    f.T().BanjiInfo.Add(other);
    jgJiaoyanInfo group;
    group.id = Q("001");
    group.quancheng = Q("语文组");
    f.T().JiaoyanzuInfo.Add(group);
    jgTeacherInfo t;
    t.id = Q("T05");
    t.quancheng = Q("钱老师");
    t.jiaoyanzu = Q("001");
    f.T().TeacherInfo.Insert(t);
    jgTeacherXuanke r;
    r.teacher = Q("T01");
    r.banji = Q("00101");
    r.subject = Q("S01");
    r.num = 3;
    f.T().TeacherXuanke.Insert(r);
    Put(f.doc, {Ordinary("L1", "00101", "S01", "T01", Mor(1, 1))});

    CDisplayCourseDlg dialog(f.doc);
    // Grades in reverse display order after "全部".
    EXPECT_EQ(Items(dialog.GradeCombo()),
              (QStringList{QStringLiteral("全部"), QStringLiteral("B年级"), QStringLiteral("A年级")}));
    // With "全部" every class is listed: the fixture's classes plus 00201.
    EXPECT_EQ(dialog.BanjiList()->count(), 4);
    // Index 1 is B年级 because the grades run in reverse after "全部". Only its class 00201 remains.
    dialog.GradeCombo()->setCurrentIndex(1);  // B年级
    EXPECT_EQ(Items(dialog.BanjiList()), QStringList{QStringLiteral("二年级1班")});
    dialog.GradeCombo()->setCurrentIndex(0);
    EXPECT_EQ(dialog.BanjiList()->count(), 4);

    dialog.JiaoyanCombo()->setCurrentIndex(1);
    EXPECT_EQ(Items(dialog.TeacherList()), QStringList{QStringLiteral("钱老师")});
    dialog.JiaoyanCombo()->setCurrentIndex(0);
    // Back on "全部", all five teachers are listed again: the fixture's teachers and T05.
    EXPECT_EQ(dialog.TeacherList()->count(), 5);

    dialog.BanjiList()->setCurrentRow(0);  // 00101
    CDisplayCourseCtrl* grid = dialog.Grid();
    EXPECT_TRUE(grid->isEnabled());
    EXPECT_EQ(grid->Cell(grid->FindButton(1, 1, 1))->GetCell().block1.text0, QStringLiteral("语文"));
    // The teacher record asks for 3 periods of S01 in 00101. L1 places one of them at Mor(1, 1),
    // so one unplaced button is left with 3 - 1 = 2.
    ASSERT_EQ(dialog.UnplacedList()->ButtonCount(), 1);  // 语文 with 2 periods left
    EXPECT_EQ(dialog.UnplacedList()->Button(0)->Count(), 2);

    const int zhang = Items(dialog.TeacherList()).indexOf(QStringLiteral("张老师"));
    dialog.TeacherList()->setCurrentRow(zhang);
    EXPECT_EQ(grid->EnabledFlag(), 2);
    // When a teacher is chosen, the cell's second text names the class instead of the subject.
    EXPECT_EQ(grid->Cell(grid->FindButton(1, 1, 1))->GetCell().block1.text1, QStringLiteral("一年级1班"));
    EXPECT_EQ(dialog.BanjiList()->currentRow(), 0);  // the class stays highlighted

    // A new grade choice empties the class selection and the grid, the list keeps the last entries.
    dialog.GradeCombo()->setCurrentIndex(2);
    // Index 2 is A年级, the last grade in the reversed order.
    EXPECT_FALSE(grid->isEnabled());
    EXPECT_EQ(grid->Cell(grid->FindButton(1, 1, 1))->Kind(), 0);
    EXPECT_EQ(dialog.UnplacedList()->ButtonCount(), 1);
    // Runs any pending deleteLater deletions now, while the dialog and the fixture still exist.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(ViewerTest, SmallWindowsKeepTheMinimumLayout) {
    Fixture f;
    CDisplayCourseDlg dialog(f.doc);
    // Leaves any maximized or minimized state, so the resize below sets the size.
    dialog.setWindowState(Qt::WindowNoState);
    dialog.show();
    dialog.resize(300, 200);
    const QRect grid = dialog.Grid()->geometry();
    // The 300 by 200 window is below the minimum. The grid's right edge and the class list's
    // bottom sit where a 480 by 350 window puts them, each 10 pixels in from the edge.
    EXPECT_EQ(grid.right() + 1, 480 - 10);
    EXPECT_EQ(dialog.BanjiList()->geometry().bottom() + 1, 350 - 10);
}

}  // namespace
}  // namespace quorvan

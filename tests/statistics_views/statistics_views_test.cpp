// The holiday and statistics forms opened from their ribbon rows over the scheduled small sample
// school: titles, controls by id, counts through the buttons, the parameter dialogs, and screenshots.

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <cmath>

#include "controls/zov_list_box.h"
#include "controls/zov_list_ctrl.h"
#include "controls/zov_spin_ctrl.h"
#include "controls/zov_static.h"
#include "grids/display_course_ctrl.h"
#include "grids/presenters/grid_notify.h"
#include "model/hanzi_table.h"
#include "quorvan_test_paths.h"
#include "shell/child_frame.h"
#include "statistics/presenters/setjintie_counts.h"
#include "statistics/views/check_teacher_view.h"
#include "statistics/views/fangjia_view.h"
#include "statistics/views/keshi_canshu_dlg.h"
#include "statistics/views/keshi_tongji_view.h"
#include "statistics/views/rentoufei_fanwei_view.h"
#include "statistics/views/setjintie_view.h"
#include "statistics/views/statistics_forms_entry.h"
#include "statistics/views/subject_fenbu_view.h"
#include "statistics/views/teacher_check_tree.h"
#include "statistics/views/tongji_jintie_list.h"
#include "statistics/views/tongji_keshifei_view.h"
#include "tests/grids/scheduled_sample.h"
#include "tests/shell/form_view_test.h"

namespace quorvan::shelltest {
namespace {

// Registers the statistics forms into handlers_ after the base setup, so OpenForm can reach them
// by their command ids.
class StatisticsViewsTest : public FormViewTest {
  protected:
    void SetUp() override {
        FormViewTest::SetUp();
        RegisterStatisticsForms(handlers_);
    }
    // Builds the small scheduled sample, saves it as scheduled.ruz with a quiet prompt, which
    // should report no error, and starts the main frame on that file. The local doc ends at
    // return, so the tests read the opened document through Doc().
    CMainFrame& StartScheduled() {
        CCourseDoc doc;
        grids_testing::FillScheduledSample(doc, SampleSize::kSmall, 11);
        ScriptedPrompt quiet;
        EXPECT_EQ(SaveCourseFileAs(doc, Path("scheduled.ruz"), quiet), QString());
        CMainFrame& frame = Start({doc.Path()});
        frame.resize(1500, 850);
        return frame;
    }
};

// Command 32823 opens the teaching-hour form. Each control is found by an object name equal to its
// numeric id, and the loop checks that every one exists.
TEST_F(StatisticsViewsTest, TheTeachingHourFormCountsTheTickedTeachersInBothModes) {
    CMainFrame& frame = StartScheduled();
    CChildFrame* child = frame.OpenForm(32823);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->windowTitle(), Q("课时统计"));
    QWidget* view = child->widget();
    for (int id : {1000, 1141, 1021, 1147, 1022, 1154, 1015, 1016, 1063, 1110, 1010, 1011})
        EXPECT_NE(view->findChild<QWidget*>(QString::number(id)), nullptr) << id;
    CCourseDoc& doc = Doc();
    const QDate start = doc.current.SchoolInfo.Kaixueriqi.ToDate();
    EXPECT_EQ(Child<QDateEdit>(view, 1147)->date(), start);
    // The range ends 13 days after the term start; the start box 1147 shows the term start when
    // the form opens.
    Child<QDateEdit>(view, 1154)->setDate(start.addDays(13));
    auto* tree = Child<TeacherCheckTree>(view, 1141);
    ASSERT_GT(tree->topLevelItemCount(), 1);
    // `all` is the number of teachers ticked when the form opens; every later count is checked
    // against it.
    const int all = tree->CheckedTeacherIds().size();
    EXPECT_GT(all, 0);

    // Clearing a group clears its teachers; ticking it again ticks them all.
    const int inFirst = tree->topLevelItem(0)->childCount();
    // Clearing group 0 removes exactly its inFirst children from the ticked ids, and ticking it
    // again brings back all of them.
    tree->SetGroupChecked(0, false);
    EXPECT_EQ(tree->CheckedTeacherIds().size(), all - inFirst);
    tree->SetGroupChecked(0, true);
    EXPECT_EQ(tree->CheckedTeacherIds().size(), all);

    EXPECT_TRUE(Child<QAbstractButton>(view, 1110)->isChecked());  // the allowance mode is on at opening
    // Button 1063 counts. In allowance mode list 1011 gets one row per ticked teacher, with 基本 as
    // the heading of column 1.
    Click(view, 1063);
    auto* jintie = Child<CZovListCtrl>(view, 1011);
    EXPECT_EQ(jintie->GetItemCount(), all);
    EXPECT_EQ(jintie->headerItem()->text(1), Q("基本"));
    double total = 0;
    // ColumnCount() - 2 is the 合计 column, since the last two headings are 合计 and 合计金额, as the next
    // test checks.
    for (int r = 0; r < jintie->GetItemCount(); ++r)
        total += jintie->GetItemText(r, jintie->ColumnCount() - 2).toDouble();
    EXPECT_GT(total, 0);

    // The second click on 1110 switches to period mode, which hides list 1011 and shows list 1010.
    // Group 0 is cleared before counting, so the period list has all - inFirst rows, and column 4
    // is summed.
    Click(view, 1110);  // the period mode
    EXPECT_FALSE(jintie->isVisible());
    tree->SetGroupChecked(0, false);
    Click(view, 1063);
    auto* periods = Child<CZovListCtrl>(view, 1010);
    EXPECT_TRUE(periods->isVisible());
    ASSERT_EQ(periods->GetItemCount(), all - inFirst);
    double zong = 0;
    for (int r = 0; r < periods->GetItemCount(); ++r) zong += periods->GetItemText(r, 4).toDouble();
    EXPECT_GT(zong, 0);
    EXPECT_EQ(jintie->GetItemCount(), all);  // the other mode's list stays
    // Ticks and allowance mode are restored so the screenshot shows the form as it opened.
    tree->SetGroupChecked(0, true);
    Click(view, 1110);
    // Pending layout and paint events run before the widget is captured.
    QCoreApplication::processEvents();
    Screenshot(child, "keshi_tongji_view.png");
}

// An allowance kind added while the form is open gets its column at the next count, and every value
// stands under its own heading: the totals are the sums of the three kinds of hours.
TEST_F(StatisticsViewsTest, AnAllowanceKindAddedWhileOpenGetsItsColumnAndTheTotalsStayUnderTheirHeadings) {
    // The window is resized to 1366×768 after start, the size the screenshot of this form is taken
    // at.
    CMainFrame& frame = StartScheduled();
    frame.resize(1366, 768);
    CChildFrame* child = frame.OpenForm(32823);
    ASSERT_NE(child, nullptr);
    QWidget* view = child->widget();
    Child<QDateEdit>(view, 1154)->setDate(Doc().current.SchoolInfo.Kaixueriqi.ToDate().addDays(13));
    Click(view, 1063);
    auto* list = Child<CZovListCtrl>(view, 1011);
    const int before = list->ColumnCount();
    // Two kinds with factor 15 are added while the form is open: type 1 with id 091 (值班津贴) and
    // type 0 with id 090 (辅导津贴). Each gets a new column at the next count, so the count grows by
    // two.
    for (int type : {1, 0}) {
        jgjintie_info kind;
        kind.id = QString::asprintf("09%d", type), kind.type = type, kind.xishu = 15;
        kind.name = type == 1 ? Q("值班津贴") : Q("辅导津贴");
        Doc().AddJintieInfo(kind, 1);
    }
    // A few placed ordinary lessons paid at 15 a period, so that amounts differ from periods.
    const CourseAllSet& lessons = Doc().current.CourseAll;
    // Up to 12 ordinary lessons that have a timeslice (Code() not 0) are tagged with kind 091.
    // Each lesson is copied, changed and written back through SetCourseJintie.
    for (int i = 0, tagged = 0; i < lessons.Count() && tagged < 12; ++i) {
        jgCourseAll lesson = lessons.GetAtInIdOrder(i);
        if (lesson.type != LessonKind::kOrdinary || lesson.ts.Code() == 0) continue;
        lesson.jintie = Q("091");
        Doc().SetCourseJintie(1, lesson);
        ++tagged;
    }
    // Only this second count picks up the new kinds; the list built before the kinds were added
    // still has the old column count.
    Click(view, 1063);
    ASSERT_EQ(list->ColumnCount(), before + 2);
    QStringList headings;
    for (int c = 0; c < list->ColumnCount(); ++c) headings << list->headerItem()->text(c);
    EXPECT_TRUE(headings.contains(Q("值班津贴")));
    EXPECT_TRUE(headings.contains(Q("辅导津贴")));
    // The totals must be the last two headings, or the lookups below by heading would read the
    // wrong cells.
    ASSERT_EQ(headings.mid(headings.size() - 2), (QStringList{Q("合计"), Q("合计金额")}));
    ASSERT_GT(list->GetItemCount(), 0);
    bool paidDifferently = false;
    for (int r = 0; r < list->GetItemCount(); ++r) {
        // Columns are looked up by heading, so the sums hold wherever the kind columns fall.
        const auto cell = [&](const QString& heading) {
            return list->GetItemText(r, static_cast<int>(headings.indexOf(heading))).toDouble();
        };
        double periods = 0, amount = 0;
        // Each of 基本, 超课时 and 其它 has a period column and an amount column named with (金额) added.
        // 合计 and 合计金额 must match their sums within 0.01.
        for (const char* hours : {"基本", "超课时", "其它"}) {
            periods += cell(Q(hours));
            amount += cell(Q(hours) + Q("(金额)"));
        }
        EXPECT_NEAR(cell(Q("合计")), periods, 0.01) << r;
        EXPECT_NEAR(cell(Q("合计金额")), amount, 0.01) << r;
        EXPECT_TRUE(list->GetItemText(r, list->ColumnCount() - 3).isEmpty()) << r;  // the gap column
        // At least one row has to show amounts that differ from periods, which the tagged lessons
        // paid at 15 a period give.
        paidDifferently |= std::abs(amount - periods) > 0.01;
    }
    EXPECT_TRUE(paidDifferently);
    QCoreApplication::processEvents();
    Screenshot(child, "keshi_tongji_view_added_kind.png");
}

// Both forms that count over a range refuse one of more than twenty years before they count.
TEST_F(StatisticsViewsTest, TheCountingFormsRefuseARangeOverTwentyYears) {
    // Both 32823 (teaching hours) and 32877 (fees) are checked with the same dates and the same
    // list id 1010.
    CMainFrame& frame = StartScheduled();
    const QString refusal = Q("统计的日期范围不能超过20年,请重新选择开始日期和结束日期!");
    for (int form : {32823, 32877}) {
        CChildFrame* child = frame.OpenForm(form);
        ASSERT_NE(child, nullptr);
        QWidget* view = child->widget();
        auto* list = Child<CZovListCtrl>(view, 1010);
        const int rows = list->GetItemCount();
        // The row count and the first row's text are kept to show that a refused count leaves the
        // list as it was.
        const QString first = rows > 0 ? list->GetItemText(0, 1) : QString();
        // From 1800-01-01 to 9999-12-31 is far beyond twenty years.
        Child<QDateEdit>(view, 1147)->setDate(QDate(1800, 1, 1));
        Child<QDateEdit>(view, 1154)->setDate(QDate(9999, 12, 31));
        // Cleared so that back() is the message raised by this click only.
        prompt_.Clear();
        Click(view, 1063);
        ASSERT_FALSE(prompt_.Texts().empty()) << form;
        EXPECT_EQ(prompt_.Texts().back(), refusal) << form;
        EXPECT_EQ(list->GetItemCount(), rows) << form;
        if (rows > 0) {
            EXPECT_EQ(list->GetItemText(0, 1), first) << form;
        }
    }
}

TEST_F(StatisticsViewsTest, TheParameterDialogsTakeTheirBoxesOnOkOnly) {
    // heban_fangshi 2023 shows as radio 1098 ticked. zuhe_fangshi 7 matches none of 1100–1102, so
    // all three start unticked, and ticking 1102 reads back as 2024 after OK.
    jgKeshiTongjiCanshu canshu;
    canshu.heban_fangshi = 2023;
    canshu.zuhe_fangshi = 7;  // no radio
    CKejieTongji_Canshu_Dlg dialog(canshu, &prompt_);
    EXPECT_EQ(dialog.windowTitle(), Q("设置课时统计参数"));
    EXPECT_TRUE(Child<QAbstractButton>(&dialog, 1098)->isChecked());
    for (int id : {1100, 1101, 1102}) EXPECT_FALSE(Child<QAbstractButton>(&dialog, id)->isChecked()) << id;
    Child<QAbstractButton>(&dialog, 1110)->click();  // the holiday factor off
    Child<QAbstractButton>(&dialog, 1102)->click();
    // Text that is not a number in spin box 1078 makes OK (id 1) show the number prompt and leaves
    // the dialog open, with result 0.
    Child<CZovSpinCtrl>(&dialog, 1078)->SetBuddyText(Q("abc"));
    Click(&dialog, 1);
    EXPECT_EQ(prompt_.Texts().back(), Q("请输入一个数字。"));
    EXPECT_EQ(dialog.result(), 0);
    // A coefficient outside the box's 0 to 100 is refused as the command line refuses it.
    for (const char* refused : {"150", "1e308", "-0.5"}) {
        Child<CZovSpinCtrl>(&dialog, 1078)->SetBuddyText(Q(refused));
        Click(&dialog, 1);
        EXPECT_EQ(prompt_.Texts().back(), Q("系数应在0到100之间,请重新输入。")) << refused;
        EXPECT_EQ(dialog.result(), 0) << refused;
    }
    // 100 lies on the upper bound and is accepted; 0.3 goes into box 1079.
    Child<CZovSpinCtrl>(&dialog, 1078)->SetBuddyText(Q("100"));
    Child<CZovSpinCtrl>(&dialog, 1079)->SetBuddyText(Q("0.3"));
    Screenshot(&dialog, "keshi_tongji_canshu_dlg.png");
    Click(&dialog, 1);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // The values read back from the boxes: heban_xishu from 1078 and zuhe_xishu from 1079. fangjia
    // is 0 because the holiday factor was clicked off.
    EXPECT_EQ(dialog.Canshu().heban_xishu, 100);
    EXPECT_EQ(dialog.Canshu().zuhe_xishu, 0.3);
    EXPECT_EQ(dialog.Canshu().zuhe_fangshi, 2024);
    EXPECT_EQ(dialog.Canshu().fangjia, 0);

    jgTongjiFeiyongCanshu fee;
    // With wubie {1, 3}, box 1051 starts ticked and 1122 unticked. After clicking 1051 and 1122
    // once, and 1113 twice so it ends where it began, OK gives wubie {0, 3}, and weeks stays 7.
    fee.wubie = {1, 3};
    fee.weeks = 7;
    set_tongji_feiyong_canshu_dlg feeDialog(fee, &prompt_);
    EXPECT_TRUE(Child<QAbstractButton>(&feeDialog, 1051)->isChecked());
    EXPECT_FALSE(Child<QAbstractButton>(&feeDialog, 1122)->isChecked());
    Click(&feeDialog, 1051);
    Click(&feeDialog, 1122);
    Click(&feeDialog, 1113);
    Click(&feeDialog, 1113);
    Screenshot(&feeDialog, "tongji_feiyong_canshu_dlg.png");
    Click(&feeDialog, 1);
    EXPECT_EQ(feeDialog.Record().wubie, (QList<uint32_t>{0, 3}));
    EXPECT_EQ(feeDialog.Record().weeks, 7);
}

// Command 32877 opens the fee form, whose list already holds one row per teacher in 11 columns
// before any count.
TEST_F(StatisticsViewsTest, TheFeeFormReplacesResultsAndMergesOutsideFigures) {
    CMainFrame& frame = StartScheduled();
    CChildFrame* child = frame.OpenForm(32877);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->windowTitle(), Q("统计课时费用"));
    auto* view = static_cast<tongji_keshifei_view*>(child->widget());
    for (int id :
         {1000, 1141, 1021, 1147, 1022, 1154, 1004, 1078, 1015, 1016, 1063, 1064, 1011, 1017, 1018, 1010})
        EXPECT_NE(view->findChild<QWidget*>(QString::number(id)), nullptr) << id;
    auto* list = Child<CZovListCtrl>(view, 1010);
    const int teachers = Doc().current.tables.TeacherInfo.Count();
    EXPECT_EQ(list->GetItemCount(), teachers);
    EXPECT_EQ(list->ColumnCount(), 11);
    EXPECT_EQ(list->headerItem()->text(7), Q("班主任津贴"));

    const QDate start = Doc().current.SchoolInfo.Kaixueriqi.ToDate();
    // The end date is 27 days after the term start, and 4 is typed into the weeks box 1078 before
    // counting.
    Child<QDateEdit>(view, 1154)->setDate(start.addDays(27));
    Child<QLineEdit>(view, 1078)->setText(Q("4"));
    Click(view, 1063);
    // first is row 0's teacher name, used as the CSV key below; once is column 1 after the first
    // count, which a second count must reproduce.
    const QString first = list->GetItemText(0, 0);
    const QString once = list->GetItemText(0, 1);
    Click(view, 1063);
    EXPECT_EQ(list->GetItemText(0, 1), once);  // the second run replaces the first
    EXPECT_EQ(view->Canshu().weeks, 4);
    // Weeks outside 0 to 100 are refused before counting; the results stay.
    for (const char* refused : {"1e308", "-1", "101"}) {
        Child<QLineEdit>(view, 1078)->setText(Q(refused));
        prompt_.Clear();
        Click(view, 1063);
        ASSERT_FALSE(prompt_.Texts().empty()) << refused;
        EXPECT_EQ(prompt_.Texts().back(), Q("周数应在0到100之间,请重新输入。")) << refused;
        EXPECT_EQ(view->Canshu().weeks, 4) << refused;
        EXPECT_EQ(list->GetItemText(0, 1), once) << refused;
    }
    Child<QLineEdit>(view, 1078)->setText(Q("4"));
    // Button 1011 fills column 5 and the remark in column 6 from the current results.
    Click(view, 1011);
    EXPECT_NE(list->GetItemText(0, 5), Q("0.00"));
    EXPECT_NE(list->GetItemText(0, 6), QString());  // the per-head remark

    // The CSV holds the header 教师,超课时费,奖金, a row for the existing first teacher (99 and 1) and a
    // row for a new name. That makes four figures, as the message reports. 99.00 lands in column
    // 1, the unknown name adds a row, and the unknown heading 奖金 adds column 10, giving 12
    // columns.
    const QString csv = Path("outside.csv");
    {
        QFile f(csv);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write((Q("教师,超课时费,奖金\n") + first + Q(",99,1\n新 人,1,2\n")).toUtf8());
    }
    prompt_.Clear();
    view->MergeExternalFile(csv);
    EXPECT_EQ(prompt_.Texts().back(), Q("共导入成功4个数据."));
    EXPECT_EQ(list->GetItemText(0, 1), Q("99.00"));
    EXPECT_EQ(list->GetItemCount(), teachers + 1);
    EXPECT_EQ(list->headerItem()->text(10), Q("奖金"));
    EXPECT_EQ(list->ColumnCount(), 12);
    // A missing file only names its path in the prompt; rows stay at teachers + 1.
    view->MergeExternalFile(Path("missing.xlsx"));
    EXPECT_EQ(prompt_.Texts().back(), Path("missing.xlsx") + Q(" 不存在!"));
    EXPECT_EQ(list->GetItemCount(), teachers + 1);
    {
        // A file with an .xlsx name that is not a workbook makes the reader fail with a message
        // that starts with ADO访问出错:, and the list keeps its rows.
        QFile damaged(Path("damaged.xlsx"));
        ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
        damaged.write("PK\x03\x04 not a workbook");
    }
    view->MergeExternalFile(Path("damaged.xlsx"));
    EXPECT_TRUE(prompt_.Texts().back().startsWith(Q("ADO访问出错:"))) << prompt_.Texts().back().toStdString();
    EXPECT_EQ(list->GetItemCount(), teachers + 1);
    QCoreApplication::processEvents();
    Screenshot(child, "tongji_keshifei_view.png");

    // Button 1018 drops the merged figures: the list goes back to one row per teacher and 11
    // columns.
    Click(view, 1018);
    EXPECT_EQ(list->GetItemCount(), teachers);
    EXPECT_EQ(list->ColumnCount(), 11);
}

// Command 32872 opens the range form, where low edit 1176, high edit 1177 and coefficient edit
// 1004 feed the add button 1009.
TEST_F(StatisticsViewsTest, TheRangeFormAddsFromItsEditsAndFillsThemFromTheStoredRange) {
    CMainFrame& frame = StartScheduled();
    CChildFrame* child = frame.OpenForm(32872);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->windowTitle(), Q("人头费范围系数"));
    QWidget* view = child->widget();
    for (int id : {1000, 1176, 1003, 1177, 1006, 1004, 1008, 1009, 1010, 1011})
        EXPECT_NE(view->findChild<QWidget*>(QString::number(id)), nullptr) << id;
    auto* list = Child<CZovListCtrl>(view, 1008);
    const int before = list->GetItemCount();
    const struct {
        const char* lo;
        const char* hi;
        const char* x;
    } ranges[] = {{"1", "30", "1"}, {"31", "45", "1.234"}, {"46", "x", "2"}};
    // The third range has "x" as its high end, so it is refused with the integer prompt; only the
    // first two ranges are stored.
    for (const auto& r : ranges) {
        Child<QLineEdit>(view, 1176)->setText(Q(r.lo));
        Child<QLineEdit>(view, 1177)->setText(Q(r.hi));
        Child<QLineEdit>(view, 1004)->setText(Q(r.x));
        Click(view, 1009);
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(prompt_.Texts().back(), Q("请输入一个整数。"));
    // The third range is refused at its box without an integer: nothing of it is stored, neither with
    // the box's earlier value nor with the coefficient after it.
    ASSERT_EQ(list->GetItemCount(), before + 2);
    // The newest range, 31 to 45, shows at row 0. Its coefficient 1.234 is shown with two
    // decimals, but selecting the row puts the stored 1.234 back in edit 1004 and the low end 31
    // in 1176.
    EXPECT_EQ(list->GetItemText(0, 1), Q("31 ─ 45"));
    EXPECT_EQ(list->GetItemText(0, 2), Q("1.23"));
    list->SelectRow(0);
    QCoreApplication::processEvents();
    EXPECT_EQ(Child<QLineEdit>(view, 1004)->text(), Q("1.234"));
    EXPECT_EQ(Child<QLineEdit>(view, 1176)->text(), Q("31"));
    Screenshot(child, "rentoufei_fanwei_view.png");
}

// Command 32822 opens the holiday form. Every class is ticked at opening, so the checked ids equal
// the class count and button 1016 offers to untick them all.
TEST_F(StatisticsViewsTest, TheHolidayFormAddsTheChosenPeriodsForTheCheckedClasses) {
    CMainFrame& frame = StartScheduled();
    CChildFrame* child = frame.OpenForm(32822);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->windowTitle(), Q("放假管理"));
    auto* view = static_cast<CFangjiaView*>(child->widget());
    for (int id : {1094, 1016, 1003, 1078, 1021, 1147, 1009, 1011, 1008, 1123, 1185, 1186})
        EXPECT_NE(view->findChild<QWidget*>(QString::number(id)), nullptr) << id;
    EXPECT_EQ(Child<QAbstractButton>(view, 1016)->text(), Q("取消所有班级"));
    const int classes = Doc().current.tables.BanjiInfo.Count();
    EXPECT_EQ(view->ClassTree()->CheckedIds().size(), classes);

    // Two periods of the first day picked on the chooser.
    CAddDaikeCourseCtrl* chooser = view->Chooser();
    // The chooser cells are marked by setting selected directly, and ChosenPeriods reads those
    // marks, giving two periods.
    const QList<Timeslice>& cells = Doc().current.SchoolInfo.timeslice_info.Items();
    ASSERT_GE(cells.size(), 2);
    for (int i = 0; i < 2; ++i)
        chooser->Cell(chooser->FindButton(cells[i].day, cells[i].period, cells[i].part))->selected = 1;
    EXPECT_EQ(view->ChosenPeriods().size(), 2);
    // The holiday date is a week after the term start.
    Child<QDateEdit>(view, 1147)->setDate(Doc().current.SchoolInfo.Kaixueriqi.ToDate().addDays(7));
    // Adding gives one row per chosen period per ticked class, 2 × classes. The second click adds
    // nothing, so the same period and class are not stored twice.
    Click(view, 1009);
    QCoreApplication::processEvents();
    auto* list = Child<CZovListCtrl>(view, 1008);
    EXPECT_EQ(list->GetItemCount(), 2 * classes);
    Click(view, 1009);
    QCoreApplication::processEvents();
    EXPECT_EQ(list->GetItemCount(), 2 * classes);
    Screenshot(child, "fangjia_view.png");

    // Button 1011 deletes the selected row, leaving one row fewer.
    list->SelectRow(0);
    Click(view, 1011);
    QCoreApplication::processEvents();
    EXPECT_EQ(list->GetItemCount(), 2 * classes - 1);

    // Clicking 1016 unticks every class and changes its label; adding with no class ticked is
    // refused with a prompt.
    Click(view, 1016);
    EXPECT_EQ(Child<QAbstractButton>(view, 1016)->text(), Q("选中所有班级"));
    prompt_.Clear();
    Click(view, 1009);
    EXPECT_EQ(prompt_.Texts().back(), Q("请至少选中一个班级."));
}

// A kind named with six characters reads whole in "设置津贴" on a laptop's screen: in the counts list
// (rows in 宋体 of 20 pixels, five pixels in from either edge of a cell) and in the kind box.
TEST_F(StatisticsViewsTest, TheAllowanceFormShowsASixCharacterKindWhole) {
    // The kind's six-character name is checked against the widths of the counts list and the kind
    // box.
    CMainFrame& frame = StartScheduled();
    jgjintie_info kind;
    kind.id = Q("091"), kind.name = Q("课改津贴课时"), kind.Jiancheng = Q("课改"), kind.type = 1,
    kind.xishu = 20;
    CChildFrame* child = frame.OpenForm(32871);
    ASSERT_NE(child, nullptr);
    auto* view = static_cast<setjintie_view*>(child->widget());
    // The kind is added after the form opens. The kind box 1053 holds ids as item data, so the new
    // kind is found with findData and its name is shown.
    Doc().AddJintieInfo(kind, 1);
    auto* kinds = Child<QComboBox>(view, 1053);
    kinds->setCurrentIndex(kinds->findData(Q("091")));
    ASSERT_EQ(kinds->currentText(), kind.name);
    tongji_jintie_list* counts = view->Counts()->List();
    int row = -1;
    // The row whose first column is the kind's name; with more than one match the last one is
    // kept.
    for (int r = 0; r < counts->GetItemCount(); ++r)
        if (counts->GetItemText(r, 0) == kind.name) row = r;
    ASSERT_GE(row, 0);
    QFont rowFont(Q("宋体"));
    rowFont.setPixelSize(20);
    // At each laptop size the name plus five pixels of padding on either side must fit column 0,
    // and column 0 must end inside the viewport. The box's edit field must also be at least as
    // wide as the name in the box's own font.
    for (const QSize size : {QSize(1366, 768), QSize(1280, 800)}) {
        SCOPED_TRACE(size.width());
        frame.resize(size);
        QCoreApplication::processEvents();
        EXPECT_LE(QFontMetrics(rowFont).horizontalAdvance(kind.name) + 2 * 5, counts->columnWidth(0));
        EXPECT_LE(counts->header()->sectionViewportPosition(0) + counts->columnWidth(0),
                  counts->viewport()->width());
        QStyleOptionComboBox option;
        option.initFrom(kinds);
        option.editable = kinds->isEditable();
        const QRect field =
            kinds->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, kinds);
        EXPECT_LE(kinds->fontMetrics().horizontalAdvance(kind.name), field.width());
        Screenshot(
            child,
            QStringLiteral("setjintie_view_six_characters_%1x%2.png").arg(size.width()).arg(size.height()));
    }
}

// Command 32871 opens the allowance form, where kind 090 is added and its short name 课津 is the
// label expected on a tagged cell.
TEST_F(StatisticsViewsTest, TheAllowanceFormTagsALessonWithTheKindShownAndCountsItDocked) {
    CMainFrame& frame = StartScheduled();
    jgjintie_info kind;
    kind.id = Q("090"), kind.name = Q("课时津贴"), kind.Jiancheng = Q("课津"), kind.type = 1, kind.xishu = 20;
    CChildFrame* child = frame.OpenForm(32871);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->windowTitle(), Q("设置津贴"));
    auto* view = static_cast<setjintie_view*>(child->widget());
    for (int id : {1003, 1056, 1040, 1014, 1053, 1111, 1015, 1157, 1123})
        EXPECT_NE(view->findChild<QWidget*>(QString::number(id)), nullptr) << id;
    Doc().AddJintieInfo(kind, 1);  // hint 255 refills the kinds, which hold ids
    auto* kinds = Child<QComboBox>(view, 1053);
    const int at = kinds->findData(Q("090"));
    ASSERT_GE(at, 0);

    auto* teachers = Child<QComboBox>(view, 1040);
    ASSERT_GT(teachers->count(), 0);
    teachers->setCurrentIndex(0);
    // The teacher id is the item data of the first entry, and label 1157 shows
    // SetjintieTeacherLine for that teacher.
    const QString teacher = teachers->currentData().toString();
    const jgTeacherInfo shown = Doc().current.tables.TeacherInfo.GetById(teacher);
    EXPECT_EQ(Child<CZovStatic>(view, 1157)->text(), SetjintieTeacherLine(shown));
    // The first cell holding one of the teacher's ordinary lessons.
    CDisplayCourseCtrl* grid = view->Grid();
    // The grid cell is found by its lesson kind; the test stops if the teacher has no ordinary
    // lesson.
    CDisplayCourseButton* cell = nullptr;
    for (int i = 0; i < grid->CellCount() && cell == nullptr; ++i)
        if (grid->Cell(i)->Kind() == LessonKind::kOrdinary) cell = grid->Cell(i);
    ASSERT_NE(cell, nullptr);
    const QString lessonId = cell->GetCourse().id;
    // A left-button-up notice on that cell is what tags the lesson with the kind in the box.
    CourseButtonNotify up;
    up.code = GridCode::kLessonLeftUp;
    up.button = cell;
    prompt_.Clear();
    // With no kind chosen (index -1) the tag is refused with a prompt. With kind 090 chosen, the
    // lesson's jintie becomes 090, the cell shows 课津, and the counts list has a 课时津贴 row with 1 in
    // column 4.
    kinds->setCurrentIndex(-1);
    view->OnCellNotify(&up);
    EXPECT_EQ(prompt_.Texts().back(), Q("要添加任课必须设置津贴类型!"));
    kinds->setCurrentIndex(at);
    view->OnCellNotify(&up);
    const CourseAllSet& courses = Doc().current.CourseAll;
    EXPECT_EQ(courses.GetAtInIdOrder(courses.FindById(lessonId)).jintie, Q("090"));
    EXPECT_EQ(cell->GetCell().label.text, Q("课津"));
    tongji_jintie_list* counts = view->Counts()->List();
    EXPECT_EQ(counts->RowHeight(), 30);
    bool listed = false;
    for (int r = 0; r < counts->GetItemCount(); ++r)
        listed |= counts->GetItemText(r, 0) == Q("课时津贴") && counts->GetItemText(r, 4) == Q("1");
    EXPECT_TRUE(listed);
    QCoreApplication::processEvents();
    Screenshot(child, "setjintie_view.png");

    // "取消标注" from the context menu of the tagged lesson.
    CourseButtonNotify right;
    // A right-button-down notice on the tagged cell opens the context menu.
    right.code = GridCode::kLessonRightDown;
    right.button = cell;
    bool menuShown = false;
    // showMenu is replaced so the right click records that a menu was asked for; OnCancelTag then
    // clears the lesson's kind to an empty string.
    view->showMenu = [&] { menuShown = true; };
    view->OnCellNotify(&right);
    EXPECT_TRUE(menuShown);
    view->OnCancelTag();
    EXPECT_EQ(courses.GetAtInIdOrder(courses.FindById(lessonId)).jintie, QString());

    // The text typed into the group box filters by pinyin initials only, not by a part of the name.
    QLineEdit* typed = Child<QComboBox>(view, 1056)->lineEdit();
    // Typing the full name leaves the teacher box empty, while the upper-case initials bring the
    // teacher back.
    ASSERT_NE(typed, nullptr);
    Q_EMIT typed->textEdited(shown.quancheng);
    EXPECT_EQ(teachers->count(), 0);
    Q_EMIT typed->textEdited(StringToInitials(shown.quancheng).toUpper());
    EXPECT_GE(teachers->findData(teacher), 0);
}

// Command 32843 opens the busy-teacher query. Asking with no period marked gives the prompt; after
// up to three cells are marked, every teacher lands in either the busy list 1008 or the free list
// 1009.
TEST_F(StatisticsViewsTest, TheBusyTeacherQuerySortsTeachersAndOpensOneMiniTimetable) {
    CMainFrame& frame = StartScheduled();
    CChildFrame* child = frame.OpenForm(32843);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->windowTitle(), Q("检测课节有课的教师"));
    auto* view = static_cast<CCheckTeacherView*>(child->widget());
    for (int id : {1123, 1004, 1091, 1008, 1003, 1092, 1009, 1015, 1016, 1063})
        EXPECT_NE(view->findChild<QWidget*>(QString::number(id)), nullptr) << id;
    prompt_.Clear();
    Click(view, 1015);
    EXPECT_EQ(prompt_.Texts().back(), Q("请在左边的课程表里至少选中一节课。"));
    CAddDaikeCourseCtrl* chooser = view->Chooser();
    const QList<Timeslice>& cells = Doc().current.SchoolInfo.timeslice_info.Items();
    for (int i = 0; i < 3 && i < cells.size(); ++i)
        chooser->Cell(chooser->FindButton(cells[i].day, cells[i].period, cells[i].part))->selected = 1;
    Click(view, 1015);
    auto* busy = Child<CZovListCtrl>(view, 1008);
    auto* free = Child<CZovListCtrl>(view, 1009);
    EXPECT_GT(busy->GetItemCount(), 0);
    EXPECT_EQ(busy->GetItemCount() + free->GetItemCount(), Doc().current.tables.TeacherInfo.Count());
    auto* filter = Child<QComboBox>(view, 1091);
    EXPECT_EQ(filter->itemText(0), Q("全部"));
    // Selecting a busy row opens one mini timetable for that teacher. Selecting another row
    // replaces it, so there is still exactly one.
    busy->SelectRow(0);
    ASSERT_EQ(view->MiniTables().Teachers().size(), 1);
    EXPECT_EQ(view->MiniTables().Teachers()[0].id, busy->GetItemData(0));
    if (busy->GetItemCount() > 1) {
        busy->SelectRow(1);
        ASSERT_EQ(view->MiniTables().Teachers().size(), 1);
        EXPECT_EQ(view->MiniTables().Teachers()[0].id, busy->GetItemData(1));
    }
    QCoreApplication::processEvents();
    Screenshot(child, "check_teacher_view.png");
    // The mini timetables are closed before teardown.
    view->MiniTables().CloseAll();
}

// Command 32844 opens the subject distribution. Counting with no subject chosen gives the prompt;
// choosing subject row 0 also selects row 0 of list 1070, and the count yields one record per
// registered timeslice.
TEST_F(StatisticsViewsTest, TheSubjectDistributionShowsTheClassesOfEachTimeslice) {
    CMainFrame& frame = StartScheduled();
    CChildFrame* child = frame.OpenForm(32844);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->windowTitle(), Q("统计科目分布"));
    auto* view = static_cast<CSubjectFenbuView*>(child->widget());
    for (int id : {1000, 1111, 1058, 1003, 1070, 1016, 1015, 1123})
        EXPECT_NE(view->findChild<QWidget*>(QString::number(id)), nullptr) << id;
    prompt_.Clear();
    Click(view, 1016);
    EXPECT_EQ(prompt_.Texts().back(), Q("请选择一个科目.."));
    auto* subjects = Child<CZovListBox>(view, 1058);
    ASSERT_GT(subjects->count(), 0);
    subjects->setCurrentRow(0);
    EXPECT_EQ(Child<CZovListBox>(view, 1070)->currentRow(), 0);
    Click(view, 1016);
    ASSERT_EQ(view->Results().size(), Doc().current.SchoolInfo.timeslice_info.Items().size());
    int placed = 0;
    for (const jgSubjectFenbu& r : view->Results()) placed += r.banji.Count();
    EXPECT_GT(placed, 0);
    QCoreApplication::processEvents();
    Screenshot(child, "subject_fenbu_view.png");
}

// A list built on its own has a 16-pixel font and 30-pixel rows. Its rows stay 30 pixels after the
// font grows to 40.
TEST_F(StatisticsViewsTest, TheStatisticsListKeepsThirtyPixelRowsWhateverItsFont) {
    tongji_jintie_list list;
    EXPECT_EQ(list.font().pixelSize(), 16);
    EXPECT_EQ(list.RowHeight(), 30);
    QFont big = list.font();
    big.setPixelSize(40);
    list.setFont(big);
    EXPECT_EQ(list.RowHeight(), 30);
}

}  // namespace
}  // namespace quorvan::shelltest

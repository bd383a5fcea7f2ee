// The scheduling dialog on the sample schools: its controls and their options, the class tree, runs
// ending in their report, saves and deletes into the timetable, refusals while a run goes on, closing,
// the layout on resizing, and no thread left behind.

#include "scheduler/dialog/paike_dlg.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDeadlineTimer>
#include <QDir>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTreeWidget>
#include <functional>
#include <ostream>

#include "controls_layout/gui_test_app.h"
#include "document/course_doc.h"
#include "platform/scripted_prompt.h"
#include "quorvan_test_paths.h"
#include "tools/sample_school/sample_school.h"
#include "test_text.h"


namespace quorvan {
namespace {

// The message the dialog shows each time it refuses a command because a run is going on.
const QString kBusy = Q("电脑正在排课中,请稍后再操作.");

// Each thread of this process has a directory under /proc/self/task, so the entry count is the
// live thread count.
int ThreadCount() {
    return static_cast<int>(QDir(Q("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

// Polls every 20 ms through qWait, which also processes events, so signals queued by the run's
// thread reach the dialog; returns false once the deadline (120 s by default) passes.
bool WaitUntil(const std::function<bool()>& done, int ms = 120000) {
    QDeadlineTimer deadline(ms);
    while (!done()) {
        if (deadline.hasExpired()) return false;
        QTest::qWait(20);
    }
    return true;
}

class PaikeDialogTest : public ::testing::Test {
  protected:
    void SetUp() override { FillSampleSchool(doc_, SampleSize::kSmall, 1); }

    // Controls are found by the object name "id" followed by their number; a missing one records a
    // failure naming the id and returns null.
    template <class T = QWidget>
    static T* Control(CPaikeDlg& dialog, int id) {
        T* widget = dialog.findChild<T*>(Q("id%1").arg(id));
        EXPECT_NE(widget, nullptr) << id;
        return widget;
    }
    static void Click(CPaikeDlg& dialog, int id) { Control<QAbstractButton>(dialog, id)->click(); }
    static QTreeWidget* Tree(CPaikeDlg& dialog) { return Control<QTreeWidget>(dialog, 1094); }
    // The completion line appears only in the final report, which replaces the log once the run
    // has ended.
    static bool Reported(const CPaikeDlg& dialog) { return dialog.LogText().contains(Q("排课完成!完成度:")); }
    // Ticks every class, starts a run and waits for its report.
    static void RunAll(CPaikeDlg& dialog) {
        // 1064 toggles between ticking and unticking every class, so it is clicked only when
        // nothing is ticked yet.
        if (dialog.CheckedClassIds().isEmpty()) Click(dialog, 1064);
        Click(dialog, 1096);
        // Monitoring turns false when the dialog has stopped following the run and shown its
        // report.
        ASSERT_TRUE(WaitUntil([&] { return !dialog.Monitoring(); }));
        ASSERT_TRUE(Reported(dialog));
    }
    static QList<QString> AllClassIds(const CCourseDoc& doc) {
        QList<QString> ids;
        for (const jgBanjiInfo& banji : doc.current.tables.BanjiInfo.ById()) ids.append(banji.id);
        return ids;
    }
    // An ordinary lesson (type 1) in the morning part of the given day and period, of the first
    // subject by id, with the given lock.
    jgCourseAll Lesson(const QString& banji, int day, int period, int lock) {
        jgCourseAll lesson;
        lesson.ts = Timeslice{day, period, 1};
        lesson.type = 1;
        lesson.lock = lock;
        lesson.banji = banji;
        lesson.subject = doc_.current.tables.SubjectInfo.ById().first().id;
        return lesson;
    }

    CCourseDoc doc_;
    ScriptedPrompt prompt_;
};

// The small sample puts every class under its first grade, so that grade's children are all the
// classes, sorted by their text.
TEST_F(PaikeDialogTest, OpensWithTheClassesByGradeTheDefaultsAndTheHint) {
    CPaikeDlg dialog(doc_, prompt_);
    EXPECT_EQ(dialog.windowTitle(), Q("电脑自动排课"));
    QTreeWidget* tree = Tree(dialog);
    ASSERT_EQ(tree->topLevelItemCount(), doc_.current.tables.GradeInfo.Count());
    const QTreeWidgetItem* grade = tree->topLevelItem(0);
    EXPECT_EQ(grade->text(0), doc_.current.tables.GradeInfo.ById().first().quancheng);
    ASSERT_EQ(grade->childCount(), doc_.current.tables.BanjiInfo.Count());
    for (int i = 1; i < grade->childCount(); ++i)
        EXPECT_LT(grade->child(i - 1)->text(0), grade->child(i)->text(0));
    EXPECT_TRUE(dialog.CheckedClassIds().isEmpty());

    // The radios and checkboxes that start checked are listed first and the unchecked ones second;
    // 1051 is both checked and hidden.
    for (int id : {1098, 1107, 1106, 1101, 1167, 1051, 1117})
        EXPECT_TRUE(Control<QAbstractButton>(dialog, id)->isChecked()) << id;
    for (int id : {1112, 1108, 1105, 1113, 1110, 1122, 1166, 1168, 1169})
        EXPECT_FALSE(Control<QAbstractButton>(dialog, id)->isChecked()) << id;
    for (int id : {1097, 1100, 1051, 1006, 1186}) EXPECT_TRUE(Control(dialog, id)->isHidden()) << id;
    EXPECT_FALSE(Control(dialog, 1097)->isEnabled());
    EXPECT_EQ(
        dialog.LogText(),
        Q("提示:排课结束后要点击[保存排课结果]才能使刚刚的排课结果生效.\r\n但是要永久保存排课结果请点击软件"
          "左上角的程序图标-->保存课程表\r\n\r\n排课软件可以多次排,"
          "软件会保存您之前成功率最高的的一次排课结果。"));
    // Without a viewer the view button has nothing to show.
    EXPECT_FALSE(Control(dialog, 1063)->isEnabled());
}

// Each case pairs a control with the engine member it sets. The clicks run in order, so a checkbox
// listed twice toggles: 1110 gives 1 and then 0, and 1117, checked at first, gives 0 and then 1.
TEST_F(PaikeDialogTest, OptionControlsSetTheEngine) {
    struct Case {
        int id;
        int CoursePaike::*option;
        int value;
    };
    const Case cases[] = {
        {1112, &CoursePaike::teacher_day_mode, 3},
        {1098, &CoursePaike::teacher_day_mode, 1},
        {1113, &CoursePaike::subject_day_mode, 3},
        {1101, &CoursePaike::subject_day_mode, 1},
        {1108, &CoursePaike::zaodu_mode, 0},
        {1107, &CoursePaike::zaodu_mode, 1},
        {1105, &CoursePaike::wanzixi_mode, 1},
        {1106, &CoursePaike::wanzixi_mode, 0},
        {1166, &CoursePaike::speed, 0},
        {1168, &CoursePaike::speed, 2},
        {1169, &CoursePaike::speed, 3},
        {1167, &CoursePaike::speed, 1},
        {1110, &CoursePaike::limit_with_zaodu, 1},
        {1110, &CoursePaike::limit_with_zaodu, 0},
        {1122, &CoursePaike::limit_with_wanzixi, 1},
        {1117, &CoursePaike::raise_success, 0},
        {1117, &CoursePaike::raise_success, 1},
        {1051, &CoursePaike::keep_existing, 0},
    };
    CPaikeDlg dialog(doc_, prompt_);
    // No run is going, so each click reaches the engine at once and the reference can be read
    // after every click.
    const CoursePaike& engine = dialog.Session().Engine();
    for (const Case& c : cases) {
        Click(dialog, c.id);
        EXPECT_EQ(engine.*c.option, c.value) << c.id;
    }
    // A radio of one group leaves the others alone.
    EXPECT_TRUE(Control<QAbstractButton>(dialog, 1101)->isChecked());
    EXPECT_TRUE(Control<QAbstractButton>(dialog, 1098)->isChecked());
}

TEST_F(PaikeDialogTest, SelectAllAlternatesAndAGradeTicksItsClasses) {
    CPaikeDlg dialog(doc_, prompt_);
    auto* selectAll = Control<QAbstractButton>(dialog, 1064);
    EXPECT_EQ(selectAll->text(), Q("选中所有班级"));
    Click(dialog, 1064);
    EXPECT_EQ(dialog.CheckedClassIds().size(), doc_.current.tables.BanjiInfo.Count());
    EXPECT_EQ(selectAll->text(), Q("取消所有班级"));
    Click(dialog, 1064);
    EXPECT_TRUE(dialog.CheckedClassIds().isEmpty());
    EXPECT_EQ(selectAll->text(), Q("选中所有班级"));

    QTreeWidgetItem* grade = Tree(dialog)->topLevelItem(0);
    // Ticking a grade ticks each of its children. CheckedClassIds collects the class id stored
    // under Qt::UserRole of each ticked child.
    grade->setCheckState(0, Qt::Checked);
    EXPECT_EQ(dialog.CheckedClassIds().size(), grade->childCount());
    grade->setCheckState(0, Qt::Unchecked);
    EXPECT_TRUE(dialog.CheckedClassIds().isEmpty());
    // A class ticked alone is collected; its grade stays unticked.
    grade->child(2)->setCheckState(0, Qt::Checked);
    EXPECT_EQ(dialog.CheckedClassIds(), QList<QString>{grade->child(2)->data(0, Qt::UserRole).toString()});
    EXPECT_EQ(grade->checkState(0), Qt::Unchecked);
}

TEST_F(PaikeDialogTest, ASmallRunEndsInItsReportAndLeavesTheTimetableAlone) {
    CPaikeDlg dialog(doc_, prompt_);
    // Stop is clicked before any run exists; the run that follows must still reach its report.
    Click(dialog, 1015);  // a stop before any run is cleared by the next Start
    RunAll(dialog);
    const QString report = dialog.LogText();
    const CoursePaike& engine = dialog.Session().Engine();
    // The report opens with the progress line built from the engine's own final counts.
    EXPECT_TRUE(report.startsWith(Q("已完成排课/总节数:%1 / %2\r\n\r\n排课完成!完成度:")
                                      .arg(engine.run.done.load())
                                      .arg(engine.run.total.load())));
    EXPECT_TRUE(report.contains(Q("微妙\r\n\r\n\r\n以下是排课过程中的信息:\r\n\r\n排课开始.\r\n")));
    EXPECT_TRUE(report.endsWith(Q("\r\n已经完成排课..\r\n")));
    EXPECT_GT(engine.run.done.load(), 0);
    EXPECT_GT(engine.doc->current.CourseAll.Count(), 0);
    // The engine works on its own copy of the document: the copy holds lessons while doc_ holds
    // none, and the result is marked unsaved.
    EXPECT_EQ(dialog.Session().unsaved_result, 1);
    EXPECT_EQ(doc_.current.CourseAll.Count(), 0);
    EXPECT_TRUE(prompt_.Calls().empty());
}

// With no class ticked the run has 0 of 0 to place, reports 100% and leaves nothing unsaved.
TEST_F(PaikeDialogTest, ARunWithNothingSelectedReportsEverythingPlaced) {
    CPaikeDlg dialog(doc_, prompt_);
    Click(dialog, 1096);
    ASSERT_TRUE(WaitUntil([&] { return !dialog.Monitoring(); }));
    EXPECT_TRUE(dialog.LogText().startsWith(Q("已完成排课/总节数:0 / 0\r\n\r\n排课完成!完成度:100%\r\n")));
    EXPECT_EQ(dialog.Session().unsaved_result, 0);
}

// The first save adds every placed lesson and clears the best result. Saving this result or the
// best again adds nothing, yet every one of the three saves sends hint 121.
TEST_F(PaikeDialogTest, SavingAddsTheResultOnceAndThenTheBestIsGone) {
    CPaikeDlg dialog(doc_, prompt_);
    RunAll(dialog);
    const int placed = dialog.Session().Engine().doc->added_courses.Count();
    ASSERT_GT(placed, 0);
    int hints121 = 0;
    doc_.AddObserver([&](int hint, const void*) { hints121 += hint == 121 ? 1 : 0; });

    Click(dialog, 1012);
    EXPECT_EQ(doc_.current.CourseAll.Count(), placed);
    EXPECT_EQ(dialog.Session().unsaved_result, 0);
    EXPECT_EQ(dialog.Session().Engine().best_completion, 0.0);
    for (int id : {1012, 1014}) {
        Click(dialog, id);
        EXPECT_EQ(doc_.current.CourseAll.Count(), placed) << id;
    }
    EXPECT_EQ(hints121, 3);
    EXPECT_TRUE(prompt_.Calls().empty());
}

// The best of the two runs is saved, and each of its lessons is then found in the timetable by id.
TEST_F(PaikeDialogTest, SavingTheBestKeepsTheBestOfSeveralRuns) {
    CPaikeDlg dialog(doc_, prompt_);
    RunAll(dialog);
    RunAll(dialog);
    const CourseAllSet best = dialog.Session().Engine().best_courses;
    ASSERT_GT(best.Count(), 0);
    Click(dialog, 1014);
    EXPECT_EQ(doc_.current.CourseAll.Count(), best.Count());
    for (int i = 0; i < best.Count(); ++i)
        EXPECT_GE(doc_.current.CourseAll.FindById(best.GetAtInIdOrder(i).id), 0);
    EXPECT_EQ(dialog.Session().unsaved_result, 0);
}

// The first class gets an unlocked and a locked lesson, and the last class an unlocked one; only
// the first class is ticked.
TEST_F(PaikeDialogTest, DeletingKeepsLockedLessonsAndStartingAfreshDeletesThemToo) {
    const QString banji = doc_.current.tables.BanjiInfo.ById().first().id;
    const QString other = doc_.current.tables.BanjiInfo.ById().last().id;
    ASSERT_TRUE(doc_.AddCourse(0, 1, Lesson(banji, 1, 1, 0)));
    ASSERT_TRUE(doc_.AddCourse(0, 1, Lesson(banji, 1, 2, 1)));
    ASSERT_TRUE(doc_.AddCourse(0, 1, Lesson(other, 1, 1, 0)));
    QList<int> hints;
    doc_.AddObserver([&](int hint, const void*) { hints.append(hint); });
    CPaikeDlg dialog(doc_, prompt_);
    QTreeWidgetItem* grade = Tree(dialog)->topLevelItem(0);
    for (int i = 0; i < grade->childCount(); ++i) {
        if (grade->child(i)->data(0, Qt::UserRole).toString() == banji)
            grade->child(i)->setCheckState(0, Qt::Checked);
    }

    prompt_.Queue(PromptAnswer::kNo);
    Click(dialog, 1016);
    EXPECT_EQ(doc_.current.CourseAll.Count(), 3);
    prompt_.Queue(PromptAnswer::kYes);
    Click(dialog, 1016);
    ASSERT_EQ(prompt_.Calls().size(), 2u);
    EXPECT_EQ(prompt_.Calls()[1].text, Q("此操作会删除选中班级已经排好的所有课程!!!\r\n是否继续?"));
    EXPECT_EQ(prompt_.Calls()[1].caption, Q("警告"));
    EXPECT_EQ(prompt_.Calls()[1].icon, PromptIcon::kWarning);
    ASSERT_EQ(doc_.current.CourseAll.Count(), 2);
    // The first and last index of the class coincide, so exactly one lesson of it remains: the
    // locked one.
    EXPECT_EQ(doc_.current.CourseAll.FindFirstBanji(banji), doc_.current.CourseAll.FindLastBanji(banji));
    EXPECT_EQ(hints, QList<int>{122});
    // The engine's copy follows the timetable.
    EXPECT_EQ(dialog.Session().Engine().doc->current.CourseAll.Count(), 2);

    // Without keeping the existing lessons, Start asks and then deletes the locked lesson as well.
    Click(dialog, 1051);
    // The calls are cleared so that index 0 below is the prompt shown by Start.
    prompt_.Clear();
    prompt_.Queue(PromptAnswer::kNo);
    // Answering No makes Start return false before anything is deleted.
    EXPECT_FALSE(dialog.Session().Start({banji}));
    EXPECT_EQ(doc_.current.CourseAll.Count(), 2);
    prompt_.Queue(PromptAnswer::kYes);
    // Answering Yes deletes every lesson of the ticked class, the locked one too, leaving only the
    // other class's lesson.
    Click(dialog, 1096);
    ASSERT_TRUE(WaitUntil([&] { return !dialog.Monitoring(); }));
    EXPECT_EQ(prompt_.Calls()[0].text,
              Q("当前的排课方式会删除总课表中选中班级的所有课程,且不可恢复\r\n是否继续?"));
    EXPECT_EQ(prompt_.Calls()[0].caption, Q("提示"));
    EXPECT_EQ(doc_.current.CourseAll.Count(), 1);
    EXPECT_LT(doc_.current.CourseAll.FindFirstBanji(banji), 0);
}

// Of the six prompts, the first is the running notice from the first Start. The five refusals come
// from the second Start, 1012, 1014, 1016 and 1063. Neither reject nor Escape prompts, and the
// dialog stays visible.
TEST_F(PaikeDialogTest, CommandsAreRefusedWhileARunGoesOn) {
    CCourseDoc large;
    FillSampleSchool(large, SampleSize::kLarge, 1);
    CPaikeDlg dialog(large, prompt_);
    int viewed = 0;
    dialog.SetResultViewer([&](QWidget*, const CCourseDoc&) { ++viewed; });
    dialog.show();
    Click(dialog, 1166);  // the slowest speed: the run outlasts the clicks below by far
    Click(dialog, 1064);
    Click(dialog, 1096);
    ASSERT_TRUE(dialog.Session().Busy());
    // The total read right after Start is compared later to show that the refused Start did not
    // reset the run.
    const int total = dialog.Session().Engine().run.total.load();

    // Unticking still works during the run, but the refused Start keeps every class in the
    // session's banji_checked.
    Click(dialog, 1064);  // the tree still acts: unticks every class
    Click(dialog, 1096);
    for (int id : {1012, 1014, 1016, 1063}) Click(dialog, id);
    dialog.reject();
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible());
    ASSERT_EQ(prompt_.Calls().size(), 6u);
    EXPECT_EQ(prompt_.Calls()[0].text, Q("正在排课中...."));
    EXPECT_EQ(prompt_.Calls()[0].caption, QString());
    for (size_t i = 1; i < 6; ++i) {
        EXPECT_EQ(prompt_.Calls()[i].text, kBusy);
        EXPECT_EQ(prompt_.Calls()[i].caption, Q("提示"));
        EXPECT_EQ(prompt_.Calls()[i].icon, PromptIcon::kWarning);
    }
    EXPECT_EQ(viewed, 0);
    EXPECT_EQ(large.current.CourseAll.Count(), 0);
    // The second Start neither collected the unticked classes nor reset the run.
    EXPECT_EQ(dialog.Session().banji_checked.Count(), large.current.tables.BanjiInfo.Count());
    EXPECT_GE(dialog.Session().Engine().run.total.load(), total);

    // An option changed during the run waits for the next Start.
    Click(dialog, 1169);
    // Clicking 1169 (speed 3) only updates the session's stored option; the running engine keeps
    // speed 0.
    EXPECT_EQ(dialog.Session().Engine().speed, 0);
    EXPECT_EQ(dialog.Session().Option(&CoursePaike::speed), 3);

    // The stop button ends the run with its finishing line, after which the view button calls the
    // viewer once.
    Click(dialog, 1015);
    ASSERT_TRUE(WaitUntil([&] { return !dialog.Monitoring(); }));
    EXPECT_TRUE(dialog.LogText().endsWith(Q("\r\n已经完成排课..\r\n")));
    Click(dialog, 1063);
    EXPECT_EQ(viewed, 1);
}

// The viewer gets the dialog as its parent and the session's working document, whose timetable
// holds the run's lessons.
TEST_F(PaikeDialogTest, TheViewerGetsTheWorkingCopy) {
    CPaikeDlg dialog(doc_, prompt_);
    const CCourseDoc* shown = nullptr;
    QWidget* parent = nullptr;
    dialog.SetResultViewer([&](QWidget* p, const CCourseDoc& doc) {
        parent = p;
        shown = &doc;
    });
    RunAll(dialog);
    Click(dialog, 1063);
    EXPECT_EQ(shown, &dialog.Session().WorkingDocument());
    EXPECT_EQ(parent, &dialog);
    EXPECT_GT(shown->current.CourseAll.Count(), 0);
}

TEST_F(PaikeDialogTest, ClosingWithAnUnsavedResultAsks) {
    CPaikeDlg dialog(doc_, prompt_);
    dialog.show();
    // Escape and Return leave the dialog open while no run has been made.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QTest::keyClick(&dialog, Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible());
    RunAll(dialog);

    // Answering Yes keeps the dialog open and answering No closes it without saving; after a save,
    // closing asks nothing, so the count stays at two.
    prompt_.Queue(PromptAnswer::kYes);
    dialog.close();
    EXPECT_TRUE(dialog.isVisible());
    ASSERT_EQ(prompt_.Calls().size(), 1u);
    EXPECT_EQ(prompt_.Calls()[0].text, Q("发现您排过课,但是没有保存排课结果,如果关闭则排课结果不会生效,"
                                         "\r\n\r\n提示:要使排课结果生效,需要点击"
                                         "[保存本次结果]或者[保存最高一次]\r\n\r\n点击 是 "
                                         "不关闭排课界面,点击 否 关闭排课排课界面不保存排课结果"));
    EXPECT_EQ(prompt_.Calls()[0].caption, Q("提示"));
    EXPECT_EQ(prompt_.Calls()[0].buttons, PromptButtons::kYesNo);
    EXPECT_EQ(prompt_.Calls()[0].icon, PromptIcon::kQuestion);

    prompt_.Queue(PromptAnswer::kNo);
    dialog.close();
    EXPECT_FALSE(dialog.isVisible());

    // Once saved, closing asks nothing.
    dialog.show();
    Click(dialog, 1012);
    dialog.close();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(prompt_.Calls().size(), 2u);
}

TEST_F(PaikeDialogTest, NoThreadIsLeftWhenTheDialogGoesDuringARun) {
    CCourseDoc large;
    FillSampleSchool(large, SampleSize::kLarge, 2);
    auto dialog = std::make_unique<CPaikeDlg>(large, prompt_);
    const int before = ThreadCount();
    // Speed 0 is the slowest, so the run is still going when the dialog is destroyed.
    dialog->Session().SetOption(&CoursePaike::speed, 0);
    dialog->Session().Start(AllClassIds(large));
    ASSERT_TRUE(dialog->Session().Busy());
    // Start adds exactly one thread, the run's own.
    EXPECT_EQ(ThreadCount(), before + 1);
    dialog.reset();
    // The run's thread was joined; the system may still list a joined thread for a moment while it
    // finishes ending, so the count is awaited.
    EXPECT_TRUE(WaitUntil([&] { return ThreadCount() == before; })) << ThreadCount() << " " << before;
    EXPECT_EQ(large.current.CourseAll.Count(), 0);
}

TEST_F(PaikeDialogTest, ResizingStretchesTheTreeTheLogAndTheButtonRow) {
    struct Case {
        QSize size;
        bool scrollBars;
    };
    // At 1000×700 the content fits without scroll bars. At 500×400, smaller than the 640×480
    // content, scroll bars appear and the layout uses the content's 640×480 edges.
    for (const Case& c : {Case{{1000, 700}, false}, Case{{500, 400}, true}}) {
        CPaikeDlg dialog(doc_, prompt_);
        dialog.resize(c.size);
        dialog.show();
        QTest::qWait(0);
        auto* h = dialog.findChild<QScrollBar*>(QString(), Qt::FindDirectChildrenOnly);
        ASSERT_NE(h, nullptr);
        const int extent = dialog.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        const int right = c.scrollBars ? 640 : c.size.width();
        const int bottom = c.scrollBars ? 480 : c.size.height();
        const QRect tree = Control(dialog, 1094)->geometry();
        const QRect log = Control(dialog, 1078)->geometry();
        const QRect line = Control(dialog, 1005)->geometry();
        // Every button of the bottom row ends 10 pixels above the bottom edge.
        for (int id : {1064, 1096, 1014, 1015, 1016, 1063, 1012})
            EXPECT_EQ(Control(dialog, id)->geometry().bottom() + 1, bottom - 10) << id;
        EXPECT_EQ(line.right() + 1, right);
        EXPECT_EQ(line.bottom() + 1, Control(dialog, 1096)->geometry().top() - 10);
        EXPECT_EQ(tree.bottom() + 1, line.top() - 10);
        EXPECT_EQ(log.bottom(), tree.bottom());
        // The log keeps a right margin of 5 pixels without scroll bars and 10 with them.
        EXPECT_EQ(log.right() + 1, right - (c.scrollBars ? 10 : 5));
        const auto bars = dialog.findChildren<QScrollBar*>(QString(), Qt::FindDirectChildrenOnly);
        for (QScrollBar* bar : bars) {
            EXPECT_EQ(bar->isVisible(), c.scrollBars);
            // The range is the content size less the viewport, the bar's extent being added back:
            // horizontally 640 − (500 − extent).
            const int range =
                bar->orientation() == Qt::Horizontal ? 640 - (500 - extent) : 480 - (400 - extent);
            if (c.scrollBars) {
                EXPECT_EQ(bar->maximum(), range);
            }
        }
        if (c.scrollBars) {
            // Scrolling moves the controls with the content.
            for (QScrollBar* bar : bars) bar->setValue(bar->orientation() == Qt::Horizontal ? 30 : 20);
            // After scrolling by 30 and 20 the tree moves by −30 and −20 with the content.
            EXPECT_EQ(Control(dialog, 1094)->geometry(), tree.translated(-30, -20));
        }
    }
    // The sizing helper is checked on its own, with no dialog; a width of 700 leaves no horizontal
    // scroll range.
    EXPECT_EQ(PaikeSizingFor({600, 470}, {10, 5}).right, 630);
    EXPECT_EQ(PaikeSizingFor({600, 470}, {10, 5}).bottom, 475);
    EXPECT_EQ(PaikeSizingFor({700, 500}, {0, 0}).hRange, 0);
}

}  // namespace
}  // namespace quorvan

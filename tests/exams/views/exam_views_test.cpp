// The examination forms opened from their ribbon rows over a sample school with a sample examination,
// the arrangement dialog run offscreen (start, a refused close, the final text, one hint 218), and
// screenshots of the forms and the dialog.

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QListWidget>
#include <QRadioButton>

#include "controls/zov_list_ctrl.h"
#include "exams/views/exam_forms_entry.h"
#include "exams/views/kaochang_teacher_view.h"
#include "exams/views/pian_jiankao_dlg.h"
#include "quorvan_test_paths.h"
#include "shell/child_frame.h"
#include "tests/shell/form_view_test.h"
#include "tools/sample_school/sample_exam.h"

namespace quorvan::shelltest {
namespace {

class ExamViewsTest : public FormViewTest {
  protected:
    void SetUp() override {
        FormViewTest::SetUp();
        // Registers the examination forms so OpenForm can reach them by their command numbers.
        RegisterExamForms(handlers_);
    }
    CMainFrame& StartExam() {
        CCourseDoc doc;
        // Both sample fills use seed 7, so every test in this suite opens the same school.
        FillSampleSchool(doc, SampleSize::kMedium, 7);
        FillSampleExam(doc, SampleExamSize{3, 6, 2}, 7);
        ScriptedPrompt quiet;
        // An empty error text means the save succeeded. The frame is then started over the saved
        // path.
        EXPECT_EQ(SaveCourseFileAs(doc, Path("exam.ruz"), quiet), QString());
        CMainFrame& frame = Start({doc.Path()});
        frame.resize(1400, 800);
        return frame;
    }
    // Processes events in 20 ms slices until done holds or 120 s pass. A timeout does not fail by
    // itself, so the assertions after the wait catch it.
    static void WaitUntil(const std::function<bool()>& done) {
        QElapsedTimer clock;
        clock.start();
        while (!done() && clock.elapsed() < 120000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
};

TEST_F(ExamViewsTest, EveryFormOpensFromItsRibbonRowFilled) {
    CMainFrame& frame = StartExam();
    struct Case {
        int command;
        const char* title;
        int list;
        const char* screenshot;
    };
    const Case cases[] = {
        {32847, "场次信息", 1008, "changci_info_view.png"},
        {32848, "项目信息", 1008, "xiangmu_info_view.png"},
        {32849, "考场信息", 1008, "kaochang_info_view.png"},
        {32855, "分配项目考场", 1010, "xiangmu_kaochang_view.png"},
        {32856, "分配项目教师", 1008, "xiangmu_teacher_view.png"},
        {32857, "分配考场班级", 1008, "kaochang_banji_view.png"},
        {32862, "设置教师监考次数", 1008, "teacher_jiankao_cishu_view.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        CChildFrame* child = frame.OpenForm(c.command);
        ASSERT_NE(child, nullptr);
        EXPECT_EQ(child->windowTitle(), Q(c.title));
        // Child controls are found by object names that are their control numbers written as text.
        auto* list = child->widget()->findChild<CZovListCtrl*>(QString::number(c.list));
        ASSERT_NE(list, nullptr);
        EXPECT_GT(list->topLevelItemCount(), 0);
        // Lets pending events be handled before each screenshot is taken.
        QCoreApplication::processEvents();
        Screenshot(child, c.screenshot);
    }
}

// The item-teacher pairs show as icons; the room-class pairs of one room too, all of them as a report.
// Choosing icons chooses the pairs a command acts on.
TEST_F(ExamViewsTest, PairsShowAsIconsAndTheirChoiceDeletes) {
    CMainFrame& frame = StartExam();
    const auto iconsOf = [](QWidget* view) { return view->findChild<QListWidget*>(Q("1008_icons")); };

    QWidget* teachers = frame.OpenForm(32856)->widget();
    auto* teacherRows = teachers->findChild<CZovListCtrl*>(Q("1008"));
    QListWidget* teacherIcons = iconsOf(teachers);
    ASSERT_NE(teacherIcons, nullptr);
    // This form hides its report rows and shows an icon view. Each icon matches a row, and the
    // first icon's text is the first row's first column.
    EXPECT_TRUE(teacherRows->isHidden());
    EXPECT_FALSE(teacherIcons->isHidden());
    EXPECT_EQ(teacherIcons->viewMode(), QListView::IconMode);
    ASSERT_GT(teacherIcons->count(), 0);
    ASSERT_EQ(teacherIcons->count(), teacherRows->topLevelItemCount());
    EXPECT_EQ(teacherIcons->item(0)->text(), teacherRows->topLevelItem(0)->text(0));
    QCoreApplication::processEvents();
    // OpenForm is called again with the same command to get a child frame to screenshot.
    Screenshot(frame.OpenForm(32856), "xiangmu_teacher_icons.png");

    QWidget* rooms = frame.OpenForm(32857)->widget();
    auto* roomRows = rooms->findChild<CZovListCtrl*>(Q("1008"));
    QListWidget* roomIcons = iconsOf(rooms);
    ASSERT_NE(roomIcons, nullptr);
    EXPECT_FALSE(roomRows->isHidden());  // no room chosen: every pair as a report
    EXPECT_TRUE(roomIcons->isHidden());
    auto* roomList = rooms->findChild<QListWidget*>(Q("1040"));
    int chosen = -1;
    // Tries each room in turn and keeps the first whose icon view holds more than one pair, so
    // item(1) exists below.
    for (int i = 0; i < roomList->count() && chosen < 0; ++i) {
        roomList->setCurrentRow(i);
        if (roomIcons->count() > 1) chosen = i;
    }
    ASSERT_GE(chosen, 0);
    // Once a room is chosen, the report rows are hidden and the icons are shown in their place.
    EXPECT_TRUE(roomRows->isHidden());
    EXPECT_FALSE(roomIcons->isHidden());
    const int pairs = Doc().current.tables.Kaochang_Banji.Count();
    const QString deleted = roomIcons->item(1)->text();
    // The icon text equals the second column of the report row at the same index, so the icon
    // names the same pair.
    EXPECT_EQ(deleted, roomRows->topLevelItem(1)->text(1));
    roomIcons->item(1)->setSelected(true);
    prompt_.SetDefaultAnswer(PromptAnswer::kYes);
    // With the icon selected and a yes answer set, button 1011 deletes that pair. The table loses
    // exactly one pair, and the icons no longer show its text.
    rooms->findChild<QAbstractButton*>(Q("1011"))->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(Doc().current.tables.Kaochang_Banji.Count(), pairs - 1);
    QStringList left;
    for (int i = 0; i < roomIcons->count(); ++i) left << roomIcons->item(i)->text();
    EXPECT_FALSE(left.contains(deleted));
    Screenshot(frame.OpenForm(32857), "kaochang_banji_icons.png");
}

TEST_F(ExamViewsTest, TheRoomImportOffersItsFileName) {
    CMainFrame& frame = StartExam();
    CChildFrame* child = frame.OpenForm(32849);
    ASSERT_NE(child, nullptr);
    // Clears earlier file requests, so only the one from this click is counted.
    files_.requests.clear();
    child->findChild<QAbstractButton*>(Q("1170"))->click();
    ASSERT_EQ(files_.requests.size(), 1u);
    // The room import offers a suggested file name and a dialog title of its own.
    EXPECT_EQ(files_.requests[0].fileName, Q("考场信息.xls"));
    EXPECT_EQ(files_.requests[0].title, Q("导入考场信息"));
}

TEST_F(ExamViewsTest, ArrangementDialogRunsAndTheTableShowsIt) {
    CMainFrame& frame = StartExam();
    CChildFrame* child = frame.OpenForm(32858);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->windowTitle(), Q("编排查看监考表"));
    auto* view = qobject_cast<CKaochangTeacherView*>(child->widget());
    ASSERT_NE(view, nullptr);
    std::vector<int> hints;
    // The token lets the observer be removed once the dialog is done.
    const int token = Doc().AddObserver([&](int hint, const void*) { hints.push_back(hint); });

    CPianJiankaoDlg dialog(Doc(), prompt_, &frame);
    dialog.resize(640, 480);
    dialog.show();
    auto* classes = dialog.findChild<QRadioButton*>(QStringLiteral("1097"));
    ASSERT_NE(classes, nullptr);
    // Radio button 1097 starts checked.
    EXPECT_TRUE(classes->isChecked());
    // Answers the start question so OnStart launches the run.
    prompt_.Queue(PromptAnswer::kYes);
    dialog.OnStart();
    EXPECT_EQ(prompt_.Calls().back().caption, Q("提示"));
    // Only while the run is still busy: reject is refused, the dialog stays visible and the prompt
    // says why.
    if (dialog.Session().Busy()) {
        dialog.reject();
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(prompt_.Texts().back(), Q("电脑正在编排监考表,请稍后再操作."));
    }
    // Waits until the dialog stops monitoring the run, bounded by the 120 s limit of WaitUntil.
    WaitUntil([&] { return !dialog.Monitoring(); });
    EXPECT_TRUE(dialog.LogText().startsWith(Q("已完成排监考表/总考场数:")));
    EXPECT_TRUE(dialog.LogText().contains(Q("排监考表完成!完成度:")));
    // The whole run, driven from the dialog, sends exactly one hint.
    EXPECT_EQ(hints, std::vector<int>{218});
    EXPECT_GT(Doc().current.tables.Kaochang_Teacher.Count(), 0);
    Screenshot(&dialog, "pian_jiankao_dlg.png");
    dialog.reject();
    Doc().RemoveObserver(token);

    QCoreApplication::processEvents();
    const int rooms = Doc().current.tables.Xiangmu_Kaochang.Count();
    // After the events are processed, the table view shows one row per item-room pair, and the
    // first row's teacher column is filled.
    EXPECT_EQ(view->List()->topLevelItemCount(), rooms);
    EXPECT_FALSE(view->List()->topLevelItem(0)->text(3).isEmpty());
    Screenshot(child, "kaochang_teacher_view.png");
}

}  // namespace
}  // namespace quorvan::shelltest

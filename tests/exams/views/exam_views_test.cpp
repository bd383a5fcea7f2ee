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
        RegisterExamForms(handlers_);
    }
    CMainFrame& StartExam() {
        CCourseDoc doc;
        FillSampleSchool(doc, SampleSize::kMedium, 7);
        FillSampleExam(doc, SampleExamSize{3, 6, 2}, 7);
        ScriptedPrompt quiet;
        EXPECT_EQ(SaveCourseFileAs(doc, Path("exam.ruz"), quiet), QString());
        CMainFrame& frame = Start({doc.Path()});
        frame.resize(1400, 800);
        return frame;
    }
    static void WaitUntil(const std::function<bool()>& done) {
        QElapsedTimer clock;
        clock.start();
        while (!done() && clock.elapsed() < 20000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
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
        auto* list = child->widget()->findChild<CZovListCtrl*>(QString::number(c.list));
        ASSERT_NE(list, nullptr);
        EXPECT_GT(list->topLevelItemCount(), 0);
        QCoreApplication::processEvents();
        Screenshot(child, c.screenshot);
    }
}

TEST_F(ExamViewsTest, ArrangementDialogRunsAndTheTableShowsIt) {
    CMainFrame& frame = StartExam();
    CChildFrame* child = frame.OpenForm(32858);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->windowTitle(), Q("编排查看监考表"));
    auto* view = qobject_cast<CKaochangTeacherView*>(child->widget());
    ASSERT_NE(view, nullptr);
    std::vector<int> hints;
    const int token = Doc().AddObserver([&](int hint, const void*) { hints.push_back(hint); });

    CPianJiankaoDlg dialog(Doc(), prompt_, &frame);
    dialog.resize(640, 480);
    dialog.show();
    auto* classes = dialog.findChild<QRadioButton*>(QStringLiteral("1097"));
    ASSERT_NE(classes, nullptr);
    EXPECT_TRUE(classes->isChecked());
    prompt_.Queue(PromptAnswer::kYes);
    dialog.OnStart();
    EXPECT_EQ(prompt_.Calls().back().caption, Q("提示"));
    if (dialog.Session().Busy()) {
        dialog.reject();
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(prompt_.Texts().back(), Q("电脑正在编排监考表,请稍后再操作."));
    }
    WaitUntil([&] { return !dialog.Monitoring(); });
    EXPECT_TRUE(dialog.LogText().startsWith(Q("已完成排监考表/总考场数:")));
    EXPECT_TRUE(dialog.LogText().contains(Q("排监考表完成!完成度:")));
    EXPECT_EQ(hints, std::vector<int>{218});
    EXPECT_GT(Doc().current.tables.Kaochang_Teacher.Count(), 0);
    Screenshot(&dialog, "pian_jiankao_dlg.png");
    dialog.reject();
    Doc().RemoveObserver(token);

    QCoreApplication::processEvents();
    const int rooms = Doc().current.tables.Xiangmu_Kaochang.Count();
    EXPECT_EQ(view->List()->topLevelItemCount(), rooms);
    EXPECT_FALSE(view->List()->topLevelItem(0)->text(3).isEmpty());
    Screenshot(child, "kaochang_teacher_view.png");
}

}  // namespace
}  // namespace quorvan::shelltest

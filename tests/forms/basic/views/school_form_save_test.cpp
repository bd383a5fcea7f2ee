// The school form "学期/星期/课节" in the program's main window: its confirmation in sight at the main
// window's sizes, and a save while the form holds changes not yet confirmed.

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>

#include "controls/zov_form_view.h"
#include "forms/basic/views/basic_forms_entry.h"
#include "forms/basic/views/school_info_view.h"
#include "shell/child_frame.h"
#include "shell/command_table.h"
#include "tests/shell/form_view_test.h"

namespace quorvan::shelltest {
namespace {

constexpr int kSchoolForm = 32782;

class SchoolFormSaveTest : public FormViewTest {
  protected:
    void SetUp() override {
        FormViewTest::SetUp();
        RegisterBasicForms(handlers_);
    }
    CSchoolInfoView* OpenSchoolForm(CMainFrame& frame) {
        CChildFrame* child = frame.OpenForm(kSchoolForm);
        EXPECT_NE(child, nullptr);
        QCoreApplication::processEvents();
        return child != nullptr ? qobject_cast<CSchoolInfoView*>(child->widget()) : nullptr;
    }
};

// "确认更改" and the line that asks for it are in sight as the form opens, without scrolling.
TEST_F(SchoolFormSaveTest, TheConfirmationIsInSightAtTheMainWindowsSizes) {
    for (const QSize size : {QSize(1366, 768), QSize(1280, 800)}) {
        SCOPED_TRACE(size.width());
        app_.reset();
        CMainFrame& frame = StartMedium(size.width(), size.height());
        frame.show();
        CSchoolInfoView* view = OpenSchoolForm(frame);
        ASSERT_NE(view, nullptr);
        ASSERT_EQ(view->ScrollPosition(), QPoint(0, 0));
        QRect visible = view->rect();
        if (view->VerticalScrollBar()->isVisible()) visible.setRight(view->VerticalScrollBar()->x() - 1);
        if (view->HorizontalScrollBar()->isVisible()) visible.setBottom(view->HorizontalScrollBar()->y() - 1);
        for (const int id : {1039, 1057}) {
            QWidget* control = Child<QWidget>(view, id);
            ASSERT_NE(control, nullptr) << id;
            EXPECT_TRUE(control->isVisible()) << id;
            const QRect at(control->mapTo(view, QPoint(0, 0)), control->size());
            EXPECT_TRUE(visible.contains(at)) << id << ": " << at.bottom() << " below " << visible.bottom();
        }
    }
}

// Saving while the form holds a change not yet confirmed asks first: Yes applies it as "确认更改" does and
// saves, No saves without it, Cancel saves nothing. A form without such changes asks nothing.
TEST_F(SchoolFormSaveTest, SavingAsksToConfirmTheFormsChangesFirst) {
    const QString question = Q("学期/星期/课节中的更改还没有确认,是否先确认更改?");
    const struct Case {
        const char* name;
        bool changed;
        std::vector<PromptAnswer> answers;
        bool saved;
        bool applied;
    } cases[] = {
        {"unchanged", false, {}, true, false},
        {"yes", true, {PromptAnswer::kYes}, true, true},
        {"no", true, {PromptAnswer::kNo}, true, false},
        {"cancel", true, {PromptAnswer::kCancel}, false, false},
    };
    const QString file = WriteTimetable("school.ruz", SampleSize::kMedium);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        app_.reset();
        prompt_ = ScriptedPrompt();
        CMainFrame& frame = Start({file});
        const QString stored = Doc().current.SchoolInfo.SchoolName;
        CSchoolInfoView* view = OpenSchoolForm(frame);
        ASSERT_NE(view, nullptr);
        if (c.changed) Child<QLineEdit>(view, 1001)->setText(stored + Q("分校"));
        Doc().SetModifiedFlag();
        for (PromptAnswer answer : c.answers) prompt_.Queue(answer);
        frame.RunCommand(kIdSaveRuz);

        if (c.changed) {
            ASSERT_EQ(prompt_.Calls().size(), 1u);
            EXPECT_EQ(prompt_.Calls()[0].text, question);
            EXPECT_EQ(prompt_.Calls()[0].caption, Q("提示"));
            EXPECT_EQ(prompt_.Calls()[0].buttons, PromptButtons::kYesNoCancel);
        } else {
            EXPECT_TRUE(prompt_.Calls().empty());
        }
        EXPECT_EQ(Doc().IsModified(), !c.saved);
        EXPECT_EQ(Doc().current.SchoolInfo.SchoolName, c.applied ? stored + Q("分校") : stored);
        // What the file holds.
        CCourseDoc reread;
        ASSERT_EQ(OpenCourseFile(reread, file), QString());
        EXPECT_EQ(reread.current.SchoolInfo.SchoolName, c.applied ? stored + Q("分校") : stored);
    }
}

// Quitting while the form holds a change not yet confirmed, the timetable otherwise unchanged, asks as
// saving does: Yes applies the change and then asks whether to save it (here: Yes, saved), No quits
// without it, Cancel keeps the program open with the change still in the form.
TEST_F(SchoolFormSaveTest, QuittingAsksToConfirmTheFormsChangesFirst) {
    const QString confirm = Q("学期/星期/课节中的更改还没有确认,是否先确认更改?");
    const QString saveQuestion = Q("课程表数据有变动,是否保存?");
    const struct Case {
        const char* name;
        PromptAnswer answer;
        bool closes;
        bool stored;  // the change is in the file afterwards
    } cases[] = {
        {"yes", PromptAnswer::kYes, true, true},
        {"no", PromptAnswer::kNo, true, false},
        {"cancel", PromptAnswer::kCancel, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        app_.reset();
        prompt_ = ScriptedPrompt();
        const QString file = WriteTimetable("quit.ruz");
        const QByteArray before = [&] {
            QFile in(file);
            return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
        }();
        CMainFrame& frame = Start({file});
        frame.show();
        const QString stored = Doc().current.SchoolInfo.SchoolName;
        CSchoolInfoView* view = OpenSchoolForm(frame);
        ASSERT_NE(view, nullptr);
        Child<QLineEdit>(view, 1001)->setText(stored + Q("分校"));
        ASSERT_FALSE(Doc().IsModified());
        prompt_.Queue(PromptAnswer::kOk);  // the quit question
        prompt_.Queue(c.answer);
        if (c.answer == PromptAnswer::kYes) prompt_.Queue(PromptAnswer::kYes);  // save the change
        frame.RunCommand(kIdAppExit);

        EXPECT_EQ(!frame.isVisible(), c.closes);
        ASSERT_GE(prompt_.Calls().size(), 2u);
        EXPECT_EQ(prompt_.Calls()[1].text, confirm);
        EXPECT_EQ(prompt_.Calls()[1].buttons, PromptButtons::kYesNoCancel);
        EXPECT_EQ(prompt_.Calls().size(), c.answer == PromptAnswer::kYes ? 3u : 2u);
        if (c.answer == PromptAnswer::kYes) {
            EXPECT_EQ(prompt_.Calls()[2].text, saveQuestion);
        }
        EXPECT_EQ(prompt_.Pending(), 0);
        CCourseDoc reread;
        ASSERT_EQ(OpenCourseFile(reread, file), QString());
        EXPECT_EQ(reread.current.SchoolInfo.SchoolName, c.stored ? stored + Q("分校") : stored);
        if (!c.stored) {
            QFile in(file);
            ASSERT_TRUE(in.open(QIODevice::ReadOnly));
            EXPECT_TRUE(in.readAll() == before);
        }
        if (!c.closes) {
            EXPECT_EQ(Child<QLineEdit>(view, 1001)->text(), stored + Q("分校"));
            EXPECT_EQ(Doc().current.SchoolInfo.SchoolName, stored);
        }
    }
}

}  // namespace
}  // namespace quorvan::shelltest

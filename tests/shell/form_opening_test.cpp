// The form-opening rule with a small form: one frame per title, activated again when it is open, made
// anew with a fresh initial update once closed, shown maximised; closing forms never touches the
// document, and closing the timetable closes every form but the hidden one.

#include <QCoreApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

#include "shell/child_frame.h"
#include "shell/command_handlers.h"
#include "shell/command_table.h"
#include "shell/main_client_area.h"
#include "tests/shell/shell_harness.h"

namespace quorvan::shelltest {
namespace {

// A form that counts its initial updates, shows how many classes the document holds and, as every form
// does, watches the document's hints until it goes.
class CountingForm : public QLabel {
  public:
    explicit CountingForm(CCourseDoc& doc)
        : doc_(doc), token_(doc.AddObserver([this](int, const void*) { ++hints; })) {}
    ~CountingForm() override { doc_.RemoveObserver(token_); }
    void InitialUpdate() {
        ++updates;
        setText(QString::number(doc_.current.tables.BanjiInfo.Count()));
    }
    int updates = 0;
    int hints = 0;

  private:
    CCourseDoc& doc_;
    int token_;
};

class FormOpeningTest : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        for (int id : {kSubjectForm, kGradeForm}) {
            handlers_.RegisterForm(id, BindForm<CountingForm>());
        }
    }
    QList<QMdiSubWindow*> Frames() { return app_->MainFrame()->ClientArea()->subWindowList(); }
    static CountingForm* FormOf(QMdiSubWindow* frame) { return static_cast<CountingForm*>(frame->widget()); }
};

TEST_F(FormOpeningTest, ChoosingAnOpenFormAgainActivatesIt) {
    CMainFrame& frame = Start({WriteTimetable("a.ruz")});
    CChildFrame* subjects = frame.OpenForm(kSubjectForm);
    ASSERT_NE(subjects, nullptr);
    EXPECT_EQ(subjects->windowTitle(), Q("科目信息"));
    EXPECT_TRUE(subjects->isMaximized());
    EXPECT_EQ(FormOf(subjects)->updates, 1);
    EXPECT_EQ(FormOf(subjects)->text(), QString::number(Doc().current.tables.BanjiInfo.Count()));

    CChildFrame* grades = frame.OpenForm(kGradeForm);
    EXPECT_NE(grades, subjects);
    EXPECT_EQ(frame.ClientArea()->activeSubWindow(), grades);

    EXPECT_TRUE(frame.RunCommand(kSubjectForm));
    EXPECT_EQ(Frames().size(), 2);
    EXPECT_EQ(frame.ClientArea()->activeSubWindow(), subjects);
    EXPECT_EQ(FormOf(subjects)->updates, 1);
}

TEST_F(FormOpeningTest, AClosedFormComesBackAsANewFrameAndTheDocumentStays) {
    CMainFrame& frame = Start({WriteTimetable("a.ruz")});
    const int classes = Doc().current.tables.BanjiInfo.Count();
    ASSERT_GT(classes, 0);
    QPointer<CChildFrame> first = frame.OpenForm(kSubjectForm);
    first->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    EXPECT_TRUE(Frames().isEmpty());
    EXPECT_EQ(Doc().current.tables.BanjiInfo.Count(), classes);
    EXPECT_TRUE(Doc().IsOpen());

    CChildFrame* second = frame.OpenForm(kSubjectForm);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(FormOf(second)->updates, 1);
    EXPECT_EQ(Frames().size(), 1);
}

TEST_F(FormOpeningTest, FormsOpenWithoutATimetableAndUnbuiltFormsDoNot) {
    CMainFrame& frame = Start();
    EXPECT_NE(frame.OpenForm(kSubjectForm), nullptr);
    EXPECT_EQ(frame.OpenForm(32780), nullptr);  // "教师信息": not registered
    EXPECT_FALSE(frame.RunCommand(32780));
    EXPECT_EQ(Frames().size(), 1);
}

TEST_F(FormOpeningTest, ClosingTheTimetableClosesEveryFormButTheHiddenOne) {
    CMainFrame& frame = Start({WriteTimetable("a.ruz")});
    frame.OpenForm(kSubjectForm);
    CChildFrame* hidden = frame.OpenForm(kGradeForm);
    hidden->setWindowTitle(Q("隐藏"));
    EXPECT_TRUE(app_->CloseCourseFile());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(Frames().size(), 1);
    EXPECT_EQ(Frames().first(), hidden);
    EXPECT_FALSE(Doc().IsOpen());
    EXPECT_FALSE(app_->CloseCourseFile());  // none open: nothing more is closed
    EXPECT_EQ(Frames().size(), 1);
}

TEST_F(FormOpeningTest, QuittingClosesTheFormsBeforeTheDocumentGoes) {
    CMainFrame& frame = Start();
    CountingForm* form = FormOf(frame.OpenForm(kSubjectForm));
    Doc().SetCourseName(Q("课表"));
    EXPECT_EQ(form->hints, 1);
    app_.reset();  // the form still removes its observer from the living document
    EXPECT_EQ(TheDocument(), nullptr);
}

}  // namespace
}  // namespace quorvan::shelltest

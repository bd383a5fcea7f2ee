// The change comparison of the manual adjustment opening the print workbench "打印变动课程表" in the
// running program: the window it opens, the classes, teachers and rooms it offers, and how it follows
// further changes, a second press and the user closing it.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QMdiSubWindow>
#include <QSet>

#include "adjust/adjust_forms_entry.h"
#include "adjust/tiaoke_view.h"
#include "grids/scheduled_sample.h"
#include "print/views/print_course_view.h"
#include "print/views/print_forms_entry.h"
#include "shell/child_frame.h"
#include "shell/main_client_area.h"
#include "tests/shell/form_view_test.h"

namespace quorvan::shelltest {
namespace {

QSet<QString> ListedIds(QWidget* view, const char* list) {
    QSet<QString> ids;
    auto* w = view->findChild<QListWidget*>(QString::fromLatin1(list));
    for (int row = 0; w != nullptr && row < w->count(); ++row)
        ids << w->item(row)->data(Qt::UserRole).toString();
    return ids;
}

QSet<QString> AsSet(const QStringList& ids) { return QSet<QString>(ids.begin(), ids.end()); }

class ChangedCoursesPrintTest : public FormViewTest {
  protected:
    void SetUp() override {
        FormViewTest::SetUp();
        RegisterAdjustForms(handlers_, {OpenChangedCoursesPrint, RestrictPrintWindow});
        RegisterPrintForms(handlers_);
    }
    // The scheduled small school opened as a file (its lessons are the baseline), with the adjustment
    // view and its change comparison shown.
    CTiaokeBiandongDlg* StartAdjusting() {
        CCourseDoc doc;
        grids_testing::FillScheduledSample(doc, SampleSize::kSmall, 7);
        ScriptedPrompt quiet;
        EXPECT_EQ(SaveCourseFileAs(doc, Path("scheduled.ruz"), quiet), QString());
        frame_ = &Start({doc.Path()});
        frame_->resize(1600, 900);
        frame_->show();
        adjustFrame_ = frame_->OpenForm(32812);
        if (adjustFrame_ == nullptr) return nullptr;
        view_ = qobject_cast<CTiaokeView*>(adjustFrame_->widget());
        view_->GongnengPanel()->Control(tiaoke_gongneng_dlg::kShowBiandong)->click();
        return view_->BiandongDialog();
    }
    // Moves one ordinary lesson of the class in row `row` of the view's class list to a free cell the
    // rules allow; false when it has none.
    bool MoveOneLesson(int row) {
        view_->BanjiList()->setCurrentRow(row);
        AdjustSession& session = view_->Session();
        const QList<AdjustCell>& cells = session.Cells();
        for (int from = 0; from < cells.size(); ++from) {
            if (cells[from].lesson.type != LessonKind::kOrdinary) continue;
            session.ClickCell(from);
            for (int to = 0; to < cells.size(); ++to) {
                if (cells[to].mark == 2 && cells[to].lesson.type == LessonKind::kNone) {
                    session.ClickCell(to);
                    return true;
                }
            }
            session.ClickCell(from);
        }
        return false;
    }
    QList<QMdiSubWindow*> Frames() const { return frame_->ClientArea()->subWindowList(); }

    CMainFrame* frame_ = nullptr;
    CChildFrame* adjustFrame_ = nullptr;
    CTiaokeView* view_ = nullptr;
};

TEST_F(ChangedCoursesPrintTest, PrintButtonOpensTheWorkbenchRestrictedToTheChanges) {
    CTiaokeBiandongDlg* dlg = StartAdjusting();
    ASSERT_NE(dlg, nullptr);
    EXPECT_TRUE(dlg->PrintButton()->isVisible());
    EXPECT_EQ(dlg->PrintButton()->text(), Q("打印变动课程"));
    ASSERT_TRUE(MoveOneLesson(0));
    const LessonChanges& changes = dlg->Changes();
    ASSERT_EQ(changes.classes.Count(), 1);
    ASSERT_EQ(Frames().size(), 1);

    dlg->PrintButton()->click();
    CChildFrame* print = dlg->PrintWindow();
    ASSERT_NE(print, nullptr);
    EXPECT_EQ(Frames().size(), 2);
    EXPECT_EQ(print->windowTitle(), Q("打印变动课程表"));
    EXPECT_EQ(frame_->ClientArea()->activeSubWindow(), print);
    auto* workbench = qobject_cast<CPrintCourseView*>(print->widget());
    ASSERT_NE(workbench, nullptr);
    EXPECT_TRUE(workbench->restriction.on);
    EXPECT_EQ(ListedIds(workbench, "class_list"), AsSet(changes.BanjiIds()));
    EXPECT_EQ(ListedIds(workbench, "teacher_list"), AsSet(changes.TeacherIds()));
    EXPECT_EQ(ListedIds(workbench, "room_list"), AsSet(changes.RoomIds()));
    EXPECT_FALSE(ListedIds(workbench, "teacher_list").isEmpty());

    // The ordinary workbench is a window of its own and offers every class.
    CChildFrame* ordinary = frame_->OpenForm(32819);
    ASSERT_NE(ordinary, nullptr);
    EXPECT_NE(ordinary, print);
    EXPECT_EQ(ordinary->windowTitle(), Q("打印课程表"));
    EXPECT_EQ(ListedIds(ordinary->widget(), "class_list").size(), Doc().current.tables.BanjiInfo.Count());

    // A second press brings the same window to the front.
    dlg->PrintButton()->click();
    EXPECT_EQ(dlg->PrintWindow(), print);
    EXPECT_EQ(Frames().size(), 3);
    EXPECT_EQ(frame_->ClientArea()->activeSubWindow(), print);

    // A further change reaches the open print window with the dialog's lists.
    ASSERT_TRUE(MoveOneLesson(1));
    EXPECT_EQ(dlg->BanjiList()->count(), 2);
    EXPECT_EQ(ListedIds(workbench, "class_list"), AsSet(dlg->Changes().BanjiIds()));
    EXPECT_EQ(ListedIds(workbench, "class_list").size(), 2);
    EXPECT_EQ(ListedIds(workbench, "teacher_list"), AsSet(dlg->Changes().TeacherIds()));

    // The changed timetables on the sheets, as the user adds them.
    auto* classes = workbench->findChild<QListWidget*>(QStringLiteral("class_list"));
    classes->selectAll();
    classes->setCurrentRow(0, QItemSelectionModel::Select);
    workbench->findChild<QAbstractButton*>(QStringLiteral("add_class"))->click();
    EXPECT_EQ(workbench->PageModel().page_count, 2);
    frame_->ClientArea()->setActiveSubWindow(print);
    Screenshot(print, "print_changed_courses.png");

    // Closed by the user, the next press opens a new window, restricted again.
    print->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(dlg->PrintWindow(), nullptr);
    dlg->PrintButton()->click();
    CChildFrame* again = dlg->PrintWindow();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->windowTitle(), Q("打印变动课程表"));
    EXPECT_EQ(ListedIds(again->widget(), "class_list"), AsSet(dlg->Changes().BanjiIds()));
}

TEST_F(ChangedCoursesPrintTest, WithoutThePrintWorkbenchTheButtonStaysHidden) {
    CCourseDoc doc;
    CTiaokeBiandongDlg plain(doc);
    plain.show();
    EXPECT_FALSE(plain.PrintButton()->isVisible());
    plain.PrintButton()->click();  // hidden, and safe even if pressed
    EXPECT_EQ(plain.PrintWindow(), nullptr);
    plain.SetPrintHook({OpenChangedCoursesPrint, RestrictPrintWindow});
    EXPECT_TRUE(plain.PrintButton()->isVisible());
    // No program running: no main window to open it in, nothing opens.
    plain.OnPrintChanges();
    EXPECT_EQ(plain.PrintWindow(), nullptr);
}

}  // namespace
}  // namespace quorvan::shelltest

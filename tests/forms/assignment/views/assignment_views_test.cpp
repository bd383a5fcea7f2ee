// The course assignment forms opened from their ribbon rows over the medium sample school: the frame's
// title, the controls named by their ids, the lists filled and refilled by the document's hints, a
// command run through the buttons, and screenshots.

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollBar>

#include "controls/zov_check_box.h"
#include "controls/zov_form_view.h"
#include "controls/zov_list_ctrl.h"
#include "forms/assignment/views/assignment_forms_entry.h"
#include "forms/assignment/views/assignment_list_dlgs.h"
#include "forms/assignment/views/teacher_xuanke_view.h"
#include "quorvan_test_paths.h"
#include "shell/child_frame.h"
#include "tests/shell/form_view_test.h"

namespace quorvan::shelltest {
namespace {

// Adds the assignment forms' handlers to the shared shell fixture, so that OpenForm can build
// these forms.
class AssignmentViewsTest : public FormViewTest {
  protected:
    void SetUp() override {
        FormViewTest::SetUp();
        // Registered in SetUp, before any test calls OpenForm.
        RegisterAssignmentForms(handlers_);
    }
};

TEST_F(AssignmentViewsTest, TheTeachingHoursFormAddsASubjectToTheSelectedClasses) {
    CMainFrame& frame = StartMedium();
    // A null child means no registered handler built a form for the command.
    CChildFrame* child = frame.OpenForm(32784);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->windowTitle(), Q("班级课时设置"));
    QWidget* view = child->widget();
    // Each control must exist as a child whose object name is its id in decimal.
    for (int id :
         {1009, 1036, 1035, 1170, 1277, 1171, 1172, 1278, 1005, 1000, 1054, 1049, 1003, 1078, 1041, 1006,
          1042, 1187, 1188, 1189, 1004, 1027, 1050, 1007, 1028, 1051, 1015, 1016, 1010, 1011, 1093}) {
        EXPECT_NE(view->findChild<QWidget*>(QString::number(id)), nullptr) << id;
    }
    CCourseDoc& doc = Doc();
    const GradeXuankeTable& hours = doc.current.tables.GradeXuanke;
    // Before any class is picked, list 1011 holds every hour entry in the table.
    EXPECT_EQ(Child<CZovListCtrl>(view, 1011)->GetItemCount(), hours.Count());
    EXPECT_EQ(Child<QComboBox>(view, 1054)->itemText(0), Q("全部"));

    // The first two classes: their entries and the first one's summary.
    auto* classes = Child<QListWidget>(view, 1049);
    // The test needs two classes to select.
    ASSERT_GE(classes->count(), 2);
    classes->item(0)->setSelected(true);
    classes->item(1)->setSelected(true);
    const QString first = classes->item(0)->data(Qt::UserRole).toString();
    const QString second = classes->item(1)->data(Qt::UserRole).toString();
    auto* entries = Child<CZovListCtrl>(view, 1010);
    // A class's entries form one run from FindClassFirst to FindClassLast, so each class adds last
    // - first + 1 rows; list 1010 shows both runs together.
    const int before = hours.FindClassLast(first) - hours.FindClassFirst(first) + 1 +
                       hours.FindClassLast(second) - hours.FindClassFirst(second) + 1;
    EXPECT_EQ(entries->GetItemCount(), before);
    // The summary box begins with the first class's quancheng.
    EXPECT_TRUE(Child<QLineEdit>(view, 1093)
                    ->text()
                    .startsWith(doc.current.tables.BanjiInfo.GetById(first).quancheng));

    // A subject the first class lacks, 3 periods: both classes get it when both lack it.
    QString subject;
    // Takes the first subject, by id, that the first class has no hours for.
    for (const jgSubjectInfo& s : doc.current.tables.SubjectInfo.ById()) {
        if (!hours.Has(first, s.id)) {
            subject = s.id;
            break;
        }
    }
    ASSERT_FALSE(subject.isEmpty());
    // Whether the second class already has the subject decides whether the entries grow by 1 or by
    // 2.
    const bool secondHad = hours.Has(second, subject);
    ASSERT_TRUE(PickKey(view, 1041, subject));
    // A box without its number is told, and nothing is added with the box's earlier value.
    struct Bad {
        const char* periods;
        const char* coefficient;
        const char* told;
    } const bad[] = {{"三", "0", "请输入一个整数。"}, {"3", "abc", "请输入一个数字。"}};
    // An unreadable periods or coefficient box gets one message and no new entry, so the earlier
    // value in the box is never written.
    for (const Bad& b : bad) {
        Child<QLineEdit>(view, 1027)->setText(Q(b.periods));
        Child<QLineEdit>(view, 1028)->setText(Q(b.coefficient));
        prompt_.Clear();
        Click(view, 1009);
        EXPECT_EQ(prompt_.Texts(), std::vector<QString>{Q(b.told)}) << b.periods;
        EXPECT_FALSE(hours.Has(first, subject)) << b.periods;
    }
    Child<QLineEdit>(view, 1027)->setText(Q("3"));
    Child<QLineEdit>(view, 1028)->setText(Q("0"));
    Click(view, 1009);
    // The streamed message count helps explain a failure.
    EXPECT_EQ(hours.Get(first, subject).num, 3) << prompt_.Texts().size();
    EXPECT_EQ(entries->GetItemCount(), before + (secondHad ? 1 : 2));
    // After the add, list 1011 follows the picked subject and shows its whole run.
    EXPECT_EQ(Child<CZovListCtrl>(view, 1011)->GetItemCount(),
              hours.FindSubjectLast(subject) - hours.FindSubjectFirst(subject) + 1);
    // Pending layout and paint events run before the screenshot is taken.
    QCoreApplication::processEvents();
    Screenshot(child, "grade_xuanke_view.png");
}

TEST_F(AssignmentViewsTest, TheTeachingHoursFormShowsItsSummaryAndListWholeInASmallWindow) {
    struct Case {
        int width;
        int height;
        const char* screenshot;
    };
    CMainFrame& frame = StartMedium();
    // Shown so that resizes produce real geometry and scroll bars.
    frame.show();
    CChildFrame* child = frame.OpenForm(32784);
    ASSERT_NE(child, nullptr);
    auto* view = qobject_cast<CZovFormView*>(child->widget());
    ASSERT_NE(view, nullptr);
    for (const Case& c : {Case{1366, 768, "grade_xuanke_view_1366x768.png"},
                          Case{1280, 800, "grade_xuanke_view_1280x800.png"}}) {
        SCOPED_TRACE(c.screenshot);
        frame.resize(c.width, c.height);
        // The resize is applied before any geometry is measured.
        QCoreApplication::processEvents();
        EXPECT_LE(view->width(), c.width);  // the form follows its window
        const QScrollBar* across = view->HorizontalScrollBar();
        // The usable right edge is the vertical scroll bar's left side when that bar shows, and
        // otherwise the view's width.
        const int visible =
            view->VerticalScrollBar()->isVisible() ? view->VerticalScrollBar()->x() : view->width();
        // Maps a control's right edge into the view's coordinates, so it can be compared with the
        // visible edge.
        auto rightEdge = [&](int id) {
            QWidget* control = Child<QWidget>(view, id);
            return control->mapTo(view, QPoint(control->width(), 0)).x();
        };
        // The form lays itself out on the window's width: the summary box and the subject's list end
        // within the edge, near it, with no scrolling sideways.
        EXPECT_FALSE(across->isVisible());
        EXPECT_EQ(view->ScrollPosition().x(), 0);
        EXPECT_LE(rightEdge(1093), visible);
        EXPECT_LE(rightEdge(1011), visible);
        // The list must also reach within 30 pixels of the edge, so it stretches to fill the
        // window rather than staying narrow.
        EXPECT_GT(rightEdge(1011), visible - 30);
        Screenshot(child, c.screenshot);
    }
}

TEST_F(AssignmentViewsTest, TheAssignmentFormGivesPeriodsAndKeepsItsDialogsCurrent) {
    CMainFrame& frame = StartMedium();
    CChildFrame* child = frame.OpenForm(32790);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->windowTitle(), Q("一般选课"));
    auto* view = static_cast<CTeacherXuankeView*>(child->widget());
    for (int id : {1009, 1011, 1018, 1045, 1016, 1164, 1047, 1048, 1054, 1091, 1057, 1041, 1042,
                   1027, 1050, 1043, 1109, 1044, 1110, 1046, 1093, 1187, 1188, 1189, 1005}) {
        EXPECT_NE(view->findChild<QWidget*>(QString::number(id)), nullptr) << id;
    }
    CCourseDoc& doc = Doc();
    // Free a class subject: drop the assignments of the first class's first subject.
    const jgTeacherXuanke taken = doc.current.tables.TeacherXuanke.GetAtInBanjiOrder(0);
    // The loop walks a copy, so the deletes do not change the list being walked.
    for (const jgTeacherXuanke& a : QList<jgTeacherXuanke>(doc.current.tables.TeacherXuanke.ByBanji())) {
        if (a.banji == taken.banji && a.subject == taken.subject) doc.DeleteTeacherXuanke(1, a);
    }
    int open = 0;
    // The remainder comes back through the out parameter and must be positive for the add below to
    // mean anything.
    doc.GetRemainingPeriods(taken.banji, taken.subject, open);
    ASSERT_GT(open, 0);
    // And a second subject of that class, which stays open after the first is given.
    QString other;
    // Takes the first other subject of that class and removes all of its assignments, so it stays
    // open after `taken` is given.
    for (const jgTeacherXuanke& a : QList<jgTeacherXuanke>(doc.current.tables.TeacherXuanke.ByBanji())) {
        if (a.banji != taken.banji || a.subject == taken.subject) continue;
        if (other.isEmpty()) other = a.subject;
        if (a.subject == other) doc.DeleteTeacherXuanke(1, a);
    }
    ASSERT_FALSE(other.isEmpty());

    // The dialogs follow their check boxes.
    Child<QAbstractButton>(view, 1047)->click();
    Child<QAbstractButton>(view, 1048)->click();
    Child<QAbstractButton>(view, 1054)->click();
    EXPECT_TRUE(view->WorkloadDialog()->isVisible());
    EXPECT_GT(view->UnassignedDialog()->List()->GetItemCount(), 0);
    // The totals dialog has one row per class.
    EXPECT_EQ(view->TotalsDialog()->List()->GetItemCount(), doc.current.tables.BanjiInfo.Count());

    ASSERT_TRUE(PickKey(view, 1057, taken.teacher));
    ASSERT_TRUE(PickKey(view, 1041, taken.banji));
    ASSERT_TRUE(PickKey(view, 1042, taken.subject));
    // Picking teacher, class and subject fills the periods box with the open remainder.
    EXPECT_EQ(Child<QLineEdit>(view, 1027)->text().toInt(), open);
    QCoreApplication::processEvents();
    Screenshot(child, "teacher_xuanke_view.png");
    Screenshot(view->UnassignedDialog(), "banji_subject_weixuan_dlg.png");
    Screenshot(view->TotalsDialog(), "display_all_kecheng.png");
    Screenshot(view->WorkloadDialog(), "display_gongzuoliang_dlg.png");
    const int unassignedRows = view->UnassignedDialog()->List()->GetItemCount();
    Click(view, 1009);
    EXPECT_GE(doc.current.tables.TeacherXuanke.Find(taken.teacher, taken.banji, taken.subject), 0)
        << prompt_.Texts().size();
    // The whole remainder was given, so that class subject's row leaves the unassigned dialog.
    EXPECT_EQ(view->UnassignedDialog()->List()->GetItemCount(), unassignedRows - 1);
    // The subject list shows at once what the class still needs, without clicking the class again.
    auto* subjects = Child<QListWidget>(view, 1042);
    QStringList listed;
    for (int i = 0; i < subjects->count(); ++i) listed << subjects->item(i)->data(Qt::UserRole).toString();
    EXPECT_TRUE(listed.contains(other)) << listed.join(u',').toStdString();
    EXPECT_FALSE(listed.contains(taken.subject));
    // With the picked subject fully given, the periods box falls to 0.
    EXPECT_EQ(Child<QLineEdit>(view, 1027)->text(), Q("0"));
    EXPECT_TRUE(Child<QPlainTextEdit>(view, 1093)->toPlainText().contains(Q("全校已选课总计")));

    // Closing a dialog only hides it and clears its box.
    view->UnassignedDialog()->close();
    EXPECT_FALSE(view->UnassignedDialog()->isVisible());
    EXPECT_FALSE(Child<QAbstractButton>(view, 1054)->isChecked());
    view->WorkloadDialog()->reject();
    EXPECT_FALSE(view->WorkloadDialog()->isVisible());
    EXPECT_FALSE(Child<QAbstractButton>(view, 1047)->isChecked());
}

TEST_F(AssignmentViewsTest, TheHeadTeacherFormAddsFromItsPicks) {
    CMainFrame& frame = StartMedium();
    CCourseDoc& doc = Doc();
    // The new type gives combo 1053 an entry to pick.
    doc.AddBanzhurenType({30.0, Q("01"), Q("正班主任"), Q("正")}, 1);
    CChildFrame* child = frame.OpenForm(32793);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->windowTitle(), Q("班主任设置"));
    QWidget* view = child->widget();
    for (int id :
         {1057, 1049, 1009, 1011, 1008, 1005, 1054, 1056, 1170, 1277, 1078, 1000, 1001, 1053, 1010, 1171}) {
        EXPECT_NE(view->findChild<QWidget*>(QString::number(id)), nullptr) << id;
    }
    auto* list = Child<CZovListCtrl>(view, 1008);
    const int before = doc.current.tables.Banzhuren.Count();
    EXPECT_EQ(list->GetItemCount(), before);
    // The last class by id, paired with the first teacher who is not already its head; Contains is
    // given just the class and teacher.
    const QString banji = doc.current.tables.BanjiInfo.ById().last().id;
    QString teacher;
    for (const jgTeacherInfo& t : doc.current.tables.TeacherInfo.ById()) {
        if (!doc.current.tables.Banzhuren.Contains({0.0, banji, t.id, QString()})) {
            teacher = t.id;
            break;
        }
    }
    ASSERT_TRUE(PickKey(view, 1049, banji));
    ASSERT_TRUE(PickKey(view, 1057, teacher));
    Child<QComboBox>(view, 1053)->setCurrentIndex(0);
    // Periods that are no number are told, and nothing is added with the box's earlier value.
    Child<QLineEdit>(view, 1078)->setText(Q("两节"));
    prompt_.Clear();
    Click(view, 1009);
    EXPECT_EQ(prompt_.Texts(), std::vector<QString>{Q("请输入一个数字。")});
    EXPECT_EQ(doc.current.tables.Banzhuren.Count(), before);
    // Fractional periods are accepted and stored as given, 2.5.
    Child<QLineEdit>(view, 1078)->setText(Q("2.5"));
    Click(view, 1009);
    EXPECT_EQ(list->GetItemCount(), before + 1) << prompt_.Texts().size();
    const jgBanzhuren added =
        doc.current.tables.Banzhuren.GetAt(doc.current.tables.Banzhuren.FindByBanji(banji, teacher));
    EXPECT_EQ(added.jieshu, 2.5);
    // The stored type is the data of combo entry 0, not its text.
    EXPECT_EQ(added.banzhuren_type, Child<QComboBox>(view, 1053)->itemData(0).toString());
    QCoreApplication::processEvents();
    Screenshot(child, "banzhuren_view.png");
}

}  // namespace
}  // namespace quorvan::shelltest

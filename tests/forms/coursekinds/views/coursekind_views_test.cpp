// The special-course forms opened from their ribbon rows over the medium sample school: the frame's
// title, the controls named by their ids, the lists filled, a course put together and stored through
// the buttons, and screenshots of the forms and dialogs.

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>

#include "controls/zov_list_ctrl.h"
#include "forms/coursekinds/views/coursekind_forms_entry.h"
#include "forms/coursekinds/views/danshuangke_view.h"
#include "forms/coursekinds/views/hebanke_view.h"
#include "forms/coursekinds/views/zuheke_view.h"
#include "model/value_conversions.h"
#include "platform/paths.h"
#include "quorvan_test_paths.h"
#include "sheet/sheet_reader.h"
#include "shell/child_frame.h"
#include "tests/shell/form_view_test.h"

namespace quorvan::shelltest {
namespace {

// Opens the alternate-week, merged-class and combined-course forms inside a started main frame on
// the medium sample school. It then drives them only through controls looked up by their numeric
// object names. Each form is checked for its frame title and control set, then a course is
// assembled through the buttons and stored, the lists follow the table, and head counts are edited
// in the dialogs. FreePeriods raises two classes' hours beforehand, so the adds are not refused
// for lack of remaining periods. SetUp registers the course-kind forms so that frame.OpenForm can
// open them by command id. The export test checks the one new file each form writes.
class CourseKindViewsTest : public FormViewTest {
  protected:
    void SetUp() override {
        FormViewTest::SetUp();
        RegisterCourseKindForms(handlers_);
    }
    // Two more periods of a regular subject in the first two classes: the subject's id.
    QString FreePeriods() {
        CCourseDoc& doc = Doc();
        const QList<jgBanjiInfo>& classes = doc.current.tables.BanjiInfo.ById();
        const GradeXuankeTable& hours = doc.current.tables.GradeXuanke;
        for (const jgSubjectInfo& subject : doc.current.tables.SubjectInfo.ById()) {
            if (subject.type != 1 || classes.size() < 2) continue;
            const jgGradeXuanke a = hours.Get(classes[0].id, subject.id);
            const jgGradeXuanke b = hours.Get(classes[1].id, subject.id);
            // An empty subject marks a missing hours record, and such a subject is skipped.
            if (a.subject.isEmpty() || b.subject.isEmpty()) continue;
            // Records are copies, so the raised count reaches the table only through
            // ModifyGradeXuanke.
            for (jgGradeXuanke record : {a, b}) {
                record.num += 2;
                doc.ModifyGradeXuanke(0, record);
            }
            return subject.id;
        }
        return QString();
    }
    // Makes the row the pick list's current one; false when the list is shorter.
    static bool Pick(QWidget* view, int id, int row) {
        auto* list = Child<QListWidget>(view, id);
        if (row >= list->count()) return false;
        list->setCurrentRow(row);
        return true;
    }
};

TEST_F(CourseKindViewsTest, TheAlternateWeekFormStoresACourseFromItsButtons) {
    CMainFrame& frame = StartMedium();
    const QString subject = FreePeriods();
    ASSERT_FALSE(subject.isEmpty());
    CChildFrame* child = frame.OpenForm(32792);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->windowTitle(), Q("单双周课"));
    QWidget* view = child->widget();
    // Each listed id must name a child widget of the view. A missing control fails the test under
    // its own id.
    for (int id :
         {1000, 1003, 1004, 1006, 1054, 1049, 1053, 1058, 1056, 1057, 1042, 1060, 1061, 1050, 1067, 1017,
          1018, 1014, 1016, 1063, 1070, 1010, 1009, 1185, 1186, 1066, 1110, 1062, 1055, 1065, 1011, 1071}) {
        EXPECT_NE(view->findChild<QWidget*>(QString::number(id)), nullptr) << id;
    }
    auto* school = Child<CZovListCtrl>(view, 1065);
    const int stored = Doc().current.tables.DanshuangKe.Ids().size();
    // On opening, the school list holds one row per stored alternate-week course.
    EXPECT_EQ(school->GetItemCount(), stored);

    // A class, then one entry of each week with the first subject and two different teachers.
    auto* classes = Child<QListWidget>(view, 1049);
    ASSERT_GT(classes->count(), 0);
    classes->item(0)->setSelected(true);
    // Button 1017 moves the selected class into buffer list 1014.
    Click(view, 1017);
    EXPECT_EQ(Child<CZovListCtrl>(view, 1014)->GetItemCount(), 1);
    ASSERT_TRUE(PickKey(view, 1058, subject));
    // The same subject with the first teacher, then the second, is added through 1016 and 1063,
    // which makes two entries in buffer list 1010.
    ASSERT_TRUE(Pick(view, 1057, 0));
    Click(view, 1016);
    ASSERT_TRUE(Pick(view, 1057, 1));
    Click(view, 1063);
    // Streaming the prompt count shows whether a refusal explains a missing entry.
    EXPECT_EQ(Child<CZovListCtrl>(view, 1010)->GetItemCount(), 2) << prompt_.Texts().size();
    // At least 2 are shown, because FreePeriods added two periods to this subject.
    EXPECT_GE(Child<QLineEdit>(view, 1060)->text().toInt(), 2);
    // Pending events are run so that the screenshot shows the settled layout.
    QCoreApplication::processEvents();
    Screenshot(child, "danshuangke_view.png");
    // Button 1009 stores the course, adds one school row and empties the buffer list.
    Click(view, 1009);
    EXPECT_EQ(Doc().current.tables.DanshuangKe.Ids().size(), stored + 1) << prompt_.Texts().size();
    EXPECT_EQ(school->GetItemCount(), stored + 1);
    EXPECT_EQ(Child<CZovListCtrl>(view, 1010)->GetItemCount(), 0);

    // The head-count dialog of the new course.
    const QString id = Doc().current.tables.DanshuangKe.Ids().last().id;
    // The dialog edits a copy of the newest course. Box 1061 with button 1015 sets the head count
    // of the selected row, which column 4 then shows.
    danshuangke_xiugai_dlg dialog(Doc(), prompt_, GetDanshuangkeCourse(Doc().current.tables.DanshuangKe, id),
                                  child);
    EXPECT_EQ(dialog.windowTitle(), Q("修改单双周课"));
    EXPECT_EQ(dialog.List()->GetItemCount(), 2);
    dialog.List()->SelectRow(0);
    Child<QLineEdit>(&dialog, 1061)->setText(Q("45"));
    Click(&dialog, 1015);
    EXPECT_EQ(dialog.Course().kecheng[0].renshu, 45);
    EXPECT_EQ(dialog.List()->GetItemText(0, 4), Q("45"));
    Screenshot(&dialog, "danshuangke_xiugai_dlg.png");
}

TEST_F(CourseKindViewsTest, TheAlternateWeekListsDeleteAndEditThroughTheirButtons) {
    StartMedium();
    CCourseDoc& doc = Doc();
    if (doc.current.tables.DanshuangKe.Ids().size() < 2) GTEST_SKIP() << "the sample holds no two courses";
    bool accept = true;
    // The callback receives each edit dialog, sets row 0's head count to 7 and returns accept.
    // False must leave the table unchanged and true must apply the change.
    CDanshuangkeView view(doc, nullptr, &prompt_, [&](danshuangke_xiugai_dlg& dialog) {
        dialog.List()->SelectRow(0);
        Child<QLineEdit>(&dialog, 1061)->setText(Q("7"));
        Click(&dialog, 1015);
        return accept;
    });
    // InitialUpdate fills the lists, and it must run before any row is read or selected.
    view.InitialUpdate();
    auto* school = Child<CZovListCtrl>(&view, 1065);
    const int rows = school->GetItemCount();
    const QString first = school->GetItemData(0);
    school->SelectRow(0);
    accept = false;
    Click(&view, 1071);
    EXPECT_NE(GetDanshuangkeCourse(doc.current.tables.DanshuangKe, first).kecheng[0].renshu, 7);
    accept = true;
    Click(&view, 1071);
    EXPECT_EQ(GetDanshuangkeCourse(doc.current.tables.DanshuangKe, first).kecheng[0].renshu, 7);
    // A change announced with hint 51 leaves the lists as they were; hint 50 refills them.
    jgdanshuangke changed = GetDanshuangkeCourse(doc.current.tables.DanshuangKe, first);
    const QString shown = school->GetItemText(0, 4);
    changed.num += 1;
    ASSERT_TRUE(doc.ModifyDanshuangke(1, changed));
    // The list keeps its old periods text until UpdateAllViews(50) refills it from the table.
    EXPECT_EQ(school->GetItemText(0, 4), shown);
    doc.UpdateAllViews(50);
    EXPECT_EQ(school->GetItemText(0, 4), QString::number(changed.num));
    school->SelectRow(0);
    Click(&view, 1011);
    EXPECT_EQ(school->GetItemCount(), rows - 1);
    // After button 1011 deletes the selected row, the id is no longer found (-1).
    EXPECT_EQ(FindCombinedCourse(doc.current.tables.DanshuangKe, first), -1);
    prompt_.Clear();
    school->clearSelection();
    // With no row selected, button 1011 only prompts.
    Click(&view, 1011);
    EXPECT_EQ(prompt_.Texts(), (std::vector<QString>{Q("请在课程列表里,至少选中一条记录(课程)..")}));
}

TEST_F(CourseKindViewsTest, TheMergedClassFormAddsAndDeletesFromItsButtons) {
    CMainFrame& frame = StartMedium();
    const QString subject = FreePeriods();
    ASSERT_FALSE(subject.isEmpty());
    CChildFrame* child = frame.OpenForm(32791);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->windowTitle(), Q("合班课"));
    QWidget* view = child->widget();
    for (int id : {1000, 1053, 1057, 1003, 1054, 1058, 1004, 1049, 1006, 1042, 1013,
                   1060, 1050, 1009, 1011, 1043, 1109, 1047, 1055, 1046, 1185, 1186}) {
        EXPECT_NE(view->findChild<QWidget*>(QString::number(id)), nullptr) << id;
    }
    auto* school = Child<CZovListCtrl>(view, 1046);
    const int stored = Doc().current.tables.Hebanke.CoursesById().size();
    EXPECT_EQ(school->GetItemCount(), stored);
    QStringList before;
    // The ids before the add are recorded so the new course can be picked out afterwards.
    for (const jgHebankeT& course : Doc().current.tables.Hebanke.CoursesById()) before << course.id;
    ASSERT_TRUE(Pick(view, 1057, 0));
    ASSERT_TRUE(PickKey(view, 1058, subject));
    auto* classes = Child<QListWidget>(view, 1049);
    ASSERT_GE(classes->count(), 2);
    classes->item(0)->setSelected(true);
    classes->item(1)->setSelected(true);
    // Selecting two classes fills the periods box with the remaining count, which is at least 2
    // thanks to FreePeriods.
    EXPECT_GE(Child<QLineEdit>(view, 1060)->text().toInt(), 2);
    QCoreApplication::processEvents();
    Click(view, 1009);
    // On failure the last prompt text is streamed to explain it.
    EXPECT_EQ(school->GetItemCount(), stored + 1)
        << (prompt_.Texts().empty() ? std::string() : prompt_.Texts().back().toStdString());
    // After the add, box 1060 shows "0".
    EXPECT_EQ(Child<QLineEdit>(view, 1060)->text(), Q("0"));  // the class selection is gone
    Screenshot(child, "hebanke_view.png");
    QString added;
    for (const jgHebankeT& course : Doc().current.tables.Hebanke.CoursesById()) {
        if (!before.contains(course.id)) added = course.id;
    }
    school->clearSelection();
    // Only the new course's row is selected, so button 1011 removes just that course.
    for (int i = 0; i < school->GetItemCount(); ++i) {
        if (school->GetItemData(i) == added) school->SelectRow(i);
    }
    Click(view, 1011);
    EXPECT_EQ(school->GetItemCount(), stored);
}

TEST_F(CourseKindViewsTest, TheCombinedCourseFormStoresAndEditsACourse) {
    CMainFrame& frame = StartMedium();
    const QString subject = FreePeriods();
    ASSERT_FALSE(subject.isEmpty());
    CChildFrame* child = frame.OpenForm(32869);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->windowTitle(), Q("组合课"));
    QWidget* view = child->widget();
    for (int id :
         {1004, 1003, 1000, 1006, 1056, 1049, 1054, 1058, 1053, 1057, 1042, 1013, 1060, 1050, 1014,
          1061, 1067, 1017, 1018, 1015, 1016, 1012, 1010, 1009, 1011, 1063, 1066, 1046, 1022, 1023}) {
        EXPECT_NE(view->findChild<QWidget*>(QString::number(id)), nullptr) << id;
    }
    auto* courses = Child<CZovListCtrl>(view, 1046);
    const int stored = Doc().current.tables.zuheke.Ids().size();
    EXPECT_EQ(courses->GetItemCount(), stored);
    // Class 0 goes to the buffer, and then two members of the same subject with teachers 0 and 1
    // are added through 1015.
    Child<QListWidget>(view, 1049)->item(0)->setSelected(true);
    Click(view, 1017);
    ASSERT_TRUE(PickKey(view, 1058, subject));
    ASSERT_TRUE(Pick(view, 1057, 0));
    Click(view, 1015);
    ASSERT_TRUE(Pick(view, 1057, 1));
    Click(view, 1015);
    EXPECT_EQ(Child<CZovListCtrl>(view, 1010)->GetItemCount(), 2);
    EXPECT_GE(Child<QLineEdit>(view, 1060)->text().toInt(), 1);
    QCoreApplication::processEvents();
    Screenshot(child, "zuheke_view.png");
    Click(view, 1009);
    ASSERT_EQ(Doc().current.tables.zuheke.Ids().size(), stored + 1)
        << (prompt_.Texts().empty() ? std::string() : prompt_.Texts().back().toStdString());
    EXPECT_EQ(courses->GetItemCount(), stored + 1);

    const QString id = Doc().current.tables.zuheke.Ids().last().id;
    // The combined dialog shows head counts in column 3, where the alternate-week dialog uses
    // column 4.
    zuheke_xiugai_dlg dialog(Doc(), prompt_, GetCombinedCourse(Doc().current.tables.zuheke, id), child);
    EXPECT_EQ(dialog.windowTitle(), Q("修改组合课课程"));
    dialog.List()->SelectRow(1);
    Child<QLineEdit>(&dialog, 1061)->setText(Q("36"));
    Click(&dialog, 1015);
    EXPECT_EQ(dialog.Course().kecheng[1].renshu, 36);
    EXPECT_EQ(dialog.List()->GetItemText(1, 3), Q("36"));
    // The arrows beside the box step the number it holds.
    Child<QSpinBox>(&dialog, 1051)->stepUp();
    EXPECT_EQ(Child<QLineEdit>(&dialog, 1061)->text(), Q("37"));
    Screenshot(&dialog, "zuheke_xiugai_dlg.png");
    // OK refuses a box without a whole number and stays open; a number ends it.
    Child<QLineEdit>(&dialog, 1061)->setText(Q("3x"));
    const qsizetype told = prompt_.Texts().size();
    // Button 1 is OK. With "3x" it prompts once and the dialog result stays Rejected.
    Click(&dialog, 1);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    ASSERT_EQ(prompt_.Texts().size(), told + 1);
    EXPECT_EQ(prompt_.Texts().back(), Q("请输入一个整数。"));
    Child<QLineEdit>(&dialog, 1061)->setText(Q("40"));
    Click(&dialog, 1);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // A whole number closes the dialog as Accepted with no further prompt.
    EXPECT_EQ(prompt_.Texts().size(), told + 1);
}

// Each form's "导 出" writes its courses in the layout the box chooses into the data folder's exports.
TEST_F(CourseKindViewsTest, TheExportButtonsWriteTheCoursesInTheChosenLayout) {
    CMainFrame& frame = StartMedium();
    // Per form: its command id, the ids of its import and export buttons and of its layout box,
    // the expected heading of cell (1,1) with the box ticked, and an optional screenshot name.
    struct Case {
        int command, importId, exportId, boxId;
        const char* firstHeading;  // with the box ticked
        const char* screenshot;
    } cases[] = {{32792, 1068, 1069, 1111, "项目", "danshuangke_exchange.png"},
                 {32869, 1064, 1065, 1110, "项目", nullptr},
                 {32791, 1064, 1065, 1110, "编号", nullptr}};
    const QDir exports(DataFolder() + Q("/exports"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        CChildFrame* child = frame.OpenForm(c.command);
        ASSERT_NE(child, nullptr);
        QWidget* view = child->widget();
        EXPECT_EQ(Child<QAbstractButton>(view, c.importId)->text(), Q("导 入"));
        EXPECT_EQ(Child<QAbstractButton>(view, c.exportId)->text(), Q("导 出"));
        auto* box = Child<QAbstractButton>(view, c.boxId);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text(), Q("班级科目横向导入导出"));
        box->setChecked(true);
        // Listing the exports folder before and after the export isolates the single new file.
        const QStringList before = exports.entryList(QDir::Files);
        Click(view, c.exportId);
        QStringList after = exports.entryList(QDir::Files);
        for (const QString& name : before) after.removeAll(name);
        ASSERT_EQ(after.size(), 1);
        SheetReader sheet;
        // Open returns an empty string on success, and a non-empty text otherwise.
        ASSERT_EQ(sheet.Open(exports.filePath(after.front())), QString());
        EXPECT_EQ(VariantToText(sheet.Cell(1, 1)), Q(c.firstHeading));
        if (c.screenshot != nullptr) Screenshot(child, c.screenshot);
    }
}

}  // namespace
}  // namespace quorvan::shelltest

// The limit and pair exclusion forms opened from their ribbon rows over the medium sample school: the
// frame's title, the controls named by their ids, values set and deleted through the buttons, a box
// without an integer, and screenshots of every form.

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>

#include "controls/zov_list_ctrl.h"
#include "forms/constraints/views/register_setter_forms.h"
#include "quorvan_test_paths.h"
#include "shell/child_frame.h"
#include "tests/shell/form_view_test.h"

namespace quorvan::shelltest {
namespace {

// Fixture for the setter forms. SetUp adds the constraint setter handlers to the base fixture's
// handlers_, so OpenForm can build these forms from their command ids. The helpers find controls
// by object name, and each lookup that finds nothing records a test failure.
class SetterViewsTest : public FormViewTest {
  protected:
    void SetUp() override {
        FormViewTest::SetUp();
        RegisterConstraintSetterForms(handlers_);
    }
    // Every form in this suite opens in a 1500 by 820 frame over the medium sample school, so all
    // screenshots share that size.
    CMainFrame& StartMedium() { return FormViewTest::StartMedium(1500, 820); }
    // Opens the form for the command and checks the child frame's title. It returns the frame's
    // content widget, or null after a recorded failure so that callers can stop with ASSERT_NE.
    QWidget* Open(CMainFrame& frame, int command, const char* title) {
        CChildFrame* child = frame.OpenForm(command);
        EXPECT_NE(child, nullptr);
        if (!child) return nullptr;
        EXPECT_EQ(child->windowTitle(), Q(title));
        return child->widget();
    }
    static void Screenshot(QWidget* view, const char* name) {
        // Pending events run first, so that layout and list refills appear in the image.
        QCoreApplication::processEvents();
        FormViewTest::Screenshot(view, Q(name) + Q(".png"));
    }
    template <class W>
    static W* Child(QWidget* view, int id) {
        // Each control's object name is its id in decimal, so control 1010 is found under the name
        // "1010". The id is streamed into the failure message.
        W* widget = view->findChild<W*>(QString::number(id));
        EXPECT_NE(widget, nullptr) << id;
        return widget;
    }
    static void Click(QWidget* view, int id) { Child<QAbstractButton>(view, id)->click(); }
    static void Choose(QWidget* view, int id, int index) {
        Child<QComboBox>(view, id)->setCurrentIndex(index);
    }
    // Chooses the item with the text; false when the box lacks it.
    static bool ChooseText(QWidget* view, int id, const char* text) {
        // findText gives -1 when the text is absent. setCurrentIndex(-1) then leaves the box with
        // no current item, so a missing text both clears the choice and returns false.
        auto* box = Child<QComboBox>(view, id);
        const int at = box->findText(Q(text));
        box->setCurrentIndex(at);
        return at >= 0;
    }
    static void Type(QWidget* view, int id, const char* text) {
        Child<QLineEdit>(view, id)->setText(Q(text));
    }
    // The rows of a record list once its refills have run.
    static int Rows(QWidget* view, int id) {
        // The record lists refill through the event loop, so events are processed before the item
        // count is read.
        QCoreApplication::processEvents();
        return Child<CZovListCtrl>(view, id)->GetItemCount();
    }
};

TEST_F(SetterViewsTest, TheSubjectFormsSetAndDeleteThroughTheirButtons) {
    CMainFrame& frame = StartMedium();
    QWidget* view = Open(frame, 32893, "科目每天节数");
    ASSERT_NE(view, nullptr);
    // This is a reference to the live table, so every Count() below sees the document as it is
    // after each click.
    const SubjectResDayNumTable& table = Doc().current.tables.SubjectResDayNum;
    const int stored = table.Count();
    EXPECT_EQ(Rows(view, 1010), stored);
    EXPECT_EQ(Child<QListWidget>(view, 1077)->count(), 0);  // no subject chosen yet

    // A subject: every class taking it is listed and selected, the toggle reads "取消所有班级".
    auto* subjects = Child<QListWidget>(view, 1058);
    auto* classes = Child<QListWidget>(view, 1077);
    int chosen = 0;
    // Selects subjects one at a time until some class is listed. chosen ends one past the subject
    // that filled the class list. If subject 0 already lists classes, the loop stops with chosen =
    // 1, so the later forms select item chosen - 1 = 0.
    for (; chosen < subjects->count() && classes->count() == 0; ++chosen) {
        subjects->clearSelection();
        subjects->item(chosen)->setSelected(true);
    }
    ASSERT_GT(classes->count(), 0);
    EXPECT_EQ(classes->selectedItems().size(), classes->count());
    EXPECT_EQ(Child<QAbstractButton>(view, 1015)->text(), Q("取消所有班级"));
    Type(view, 1076, "6");
    Type(view, 1067, "4");
    Type(view, 1068, "abc");  // refused: nothing is written, the numbers of the other boxes neither
    std::vector<int> hints;
    // The observer records every hint the document announces during the refused click. An empty
    // list therefore shows that nothing was written. It is removed straight away so that later
    // clicks go unrecorded.
    const int observer = Doc().AddObserver([&hints](int hint, const void*) { hints.push_back(hint); });
    prompt_.Clear();
    Click(view, 1063);
    EXPECT_EQ(prompt_.Texts(), std::vector<QString>{Q("请输入一个整数。")});
    EXPECT_TRUE(hints.empty());
    EXPECT_EQ(table.Count(), stored);
    Doc().RemoveObserver(observer);
    Type(view, 1068, "2");
    prompt_.Clear();
    Click(view, 1063);
    EXPECT_TRUE(prompt_.Texts().empty());
    // A write may replace rows as well as add them, so the count only has to stay at or above the
    // earlier one.
    const int written = table.Count();
    EXPECT_GE(written, stored);
    EXPECT_EQ(Rows(view, 1010), written);
    // Rows are keyed by class, subject and day. The first day in the week table's fourth order
    // picks the row that holds the values typed into 1076 (6) and 1067 (4).
    const int monday = Doc().current.tables.XingqiInfo.GetAtInFourthOrder(0).tian;
    const jgSubjectResDayNum first =
        table.GetAt(table.Find(classes->item(0)->data(Qt::UserRole).toString(),
                               subjects->selectedItems().first()->data(Qt::UserRole).toString(), monday));
    EXPECT_EQ(first.DayNum, 6);
    EXPECT_EQ(first.morNum, 4);
    Screenshot(view, "subject_res_daynum_view");

    // Every row chosen, then "删除".
    Child<CZovListCtrl>(view, 1010)->selectAll();
    Click(view, 1064);
    EXPECT_EQ(table.Count(), 0);
    EXPECT_EQ(Rows(view, 1010), 0);

    // The weekly forms: nothing happens before a place is chosen.
    view = Open(frame, 32895, "科目课节全周节数");
    ASSERT_NE(view, nullptr);
    // Reuses the subject that listed classes above.
    Child<QListWidget>(view, 1058)->item(chosen - 1)->setSelected(true);
    const int weekly = Doc().current.tables.SubjectResWeekKejieNum.Count();
    Type(view, 1081, "3");
    // No half-day is chosen yet, so this click must leave the weekly table's count unchanged.
    Click(view, 1063);
    EXPECT_EQ(Doc().current.tables.SubjectResWeekKejieNum.Count(), weekly);
    ASSERT_TRUE(ChooseText(view, 1053, "上午"));
    // The period box is filled only after a half-day is chosen. It offers one entry per morning
    // period of the school.
    EXPECT_EQ(Child<QComboBox>(view, 1054)->count(), Doc().current.SchoolInfo.Mornum);
    Choose(view, 1054, 0);  // shows the stored value, 0
    EXPECT_EQ(Child<QLineEdit>(view, 1081)->text(), Q("0"));
    Type(view, 1081, "3");
    Click(view, 1063);
    EXPECT_GT(Doc().current.tables.SubjectResWeekKejieNum.Count(), weekly);
    Screenshot(view, "subject_week_kejie_view");

    view = Open(frame, 32896, "科目午别全周节数");
    ASSERT_NE(view, nullptr);
    // The half-day form needs only the subject, the half-day and a number before rows appear.
    Child<QListWidget>(view, 1058)->item(chosen - 1)->setSelected(true);
    ASSERT_TRUE(ChooseText(view, 1011, "下午"));
    Type(view, 1078, "2");
    Click(view, 1063);
    EXPECT_GT(Rows(view, 1010), 0);
    Screenshot(view, "subject_week_wubie_view");
}

TEST_F(SetterViewsTest, TheTeacherFormsSetTypedValuesBeyondTheArrows) {
    CMainFrame& frame = StartMedium();
    QWidget* view = Open(frame, 32899, "教师每天节数");
    ASSERT_NE(view, nullptr);
    auto* teachers = Child<QListWidget>(view, 1057);
    EXPECT_EQ(teachers->selectedItems().size(), teachers->count());  // all selected at the start
    EXPECT_EQ(Child<QComboBox>(view, 1082)->currentText(), Q("每天一致"));
    auto* spin = Child<QSpinBox>(view, 1021);
    // The spin box wraps and stops at 15. The typed 20 below is still expected to be stored, so
    // the typed value is not bounded by the arrows.
    EXPECT_TRUE(spin->wrapping());
    EXPECT_EQ(spin->maximum(), 15);
    Click(view, 1015);  // clears the selection
    EXPECT_TRUE(teachers->selectedItems().isEmpty());
    teachers->item(0)->setSelected(true);
    teachers->item(1)->setSelected(true);
    Type(view, 1076, "20");
    Click(view, 1063);
    const TeacherResDayNumTable& days = Doc().current.tables.TeacherResDayNum;
    const QString teacher = teachers->item(0)->data(Qt::UserRole).toString();
    const int monday = Doc().current.tables.XingqiInfo.GetAtInFourthOrder(0).tian;
    // Reads the first selected teacher's row for the first day of the week.
    EXPECT_EQ(days.GetAt(days.Find(teacher, monday)).DayNum, 20);
    Screenshot(view, "teacher_res_day_num_view");

    view = Open(frame, 32900, "教师课节全周节数限制");
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(ChooseText(view, 1053, "上午"));
    // Chooses the second morning period.
    Choose(view, 1054, 1);
    Type(view, 1081, "3");
    Click(view, 1063);
    EXPECT_GT(Rows(view, 1010), 0);
    Screenshot(view, "teacher_week_kejie_view");

    view = Open(frame, 32901, "教师午别全周节数限制");
    ASSERT_NE(view, nullptr);
    // The half-day form has no period box at all.
    EXPECT_EQ(view->findChild<QComboBox*>(Q("1054")), nullptr);
    ASSERT_TRUE(ChooseText(view, 1053, "下午"));
    Type(view, 1081, "9");
    Click(view, 1063);
    EXPECT_GT(Rows(view, 1010), 0);
    Screenshot(view, "teacher_week_wubie_view");

    // The consecutive-period form selects nobody by itself and shows the focused teacher's value.
    view = Open(frame, 32881, "教师连排节数限制");
    ASSERT_NE(view, nullptr);
    teachers = Child<QListWidget>(view, 1057);
    EXPECT_TRUE(teachers->selectedItems().isEmpty());
    // Nothing is selected at this point, so 1015 selects every teacher. The add click then writes
    // one row per teacher, which the two counts check.
    Click(view, 1015);
    ASSERT_TRUE(ChooseText(view, 1011, "上午"));
    Type(view, 1078, "2");
    Click(view, 1009);
    EXPECT_EQ(Doc().current.tables.teacher_res_liangpai.Count(), teachers->count());
    EXPECT_EQ(Rows(view, 1010), teachers->count());
    // The selection is cleared and 0 is typed first. The expected "2" therefore comes from the
    // stored row of the focused teacher, not from the box.
    Click(view, 1015);
    Type(view, 1078, "0");
    teachers->setCurrentRow(0);
    EXPECT_EQ(Child<QLineEdit>(view, 1078)->text(), Q("2"));
    Screenshot(view, "teacher_res_lianpai_view");
}

TEST_F(SetterViewsTest, ThePairFormsAddAndListPairs) {
    CMainFrame& frame = StartMedium();
    // Both pair forms share the same control ids, so one loop runs the same steps on each. Only
    // the command, title and image name differ.
    struct Form {
        int command;
        const char* title;
        const char* shot;
    } forms[] = {{32902, "班级课节互斥", "banji_res_huchi_view"},
                 {32802, "教师课节互斥", "teacher_kejie_huchi_view"}};
    for (const Form& form : forms) {
        QWidget* view = Open(frame, form.command, form.title);
        ASSERT_NE(view, nullptr);
        const int before = Rows(view, 1008);
        // The period box stays empty until a half-day is chosen.
        EXPECT_EQ(Child<QComboBox>(view, 1054)->count(), 0);
        Child<QListWidget>(view, 1057)->setCurrentRow(0);
        Child<QListWidget>(view, 1058)->setCurrentRow(1);
        ASSERT_TRUE(ChooseText(view, 1053, "上午"));
        Choose(view, 1054, 2);
        prompt_.Clear();
        Click(view, 1009);
        // One click adds exactly one pair, without any prompt. The form's title labels the
        // failure.
        EXPECT_EQ(Rows(view, 1008), before + 1) << form.title;
        EXPECT_TRUE(prompt_.Texts().empty());
        Screenshot(view, form.shot);
    }
}

}  // namespace
}  // namespace quorvan::shelltest

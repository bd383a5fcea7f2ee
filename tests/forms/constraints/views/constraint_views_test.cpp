// The constraint forms opened from their ribbon rows over the medium sample school: the frame's title,
// the controls named by their ids, a change made through the controls and stored, and screenshots.

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QTreeWidget>

#include "controls/zov_list_ctrl.h"
#include "forms/constraints/views/availability_view.h"
#include "forms/constraints/views/register_constraint_forms.h"
#include "grids/restricted_ctrl.h"
#include "grids/school_ts_ctrl.h"
#include "quorvan_test_paths.h"
#include "shell/child_frame.h"
#include "tests/shell/form_view_test.h"

namespace quorvan::shelltest {
namespace {

class ConstraintViewsTest : public FormViewTest {
  protected:
    void SetUp() override {
        FormViewTest::SetUp();
        // Adds the constraint form handlers to the frame's registry so OpenForm can open them by
        // command.
        RegisterConstraintForms(handlers_);
    }
    // Opens the form, checks its title and controls, and gives its view.
    QWidget* Open(CMainFrame& frame, int command, const char* title, std::initializer_list<int> ids) {
        CChildFrame* child = frame.OpenForm(command);
        EXPECT_NE(child, nullptr) << command;
        if (!child) return nullptr;
        EXPECT_EQ(child->windowTitle(), Q(title));
        for (int id : ids)
            EXPECT_NE(child->widget()->findChild<QWidget*>(QString::number(id)), nullptr) << id;
        return child->widget();
    }
    static void Screenshot(QWidget* widget, const char* name) {
        // Lets pending layout and painting finish before the widget is captured.
        QCoreApplication::processEvents();
        FormViewTest::Screenshot(widget, Q(name) + QStringLiteral(".png"));
    }
    static void SelectRow(QWidget* view, int id, int row) {
        Child<QListWidget>(view, id)->setCurrentRow(row);
    }
    // The first enabled cell of a restriction grid.
    static CRestrictedButton* OpenCell(CRestrictedCtrl* grid, int skip = 0) {
        for (int i = 0; i < grid->CellCount(); ++i) {
            if (grid->Cell(i)->isEnabled() && skip-- == 0) return grid->Cell(i);
        }
        return nullptr;
    }
    // Sets a cell through its menu, as a user does.
    static void SetCell(CRestrictedButton* cell, int command) { cell->OnMenuCommand(command); }
    // Builds the same notification the grid sends on a left press, carrying the cell's timeslice
    // and current state, so the view handles it like a real press.
    static void PressSchoolCell(CSchoolTSCtrl* grid, int index) {
        SchoolTSNotify record;
        record.code = GridCode::kSchoolTsLeftDown;
        record.idFrom = kSchoolTsCellId;
        record.ts = grid->GetTimesliceAt(index);
        record.state = grid->Cell(index)->State();
        Q_EMIT grid->Notify(&record);
    }
};

TEST_F(ConstraintViewsTest, GridFormsStoreTheirGridThroughTheControls) {
    CMainFrame& frame = StartMedium();
    CCourseDoc& doc = Doc();

    QWidget* subject =
        Open(frame, 32795, "科目限制", {1016, 1000, 1111, 1058, 1015, 1055, 1077, 1013, 1184, 1185});
    ASSERT_NE(subject, nullptr);
    // Choosing the first subject selects all its classes, as the next checks show.
    SelectRow(subject, 1058, 0);
    auto* classes = Child<QListWidget>(subject, 1077);
    ASSERT_GT(classes->count(), 0);
    EXPECT_EQ(classes->selectedItems().size(), classes->count());
    EXPECT_EQ(Child<QAbstractButton>(subject, 1015)->text(), Q("取消所有班级"));
    auto* grid = Child<CRestrictedCtrl>(subject, 1013);
    const int before = doc.current.tables.SubjectResKepai.Count();
    SetCell(OpenCell(grid, 0), 4247);
    SetCell(OpenCell(grid, 3), 4248);
    // Each of the two cells writes one record per selected class. GE allows for the store writing
    // more than those two cells.
    EXPECT_GE(doc.current.tables.SubjectResKepai.Count(), before + 2 * classes->count());
    Screenshot(subject, "subject_res_view");

    QWidget* teacher = Open(frame, 32801, "教师限制", {1015, 1000, 1096, 1057, 1013, 1006});
    ASSERT_NE(teacher, nullptr);
    auto* teachers = Child<QListWidget>(teacher, 1057);
    EXPECT_EQ(teachers->selectedItems().size(), teachers->count());
    EXPECT_EQ(Child<QAbstractButton>(teacher, 1015)->text(), Q("取消所有教师"));
    // The button toggles the selection of all teachers, and its text follows the selection.
    Click(teacher, 1015);
    EXPECT_TRUE(teachers->selectedItems().isEmpty());
    EXPECT_EQ(Child<QAbstractButton>(teacher, 1015)->text(), Q("选中所有教师"));
    teachers->item(0)->setSelected(true);
    SetCell(OpenCell(Child<CRestrictedCtrl>(teacher, 1013), 1), 4247);
    SetCell(OpenCell(Child<CRestrictedCtrl>(teacher, 1013), 6), 4246);
    // After two cells are set with only the first teacher selected, that teacher has at least one
    // stored mark.
    EXPECT_EQ(
        doc.current.tables.TeacherResKepai.FindFirst(teachers->item(0)->data(Qt::UserRole).toString()) >= 0,
        true);
    Screenshot(teacher, "teacher_res_view");

    QWidget* head = Open(frame, 32865, "设置班主任规定课节必须有课", {1013});
    ASSERT_NE(head, nullptr);
    auto* headGrid = Child<CRestrictedCtrl>(head, 1013);
    SetCell(OpenCell(headGrid, 0), 4248);
    SetCell(OpenCell(headGrid, 2), 4248);
    // Exactly two slices after two cells are set to the same state.
    EXPECT_EQ(doc.current.tables.Banzhuren_guding_timeslice.Count(), 2);
    Screenshot(head, "banzhuren_guding_timeslice_view");

    struct Availability {
        int command;
        const char* title;
        const char* shot;
    };
    for (const Availability& a : {Availability{32885, "班级课节是否可排", "banji_res_kepai_view"},
                                  Availability{32904, "场地课节是否可排", "changdi_res_kepai_view"}}) {
        QWidget* view = Open(frame, a.command, a.title, {1013, 1054, 1049, 1015});
        ASSERT_NE(view, nullptr);
        auto* list = Child<QListWidget>(view, 1049);
        // A kind with no owners in the sample is skipped, screenshot included.
        if (list->count() == 0) continue;
        list->item(0)->setSelected(true);
        auto* schoolGrid = Child<CSchoolTSCtrl>(view, 1013);
        // Presses cells 0 and 8, then checks that cell 0 shows 不排 and that something was stored.
        PressSchoolCell(schoolGrid, 0);
        PressSchoolCell(schoolGrid, 8);
        EXPECT_EQ(schoolGrid->Cell(0)->ShownText(), Q("不排"));
        const KepaiList& table =
            a.command == 32885 ? doc.current.tables.banji_res_kepai : doc.current.tables.changdi_res_kepai;
        EXPECT_GE(table.Count(), 1);
        Screenshot(view, a.shot);
    }
}

TEST_F(ConstraintViewsTest, ClassTreeFormsAddThroughTheirButtons) {
    CMainFrame& frame = StartMedium();
    CCourseDoc& doc = Doc();

    QWidget* liantang =
        Open(frame, 32798, "科目连堂设置",
             {1001, 1111, 1058, 1015, 1094, 1004, 1027, 1050, 1006, 1028, 1051, 1009, 1011, 1008});
    ASSERT_NE(liantang, nullptr);
    SelectRow(liantang, 1058, 1);
    auto* tree = Child<QTreeWidget>(liantang, 1094);
    ASSERT_GT(tree->topLevelItemCount(), 0);
    // The first subject's classes start checked at the grade level.
    EXPECT_EQ(tree->topLevelItem(0)->checkState(0), Qt::Checked);
    // A grade's box clears its classes.
    tree->topLevelItem(0)->setCheckState(0, Qt::Unchecked);
    if (tree->topLevelItem(0)->childCount() > 0) {
        EXPECT_EQ(tree->topLevelItem(0)->child(0)->checkState(0), Qt::Unchecked);
    }
    // Both number boxes are filled before 增加, so the add passes without any notice.
    Child<QLineEdit>(liantang, 1027)->setText(Q("2"));
    Child<QLineEdit>(liantang, 1028)->setText(Q("1"));
    Click(liantang, 1009);
    EXPECT_TRUE(prompt_.Texts().empty());
    EXPECT_GT(doc.current.tables.SubjectLiantang.Count(), 0);
    auto* rows = Child<CZovListCtrl>(liantang, 1008);
    // The list shows every stored record, not only those of the chosen subject.
    EXPECT_EQ(rows->GetItemCount(), doc.current.tables.SubjectLiantang.Count());
    // A box without an integer keeps its value after the notice.
    Child<QLineEdit>(liantang, 1028)->setText(Q("x"));
    Click(liantang, 1009);
    EXPECT_EQ(prompt_.Texts(), std::vector<QString>{Q("请输入一个整数。")});
    EXPECT_EQ(Child<QLineEdit>(liantang, 1028)->text(), Q("1"));
    Screenshot(liantang, "subject_liantang_view");

    QWidget* huchi = Open(frame, 32797, "科目每天互斥",
                          {1015, 1094, 1001, 1058, 1002, 1059, 1009, 1011, 1006, 1012, 1008});
    ASSERT_NE(huchi, nullptr);
    auto* first = Child<QListWidget>(huchi, 1058);
    ASSERT_GT(first->count(), 1);
    // 语文 and 数学, which every class of the sample takes.
    QList<int> regular;
    // Rows are found by key, because the list's order is not the key order.
    for (const char* key : {"001", "002"}) {
        for (int row = 0; row < first->count(); ++row) {
            if (first->item(row)->data(Qt::UserRole).toString() == Q(key)) regular << row;
        }
    }
    ASSERT_EQ(regular.size(), 2);
    first->setCurrentRow(regular[0]);
    Child<QListWidget>(huchi, 1059)->setCurrentRow(regular[1]);
    Click(huchi, 1009);
    EXPECT_GT(doc.current.tables.SubjectResDayHuchi.Count(), 0);
    EXPECT_EQ(Child<CZovListCtrl>(huchi, 1008)->GetItemCount(),
              doc.current.tables.SubjectResDayHuchi.Count());
    Screenshot(huchi, "subject_res_day_huchi_view");

    QWidget* quanxiao = Open(frame, 32796, "科目全校限制",
                             {1000, 1111, 1058, 1003, 1078, 1019, 1009, 1010, 1011, 1185, 1186, 1008});
    ASSERT_NE(quanxiao, nullptr);
    // Adds a limit of 5 for each of the first two subjects.
    for (int row : {0, 1}) {
        SelectRow(quanxiao, 1058, row);
        Child<QLineEdit>(quanxiao, 1078)->setText(Q("5"));
        Click(quanxiao, 1009);
    }
    EXPECT_EQ(Child<CZovListCtrl>(quanxiao, 1008)->GetItemCount(),
              doc.current.tables.SubjectResQuanxiao.Count());
    Screenshot(quanxiao, "subject_res_quanxiao_view");

    QWidget* jiange = Open(frame, 32880, "科目间隔天数",
                           {1001, 1111, 1058, 1015, 1094, 1004, 1027, 1050, 1009, 1011, 1005, 1008});
    ASSERT_NE(jiange, nullptr);
    SelectRow(jiange, 1058, 2);
    Child<QLineEdit>(jiange, 1027)->setText(Q("1"));
    Click(jiange, 1009);
    EXPECT_GT(doc.current.tables.subject_res_jiange_daynum.Count(), 0);
    Screenshot(jiange, "subject_res_jiange_daynum_view");

    QWidget* links = Open(frame, 32818, "关联正课与早读",
                          {1002, 1078, 1058, 1001, 1130, 1059, 1009, 1011, 1008, 1185, 1186});
    ASSERT_NE(links, nullptr);
    auto* readings = Child<QListWidget>(links, 1059);
    // With no early-reading subjects nothing is linked, but the form is still captured.
    if (readings->count() > 0) {
        SelectRow(links, 1058, 0);
        readings->setCurrentRow(0);
        Click(links, 1009);
        EXPECT_EQ(Child<CZovListCtrl>(links, 1008)->GetItemCount(), doc.current.tables.ZhengkeZaodu.Count());
    }
    Screenshot(links, "zhengke_zaodu_view");
}

// A number box that holds no integer is told with "请输入一个整数。" and stops its command: nothing is
// stored with the number the box read before. Each command first stores its numbers for a subject; the
// texts are then tried where that number would be a change: on the next subject, or (修改) on the
// first subject's record after the box last read the next subject's number.
TEST_F(ConstraintViewsTest, ANumberBoxWithoutAnIntegerStoresNothing) {
    struct Case {
        int command;
        std::vector<std::pair<int, const char*>> numbers;  // every number box of the form, filled
        // Only this box gets the bad texts; every other box holds its valid number.
        int box;                                           // the box given the texts
        int button;
        // With modify set, the next subject's record is added with 6 in the box, so the box last
        // read 6 before 修改 is pressed on the first record.
        int subject;          // the row of the first subject in the subject list; the second one follows
        bool modify = false;  // 修改 of the first record after "增加" of the second subject
    } const cases[] = {
        {32798, {{1027, "2"}, {1028, "1"}}, 1027, 1009, 0},  // 科目连堂设置: 每次连堂节数
        {32798, {{1027, "2"}, {1028, "1"}}, 1028, 1009, 2},  // 科目连堂设置: 一周连堂次数
        {32796, {{1078, "5"}}, 1078, 1009, 0},               // 科目全校限制: 同时上课班数, 增加
        {32796, {{1078, "5"}}, 1078, 1010, 2, true},         // 科目全校限制: 同时上课班数, 修改
        {32880, {{1027, "1"}}, 1027, 1009, 0},               // 科目间隔天数: 间隔天数
    };
    CMainFrame& frame = StartMedium();
    std::vector<int> hints;
    // The lambda captures the local hints, so the observer is removed at the end, before hints
    // goes out of scope.
    const int observer = Doc().AddObserver([&hints](int hint, const void*) { hints.push_back(hint); });
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.command << " " << c.box << " " << c.button);
        CChildFrame* child = frame.OpenForm(c.command);
        ASSERT_NE(child, nullptr);
        QWidget* view = child->widget();
        auto* records = Child<CZovListCtrl>(view, 1008);
        const auto recordTexts = [records] {
            QStringList texts;
            for (int r = 0; r < records->GetItemCount(); ++r) {
                for (int col = 0; col < records->ColumnCount(); ++col) texts << records->GetItemText(r, col);
            }
            return texts;
        };
        // Stores one valid record for a subject, and requires no notice and at least one hint, so
        // a later silence from the bad texts is meaningful.
        const auto store = [&](int subject, const char* number, int button) {
            SelectRow(view, 1058, subject);
            for (const auto& [box, text] : c.numbers) Child<QLineEdit>(view, box)->setText(Q(text));
            if (number != nullptr) Child<QLineEdit>(view, c.box)->setText(Q(number));
            prompt_.Clear();
            hints.clear();
            Click(view, button);
            QCoreApplication::processEvents();
            EXPECT_EQ(prompt_.Texts(), std::vector<QString>{});
            EXPECT_FALSE(hints.empty());
        };
        store(c.subject, nullptr, 1009);
        if (c.modify) {
            store(c.subject + 1, "6", 1009);
            SelectRow(view, 1058, c.subject);
            QCoreApplication::processEvents();
            ASSERT_GT(records->GetItemCount(), 0);
            // Selecting the first record makes 修改 target it, while the boxes hold what the form
            // last put in them.
            records->SelectRow(0);
        } else {
            SelectRow(view, 1058, c.subject + 1);
        }
        QCoreApplication::processEvents();
        // The list's texts before the bad inputs; every attempt must leave them unchanged.
        const QStringList stored = recordTexts();
        // Letters, an empty box, a fraction and a number too large for an int must all be refused.
        for (const char* typed : {"abc", "", "2.5", "99999999999"}) {
            // All boxes are refilled with valid numbers each time, so only the box under test
            // holds a bad value.
            for (const auto& [box, text] : c.numbers) Child<QLineEdit>(view, box)->setText(Q(text));
            Child<QLineEdit>(view, c.box)->setText(Q(typed));
            prompt_.Clear();
            hints.clear();
            Click(view, c.button);
            QCoreApplication::processEvents();
            EXPECT_EQ(prompt_.Texts(), std::vector<QString>{Q("请输入一个整数。")}) << typed;
            EXPECT_TRUE(hints.empty()) << typed;
            EXPECT_EQ(recordTexts(), stored) << typed;
        }
        // Closes the form so the next case opens its own view.
        child->close();
    }
    Doc().RemoveObserver(observer);
}

}  // namespace
}  // namespace quorvan::shelltest

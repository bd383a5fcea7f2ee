// Every base-data form opened from its ribbon row over the medium sample school: the frame's title,
// the controls named by their ids, a filled list, and a screenshot of the form.

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QSpinBox>
#include <QStyle>

#include "controls/zov_list_ctrl.h"
#include "forms/basic/views/basic_form_view.h"
#include "forms/basic/views/basic_forms_entry.h"
#include "forms/basic/views/quanxiao_gudingke_dlg.h"
#include "forms/basic/views/school_info_view.h"
#include "grids/school_ts_ctrl.h"
#include "quorvan_test_paths.h"
#include "shell/child_frame.h"
#include "shell/main_client_area.h"
#include "tests/shell/form_view_test.h"

namespace quorvan::shelltest {
namespace {

class FormViewsTest : public FormViewTest {
  protected:
    void SetUp() override {
        FormViewTest::SetUp();
        RegisterBasicForms(handlers_);
    }
    CMainFrame& StartMedium() { return Start({WriteTimetable("medium.ruz", SampleSize::kMedium)}); }
};

TEST_F(FormViewsTest, EachFormOpensFromItsRibbonRowWithItsControls) {
    struct Case {
        int command;
        const char* title;
        std::vector<int> controls;
        const char* screenshot;
    } cases[] = {
        // clang-format off
        {32782, "学校/课节/学期", {1003, 1008, 1070, 1066, 1065, 1067, 1068, 1011, 1004, 1005, 1010, 1009, 1017,
                                   1018, 1094, 1095, 1170, 1277, 1039, 1013}, "school_info_view.png"},
        {32864, "课节信息管理", {1096, 1107, 1108, 1105, 1106, 1040, 1009, 1109, 1111, 1033, 1112, 1113},
         "kejie_info_view.png"},
        {32889, "设置教研组活动时间", {1011, 1012, 1013, 1078, 1010, 1040, 1015, 1016}, "jiaoyan_huodong_ts_view.png"},
        {32771, "科目信息", {1006, 1110, 1001, 1002, 1007, 1014, 1064, 1009, 1010, 1011, 1170, 1063, 1277, 1187,
                             1188, 1189, 1158, 1008}, "subject_info_view.png"},
        {32774, "年级信息", {1001, 1002, 1016, 1110, 1009, 1010, 1170, 1277, 1011, 1008}, "grade_info_view.png"},
        {32777, "班级信息", {1007, 1110, 1001, 1002, 1054, 1004, 1016, 1009, 1010, 1170, 1278, 1277, 1011, 1158, 1008},
         "banji_info_view.png"},
        {32807, "教室(类别)", {1001, 1002, 1016, 1009, 1010, 1011, 1187, 1188, 1189, 1008}, "jiaoshi_info_view.png"},
        {32808, "教室班级", {1001, 1002, 1004, 1010, 1278, 1277, 1187, 1008}, "jiaoshi_banji_info_view.png"},
        {32875, "班主任类别", {1001, 1002, 1004, 1009, 1010, 1011, 1008}, "banzhuren_type_view.png"},
        {32874, "职称信息", {1000, 1001, 1003, 1002, 1006, 1004, 1007, 1009, 1010, 1011, 1008},
         "zhicheng_info_view.png"},
        {32780, "教师信息", {1007, 1110, 1001, 1002, 1017, 1063, 1021, 1023, 1024, 1006, 1009, 1010, 1011, 1170,
                             1171, 1277, 1187, 1188, 1008}, "teacher_info_view.png"},
        {32781, "教研组信息", {1001, 1009, 1010, 1011, 1187, 1188, 1008}, "jiaoyan_info_view.png"},
        {32870, "津贴信息", {1006, 1110, 1001, 1002, 1007, 1016, 1014, 1009, 1010, 1011, 1170, 1277, 1008},
         "jintie_view.png"},
        // clang-format on
    };
    CMainFrame& frame = StartMedium();
    frame.resize(1600, 900);
    for (const Case& c : cases) {
        CChildFrame* child = frame.OpenForm(c.command);
        ASSERT_NE(child, nullptr) << c.title;
        EXPECT_EQ(child->windowTitle(), Q(c.title));
        for (int id : c.controls) {
            EXPECT_NE(child->findChild<QWidget*>(QString::number(id)), nullptr) << c.title << " " << id;
        }
        QCoreApplication::processEvents();
        Screenshot(child, c.screenshot);
    }
}

TEST_F(FormViewsTest, ManyHintsOfOneCommandRefillTheListOnce) {
    CMainFrame& frame = StartMedium();
    auto* view = qobject_cast<BasicFormView*>(frame.OpenForm(32774)->widget());
    ASSERT_NE(view, nullptr);
    const int rows = view->List()->GetItemCount();
    EXPECT_EQ(rows, Doc().current.tables.GradeInfo.Count());
    view->findChild<QLineEdit*>(Q("1001"))->setText(Q("高 四"));
    view->findChild<QLineEdit*>(Q("1016"))->setText(Q("3"));
    view->findChild<QAbstractButton*>(Q("1009"))->click();  // announces 7 three times, 9 and 5
    EXPECT_TRUE(view->RefillPending());
    EXPECT_EQ(view->List()->GetItemCount(), rows);
    QCoreApplication::processEvents();
    EXPECT_FALSE(view->RefillPending());
    ASSERT_EQ(view->List()->GetItemCount(), rows + 1);
    EXPECT_EQ(view->findChild<QLineEdit*>(Q("1001"))->text(), Q(""));
}

// Each number box has its arrows beside it: they step within their range from the number the box holds
// (wrapping round where the form asks), and a box the arrows alone change is read-only.
TEST_F(FormViewsTest, NumberBoxesStepWithinTheirRanges) {
    struct Case {
        int command, box, arrows, minimum, maximum;
        bool readOnly, wrap;
    } cases[] = {
        {32782, 1068, 1034, 0, 120, false, false},  // days per cycle
        {32864, 1107, 1019, 1, 10, true, false},    // period number
        {32774, 1016, 1019, 0, 100, false, false},  // classes of a grade
        {32777, 1004, 1019, 0, 100, false, false},  // head count of a class
        {32807, 1016, 1019, 0, 100, false, false},  // rooms of a kind
        {32808, 1004, 1019, 0, 100, false, false},  // room capacity
        {32780, 1017, 1019, 0, 100, false, true},   // base periods of a teacher
    };
    CMainFrame& frame = StartMedium();
    frame.resize(1600, 900);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        CChildFrame* child = frame.OpenForm(c.command);
        ASSERT_NE(child, nullptr);
        auto* box = child->findChild<QLineEdit*>(QString::number(c.box));
        auto* arrows = child->findChild<QSpinBox*>(QString::number(c.arrows));
        ASSERT_NE(box, nullptr);
        ASSERT_NE(arrows, nullptr);
        EXPECT_EQ(box->isReadOnly(), c.readOnly);
        box->setText(QString::number(c.minimum + 1));
        arrows->stepUp();
        EXPECT_EQ(box->text(), QString::number(c.minimum + 2));
        box->setText(QString::number(c.maximum));
        arrows->stepUp();
        EXPECT_EQ(box->text(), QString::number(c.wrap ? c.minimum : c.maximum));
        box->setText(QString::number(c.minimum));
        arrows->stepDown();
        EXPECT_EQ(box->text(), QString::number(c.wrap ? c.maximum : c.minimum));
    }
}

// The research-group form names its one box "名称" and hides the short name; the activity-time form
// labels its title "标题"; both teacher imports offer "教师信息.xls".
TEST_F(FormViewsTest, LabelsAndImportFileNamesOfTheGroupTeacherAndActivityForms) {
    CMainFrame& frame = StartMedium();
    frame.resize(1600, 900);
    QWidget* groups = frame.OpenForm(32781);
    EXPECT_EQ(groups->findChild<QLabel*>(Q("1000"))->text(), Q("名称"));
    EXPECT_FALSE(groups->findChild<QLineEdit*>(Q("1001"))->isHidden());
    EXPECT_TRUE(groups->findChild<QLineEdit*>(Q("1002"))->isHidden());
    EXPECT_TRUE(groups->findChild<QLabel*>(Q("1003"))->isHidden());
    QWidget* activities = frame.OpenForm(32889);
    EXPECT_EQ(activities->findChild<QLabel*>(Q("1001"))->text(), Q("标题"));
    EXPECT_EQ(activities->findChild<QLabel*>(Q("1055"))->text(), Q("课节"));
    QWidget* teachers = frame.OpenForm(32780);
    for (int command : {1170, 1171}) {
        files_.requests.clear();
        teachers->findChild<QAbstractButton*>(QString::number(command))->click();
        ASSERT_EQ(files_.requests.size(), 1u) << command;
        EXPECT_EQ(files_.requests[0].fileName, Q("教师信息.xls"));
        EXPECT_EQ(files_.requests[0].title, Q("导入教师信息"));
    }
}

// The activity list widens its columns to show each group and title whole.
// A number box that holds no number is told ("请输入一个数字。", "请输入一个整数。" for a whole number) and
// nothing is added or modified with the box's earlier value.
TEST_F(FormViewsTest, ANumberBoxWithoutANumberStoresNothing) {
    struct Case {
        int command;
        int numberBox;
        int kindBox;   // a kind to choose first, or 0
        int groupBox;  // a group to choose first, or 0
        const char* notice = "请输入一个数字。";
    } const cases[] = {
        {32870, 1016, 1007, 0},                      // allowance kinds: the amount per period
        {32780, 1017, 0, 1021},                      // teachers: the base periods
        {32771, 1014, 1007, 0},                      // subjects: the coefficient
        {32777, 1004, 0, 1054, "请输入一个整数。"},  // classes: the head count
    };
    CMainFrame& frame = StartMedium();
    for (const Case& c : cases) {
        CChildFrame* child = frame.OpenForm(c.command);
        ASSERT_NE(child, nullptr) << c.command;
        QWidget* view = child->widget();
        auto* list = Child<CZovListCtrl>(view, 1008);
        QCoreApplication::processEvents();
        const int before = list->GetItemCount();
        if (c.kindBox != 0) Child<QComboBox>(view, c.kindBox)->setCurrentIndex(1);
        if (c.groupBox != 0) Child<QComboBox>(view, c.groupBox)->setCurrentIndex(0);
        // A number adds the record.
        Child<QLineEdit>(view, 1001)->setText(Q("新加的名称"));
        Child<QLineEdit>(view, c.numberBox)->setText(Q("2"));
        Click(view, 1009);
        QCoreApplication::processEvents();
        const int rows = list->GetItemCount();
        ASSERT_EQ(rows, before + 1) << c.command;
        for (const char* typed : {"abc", "", "1e999"}) {
            // Choosing a row fills the boxes from its record: the names and number are typed after it.
            list->clearSelection();
            list->SelectRow(0);
            const QString selected = list->GetItemText(0, 1);
            Child<QLineEdit>(view, 1001)->setText(Q("另一个名称"));
            Child<QLineEdit>(view, c.numberBox)->setText(Q(typed));
            for (int button : {1009, 1010}) {
                prompt_.Clear();
                Click(view, button);
                QCoreApplication::processEvents();
                EXPECT_EQ(prompt_.Texts(), std::vector<QString>{Q(c.notice)}) << c.command << typed;
                EXPECT_EQ(list->GetItemCount(), rows) << c.command << typed;
                EXPECT_EQ(list->GetItemText(0, 1), selected) << c.command << typed;
            }
        }
        child->close();
    }
}

// Every text of a form's list, row by row.
QStringList ListTexts(const CZovListCtrl* list) {
    QStringList texts;
    for (int r = 0; r < list->GetItemCount(); ++r) {
        for (int c = 0; c < list->ColumnCount(); ++c) texts << list->GetItemText(r, c);
    }
    return texts;
}

// A whole-number box that holds no integer is told with "请输入一个整数。" and stops its command: nothing
// is added, modified or moved with the number the box held before. Each command first runs once with a
// number, so that the form holds one it could go on with. A count that cannot be negative refuses "-3"
// with its own notice, and stores nothing either.
TEST_F(FormViewsTest, AWholeNumberBoxWithoutAnIntegerStopsItsCommand) {
    struct Case {
        int command;
        int numberBox;
        int button;
        const char* number;              // the number of the first run
        const char* negative = nullptr;  // the notice of "-3", where the box takes no negative number
    } const cases[] = {
        {32774, 1016, 1009, "2"},                             // grades: the class count, 增加
        {32807, 1016, 1009, "2"},                             // room kinds: the room count, 增加
        {32807, 1016, 1010, "3"},                             // room kinds: the room count, 修改
        {32808, 1004, 1010, "45"},                            // rooms: the capacity, 修改
        {32864, 1107, 1009, "9"},                             // period times: the period, 增加
        {32864, 1033, 1009, "0"},                             // period times: the minutes, 增加
        {32864, 1033, 1109, "0"},                             // period times: the minutes, 修改
        {32864, 1033, 1112, "10"},                            // period times: the minutes, 提前
        {32864, 1033, 1113, "10"},                            // period times: the minutes, 推迟
        {32777, 1004, 1009, "45", "学生人数必须大于等于0!"},  // classes: the head count, 增加
        {32777, 1004, 1010, "45", "学生人数必须大于等于0!"},  // classes: the head count, 修改
    };
    CMainFrame& frame = StartMedium();
    int name = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.command << " " << c.button);
        CChildFrame* child = frame.OpenForm(c.command);
        ASSERT_NE(child, nullptr);
        auto* view = qobject_cast<BasicFormView*>(child->widget());
        ASSERT_NE(view, nullptr);
        if (auto* part = Child<QComboBox>(view, 1096)) {  // the period form lists the morning's periods
            part->setCurrentIndex(1);
            Q_EMIT part->activated(1);
        }
        QCoreApplication::processEvents();
        ASSERT_GT(view->List()->GetItemCount(), 0);
        const auto run = [&](const char* typed) {
            view->List()->clearSelection();
            view->List()->SelectRow(0);
            if (auto* fullName = Child<QLineEdit>(view, 1001))
                fullName->setText(Q("名称") + QString::number(++name));
            Child<QLineEdit>(view, c.numberBox)->setText(Q(typed));
            prompt_.Clear();
            Click(view, c.button);
            QCoreApplication::processEvents();
        };
        run(c.number);
        EXPECT_NE(prompt_.Texts(), std::vector<QString>{Q("请输入一个整数。")});
        const QStringList stored = ListTexts(view->List());
        for (const char* typed : {"abc", "", "2.5", "99999999999"}) {
            run(typed);
            EXPECT_EQ(prompt_.Texts(), std::vector<QString>{Q("请输入一个整数。")}) << typed;
            EXPECT_EQ(ListTexts(view->List()), stored) << typed;
        }
        if (c.negative != nullptr) {
            run("-3");
            EXPECT_EQ(prompt_.Texts(), std::vector<QString>{Q(c.negative)});
            EXPECT_EQ(ListTexts(view->List()), stored);
        }
        child->close();
    }
}

TEST_F(FormViewsTest, TheActivityListShowsLongTitlesWhole) {
    CMainFrame& frame = StartMedium();
    frame.resize(1366, 768);
    CChildFrame* child = frame.OpenForm(32889);
    ASSERT_NE(child, nullptr);
    QWidget* view = child->widget();
    auto* groups = Child<CZovListCtrl>(view, 1040);
    ASSERT_GT(groups->GetItemCount(), 0);
    groups->SelectRow(0);
    for (int box : {1011, 1012, 1013}) Child<QComboBox>(view, box)->setCurrentIndex(0);
    Child<QLineEdit>(view, 1078)->setText(Q("信息技术组教研活动"));
    Click(view, 1015);
    QCoreApplication::processEvents();
    auto* list = Child<CZovListCtrl>(view, 1010);
    ASSERT_GT(list->GetItemCount(), 0);
    const QFontMetrics metrics(list->font());
    bool titled = false;
    for (int r = 0; r < list->GetItemCount(); ++r) {
        titled |= list->GetItemText(r, 2) == Q("信息技术组教研活动");
        for (int c = 0; c < list->ColumnCount(); ++c) {
            const QString text = list->GetItemText(r, c);
            EXPECT_GE(list->columnWidth(c), metrics.horizontalAdvance(text) + 5) << text.toStdString();
        }
    }
    EXPECT_TRUE(titled);
    Screenshot(child, "jiaoyan_huodong_ts_view_1366.png");
}

TEST_F(FormViewsTest, TheSchoolFormShowsItsWorkingCellsUntilConfirmed) {
    CMainFrame& frame = StartMedium();
    frame.resize(1600, 900);
    auto* view = qobject_cast<CSchoolInfoView*>(frame.OpenForm(32782)->widget());
    ASSERT_NE(view, nullptr);
    const jgSchoolInfo school = Doc().current.SchoolInfo;
    ASSERT_GT(view->Grid()->CellCount(), 0);
    const Timeslice first = view->Grid()->GetTimesliceAt(0);
    ASSERT_TRUE(school.timeslice_info.Contains(first));
    EXPECT_EQ(view->Grid()->Cell(0)->ShownText(), Q("要排"));
    view->OnCellNotScheduled(first);
    EXPECT_EQ(view->Grid()->Cell(0)->State(), 0);
    EXPECT_TRUE(Doc().current.SchoolInfo.timeslice_info.Contains(first));  // not before the confirmation
    prompt_.SetDefaultAnswer(PromptAnswer::kYes);
    view->findChild<QAbstractButton*>(Q("1039"))->click();
    EXPECT_FALSE(Doc().current.SchoolInfo.timeslice_info.Contains(first));
}

TEST_F(FormViewsTest, TheFixedLessonDialogAsksBeforeAnEmptyTitle) {
    CMainFrame& frame = StartMedium();
    jgquanxiao_gudingke input;
    input.ts = Timeslice(1, 1, 1);
    input.teacher_keshi = 1;
    ScriptedPrompt answers;
    quanxiao_gudingke_dlg dialog(input, answers, &frame);
    dialog.resize(780, 300);
    Screenshot(&dialog, "quanxiao_gudingke_dlg.png");
    answers.Queue(PromptAnswer::kNo);
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);  // No keeps it open
    EXPECT_EQ(answers.Texts(), (std::vector<QString>{Q("标题为空!\r\n\r\n是否继续?")}));
    dialog.findChild<QLineEdit*>(Q("1078"))->setText(Q("升旗"));
    dialog.findChild<QAbstractButton*>(Q("1111"))->setChecked(false);
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Result().biaoti, Q("升旗"));
    EXPECT_EQ(dialog.Result().banji_xianshi, 0);
    EXPECT_EQ(dialog.Result().teacher_keshi, 1);
    EXPECT_EQ(dialog.Result().ts, input.ts);
}

// The timetable's title, which heads every printed timetable, shows whole in its box ("课程表名称") in a
// window of a laptop's screen.
TEST_F(FormViewsTest, TheTimetableTitleShowsWholeOnALaptopScreen) {
    CMainFrame& frame = StartMedium();
    auto* view = qobject_cast<CSchoolInfoView*>(frame.OpenForm(32782)->widget());
    ASSERT_NE(view, nullptr);
    auto* title = Child<QLineEdit>(view, 1003);
    ASSERT_NE(title, nullptr);
    ASSERT_EQ(title->text(), Doc().current.SchoolInfo.CourseName);
    ASSERT_FALSE(title->text().isEmpty());
    for (const QSize size : {QSize(1366, 768), QSize(1280, 800)}) {
        SCOPED_TRACE(size.width());
        frame.resize(size);
        QCoreApplication::processEvents();
        ASSERT_TRUE(title->isVisible());
        // The text area: the box less its frame and the two pixels a line edit keeps on either side.
        const int frameWidth = title->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, title);
        EXPECT_LE(title->fontMetrics().horizontalAdvance(title->text()), title->width() - 2 * frameWidth - 4);
        Screenshot(view,
                   QStringLiteral("school_info_view_title_%1x%2.png").arg(size.width()).arg(size.height()));
    }
}

// The school names itself in its form: both names shown with their labels, the sample's own name in
// the box, applied by "确认更改" with the rest; emptying the full name is asked first.
TEST_F(FormViewsTest, TheSchoolFormNamesTheSchool) {
    CMainFrame& frame = StartMedium();
    frame.resize(1366, 768);
    auto* view = qobject_cast<CSchoolInfoView*>(frame.OpenForm(32782)->widget());
    ASSERT_NE(view, nullptr);
    QCoreApplication::processEvents();
    const struct {
        int id;
        const char* text;
    } labels[] = {{1000, "学校全称"}, {1014, "学校简称"}};
    for (const auto& label : labels) {
        auto* shown = Child<QLabel>(view, label.id);
        ASSERT_NE(shown, nullptr) << label.id;
        EXPECT_EQ(shown->text(), Q(label.text));
        EXPECT_TRUE(shown->isVisible()) << label.id;
    }
    auto* fullName = Child<QLineEdit>(view, 1001);
    auto* shortName = Child<QLineEdit>(view, 1002);
    ASSERT_TRUE(fullName != nullptr && shortName != nullptr);
    EXPECT_TRUE(fullName->isVisible() && shortName->isVisible());
    EXPECT_EQ(shortName->toolTip(), Q("例如:当打印代课通知书时,落款为:\"学校简称\"+教导处."));
    // The sample keeps its own name.
    EXPECT_EQ(fullName->text(), Doc().current.SchoolInfo.SchoolName);
    EXPECT_NE(fullName->text(), Q("测试学校"));
    Screenshot(view, "school_info_view_names_1366x768.png");

    fullName->setText(Q("北京市 第一中学"));
    shortName->setText(Q("一中"));
    Click(view, 1039);
    EXPECT_EQ(Doc().current.SchoolInfo.SchoolName, Q("北京市第一中学"));
    EXPECT_EQ(Doc().current.SchoolInfo.SchoolJiancheng, Q("一中"));
    EXPECT_EQ(fullName->text(), Q("北京市第一中学"));
    EXPECT_TRUE(Doc().IsModified());

    prompt_.Clear();
    prompt_.Queue(PromptAnswer::kNo);
    fullName->setText(QString());
    Click(view, 1039);
    EXPECT_EQ(prompt_.Texts(), (std::vector<QString>{Q("学校全称为空是否继续?")}));
    EXPECT_EQ(Doc().current.SchoolInfo.SchoolName, Q("北京市第一中学"));
}

// A form closed just before the program ends (its deletion still waiting for the event loop) goes before
// the document it observes.
TEST_F(FormViewsTest, AClosedFormGoesBeforeTheDocumentWhenTheProgramEnds) {
    CMainFrame& frame = StartMedium();
    CChildFrame* child = frame.OpenForm(32771);
    ASSERT_NE(child, nullptr);
    bool destroyed = false;
    bool documentThen = false;
    QObject::connect(child->widget(), &QObject::destroyed, [&] {
        destroyed = true;
        documentThen = TheDocument() != nullptr;
    });
    child->close();
    app_.reset();
    EXPECT_TRUE(destroyed);
    EXPECT_TRUE(documentThen);
}

}  // namespace
}  // namespace quorvan::shelltest

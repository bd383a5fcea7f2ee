// The substitution forms opened from their ribbon rows over the medium sample school: leave types
// added through the form's buttons, a substitution added through the add dialog by clicking grid
// cells, the list filtered, sorted and deleted from, the notice previewed, and screenshots of the
// forms and dialogs.

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "controls/zov_list_box.h"
#include "controls/zov_list_ctrl.h"
#include "grids/display_course_button.h"
#include "grids/display_course_ctrl.h"
#include "grids/display_min_biao_ctrl.h"
#include "platform/ini_file.h"
#include "quorvan_test_paths.h"
#include "shell/child_frame.h"
#include "storage/file_road.h"
#include "substitute/views/add_daike_dlg.h"
#include "substitute/views/daike_dialogs.h"
#include "substitute/views/daike_notice_print.h"
#include "substitute/views/daike_view.h"
#include "substitute/views/qingjia_xingzhi_view.h"
#include "substitute/views/substitute_forms_entry.h"
#include "tests/grids/scheduled_sample.h"
#include "tests/shell/form_view_test.h"

namespace quorvan::shelltest {
namespace {

class DaikeViewsTest : public FormViewTest {
  protected:
    void SetUp() override {
        FormViewTest::SetUp();
        RegisterSubstituteForms(handlers_);
    }
    // The medium sample, scheduled.
    CMainFrame& StartMedium() {
        CCourseDoc doc;
        grids_testing::FillScheduledSample(doc, SampleSize::kMedium, 7);
        ScriptedPrompt quiet(PromptAnswer::kYes);
        EXPECT_EQ(SaveCourseFileAs(doc, Path("medium.ruz"), quiet), QString());
        CMainFrame& frame = Start({Path("medium.ruz")});
        frame.resize(1700, 900);
        return frame;
    }
    // The teacher with the most kinds of lessons in his week, and one ordinary lesson of his.
    jgCourseAll TeacherWithMostKinds() {
        const CourseAllSet& all = Doc().current.CourseAll;
        QString best;
        int kinds = -1;
        for (const jgTeacherInfo& t : Doc().current.tables.TeacherInfo.ById()) {
            QSet<int> seen;
            const int first = all.FindFirstTeacher(t.id);
            for (int i = first; i >= 0 && i <= all.FindLastTeacher(t.id); ++i) {
                const jgCourseAll l = all.GetAtInTeacherOrder(i);
                if (l.ts.Code() != 0) seen.insert(l.type);
            }
            if (seen.contains(LessonKind::kOrdinary) && seen.size() > kinds) {
                kinds = static_cast<int>(seen.size());
                best = t.id;
            }
        }
        const int first = all.FindFirstTeacher(best);
        for (int i = first; i >= 0 && i <= all.FindLastTeacher(best); ++i) {
            const jgCourseAll l = all.GetAtInTeacherOrder(i);
            if (l.type == LessonKind::kOrdinary && l.ts.Code() != 0) return l;
        }
        return {};
    }
    // A teacher other than `absent` without a lesson at the timeslice.
    QString FreeTeacher(const QString& absent, Timeslice ts) {
        for (const jgTeacherInfo& t : Doc().current.tables.TeacherInfo.ById()) {
            if (t.id != absent && !Doc().current.CourseAll.HasTeacherAt(t.id, ts)) return t.id;
        }
        return QString();
    }
};

TEST_F(DaikeViewsTest, TheLeaveTypeFormAddsWithFreeIdsAndTheSelectionDialogTicks) {
    CMainFrame& frame = StartMedium();
    CChildFrame* child = frame.OpenForm(32821);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->windowTitle(), Q("请假性质"));
    QWidget* view = child->widget();
    for (int id : {1001, 1002, 1004, 1008, 1009, 1010, 1011})
        EXPECT_NE(Child<QWidget>(view, id), nullptr) << id;
    // Start from no leave types at all, saved.
    while (Doc().current.tables.QingjiaXingzhi.Count() > 0)
        Doc().DeleteQingjiaXingzhi(1, Doc().current.tables.QingjiaXingzhi.GetAt(0));
    ASSERT_EQ(SaveCourseFileAs(Doc(), Doc().Path(), prompt_), QString());
    Child<QLineEdit>(view, 1001)->setText(Q(" 病假 "));
    Child<QLineEdit>(view, 1004)->setText(Q("20"));
    Click(view, 1009);
    EXPECT_EQ(Doc().current.tables.QingjiaXingzhi.GetById(Q("000")).quancheng, Q("病假"));
    ASSERT_EQ(SaveCourseFileAs(Doc(), Doc().Path(), prompt_), QString());
    // Deleted after the save, "000" stays taken until the next save.
    Doc().DeleteQingjiaXingzhi(1, Doc().current.tables.QingjiaXingzhi.GetById(Q("000")));
    Child<QLineEdit>(view, 1001)->setText(Q("事假"));
    Click(view, 1009);
    Child<QLineEdit>(view, 1001)->setText(Q("公假"));
    Click(view, 1009);
    QCoreApplication::processEvents();
    const QingjiaXingzhiSet& kinds = Doc().current.tables.QingjiaXingzhi;
    EXPECT_EQ(kinds.GetById(Q("001")).quancheng, Q("事假"));
    EXPECT_EQ(kinds.GetById(Q("002")).quancheng, Q("公假"));
    EXPECT_EQ(Child<CZovListCtrl>(view, 1008)->GetItemText(0, 0), Q("002"));
    Screenshot(child, "qingjia_xingzhi_view.png");

    QingjiaXingzhiSet ticked;
    ticked.Add(kinds.GetById(Q("001")));
    CSelectQingjiaXingzhiDlg dialog(Doc(), ticked, child);
    EXPECT_EQ(dialog.List()->topLevelItem(1)->checkState(0), Qt::Checked);
    dialog.List()->topLevelItem(0)->setCheckState(0, Qt::Checked);
    dialog.show();
    QCoreApplication::processEvents();
    Screenshot(&dialog, "select_qingjia_xingzhi_dlg.png");
    dialog.OnSelectOK();
    EXPECT_EQ(dialog.Ticked().Count(), 2);
}

// An amount per lesson that is no number is told, and then nothing is added or changed.
TEST_F(DaikeViewsTest, TheLeaveTypeFormStoresNothingAfterTellingThatTheAmountIsNoNumber) {
    CMainFrame& frame = StartMedium();
    Doc().AddQingjiaXingzhi(0, {20.0, Q("900"), Q("病假"), Q("")});
    CChildFrame* child = frame.OpenForm(32821);
    ASSERT_NE(child, nullptr);
    QWidget* view = child->widget();
    const int kinds = Doc().current.tables.QingjiaXingzhi.Count();
    struct Case {
        int button;
        const char* amount;
    } const cases[] = {{1009, "abc"}, {1009, ""}, {1009, "1e999"}, {1010, "二十"}};
    for (const Case& c : cases) {
        QCoreApplication::processEvents();
        auto* list = Child<CZovListCtrl>(view, 1008);
        list->clearSelection();
        for (int r = 0; r < list->GetItemCount(); ++r)
            if (list->GetItemData(r) == Q("900")) list->SelectRow(r);
        Child<QLineEdit>(view, 1001)->setText(Q("培训假"));
        Child<QLineEdit>(view, 1004)->setText(Q(c.amount));
        prompt_.Clear();
        Click(view, c.button);
        EXPECT_EQ(prompt_.Texts(), std::vector<QString>{Q("请输入一个数字。")}) << c.amount;
        EXPECT_EQ(Doc().current.tables.QingjiaXingzhi.Count(), kinds) << c.amount;
        const jgQingjiaXingzhi kept = Doc().current.tables.QingjiaXingzhi.GetById(Q("900"));
        EXPECT_EQ(kept.quancheng, Q("病假")) << c.amount;
        EXPECT_EQ(kept.xishu, 20.0) << c.amount;
    }
    Child<QLineEdit>(view, 1004)->setText(Q("15"));
    Click(view, 1009);
    EXPECT_EQ(Doc().current.tables.QingjiaXingzhi.Count(), kinds + 1);
}

TEST_F(DaikeViewsTest, ASubstitutionAddedByGridClicksIsListedFilteredSortedAndNoticed) {
    CMainFrame& frame = StartMedium();
    Doc().AddQingjiaXingzhi(1, {20.0, Q("900"), Q("病假"), Q("病")});
    const jgCourseAll lesson = TeacherWithMostKinds();
    ASSERT_FALSE(lesson.id.isEmpty());
    const QString substitute = FreeTeacher(lesson.teacher, lesson.ts);
    CChildFrame* child = frame.OpenForm(32820);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->windowTitle(), Q("代课管理"));
    auto* view = static_cast<CDaikeView*>(child->widget());
    for (int id : {1015, 1011, 1016, 1012, 1008, 1017, 1160, 1067, 1175, 1053, 1054, 1077,
                   1147, 1154, 1010, 1097, 1121, 1018, 1041, 1040, 1042, 1044, 1045, 1043}) {
        EXPECT_NE(Child<QWidget>(view, id), nullptr) << id;
    }
    EXPECT_EQ(Child<QComboBox>(view, 1077)->itemText(0), Q("自定义..."));

    Click(view, 1015);
    CAddDaikeDlg* add = view->AddDialog();
    ASSERT_TRUE(add->isVisible());
    ASSERT_TRUE(PickKey(add->AbsentList(), lesson.teacher));
    const QDate start = Doc().current.SchoolInfo.Kaixueriqi.ToDate();
    add->DateBox()->setDate(start.addDays(7));
    const int cell = add->Grid()->FindButton(lesson.ts.day, lesson.ts.period, lesson.ts.part);
    ASSERT_GE(cell, 0);
    QTest::mouseClick(add->Grid()->Cell(cell), Qt::LeftButton);
    EXPECT_EQ(add->Grid()->Cell(cell)->selected, 1);
    ASSERT_TRUE(PickKey(add->SubstituteList(), substitute));
    add->QingjiaBox()->setCurrentIndex(add->QingjiaBox()->findData(Q("900")));
    Child<QAbstractButton>(add, 1110)->setChecked(false);
    Child<QAbstractButton>(add, 1153)->setChecked(false);
    QCoreApplication::processEvents();
    Screenshot(add, "add_daike_dlg.png");
    prompt_.Clear();
    Click(add, 1015);
    ASSERT_EQ(prompt_.Texts(), std::vector<QString>{Q("增加成功!")});
    add->reject();
    EXPECT_FALSE(add->isVisible());
    EXPECT_EQ(add->Grid()->Cell(cell)->selected, 1);  // hidden, not forgotten

    // The record is dated within the week after the term start: listed from the term start on.
    auto* list = view->ListCtrl();
    ASSERT_EQ(list->GetItemCount(), 1);
    const QString absentName = Doc().current.tables.TeacherInfo.GetById(lesson.teacher).quancheng;
    EXPECT_EQ(list->GetItemText(0, 1), absentName);
    EXPECT_EQ(list->GetItemText(0, 5), Q("病假"));
    Child<QDateEdit>(view, 1147)->setDate(start.addDays(14));
    EXPECT_EQ(list->GetItemCount(), 0);
    Child<QDateEdit>(view, 1147)->setDate(start);
    EXPECT_EQ(list->GetItemCount(), 1);

    // A second record of the same lesson one week later, then the notice of both.
    add->DateBox()->setDate(start.addDays(14));
    Click(add, 1015);
    ASSERT_EQ(list->GetItemCount(), 2);
    QTest::mouseClick(list->header()->viewport(), Qt::LeftButton, {},
                      QPoint(list->header()->sectionPosition(4) + 5, 5));
    EXPECT_LE(list->GetItemText(0, 4), list->GetItemText(1, 4));
    list->selectAll();
    view->RefreshNotice();
    EXPECT_EQ(view->Paging().count, 1);
    EXPECT_TRUE(view->NoticeLayout().GetText().contains(Q("共计:2节。")));
    EXPECT_EQ(Child<QLineEdit>(view, 1045)->text(), Q("1"));
    EXPECT_FALSE(Child<QWidget>(view, 1040)->isEnabled());
    QCoreApplication::processEvents();
    Screenshot(child, "daike_view.png");

    prompt_.Clear();
    Click(view, 1175);
    ASSERT_EQ(prompt_.Calls().size(), 1u);
    EXPECT_EQ(prompt_.Calls()[0].caption, Q("复制成功"));

    int refreshes = 0;
    const int observer = Doc().AddObserver([&](int hint, const void*) { refreshes += hint == 134 ? 1 : 0; });
    list->selectAll();
    Click(view, 1011);
    Doc().RemoveObserver(observer);
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(list->GetItemCount(), 0);
    EXPECT_EQ(Doc().current.tables.Daike.Count(), 0);
}

// The list ends at the moment the form opened: a substitution added through "增加代课" for a day after it
// (next week's) is listed, the end date moving on to its day, and one dated before the term start moves
// the start date back to its day. The form opens with the term start and today.
TEST_F(DaikeViewsTest, ASubstitutionAddedAfterTheEndDateOrBeforeTheStartDateIsListed) {
    const QDate today = QDate::currentDate();
    CMainFrame& frame = StartMedium();
    Doc().AddQingjiaXingzhi(1, {20.0, Q("900"), Q("病假"), Q("病")});
    const jgCourseAll lesson = TeacherWithMostKinds();
    ASSERT_FALSE(lesson.id.isEmpty());
    CChildFrame* child = frame.OpenForm(32820);
    ASSERT_NE(child, nullptr);
    auto* view = static_cast<CDaikeView*>(child->widget());
    auto* startPicker = Child<QDateEdit>(view, 1147);
    auto* endPicker = Child<QDateEdit>(view, 1154);
    const QDate termStart = Doc().current.SchoolInfo.Kaixueriqi.ToDate();
    const QDate opened = endPicker->date();
    EXPECT_EQ(startPicker->date(), termStart);
    EXPECT_GE(opened, today);
    EXPECT_LE(opened, QDate::currentDate());
    ASSERT_LT(termStart, opened);

    Click(view, 1015);
    CAddDaikeDlg* add = view->AddDialog();
    ASSERT_TRUE(PickKey(add->AbsentList(), lesson.teacher));
    QTest::mouseClick(
        add->Grid()->Cell(add->Grid()->FindButton(lesson.ts.day, lesson.ts.period, lesson.ts.part)),
        Qt::LeftButton);
    ASSERT_TRUE(PickKey(add->SubstituteList(), FreeTeacher(lesson.teacher, lesson.ts)));
    add->QingjiaBox()->setCurrentIndex(add->QingjiaBox()->findData(Q("900")));
    Child<QAbstractButton>(add, 1110)->setChecked(false);
    Child<QAbstractButton>(add, 1153)->setChecked(false);
    auto* list = view->ListCtrl();
    const struct {
        const char* what;
        QDate chosen;  // a day of the week the lesson is taken in
        bool later;    // after the end date, else before the start date
    } cases[] = {{"next week's", opened.addDays(7), true}, {"before the term", termStart.addDays(-7), false}};
    int records = 0;
    for (const auto& c : cases) {
        add->DateBox()->setDate(c.chosen);
        prompt_.Clear();
        Click(add, 1015);
        ASSERT_EQ(prompt_.Texts(), std::vector<QString>{Q("增加成功!")}) << c.what;
        ++records;
        ASSERT_EQ(Doc().current.tables.Daike.Count(), records) << c.what;
        EXPECT_EQ(list->GetItemCount(), records) << c.what;
        const QDate day = (c.later ? Doc().current.tables.Daike.ByDaike().last()
                                   : Doc().current.tables.Daike.ByDaike().first())
                              .riqi.ToDate();
        EXPECT_TRUE(c.later ? day > opened : day < termStart) << c.what;
        EXPECT_EQ(list->GetItemText(c.later ? records - 1 : 0, 4), day.toString(Q("yyyy-MM-dd"))) << c.what;
        EXPECT_EQ(c.later ? endPicker->date() : startPicker->date(), day) << c.what;
    }
    EXPECT_GT(endPicker->date(), opened);  // the end date stays where the first addition moved it
}

TEST_F(DaikeViewsTest, TheSettingsDialogsRefuseNonNumbersAndKeepTheirValues) {
    StartMedium();
    DaikeTongjiCanshu tongji{0.5, 2};
    CDaikeStepTongjiDlg step(tongji, prompt_);
    EXPECT_EQ(step.windowTitle(), Q("设置统计参数"));
    EXPECT_TRUE(Child<QAbstractButton>(&step, 1098)->isChecked());
    Child<QLineEdit>(&step, 1078)->setText(Q("abc"));
    prompt_.Clear();
    step.OnOK();
    EXPECT_EQ(prompt_.Texts(), std::vector<QString>{Q("请输入一个数字。")});
    EXPECT_EQ(step.result(), 0);
    Child<QLineEdit>(&step, 1078)->setText(Q("0.29"));
    Click(&step, 1099);
    step.show();
    QCoreApplication::processEvents();
    Screenshot(&step, "daike_tongji_dlg.png");
    step.OnOK();
    EXPECT_EQ(step.Canshu().xishu, 0.29);
    EXPECT_EQ(step.Canshu().fangshi, 3);

    daike_canshu_dlg canshu(jgDaikeNoticeCanshu(), prompt_);
    EXPECT_EQ(canshu.windowTitle(), Q("代课通知书参数设置"));
    Child<QLineEdit>(&canshu, 1080)->setText(Q("1.5"));
    prompt_.Clear();
    canshu.OnOK();
    EXPECT_EQ(prompt_.Texts(), std::vector<QString>{Q("请输入一个整数。")});
    EXPECT_EQ(IniFile(DaikeIniPath()).ReadInt(Q("daike_doc_canshu"), Q("row_jianju"), -1), -1);
    Child<QLineEdit>(&canshu, 1080)->setText(Q("20"));
    canshu.show();
    QCoreApplication::processEvents();
    Screenshot(&canshu, "daike_canshu_dlg.png");
    canshu.OnOK();
    jgDaikeNoticeCanshu stored;
    stored.Load(DaikeIniPath());
    EXPECT_EQ(stored.row_jianju, 20);
}

TEST_F(DaikeViewsTest, TheFiltersFollowTheDocumentAndPrintingWithoutAPrinterOffersTheDialog) {
    CMainFrame& frame = StartMedium();
    const QList<jgTeacherInfo>& teachers = Doc().current.tables.TeacherInfo.ById();
    jgDaike r;
    r.qteacher = teachers[0].quancheng;
    r.dteacher = teachers[1].quancheng;
    r.riqi = Doc().current.SchoolInfo.Kaixueriqi.DayStart();
    r.ts = Timeslice(1, 1, 1);
    Doc().AddQingjiaXingzhi(0, {20.0, Q("900"), Q("病假"), Q("")});
    r.xingzhi = Q("900");
    Doc().AddDaike(0, r);
    CChildFrame* child = frame.OpenForm(32820);
    ASSERT_NE(child, nullptr);
    auto* view = static_cast<CDaikeView*>(child->widget());
    auto* list = view->ListCtrl();
    ASSERT_EQ(list->GetItemCount(), 1);
    EXPECT_EQ(view->Preview()->PageSize(), QSize(793, 1122));  // A4 portrait at 96 dpi

    // A teacher picked stays picked when a teacher is added; a picked teacher deleted gives "全部".
    auto* substitute = Child<QComboBox>(view, 1053);
    const QString picked = teachers[2].id;
    substitute->setCurrentIndex(substitute->findData(picked));
    Q_EMIT substitute->activated(substitute->currentIndex());
    EXPECT_EQ(list->GetItemCount(), 0);
    Doc().AddTeacherInfo({0.0, Q("999"), Q("新老师"), Q(""), Q(""), Q(""), Q(""), Q(""), Q("")}, 1);
    EXPECT_EQ(substitute->currentData().toString(), picked);
    EXPECT_EQ(list->GetItemCount(), 0);
    substitute->setCurrentIndex(substitute->findData(Q("999")));
    Q_EMIT substitute->activated(substitute->currentIndex());
    EXPECT_EQ(list->GetItemCount(), 0);
    Doc().DeleteTeacherInfo(1, Doc().current.tables.TeacherInfo.GetById(Q("999")));
    EXPECT_EQ(substitute->currentText(), Q("全部"));
    EXPECT_EQ(list->GetItemCount(), 1);

    // The leave-type box shows "全部" from the start and keeps it when a leave type is added: the
    // substitutions of the new type are listed as soon as they are added. A type picked in the box
    // stays picked under its new name; deleted, the box goes back to "全部".
    auto* kinds = Child<QComboBox>(view, 1077);
    EXPECT_EQ(kinds->currentText(), Q("全部"));
    Doc().AddQingjiaXingzhi(1, {10.0, Q("901"), Q("公假"), Q("")});
    EXPECT_EQ(kinds->currentText(), Q("全部"));
    jgDaike other = r;
    other.ts = Timeslice(1, 2, 1);
    other.xingzhi = Q("901");
    Doc().AddDaike(1, other);
    EXPECT_EQ(list->GetItemCount(), 2);
    kinds->setCurrentIndex(kinds->findData(Q("901")));
    Q_EMIT kinds->activated(kinds->currentIndex());
    EXPECT_EQ(list->GetItemCount(), 1);
    Doc().ModifyQingjiaXingzhi({10.0, Q("901"), Q("调休"), Q("")}, 1);
    EXPECT_EQ(kinds->currentText(), Q("调休"));
    ASSERT_EQ(list->GetItemCount(), 1);
    EXPECT_EQ(list->GetItemText(0, 5), Q("调休"));
    Doc().DeleteQingjiaXingzhi(1, Doc().current.tables.QingjiaXingzhi.GetById(Q("901")));
    EXPECT_EQ(kinds->currentText(), Q("全部"));
    EXPECT_EQ(list->GetItemCount(), 1);

    // No notices yet: the paging is off; printing without a default printer says so.
    list->selectAll();
    view->RefreshNotice();
    list->clearSelection();
    view->RefreshNotice();
    EXPECT_EQ(view->Paging().count, 0);
    EXPECT_EQ(Child<QWidget>(view, 1043)->property("text").toString(), Q(" / 0"));
    EXPECT_FALSE(Child<QWidget>(view, 1018)->isEnabled());
    // No notice: "打印通知" says there is nothing to print and asks for no printer.
    prompt_.Clear();
    Click(view, 1067);
    ASSERT_EQ(prompt_.Calls().size(), 1u);
    EXPECT_EQ(prompt_.Calls()[0].text, Q("没有要打印的代课通知!"));
    // Without a default printer "打印通知" opens the print dialog preset with the notices' page set-up
    // (it offers a PDF file); cancelling it prints nothing and tells nothing.
    if (QPrinterInfo::defaultPrinter().isNull()) {
        list->selectAll();
        view->RefreshNotice();
        prompt_.Clear();
        bool asked = false;
        QTimer::singleShot(0, [&asked] {
            auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            asked = true;
            EXPECT_EQ(dialog->printer()->pageLayout().orientation(), QPageLayout::Portrait);
            EXPECT_EQ(dialog->printer()->pageLayout().pageSize().id(), QPageSize::A4);
            QDir().mkpath(QStringLiteral(QUORVAN_SCREENSHOT_DIR));
            dialog->grab().save(QStringLiteral(QUORVAN_SCREENSHOT_DIR "/daike_print_dialog.png"));
            dialog->reject();
        });
        Click(view, 1067);
        EXPECT_TRUE(asked);
        EXPECT_TRUE(prompt_.Calls().empty());
    }
}

// The substitute's small timetable follows the add dialog: a lesson changed elsewhere while the dialog
// is hidden brings it up to date without showing it; it shows again with the dialog.
TEST_F(DaikeViewsTest, TheSubstitutesSmallTimetableIsShownOnlyWhileTheAddDialogIs) {
    CMainFrame& frame = StartMedium();
    frame.resize(1366, 768);
    const jgCourseAll lesson = TeacherWithMostKinds();
    ASSERT_FALSE(lesson.id.isEmpty());
    CChildFrame* child = frame.OpenForm(32820);
    ASSERT_NE(child, nullptr);
    auto* view = static_cast<CDaikeView*>(child->widget());
    Click(view, 1015);
    CAddDaikeDlg* add = view->AddDialog();
    ASSERT_TRUE(add->isVisible());
    ASSERT_TRUE(PickKey(add->SubstituteList(), lesson.teacher));
    ASSERT_EQ(add->MiniTables().Teachers().size(), 1);
    QWidget* table = add->MiniTables().Teachers()[0].table;
    EXPECT_TRUE(table->isVisible());
    QCoreApplication::processEvents();
    Screenshot(add, "add_daike_dlg_with_timetable.png");
    Screenshot(table, "add_daike_substitute_timetable.png");

    add->reject();
    EXPECT_FALSE(table->isVisible());
    jgCourseAll changed = lesson;
    changed.jintie = Q("001");
    Doc().SetCourseJintie(1, changed);  // a lesson change elsewhere: hint 123
    Doc().UpdateAllViews(121);
    Doc().UpdateAllViews(122);
    QCoreApplication::processEvents();
    ASSERT_EQ(add->MiniTables().Teachers().size(), 1);
    EXPECT_EQ(add->MiniTables().Teachers()[0].table, table);
    EXPECT_FALSE(table->isVisible());

    Click(view, 1015);
    EXPECT_TRUE(add->isVisible());
    EXPECT_TRUE(table->isVisible());
    add->reject();
}

// A notice is made of the records that exist when it is shown, copied or printed: records deleted after
// they were chosen drop out of the preview, the copied text and the printout.
TEST_F(DaikeViewsTest, DeletedSubstitutionsLeaveTheNoticesShownCopiedAndPrinted) {
    CMainFrame& frame = StartMedium();
    frame.resize(1366, 768);
    const QList<jgTeacherInfo>& teachers = Doc().current.tables.TeacherInfo.ById();
    Doc().AddQingjiaXingzhi(0, {20.0, Q("900"), Q("病假"), Q("")});
    QList<jgDaike> records;
    for (int i : {0, 2}) {
        jgDaike r;
        r.qteacher = teachers[i].quancheng;
        r.dteacher = teachers[i + 1].quancheng;
        r.riqi = Doc().current.SchoolInfo.Kaixueriqi.DayStart();
        r.ts = Timeslice(1, 1 + i, 1);
        r.xingzhi = Q("900");
        Doc().AddDaike(0, r);
        records << r;
    }
    CChildFrame* child = frame.OpenForm(32820);
    ASSERT_NE(child, nullptr);
    auto* view = static_cast<CDaikeView*>(child->widget());
    auto* list = view->ListCtrl();
    ASSERT_EQ(list->GetItemCount(), 2);
    const QString first = Q("因 ") + records[0].qteacher + Q(" 老师");
    const QString second = Q("因 ") + records[1].qteacher + Q(" 老师");
    list->selectAll();
    view->RefreshNotice();
    ASSERT_TRUE(view->NoticeLayout().GetText().contains(first));
    ASSERT_TRUE(view->NoticeLayout().GetText().contains(second));

    // The first record deleted through the form: the preview and the copy hold the second only.
    list->clearSelection();
    const int row = static_cast<int>(view->ColumnTexts(1).indexOf(records[0].qteacher));
    ASSERT_GE(row, 0);
    list->SelectRow(row);
    Click(view, 1011);
    ASSERT_EQ(Doc().current.tables.Daike.Count(), 1);
    EXPECT_FALSE(view->NoticeLayout().GetText().contains(first));
    EXPECT_TRUE(view->NoticeLayout().GetText().contains(second));
    prompt_.Clear();
    Click(view, 1175);
    ASSERT_EQ(prompt_.Calls().size(), 1u);
    EXPECT_FALSE(prompt_.Calls()[0].text.contains(first));
    EXPECT_TRUE(prompt_.Calls()[0].text.contains(second));
    QCoreApplication::processEvents();
    Screenshot(child, "daike_view_after_delete.png");

    // The second deleted elsewhere: nothing is left to print, and "打印通知" says so instead of printing
    // the notice of the deleted record.
    EXPECT_TRUE(Doc().DeleteDaike(1, records[1]));
    EXPECT_EQ(view->Paging().count, 0);
    prompt_.Clear();
    Click(view, 1067);
    ASSERT_EQ(prompt_.Calls().size(), 1u);
    EXPECT_EQ(prompt_.Calls()[0].text, Q("没有要打印的代课通知!"));
    EXPECT_EQ(view->NoticeLayout().GetText(), QString());
}

// The notice shown and the text "复制通知内容" copies are signed with the school's short name, or with its
// full name when the short name is empty.
TEST_F(DaikeViewsTest, TheNoticeShownAndCopiedIsSignedWithTheShortNameOrElseTheFullName) {
    CMainFrame& frame = StartMedium();
    const QList<jgTeacherInfo>& teachers = Doc().current.tables.TeacherInfo.ById();
    Doc().AddQingjiaXingzhi(0, {20.0, Q("900"), Q("病假"), Q("")});
    jgDaike r;
    r.qteacher = teachers[0].quancheng;
    r.dteacher = teachers[1].quancheng;
    r.riqi = Doc().current.SchoolInfo.Kaixueriqi.DayStart();
    r.ts = Timeslice(1, 1, 1);
    r.xingzhi = Q("900");
    Doc().AddDaike(0, r);
    CChildFrame* child = frame.OpenForm(32820);
    ASSERT_NE(child, nullptr);
    auto* view = static_cast<CDaikeView*>(child->widget());
    view->ListCtrl()->selectAll();
    const QString fullName = Doc().current.SchoolInfo.SchoolName;
    for (const QString& shortName : {Q("简称"), QString()}) {
        Doc().SetSchoolJiancheng(shortName);
        const QString line =
            jgDaikeNoticeCanshu().luokuan_sch + (shortName.isEmpty() ? fullName : shortName) + Q("\r\n");
        view->RefreshNotice();
        EXPECT_TRUE(view->NoticeLayout().GetText().contains(line)) << shortName.toStdString();
        QApplication::clipboard()->clear();
        Click(view, 1175);
        EXPECT_TRUE(QApplication::clipboard()->text().contains(line)) << shortName.toStdString();
    }
}

// The notices' PDF goes through the checked output road: a refused target is told after "打印失败" with
// its reason and stays as it was; a good one is replaced whole.
TEST(DaikeNoticePdfTest, ARefusedTargetIsToldWithItsReasonAndAGoodOneReplacedWhole) {
    QTemporaryDir dir;
    const QString timetable = dir.filePath(Q("t.ruz"));
    const QString readOnly = dir.filePath(Q("ro.pdf"));
    const QString good = dir.filePath(Q("good.pdf"));
    for (const QString& path : {timetable, readOnly, good}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("old");
    }
    QFile::setPermissions(readOnly, QFileDevice::ReadOwner);
    const QString sameAsTimetable = dir.filePath(Q("t.pdf"));
    ASSERT_TRUE(QFile::link(timetable, sameAsTimetable));
    const QList<NoticeRun> runs = {NoticeRun{NoticeFont::kWording, Q("张老师:\n请代第1节。"), true}};
    struct Case {
        QString path;
        QString reason;
    } const cases[] = {{readOnly, Q(":文件是只读的")},
                       {sameAsTimetable, Q(":这是打开的课程表文件(链接到") + timetable + u')'}};
    for (const Case& c : cases) {
        ScriptedPrompt prompt;
        EXPECT_FALSE(PrintNoticesToPdf(runs, jgDaikeNoticeCanshu(), PageSetup(), c.path, prompt, timetable));
        ASSERT_EQ(prompt.Calls().size(), 1u) << c.path.toStdString();
        EXPECT_EQ(prompt.Calls()[0].caption, Q("错误"));
        EXPECT_EQ(prompt.Calls()[0].text, Q("打印失败\n不能写入") + c.path + c.reason);
    }
    ScriptedPrompt prompt;
    EXPECT_TRUE(PrintNoticesToPdf(runs, jgDaikeNoticeCanshu(), PageSetup(), good, prompt, timetable));
    EXPECT_TRUE(prompt.Calls().empty());
    QFile written(good);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.readAll().trimmed().endsWith("%%EOF"));
    QFile kept(readOnly);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("old"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), 4);

    // No notice: said, and no file written.
    prompt.Clear();
    const QString none = dir.filePath(Q("none.pdf"));
    EXPECT_FALSE(PrintNoticesToPdf({}, jgDaikeNoticeCanshu(), PageSetup(), none, prompt, timetable));
    ASSERT_EQ(prompt.Calls().size(), 1u);
    EXPECT_EQ(prompt.Calls()[0].text, Q("没有要打印的代课通知!"));
    EXPECT_FALSE(QFile::exists(none));
}

}  // namespace
}  // namespace quorvan::shelltest

/*
 * Drives the adjust view CTiaokeView, its companion panels and windows, and the day and period
 * copy forms, under a real QApplication. The tests feed synthetic mouse and key events and then
 * check the session state, the grid marks, the geometry and the drawn texts. A global environment
 * creates the application before any test runs, using the offscreen platform unless one is already
 * set. The fixture fills one shared document with the small scheduled sample once per suite and
 * builds a fresh, shown view for each test, waiting for that view's unplaced-lessons window. Tests
 * that need other data work on a copy of the shared document, and many tests save screenshots to
 * QUORVAN_SCREENSHOT_DIR.
 */
#include "adjust/tiaoke_view.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include "adjust/adjust_forms_entry.h"
#include "adjust/copy_course_views.h"
#include "controls/zov_check_box.h"
#include "controls/zov_fonts.h"
#include "grids/display_min_biao_ctrl.h"
#include "grids/scheduled_sample.h"
#include "model/hanzi_table.h"
#include "platform/paths.h"
#include "platform/scripted_prompt.h"
#include "quorvan_test_paths.h"
#include "shell/command_handlers.h"
#include "test_text.h"
#include "tests/adjust_view/unplaced_window.h"
#include "tests/grids/drawn_text.h"
#include "unanswered_modal_watch.h"

namespace quorvan {
namespace {

class QtEnvironment : public ::testing::Environment {
  public:
    // The platform variable must be set before QApplication is constructed, because the platform
    // is chosen at construction.
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        // argc and argv are static because QApplication keeps referring to them for its whole
        // lifetime.
        static int argc = 1;
        static char name[] = "quorvan_adjust_view_tests";
        static char* argv[] = {name, nullptr};
        app_ = new QApplication(argc, argv);
        WatchUnansweredModals();
    }
    void TearDown() override { delete app_; }

  private:
    QApplication* app_ = nullptr;
};
// Registering at static initialisation makes gtest run SetUp before the first test and TearDown
// after the last one. The variable itself is never read.
[[maybe_unused]] ::testing::Environment* const kTiaokeEnvironment =
    ::testing::AddGlobalTestEnvironment(new QtEnvironment);

// Sends the press and release straight to the widget at its centre. This does not depend on the
// pointer or on window-system routing, so it works offscreen. The release carries NoButton,
// because after a release no button is held.
void PressOn(QWidget* w, Qt::MouseButton button = Qt::LeftButton) {
    const QPoint p = w->rect().center();
    QMouseEvent event(QEvent::MouseButtonPress, QPointF(p), QPointF(w->mapToGlobal(p)), button, button,
                      Qt::NoModifier);
    QApplication::sendEvent(w, &event);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(p), QPointF(w->mapToGlobal(p)), button,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

// Sends only a key press; the handlers tested here react to the press.
void Key(QWidget* w, int key) {
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

// The ASSERT only leaves this helper. A failed mkpath skips the save, but the calling test keeps
// running.
void SaveShot(QWidget& w, const char* name) {
    const QString dir = QStringLiteral(QUORVAN_SCREENSHOT_DIR);
    ASSERT_TRUE(QDir().mkpath(dir));
    EXPECT_TRUE(w.grab().save(dir + u'/' + QString::fromLatin1(name) + QStringLiteral(".png")));
}

class TiaokeViewTest : public ::testing::Test {
  protected:
    // The sample is built once and shared by every test in the suite, so tests that change it
    // directly must put it back as they found it.
    static void SetUpTestSuite() {
        doc_ = new CCourseDoc;
        grids_testing::FillScheduledSample(*doc_, SampleSize::kSmall, 7);
    }
    static void TearDownTestSuite() {
        delete doc_;
        doc_ = nullptr;
    }
    // Every test gets a new view on the shared document, sized large enough for the grid to fit
    // without scrolling.
    void SetUp() override {
        view_ = std::make_unique<CTiaokeView>(*doc_);
        view_->resize(1500, 800);
        view_->InitialUpdate();
        view_->show();
        // The window of unplaced lessons comes after the view's first paint.
        AwaitUnplacedWindow(*view_);
    }
    void TearDown() override { view_.reset(); }

    // Session cells and grid buttons are matched through the cell's timeslice, not by index, so
    // session index i need not be grid cell i.
    CDisplayCourseButton* CellAt(int index) {
        const Timeslice ts = view_->Session().Cells()[index].lesson.ts;
        return view_->Grid()->Cell(view_->Grid()->FindButton(ts.day, ts.period, ts.part));
    }
    // The first cell holding an ordinary lesson.
    int FirstLesson() {
        const QList<AdjustCell>& cells = view_->Session().Cells();
        for (int i = 0; i < cells.size(); ++i) {
            if (cells[i].lesson.type == LessonKind::kOrdinary) return i;
        }
        return -1;
    }

    static CCourseDoc* doc_;
    std::unique_ptr<CTiaokeView> view_;
};
CCourseDoc* TiaokeViewTest::doc_ = nullptr;

// Each group is inserted at position 1 in pinyin order, so the list ends up reversed after the
// "all" entry. For groups A, B, C in pinyin order, the expected list is 全部, C, B, A.
TEST_F(TiaokeViewTest, GroupFilterListsTheReversePinyinOrderAfterAll) {
    QStringList expected{Q("全部")};
    const JiaoyanInfoTable& groups = doc_->current.tables.JiaoyanzuInfo;
    for (int i = 0; i < groups.Count(); ++i) expected.insert(1, groups.GetByPinyinAt(i).quancheng);
    // At least two groups are needed for the reversal to be observable.
    ASSERT_GT(expected.size(), 2);
    auto* combo = view_->findChild<QComboBox*>(Q("1056"));
    ASSERT_NE(combo, nullptr);
    QStringList shown;
    for (int i = 0; i < combo->count(); ++i) shown << combo->itemText(i);
    EXPECT_EQ(shown, expected);
}

TEST_F(TiaokeViewTest, RibbonRowOpensTheView) {
    CommandHandlers handlers;
    RegisterAdjustForms(handlers);
    // The view is created and initialised only through the registration for command 32812, the
    // same path the ribbon row uses.
    const FormBinding* form = handlers.Form(32812);
    ASSERT_NE(form, nullptr);
    std::unique_ptr<QWidget> view(form->createView(*doc_));
    form->initialUpdate(view.get());
    EXPECT_NE(dynamic_cast<CTiaokeView*>(view.get()), nullptr);
}

// The copy forms frame their pickers in group boxes with a label before each picker.
TEST_F(TiaokeViewTest, CopyFormsLabelTheirPickersInGroups) {
    CCourseDoc doc;
    doc.CopyFrom(*doc_);
    copy_course_day_view day(doc);
    copy_course_kejie_view kejie(doc);
    struct Case {
        QWidget* form;
        int id;
        const char* text;
    } cases[] = {
        {&day, 1000, "请设置原星期"}, {&day, 1003, "设置目标星期"},   {&day, 1004, "星期"},
        {&day, 1005, "星期"},         {&kejie, 1000, "请设置原课节"}, {&kejie, 1003, "请设置目标课节"},
        {&kejie, 1004, "星期"},       {&kejie, 1013, "午别"},         {&kejie, 1055, "第"},
        {&kejie, 1001, "节"},         {&kejie, 1005, "星期"},         {&kejie, 1014, "午别"},
        {&kejie, 1056, "第"},         {&kejie, 1002, "节"},
    };
    for (const Case& c : cases) {
        QWidget* widget = c.form->findChild<QWidget*>(QString::number(c.id));
        ASSERT_NE(widget, nullptr) << c.id;
        auto* group = qobject_cast<QGroupBox*>(widget);
        auto* label = qobject_cast<QLabel*>(widget);
        // The id may name either a group box or a label. Any other widget yields an empty text,
        // which fails the case.
        EXPECT_EQ(group ? group->title() : label ? label->text() : QString(), Q(c.text)) << c.id;
    }
    // Each picker sits in its group.
    EXPECT_EQ(day.SourceDay()->parentWidget()->objectName(), Q("1000"));
    EXPECT_EQ(day.TargetDay()->parentWidget()->objectName(), Q("1003"));
    // The period form has three pickers on each side, all inside the same source or target group.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(kejie.Source(i)->parentWidget()->objectName(), Q("1000"));
        EXPECT_EQ(kejie.Target(i)->parentWidget()->objectName(), Q("1003"));
    }
}

// Three clicks give three refusals in turn: no target day; target index 0, which the form reports
// as equal to the source; and no class selected.
TEST_F(TiaokeViewTest, CopyFormsCopyAndRefuse) {
    CommandHandlers handlers;
    RegisterAdjustForms(handlers);
    ASSERT_NE(handlers.Form(32905), nullptr);
    ASSERT_NE(handlers.Form(32907), nullptr);
    CCourseDoc doc;
    doc.CopyFrom(*doc_);
    // The scripted prompt records every message instead of opening a dialog, so the refusals can
    // be compared as a list.
    ScriptedPrompt prompt(PromptAnswer::kOk);
    copy_course_day_view day(doc);
    day.SetPrompt(&prompt);
    day.resize(1200, 700);
    day.InitialUpdate();
    day.show();
    day.CopyButton()->click();
    day.TargetDay()->setCurrentIndex(0);
    day.CopyButton()->click();
    day.TargetDay()->setCurrentIndex(1);
    day.CopyButton()->click();
    EXPECT_EQ(prompt.Texts(), (std::vector<QString>{Q("请设置目标星期!"), Q("原星期与目标星期不能一样!"),
                                                    Q("请至少选中一个班级!")}));
    // Select-all switches its own caption to the cancel text and selects every class in the list.
    day.SelectAllButton()->click();
    EXPECT_EQ(day.SelectAllButton()->text(), Q("取消所有班级"));
    EXPECT_EQ(day.BanjiList()->selectedItems().size(), day.BanjiList()->count());
    SaveShot(day, "copy_course_day_view");

    copy_course_kejie_view kejie(doc);
    kejie.SetPrompt(&prompt);
    kejie.resize(1200, 700);
    kejie.InitialUpdate();
    kejie.show();
    // Source and target are both set to the morning and to index 0 of the other two pickers, so
    // they are the same period. With a class selected, the only message left is the equality
    // refusal.
    kejie.Source(1)->setCurrentIndex(kejie.Source(1)->findText(Q("上午")));
    kejie.Source(2)->setCurrentIndex(0);
    kejie.Target(0)->setCurrentIndex(0);
    kejie.Target(1)->setCurrentIndex(kejie.Target(1)->findText(Q("上午")));
    kejie.Target(2)->setCurrentIndex(0);
    prompt.Clear();
    kejie.BanjiList()->setCurrentRow(0);
    kejie.CopyButton()->click();
    EXPECT_EQ(prompt.Texts(), std::vector<QString>{Q("原课节与目标课节不能一样!")});
    SaveShot(kejie, "copy_course_kejie_view");
}

// At 800x500 the form is smaller than its content, so both scroll bars show. At first the preview
// runs past the vertical bar. Scrolled to both maxima, it fits inside the area.
TEST_F(TiaokeViewTest, ACopyFormSmallerThanItsAreaScrollsToThePreviewsFarCorner) {
    copy_course_day_view day(*doc_);
    day.resize(800, 500);
    day.InitialUpdate();
    day.show();
    QCoreApplication::processEvents();
    QScrollBar* across = day.HorizontalScrollBar();
    QScrollBar* down = day.VerticalScrollBar();
    ASSERT_TRUE(across->isVisible());
    ASSERT_TRUE(down->isVisible());
    QWidget* preview = day.Preview();
    EXPECT_GT(preview->geometry().right(), down->x());
    across->setValue(across->maximum());
    down->setValue(down->maximum());
    EXPECT_LE(preview->geometry().right(), down->x());
    EXPECT_LE(preview->geometry().bottom(), across->y());
    // The class list keeps a 10 px left margin and moves left by exactly the horizontal scroll
    // value.
    EXPECT_EQ(day.BanjiList()->x(), 10 - across->value());
}

// A new view starts with no mode and no class selected, yet lists every class. The class side menu
// holds the six actions in this order.
TEST_F(TiaokeViewTest, NothingShownUntilPicked) {
    EXPECT_EQ(view_->Session().Mode(), AdjustSession::kModeNone);
    EXPECT_TRUE(view_->BanjiList()->selectedItems().isEmpty());
    EXPECT_EQ(view_->BanjiList()->count(), doc_->current.tables.BanjiInfo.Count());
    const QStringList banji{Q("转到班级课表"), Q("查看班级课表"), Q("查看教室班级课表"),
                            Q("删除此课程"),   Q("锁定当前课程"), Q("解锁当前课程")};
    QStringList texts;
    for (QAction* a : view_->BanjiSideMenu()->actions()) texts << a->text();
    EXPECT_EQ(texts, banji);
}

// Selecting row 0 puts the session in class mode. A click on a lesson then marks every cell, and
// the grid buttons copy the session's marks exactly. Only the clicked cell is highlighted.
TEST_F(TiaokeViewTest, ClickMarksTheGridAsTheSessionDecides) {
    view_->BanjiList()->setCurrentRow(0);
    ASSERT_EQ(view_->Session().Mode(), AdjustSession::kModeBanji);
    EXPECT_TRUE(view_->TitleStatic()->text().startsWith(Q("当前为:")));
    const int lesson = FirstLesson();
    ASSERT_GE(lesson, 0);
    PressOn(CellAt(lesson));
    EXPECT_EQ(view_->Session().SelectionState(), AdjustSession::kGridSelected);
    int marked = 0;
    for (int i = 0; i < view_->Session().Cells().size(); ++i) {
        EXPECT_EQ(CellAt(i)->mark, view_->Session().Cells()[i].mark);
        EXPECT_EQ(CellAt(i)->selected, i == lesson ? 1 : 0);
        marked += CellAt(i)->mark != 0;
    }
    // Every cell receives a nonzero mark; none is left unmarked.
    EXPECT_EQ(marked, view_->Session().Cells().size());
    SaveShot(*view_, "tiaoke_view");

    // A second click on a refused cell leaves nothing marked or highlighted.
    int refused = -1;
    for (int i = 0; i < view_->Session().Cells().size(); ++i) {
        if (view_->Session().Cells()[i].mark == 3) refused = i;
    }
    ASSERT_GE(refused, 0);
    PressOn(CellAt(refused));
    for (int i = 0; i < view_->Session().Cells().size(); ++i) {
        EXPECT_EQ(CellAt(i)->mark, 0);
        EXPECT_EQ(CellAt(i)->selected, 0);
    }
}

// The first teacher may have no ordinary lesson, so the click is conditional and the test only
// records the screenshot.
TEST_F(TiaokeViewTest, TeacherListShowsTeacherTimetable) {
    view_->TeacherList()->setCurrentRow(0);
    ASSERT_EQ(view_->Session().Mode(), AdjustSession::kModeTeacher);
    EXPECT_TRUE(view_->TitleStatic()->text().endsWith(Q(" 教师的课表")));
    const int lesson = FirstLesson();
    if (lesson >= 0) PressOn(CellAt(lesson));
    SaveShot(*view_, "tiaoke_view_teacher");
}

// The expected area is the view's on-screen rectangle clipped to the screen's available geometry,
// so the check holds even where the view extends past the screen.
TEST_F(TiaokeViewTest, TheUnplacedWindowOpensInsideTheViewFollowsItsBoxAndClosesWithTheView) {
    CDisplayNoCourseCtrl* unplaced = view_->UnplacedList();
    CDisplayNoCourseCtrl_all* all = view_->AllUnplacedList();
    EXPECT_EQ(unplaced->windowTitle(), Q("当前班级/教师未排的课程"));
    EXPECT_EQ(all->windowTitle(), Q("所有未排的课程"));
    // At the bottom right of the view's part of the screen, inside it.
    const QRect view =
        QRect(view_->mapToGlobal(QPoint(0, 0)), view_->size()) & view_->screen()->availableGeometry();
    ASSERT_TRUE(unplaced->isVisible());
    EXPECT_FALSE(all->isVisible());
    const QRect first = unplaced->frameGeometry();
    EXPECT_TRUE(view.contains(first));
    EXPECT_EQ(first, view_->UnplacedWindowPlace(view_->screen()->availableGeometry()));
    // The second window meets it at the right and bottom, 50 px further left and 30 px lower.
    view_->GongnengPanel()->Control(tiaoke_gongneng_dlg::kShowAllUnplaced)->click();
    ASSERT_TRUE(all->isVisible());
    const QRect second = all->frameGeometry();
    EXPECT_EQ(second.right(), first.right());
    EXPECT_EQ(second.bottom(), first.bottom());
    EXPECT_EQ(second.left(), first.left() - 50);
    EXPECT_EQ(second.top(), first.top() + 30);

    // Unticked, it stays hidden whatever class is shown; ticked, it is back.
    QAbstractButton* box = view_->GongnengPanel()->Control(tiaoke_gongneng_dlg::kShowUnplaced);
    // Unticking hides the window. Later changes of class or teacher must not reopen it while the
    // box stays unticked.
    box->click();
    view_->BanjiList()->setCurrentRow(0);
    view_->BanjiList()->setCurrentRow(1);
    view_->TeacherList()->setCurrentRow(0);
    EXPECT_FALSE(unplaced->isVisible());
    box->click();
    EXPECT_TRUE(unplaced->isVisible());
    // Closed by its own button: the box follows.
    unplaced->close();
    EXPECT_FALSE(box->isChecked());
    view_->BanjiList()->setCurrentRow(0);
    EXPECT_FALSE(unplaced->isVisible());
    // Ticks the box again so that both windows are open before the view is closed.
    box->click();

    // Closing the view takes its windows along at once.
    ASSERT_TRUE(unplaced->isVisible() && all->isVisible());
    view_->close();
    EXPECT_FALSE(unplaced->isVisible());
    EXPECT_FALSE(all->isVisible());
}

// Each window of unplaced lessons shows its buttons whole, the three lines of each (the teacher and the
// count last), above the scroll bar of a row longer than the window.
TEST_F(TiaokeViewTest, TheUnplacedWindowsShowTheirButtonsWhole) {
    // The first class with a lesson of each of six subjects taken off the timetable: six courses.
    CCourseDoc doc;
    doc.CopyFrom(*doc_);
    grids_testing::TakeOffFirstClassSubjects(doc, 6);
    CTiaokeView view(doc);
    view.resize(1500, 800);
    view.InitialUpdate();
    view.show();
    // The all-lessons window is turned on before a class is picked, so both windows are open when
    // AwaitUnplacedWindow returns.
    view.GongnengPanel()->Control(tiaoke_gongneng_dlg::kShowAllUnplaced)->click();
    view.BanjiList()->setCurrentRow(0);
    AwaitUnplacedWindow(view);
    for (CDisplayNoCourseCtrl* list :
         {view.UnplacedList(), static_cast<CDisplayNoCourseCtrl*>(view.AllUnplacedList())}) {
        SCOPED_TRACE(list->windowTitle().toStdString());
        ASSERT_TRUE(list->isVisible());
        // More courses than the window is wide: the row scrolls sideways.
        ASSERT_GT(list->ButtonCount(), 3);
        EXPECT_TRUE(list->horizontalScrollBar()->isVisible());
        // Each button must lie vertically within the viewport, so the horizontal bar never covers
        // a button's last line.
        for (int i = 0; i < list->ButtonCount(); ++i) {
            const QRect button = list->Button(i)->geometry();
            EXPECT_GE(button.top(), 0);
            EXPECT_LE(button.bottom(), list->viewport()->rect().bottom())
                << i << ": " << button.top() << "-" << button.bottom() << " in "
                << list->viewport()->height();
        }
    }
    SaveShot(*view.UnplacedList(), "tiaoke_unplaced");
}

// Hiding the view hides both windows. Showing it again brings back only the windows whose boxes
// are ticked, even when a box was ticked while the view was hidden.
TEST_F(TiaokeViewTest, TheUnplacedWindowsLeaveWithTheHiddenViewAndComeBackAsTheirBoxesSay) {
    CDisplayNoCourseCtrl* unplaced = view_->UnplacedList();
    CDisplayNoCourseCtrl_all* all = view_->AllUnplacedList();
    tiaoke_gongneng_dlg* panel = view_->GongnengPanel();
    panel->Control(tiaoke_gongneng_dlg::kShowAllUnplaced)->click();
    ASSERT_TRUE(unplaced->isVisible() && all->isVisible());
    view_->hide();
    EXPECT_FALSE(unplaced->isVisible());
    EXPECT_FALSE(all->isVisible());
    view_->show();
    EXPECT_TRUE(unplaced->isVisible());
    EXPECT_TRUE(all->isVisible());
    // Unticked, a window stays away when the view comes back; the other comes back.
    panel->Control(tiaoke_gongneng_dlg::kShowUnplaced)->click();
    view_->hide();
    view_->show();
    EXPECT_FALSE(unplaced->isVisible());
    EXPECT_TRUE(all->isVisible());
    // Ticked while the view is hidden, it waits for the view.
    view_->hide();
    panel->Control(tiaoke_gongneng_dlg::kShowUnplaced)->click();
    EXPECT_FALSE(unplaced->isVisible());
    view_->show();
    EXPECT_TRUE(unplaced->isVisible());
}

// Unfolded, the function panel and the rule switches panel lie whole in the visible part of the view,
// and every button and box shows its text whole in the font it is drawn in.
TEST_F(TiaokeViewTest, ThePanelsUnfoldInsideTheViewWithEveryCaptionWhole) {
    view_->BanjiList()->setCurrentRow(0);
    // Covers small and common screen sizes, including heights below 768.
    for (const QSize size : {QSize(1366, 599), QSize(1366, 768), QSize(1280, 800), QSize(1280, 631)}) {
        SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()));
        view_->resize(size);
        QCoreApplication::processEvents();
        // The usable right edge is the view's width minus the vertical bar when that bar shows.
        const int visibleRight =
            view_->width() -
            (view_->VerticalScrollBar()->isVisible() ? view_->VerticalScrollBar()->width() : 0);
        for (FoldingPanel* panel : {static_cast<FoldingPanel*>(view_->GongnengPanel()),
                                    static_cast<FoldingPanel*>(view_->CanshuPanel())}) {
            const QRect folded = panel->geometry();
            // Unfolds by resizing to FullSize directly, skipping any gradual unfolding. The panel
            // must grow within the visible area without moving its top.
            panel->resize(panel->FullSize());
            const QRect full = panel->geometry();
            EXPECT_GE(full.left(), 0);
            EXPECT_LE(full.right(), visibleRight);
            EXPECT_EQ(full.top(), folded.top());
            panel->resize(panel->FoldedSize());
            EXPECT_EQ(panel->geometry(), folded);  // folded, back at its place
        }
    }
    // Captions are measured in the panel's default font, the font they are drawn in.
    const QFontMetrics metrics(ZovDefaultFont());
    tiaoke_gongneng_dlg* panel = view_->GongnengPanel();
    panel->resize(panel->FullSize());
    QList<QRect> taken;
    for (QAbstractButton* control : panel->findChildren<QAbstractButton*>()) {
        SCOPED_TRACE(control->text().toStdString());
        const int text = metrics.horizontalAdvance(control->text());
        // A button draws its caption inside its frame (a pixel each side, three more when pressed); a box
        // beside its indicator.
        if (qobject_cast<QCheckBox*>(control))
            EXPECT_LE(CheckTextRect(control->rect()).left() + text, control->width());
        else
            EXPECT_LE(text + 8, control->width());
        const QRect at(control->mapTo(panel, QPoint(0, 0)), control->size());
        EXPECT_TRUE(panel->rect().contains(at));
        // No two controls may overlap; each rectangle is in panel coordinates.
        for (const QRect& other : taken) EXPECT_FALSE(at.intersects(other));
        taken.append(at);
    }
    // The full function panel holds exactly eight buttons and boxes.
    EXPECT_EQ(taken.size(), 8);
    SaveShot(*panel, "tiaoke_gongneng_dlg_full");
}

// At 1366x768 and 1280x800 the grid fits across. At 1100x700 the view scrolls sideways.
TEST_F(TiaokeViewTest, TheGridReachesTheViewsBottomAndANarrowViewScrolls) {
    view_->BanjiList()->setCurrentRow(0);
    struct Case {
        QSize size;
        bool scrolls;
        const char* screenshot;
    };
    for (const Case& c : {Case{QSize(1366, 768), false, "tiaoke_view_1366x768"},
                          Case{QSize(1280, 800), false, "tiaoke_view_1280x800"},
                          Case{QSize(1100, 700), true, "tiaoke_view_1100x700"}}) {
        SCOPED_TRACE(c.screenshot);
        view_->resize(c.size);
        QCoreApplication::processEvents();
        CDisplayCourseCtrl* grid = view_->Grid();
        EXPECT_EQ(view_->HorizontalScrollBar()->isVisible(), c.scrolls);
        // The grid ends 5 px above the bottom of the layout area: bottom()+1 is its exclusive
        // edge.
        EXPECT_EQ(grid->geometry().bottom() + 1, view_->LayoutArea().height() - 5);
        // The rows take the grid's height: the last row ends near its bottom, rows beyond 30 px.
        const int rows = grid->CalcHeight(doc_->current.SchoolInfo, 30) / 30;
        EXPECT_GT(CellAt(0)->height(), 30);
        EXPECT_GT(grid->height(), rows * 30);
        // Scrolled to the end, the grid's right edge is in view.
        view_->HorizontalScrollBar()->setValue(view_->HorizontalScrollBar()->maximum());
        const int right = grid->geometry().right() + 1;
        EXPECT_LE(right, view_->width());
        EXPECT_GT(right, view_->width() - 30);
        SaveShot(*view_, c.screenshot);
        view_->HorizontalScrollBar()->setValue(0);
    }
}

TEST_F(TiaokeViewTest, TheTeacherListFollowsTheGroupAndTheTypedInitials) {
    // The character table supplies the initials that StringToInitials reads for the teacher
    // filter.
    ASSERT_TRUE(LoadHanziKu(QStringLiteral(QUORVAN_SOURCE_DIR "/resources/HanziKu.dat")));
    QComboBox* filter = view_->JiaoyanCombo();
    EXPECT_TRUE(filter->isEditable());
    const TeacherInfoTable& teachers = doc_->current.tables.TeacherInfo;
    auto listed = [this] {
        QStringList ids;
        for (int i = 0; i < view_->TeacherList()->count(); ++i)
            ids << view_->TeacherList()->item(i)->data(Qt::UserRole).toString();
        return ids;
    };
    ASSERT_GT(filter->count(), 1);
    filter->setCurrentIndex(1);
    // setCurrentIndex does not emit activated, so the test emits it as a user's choice would.
    Q_EMIT filter->activated(1);
    const QString group = filter->itemData(1).toString();
    QStringList expected;
    for (int i = 0; i < teachers.Count(); ++i) {
        const jgTeacherInfo t = teachers.GetAtInPinyinOrder(i);
        // A teacher belongs to the chosen entry when either its jiaoyanzu or its grade equals the
        // entry's data. The list keeps pinyin order.
        if (t.jiaoyanzu == group || t.grade == group) expected << t.id;
    }
    EXPECT_EQ(listed(), expected);

    // Typed letters: the group's teachers whose initials begin with them.
    filter->setCurrentIndex(0);
    Q_EMIT filter->activated(0);
    ASSERT_EQ(listed().size(), teachers.Count());
    // Takes the first initial of the first teacher in pinyin order and types it in upper case, so
    // the match must ignore case.
    const QString initial = StringToInitials(teachers.GetAtInPinyinOrder(0).quancheng).left(1).toLower();
    filter->lineEdit()->clear();
    QTest::keyClicks(filter->lineEdit(), initial.toUpper());
    expected.clear();
    for (int i = 0; i < teachers.Count(); ++i) {
        const jgTeacherInfo t = teachers.GetAtInPinyinOrder(i);
        if (StringToInitials(t.quancheng).left(1).toLower() == initial) expected << t.id;
    }
    EXPECT_FALSE(expected.isEmpty());
    EXPECT_EQ(listed(), expected);
    EXPECT_EQ(filter->count(), doc_->current.tables.JiaoyanzuInfo.Count() + 1);  // typing adds no entry
}

// After a lesson is selected, the last cell with mark 2 other than the lesson is taken as the
// allowed target of the move.
TEST_F(TiaokeViewTest, AMoveTakesTheReasonBalloonAndTheMiniTablesHighlightAway) {
    view_->BanjiList()->setCurrentRow(0);
    const int lesson = FirstLesson();
    ASSERT_GE(lesson, 0);
    PressOn(CellAt(lesson));
    int target = -1;
    for (int i = 0; i < view_->Session().Cells().size(); ++i) {
        if (i != lesson && view_->Session().Cells()[i].mark == 2) target = i;
    }
    ASSERT_GE(target, 0);
    // What a rest of the pointer on the target left behind: a balloon on its way, marked mini tables.
    CGuanliMinBiaoCtrl* mini = view_->MiniPanel();
    ASSERT_NE(mini, nullptr);
    TimesliceSet marks;
    marks.Insert(view_->Session().Cells()[lesson].lesson.ts);
    mini->ShowMinBiao(0, view_->Session().Cells()[lesson].lesson.teacher, 2, &marks);
    ASSERT_FALSE(mini->Tables()[0].table->Marks().IsEmpty());
    view_->ReasonTip().SetText(Q("OK"));
    view_->ReasonTip().ShowTipAt(10, 10);
    const Timeslice to = view_->Session().Cells()[target].lesson.ts;
    const QString moving = view_->Session().Cells()[lesson].lesson.id;
    PressOn(CellAt(target));
    // After the move, the cell at the target's timeslice holds the moved lesson's id.
    EXPECT_EQ(view_->Session().Cells()[view_->Session().CellIndex(to)].lesson.id, moving);
    // The move must cancel a pending show as well as hide a balloon already shown.
    EXPECT_FALSE(view_->ReasonTip().IsShowPending());
    EXPECT_FALSE(view_->ReasonTip().isVisible());
    EXPECT_TRUE(mini->Tables()[0].table->Marks().IsEmpty());
}

// The reason balloon shows right of the hovered cell, over the cells beside it: a click there reaches
// the cell beneath, as the window system routes it to the widget at that point.
TEST_F(TiaokeViewTest, AClickOnTheReasonBalloonReachesTheCellBeneath) {
    // The grid's first days on the (small) offscreen screen, where points can be clicked.
    view_->move(-500, 0);
    const QRect screen = view_->screen()->geometry();
    view_->BanjiList()->setCurrentRow(0);
    const int lesson = FirstLesson();
    ASSERT_GE(lesson, 0);
    PressOn(CellAt(lesson));
    ASSERT_EQ(view_->Session().SelectionState(), AdjustSession::kGridSelected);
    // Hovering the selected lesson's own cell puts the balloon over its right-hand neighbours.
    CDisplayCourseButton* hovered = CellAt(lesson);
    // The grid's hover notification is emitted directly, the same way the grid reports a pointer
    // resting on a cell.
    CourseButtonNotify hover;
    hover.code = GridCode::kLessonHover;
    hover.button = hovered;
    Q_EMIT view_->Grid()->Notify(&hover);
    CZovToolTipCtrl& tip = view_->ReasonTip();
    ASSERT_TRUE(tip.IsShowPending());
    // Calls the timer slot at once instead of waiting for the show delay.
    tip.OnShowTimer();
    ASSERT_TRUE(tip.isVisible());
    // The window system passes clicks on it through.
    EXPECT_TRUE(tip.windowHandle()->flags() & Qt::WindowTransparentForInput);
    // A click delivered to it all the same (as offscreen) reaches the cell beneath: the grid's click on
    // that cell settles the selection (moved or cancelled) and the balloon goes.
    QPoint at;
    CDisplayCourseButton* beneath = nullptr;
    const QRect body = tip.BodyRect().translated(tip.pos());
    // Finds the first cell other than the hovered one that lies under the balloon's body on
    // screen, and clicks the middle of the overlap.
    for (int i = 0; i < view_->Grid()->CellCount() && beneath == nullptr; ++i) {
        CDisplayCourseButton* cell = view_->Grid()->Cell(i);
        const QRect covered = body & screen & QRect(cell->mapToGlobal(QPoint(0, 0)), cell->size());
        if (cell == hovered || covered.isEmpty()) continue;
        beneath = cell;
        at = covered.center();
    }
    ASSERT_NE(beneath, nullptr);
    int reached = 0;
    // Counts left-press notifications from that cell; exactly one must arrive through the balloon.
    QObject::connect(beneath, &CDisplayCourseButton::Notify, [&reached](CourseButtonNotify* record) {
        reached += record->code == GridCode::kLessonLeftDown;
    });
    QTest::mouseClick(&tip, Qt::LeftButton, Qt::NoModifier, tip.mapFromGlobal(at));
    EXPECT_EQ(reached, 1);
    // The click on the cell settles the selection, whether as a move or a cancel, so nothing stays
    // selected and the balloon is gone.
    EXPECT_EQ(view_->Session().SelectionState(), AdjustSession::kNothingSelected);
    EXPECT_FALSE(tip.isVisible());
}

// Up on the first row and Down on the last row leave the row unchanged. Down elsewhere moves one
// row, and the session's key becomes the new item's id.
TEST_F(TiaokeViewTest, UpDownWalkTheClassListAndEnterIsSwallowed) {
    view_->BanjiList()->setCurrentRow(0);
    view_->setFocus();
    Key(view_.get(), Qt::Key_Up);
    EXPECT_EQ(view_->BanjiList()->currentRow(), 0);
    Key(view_.get(), Qt::Key_Down);
    EXPECT_EQ(view_->BanjiList()->currentRow(), 1);
    EXPECT_EQ(view_->Session().Key(), view_->BanjiList()->item(1)->data(Qt::UserRole).toString());
    Key(view_->Grid(), Qt::Key_Down);  // from inside the grid as well
    EXPECT_EQ(view_->BanjiList()->currentRow(), 2);
    const int last = view_->BanjiList()->count() - 1;
    view_->BanjiList()->setCurrentRow(last);
    Key(view_.get(), Qt::Key_Down);
    EXPECT_EQ(view_->BanjiList()->currentRow(), last);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(view_.get(), &enter);
    // Return is accepted by the view, so it goes no further up the parent chain.
    EXPECT_TRUE(enter.isAccepted());
}

// The panel starts folded. Each unchecked box emits SwitchesChanged once: the first signal has
// switch 0 off and switch 1 still on, and the last has every switch off. The session's checker
// follows the switches, and the selection survives.
TEST_F(TiaokeViewTest, SwitchesPanelRemarksAtOnce) {
    CTiaokeCanshuDlg* panel = view_->CanshuPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->size(), panel->FoldedSize());
    std::vector<CTiaokeCanshuDlg::Switches> sent;
    QObject::connect(panel, &CTiaokeCanshuDlg::SwitchesChanged,
                     [&sent](const CTiaokeCanshuDlg::Switches& s) { sent.push_back(s); });
    view_->BanjiList()->setCurrentRow(0);
    const int lesson = FirstLesson();
    ASSERT_GE(lesson, 0);
    PressOn(CellAt(lesson));
    // Every rule off: only the busy tests of teachers and rooms refuse.
    for (int i = 0; i < CourseCheck::kSwitchCount; ++i) panel->Box(i)->setChecked(false);
    ASSERT_EQ(sent.size(), static_cast<size_t>(CourseCheck::kSwitchCount));
    EXPECT_EQ(sent.back(), CTiaokeCanshuDlg::Switches{});
    EXPECT_EQ(sent.front()[0], 0);
    EXPECT_EQ(sent.front()[1], 1);
    EXPECT_EQ(view_->Session().Checker().check_changdi_kepai, 0);
    EXPECT_EQ(view_->Session().SelectionState(), AdjustSession::kGridSelected);
    // A separate CourseCheck with every switch off computes the expected marks: 2 where
    // CheckSwapCells returns OkText(), 3 otherwise.
    CourseCheck reference(doc_);
    reference.SetAllSwitches(0);
    const jgCourseAll a = view_->Session().Cells()[lesson].lesson;
    for (int i = 0; i < view_->Session().Cells().size(); ++i) {
        const int expected =
            reference.CheckSwapCells(a, view_->Session().Cells()[i].lesson) == OkText() ? 2 : 3;
        EXPECT_EQ(CellAt(i)->mark, expected);
    }
}

// A panel with the pointer resting on it.
class HeldCanshuPanel : public CTiaokeCanshuDlg {
  protected:
    // Acts as if the pointer rests on the panel, so that nothing folds it except the Esc key.
    bool PointerInside() const override { return true; }
};

TEST_F(TiaokeViewTest, SwitchesPanelUnfoldsAndEscFolds) {
    HeldCanshuPanel panel;
    panel.show();
    panel.Box(3)->setChecked(false);
    panel.Unfold();
    // The panel reaches its size over time, so the size is polled for up to 2 s.
    QTRY_COMPARE_WITH_TIMEOUT(panel.size(), panel.FullSize(), 2000);
    SaveShot(panel, "tiaoke_canshu_dlg");
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&panel, &esc);
    QTRY_COMPARE_WITH_TIMEOUT(panel.size(), panel.FoldedSize(), 2000);
    EXPECT_TRUE(panel.isVisible());
    // Esc folds the panel but keeps it visible, and it keeps the box state set before unfolding.
    EXPECT_FALSE(panel.Box(3)->isChecked());
}

TEST_F(TiaokeViewTest, FunctionPanelCommands) {
    tiaoke_gongneng_dlg* panel = view_->GongnengPanel();
    ASSERT_NE(panel, nullptr);
    const auto click = [panel](int command) { panel->Control(command)->click(); };
    // No class selected: nothing is locked.
    view_->ShowBanjiTimetable(doc_->current.tables.BanjiInfo.GetAt(0).id);
    click(tiaoke_gongneng_dlg::kLockTimetable);
    // Sums the lock field over a teacher's lessons in the shared document; 0 means none of them is
    // locked.
    const auto locked = [](const QString& teacher) {
        int n = 0;
        for (int i = 0; i < doc_->current.CourseAll.Count(); ++i) {
            const jgCourseAll l = doc_->current.CourseAll.GetAtInIdOrder(i);
            if (l.teacher == teacher) n += l.lock;
        }
        return n;
    };
    view_->TeacherList()->setCurrentRow(0);
    const QString teacher = view_->Session().Key();
    EXPECT_EQ(locked(teacher), 0);
    // Lock and then unlock return the shared document to its unlocked state for later tests.
    click(tiaoke_gongneng_dlg::kLockTimetable);
    EXPECT_GT(locked(teacher), 0);
    click(tiaoke_gongneng_dlg::kUnlockTimetable);
    EXPECT_EQ(locked(teacher), 0);

    // The mini-table switches are saved and applied (in a data folder of this test's own).
    QTemporaryDir home;
    // QUORVAN_HOME is pointed at a temporary folder so that the course.ini written here is
    // separate, and the former value is restored afterwards.
    const QByteArray formerHome = qgetenv("QUORVAN_HOME");
    qputenv("QUORVAN_HOME", home.path().toUtf8());
    click(tiaoke_gongneng_dlg::kShowMiniTables);
    // With mini tables off, the float control is disabled, the mini panel is hidden, and 0 is
    // saved to course.ini.
    EXPECT_FALSE(panel->Control(tiaoke_gongneng_dlg::kFloatMiniTables)->isEnabled());
    EXPECT_FALSE(view_->MiniPanel()->isVisible());
    EXPECT_EQ(TiaokeXuanxiang::Load(DataFilePath(Q("course.ini"))).auto_xiaokebiao, 0);
    click(tiaoke_gongneng_dlg::kShowMiniTables);
    EXPECT_TRUE(view_->MiniPanel()->isVisible());
    EXPECT_EQ(TiaokeXuanxiang::Load(DataFilePath(Q("course.ini"))).auto_xiaokebiao, 1);
    qputenv("QUORVAN_HOME", formerHome);

    // The all-unplaced button toggles its window: the first click shows it and the second hides
    // it.
    click(tiaoke_gongneng_dlg::kShowAllUnplaced);
    EXPECT_TRUE(view_->AllUnplacedList()->isVisible());
    click(tiaoke_gongneng_dlg::kShowAllUnplaced);
    EXPECT_FALSE(view_->AllUnplacedList()->isVisible());
    // The unplaced window opens shown, its box ticked: the first click hides it.
    ASSERT_TRUE(panel->Control(tiaoke_gongneng_dlg::kShowUnplaced)->isChecked());
    EXPECT_TRUE(view_->UnplacedList()->isVisible());
    click(tiaoke_gongneng_dlg::kShowUnplaced);
    EXPECT_FALSE(view_->UnplacedList()->isVisible());
    click(tiaoke_gongneng_dlg::kShowUnplaced);
    EXPECT_TRUE(view_->UnplacedList()->isVisible());

    panel->resize(panel->FullSize());
    SaveShot(*panel, "tiaoke_gongneng_dlg");
}

TEST_F(TiaokeViewTest, ChangeComparisonFollowsAnExchange) {
    CCourseDoc doc;
    doc.CopyFrom(*doc_);
    // Making the saved lessons equal the current ones leaves the change list empty before the
    // exchange.
    doc.MutableSaved().CourseAll = doc.MutableCurrent().CourseAll;  // as just opened
    CTiaokeView view(doc);
    view.resize(1500, 800);
    view.InitialUpdate();
    view.show();
    view.GongnengPanel()->Control(tiaoke_gongneng_dlg::kShowBiandong)->click();
    CTiaokeBiandongDlg* dlg = view.BiandongDialog();
    ASSERT_NE(dlg, nullptr);
    EXPECT_TRUE(dlg->isVisible());
    view.BanjiList()->setCurrentRow(0);
    const QList<AdjustCell>& cells = view.Session().Cells();
    int from = -1, to = -1;
    // Looks for an ordinary lesson that can move to an empty cell marked 2. A second ClickCell on
    // the same cell cancels the selection before the next lesson is tried.
    for (int i = 0; i < cells.size() && from < 0; ++i) {
        if (cells[i].lesson.type != LessonKind::kOrdinary) continue;
        view.Session().ClickCell(i);
        for (int k = 0; k < cells.size(); ++k) {
            if (cells[k].mark == 2 && cells[k].lesson.type == LessonKind::kNone) to = k;
        }
        if (to >= 0)
            from = i;
        else
            view.Session().ClickCell(i);
    }
    ASSERT_GE(from, 0);
    // A move into an empty cell changes one class and one teacher, so each list in the dialog
    // shows one row.
    view.Session().ClickCell(to);
    EXPECT_EQ(dlg->BanjiList()->count(), 1);
    EXPECT_EQ(dlg->BanjiList()->item(0)->text(), view.BanjiList()->item(0)->text());
    EXPECT_EQ(dlg->TeacherList()->count(), 1);
    SaveShot(*dlg, "tiaoke_biandong_dlg");
}

TEST_F(TiaokeViewTest, SoundnessFindingsLeadToTheirClass) {
    check_course_heli_dlg* dlg = view_->HeliDialog();
    ASSERT_NE(dlg, nullptr);
    view_->ShowHeliDialog();
    dlg->CheckButton()->click();
    // The result list shows one row per finding.
    ASSERT_EQ(dlg->ResultList()->GetItemCount(), dlg->Results().Count());
    SaveShot(*dlg, "check_course_heli_dlg");
    if (dlg->Results().Count() == 0) GTEST_SKIP() << "the scheduled sample has no split lessons";
    view_->BanjiList()->setCurrentRow(0);
    const jgbuheli_course last = dlg->Results().GetAt(dlg->Results().Count() - 1);
    // Selecting the last row shows that finding's class in the mini panel's first table.
    dlg->ResultList()->setCurrentItem(dlg->ResultList()->topLevelItem(dlg->Results().Count() - 1));
    EXPECT_EQ(view_->MiniPanel()->Tables()[0].id, last.banji);
    // HeliGoto switches both the session and the class list selection to the finding's class.
    Q_EMIT dlg->HeliGoto(last);
    EXPECT_EQ(view_->Session().Key(), last.banji);
    ASSERT_FALSE(view_->BanjiList()->selectedItems().isEmpty());
    EXPECT_EQ(view_->BanjiList()->selectedItems()[0]->data(Qt::UserRole).toString(), last.banji);
}

// The texts of one column of a list's rows as drawn (a text may be drawn in pieces), and whether every
// text of the list shows its glyphs whole.
struct ShownColumn {
    QStringList rows;
    bool whole = true;
};
// Builds the column's texts from what was painted. Pieces are grouped by row and then by left
// edge, and QMap's key order joins them from left to right. Blank pieces are skipped. whole is
// checked for every piece, even those outside the column, and allows 0.01 px for floating-point
// rounding.
ShownColumn ShownTexts(CZovListCtrl& list, int column) {
    QMap<int, QMap<double, QString>> pieces;  // by row, then by left edge
    ShownColumn shown;
    const QHeaderView* header = list.header();
    for (const testing::DrawnText& t : testing::TextsDrawnBy(*list.viewport())) {
        if (t.text.trimmed().isEmpty()) continue;
        const QRectF full = QFontMetricsF(t.font).tightBoundingRect(t.text);
        shown.whole = shown.whole && t.ink.width() + 0.01 >= full.width();
        const QPoint at = t.ink.center().toPoint();
        // Skips pieces whose centre falls in another header section.
        if (header->logicalIndexAt(at.x()) != column) continue;
        pieces[list.indexAt(at).row()][t.ink.left()] += t.text;
    }
    for (const QMap<double, QString>& row : pieces) shown.rows << QStringList(row.values()).join(QString());
    return shown;
}

// "不合理的课" gives "原因" the width the other columns leave: at its size a reason shows whole; in a window
// too narrow for it, it ends in an ellipsis, never cut without one.
TEST_F(TiaokeViewTest, SoundnessReasonsShowWholeOrEndInAnEllipsis) {
    check_course_heli_dlg* dlg = view_->HeliDialog();
    ASSERT_NE(dlg, nullptr);
    view_->ShowHeliDialog();
    dlg->CheckButton()->click();
    jgbuheli_course split;
    split.reason = 2;
    const QString longest = BuheliReasonText(split);
    CZovListCtrl* list = dlg->ResultList();
    bool listed = false;
    for (int row = 0; row < list->GetItemCount(); ++row)
        listed = listed || list->GetItemText(row, 4) == longest;
    ASSERT_TRUE(listed) << "the scheduled sample has no lesson split over both halves of a day";
    const QString ellipsis(QChar(0x2026));
    const struct {
        int width;
        bool whole;
    } sizes[] = {{640, true}, {1000, true}, {520, false}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(size.width);
        dlg->resize(size.width, 400);
        QCoreApplication::processEvents();
        const QHeaderView* header = list->header();
        // Column 4 extends to the viewport's right edge at every width.
        EXPECT_GE(header->sectionViewportPosition(4) + header->sectionSize(4), list->viewport()->width());
        const ShownColumn reasons = ShownTexts(*list, 4);
        EXPECT_TRUE(reasons.whole);
        bool seen = false;
        for (const QString& text : reasons.rows) {
            if (size.whole)
                seen = seen || text == longest;
            else
                seen = seen || (text.endsWith(ellipsis) && longest.startsWith(text.chopped(1)));
        }
        EXPECT_TRUE(seen) << reasons.rows.join(u'|').toStdString();
    }
}

}  // namespace
}  // namespace quorvan

// The manual adjustment view in the running program, filled from the scheduled large sample school:
// its windows while another tab is in front (and the print workbench's panels while the view is), where
// its windows open, and its grid, mini tables and panels in a main window of the usual screen sizes.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMdiSubWindow>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QWindow>

#include "adjust/adjust_forms_entry.h"
#include "adjust/tiaoke_view.h"
#include "grids/display_min_biao_ctrl.h"
#include "grids/grid_headers.h"
#include "grids/scheduled_sample.h"
#include "print/views/print_course_panels.h"
#include "print/views/print_forms_entry.h"
#include "shell/child_frame.h"
#include "shell/main_client_area.h"
#include "tests/adjust_view/unplaced_window.h"
#include "tests/shell/form_view_test.h"

namespace quorvan::shelltest {
namespace adjust_window_test {

constexpr int kAdjustForm = 32812;  // "人工调课"
constexpr int kPrintForm = 32819;   // "打印课程表"

// A widget's rectangle in the coordinates of another widget of the same window.
QRect RectIn(const QWidget* widget, const QWidget* in) {
    return QRect(widget->mapTo(in, QPoint(0, 0)), widget->size());
}

class AdjustViewWindowTest : public FormViewTest {
  protected:
    void SetUp() override {
        FormViewTest::SetUp();
        RegisterAdjustForms(handlers_);
        RegisterPrintForms(handlers_);
    }
    // The scheduled large school opened in a main window of the size.
    void StartLarge(QSize size) {
        CCourseDoc doc;
        grids_testing::FillScheduledSample(doc, SampleSize::kLarge, 1);
        ScriptedPrompt quiet;
        EXPECT_EQ(SaveCourseFileAs(doc, Path("large.ruz"), quiet), QString());
        frame_ = &Start({doc.Path()});
        frame_->resize(size);
        frame_->show();
    }
    // The same with the adjustment view open on its first class.
    CTiaokeView* OpenAdjusting(QSize size) {
        StartLarge(size);
        adjustFrame_ = frame_->OpenForm(kAdjustForm);
        if (adjustFrame_ == nullptr) return nullptr;
        auto* view = qobject_cast<CTiaokeView*>(adjustFrame_->widget());
        view->BanjiList()->setCurrentRow(0);
        // The window of unplaced lessons comes after the view's first paint.
        AwaitUnplacedWindow(*view);
        return view;
    }
    void Front(QMdiSubWindow* tab) {
        frame_->ClientArea()->setActiveSubWindow(tab);
        QCoreApplication::processEvents();
    }
    // The main window as the user sees it: with the windows of its own that lie over it.
    void Shot(const char* name, const QList<QWidget*>& windows) {
        QPixmap shot = frame_->grab();
        QPainter painter(&shot);
        for (QWidget* window : windows) {
            if (window->isVisible())
                painter.drawPixmap(window->mapToGlobal(QPoint(0, 0)) - frame_->mapToGlobal(QPoint(0, 0)),
                                   window->grab());
        }
        painter.end();
        const QString dir = QStringLiteral(QUORVAN_SCREENSHOT_DIR);
        ASSERT_TRUE(QDir().mkpath(dir));
        EXPECT_TRUE(shot.save(dir + QLatin1Char('/') + QString::fromLatin1(name)));
    }

    CMainFrame* frame_ = nullptr;
    CChildFrame* adjustFrame_ = nullptr;
};

// What reaches the screen while the view opens, in order: the view's paints (filled or not yet), the
// showing of its window of unplaced lessons and the paints of that window's list with the number of
// buttons on it.
class OpeningWatch : public QObject {
  public:
    QStringList seen;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (auto* view = qobject_cast<CTiaokeView*>(watched); view && event->type() == QEvent::Paint) {
            const bool filled = view->BanjiList()->count() > 0 && view->Grid()->CellCount() > 0;
            seen << (filled ? QStringLiteral("view filled") : QStringLiteral("view blank"));
        }
        if (qobject_cast<CDisplayNoCourseCtrl*>(watched) && event->type() == QEvent::Show &&
            static_cast<QWidget*>(watched)->isWindow())
            seen << QStringLiteral("unplaced window");
        if (event->type() == QEvent::Paint && watched->parent() != nullptr) {
            auto* list = qobject_cast<CDisplayNoCourseCtrl*>(watched->parent());
            if (list != nullptr && watched == list->viewport()) {
                int shown = 0;
                for (int i = 0; i < list->ButtonCount(); ++i) shown += list->Button(i)->isVisible();
                seen << QStringLiteral("unplaced painted %1").arg(shown);
            }
        }
        return false;
    }
};

// The view opens in one paint, filled (nothing is painted while it is filled), and its window of unplaced
// lessons appears only after it, painted at once with its buttons: a class picked as the view opens
// is on the window's first paint, never an empty window before the view.
TEST_F(AdjustViewWindowTest, TheUnplacedWindowAppearsAfterTheFilledViewWithItsButtons) {
    StartLarge(QSize(1366, 768));
    // The first class with a lesson of each of three subjects taken off the timetable.
    CCourseDoc& doc = Doc();
    grids_testing::TakeOffFirstClassSubjects(doc, 3);
    QCoreApplication::processEvents();
    OpeningWatch watch;
    qApp->installEventFilter(&watch);
    adjustFrame_ = frame_->OpenForm(kAdjustForm);
    ASSERT_NE(adjustFrame_, nullptr);
    const QStringList opened = watch.seen;
    auto* view = qobject_cast<CTiaokeView*>(adjustFrame_->widget());
    view->BanjiList()->setCurrentRow(0);
    const int buttons = view->UnplacedList()->ButtonCount();
    ASSERT_EQ(buttons, 3);
    AwaitUnplacedWindow(*view);
    QCoreApplication::processEvents();
    qApp->removeEventFilter(&watch);
    const std::string all = watch.seen.join(Q(", ")).toStdString();
    // Nothing reached the screen while the view was made and filled; then the filled view came first.
    EXPECT_EQ(opened, QStringList{}) << opened.join(Q(", ")).toStdString();
    EXPECT_FALSE(watch.seen.contains(Q("view blank"))) << all;
    ASSERT_FALSE(watch.seen.isEmpty());
    EXPECT_EQ(watch.seen.first(), Q("view filled")) << all;
    // The window after it, its first paint with the class's buttons.
    EXPECT_GT(watch.seen.indexOf(Q("unplaced window")), 0) << all;
    const QStringList windowPaints = watch.seen.filter(Q("unplaced painted"));
    ASSERT_FALSE(windowPaints.isEmpty()) << all;
    EXPECT_EQ(windowPaints.first(), Q("unplaced painted %1").arg(buttons)) << all;
}

TEST_F(AdjustViewWindowTest, TheUnplacedWindowsStayBehindWhileAnotherTabIsInFront) {
    CTiaokeView* view = OpenAdjusting(QSize(1366, 768));
    ASSERT_NE(view, nullptr);
    CDisplayNoCourseCtrl* unplaced = view->UnplacedList();
    CDisplayNoCourseCtrl_all* all = view->AllUnplacedList();
    QAbstractButton* unplacedBox = view->GongnengPanel()->Control(tiaoke_gongneng_dlg::kShowUnplaced);
    view->GongnengPanel()->Control(tiaoke_gongneng_dlg::kShowAllUnplaced)->click();
    ASSERT_TRUE(unplaced->isVisible() && all->isVisible());

    CChildFrame* print = frame_->OpenForm(kPrintForm);
    ASSERT_NE(print, nullptr);
    QCoreApplication::processEvents();
    ASSERT_EQ(frame_->ClientArea()->currentSubWindow(), print);
    EXPECT_FALSE(unplaced->isVisible());
    EXPECT_FALSE(all->isVisible());
    Shot("tiaoke_view_behind_print_1366x768.png", {unplaced, all});

    // Back in front, the windows come back as their boxes say.
    Front(adjustFrame_);
    EXPECT_TRUE(unplaced->isVisible());
    EXPECT_TRUE(all->isVisible());
    unplacedBox->click();
    Front(print);
    Front(adjustFrame_);
    EXPECT_FALSE(unplaced->isVisible());
    EXPECT_TRUE(all->isVisible());
    unplacedBox->click();
    EXPECT_TRUE(unplaced->isVisible());

    // The other tab closed, the view is in front again with its windows.
    Front(print);
    print->close();
    QCoreApplication::processEvents();
    ASSERT_EQ(frame_->ClientArea()->currentSubWindow(), adjustFrame_);
    EXPECT_TRUE(unplaced->isVisible());
    EXPECT_TRUE(all->isVisible());
}

// Every window of the adjustment view and of the print workbench is on screen only while its view's tab
// is in front; a window closed while its view is in front stays closed when the view comes back.
TEST_F(AdjustViewWindowTest, EveryWindowOfAViewIsOnScreenOnlyWhileItsTabIsInFront) {
    CTiaokeView* view = OpenAdjusting(QSize(1366, 768));
    ASSERT_NE(view, nullptr);
    tiaoke_gongneng_dlg* functions = view->GongnengPanel();
    functions->Control(tiaoke_gongneng_dlg::kShowBiandong)->click();
    functions->Control(tiaoke_gongneng_dlg::kShowHeliCheck)->click();
    functions->Control(tiaoke_gongneng_dlg::kFloatMiniTables)->click();
    view->FloatingTables().Open(Doc().current.tables.TeacherInfo.GetAtInPinyinOrder(0).id, 2, nullptr);
    ASSERT_EQ(view->FloatingTables().Teachers().size(), 1);
    const QList<QWidget*> adjusting{view->UnplacedList(), view->BiandongDialog(), view->HeliDialog(),
                                    view->MiniPanel(), view->FloatingTables().Teachers()[0].table};
    for (QWidget* window : adjusting) {
        ASSERT_TRUE(window->isWindow() && window->isVisible()) << window->windowTitle().toStdString();
    }

    CChildFrame* print = frame_->OpenForm(kPrintForm);
    ASSERT_NE(print, nullptr);
    QCoreApplication::processEvents();
    for (QWidget* window : adjusting)
        EXPECT_FALSE(window->isVisible()) << window->windowTitle().toStdString();
    for (const char* button : {"show_print", "show_settings", "show_export"})
        print->widget()->findChild<QAbstractButton*>(Q(button))->click();
    const QList<PrintCoursePanel*> panels = print->widget()->findChildren<PrintCoursePanel*>();
    ASSERT_EQ(panels.size(), 3);
    for (PrintCoursePanel* panel : panels) ASSERT_TRUE(panel->isVisible());

    Front(adjustFrame_);
    for (QWidget* window : adjusting) EXPECT_TRUE(window->isVisible()) << window->windowTitle().toStdString();
    for (PrintCoursePanel* panel : panels) EXPECT_FALSE(panel->isVisible()) << panel->Panel();
    Shot("tiaoke_view_windows_1366x768.png", adjusting);

    view->HeliDialog()->close();
    Front(print);
    for (PrintCoursePanel* panel : panels) EXPECT_TRUE(panel->isVisible()) << panel->Panel();
    panels[0]->close();
    Front(adjustFrame_);
    EXPECT_FALSE(view->HeliDialog()->isVisible());
    EXPECT_TRUE(view->BiandongDialog()->isVisible());
    Front(print);
    EXPECT_FALSE(panels[0]->isVisible());
    EXPECT_TRUE(panels[1]->isVisible());
}

// The print workbench's panels, opened by their buttons, moved and sized by the user, come back where
// they were after the adjustment view's tab was in front, round after round, wherever the window manager
// put them meanwhile.
TEST_F(AdjustViewWindowTest, ThePrintWorkbenchPanelsComeBackWhereTheyWereLeft) {
    StartLarge(QSize(1366, 768));
    CChildFrame* print = frame_->OpenForm(kPrintForm);
    ASSERT_NE(print, nullptr);
    for (const char* button : {"show_print", "show_settings", "show_export"})
        print->widget()->findChild<QAbstractButton*>(Q(button))->click();
    QCoreApplication::processEvents();
    const QList<PrintCoursePanel*> panels = print->widget()->findChildren<PrintCoursePanel*>();
    ASSERT_EQ(panels.size(), 3);
    panels[0]->move(panels[0]->pos() + QPoint(-120, 60));
    panels[1]->resize(panels[1]->size() + QSize(30, 40));
    QList<QRect> placed;
    for (PrintCoursePanel* panel : panels) placed << QRect(panel->frameGeometry().topLeft(), panel->size());
    adjustFrame_ = frame_->OpenForm(kAdjustForm);
    ASSERT_NE(adjustFrame_, nullptr);
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        Front(adjustFrame_);
        for (PrintCoursePanel* panel : panels) {
            ASSERT_FALSE(panel->isVisible());
            panel->move(panel->pos() + QPoint(10, 39));
        }
        Front(print);
        for (int i = 0; i < panels.size(); ++i) {
            ASSERT_TRUE(panels[i]->isVisible());
            EXPECT_EQ(QRect(panels[i]->frameGeometry().topLeft(), panels[i]->size()), placed[i]) << i;
        }
    }
}

// "小课表浮动显示": the mini-timetable panel becomes a tool window of the main window (kept above it by the
// window system), inside the screen.
TEST_F(AdjustViewWindowTest, TheFloatingMiniTablePanelOpensOnScreenAboveTheMainWindow) {
    CTiaokeView* view = OpenAdjusting(QSize(1366, 768));
    ASSERT_NE(view, nullptr);
    QWidget* panel = view->MiniPanel();
    ASSERT_FALSE(panel->isWindow());
    view->GongnengPanel()->Control(tiaoke_gongneng_dlg::kFloatMiniTables)->click();
    ASSERT_TRUE(panel->isWindow() && panel->isVisible());
    EXPECT_EQ(panel->windowType(), Qt::Tool);
    ASSERT_NE(panel->windowHandle(), nullptr);
    EXPECT_EQ(panel->windowHandle()->transientParent(), frame_->windowHandle());
    EXPECT_TRUE(panel->screen()->availableGeometry().contains(panel->frameGeometry()))
        << panel->frameGeometry().y() << " " << panel->frameGeometry().height();
    Shot("tiaoke_view_floating_mini_1366x768.png", {panel, view->UnplacedList()});
}

// The window of unplaced lessons opens on screen over no part of the grid's header row and neither
// panel strip ("选择/取消各种限制", "其它功能"), nor does the window of all unplaced lessons beside it: as
// opened here, and in main windows filling screens of the usual sizes and a large one.
TEST_F(AdjustViewWindowTest, TheUnplacedWindowsOpenClearOfTheHeaderRowAndThePanelStrips) {
    CTiaokeView* view = OpenAdjusting(QSize(1366, 768));
    ASSERT_NE(view, nullptr);
    const auto onScreen = [](const QWidget* w, QSize size) {
        return QRect(w->mapToGlobal(QPoint(0, 0)), size);
    };
    const auto keepClear = [&] {
        CDisplayCourseCtrl* grid = view->Grid();
        QRect header = onScreen(grid->Corner(), grid->Corner()->size());
        for (const CRestrictedStatic* day : grid->Headers()) header |= onScreen(day, day->size());
        return QList<QRect>{header, onScreen(view->CanshuPanel(), view->CanshuPanel()->FoldedSize()),
                            onScreen(view->GongnengPanel(), view->GongnengPanel()->FoldedSize())};
    };
    const QRect opened = view->UnplacedList()->frameGeometry();
    EXPECT_TRUE(view->screen()->availableGeometry().contains(opened));
    for (const QRect& clear : keepClear()) EXPECT_FALSE(opened.intersects(clear));
    for (const QSize size : {QSize(1366, 768), QSize(1280, 800), QSize(1920, 1080)}) {
        SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()));
        frame_->resize(size);
        QCoreApplication::processEvents();
        const QRect screen = frame_->frameGeometry();
        const QRect first = view->UnplacedWindowPlace(screen);
        const QRect second = first.adjusted(-50, 30, 0, 0);
        EXPECT_TRUE(screen.contains(first));
        EXPECT_TRUE(screen.contains(second));
        for (const QRect& clear : keepClear()) {
            EXPECT_FALSE(first.intersects(clear));
            EXPECT_FALSE(second.intersects(clear));
        }
    }
}

// The grid's last row, the mini tables' last rows and the unfolded panels lie inside what the view
// shows, in a main window of 1366 × 768 and 1280 × 800 and after the window is resized.
TEST_F(AdjustViewWindowTest, EveryRowAndPanelLiesInsideTheViewAtTheUsualSizes) {
    CTiaokeView* view = OpenAdjusting(QSize(1366, 768));
    ASSERT_NE(view, nullptr);
    const struct Case {
        QSize window;
        const char* screenshot;
    } cases[] = {
        {QSize(1366, 768), "tiaoke_view_main_1366x768.png"},
        {QSize(1280, 800), "tiaoke_view_main_1280x800.png"},
        {QSize(1100, 650), nullptr},
        {QSize(1600, 900), nullptr},
        {QSize(1366, 768), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.window.width()) + "x" + std::to_string(c.window.height()));
        frame_->resize(c.window);
        QCoreApplication::processEvents();
        // What the view shows: its width and height less the scroll bars over its edges.
        const QRect shown(
            0, 0,
            view->width() - (view->VerticalScrollBar()->isVisible() ? view->VerticalScrollBar()->width() : 0),
            view->height() -
                (view->HorizontalScrollBar()->isVisible() ? view->HorizontalScrollBar()->height() : 0));
        CDisplayCourseCtrl* grid = view->Grid();
        ASSERT_GT(grid->CellCount(), 0);
        QWidget* last = grid->CellWidget(grid->CellCount() - 1);
        EXPECT_TRUE(grid->viewport()->rect().contains(last->geometry()));
        EXPECT_EQ(last->geometry().bottom(), grid->viewport()->rect().bottom());
        // Its whole height in view (the view scrolls when smaller than its layout: scrolled down).
        QScrollBar* down = view->VerticalScrollBar();
        EXPECT_EQ(down->isVisible(), c.window.height() < 700);
        down->setValue(down->maximum());
        const QRect placed = RectIn(grid, view);
        EXPECT_GE(placed.top(), shown.top() - down->value());
        EXPECT_LE(placed.bottom(), shown.bottom());
        down->setValue(0);
        // The mini tables end their last rows inside their content, in view unless they scroll.
        ASSERT_NE(view->MiniPanel(), nullptr);
        for (const CDisplayMinBiao& mini : view->MiniPanel()->Tables()) {
            QWidget* lastMini = mini.table->CellWidget(mini.table->CellCount() - 1);
            EXPECT_LE(lastMini->geometry().bottom() + 1, mini.table->ContentSize().height());
            if (!mini.table->verticalScrollBar()->isVisible()) {
                EXPECT_TRUE(mini.table->viewport()->rect().contains(lastMini->geometry()));
            }
        }
        // Unfolded, the panels stay whole in view.
        for (FoldingPanel* panel : {static_cast<FoldingPanel*>(view->GongnengPanel()),
                                    static_cast<FoldingPanel*>(view->CanshuPanel())}) {
            panel->resize(panel->FullSize());
            EXPECT_TRUE(shown.contains(panel->geometry()));
            panel->resize(panel->FoldedSize());
        }
        if (c.screenshot != nullptr) {
            view->GongnengPanel()->resize(view->GongnengPanel()->FullSize());
            Shot(c.screenshot, {view->UnplacedList()});
            view->GongnengPanel()->resize(view->GongnengPanel()->FoldedSize());
        }
    }
}

}  // namespace adjust_window_test
}  // namespace quorvan::shelltest

#include "controls/view_windows.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSignalSpy>
#include <QWidget>
#include <algorithm>
#include <memory>

namespace quorvan::testing {
namespace {

// A view in a tab of a tabbed area beside another tab, with two tool windows of its own.
struct TabbedView {
    QMdiArea area;
    QWidget* view = new QWidget;
    QMdiSubWindow* tab = area.addSubWindow(view);
    QMdiSubWindow* other = area.addSubWindow(new QWidget);
    ViewWindows* windows = new ViewWindows(view);
    QWidget* first = new QWidget(view, Qt::Tool);
    QWidget* second = new QWidget(view, Qt::Tool);

    TabbedView() {
        area.resize(400, 300);
        area.show();
        area.setActiveSubWindow(tab);
        windows->Add(first);
        windows->Add(second);
    }
};

TEST(ViewWindowsTest, WindowsComeBackWithTheirTabAsTheyWereLeft) {
    TabbedView t;
    ASSERT_TRUE(t.windows->InFront());
    t.windows->SetShown(t.first, true);
    t.windows->SetShown(t.second, true);
    EXPECT_TRUE(t.first->isVisible() && t.second->isVisible());
    t.second->close();  // by the user: it stays away
    t.area.setActiveSubWindow(t.other);
    EXPECT_FALSE(t.windows->InFront());
    EXPECT_FALSE(t.first->isVisible());
    // Asked for while the tab is behind, a window waits for it; shown directly, it goes at once.
    t.windows->SetShown(t.first, false);
    t.windows->SetShown(t.second, true);
    EXPECT_FALSE(t.second->isVisible());
    auto* third = new QWidget(t.view, Qt::Tool);
    t.windows->Add(third);
    third->show();
    QCoreApplication::processEvents();
    EXPECT_FALSE(third->isVisible());
    // A window deleted or made a part of its parent leaves the rule.
    delete t.first;
    t.area.setActiveSubWindow(t.tab);
    EXPECT_TRUE(t.second->isVisible());
    EXPECT_TRUE(third->isVisible());
    third->setParent(t.view, Qt::Widget);
    third->hide();
    t.view->hide();
    t.view->show();
    EXPECT_FALSE(third->isVisible());
    EXPECT_TRUE(t.second->isVisible());
    t.view->hide();
    EXPECT_FALSE(t.second->isVisible());
}

// The main window losing the focus and its tabbed area's activation going to nobody (as when another
// application is activated): no tab is activated, the tab in front stays in front, so the view's windows
// stay as they are, on screen while their tab is in front and away while the other is.
TEST(ViewWindowsTest, WindowsStayAsTheyAreWhenTheMainWindowLosesTheFocus) {
    for (const bool inFront : {true, false}) {
        SCOPED_TRACE(inFront ? "the view's tab in front" : "the other tab in front");
        TabbedView t;
        t.area.setViewMode(QMdiArea::TabbedView);
        t.windows->SetShown(t.first, true);
        t.windows->SetShown(t.second, false);
        t.area.setActiveSubWindow(inFront ? t.tab : t.other);
        t.area.activateWindow();
        QCoreApplication::processEvents();
        ASSERT_EQ(QApplication::activeWindow(), &t.area);
        ASSERT_EQ(t.first->isVisible(), inFront);

        QMdiSubWindow* front = t.area.currentSubWindow();
        QSignalSpy activated(&t.area, &QMdiArea::subWindowActivated);
        QApplication::setActiveWindow(nullptr);
        t.area.setActiveSubWindow(nullptr);
        QCoreApplication::processEvents();
        ASSERT_NE(QApplication::activeWindow(), &t.area);
        ASSERT_TRUE(std::any_of(activated.begin(), activated.end(), [](const QList<QVariant>& signal) {
            return signal.at(0).value<QMdiSubWindow*>() == nullptr;
        }));
        ASSERT_EQ(t.area.currentSubWindow(), front);
        EXPECT_EQ(t.windows->InFront(), inFront);
        EXPECT_EQ(t.first->isVisible(), inFront);
        EXPECT_FALSE(t.second->isVisible());

        // The focus back: the same tab in front, the same windows.
        t.area.activateWindow();
        QCoreApplication::processEvents();
        EXPECT_EQ(t.first->isVisible(), inFront);
        EXPECT_FALSE(t.second->isVisible());
    }
}

// Where a window stands on the screen: its frame's top left corner and its size.
QRect FramePlace(const QWidget* window) { return QRect(window->frameGeometry().topLeft(), window->size()); }

// The other tab in front and back again; meanwhile the window system moves the hidden windows, as a
// window manager that places a window anew at every showing does.
void RoundTrip(TabbedView& t, QPoint movedBy) {
    t.area.setActiveSubWindow(t.other);
    for (QWidget* window : {t.first, t.second}) window->move(window->pos() + movedBy);
    t.area.setActiveSubWindow(t.tab);
    QCoreApplication::processEvents();
}

TEST(ViewWindowsTest, WindowsComeBackWithTheirTabWhereTheyWereLeft) {
    TabbedView t;
    t.first->setGeometry(300, 200, 240, 160);
    t.second->setGeometry(620, 90, 180, 300);
    t.windows->SetShown(t.first, true);
    t.windows->SetShown(t.second, true);
    QCoreApplication::processEvents();
    // Put by the user: the first moved and sized by its frame, the second left as it opened.
    t.first->resize(260, 150);
    t.first->move(t.first->pos() + QPoint(-40, 25));
    const QRect first = FramePlace(t.first);
    const QRect second = FramePlace(t.second);
    ASSERT_NE(t.first->frameGeometry().topLeft(), t.first->geometry().topLeft());  // the frame counts
    for (int trip = 1; trip <= 4; ++trip) {
        SCOPED_TRACE(trip);
        RoundTrip(t, QPoint(10, 39));
        ASSERT_TRUE(t.first->isVisible() && t.second->isVisible());
        EXPECT_EQ(FramePlace(t.first), first);
        EXPECT_EQ(FramePlace(t.second), second);
    }
    // Closed by the user and shown again by the view, a window opens where it was closed.
    t.second->close();
    t.second->move(0, 0);
    t.second->show();
    EXPECT_EQ(FramePlace(t.second), second);
    // Made a part of its parent and a window again, it opens where it is put then.
    t.first->setParent(t.view, Qt::Widget);
    t.first->setParent(t.view, Qt::Tool);
    t.first->setGeometry(50, 60, 200, 100);
    t.windows->SetShown(t.first, true);
    EXPECT_EQ(t.first->geometry(), QRect(50, 60, 200, 100));
}

// The stacking a window takes as it is shown or raised, the lowest first: each Show or ZOrderChange
// puts its window on top.
class StackWatch : public QObject {
  public:
    explicit StackWatch(const QList<QWidget*>& windows) {
        for (QWidget* window : windows) window->installEventFilter(this);
    }
    QList<QObject*> stack;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show || event->type() == QEvent::ZOrderChange) {
            stack.removeAll(watched);
            stack.append(watched);
        }
        return false;
    }
};

TEST(ViewWindowsTest, WindowsComeBackStackedAsTheyWere) {
    TabbedView t;
    auto* third = new QWidget(t.view, Qt::Tool);
    t.windows->SetShown(third, true);
    t.windows->SetShown(t.first, true);
    t.windows->SetShown(t.second, true);
    QCoreApplication::processEvents();
    // Brought up by the user (activated) and by the view (raised): from the lowest, second, first, third.
    t.first->activateWindow();
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), t.first);
    third->raise();
    t.area.activateWindow();
    QCoreApplication::processEvents();
    const QList<QObject*> stacked{t.second, t.first, third};

    StackWatch watch({t.first, t.second, third});
    t.area.setActiveSubWindow(t.other);
    t.area.setActiveSubWindow(t.tab);
    QCoreApplication::processEvents();
    EXPECT_EQ(watch.stack, stacked);
    // A window shown anew goes on top; the others keep their order.
    t.second->hide();
    t.windows->SetShown(t.second, true);
    watch.stack.clear();
    t.area.setActiveSubWindow(t.other);
    t.area.setActiveSubWindow(t.tab);
    EXPECT_EQ(watch.stack, (QList<QObject*>{t.first, third, t.second}));
}

}  // namespace
}  // namespace quorvan::testing

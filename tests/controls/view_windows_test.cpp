#include "controls/view_windows.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QWidget>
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

}  // namespace
}  // namespace quorvan::testing

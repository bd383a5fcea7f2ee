#pragma once
// The whole program under a real window manager (openbox on a screen of its own, given by
// scripts/with_window_manager.sh): the medium sample school opened in a main window maximised on the
// screen, and the waits for what the window manager makes of the program's windows.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QWidget>

#include "adjust/tiaoke_view.h"
#include "shell/child_frame.h"
#include "shell/main_client_area.h"
#include "tests/program/program_form_test.h"
#include "tests/window_manager/x11_windows.h"

// Rectangles and points in failure messages as numbers.
inline void PrintTo(const QRect& rect, std::ostream* out) {
    *out << rect.x() << "," << rect.y() << " " << rect.width() << "x" << rect.height();
}
inline void PrintTo(const QPoint& point, std::ostream* out) { *out << point.x() << "," << point.y(); }

namespace quorvan::wmtest {

using shelltest::OnScreen;

constexpr int kAdjustForm = 32812;  // "人工调课"
constexpr int kPrintForm = 32819;   // "打印课程表"

// A window the window manager shows: mapped, in its normal state, on screen.
inline bool OnScreenNow(const QWidget* window) {
    const xcb_window_t x = XWindow(window);
    return WmState(x) == 1 && Viewable(x);
}
// A window off the screen: not viewable (withdrawn or minimised).
inline bool OffScreenNow(const QWidget* window) {
    return window->windowHandle() == nullptr || !Viewable(XWindow(window));
}

class WindowManagerTest : public shelltest::ProgramFormTest {
  protected:
    void SetUp() override {
        ProgramFormTest::SetUp();
        // Without a window manager these cases would test nothing of what they name: they fail.
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"))
            << "run through scripts/with_window_manager.sh (ctest does)";
        ASSERT_FALSE(WindowManagerName().isEmpty()) << "no window manager has taken the screen";
    }

    // The main window over the medium sample, maximised by the window manager on the screen.
    CMainFrame& StartMaximised() {
        frame_ = &Start({WriteTimetable("medium.ruz", SampleSize::kMedium)});
        frame_->showMaximized();
        AwaitMaximised();
        return *frame_;
    }
    // The main window over the medium sample in the size it opens with, placed by the window manager.
    CMainFrame& StartInItsSize() {
        frame_ = &Start({WriteTimetable("medium.ruz", SampleSize::kMedium)});
        EXPECT_TRUE(WaitUntil([this] {
                        return OnScreenNow(frame_) && frame_->geometry() == InsideOnScreen(XWindow(frame_));
                    }) &&
                    AwaitWindowManager())
            << "the main window did not open";
        EXPECT_NE(FrameOnScreen(XWindow(frame_)), frame_->screen()->availableGeometry());
        return *frame_;
    }
    // The main window maximised by the user through the window manager, as its maximise button does.
    void MaximiseByUser() {
        Maximise(XWindow(frame_));
        AwaitMaximised();
    }
    // The maximised main window given back its own size by the user through the window manager.
    void UnmaximiseByUser() {
        Unmaximise(XWindow(frame_));
        EXPECT_TRUE(WaitUntil([this] {
                        return OnScreenNow(frame_) &&
                               !NetWmState(XWindow(frame_))
                                    .contains(QStringLiteral("_NET_WM_STATE_MAXIMIZED_VERT")) &&
                               FrameOnScreen(XWindow(frame_)) != frame_->screen()->availableGeometry() &&
                               frame_->geometry() == InsideOnScreen(XWindow(frame_));
                    }) &&
                    AwaitWindowManager())
            << "the main window stayed maximised";
    }
    // Waits until the window manager has maximised the main window and the program has taken its size.
    void AwaitMaximised() {
        const QRect available = frame_->screen()->availableGeometry();
        EXPECT_TRUE(
            WaitUntil([this, available] {
                return OnScreenNow(frame_) &&
                       NetWmState(XWindow(frame_)).contains(QStringLiteral("_NET_WM_STATE_MAXIMIZED_VERT")) &&
                       FrameOnScreen(XWindow(frame_)) == available &&
                       frame_->geometry() == InsideOnScreen(XWindow(frame_));
            }) &&
            AwaitWindowManager())
            << "the main window was not maximised";
    }
    // "人工调课" opened on its first class, its window of unplaced lessons on screen.
    CTiaokeView* OpenAdjusting() {
        adjustTab_ = frame_->OpenForm(kAdjustForm);
        if (adjustTab_ == nullptr) return nullptr;
        auto* view = qobject_cast<CTiaokeView*>(adjustTab_->widget());
        view->BanjiList()->setCurrentRow(0);
        EXPECT_TRUE(WaitUntil([view] { return OnScreenNow(view->UnplacedList()); }));
        return view;
    }
    // Puts the tab in front as a click on its label does.
    void Front(QMdiSubWindow* tab) { frame_->ClientArea()->setActiveSubWindow(tab); }
    // Waits until every window is on screen (off the screen), and the window manager has done with them.
    static bool AwaitOnScreen(const QList<QWidget*>& windows) { return AwaitEvery(windows, OnScreenNow); }
    static bool AwaitOffScreen(const QList<QWidget*>& windows) { return AwaitEvery(windows, OffScreenNow); }
    static bool AwaitEvery(const QList<QWidget*>& windows, bool (*now)(const QWidget*)) {
        return WaitUntil([&windows, now] { return std::all_of(windows.begin(), windows.end(), now); }) &&
               AwaitWindowManager();
    }

    CMainFrame* frame_ = nullptr;
    CChildFrame* adjustTab_ = nullptr;
};

}  // namespace quorvan::wmtest

/*
 * Tests the tooltip control. Pure helpers are checked first: line splitting, measuring, placement
 * near the cursor and screen edges, and the tail polygon. TestTip then overrides the cursor and
 * screen size so positions are fixed, and is driven by enter, leave, move and press events passed
 * through RelayEvent. The timer slots OnShowTimer and OnHideWatch are called directly rather than
 * waited for. The form-view tests check that a form relays its child widgets' events to its own
 * tooltip only while it is shown.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QEnterEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPushButton>

#include "controls/zov_fonts.h"
#include "controls/zov_form_view.h"
#include "controls/zov_tool_tip_ctrl.h"
#include "controls_test_util.h"

namespace quorvan {
namespace {

// Text splits on \r\n. Empty text gives no lines, and a trailing break adds none, but a blank line
// between two others is kept as an empty string.
TEST(TipText, LinesSplitAtCrLfAndATrailingBreakAddsNoLine) {
    EXPECT_EQ(TipLines(QString()), QStringList());
    EXPECT_EQ(TipLines(QStringLiteral("甲")), QStringList{QStringLiteral("甲")});
    EXPECT_EQ(TipLines(QStringLiteral("甲\r\n")), QStringList{QStringLiteral("甲")});
    EXPECT_EQ(TipLines(QStringLiteral("甲\r\n\r\n乙")),
              (QStringList{QStringLiteral("甲"), QString(), QStringLiteral("乙")}));
}

// Empty text measures 20x10, padding only. Three lines, the blank one included, measure the widest
// line plus 20 by 3*(line height+5)+10.
TEST(TipText, MeasuresEveryLineAnEmptyOneAsABlank) {
    const QFontMetrics metrics(SongFont(12));
    EXPECT_EQ(MeasureTip(QString(), metrics), QSize(20, 10));
    const QString text = QStringLiteral("第一行文字\r\n\r\n短");
    const int widest = metrics.horizontalAdvance(QStringLiteral("第一行文字"));
    EXPECT_EQ(MeasureTip(text, metrics), QSize(widest + 20, 3 * (metrics.height() + 5) + 10));
}

// For a body 50 high, a cursor at (100,300) puts the tip at (110, 300-25-50=225). A negative top
// is raised to 0. At x=780 the rect starts at 800-80=720, but its width grows to 140 so the right
// edge stays at 860. At y=590 the top moves to 600-40=560.
TEST(TipPlacement, AboveRightOfTheCursorAndInsideTheScreen) {
    EXPECT_EQ(TipPositionFromCursor(QPoint(100, 300), 50), QPoint(110, 225));
    EXPECT_EQ(TipPositionFromCursor(QPoint(100, 30), 50), QPoint(110, 0));  // never above row 0
    const QSize screen(800, 600);
    EXPECT_EQ(TipBodyRect(QPoint(100, 100), QSize(80, 40), screen), QRect(100, 100, 80, 40));
    // Near the right edge the tip starts at screen width minus its width; its right edge stays.
    const QRect right = TipBodyRect(QPoint(780, 100), QSize(80, 40), screen);
    EXPECT_EQ(right.left(), 720);
    EXPECT_EQ(right.left() + right.width(), 860);
    const QRect low = TipBodyRect(QPoint(100, 590), QSize(80, 40), screen);
    EXPECT_EQ(low.top(), 560);
}

// The base sits at y=38 on a 40-high body, with the apex at (0,65). A 100-wide body gets a base
// from 12 to 37, and a 30-wide one gets a base ending at 18, twelve pixels from its right.
TEST(TipShape, TailSitsAtTheLowerLeft) {
    EXPECT_EQ(TipTail(QRect(0, 0, 100, 40), 65), QPolygon({QPoint(12, 38), QPoint(37, 38), QPoint(0, 65)}));
    EXPECT_EQ(TipTail(QRect(0, 0, 30, 40), 65), QPolygon({QPoint(12, 38), QPoint(18, 38), QPoint(0, 65)}));
}

// A tip whose cursor and screen are the test's.
class TestTip : public CZovToolTipCtrl {
  public:
    using CZovToolTipCtrl::CZovToolTipCtrl;
    // These values are read back by the CursorPos and ScreenSize overrides below.
    QPoint cursor{100, 300};
    QSize screenSize{800, 600};

  protected:
    QPoint CursorPos() const override { return cursor; }
    QSize ScreenSize() const override { return screenSize; }
};

class ToolTip : public testing::ThemedTest {
  protected:
    // All three buttons and the tip are children of host, so they are freed with it. plain is left
    // unregistered in every test except the first.
    void SetUp() override {
        ThemedTest::SetUp();
        first = new QPushButton(QStringLiteral("一"), &host);
        second = new QPushButton(QStringLiteral("二"), &host);
        plain = new QPushButton(QStringLiteral("三"), &host);
        tip = new TestTip(&host);
    }
    // Enter and Leave hand a synthetic event to RelayEvent as if it came from the given widget.
    void Enter(QWidget* widget) {
        QEnterEvent event(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        tip->RelayEvent(widget, &event);
    }
    void Leave(QWidget* widget) {
        QEvent event(QEvent::Leave);
        tip->RelayEvent(widget, &event);
    }

    QWidget host;
    QPushButton* first;
    QPushButton* second;
    QPushButton* plain;
    TestTip* tip;
};

// A second AddTool for the same widget replaces its text, and a delay of -1 becomes the 1000
// default. Deleting a registered control drops it from the map without touching the other entries.
TEST_F(ToolTip, SecondRegistrationReplacesTextAndDelay) {
    tip->AddTool(first, QStringLiteral("旧"), 0, 200);
    tip->AddTool(first, QStringLiteral("新"), 0, -1);
    ASSERT_NE(tip->ToolOf(first), nullptr);
    EXPECT_EQ(tip->ToolOf(first)->text, QStringLiteral("新"));
    EXPECT_EQ(tip->ToolOf(first)->delay, 1000);
    delete second;
    second = nullptr;
    tip->AddTool(plain, QStringLiteral("x"));
    delete plain;  // a destroyed control leaves the map
    plain = nullptr;
    EXPECT_EQ(tip->ToolOf(first)->text, QStringLiteral("新"));
}

// Entering a registered control queues a show with its delay and text. OnShowTimer places the tip
// at cursor x+10, cursor y-25-height, and the widget is taller than the body by the tail height.
TEST_F(ToolTip, EnteringARegisteredControlOffersItsTipOnce) {
    tip->AddTool(first, QStringLiteral("保存修改"), 0, -1);
    tip->AddTool(second, QStringLiteral("立即"), 0, 0);
    Enter(first);
    EXPECT_TRUE(tip->IsShowPending());
    EXPECT_EQ(tip->PendingDelay(), 1000);
    EXPECT_EQ(tip->Text(), QStringLiteral("保存修改"));
    tip->OnShowTimer();
    EXPECT_TRUE(tip->isVisible());
    EXPECT_FALSE(tip->IsShowPending());
    EXPECT_TRUE(tip->IsWatching());
    const QSize size = tip->TipSize();
    EXPECT_EQ(tip->pos(), QPoint(110, 300 - 25 - size.height()));
    EXPECT_EQ(tip->height(), size.height() + CZovToolTipCtrl::kTailHeight);

    // The cursor moves on inside the same control: the watch hides the tip and nothing is offered again.
    tip->cursor = QPoint(105, 302);
    // Once the watch sees the cursor has moved, it hides the tip, and a later move inside the same
    // control queues nothing.
    tip->OnHideWatch();
    EXPECT_FALSE(tip->isVisible());
    QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), QPointF(3, 3), QPointF(105, 302), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    tip->RelayEvent(first, &move);
    EXPECT_FALSE(tip->IsShowPending());

    // Over another window first, then back: offered again; a delay of 0 shows at the next tick.
    Leave(first);
    Enter(second);
    EXPECT_TRUE(tip->IsShowPending());
    EXPECT_EQ(tip->PendingDelay(), 0);
    Enter(plain);
    EXPECT_FALSE(tip->IsShowPending());  // an unregistered window stops the pending show
}

TEST_F(ToolTip, ButtonPressHidesAndTheWatchKeepsTheTipWhileTheCursorRests) {
    tip->AddTool(first, QStringLiteral("提示文字"));
    Enter(first);
    tip->OnShowTimer();
    // With the cursor unmoved the watch keeps the tip shown. A right press relayed from any
    // control hides it.
    tip->OnHideWatch();
    EXPECT_TRUE(tip->isVisible());  // the cursor has not moved
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1), QPointF(1, 1), Qt::RightButton,
                      Qt::RightButton, Qt::NoModifier);
    tip->RelayEvent(plain, &press);
    EXPECT_FALSE(tip->isVisible());

    // A tip asked for at a place and not shown yet is dropped by a press: it never shows after it.
    tip->ShowTipAt(10, 10);
    ASSERT_TRUE(tip->IsShowPending());
    tip->RelayEvent(plain, &press);
    EXPECT_FALSE(tip->IsShowPending());
    EXPECT_FALSE(tip->HasExplicitPosition());
}

TEST_F(ToolTip, ExplicitPositionIgnoresHoversUntilHidden) {
    tip->AddTool(first, QStringLiteral("按钮"));
    // ShowTipAt(-20,40) clamps x to 0 and queues a 600 delay. While the position is explicit,
    // hovers change neither the text nor the visibility. When the cursor moves away, the watch
    // hides the tip and clears the explicit mode, so the next hover queues the registered text
    // again.
    tip->SetText(QStringLiteral("星期一 第1节\r\n语文"), false);
    tip->ShowTipAt(-20, 40);
    EXPECT_TRUE(tip->HasExplicitPosition());
    EXPECT_EQ(tip->ShowPosition(), QPoint(0, 40));
    EXPECT_EQ(tip->PendingDelay(), 600);
    Enter(first);
    EXPECT_EQ(tip->Text(), QStringLiteral("星期一 第1节\r\n语文"));
    tip->OnShowTimer();
    EXPECT_EQ(tip->pos(), QPoint(0, 40));
    Enter(plain);
    EXPECT_TRUE(tip->isVisible());
    tip->cursor = QPoint(700, 500);
    tip->OnHideWatch();
    EXPECT_FALSE(tip->isVisible());
    EXPECT_FALSE(tip->HasExplicitPosition());
    Enter(first);
    EXPECT_TRUE(tip->IsShowPending());
    EXPECT_EQ(tip->Text(), QStringLiteral("按钮"));
}

TEST_F(ToolTip, NearTheScreenEdgeTheTipMovesInside) {
    tip->AddTool(first, QStringLiteral("靠近屏幕右边的提示"));
    // At x=795 the tip would overflow the 800-wide screen, so its x becomes 800 minus the body
    // width.
    tip->cursor = QPoint(795, 595);
    Enter(first);
    tip->OnShowTimer();
    EXPECT_EQ(tip->x(), 800 - tip->TipSize().width());
}

// An enter event on the form's button queues its tip. The same event on an unrelated widget is
// ignored. An enter on the form itself, which is unregistered, cancels the pending show.
TEST_F(ToolTip, FormViewRelaysTheEventsOfItsWidgets) {
    CZovFormView form;
    auto* button = new QPushButton(QStringLiteral("确定"), &form);
    form.toolTipCtrl().AddTool(button, QStringLiteral("保存"), 0, -1);
    form.resize(200, 100);
    form.show();
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(button, &enter);
    EXPECT_TRUE(form.toolTipCtrl().IsShowPending());
    QWidget outside;
    QApplication::sendEvent(&outside, &enter);  // not the form's: not relayed
    EXPECT_TRUE(form.toolTipCtrl().IsShowPending());
    QApplication::sendEvent(&form, &enter);
    EXPECT_FALSE(form.toolTipCtrl().IsShowPending());
}

// A form whose filter keeps what it saw in a member built after the base: the application-wide relay
// reaches it only while the form shows, never during construction or once hidden.
class WatchingForm : public CZovFormView {
  public:
    // The button is created in the member initializer, which runs only after the CZovFormView base
    // has been constructed.
    WatchingForm() : button(new QPushButton(QStringLiteral("确定"), this)) {}
    QPushButton* button;
    QList<QEvent::Type> seen;

  protected:
    // Records Enter events on the button, then passes every event to the base filter so relaying
    // continues.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == button && event->type() == QEvent::Enter) seen.append(event->type());
        return CZovFormView::eventFilter(watched, event);
    }
};

// No Enter is seen before the first show or while hidden; each shown period adds exactly one, for
// 0, 1, 1 and 2.
TEST_F(ToolTip, FormViewFiltersOnlyWhileShown) {
    WatchingForm form;
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(form.button, &enter);
    EXPECT_TRUE(form.seen.isEmpty());
    form.show();
    QApplication::sendEvent(form.button, &enter);
    EXPECT_EQ(form.seen.size(), 1);
    form.hide();
    QApplication::sendEvent(form.button, &enter);
    EXPECT_EQ(form.seen.size(), 1);
    form.show();
    QApplication::sendEvent(form.button, &enter);
    EXPECT_EQ(form.seen.size(), 2);
}

}  // namespace
}  // namespace quorvan

#pragma once
// Base of every data form shown in a tabbed child window. Paints the form background from the appearance
// settings (the form picture or the two-band gradient of the form colours; the platform's background
// with the system look) and owns one in-house tooltip window: while the form is shown every event of the
// form and of its child widgets is relayed to it, so a form only registers its controls with a text,
// usually in its set-up:
//     toolTipCtrl().AddTool(button, QStringLiteral("..."), 0, -1);
// The relay is an application-wide event filter: it is installed when the form is shown, so a subclass's
// eventFilter never runs before the subclass is complete, and removed when it is hidden or destroyed.
// Adds no data handling: forms read and edit the document themselves.
//
// The form scrolls: its layout is laid out on a layout area at least as large as the minimum size the
// form sets (setMinimumSize) and as its layout's minimum (in height, the least its layout takes at the
// area's width, where lines wrap); when the view is smaller, scroll bars along its right and bottom edges
// move the area, so that no control is cut off. The view itself stays resizable
// down to its scroll bars: the minimum size a form sets is taken over as the layout area's minimum when
// the view is polished, shown, resized or given a parent. Then the form's layout, with the controls it
// holds, moves onto a child widget as large as the layout area, which the scroll bars move (as a scroll
// area moves its widget); controls the form places itself stay on the view. Every list in the layout is
// at least four rows high, so a form too tall for its window scrolls rather than squeezing its lists.

#include <QSize>
#include <QWidget>

#include "controls/zov_tool_tip_ctrl.h"

class QLayout;
class QScrollBar;

namespace quorvan {

// The widest layout area a wide form asks for: the view of a main window maximised on a laptop screen 1280
// pixels wide, less the form's vertical scroll bar. A form of lists that stretch lays itself out on that
// width, so that its controls stand beside the lists they work on without the form scrolling sideways.
inline constexpr int kLaptopFormWidth = 1200;

class CZovFormView : public QWidget {
    Q_OBJECT

  public:
    explicit CZovFormView(QWidget* parent = nullptr);
    ~CZovFormView() override;

    CZovToolTipCtrl& toolTipCtrl() { return toolTip_; }

    // The size the controls are laid out on: the visible part, or larger when it must scroll.
    QSize LayoutArea() const { return area_; }
    // The smallest layout area the form asked for (its minimum size).
    QSize MinimumLayoutArea() const { return minimumArea_; }
    // The scroll bars (hidden while everything fits) and the position of the layout area they set.
    QScrollBar* HorizontalScrollBar() const { return hBar_; }
    QScrollBar* VerticalScrollBar() const { return vBar_; }
    QPoint ScrollPosition() const;
    // Scrolls the least that shows the descendant whole (its top left when it is larger than the view).
    void EnsureVisible(const QWidget* descendant);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    // For a form that places its controls itself: the smallest layout area it needs (the scroll bars
    // appear when the view is smaller), and the call that follows every change of the layout area's
    // size or position, where such a form places its controls on LayoutArea() moved by minus
    // ScrollPosition().
    void SetMinimumLayoutArea(QSize size);
    virtual void LayoutAreaMoved() {}

    // Keeps the scrolling in step with the view; installs the tooltip relay on show and removes it on hide.
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    // Relays the events of this form and its descendants to the tooltip.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Removes the relay. A subclass whose eventFilter uses its own members calls it in its destructor,
    // before those members go.
    void StopEventRelay();

  private:
    QLayout* AreaLayout() const;
    void AdoptLayout();
    void TakeMinimumSize();
    void KeepListsTall();
    void UpdateScrolling();
    void PlaceLayoutArea();

    CZovToolTipCtrl toolTip_;
    QScrollBar* hBar_ = nullptr;
    QScrollBar* vBar_ = nullptr;
    QWidget* content_ = nullptr;
    QSize minimumArea_;
    QSize area_;
    QRect placed_;  // the layout area where it was last placed
    bool updating_ = false;
    bool relaying_ = false;
};

}  // namespace quorvan

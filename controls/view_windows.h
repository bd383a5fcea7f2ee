#pragma once
// The windows of their own that belong to a view (tool windows and panels over it): on screen only while
// the view is in front, that is shown and, when it sits in a tabbed area, its tab the one in front. When
// the view leaves the front they go; when it comes back, those that were on screen come back, without
// asking for the focus, where they were (their inside, which the window manager frames as before) and
// stacked as they were. Whether a window is to be on screen is what the view, the user or the window
// itself last made it while the view was in front, or what SetShown asked for while it was not.

#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <vector>

class QMdiSubWindow;
class QWidget;
class QWindow;

namespace quorvan {

// Takes a window off the screen: hidden, and a window the window system minimised in its normal state
// again, without the window system showing it, so that it comes back normal when it is shown again.
void TakeOffScreen(QWidget* window);

class ViewWindows : public QObject {
    Q_OBJECT

  public:
    // Follows `view`, whose child it becomes.
    explicit ViewWindows(QWidget* view);
    ~ViewWindows() override;

    // Puts a window under the rule, to be on screen as it stands now; a window deleted later leaves.
    void Add(QWidget* window);
    // Whether the window is to be on screen: shown (without taking the focus) or hidden now while the view
    // is in front, else when the view comes back. A window not yet under the rule is put under it.
    void SetShown(QWidget* window, bool shown);
    // Whether the window is to be on screen while the view is in front.
    bool Shown(const QWidget* window) const;
    // The view shown and its tab in front.
    bool InFront() const;
    // The windows under the rule on screen now, stacked lowest first.
    QList<QWidget*> OnScreen() const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct Entry {
        QPointer<QWidget> window;
        bool shown = false;
        // Where the window was when it last went (its inside, which the window system framed), and in
        // which platform window.
        QRect place;
        QPointer<QWindow> placed;
    };
    Entry* Find(const QWidget* window);
    // Puts the window's entry last: the top of the stack.
    void ToTop(const QWidget* window);
    // Puts every window on screen or away as the view and the windows' states say.
    void Follow();
    // Finds the tab that holds the view and follows which tab of its area is in front.
    void WatchTabs();

    QWidget* view_;
    // In stacking order, the lowest first: shown, raised or activated last, last.
    std::vector<Entry> windows_;
    QPointer<QMdiSubWindow> tab_;
    bool frontTab_ = true;
    // Showing or hiding a window by the rule, whose Show and Hide events say nothing of its state.
    bool following_ = false;
};

}  // namespace quorvan

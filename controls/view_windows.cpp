#include "controls/view_windows.h"

#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QVariant>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace quorvan {

namespace {

// Brings a window back without taking the focus from the view; a window that takes the focus when it is
// opened otherwise keeps doing so.
void ShowWithoutTakingFocus(QWidget* window) {
    const bool quiet = window->testAttribute(Qt::WA_ShowWithoutActivating);
    window->setAttribute(Qt::WA_ShowWithoutActivating);
    // The attribute reaches the platform window only as it is made: a window shown before is told so
    // for this showing.
    if (QWindow* handle = window->windowHandle()) handle->setProperty("_q_showWithoutActivating", true);
    window->show();
    if (quiet) return;
    window->setAttribute(Qt::WA_ShowWithoutActivating, false);
    if (QWindow* handle = window->windowHandle()) handle->setProperty("_q_showWithoutActivating", QVariant());
}

// Puts a window back where it was as it is being shown, before the window system has it: its inside
// where it was, with a position of its own (a window that never had one is placed anew by the window
// manager at every showing), which the window manager frames as before. The inside, not the frame's
// corner: once the window manager has let a hidden window go, its frame is no longer known. A maximised
// or minimised window keeps its state.
void PutBack(QWidget* window, const QRect& inside) {
    if (window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)) return;
    window->setGeometry(inside);
    if (QWindow* handle = window->windowHandle()) handle->setGeometry(inside);
}

}  // namespace

void TakeOffScreen(QWidget* window) {
    const bool minimised = window->isMinimized();
    window->hide();
    if (!minimised) return;
    // A window the window system minimised is withdrawn as it stands; its normal state is then set on a
    // platform window made anew when it is shown again, since clearing the state of the minimised one
    // would have the window system show it at once.
    if (QWindow* handle = window->windowHandle()) {
        handle->destroy();
        handle->setWindowStates(handle->windowStates() & ~Qt::WindowMinimized);
    }
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
}

ViewWindows::ViewWindows(QWidget* view) : QObject(view), view_(view) { view->installEventFilter(this); }

ViewWindows::~ViewWindows() = default;

ViewWindows::Entry* ViewWindows::Find(const QWidget* window) {
    for (Entry& entry : windows_) {
        if (entry.window == window) return &entry;
    }
    return nullptr;
}

void ViewWindows::ToTop(const QWidget* window) {
    const auto at = std::find_if(windows_.begin(), windows_.end(),
                                 [window](const Entry& entry) { return entry.window == window; });
    if (at != windows_.end()) std::rotate(at, at + 1, windows_.end());
}

void ViewWindows::Add(QWidget* window) {
    if (window == nullptr || Find(window) != nullptr) return;
    windows_.push_back(Entry{window, window->isVisible(), QRect(), nullptr});
    window->installEventFilter(this);
    Follow();
}

void ViewWindows::SetShown(QWidget* window, bool shown) {
    if (window == nullptr) return;
    if (Find(window) == nullptr) {
        windows_.push_back(Entry{window, shown, QRect(), nullptr});
        window->installEventFilter(this);
    }
    // Shown anew: over the view's other windows.
    if (shown && !window->isVisible()) ToTop(window);
    Find(window)->shown = shown;
    Follow();
}

bool ViewWindows::Shown(const QWidget* window) const {
    for (const Entry& entry : windows_) {
        if (entry.window == window) return entry.shown;
    }
    return false;
}

bool ViewWindows::InFront() const { return view_->isVisible() && frontTab_; }

QList<QWidget*> ViewWindows::OnScreen() const {
    QList<QWidget*> shown;
    for (const Entry& entry : windows_) {
        if (!entry.window.isNull() && entry.window->isWindow() && entry.window->isVisible())
            shown << entry.window;
    }
    return shown;
}

void ViewWindows::Follow() {
    windows_.erase(std::remove_if(windows_.begin(), windows_.end(),
                                  [](const Entry& entry) { return entry.window.isNull(); }),
                   windows_.end());
    // Decided first: a window shown or hidden may make its view add or change windows.
    const bool front = InFront();
    std::vector<std::pair<QPointer<QWidget>, bool>> changes;
    for (const Entry& entry : windows_) {
        // A window made a child widget goes with its parent.
        if (!entry.window->isWindow()) continue;
        const bool onScreen = front && entry.shown;
        if (onScreen != entry.window->isVisible()) changes.emplace_back(entry.window, onScreen);
    }
    following_ = true;
    std::vector<QPointer<QWidget>> shownNow;
    for (const auto& [window, show] : changes) {
        if (window.isNull()) continue;
        if (show) {
            ShowWithoutTakingFocus(window);
            shownNow.push_back(window);
        } else {
            TakeOffScreen(window);
        }
    }
    // Stacked as they were: each raised over those below it (a window shown without the focus may be
    // put below the active one). A window alone on screen has nothing to be stacked with.
    const qsizetype onScreen = OnScreen().size();
    for (const QPointer<QWidget>& window : shownNow) {
        if (onScreen > 1 && !window.isNull() && window->isVisible()) window->raise();
    }
    following_ = false;
}

void ViewWindows::WatchTabs() {
    QMdiSubWindow* tab = nullptr;
    for (QWidget* w = view_->parentWidget(); w != nullptr && tab == nullptr; w = w->parentWidget())
        tab = qobject_cast<QMdiSubWindow*>(w);
    QMdiArea* area = tab != nullptr ? tab->mdiArea() : nullptr;
    if (area == nullptr || tab == tab_) return;
    tab_ = tab;
    frontTab_ = area->currentSubWindow() == nullptr || area->currentSubWindow() == tab;
    // No tab activated (the program's window lost the focus, perhaps to one of these windows): the tab in
    // front stays where it was.
    connect(area, &QMdiArea::subWindowActivated, this, [this, tab](QMdiSubWindow* activated) {
        if (activated == nullptr || tab != tab_) return;
        frontTab_ = activated == tab;
        Follow();
    });
}

bool ViewWindows::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (watched == view_) {
        if (type != QEvent::Show && type != QEvent::Hide) return false;
        if (type == QEvent::Show) WatchTabs();
        Follow();
        return false;
    }
    auto* window = qobject_cast<QWidget*>(watched);
    Entry* entry = Find(window);
    if (entry == nullptr) return false;
    switch (type) {
        case QEvent::ZOrderChange:
        case QEvent::WindowActivate:
            // Raised by the view or the window itself, or activated by the user (which raises it).
            if (!following_ && window->isWindow()) ToTop(window);
            return false;
        case QEvent::Show:
        case QEvent::Hide:
            break;
        default:
            return false;
    }
    // The window system's own showing and hiding (a minimised main window) changes nothing.
    if (event->spontaneous() || !window->isWindow()) return false;
    // Where it was is kept with the platform window it was in: a window made a part of its parent and a
    // window again since opens where it is put then.
    if (type == QEvent::Hide) {
        entry->place = window->geometry();
        entry->placed = window->windowHandle();
    } else if (!entry->placed.isNull() && entry->placed == window->windowHandle()) {
        PutBack(window, entry->place);
    }
    // A window shown or hidden by the view, the user or itself: so it is to be, and shown, on top.
    if (following_) return false;
    entry->shown = type == QEvent::Show;
    const bool waits = entry->shown && !InFront();
    if (entry->shown) ToTop(window);
    // Shown while the view is not in front: it waits for the view.
    if (waits) QMetaObject::invokeMethod(this, &ViewWindows::Follow, Qt::QueuedConnection);
    return false;
}

}  // namespace quorvan

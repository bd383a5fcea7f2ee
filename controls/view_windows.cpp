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
    window->show();
    if (quiet) return;
    window->setAttribute(Qt::WA_ShowWithoutActivating, false);
    // What the platform window was told for this showing.
    if (QWindow* handle = window->windowHandle()) handle->setProperty("_q_showWithoutActivating", QVariant());
}

}  // namespace

ViewWindows::ViewWindows(QWidget* view) : QObject(view), view_(view) { view->installEventFilter(this); }

ViewWindows::~ViewWindows() = default;

ViewWindows::Entry* ViewWindows::Find(const QWidget* window) {
    for (Entry& entry : windows_) {
        if (entry.window == window) return &entry;
    }
    return nullptr;
}

void ViewWindows::Add(QWidget* window) {
    if (window == nullptr || Find(window) != nullptr) return;
    windows_.push_back(Entry{window, window->isVisible()});
    window->installEventFilter(this);
    Follow();
}

void ViewWindows::SetShown(QWidget* window, bool shown) {
    if (window == nullptr) return;
    if (Find(window) == nullptr) {
        windows_.push_back(Entry{window, shown});
        window->installEventFilter(this);
    }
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
    for (const auto& [window, show] : changes) {
        if (window.isNull()) continue;
        if (show)
            ShowWithoutTakingFocus(window);
        else
            window->hide();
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
    if (type != QEvent::Show && type != QEvent::Hide) return false;
    if (watched == view_) {
        if (type == QEvent::Show) WatchTabs();
        Follow();
        return false;
    }
    // A window shown or hidden by the view, the user or itself: so it is to be. The window system's own
    // showing and hiding (a minimised main window) changes nothing.
    if (following_ || event->spontaneous()) return false;
    auto* window = qobject_cast<QWidget*>(watched);
    Entry* entry = Find(window);
    if (entry == nullptr || !window->isWindow()) return false;
    entry->shown = type == QEvent::Show;
    // Shown while the view is not in front: it waits for the view.
    if (entry->shown && !InFront())
        QMetaObject::invokeMethod(this, &ViewWindows::Follow, Qt::QueuedConnection);
    return false;
}

}  // namespace quorvan

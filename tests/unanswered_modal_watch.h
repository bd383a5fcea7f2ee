#pragma once
// A modal window that a test opens and nobody answers holds the test in the window's event loop until
// the test runner's time limit ends the whole program. The watch sees every window of the program that
// opens modal; one still open after the deadline, while its own event loop runs, fails the running test
// with the window's class, title and text, and is closed so that the test goes on to its end. Tests
// that answer a modal window by script (a timer that presses its button) answer it long before.
// Every test program with an application object installs the watch right after making it:
//   WatchUnansweredModals();

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QHash>
#include <QMessageBox>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdint>

namespace quorvan {

class UnansweredModalWatch : public QObject {
  public:
    // Far longer than a scripted answer takes even in a sanitizer build on a busy machine, far shorter
    // than the test runner's limit.
    static constexpr std::chrono::milliseconds kDeadline{30000};

    // Watches the windows of the application object, which must exist.
    explicit UnansweredModalWatch(std::chrono::milliseconds deadline, QObject* parent = nullptr)
        : QObject(parent), deadline_(deadline) {
        QCoreApplication::instance()->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto* window = static_cast<QWidget*>(watched);
            if (window->isWindow() && window->isModal()) Watch(window);
        }
        return false;
    }

  private:
    void Watch(QWidget* window) {
        const uint64_t shown = ++shows_;
        shown_[window] = shown;
        // A modal window's own loop (exec) starts right after it shows: the test waits on it only while
        // the loop level is above the one at showing. A window merely shown leaves the test running.
        const int level = QThread::currentThread()->loopLevel();
        QTimer::singleShot(deadline_, this, [this, window, guard = QPointer<QWidget>(window), shown, level] {
            if (shown_.value(window) != shown) return;  // shown again since
            shown_.remove(window);
            if (guard.isNull() || !guard->isVisible() || !guard->isModal() ||
                QThread::currentThread()->loopLevel() <= level)
                return;
            Fail(*guard);
        });
    }

    static void Fail(QWidget& window) {
        QString what = QString::fromLatin1(window.metaObject()->className()) + QStringLiteral(" \"") +
                       window.windowTitle() + u'"';
        if (const auto* box = qobject_cast<QMessageBox*>(&window)) what += QStringLiteral(": ") + box->text();
        ADD_FAILURE() << "A modal window was left open with nobody answering it: " << what.toStdString();
        if (auto* dialog = qobject_cast<QDialog*>(&window))
            dialog->done(QDialog::Rejected);
        else
            window.close();
    }

    std::chrono::milliseconds deadline_;
    uint64_t shows_ = 0;
    QHash<QWidget*, uint64_t> shown_;  // the last showing of each watched window
};

// The program-wide watch, owned by the application object.
inline void WatchUnansweredModals() {
    new UnansweredModalWatch(UnansweredModalWatch::kDeadline, QCoreApplication::instance());
}

}  // namespace quorvan

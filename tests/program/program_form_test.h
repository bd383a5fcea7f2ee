#pragma once
// The whole program's forms in a running main window: every ribbon row of the program registered, and the
// medium sample school started on a screen of the test platform.

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include "app/quorvan/program_forms.h"
#include "tests/shell/form_view_test.h"

namespace quorvan::shelltest {

// A widget's rectangle on the screen, or that of a size at its top left.
inline QRect OnScreen(const QWidget* w, QSize size) { return QRect(w->mapToGlobal(QPoint(0, 0)), size); }
inline QRect OnScreen(const QWidget* w) { return OnScreen(w, w->size()); }

class ProgramFormTest : public FormViewTest {
  protected:
    void SetUp() override {
        FormViewTest::SetUp();
        ShellServices services;
        RegisterProgramForms(services);
        handlers_ = services.handlers;
    }

    // The main window started over the medium sample and maximised on the screen named `name`; null when
    // the platform has no such screen.
    CMainFrame* StartMaximisedOn(const char* name) {
        QScreen* target = nullptr;
        for (QScreen* s : QGuiApplication::screens())
            if (s->name() == QLatin1String(name)) target = s;
        if (target == nullptr) return nullptr;
        CMainFrame& frame = Start({WriteTimetable("medium.ruz", SampleSize::kMedium)});
        frame.windowHandle()->setScreen(target);
        frame.setGeometry(target->availableGeometry());
        frame.showMaximized();
        QCoreApplication::processEvents();
        return &frame;
    }

    // Clicks the button of that object name, looked for on the form, then on the other windows shown.
    static bool ClickNamed(QWidget* form, const char* name) {
        QList<QWidget*> places{form};
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible()) places << w;
        for (QWidget* place : places) {
            if (auto* button = place->findChild<QAbstractButton*>(QString::fromLatin1(name));
                button != nullptr && button->isVisible()) {
                button->click();
                return true;
            }
        }
        return false;
    }
};

}  // namespace quorvan::shelltest

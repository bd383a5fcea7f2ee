// Not a check: every form of the ribbon opened over the medium sample school in a main window of the
// sizes the program meets (1366×768, 1280×800, and large), each saved whole as the user sees it, scrolled
// to its top left, into <build>/screenshots as "form_<command>_<view>_<width>x<height>.png".

#include <QApplication>
#include <QCoreApplication>
#include <QScrollBar>
#include <QTimer>

#include "app/quorvan/program_forms.h"
#include "controls/zov_form_view.h"
#include "shell/child_frame.h"
#include "shell/command_table.h"
#include "tests/screenshots/screenshot_dir.h"
#include "tests/program/program_form_test.h"

namespace quorvan::shelltest {
namespace {

class FormScreenshots : public ProgramFormTest, public ::testing::WithParamInterface<QSize> {};

TEST_P(FormScreenshots, EveryFormInTheMainWindow) {
    const QSize size = GetParam();
    CMainFrame& frame = Start({WriteTimetable("medium.ruz", SampleSize::kMedium)});
    frame.resize(size);
    frame.show();
    // A form that opens a window of its own at its start is not waited for.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    });
    closer.start(200);
    for (const CommandRow& row : CommandTable()) {
        if (row.action != CommandAction::kForm || handlers_.Form(row.id) == nullptr) continue;
        CChildFrame* child = frame.OpenForm(row.id);
        if (child == nullptr) continue;
        QCoreApplication::processEvents();
        if (auto* view = qobject_cast<CZovFormView*>(child->widget())) {
            view->VerticalScrollBar()->setValue(0);
            view->HorizontalScrollBar()->setValue(0);
        }
        QCoreApplication::processEvents();
        const QString viewClass =
            QString::fromLatin1(child->widget()->metaObject()->className()).section(QStringLiteral("::"), -1);
        screenshots::SaveShot(frame, QStringLiteral("form_%1_%2_%3x%4.png")
                                         .arg(row.id)
                                         .arg(viewClass)
                                         .arg(size.width())
                                         .arg(size.height()));
        child->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, FormScreenshots,
                         ::testing::Values(QSize(1366, 768), QSize(1280, 800), QSize(1700, 900)));

}  // namespace
}  // namespace quorvan::shelltest

// quorvan: the desktop program.

#include <QApplication>

#include "app/quorvan/program_forms.h"
#include "controls/desktop_opener.h"
#include "platform/paths.h"
#include "shell/course_app.h"
#include "shell/font_config.h"

int main(int argc, char* argv[]) {
    quorvan::UseShippedFontConfig();
    quorvan::EnsureRuntimeFolder();
    QApplication application(argc, argv);
    quorvan::DesktopOpener opener;
    quorvan::SetOpener(&opener);

    quorvan::ShellServices services;
    quorvan::RegisterProgramForms(services);
    quorvan::CCourseApp app(std::move(services));
    // An export the desktop fails to open after the command returned is told through the program's prompt.
    quorvan::SetLatePrompt(&app.GetPrompt());
    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();
    if (!app.InitInstance(arguments)) return app.ExitInstance(app.StartExitStatus());
    return app.ExitInstance(application.exec());
}

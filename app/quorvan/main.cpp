// quorvan: the desktop program.

#include <QApplication>

#include "controls/opener.h"
#include "shell/course_app.h"
#include "shell/font_config.h"

int main(int argc, char* argv[]) {
    quorvan::UseShippedFontConfig();
    QApplication application(argc, argv);
    quorvan::DesktopOpener opener;
    quorvan::SetOpener(&opener);

    quorvan::CCourseApp app;
    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();
    if (!app.InitInstance(arguments)) return app.ExitInstance(0);
    return app.ExitInstance(application.exec());
}

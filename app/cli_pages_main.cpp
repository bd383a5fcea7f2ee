// quorvan-cli-pages: the page and spreadsheet commands of quorvan-cli (print, notice, export, import,
// keshi) and the usage of every command, which quorvan-cli hands over with its arguments unchanged. It
// runs every other command as quorvan-cli does.

#include <QCoreApplication>
#include <QGuiApplication>
#include <memory>
#include <string_view>

#include "app/cli_commands.h"
#include "app/cli_pages_commands.h"
#include "controls/zov_fonts.h"
#include "platform/paths.h"

int main(int argc, char** argv) {
    if (const int refused = RefuseNonUtf8Arguments(argc, argv)) return refused;
    // Printing measures and draws text, which needs the fonts of a GUI application (offscreen when no
    // platform is named): the timetables, the substitution notices, and the timetable exports, which lay
    // their timetables out as printing does.
    bool printing =
        argc > 1 && (std::string_view(argv[1]) == "print" || std::string_view(argv[1]) == "notice");
    for (int i = 2; argc > 1 && std::string_view(argv[1]) == "export" && i + 1 < argc; ++i) {
        const std::string_view kind = argv[i + 1];
        if (std::string_view(argv[i]) == "--kind" &&
            (kind == "files" || kind == "selected" || kind == "html"))
            printing = true;
    }
    if (printing && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (printing) quorvan::EnsureRuntimeFolder();
    const std::unique_ptr<QCoreApplication> app = printing ? std::make_unique<QGuiApplication>(argc, argv)
                                                           : std::make_unique<QCoreApplication>(argc, argv);
    if (printing) quorvan::InstallFontSubstitutions();
    return RunCliProcess(*app, PagesCliCommands());
}

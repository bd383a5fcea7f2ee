// quorvan-cli: the headless program. It loads Qt Core only and starts in a few milliseconds; the page
// commands run in quorvan-cli-pages, the program beside it, which takes over this process.

#include <malloc.h>
#include <unistd.h>

#include <QCoreApplication>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "app/cli_commands.h"

namespace {

constexpr char kPagesProgram[] = "quorvan-cli-pages";

// Replaces this process with quorvan-cli-pages from this program's own folder (never from PATH or from
// anything a user passes), with the same arguments, so that its output and exit status are the
// command's. Returns only when it cannot be started: then the message and exit status 1.
int RunPagesProgram(char** argv) {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    const std::string program = (self.parent_path() / kPagesProgram).string();
    if (!error) ::execv(program.c_str(), argv);
    const bool missing = error ? error == std::errc::no_such_file_or_directory : errno == ENOENT;
    const QString name = error ? QString::fromLatin1(kPagesProgram) : QString::fromStdString(program);
    const QString message = missing ? QStringLiteral("找不到程序文件: %1").arg(name)
                                    : QStringLiteral("无法运行程序: %1").arg(name);
    std::fprintf(stderr, "%s\n", message.toUtf8().constData());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && IsCliPagesCommand(argv[1])) return RunPagesProgram(argv);
    // A scheduling run frees and reallocates large blocks many times; kept in the heap instead of being
    // handed back to the system, they are not faulted in again at every reuse.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
    const QCoreApplication app(argc, argv);
    return RunCliProcess(app, nullptr);
}

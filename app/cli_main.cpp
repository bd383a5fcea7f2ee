// quorvan-cli: the headless program. It loads Qt Core only and starts in a few milliseconds; the page
// commands, and the usage of every command, come from quorvan-cli-pages, the program beside it, which
// takes over this process.

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <QCoreApplication>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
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

// The heap a scheduling run works in. A run touches tens of megabytes of fresh memory; each small page
// of it costs a fault of several microseconds on a virtual machine, about a third of a medium run. So
// every thread allocates from the one main heap, which is grown once by this much at start and marked
// for transparent huge pages: then a fault brings in 2 MB at once. The reserve is address space only:
// what is never touched takes no memory. Where the kernel has no huge pages the advice is refused or
// ignored and the heap works as before.
constexpr size_t kHeapReserve = 96u * 1024 * 1024;
constexpr uintptr_t kHugePage = 2u * 1024 * 1024;

void PrepareHeap() {
    // Large freed blocks stay in the heap, so a run does not fault them in again at each reuse.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
    mallopt(M_ARENA_MAX, 1);
    void* block = std::malloc(kHeapReserve);
    if (!block) return;
    const uintptr_t begin = (reinterpret_cast<uintptr_t>(block) + kHugePage - 1) & ~(kHugePage - 1);
    const uintptr_t end = (reinterpret_cast<uintptr_t>(block) + kHeapReserve) & ~(kHugePage - 1);
    std::free(block);
    if (end > begin) ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
}

}  // namespace

int main(int argc, char** argv) {
    if (const int refused = RefuseNonUtf8Arguments(argc, argv)) return refused;
    if (!IsOwnCliCommandLine(argc, argv)) return RunPagesProgram(argv);
    PrepareHeap();
    const QCoreApplication app(argc, argv);
    return RunCliProcess(app, {});
}

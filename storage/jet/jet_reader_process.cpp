#include "storage/jet/jet_reader_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <algorithm>
#include <cerrno>

#include "platform/paths.h"

namespace quorvan {

namespace {

// Exit statuses of the reader program.
constexpr int kProgramRead = 0;
constexpr int kProgramNotDatabase = 2;

// The program's whole environment: texts of the database come as UTF-8; those of a Jet 3 database,
// which are stored in the code page of the system that wrote them, in the simplified Chinese one.
char kIconv[] = "MDB_ICONV=UTF-8";
char kJet3Charset[] = "MDB_JET3_CHARSET=CP936";
char kLocale[] = "LC_ALL=C";

// Reads the pipe to its end, or until more than `limit` bytes came or the deadline passed; false in
// the two last cases. A program that stops writing without ending (blocked on a lock, a FIFO, a
// damaged file) is thereby stopped too.
bool ReadAll(int fd, qint64 limit, std::chrono::milliseconds deadline, QByteArray& out) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point end = Clock::now() + deadline;
    char buffer[64 * 1024];
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
        if (left <= 0) return false;
        pollfd wait{fd, POLLIN, 0};
        const int ready = poll(&wait, 1, static_cast<int>(std::min<long long>(left, 1000)));
        if (ready < 0 && errno != EINTR) return true;
        if (ready <= 0) continue;
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n == 0) return true;
        if (n < 0) {
            if (errno == EINTR) continue;
            return true;  // the program's status tells what happened
        }
        if (out.size() + n > limit) return false;
        out.append(buffer, n);
    }
}

}  // namespace

QString JetReaderProgram() { return ExecutableFolder() + QStringLiteral("/quorvan-jet-reader"); }

JetReaderRun RunJetReader(const QString& file, qint64 maxStreamBytes, std::chrono::milliseconds deadline) {
    JetReaderRun run;
    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0) return run;

    QByteArray program = QFile::encodeName(JetReaderProgram());
    QByteArray argument = QFile::encodeName(file);
    char* argv[] = {program.data(), argument.data(), nullptr};
    char* envp[] = {kIconv, kJet3Charset, kLocale, nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    // The library's warnings about a damaged file are not for the user.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.constData(), &actions, nullptr, argv, envp);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    if (spawned != 0) {
        close(pipeFds[0]);
        return run;
    }

    const bool complete = ReadAll(pipeFds[0], maxStreamBytes, deadline, run.stream);
    if (!complete) kill(pid, SIGKILL);
    close(pipeFds[0]);
    int status = 0;
    pid_t waited = 0;
    while ((waited = waitpid(pid, &status, 0)) < 0 && errno == EINTR) {
    }
    // A run whose end cannot be learnt counts as failed.
    const bool exited = waited == pid && WIFEXITED(status);
    if (complete && exited && WEXITSTATUS(status) == kProgramRead) {
        run.status = JetReaderRun::Status::kRead;
    } else if (complete && exited && WEXITSTATUS(status) == kProgramNotDatabase) {
        run.status = JetReaderRun::Status::kNotDatabase;
    } else {
        run.status = JetReaderRun::Status::kDamaged;
    }
    if (run.status != JetReaderRun::Status::kRead) run.stream.clear();
    return run;
}

}  // namespace quorvan

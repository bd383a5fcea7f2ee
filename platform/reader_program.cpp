#include "platform/reader_program.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <vector>

namespace quorvan {

namespace {

// Reads the pipe to its end, or until more than `limit` bytes came or the deadline passed; false in
// the two last cases. A program that stops writing without ending is thereby stopped too.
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

ReaderProgramRun RunReaderProgram(const QString& program, const QString& file,
                                  const QByteArrayList& environment, qint64 maxOutputBytes,
                                  std::chrono::milliseconds deadline) {
    ReaderProgramRun run;
    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0) return run;

    QByteArray programPath = QFile::encodeName(program);
    QByteArray argument = QFile::encodeName(file);
    char* argv[] = {programPath.data(), argument.data(), nullptr};
    QByteArrayList variables = environment;
    std::vector<char*> envp;
    for (QByteArray& v : variables) envp.push_back(v.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    // A library's warnings about a damaged file are not for the user.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, programPath.constData(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    if (spawned != 0) {
        close(pipeFds[0]);
        return run;
    }

    const bool complete = ReadAll(pipeFds[0], maxOutputBytes, deadline, run.output);
    if (!complete) kill(pid, SIGKILL);
    close(pipeFds[0]);
    int status = 0;
    pid_t waited = 0;
    while ((waited = waitpid(pid, &status, 0)) < 0 && errno == EINTR) {
    }
    // A run whose end cannot be learnt counts as failed.
    if (complete && waited == pid && WIFEXITED(status)) {
        run.status = ReaderProgramRun::Status::kExited;
        run.exitCode = WEXITSTATUS(status);
    } else {
        run.status = ReaderProgramRun::Status::kFailed;
        run.output.clear();
    }
    return run;
}

}  // namespace quorvan

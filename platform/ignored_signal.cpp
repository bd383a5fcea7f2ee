/*
 * Reads a signal's disposition without changing it and reports whether it is plainly ignored.
 */
#include "platform/ignored_signal.h"

#include <csignal>

namespace quorvan {

bool SignalIgnored(int signal) {
    struct sigaction current {};
    if (::sigaction(signal, nullptr, &current) != 0) return false;
    return (current.sa_flags & SA_SIGINFO) == 0 && current.sa_handler == SIG_IGN;
}

}  // namespace quorvan

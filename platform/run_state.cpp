/*
 * Log reads and writes go through one mutex, while counters and flags are plain atomic stores.
 * InitRunState resets everything once. StartRunState marks each new run before its worker starts
 * and leaves the log alone.
 */
#include "platform/run_state.h"

namespace quorvan {

void RunState::AppendLog(const QString& text) {
    {
        std::lock_guard<std::mutex> lock(logMutex_);
        log_ += text;
    }
    changed.store(1, std::memory_order_relaxed);
}

void RunState::ClearLog() {
    std::lock_guard<std::mutex> lock(logMutex_);
    log_.clear();
}

QString RunState::Log() const {
    std::lock_guard<std::mutex> lock(logMutex_);
    return log_;
}

RunState& InitRunState(RunState& state) {
    state.total = 0;
    state.done = 0;
    state.stop = 0;
    state.running = 0;
    state.reserved = 0;
    state.changed = 0;
    state.ClearLog();
    state.stopwatch.Start();
    return state;
}

void StartRunState(RunState& state) {
    state.stopwatch.Restart();
    state.running = 1;
    state.stop = 0;
    state.changed = 1;
    state.total = 0;
    state.done = 0;
}

}  // namespace quorvan

#pragma once
// The state of one background run (a scheduling or an invigilation run), shared by the worker thread
// that does the work and a monitor that shows its progress. Counters and flags are atomic; the log is
// guarded by its own mutex, so the monitor may read any field at any moment and sees each value whole
// (at worst one step old).
//
// Field use: `total` units of work, `done` units finished (the scheduler's placed periods), `stop`
// asks the worker to end, `running` is 1 while the worker runs, `elapsed` the run's nanoseconds
// (stored by the worker before it clears `running`), `changed` 1 when `done` or the log moved since
// the monitor last showed them.

#include <QString>
#include <atomic>
#include <cstdint>
#include <mutex>

#include "platform/stopwatch.h"

namespace quorvan {

class RunState {
  public:
    RunState() = default;
    RunState(const RunState&) = delete;
    RunState& operator=(const RunState&) = delete;

    std::atomic<int> total{0};
    std::atomic<int> done{0};
    std::atomic<int> stop{0};
    std::atomic<int> running{0};
    std::atomic<int64_t> reserved{0};  // nothing reads it
    Stopwatch stopwatch;
    std::atomic<int64_t> elapsed{0};
    std::atomic<int> changed{0};

    // Appends the text to the log and sets `changed`.
    void AppendLog(const QString& text);
    void ClearLog();
    // A copy of the whole log.
    QString Log() const;

    // Adds to `done` and sets `changed`.
    void AddDone(int n) {
        done.fetch_add(n, std::memory_order_relaxed);
        changed.store(1, std::memory_order_relaxed);
    }
    bool StopRequested() const { return stop.load(std::memory_order_relaxed) != 0; }

  private:
    mutable std::mutex logMutex_;
    QString log_;
};

// Counters, flags and the reserved value to 0, the log emptied, the stopwatch restarted. `elapsed` is
// written by the worker before anything reads it.
RunState& InitRunState(RunState& state);

// Marks a run started, before its worker exists: the stopwatch restarted, `running` set, no stop asked,
// `changed` set so that the monitor shows the run at once, no work counted yet. The log is the
// worker's to clear.
void StartRunState(RunState& state);

}  // namespace quorvan

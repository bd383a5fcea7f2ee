#pragma once
// A stopwatch on the monotonic clock, in nanoseconds. It starts when constructed. A worker thread may
// restart or stop it while a monitor thread reads it: every field is atomic.

#include <atomic>
#include <cstdint>

namespace quorvan {

class Stopwatch {
  public:
    Stopwatch() { Start(); }
    Stopwatch(const Stopwatch& other) { *this = other; }
    Stopwatch& operator=(const Stopwatch& other);

    // Takes a new start reading and runs.
    void Start();
    void Restart() { Start(); }
    // Freezes the elapsed time; a stopped stopwatch stays stopped.
    void Stop();
    bool IsRunning() const { return running_.load(std::memory_order_acquire); }

    // Nanoseconds from the start to now, or to the stop while stopped.
    int64_t ElapsedNanoseconds() const;
    long double ElapsedNanosecondsReal() const { return static_cast<long double>(ElapsedNanoseconds()); }
    // Whole milliseconds, truncated.
    int64_t ElapsedMilliseconds() const { return ElapsedNanoseconds() / 1000000; }

  private:
    static int64_t Now();

    std::atomic<int64_t> start_{0};
    std::atomic<int64_t> stop_{0};
    std::atomic<bool> running_{false};
};

}  // namespace quorvan

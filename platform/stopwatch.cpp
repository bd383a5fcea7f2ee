/*
 * Readings come from steady_clock as nanoseconds since its epoch. Start and Stop write the time
 * first and publish it through a release store of the running flag, which readers load with
 * acquire before reading the times.
 */
#include "platform/stopwatch.h"

#include <chrono>

namespace quorvan {

int64_t Stopwatch::Now() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

Stopwatch& Stopwatch::operator=(const Stopwatch& other) {
    start_.store(other.start_.load());
    stop_.store(other.stop_.load());
    running_.store(other.running_.load());
    return *this;
}

void Stopwatch::Start() {
    start_.store(Now(), std::memory_order_relaxed);
    running_.store(true, std::memory_order_release);
}

void Stopwatch::Stop() {
    if (!running_.load(std::memory_order_acquire)) return;
    stop_.store(Now(), std::memory_order_relaxed);
    running_.store(false, std::memory_order_release);
}

int64_t Stopwatch::ElapsedNanoseconds() const {
    const bool running = running_.load(std::memory_order_acquire);
    // While running, the end is read now; after Stop it is the stored reading. For example, start
    // 1000 and stop 4000 give 3000.
    const int64_t end = running ? Now() : stop_.load(std::memory_order_relaxed);
    return end - start_.load(std::memory_order_relaxed);
}

}  // namespace quorvan

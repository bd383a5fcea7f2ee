/*
 * Checks the Stopwatch contract. A new watch runs. Stop freezes the elapsed value, so later reads
 * and a second Stop return the same nanoseconds. A copy keeps the stopped state and value. Restart
 * sets it running again, with reads that never go down.
 */
#include "platform/stopwatch.h"

#include <gtest/gtest.h>

namespace quorvan {
namespace {

TEST(Stopwatch, StopFreezesTheElapsedTimeAndStartRunsAgain) {
    Stopwatch watch;
    EXPECT_TRUE(watch.IsRunning());
    watch.Stop();
    EXPECT_FALSE(watch.IsRunning());
    const int64_t frozen = watch.ElapsedNanoseconds();
    EXPECT_GE(frozen, 0);
    // The volatile counter keeps the busy loop from being optimised away, so real time passes
    // between the two reads of the stopped watch.
    volatile int spin = 0;
    for (int i = 0; i < 100000; ++i) spin = spin + 1;
    EXPECT_EQ(watch.ElapsedNanoseconds(), frozen);
    watch.Stop();  // stopping again keeps the first stop
    EXPECT_EQ(watch.ElapsedNanoseconds(), frozen);
    EXPECT_EQ(watch.ElapsedMilliseconds(), frozen / 1000000);

    Stopwatch copy = watch;
    EXPECT_FALSE(copy.IsRunning());
    EXPECT_EQ(copy.ElapsedNanoseconds(), frozen);

    watch.Restart();
    EXPECT_TRUE(watch.IsRunning());
    const int64_t a = watch.ElapsedNanoseconds();
    EXPECT_LE(a, watch.ElapsedNanoseconds());
}

}  // namespace
}  // namespace quorvan

// The run state shared with a monitor, and what the monitor shows: the progress line while a run goes
// on and the final report when it has ended.

#include "scheduler/paike_texts.h"

#include <gtest/gtest.h>

#include <thread>

#include "paike_fixture.h"

namespace quorvan {
namespace {

// The durations in these tests are in nanoseconds: kMs is one millisecond, kSecond one second.
constexpr int64_t kMs = 1000000;
constexpr int64_t kSecond = 1000 * kMs;

// Every counter, the flag and the log are set first, so a field that InitRunState left alone would
// leave the sum or the log non-zero; the stopwatch must also be running afterwards.
TEST(RunStateTest, InitClearsCountersFlagsAndLog) {
    RunState state;
    state.total = 5;
    state.done = 3;
    state.stop = 1;
    state.running = 1;
    state.changed = 1;
    state.AppendLog(QStringLiteral("x"));
    InitRunState(state);
    EXPECT_EQ(state.total.load() + state.done.load() + state.stop.load() + state.running.load(), 0);
    EXPECT_EQ(state.changed.load(), 0);
    EXPECT_TRUE(state.Log().isEmpty());
    EXPECT_TRUE(state.stopwatch.IsRunning());
}

TEST(RunStateTest, LogAppendsAndCountsSetTheChangedFlag) {
    RunState state;
    state.AppendLog(QStringLiteral("a\r\n"));
    // exchange(0) reads and clears the flag in one step, so the next check passes only if the
    // second append sets it again.
    EXPECT_EQ(state.changed.exchange(0), 1);
    state.AppendLog(QStringLiteral("b"));
    EXPECT_EQ(state.Log(), QStringLiteral("a\r\nb"));
    EXPECT_EQ(state.changed.exchange(0), 1);
    state.AddDone(2);
    EXPECT_EQ(state.done.load(), 2);
    EXPECT_EQ(state.changed.load(), 1);
}

// The worker adds 10000 single counts and appends one dot at i = 0, 100, …, 9900, which is 100
// dots; the main thread spins on done until it sees every count before joining.
TEST(RunStateTest, AWorkerAndAMonitorShareItWithoutLosingUpdates) {
    RunState state;
    std::thread worker([&state] {
        for (int i = 0; i < 10000; ++i) {
            state.AddDone(1);
            if (i % 100 == 0) state.AppendLog(QStringLiteral("."));
        }
    });
    int seen = 0;
    while (seen < 10000) seen = state.done.load();
    worker.join();
    EXPECT_EQ(state.Log().size(), 100);
}

TEST(PaikeTextTest, ElapsedAndProgressLines) {
    struct Case {
        int64_t ns;
        const char* text;
    } cases[] = {
        {0, "已用时:0小时 0分钟 0秒  0毫秒\r\n"},
        {(3600 + 2 * 60 + 3) * kSecond + 45 * kMs + 999, "已用时:1小时 2分钟 3秒 45毫秒\r\n"},
        {(59 * 60 + 59) * kSecond + 999 * kMs, "已用时:0小时59分钟59秒999毫秒\r\n"},
    };
    // Hours are unpadded, minutes and seconds are padded to two places, milliseconds to three.
    // Nanoseconds below a millisecond are dropped: the 999 ns of the second case leave "45毫秒".
    for (const Case& c : cases) EXPECT_EQ(PaikeText::ElapsedLine(c.ns), QString::fromUtf8(c.text)) << c.ns;
    EXPECT_EQ(PaikeText::ProgressLine(12, 848), QStringLiteral("已完成排课/总节数:12 / 848"));
}

// Exactly 100% drops the decimals and any other share has two; a total of 0 counts as complete,
// and 1 of 3 gives 33.33%.
TEST(PaikeTextTest, CompletionText) {
    EXPECT_EQ(PaikeText::CompletionText(848, 848), QStringLiteral("100%"));
    EXPECT_EQ(PaikeText::CompletionText(0, 0), QStringLiteral("100%"));  // nothing to place
    EXPECT_EQ(PaikeText::CompletionText(1, 3), QStringLiteral("33.33%"));
    EXPECT_EQ(PaikeText::CompletionText(0, 7), QStringLiteral("0.00%"));
}

TEST(PaikeTextTest, FinalReportCarriesCountsCompletionTimeAndLog) {
    // 2 s + 5 ms + 42 µs + 7 ns: the report adds microseconds padded to three places ("42微妙")
    // after the milliseconds and drops the 7 ns.
    const int64_t ns = 2 * kSecond + 5 * kMs + 42 * 1000 + 7;
    EXPECT_EQ(PaikeText::FinalReport(2, 4, ns, QStringLiteral("排课开始.\r\n")),
              QStringLiteral("已完成排课/总节数:2 / 4\r\n\r\n排课完成!完成度:50.00%\r\n"
                             "用时:0小时 0分钟 2秒  5毫秒 42微妙\r\n\r\n\r\n以下是排课过程中的信息:\r\n\r\n"
                             "排课开始.\r\n"));
}

// Poll returns the elapsed line followed by the cached progress line. It rebuilds that line only
// when the changed flag is set, and it clears the flag when it does.
TEST(PaikeMonitorTest, ProgressLineChangesOnlyWhenTheRunSaysSo) {
    RunState state;
    PaikeMonitor monitor;
    // Nothing shown yet: the progress line starts empty.
    EXPECT_TRUE(monitor.Poll(state).endsWith(QStringLiteral("毫秒\r\n")));
    state.total = 10;
    state.AddDone(4);
    const QString shown = monitor.Poll(state);
    EXPECT_TRUE(shown.startsWith(QStringLiteral("已用时:"))) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(QStringLiteral("\r\n已完成排课/总节数:4 / 10"))) << shown.toStdString();
    EXPECT_EQ(state.changed.load(), 0);
    // A count that moved without the flag keeps the previous line.
    state.done = 6;
    EXPECT_TRUE(monitor.Poll(state).endsWith(QStringLiteral(":4 / 10")));
    state.changed = 1;
    EXPECT_TRUE(monitor.Poll(state).endsWith(QStringLiteral(":6 / 10")));
}

// Report takes the time from the state's elapsed field (one second here), not from the stopwatch,
// and gives the same text as FinalReport with the state's counts and log.
TEST(PaikeMonitorTest, ReportReadsTheEndedRun) {
    RunState state;
    state.total = 3;
    state.done = 3;
    state.elapsed = kSecond;
    state.AppendLog(QStringLiteral("log"));
    EXPECT_EQ(PaikeMonitor::Report(state), PaikeText::FinalReport(3, 3, kSecond, QStringLiteral("log")));
    EXPECT_TRUE(PaikeMonitor::Report(state).contains(
        QStringLiteral("完成度:100%\r\n用时:0小时 0分钟 1秒  0毫秒  0微妙")));
}

}  // namespace
}  // namespace quorvan

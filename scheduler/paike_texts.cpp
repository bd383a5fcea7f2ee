/*
 * Holds the Qt string constants for the scheduling run log, the fixed-lesson refusals and the
 * dialog, and builds the monitor's texts from nanosecond counts. Split breaks a nanosecond count
 * into clock fields, which both ElapsedLine and FinalReport format. PaikeMonitor::Poll reads the
 * live run state on every poll and reformats the progress line only when the worker has raised the
 * changed flag. Report builds the final report from the ended run's counters, its stored elapsed
 * time and its log.
 */
#include "scheduler/paike_texts.h"

namespace quorvan {

namespace PaikeText {

const QString kStart = QStringLiteral("排课开始.\r\n");
const QString kPreparing = QStringLiteral("正在准备数据..\r\n");
const QString kReady = QStringLiteral("数据准备就绪..\r\n开始排课..\r\n");
const QString kNoTimeslices = QStringLiteral(
    "\r\n排课失败!没有设置可用于排课的课节!\r\n\r\n提示：请打开'学期课节'设置界面添加要排课的星期,"
    "设置要排的课节。");
const QString kNothingToPlace = QStringLiteral(
    "\r\n没有要排的课,如果不是所有课程已经安排完,可能是没有进行任何课业分配。\r\n"
    "如果没有进行课业分配请打开选课进行班级课时设置,\r\n"
    "然后进行课业分配(一般选课、单双周课、组合课、合班课。）");
const QString kFinished = QStringLiteral("\r\n已经完成排课..\r\n");
const QString kIdsExhausted = QStringLiteral("\r\n写入课程失败:ID资源不够,请保存数据后再试试.");

QString TotalToPlace(int total) { return QStringLiteral("本次总共要安排 %1节课..\r\n").arg(total); }

const QString kGudingEveningOnly =
    QStringLiteral("\r\n科目固定课设置有误!\r\n只有晚自习才能安排在晚上!错误课程:");
const QString kGudingDaytimeOnly =
    QStringLiteral("\r\n科目固定课设置有误!\r\n只有正课才能安排在上午或下午!错误课程:");
const QString kGudingZaoduOnly =
    QStringLiteral("\r\n科目固定课设置有误!\r\n只有早读科目才能安排在早读时间!错误课程:");
const QString kGudingNoXuanke = QStringLiteral(
    "\r\n科目固定课设置有误!\r\n在教师选课中没有找到相关的选课,可能是没有选或者节数太少!错误课程:");
const QString kGudingTeachersExcluded =
    QStringLiteral("\r\n科目固定课设置有误!\r\n可能是相关教师此节课为不可排!错误课程:");
const QString kGudingTeacherBusy =
    QStringLiteral("\r\n编排科目固定课失败!\r\n教师冲突,此教师已经有课!错误课程:");
const QString kGudingBanjiBusy = QStringLiteral("\r\n编排科目固定课失败!\r\n此班级这节课已经有课!错误课程:");
const QString kGudingBanjiExcluded =
    QStringLiteral("\r\n编排科目固定课失败!\r\n此班级这节课不可排!错误课程:");
const QString kGudingNoRoom = QStringLiteral("\r\n编排科目固定课失败!\r\n找不到可用的教室了!错误课程:");
const QString kGudingNoZixi =
    QStringLiteral("\r\n科目固定课设置有误!\r\n找不到相关的选课,选课是否已经用完?错误课程:");
const QString kGudingZixiConflict = QStringLiteral("\r\n固定课设置有冲突!!\r\n");
const QString kGudingZixiBanjiExcluded =
    QStringLiteral("\r\n编排科目固定课失败!\r\n此班级这节课已不可排!错误课程:");

const QString kDialogCaption = QStringLiteral("电脑自动排课");
const QString kDialogHint = QStringLiteral(
    "提示:排课结束后要点击[保存排课结果]才能使刚刚的排课结果生效.\r\n"
    "但是要永久保存排课结果请点击软件左上角的程序图标-->保存课程表"
    "\r\n\r\n排课软件可以多次排,软件会保存您之前成功率最高的的一次排课结果。");
const QString kAlreadyRunning = QStringLiteral("正在排课中....");
const QString kBusy = QStringLiteral("电脑正在排课中,请稍后再操作.");
const QString kDeleteAllQuestion =
    QStringLiteral("当前的排课方式会删除总课表中选中班级的所有课程,且不可恢复\r\n是否继续?");
const QString kDeleteQuestion = QStringLiteral("此操作会删除选中班级已经排好的所有课程!!!\r\n是否继续?");
const QString kUnsavedQuestion = QStringLiteral(
    "发现您排过课,但是没有保存排课结果,如果关闭则排课结果不会生效,\r\n\r\n"
    "提示:要使排课结果生效,需要点击[保存本次结果]或者[保存最高一次]\r\n\r\n"
    "点击 是 不关闭排课界面,点击 否 关闭排课排课界面不保存排课结果");
const QString kHintCaption = QStringLiteral("提示");
const QString kWarningCaption = QStringLiteral("警告");
const QString kSelectAll = QStringLiteral("选中所有班级");
const QString kUnselectAll = QStringLiteral("取消所有班级");

namespace {

// Hours are not bounded; every other field is a remainder below the next larger unit.
struct Clock {
    int hours, minutes, seconds, millis, micros;
};

// Each field is the remainder below the next larger unit, divided by its own unit. For example,
// 3723004005000 ns gives 1 hour, then 123004005000 ns left gives 2 minutes, 3 seconds, 4 ms and 5
// µs.
Clock Split(int64_t ns) {
    constexpr int64_t kHour = 3600000000000LL;
    constexpr int64_t kMinute = 60000000000LL;
    constexpr int64_t kSecond = 1000000000LL;
    return {static_cast<int>(ns / kHour), static_cast<int>((ns % kHour) / kMinute),
            static_cast<int>((ns % kMinute) / kSecond), static_cast<int>((ns % kSecond) / 1000000),
            static_cast<int>((ns % 1000000) / 1000)};
}

}  // namespace

// The microsecond field is not shown here. %2d and %3d pad with spaces, not zeros, so 1 h 2 min 3
// s 4 ms prints the minutes as " 2" and the milliseconds as "  4".
QString ElapsedLine(int64_t ns) {
    const Clock c = Split(ns);
    return QStringLiteral("已用时:") + QString::asprintf("%d", c.hours) + QStringLiteral("小时") +
           QString::asprintf("%2d", c.minutes) + QStringLiteral("分钟") +
           QString::asprintf("%2d", c.seconds) + QStringLiteral("秒") + QString::asprintf("%3d", c.millis) +
           QStringLiteral("毫秒\r\n");
}

QString ProgressLine(int placed, int total) {
    return QStringLiteral("已完成排课/总节数:%1 / %2").arg(placed).arg(total);
}

// Exact equality returns "100%" before any division, so 0 placed of 0 gives "100%". Otherwise the
// ratio is printed with two decimals, so 1 of 3 gives "33.33%"; the %c with '%' adds the literal
// percent sign.
QString CompletionText(int placed, int total) {
    if (placed == total) return QStringLiteral("100%");
    return QString::asprintf("%2.2f%c", static_cast<double>(placed) / static_cast<double>(total) * 100.0,
                             '%');
}

// The report has four parts in order: the progress line, the completion text, the time down to the
// microsecond field, and a header followed by the run log.
QString FinalReport(int placed, int total, int64_t elapsedNs, const QString& log) {
    const Clock c = Split(elapsedNs);
    const QString time = QStringLiteral("用时:") + QString::asprintf("%d", c.hours) + QStringLiteral("小时") +
                         QString::asprintf("%2d", c.minutes) + QStringLiteral("分钟") +
                         QString::asprintf("%2d", c.seconds) + QStringLiteral("秒") +
                         QString::asprintf("%3d", c.millis) + QStringLiteral("毫秒") +
                         QString::asprintf("%3d", c.micros) + QStringLiteral("微妙\r\n");
    return ProgressLine(placed, total) + QStringLiteral("\r\n") + QStringLiteral("\r\n排课完成!完成度:") +
           CompletionText(placed, total) + QStringLiteral("\r\n") + time +
           QStringLiteral("\r\n\r\n以下是排课过程中的信息:\r\n\r\n") + log;
}

}  // namespace PaikeText

// The time is read from the stopwatch anew on every poll. The progress line is kept between polls
// and rebuilt only when exchange(0) finds the changed flag set; the exchange also clears the flag,
// so the worker's next change is seen. Until the first change the kept line is empty, so only the
// time shows.
QString PaikeMonitor::Poll(RunState& state) {
    const QString time = PaikeText::ElapsedLine(state.stopwatch.ElapsedNanoseconds());
    if (state.changed.exchange(0) != 0)
        progressLine_ = PaikeText::ProgressLine(state.done.load(), state.total.load());
    return time + progressLine_;
}

// Uses the elapsed count stored in the run state, not the stopwatch, so repeated calls give the
// same time.
QString PaikeMonitor::Report(const RunState& state) {
    return PaikeText::FinalReport(state.done.load(), state.total.load(), state.elapsed.load(), state.Log());
}

}  // namespace quorvan

#pragma once
// The texts of a scheduling run: the run log, the fixed-lesson pass's refusals, and what a monitor
// shows while the run goes on (elapsed time and progress) and when it has ended (the final report).

#include <QString>
#include <cstdint>

#include "platform/run_state.h"

namespace quorvan {

namespace PaikeText {

// The run log.
extern const QString kStart;           // "排课开始.\r\n"
extern const QString kPreparing;       // "正在准备数据..\r\n"
extern const QString kReady;           // "数据准备就绪..\r\n开始排课..\r\n"
extern const QString kNoTimeslices;    // no cell open for scheduling
extern const QString kNothingToPlace;  // nothing left to place
extern const QString kFinished;        // "\r\n已经完成排课..\r\n"
extern const QString kIdsExhausted;    // lesson ids ran out
QString TotalToPlace(int total);       // "本次总共要安排 %d节课..\r\n"

// Refusals of the fixed-lesson pass; each is followed directly by the description of the mark.
extern const QString kGudingEveningOnly;
extern const QString kGudingDaytimeOnly;
extern const QString kGudingZaoduOnly;
extern const QString kGudingNoXuanke;
extern const QString kGudingTeachersExcluded;
extern const QString kGudingTeacherBusy;
extern const QString kGudingBanjiBusy;
extern const QString kGudingBanjiExcluded;
extern const QString kGudingNoRoom;
extern const QString kGudingNoZixi;
extern const QString kGudingZixiConflict;
extern const QString kGudingZixiBanjiExcluded;

// The monitor's texts.
// "已用时:%d小时%2d分钟%2d秒%3d毫秒\r\n" of elapsed nanoseconds.
QString ElapsedLine(int64_t ns);
// "已完成排课/总节数:%d / %d".
QString ProgressLine(int placed, int total);
// "100%" when placed equals total, else "%2.2f%" of placed / total.
QString CompletionText(int placed, int total);
// The report shown when the run has ended: counts, completion, time (to the microsecond) and the log.
QString FinalReport(int placed, int total, int64_t elapsedNs, const QString& log);

// The scheduling dialog's texts.
extern const QString kDialogCaption;      // "电脑自动排课"
extern const QString kDialogHint;         // what the log box shows until the first run reports
extern const QString kAlreadyRunning;     // Start pressed during a run
extern const QString kBusy;               // any other command during a run (caption "提示")
extern const QString kDeleteAllQuestion;  // Start without keeping the existing lessons (caption "提示")
extern const QString kDeleteQuestion;     // deleting the selected classes' lessons (caption "警告")
extern const QString kUnsavedQuestion;    // closing with an unsaved result (caption "提示")
extern const QString kHintCaption;        // "提示"
extern const QString kWarningCaption;     // "警告"
extern const QString kSelectAll;          // "选中所有班级"
extern const QString kUnselectAll;        // "取消所有班级"

}  // namespace PaikeText

// What a monitor shows every 200 ms while a run goes on: the elapsed time, then the progress line,
// which is formatted anew only when the run state's changed flag is set (the monitor clears it).
class PaikeMonitor {
  public:
    QString Poll(RunState& state);
    // The final report of an ended run.
    static QString Report(const RunState& state);

  private:
    QString progressLine_;
};

}  // namespace quorvan

#pragma once
// What the scheduling dialog decides, without a window: one engine over a private copy of the
// timetable, runs on a worker thread polled by the caller every 200 ms, saving this result or the best
// one into the timetable, deleting the selected classes' lessons, and the refusals and questions of
// each command. A command that reads or changes the engine's copy or the timetable is refused while a
// run goes on; the run counts as going on until its end has been collected (the worker joined and its
// report taken), so no command sees a half-finished run. The worker is stopped and joined before the
// session goes.
//
// Only the worker touches the engine's working copy while a run goes on; option changes made then
// wait for the next Start. Every other member is used on the caller's thread alone.

#include <QList>
#include <QString>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "scheduler/course_paike.h"
#include "scheduler/paike_texts.h"

namespace quorvan {

class Prompt;

class PaikeSession {
  public:
    // Loads the engine from `doc`, the timetable that saves and deletes change.
    PaikeSession(CCourseDoc& doc, Prompt& prompt);
    ~PaikeSession();
    PaikeSession(const PaikeSession&) = delete;
    PaikeSession& operator=(const PaikeSession&) = delete;

    // 1 while a run has placed lessons that neither save has copied into the timetable.
    int unsaved_result = 0;
    // The classes collected by the last Start or delete.
    BanjiInfoSet banji_checked;

    const CoursePaike& Engine() const { return engine_; }
    // The engine's working copy: the last run's timetable.
    const CCourseDoc& WorkingDocument() const { return *engine_.doc; }
    // The classes the class tree offers: the working copy's class and grade tables.
    const DocTables& Tables() const { return engine_.doc->current.tables; }

    // True from Start until the run's end has been collected. A worker found finished is collected
    // here; its report waits for the next Poll.
    bool Busy();

    // Sets one option of the engine (an int member of CoursePaike); during a run it is kept for the
    // next Start.
    void SetOption(int CoursePaike::*option, int value);
    int Option(int CoursePaike::*option) const;

    // Start: refused with "正在排课中...." during a run. Collects the classes by id (unknown ids are
    // skipped), asks before deleting their lessons when the existing lessons are not kept, reloads the
    // engine and starts the worker. False when nothing was started.
    bool Start(const QList<QString>& classIds);
    // Asks the run to stop; nothing else (also when no run goes on: the next Start clears it).
    void Stop();

    // What the log box shows now: the elapsed time and progress during a run, the final report once
    // after its end, nothing otherwise. `ended` is set when the text is the final report.
    std::optional<QString> Poll(bool* ended = nullptr);

    // Copies this run's (or the best run's) lessons that the timetable lacks into it. False, after the
    // refusal, during a run.
    bool SaveThisResult();
    bool SaveBestResult();
    // Deletes the lessons of the classes (locked lessons stay) after the question. False when refused
    // or not confirmed.
    bool DeleteCourses(const QList<QString>& classIds);
    // Whether the result may be shown: false, after the refusal, during a run.
    bool MayView();
    // Whether the dialog may close: refused during a run, asked when a result is unsaved.
    bool MayClose();

  private:
    void CollectCheckedBanji(const QList<QString>& classIds);
    void Collect();
    bool RefuseWhileBusy();

    CCourseDoc& doc_;
    Prompt& prompt_;
    CoursePaike engine_;
    PaikeMonitor monitor_;
    std::thread worker_;
    std::optional<QString> report_;  // the collected run's final report, until polled
    std::vector<std::pair<int CoursePaike::*, int>> pendingOptions_;
};

}  // namespace quorvan

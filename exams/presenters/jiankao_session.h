#pragma once
// What the invigilation arrangement dialog decides, without a window: one run of the arrangement on a
// worker thread over a private copy of the document's tables, its monitor texts, and the commit of its
// records into the document on the caller's thread once the worker has ended (the old invigilation
// table deleted, the records added without announcements, the modified flag set, hint 218 announced
// once). A stopped run commits what it chose. The worker is stopped and joined before the session goes.

#include <QList>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <thread>

#include "exams/pai_jiankao.h"

namespace quorvan {

class CCourseDoc;
struct DocTables;
class Prompt;

namespace JiankaoText {
extern const QString kCaption;         // "提示"
extern const QString kAlreadyRunning;  // "正在编排中...."
extern const QString kStartQuestion;   // the question before the old table is deleted
extern const QString kBusyClosing;     // "电脑正在编排监考表,请稍后再操作."
}  // namespace JiankaoText

// Copies of the tables the arrangement reads.
JiankaoTables LoadJiankaoTables(const DocTables& tables);
// Replaces the document's invigilation table by `records`, as one edit announced by hint 218.
void CommitJiankao(CCourseDoc& doc, const QList<jgKaochang_Teacher>& records);

// The texts of the dialog's log box: the time and progress lines while the run goes on (the progress
// line reformatted only when the run state's changed flag is set, which it clears), and the final text.
class JiankaoMonitor {
  public:
    QString Poll(RunState& run);
    static QString FinalText(const RunState& run);

  private:
    QString progress_;
};

class JiankaoSession {
  public:
    JiankaoSession(CCourseDoc& doc, Prompt& prompt);
    ~JiankaoSession();
    JiankaoSession(const JiankaoSession&) = delete;
    JiankaoSession& operator=(const JiankaoSession&) = delete;

    // The options of the next Start.
    PaiJiankaoOptions options;
    // The seed of the next runs; none: a fresh one from the system's entropy per run.
    std::optional<uint32_t> seed;

    // Start: refused with "正在编排中...." during a run; asks before the old table goes (when `ask`),
    // then copies the tables and starts the worker. False when nothing was started.
    bool Start(bool ask = true);
    // Asks the run to stop; nothing else (the next Start clears it).
    void Stop();
    // True from Start until the run's end has been collected. A worker found finished is joined and
    // its records committed here.
    bool Busy();
    // What the log box shows now: the monitor's lines during a run, the final text once after its end,
    // nothing otherwise. `ended` is set when the text is the final one.
    std::optional<QString> Poll(bool* ended = nullptr);
    // Waits for the run to end, commits it and gives the final text (none when no run was started).
    std::optional<QString> Wait();
    // Whether the dialog may close: refused with a message during a run.
    bool MayClose();

    const PaiJiankaoContext& Context() const { return *ctx_; }
    RunState& Run() { return ctx_->run; }

  private:
    void Collect();

    CCourseDoc& doc_;
    Prompt& prompt_;
    std::unique_ptr<PaiJiankaoContext> ctx_;
    JiankaoMonitor monitor_;
    std::thread worker_;
    std::optional<QString> final_;
};

}  // namespace quorvan

/*
 * Runs the CoursePaike engine on a worker thread on behalf of a document and reports back through
 * prompts. Busy() is the meeting point: once the engine says it is no longer running, Busy joins
 * the thread, builds the final report and notes any unsaved result. Options set during a run are
 * queued and applied at the next Start. Saving, deleting, viewing and closing are refused while a
 * run is in progress. The engine reloads from the document at construction, at Start and after
 * deletions.
 */
#include "scheduler/paike_session.h"

#include "document/view_hints.h"
#include "platform/prompt.h"

namespace quorvan {

PaikeSession::PaikeSession(CCourseDoc& doc, Prompt& prompt) : doc_(doc), prompt_(prompt) {
    engine_.LoadFromDocument(doc_);
}

// Asks the run to stop, then waits for the thread, so the engine is never destroyed while it is
// still in use.
PaikeSession::~PaikeSession() {
    engine_.run.stop = 1;
    if (worker_.joinable()) worker_.join();
}

bool PaikeSession::Busy() {
    // A thread that is still joinable but whose engine reports it is no longer running is
    // collected here. Busy then answers false.
    if (worker_.joinable() && engine_.run.running.load() == 0) Collect();
    return worker_.joinable();
}

void PaikeSession::Collect() {
    worker_.join();
    report_ = PaikeMonitor::Report(engine_.run);
    // Only a run that placed something leaves an unsaved result.
    if (engine_.run.done.load() > 0) unsaved_result = 1;
}

bool PaikeSession::RefuseWhileBusy() {
    if (!Busy()) return false;
    prompt_.Message(PaikeText::kBusy, PaikeText::kHintCaption, PromptIcon::kWarning);
    return true;
}

// A pointer to an engine member picks the option. While a run is in progress the value is queued,
// so the worker never sees it change mid-run.
void PaikeSession::SetOption(int CoursePaike::*option, int value) {
    if (Busy())
        pendingOptions_.emplace_back(option, value);
    else
        engine_.*option = value;
}

// The newest queued value wins, so callers see what the next run will use.
int PaikeSession::Option(int CoursePaike::*option) const {
    for (auto it = pendingOptions_.rbegin(); it != pendingOptions_.rend(); ++it)
        if (it->first == option) return it->second;
    return engine_.*option;
}

void PaikeSession::CollectCheckedBanji(const QList<QString>& classIds) {
    const BanjiInfoSet& classes = engine_.doc->current.tables.BanjiInfo;
    banji_checked.Clear();
    for (const QString& id : classIds) {
        if (classes.FindById(id) >= 0) banji_checked.Add(classes.GetById(id));
    }
    engine_.SetBanjiList(banji_checked);
}

bool PaikeSession::Start(const QList<QString>& classIds) {
    if (Busy()) {
        prompt_.Message(PaikeText::kAlreadyRunning, QString(), PromptIcon::kWarning);
        return false;
    }
    for (const auto& [option, value] : pendingOptions_) engine_.*option = value;
    pendingOptions_.clear();
    CollectCheckedBanji(classIds);
    // Without keeping existing lessons, the user must confirm. The checked classes' lessons are
    // then deleted before the engine reloads, so the run starts from empty classes.
    if (engine_.keep_existing == 0) {
        if (prompt_.Question(PaikeText::kDeleteAllQuestion, PaikeText::kHintCaption, PromptButtons::kYesNo,
                             PromptIcon::kWarning) != PromptAnswer::kYes)
            return false;
        for (const jgBanjiInfo& banji : banji_checked.ById()) doc_.DeleteClassCourses(banji.id, 1);
        doc_.UpdateAllViews(kHintCoursesDeleted);
    }
    engine_.LoadFromDocument(doc_);
    engine_.StartRun();
    report_.reset();
    monitor_ = PaikeMonitor();
    worker_ = std::thread([this] { engine_.Run(); });
    return true;
}

void PaikeSession::Stop() { engine_.run.stop = 1; }

// During a run it returns the monitor's progress text. After the run it returns the final report
// once, setting *ended. After that it returns nothing.
std::optional<QString> PaikeSession::Poll(bool* ended) {
    if (ended != nullptr) *ended = false;
    if (worker_.joinable() && engine_.run.running.load() != 0) return monitor_.Poll(engine_.run);
    Busy();
    if (!report_) return std::nullopt;
    if (ended != nullptr) *ended = true;
    return std::exchange(report_, std::nullopt);
}

bool PaikeSession::SaveThisResult() {
    if (RefuseWhileBusy()) return false;
    engine_.SaveThisResult(doc_);
    unsaved_result = 0;
    return true;
}

bool PaikeSession::SaveBestResult() {
    if (RefuseWhileBusy()) return false;
    engine_.SaveBestResult(doc_);
    unsaved_result = 0;
    return true;
}

bool PaikeSession::DeleteCourses(const QList<QString>& classIds) {
    if (RefuseWhileBusy()) return false;
    if (prompt_.Question(PaikeText::kDeleteQuestion, PaikeText::kWarningCaption, PromptButtons::kYesNo,
                         PromptIcon::kWarning) != PromptAnswer::kYes)
        return false;
    CollectCheckedBanji(classIds);
    for (const jgBanjiInfo& banji : banji_checked.ById()) doc_.DeleteClassCourses(banji.id, 0);
    doc_.UpdateAllViews(kHintCoursesDeleted);
    engine_.LoadFromDocument(doc_);
    engine_.ResetBestResult();
    return true;
}

bool PaikeSession::MayView() { return !RefuseWhileBusy(); }

// Closing is allowed unless a run is in progress, or an unsaved result exists and the user answers
// Yes to the question.
bool PaikeSession::MayClose() {
    if (RefuseWhileBusy()) return false;
    if (unsaved_result != 1) return true;
    return prompt_.Question(PaikeText::kUnsavedQuestion, PaikeText::kHintCaption) != PromptAnswer::kYes;
}

}  // namespace quorvan

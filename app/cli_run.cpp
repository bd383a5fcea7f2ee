/*
 * Shared helpers for the commands that run long jobs: writing and failing, number options, opening
 * timetables, saving the result and handling Ctrl+C. The guard publishes the run's state through
 * an atomic pointer, so the signal handler, which only stores to atomics, can set the run's stop
 * flag. The interrupted mark is a separate flag that outlives the guard, so WriteRunResult can
 * still choose status 130 after the run ended. StopIfInterrupted is meant to be called after a run
 * starts, because starting clears its stop request.
 */
#include "app/cli_run.h"

#include <atomic>
#include <csignal>
#include <optional>

#include "document/course_doc.h"
#include "platform/finite_number.h"
#include "platform/ignored_signal.h"
#include "platform/run_state.h"
#include "platform/scripted_prompt.h"
#include "storage/file_road.h"
#include "storage/jet/mdb_timetable_reader.h"

namespace {

std::atomic<quorvan::RunState*> g_run{nullptr};
volatile std::sig_atomic_t g_interrupted = 0;

extern "C" void OnCliInterrupt(int) {
    g_interrupted = 1;
    // A Ctrl+C outside any guard only sets the mark.
    if (quorvan::RunState* state = g_run.load()) state->stop.store(1);
}

}  // namespace

void WriteCliText(std::FILE* out, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), out);
    // Flushed at once, so output stays in order with standard error.
    std::fflush(out);
}

int CliFail(const QString& message) {
    WriteCliText(stderr, message + u'\n');
    return 1;
}

bool CliNumber(const QString& option, const QString& text, double& out, QString& refusal) {
    // FiniteNumber refuses NaN, infinity and overflowing text such as 1e309.
    const std::optional<double> value = quorvan::FiniteNumber(text);
    if (!value) {
        refusal = QStringLiteral("选项 %1 的值不是有效的数字:%2").arg(option, text);
        return false;
    }
    out = *value;
    return true;
}

QString OpenCliFile(quorvan::CCourseDoc& doc, const QString& path, quorvan::Prompt& prompt) {
    quorvan::MdbTimetableReader jet(&prompt);
    QString leftOut;
    const QString result = quorvan::OpenCourseFile(doc, path, &jet, &leftOut);
    // Left-out lessons are reported through the prompt as a warning but do not fail the open.
    if (!leftOut.isEmpty()) prompt.Message(leftOut, QStringLiteral("提示"), quorvan::PromptIcon::kWarning);
    return result;
}

QString OpenForRun(quorvan::CCourseDoc& doc, const QString& in, const QString& out, quorvan::Prompt& prompt) {
    // The result must have somewhere to go before the run is worth making.
    if (QString refused = quorvan::CheckSaveTarget(out); !refused.isEmpty()) return refused;
    if (QString opened = OpenCliFile(doc, in, prompt); !opened.isEmpty()) return opened;
    // The XML losses question is asked before the run, so WriteRunResult can answer yes without
    // asking.
    if (quorvan::SaveTargetOf(out).xml) return quorvan::ConfirmXmlLosses(doc, prompt);
    return QString();
}

CliInterruptGuard::CliInterruptGuard(quorvan::RunState& run) {
    // `g_run` is set before the handler is installed, so an early Ctrl+C already reaches the run.
    g_run = &run;
    // A Ctrl+C the program was told to ignore (nohup, a background job) stays ignored: the run goes on.
    installed_ = !quorvan::SignalIgnored(SIGINT);
    if (installed_) previous_ = std::signal(SIGINT, OnCliInterrupt);
}

CliInterruptGuard::~CliInterruptGuard() {
    // Restores the earlier handler first and only then clears `g_run`.
    if (installed_) std::signal(SIGINT, previous_);
    g_run = nullptr;
}

bool CliInterruptGuard::Interrupted() { return g_interrupted != 0; }

void CliInterruptGuard::StopIfInterrupted() {
    quorvan::RunState* state = g_run.load();
    // Repeats a Ctrl+C that came before the run started, since starting cleared the stop request.
    if (Interrupted() && state != nullptr) state->stop.store(1);
}

int WriteRunResult(quorvan::CCourseDoc& doc, const QString& out, const QString& report,
                   const QString& interruptedText) {
    WriteCliText(stdout, report + u'\n');
    // Every question during the save is answered yes, keeping the answer given before the run.
    quorvan::ScriptedPrompt answered(quorvan::PromptAnswer::kYes);
    const QString saved = quorvan::SaveCourseFileAs(doc, out, answered);
    if (!saved.isEmpty()) return CliFail(saved);
    if (!CliInterruptGuard::Interrupted()) return 0;
    // The result so far was written; the caller is told it is not a finished run.
    WriteCliText(stderr, interruptedText + u'\n');
    // 130 is the shell's status for a process ended by SIGINT (128 + 2).
    return 130;
}

#pragma once
// What the commands that run a long job on a worker thread share (schedule, invigilate): the timetable
// read for a run whose result has somewhere to go, Ctrl+C asking the run to stop, and the result written
// whether or not the run was stopped, with exit status 130 after an interruption.

#include <QString>
#include <cstdio>

namespace quorvan {
class CCourseDoc;
class Prompt;
class RunState;
}  // namespace quorvan

// The text as UTF-8, unchanged, flushed at once.
void WriteCliText(std::FILE* out, const QString& text);

// The command's failure: the message and a line break on standard error, exit status 1.
int CliFail(const QString& message);

// The value of a number option: false, with "选项 <option> 的值不是有效的数字:<text>" in `refusal`, when
// the text is not a finite number (NaN, infinity and 1e309 alike).
bool CliNumber(const QString& option, const QString& text, double& out, QString& refusal);

// Reads a timetable file of any kind into `doc` (a Jet timetable through its reader program, asking
// through `prompt`); the failure text, empty when it was read. The lessons left out because the
// timetable cannot hold them are named through `prompt` (caption "提示").
QString OpenCliFile(quorvan::CCourseDoc& doc, const QString& path, quorvan::Prompt& prompt);

// Reads `in` for a run whose result is written to `out`: the target is checked before the file is read,
// and the XML form's question is asked now (the run changes none of the data it is about). Empty when
// the run may go ahead; the message to show otherwise.
QString OpenForRun(quorvan::CCourseDoc& doc, const QString& in, const QString& out, quorvan::Prompt& prompt);

// While it lives, Ctrl+C marks the command interrupted and asks `run` to stop; the handler before it is
// put back at its end. The mark stays for the rest of the command. A Ctrl+C ignored when the guard is
// made stays ignored.
class CliInterruptGuard {
  public:
    explicit CliInterruptGuard(quorvan::RunState& run);
    ~CliInterruptGuard();
    CliInterruptGuard(const CliInterruptGuard&) = delete;
    CliInterruptGuard& operator=(const CliInterruptGuard&) = delete;

    static bool Interrupted();
    // After a run was started, which clears its stop request: a Ctrl+C that came before asks it again.
    static void StopIfInterrupted();

  private:
    bool installed_ = false;
    void (*previous_)(int) = nullptr;
};

// Ends the command after its run: the run's `report` and a line break on standard output, then the
// result written to `out`, taking the XML answer given before the run without asking again. Returns 1
// after the message when it could not be written, 130 after `interruptedText` on standard error when
// Ctrl+C stopped the run (the result so far was written), 0 otherwise.
int WriteRunResult(quorvan::CCourseDoc& doc, const QString& out, const QString& report,
                   const QString& interruptedText);

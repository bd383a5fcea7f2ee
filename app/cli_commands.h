#pragma once
// The command line of quorvan-cli, shared by its two programs: quorvan-cli runs every command that needs
// no more than Qt Core; the page commands (print, notice, export), which lay out pages and timetables
// with fonts, and the spreadsheet commands (import, keshi), which read and write workbooks, run in
// quorvan-cli-pages beside it, which links the graphics and spreadsheet libraries.

#include <QString>
#include <QStringList>
#include <vector>

class QCoreApplication;

// A command: its name, its usage block (generated from the table its parser reads) and its run over the
// arguments after its name, which gives the exit status.
struct CliCommand {
    const char* name;
    QString (*usage)();
    int (*run)(QStringList args);
};
using CliCommandList = std::vector<CliCommand>;

// The commands quorvan-cli runs itself, in the order the usage shows them.
const CliCommandList& OwnCliCommands();

// Whether quorvan-cli runs the command line itself: "--version" alone, or a command of its own. Every
// other command line (the page commands, help, no or an unknown command) runs in quorvan-cli-pages,
// which knows every command and so can show the whole usage.
bool IsOwnCliCommandLine(int argc, const char* const* argv);

// Every argument must be UTF-8 text: a file name of other bytes (a GBK name taken from an archive)
// could be neither opened nor written under its own name. Returns 0 when all are; otherwise writes
// "文件名或参数不是UTF-8编码:<argument>" (undecodable bytes shown as U+FFFD) on standard error and
// returns exit status 2, before anything is read or written.
int RefuseNonUtf8Arguments(int argc, const char* const* argv);

// Runs the command line `args` (the program's name left out) and returns the exit status. The commands
// are quorvan-cli's own and `pages`. "--help", "-h" or "help" alone: every command's usage on standard
// output, exit 0; "help COMMAND", or "--help"/"-h" among a command's arguments: that command's block, exit 0;
// no command: the whole usage on standard error, exit 2; an unknown one (also after "help"):
// "未知的命令:NAME" first. 1 when the pinyin table cannot be loaded.
int RunCliCommand(QStringList args, const CliCommandList& pages);

// Runs the application's command line, then checks that everything written reached standard output
// (a full disk or a closed pipe is a failure: the message and exit status 1).
int RunCliProcess(const QCoreApplication& app, const CliCommandList& pages);

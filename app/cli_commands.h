#pragma once
// The command line of quorvan-cli, shared by its two programs: quorvan-cli runs every command that needs
// no more than Qt Core; the page commands (print, notice, export), which lay out pages and timetables
// with fonts, and the spreadsheet commands (import, keshi), which read and write workbooks, run in
// quorvan-cli-pages beside it, which links the graphics and spreadsheet libraries.

#include <QStringList>

class QCoreApplication;

// Whether the command (the first argument) runs in quorvan-cli-pages.
bool IsCliPagesCommand(const char* command);

// Runs a page command: its name and the arguments after it; the exit status.
using CliPagesRunner = int (*)(const QString& command, const QStringList& args);

// Runs the command line `args` (the program's name left out) and returns the exit status: the usage text
// and 2 for an unknown command or bad arguments, 1 when the pinyin table cannot be loaded. The page
// commands go to `pages`; without one they count as unknown.
int RunCliCommand(QStringList args, CliPagesRunner pages);

// Runs the application's command line, then checks that everything written reached standard output
// (a full disk or a closed pipe is a failure: the message and exit status 1).
int RunCliProcess(const QCoreApplication& app, CliPagesRunner pages);

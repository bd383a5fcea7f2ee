#pragma once
// quorvan-cli keshi: the teaching-hour count, the allowance count or one fee of a timetable file.

#include <QStringList>

// keshi FILE --from YYYY-MM-DD --to YYYY-MM-DD [--teachers ID,...] [--heban CODE,X] [--zuhe CODE,X]
// [--no-fangjia] [--no-daike] [--jintie | --fee chaokeshi|banzhuren|rentoufei [--weeks W]
// [--wubie 0,2,1,3]] [--xlsx OUT]. The stored parameters are read first, then the options apply.
// Prints the results as JSON. Exit 0 when done, 1 when a file could not be read or written, 2 on bad
// arguments.
int KeshiCommand(QStringList args);
// The command's usage block.
QString KeshiUsage();

#pragma once
// quorvan-cli schedule: runs the scheduling engine on a timetable file and writes the result.

#include <QStringList>

// `args`: IN OUT [--classes all|ID,...] [--speed 0..3] [--seed N] [--runs K] [--save best|last]
// [--no-raise] [--yes]. Returns the process exit status (0 done, 1 a file could not be read or written,
// 2 bad arguments, 130 interrupted after writing the result so far).
int ScheduleCommand(QStringList args);
// The command's usage block.
QString ScheduleUsage();

#pragma once
// quorvan-cli invigilate: arranges the invigilators of a timetable's examination and writes the result.

#include <QStringList>

// `args`: IN OUT [--seed N] [--rule classes|grades|subject] [--no-grade-subject] [--no-subject] [--slow].
// Returns the process exit status (0 done, 1 a file could not be read or written, 2 bad arguments, 130
// interrupted after writing what the run had chosen).
int InvigilateCommand(QStringList args);
// The command's usage block.
QString InvigilateUsage();

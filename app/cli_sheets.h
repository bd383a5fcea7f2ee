#pragma once
// quorvan-cli export and import: a base-data form's spreadsheet exchange on a timetable file.

#include <QStringList>

// export FILE --kind weekdays|grades|classes|rooms|allowances|daike [--layout N] OUT.xlsx, options in any order. Exit 0
// when written, 1 when a file could not be read or written, 2 on bad arguments.
int ExportCommand(QStringList args);
// import FILE --kind grades|classes|classes-modify|rooms-modify|allowances SHEET OUT [--yes]. OUT is
// written whenever FILE opened; exit 1 when the import failed or a file could not be read or written.
int ImportCommand(QStringList args);

#pragma once
// quorvan-cli export and import: a base-data form's spreadsheet exchange on a timetable file.

#include <QStringList>

// export FILE --kind KIND [options] OUT.xlsx|OUT-FOLDER, options in any order, KIND one of the usage
// text's; "--across" ticks the special-course forms' box "班级科目横向导入导出"; the master tables take
// the export panel's options, as it opens unless told (short names off, teacher rows on); "html" writes the
// web pages of sheet "--sheet N" (default 1) of the timetables given with --what/--id. Exit 0 when
// written, 1 when a file could not be read or written or the form refused, 2 on bad arguments.
int ExportCommand(QStringList args);
// import FILE --kind KIND [--across] SHEET OUT [--yes]. OUT is written whenever FILE opened; exit 1
// when the import failed or a file could not be read or written.
int ImportCommand(QStringList args);

// The names each command's --kind takes, from the tables it looks the kind up in.
QStringList ExportKindNames();
QStringList ImportKindNames();

// The commands' usage blocks, their --kind listing every kind their tables hold.
QString ExportUsage();
QString ImportUsage();

#pragma once
// quorvan-cli print: timetables of classes, teachers or rooms laid out on sheets as the print workbench
// lays them out, printed into a PDF file.

#include <QStringList>

// print FILE --what class|teacher|room (--id ID[,ID...] | --all) --pdf OUT.pdf [--sheet N], options in
// any order. Exit 0 when written, 1 when a file could not be read or written or an id is unknown, 2 on
// bad arguments. Needs a QGuiApplication (fonts).
int PrintCommand(QStringList args);
// The command's usage block.
QString PrintUsage();

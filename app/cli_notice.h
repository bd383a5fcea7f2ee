#pragma once
// quorvan-cli notice: the substitution notices of every record of a timetable.

#include <QStringList>

// notice FILE [--print-date YYYY-MM-DD] [--pdf OUT]: prints the text "复制通知内容" copies (CR LF kept);
// with --pdf the pages go into OUT through the notices' print path. Exit 0 when done, 1 when the file
// could not be read or the PDF not written, 2 on bad arguments.
int NoticeCommand(QStringList args);
// The command's usage block.
QString NoticeUsage();

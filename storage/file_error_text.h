#pragma once
// The texts of failed file accesses on the file road: a failed open of a timetable and a failed write
// of one, each ending in three error codes "错误代码：a,b,c": the file-error category of the system
// error, that category mapped once more through the table of run-time error numbers, and the system
// error number itself.

#include <QString>

namespace quorvan {

// The file-error category of a system error number: 1 generic, 2 file not found, 3 bad path, 4 too
// many open files, 5 access denied, 6 invalid file, 10 hardware I/O, 11 sharing violation, 13 disk full.
int FileErrorCategory(int systemError);
// A category read as a run-time error number and mapped to a category again: 1 and 13 give 5, 2 and 23
// give 2, 5 and 22 give 10, 9 gives 6, 24 gives 4, 28 gives 13, 36 gives 11, any other value 1.
int RunTimeErrorCategory(int number);
// "错误代码：a,b,c" for a system error number.
QString FileErrorCodes(int systemError);

// "打开文件:" + path + "失败,\r\n请确认文件是否存在,如果文件存在可能是文件已经损坏!" + the codes.
QString OpenFailedText(const QString& path, int systemError);
// "打开文件:" + path + "失败,\r\n文件大于64MB,不是课程表文件!": a ".ruz" or XML timetable file larger than
// the readers take.
QString TooLargeText(const QString& path);
// "这个文件不是课程表文件,或者已经损坏!": what a reader answers for a file from which it read no table of
// a timetable (the readers know no path).
QString NotTimetableReason();
// "打开文件:" + path + "失败,\r\n" + NotTimetableReason(): a file that no reader could read, or from which
// no table of a timetable was read.
QString NotTimetableText(const QString& path);
// A reader's answer for the file at `path` as the user reads it: NotTimetableReason() becomes
// NotTimetableText(path), any other answer stays as it is.
QString NamingTheFile(const QString& answer, const QString& path);
// "写入文件:" + path + "失败,\r\n" + the codes.
QString WriteFailedText(const QString& path, int systemError);
// Whether a save's result is a failed write (a text of WriteFailedText), which names the file.
bool IsWriteFailedText(const QString& text);

}  // namespace quorvan

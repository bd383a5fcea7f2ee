/*
 * Builds the user texts of failed timetable opens and writes. FileErrorCategory maps a system
 * error to a file-error category. RunTimeErrorCategory reads that category as a run-time error
 * number and maps it once more. FileErrorCodes joins both with the raw number.
 */
#include "storage/file_error_text.h"

#include <cerrno>

namespace quorvan {

int FileErrorCategory(int systemError) {
    switch (systemError) {
        case ENOENT:
        case EBADF:
            return 2;
        case ENOTDIR:
        case ENAMETOOLONG:
        case ELOOP:
        case EXDEV:
            return 3;
        case EMFILE:
        case ENFILE:
            return 4;
        case EACCES:
        case EPERM:
        case EROFS:
        case EEXIST:
        case EISDIR:
            return 5;
        case EIO:
            return 10;
        case EBUSY:
        case ETXTBSY:
            return 11;
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return 13;
        default:
            // Unlisted errors are category 1, which RunTimeErrorCategory turns into 5.
            return 1;
    }
}

int RunTimeErrorCategory(int number) {
    switch (number) {
        case 1:
        case 13:
            return 5;
        case 2:
        case 23:
            return 2;
        case 5:
        case 22:
            return 10;
        case 9:
            return 6;
        case 24:
            return 4;
        case 28:
            return 13;
        case 36:
            return 11;
        default:
            return 1;
    }
}

// E.g. ENOENT gives category 2 and maps again to 2, so the text is "错误代码：2,2," followed by the
// errno value; EACCES gives 5, which maps to 10.
QString FileErrorCodes(int systemError) {
    const int category = FileErrorCategory(systemError);
    return QStringLiteral("错误代码：%1,%2,%3")
        .arg(category)
        .arg(RunTimeErrorCategory(category))
        .arg(systemError);
}

QString OpenFailedText(const QString& path, int systemError) {
    return QStringLiteral("打开文件:") + path +
           QStringLiteral("失败,\r\n请确认文件是否存在,如果文件存在可能是文件已经损坏!") +
           FileErrorCodes(systemError);
}

QString TooLargeText(const QString& path) {
    return QStringLiteral("打开文件:") + path + QStringLiteral("失败,\r\n文件大于64MB,不是课程表文件!");
}

QString NotTimetableReason() { return QStringLiteral("这个文件不是课程表文件,或者已经损坏!"); }

QString NotTimetableText(const QString& path) {
    return QStringLiteral("打开文件:") + path + QStringLiteral("失败,\r\n") + NotTimetableReason();
}

// Only an exact match with NotTimetableReason is rewritten; an answer with any extra text passes
// through unchanged.
QString NamingTheFile(const QString& answer, const QString& path) {
    return answer == NotTimetableReason() ? NotTimetableText(path) : answer;
}

namespace {
const QString kWriteFailedStart = QStringLiteral("写入文件:");
}  // namespace

QString WriteFailedText(const QString& path, int systemError) {
    return kWriteFailedStart + path + QStringLiteral("失败,\r\n") + FileErrorCodes(systemError);
}

// The check relies on the prefix shared with WriteFailedText, so changing kWriteFailedStart
// changes both together.
bool IsWriteFailedText(const QString& text) { return text.startsWith(kWriteFailedStart); }

}  // namespace quorvan

#pragma once
// The one checked road of every file the program writes besides timetables: workbooks, PDFs, web pages
// and their folders, logs. The file a target names is the one its symbolic links lead to (a link that
// leads nowhere names the file it would make). A target is accepted when both its name and that file's
// name carry the kind's extension (compared without case; a folder for the folder kind), when that file
// is neither the opened timetable nor the sheet an import is reading (the same file by device and inode,
// whatever its name), and when nothing is there or a regular file the user may write is. A file is
// written whole to a temporary file beside that file and renamed over it, after the target is checked
// once more: a new file gets the mode the user's umask gives, a replaced file keeps its own. Temporary
// files still open when the program is interrupted (SIGINT, SIGTERM, SIGHUP) are removed before it ends.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace quorvan {

enum class OutputKind {
    kWorkbook,  // ".xlsx"
    kPdf,       // ".pdf"
    kWebPage,   // ".html"
    kFolder,    // a folder, made when missing
    kText,      // a text file of the program's own naming (a log): any extension
};

// "" when `path` can be written as an output of `kind`, else the refusal in the system's words, naming
// the path (and, when it is a link, the file it leads to): a wrong extension (of the name or of the file
// a link leads to), the opened timetable `openedTimetable` ("" when none is open), the sheet an import
// is reading `importedSheet` ("" when none; both the same file by device and inode, whatever its
// name), a folder, device or FIFO where a file is wanted, a file where a folder is wanted, an existing
// read-only file, a missing or unwritable folder.
QString CheckOutputPath(const QString& path, OutputKind kind, const QString& openedTimetable,
                        const QString& importedSheet = QString());

// The file a write of `path` lands on: its chain of symbolic links followed to the end, which may not
// exist yet; `path` itself when it is no link.
QString OutputTargetOf(const QString& path);

// The reason of a failed write in the system's words for a system error number: the disk full, no
// permission, a missing folder, ...
QString OutputErrorReason(int systemError);
// The line that tells why writing `path` failed: "写入文件" + path + "失败:" + reason.
QString OutputFailureLine(const QString& path, const QString& reason);

// A temporary file beside a file target, renamed over it by Commit(); removed when dropped uncommitted,
// or when the program is interrupted first, from the folder it was made in even when that folder has
// been moved or replaced since (the commit is then refused).
class OutputFile {
  public:
    // Checks `path` as an output of `kind` (a file kind) that must be neither `openedTimetable` nor
    // `importedSheet` and makes the temporary file beside the file it leads to; Error() tells why when
    // either fails.
    OutputFile(const QString& path, OutputKind kind, const QString& openedTimetable,
               const QString& importedSheet = QString());
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // The refusal or failure line; "" while all is well.
    const QString& Error() const { return error_; }
    // Where the content is written before Commit (empty after a failure).
    const QString& TemporaryPath() const { return temporary_; }
    const QString& TargetPath() const { return target_; }

    // Flushes the temporary file to disk, checks the target again (it may have changed while the
    // content was written) and renames the temporary file over it. "" on success, else the refusal or
    // failure line (the target then stays as it was).
    QString Commit();
    // Writes `bytes` to the temporary file as the whole content, then commits: "" on success, else the
    // failure line.
    QString CommitBytes(QByteArrayView bytes);
    // Records a failure of the writer (the failure line of `reason`); the temporary file is removed.
    QString Fail(const QString& reason);

  private:
    void Discard();
    QString FolderRefusal() const;

    QString target_;
    OutputKind kind_;
    QString openedTimetable_;
    QString importedSheet_;
    QString temporary_;
    QByteArray temporaryName_;  // the temporary file's name within its folder
    int folder_ = -1;           // the folder the temporary file is made in, held open
    QString error_;
    int slot_ = -1;
};

// Writes a file the program keeps in its data folder (settings, the print remark, the remembered user
// names) whole, through the output road: a link or any other file that is not a regular one standing at
// `path` is replaced, never written through, since such a name is the program's own and a link there can
// only lead somewhere the program must not write. "" on success, else the refusal or failure line.
QString WriteDataFile(const QString& path, QByteArrayView bytes);

// The number of temporary output files now registered for removal on an interrupt (for tests).
int LiveOutputTemporaries();

}  // namespace quorvan

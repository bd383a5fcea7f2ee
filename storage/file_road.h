#pragma once
// The file road: the four operations that move the one open timetable between the document and the
// disk. Opening recognises the file by its first 15 bytes (XML timetable file, ".ruz" container of
// version 1.2, 1.3 or 1.5, else a Jet database timetable); saving writes a ".ruz" container after
// copying the file it replaces to the automatic backup; saving under a path writes the XML file for the
// extension "qv" and a ".ruz" container for "ruz" and refuses any other; closing offers to save changes
// and empties the document. The text operations return "" on success and the message for the user
// otherwise. A save never writes a file other than the one named or asked about.

#include <QByteArray>
#include <QString>

namespace quorvan {

class CCourseDoc;
class JetTimetableReader;
class Prompt;

// The automatic backup "自动备份.dat" in the data folder.
QString BackupFilePath();
// What a save tells when it wrote the timetable but not the backup: "课程表已保存,但是自动备份没有写入:"
// + "\r\n" + the reason, which names the backup.
QString BackupNotWrittenText(const QString& reason);
// The extension of the path's file name (after its last full stop); "ruz" for a name without one.
QString FileExtension(const QString& path);
// The ".ruz" file a save of the document opened from `path` writes: the path itself when its extension
// is "ruz" in any case, else the extension replaced by "ruz" (".ruz" appended to a name without one).
QString RuzTargetPath(const QString& path);

// The file a save under a path the user gave writes: the path itself, in the XML form for the extension
// "qv" and the container form for "ruz" (compared without case). A folder, a name without a stem and any
// other extension (none included) are refused: `path` empty and `error` the message.
struct SaveTarget {
    QString path;
    bool xml = false;
    QString error;
};
SaveTarget SaveTargetOf(const QString& path);
// Whether a save under `path` can be tried: "" when its target is accepted and its folder is there and
// writable, else the refusal or the write-failure text. Lets a command refuse before any work.
QString CheckSaveTarget(const QString& path);

// The question before a save replaces an existing file: path + " 已经存在!\r\n\t是否覆盖?".
QString OverwriteQuestionText(const QString& path);
// What a save returns when the user answered No to one of its questions: "已取消保存".
QString SaveCancelledText();
// When the XML form would drop data of the document: asks (caption "提示", Yes/No) naming it. "" to go
// on, SaveCancelledText() on No.
QString ConfirmXmlLosses(const CCourseDoc& doc, Prompt& prompt);

// Fills the document from the file at `path`: refused while a timetable is open; otherwise the document
// is cleared first, so a failed opening leaves it closed and holding at most what the failing reader
// read. A ".ruz" or XML file larger than kTimetableMaxFileSize is refused by its size (TooLargeText). A
// file of no known signature goes to the database reader (`jet`, the built-in one when null); when that
// cannot open it, the ".ruz" readers of versions 1.5, 1.3 and 1.2 are tried in turn. When all fail, the
// document is left empty and one message names the file: a file that begins as a Jet database gets the
// database reader's error (alone when it names the file, else after "打开文件:" + path + "失败,\r\n"),
// any other file NotTimetableText. A file from which no table of a timetable was read (a container whose
// directory names no table with a record, an XML file without a table element) is refused alike with
// NotTimetableText. Every failure is the one message returned: nothing is shown (the caller's database
// reader may show its own). On success the document is open, holds the path and is unmodified; every
// reader has left out the lessons the timetable cannot hold (LeaveOutLessonsThatDoNotFit), and
// `notice`, when given, names them (LeftOutLessonsText; "" when none was left out, and on failure) for the
// caller to show once the timetable is open.
QString OpenCourseFile(CCourseDoc& doc, const QString& path, JetTimetableReader* jet = nullptr,
                       QString* notice = nullptr);

// Writes the open timetable as a ".ruz" container at RuzTargetPath of its file. Asks first (caption
// "提示", Yes/No) when that target is another file that exists (the overwrite question), or when it is
// the opened file and another program changed it since it was opened or saved ("文件已被其他程序修改,
// 是否覆盖?"); No returns SaveCancelledText(). The file replaced is copied to the backup first; a failed
// copy does not stop the save, and once the timetable is written it is told through `prompt`
// (BackupNotWrittenText, caption "提示"). On success the written path is the document's, the baseline is
// the current data and the modified flag is clear; on failure the document and the files stay as they
// were.
QString SaveCourseFile(CCourseDoc& doc, Prompt& prompt);

// Writes the document at SaveTargetOf(path), refusing what it refuses: the XML file for "qv" (asking
// ConfirmXmlLosses first), the ".ruz" container for "ruz". On success the document is open, holds the
// path written, its baseline is the current data and it is unmodified. No backup is made; the caller
// asked about replacing an existing file.
QString SaveCourseFileAs(CCourseDoc& doc, const QString& path, Prompt& prompt);

// Closes the open timetable: when it is modified, asks "课程表数据有变动,是否保存?" (Yes/No/Cancel); Yes
// saves. Then the document is emptied and closed. False when none was open, on Cancel, when a question
// of the save was answered No, and when the save failed (its message is shown through `prompt`; the
// timetable stays open).
bool CloseCourseFile(CCourseDoc& doc, Prompt& prompt);

}  // namespace quorvan

#pragma once
// The file road: the four operations that move the one open timetable between the document and the
// disk. Opening recognises the file by its first 15 bytes (XML timetable file, ".ruz" container of
// version 1.2, 1.3 or 1.5, else a Jet database timetable); saving writes a ".ruz" container after
// copying the previous file to the automatic backup; saving under a path writes the XML file for the
// extension "qv" and a ".ruz" container otherwise; closing offers to save changes and empties the
// document. The text operations return "" on success and the message for the user otherwise.

#include <QByteArray>
#include <QString>

namespace quorvan {

class CCourseDoc;
class JetTimetableReader;
class Prompt;

// The automatic backup "自动备份.dat" in the data folder.
QString BackupFilePath();
// The extension of the path's file name (after its last full stop); "ruz" for a name without one.
QString FileExtension(const QString& path);
// The path with the file name's extension replaced by "ruz" (".ruz" appended to a name without one).
QString RuzTargetPath(const QString& path);

// Fills the document from the file at `path`: refused while a timetable is open; otherwise the document
// is cleared first, so a failed opening leaves it closed and holding at most what the failing reader
// read. A file of no known signature goes to the database reader (`jet`, the built-in one when null);
// when that cannot open it, the ".ruz" readers of versions 1.5, 1.3 and 1.2 are tried in turn, and when
// all fail the database error is shown through `prompt` (when given) and returned after the version
// 1.2 reader's message. On success the document is open, holds the path and is unmodified.
QString OpenCourseFile(CCourseDoc& doc, const QString& path, Prompt* prompt = nullptr,
                       JetTimetableReader* jet = nullptr);

// Writes the open timetable as a ".ruz" container beside its file (the same name with the extension
// "ruz"), after copying the file to the backup (a failed copy does not stop the save). On success the
// written path is the document's, the baseline is the current data and the modified flag is clear; on
// failure the document and the previous file stay as they were.
QString SaveCourseFile(CCourseDoc& doc);

// Writes the document under `path`: the XML file for the extension "qv" (exactly; asking through
// `prompt` first, Yes/No, when the document holds data the XML form cannot carry), else a ".ruz"
// container under the path with the extension "ruz". On success the document is open, holds the path
// written, its baseline is the current data and it is unmodified. No backup is made.
QString SaveCourseFileAs(CCourseDoc& doc, const QString& path, Prompt& prompt);

// Closes the open timetable: when it is modified, asks "课程表数据有变动,是否保存?" (Yes/No/Cancel); Yes
// saves. Then the document is emptied and closed. False when none was open, on Cancel, and when the
// save answered with Yes failed (its message is shown through `prompt`; the timetable stays open).
bool CloseCourseFile(CCourseDoc& doc, Prompt& prompt);

}  // namespace quorvan

#pragma once
// The XML timetable file (".qv"): the 15-byte marker "QRVN1.1.2_DATA0" followed by the scrambled
// UTF-16LE text of one <qrvn_data> tree holding the school, the base data, the assignment, the
// constraints, the lessons, the term records and the examinations of a document (51 table elements).
// Reading tests every record but the lessons against the tables read before it and drops, without a
// message, what fails; the lessons the timetable cannot hold are left out once the whole file is read
// and handed back to be named. Every table read is also made the baseline.

#include <QList>
#include <QString>
#include <QStringList>

namespace quorvan {

class CCourseDoc;
struct LeftOutLesson;

// Reads the file at `path` into `doc`: the document is emptied and filled, current data and baseline
// alike, then the lessons the timetable cannot hold are left out (LeaveOutLessonsThatDoNotFit, appended
// to `leftOut` when given). Returns "" on success, the open-failure message when the file cannot be
// read, "文件格式不正确,解析文件出错!" when it is not an XML timetable file or its text is damaged, and
// NotTimetableText when it holds no table of a timetable (the marker alone, or a root without a table
// element); the document is then left as it was.
QString ReadXmlFile(CCourseDoc& doc, const QString& path, QList<LeftOutLesson>* leftOut = nullptr);

// Writes the document's current data to `path`, replacing the file as a whole. Returns "" on success,
// the builder's refusal of a merged-class or alternate-week course (nothing is written), or the
// system's message when the file cannot be written. The baseline is the caller's to take.
QString WriteXmlFile(const CCourseDoc& doc, const QString& path);

// The XML text of the document's current data (the file's content before scrambling). Returns "" with
// `text` set, or the refusal with `text` empty.
QString BuildXmlText(const CCourseDoc& doc, QString& text);
// Empties `doc` and fills it from an XML text as ReadXmlFile does; returns "",
// "文件格式不正确,解析文件出错!" (not well-formed, or a root other than <qrvn_data>) or NotTimetableReason()
// (no table element), in which case the document is left as it was.
QString ParseXmlText(CCourseDoc& doc, const QString& text, QList<LeftOutLesson>* leftOut = nullptr);

// The names of the data the document holds that the XML form cannot carry, for the question asked
// before saving as ".qv"; empty when saving as XML loses nothing.
QStringList XmlDroppedData(const CCourseDoc& doc);

}  // namespace quorvan

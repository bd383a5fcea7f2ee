#pragma once
// The XML timetable file (".qv"): the 15-byte marker "QRVN1.1.2_DATA0" followed by the scrambled
// UTF-16LE text of one <qrvn_data> tree holding the school, the base data, the assignment, the
// constraints, the lessons, the term records and the examinations of a document (51 table elements).
// Reading tests every record against the tables read before it and drops, without a message, what
// fails; every table read is also made the baseline.

#include <QString>
#include <QStringList>

namespace quorvan {

class CCourseDoc;

// Reads the file at `path` into `doc`: the document is emptied and filled, current data and baseline
// alike. Returns "" on success (a file of the marker alone reads as an empty timetable), the open-failure
// message when the file cannot be read, and "文件格式不正确,解析文件出错!" when it is not an XML timetable
// file or its text is damaged; the document is then left as it was.
QString ReadXmlFile(CCourseDoc& doc, const QString& path);

// Writes the document's current data to `path`, replacing the file as a whole. Returns "" on success,
// the builder's refusal of a merged-class or alternate-week course (nothing is written), or the
// system's message when the file cannot be written. The baseline is the caller's to take.
QString WriteXmlFile(const CCourseDoc& doc, const QString& path);

// The XML text of the document's current data (the file's content before scrambling). Returns "" with
// `text` set, or the refusal with `text` empty.
QString BuildXmlText(const CCourseDoc& doc, QString& text);
// Empties `doc` and fills it from an XML text; returns "" or "文件格式不正确,解析文件出错!" (not
// well-formed, or a root other than <qrvn_data>), in which case the document is left as it was.
QString ParseXmlText(CCourseDoc& doc, const QString& text);

// The names of the data the document holds that the XML form cannot carry, for the question asked
// before saving as ".qv"; empty when saving as XML loses nothing.
QStringList XmlDroppedData(const CCourseDoc& doc);

}  // namespace quorvan

#pragma once
// The ".ruz" container: the program's own file of a whole timetable. A 128-byte header, a directory of
// 40-byte entries (one per table: code, first and last byte of its block, record count, table constant,
// block length) and the tables' blocks one after another, each exactly as its table's block writer
// produced it. All integers are little-endian. The writer makes version 1.5; the readers take versions
// 1.2, 1.3 and 1.5 into a cleared document.

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <cstdint>

#include "storage/ruz_tables.h"

namespace quorvan {

class CCourseDoc;
struct LeftOutLesson;

constexpr int kRuzHeaderSize = 128;
constexpr int kRuzEntrySize = 40;
constexpr int kRuzDirectoryOffset = 128;
constexpr int kRuzEntryCountOffset = 48;
constexpr int32_t kRuzVersionWord = 12;
// The largest ".ruz" or XML timetable file the readers take into memory: 64 MiB, far above any school
// (the largest sample school, its lessons scheduled, is about 1 MB as ".ruz" and 4.3 MB as XML). A larger
// file is refused by its size, before a byte of it is read.
constexpr int64_t kTimetableMaxFileSize = int64_t{64} << 20;

// The 15 bytes at the start of a container of each version: the magic and zero bytes.
QByteArray RuzSignatureV12();
QByteArray RuzSignatureV13();
QByteArray RuzSignatureV15();

// One directory entry as it lies in the file.
struct RuzEntry {
    int32_t code = 0;
    int64_t first = 0;  // offset of the block's first byte; 0 for an empty block
    int64_t last = 0;   // offset of its last byte (first + length - 1); 0 for an empty block
    int32_t count = 0;
    int32_t constant = 0;
    int64_t length = 0;
};
// The entry at directory index `index` of a file whose header and directory are complete.
RuzEntry RuzEntryAt(QByteArrayView file, int index);

// The whole version 1.5 file of the document's current data, built in memory. Empty, with `error` set,
// when a text of the data holds the end mark of the block texts (U+009C U+00E4): such a file could not
// be read back, and the message names the table and the text.
QByteArray BuildRuzFile(const CCourseDoc& doc, QString* error);

// Builds the file and puts it at `path` in one step (a temporary file renamed over the target), so a
// failed write leaves the previous file as it was. "" on success, else the message. The document is
// not changed: the caller takes the baseline once the write succeeded.
QString WriteRuzFile(const CCourseDoc& doc, const QString& path);

// Takes a whole file into memory for the readers: "" on success, else the message: the file cannot be
// opened ("失败,\r\n请确认文件是否存在,如果文件存在可能是文件已经损坏!"), it is larger than
// kTimetableMaxFileSize (TooLargeText), or fewer bytes arrive than it holds ("读取数据失败").
QString LoadRuzFile(const QString& path, QByteArray& bytes);

// Fill the cleared document from a whole file of the version: the tables in the order of the
// directory into the current data, then, when every table was read, the lessons the timetable cannot
// hold left out (LeaveOutLessonsThatDoNotFit, appended to `leftOut` when given) and the baseline taken
// (the lessons included). "" on success; else the message of the frame
// ("读取文件失败:1" shorter than the header, "文件格式不正确" no entries, "读取文件失败:2" a short
// directory), of the first table that could not be read, whose records read before stay in the current
// data, or NotTimetableReason() when no table of a timetable was read: no entry names a table of the
// version with a record (a file the program writes always holds the school record). Version 1.2 reads
// its texts between "<*" and "*>".
QString ReadRuzFile(CCourseDoc& doc, QByteArrayView file, RuzVersion version, QList<LeftOutLesson>* leftOut);
// ReadRuzFile of each version, the lessons left out dropped.
QString ReadRuzFileV12(CCourseDoc& doc, QByteArrayView file);
QString ReadRuzFileV13(CCourseDoc& doc, QByteArrayView file);
QString ReadRuzFileV15(CCourseDoc& doc, QByteArrayView file);

}  // namespace quorvan

/*
 * Reads and writes the ".ruz" timetable container. Reading first checks that the header and
 * directory fit in the bytes. It then walks the directory in file order and hands each entry's
 * block to the reader its version and code call for, refreshing the school record's copies as
 * tables arrive. After every table it leaves out the lessons that do not fit and takes the
 * baseline. Writing builds every table's block in RuzWriterOrder first, giving up on an end mark,
 * and then lays out the header, directory and blocks in one zero-filled buffer.
 */
#include "storage/ruz_file.h"

#include <QtEndian>
#include <array>

#include "document/course_doc.h"
#include "model/block_io.h"
#include "model/text_util.h"
#include "storage/file_bytes.h"
#include "storage/file_error_text.h"
#include "storage/left_out_lessons.h"
#include "storage/ruz_record_reader.h"
#include "storage/ruz_tables.h"

namespace quorvan {

namespace {

constexpr int kSignatureSize = 15;

QByteArray Signature(const char* magic) {
    QByteArray bytes(magic);
    // The magic must not be longer than kSignatureSize. "qrvn1.5-ruz" has 11 bytes and gets 4 zero
    // bytes.
    bytes.append(QByteArray(kSignatureSize - bytes.size(), '\0'));
    return bytes;
}

template <class T>
void Put(QByteArray& out, qsizetype at, T value) {
    // Nothing is bounds-checked: the caller must have sized `out` so that at + sizeof(T) lies
    // inside it.
    qToLittleEndian<T>(value, out.data() + at);
}

template <class T>
T Get(QByteArrayView file, qsizetype at) {
    // Unchecked read: ReadRuzFile checks the header and directory length before any Get reaches
    // them.
    return qFromLittleEndian<T>(file.data() + at);
}

// One table's block while the file is being put together.
struct WorkItem {
    int32_t code = 0;
    int count = 0;
    QByteArray block;
};

QString EndMarkMessage(int32_t code, const QString& text) {
    return QStringLiteral("数据中%1的一条记录的文本“%2”含有字段结束标记(U+009C U+00E4),不能保存。")
        .arg(RuzTableName(code), StripC1(text));
}

}  // namespace

QString ReadRuzFile(CCourseDoc& doc, QByteArrayView file, RuzVersion version, QList<LeftOutLesson>* leftOut) {
    if (file.size() < kRuzHeaderSize) return QStringLiteral("读取文件失败:1");
    const int32_t entries = Get<qint32>(file, kRuzEntryCountOffset);
    if (entries < 1) return QStringLiteral("文件格式不正确");
    // Dividing instead of multiplying keeps a huge entry count from overflowing. For example, 208
    // bytes leave room for (208 - 128) / 40 = 2 entries, so a count of 3 fails.
    if ((file.size() - kRuzDirectoryOffset) / kRuzEntrySize < entries)
        return QStringLiteral("读取文件失败:2");

    const TextMarks marks = version == RuzVersion::k12 ? TextMarks::Legacy() : TextMarks::Standard();
    DocData& data = doc.MutableCurrent();
    // Whether an entry named a table of the version and held a record that was read: a directory of
    // other codes only (a picture, any foreign file read past its signature) holds no timetable.
    bool tableRead = false;
    for (int i = 0; i < entries; ++i) {
        const RuzEntry entry = RuzEntryAt(file, i);
        const int32_t code = entry.code;
        // Version 1.2 takes any code from 1 to 55, and the later versions take only codes their
        // table list knows. Every other entry is passed over without a word.
        if (version == RuzVersion::k12 ? code < 1 || code > 55 : FindRuzTable(code) == nullptr) continue;
        // A negative count or a block ending before it starts is a damaged entry: the table is not
        // read, and the file with it, rather than left out without a word.
        if (entry.count < 0 || entry.last < entry.first) return RuzReadMessage(code, version);
        // Only the later versions skip an empty table. In 1.2 a zero-count entry still reaches its
        // reader.
        if (version != RuzVersion::k12 && entry.count == 0) continue;
        const BlockSource block{file, entry.first, entry.last, entry.count, marks};
        // A block cannot start before the file; every other range the table's reader checks against the
        // file itself.
        bool read = entry.first >= 0;
        if (read) {
            if (version == RuzVersion::k12 && (code == 29 || code == 55)) {
                read = ReadTeacherExclusionsEitherForm(data, block, code == 29);
            } else if (version != RuzVersion::k12 && IsRuzRecordTable(code)) {
                read = ReadRuzTableRecords(doc, code, block, version);
            } else {
                read = ReadRuzTableBlock(code, data, block);
            }
        }
        if (!read) return RuzReadMessage(code, version);
        // A table read with no records does not count, so a directory of empty tables still ends
        // in NotTimetableReason.
        if (entry.count > 0) tableRead = true;
        // The school record keeps its own copies of the weekdays, the timeslices and the period times.
        switch (code) {
            case 7:
                data.SchoolInfo.xingqi_info = data.tables.XingqiInfo;
                break;
            case 8:
            case 54:
                data.SchoolInfo.timeslice_info = data.tables.TimesliceInfo;
                break;
            case 12:
                data.SchoolInfo.kejie_info = data.tables.kejie_info;
                break;
            default:
                break;
        }
    }
    if (!tableRead) return NotTimetableReason();
    // Lessons are judged only now, against the tables of the whole file, so the baseline taken
    // next already lacks those left out.
    LeaveOutLessonsThatDoNotFit(doc, leftOut);
    doc.CopyWorkingToReference();
    doc.MutableSaved().CourseAll = doc.MutableCurrent().CourseAll;
    return QString();
}

QByteArray RuzSignatureV12() { return Signature("qrvn1.2-ruz"); }
QByteArray RuzSignatureV13() { return Signature("qrvn1.3-ruz"); }
QByteArray RuzSignatureV15() { return Signature("qrvn1.5-ruz"); }

RuzEntry RuzEntryAt(QByteArrayView file, int index) {
    const qsizetype at = kRuzDirectoryOffset + qsizetype{index} * kRuzEntrySize;
    RuzEntry entry;
    entry.code = Get<qint32>(file, at);
    entry.first = Get<qint64>(file, at + 8);
    entry.last = Get<qint64>(file, at + 16);
    entry.count = Get<qint32>(file, at + 24);
    entry.constant = Get<qint32>(file, at + 28);
    entry.length = Get<qint64>(file, at + 32);
    return entry;
}

QByteArray BuildRuzFile(const CCourseDoc& doc, QString* error) {
    const auto& order = RuzWriterOrder();
    std::array<WorkItem, kRuzWrittenTables> items;
    // Starts with the header and a full directory: 128 + 40 bytes for each written table. Each
    // block's size is added as it is built.
    qsizetype total = kRuzHeaderSize + kRuzEntrySize * qsizetype{kRuzWrittenTables};
    for (size_t i = 0; i < order.size(); ++i) {
        WorkItem& item = items[i];
        item.code = order[i];
        // Checked right after this table's writer runs, so an end mark found here is charged to
        // this table's code.
        EndMarkWatch watch;
        // The lessons table is written by its own stream writer instead of the table block writer.
        if (item.code == 39) {
            doc.current.CourseAll.WriteStream(item.block, item.count);
        } else {
            WriteRuzTableBlock(item.code, doc.current, item.block, item.count);
        }
        if (watch.Met()) {
            if (error != nullptr) *error = EndMarkMessage(item.code, watch.FirstText());
            return QByteArray();
        }
        total += item.block.size();
    }

    // Zero fill leaves unset header bytes at 0, as well as first and last of empty blocks.
    QByteArray file(total, '\0');
    const QByteArray magic = Signature("qrvn1.5-ruz");
    std::copy(magic.begin(), magic.end(), file.begin());
    Put<qint32>(file, 16, kRuzVersionWord);
    Put<qint64>(file, 40, kRuzDirectoryOffset);
    Put<qint32>(file, kRuzEntryCountOffset, kRuzWrittenTables);
    // Blocks start right after the directory: 128 + 40 × kRuzWrittenTables.
    const int64_t firstBlock = kRuzDirectoryOffset + int64_t{kRuzEntrySize} * kRuzWrittenTables;
    Put<qint64>(file, 56, firstBlock);

    int64_t running = firstBlock;
    for (size_t i = 0; i < items.size(); ++i) {
        const WorkItem& item = items[i];
        const qsizetype at = kRuzDirectoryOffset + static_cast<qsizetype>(i) * kRuzEntrySize;
        const int64_t length = item.block.size();
        Put<qint32>(file, at, item.code);
        // An empty block keeps first and last at 0, and `running` does not move.
        if (length != 0) {
            Put<qint64>(file, at + 8, running);
            // last is inclusive: a block of 50 bytes placed at 1000 gives last 1049.
            Put<qint64>(file, at + 16, running + length - 1);
            std::copy(item.block.begin(), item.block.end(), file.begin() + running);
            running += length;
        }
        Put<qint32>(file, at + 24, item.count);
        // Every code in the writer order must have a table entry, since the result is dereferenced
        // without a check.
        Put<qint32>(file, at + 28, FindRuzTable(item.code)->constant);
        Put<qint64>(file, at + 32, length);
    }
    if (error != nullptr) error->clear();
    return file;
}

QString WriteRuzFile(const CCourseDoc& doc, const QString& path) {
    QString error;
    const QByteArray file = BuildRuzFile(doc, &error);
    // A built file always holds at least the header, so an empty result can only mean failure.
    if (file.isEmpty()) return error;
    const int systemError = WriteFileAtomically(path, file);
    return systemError == 0 ? QString() : WriteFailedText(path, systemError);
}

QString LoadRuzFile(const QString& path, QByteArray& bytes) {
    bool tooLarge = false;
    FileRead read = ReadFileBytes(path, -1, kTimetableMaxFileSize, &tooLarge);
    if (read.openError != 0) {
        return QStringLiteral("失败,\r\n请确认文件是否存在,如果文件存在可能是文件已经损坏!");
    }
    // The size refusal comes after the open check, so a missing file reports the open message
    // instead.
    if (tooLarge) return TooLargeText(path);
    if (!read.complete) return QStringLiteral("读取数据失败");
    // `bytes` is left untouched on every failure path.
    bytes = std::move(read.bytes);
    return QString();
}

// Each version wrapper passes no list, so lessons left out are dropped.
QString ReadRuzFileV12(CCourseDoc& doc, QByteArrayView file) {
    return ReadRuzFile(doc, file, RuzVersion::k12, nullptr);
}
QString ReadRuzFileV13(CCourseDoc& doc, QByteArrayView file) {
    return ReadRuzFile(doc, file, RuzVersion::k13, nullptr);
}
QString ReadRuzFileV15(CCourseDoc& doc, QByteArrayView file) {
    return ReadRuzFile(doc, file, RuzVersion::k15, nullptr);
}

}  // namespace quorvan

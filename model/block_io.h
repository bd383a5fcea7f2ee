#pragma once
// Record blocks of the timetable file: texts between a start and an end mark, numbers as raw
// little-endian bytes. BlockWriter builds a block in memory; BlockReader is a cursor over one block
// that knows its end, so no table can read past its block.

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <cstdint>
#include <cstring>

#include "model/timeslice.h"
#include "platform/ole_date.h"

namespace quorvan {

// The two UTF-16 units that open and the two that close a text in a block.
struct TextMarks {
    char16_t start[2];
    char16_t end[2];

    // U+00F6 U+009E and U+009C U+00E4: every writer and every reader but the oldest file version's.
    static constexpr TextMarks Standard() { return {{0x00F6, 0x009E}, {0x009C, 0x00E4}}; }
    // "<*" and "*>": the texts of version 1.2 timetable files.
    static constexpr TextMarks Legacy() { return {{u'<', u'*'}, {u'*', u'>'}}; }
};

constexpr int kTextMarkSize = 4;

// Appends to a buffer it grows by doubling: a record's numbers and texts go straight into place.
class BlockWriter {
  public:
    explicit BlockWriter(qsizetype reserve = 0) { bytes_.resize(reserve); }

    void Text(const QString& text);
    void Int32(int32_t v);
    void Double(double v);
    void Ts(const Timeslice& ts);
    void Date(const OleDate& d);
    void Int16(uint16_t v);

    qsizetype Size() const { return size_; }
    // The block written; the writer is empty afterwards.
    QByteArray Take() {
        bytes_.resize(size_);
        size_ = 0;
        return std::move(bytes_);
    }

  private:
    // Room for n more bytes at the end: where they go.
    char* Grow(qsizetype n);

    QByteArray bytes_;  // the first size_ bytes are written, the rest is room
    qsizetype size_ = 0;
};

// While one lives, every text that a BlockWriter writes on the same thread is checked for the end
// mark, which a reader would take for the end of the text; the first such text is kept. The writer of a
// whole timetable file holds one around each table, so that it refuses a file it could not read back.
// Watches nest: the innermost one is told.
class EndMarkWatch {
  public:
    EndMarkWatch();
    ~EndMarkWatch();
    EndMarkWatch(const EndMarkWatch&) = delete;
    EndMarkWatch& operator=(const EndMarkWatch&) = delete;

    bool Met() const { return met_; }
    const QString& FirstText() const { return first_; }

    // Whether the text holds the two units of the standard end mark in a row.
    static bool HoldsEndMark(const QString& text);

  private:
    friend class BlockWriter;
    void Note(const QString& text);

    EndMarkWatch* outer_ = nullptr;
    bool met_ = false;
    QString first_;
};

class BlockReader {
  public:
    BlockReader(QByteArrayView bytes, TextMarks marks = TextMarks::Standard())
        : data_(bytes.data()), size_(bytes.size()), marks_(marks) {}
    // The reader does not own its bytes: a temporary array would leave it dangling.
    BlockReader(QByteArray&&, TextMarks = TextMarks::Standard()) = delete;

    // A whole marked text; false on a missing start mark or when the block ends before the end mark.
    bool Text(QString& out);
    bool Int32(int32_t& v);
    bool Double(double& v);
    bool Ts(Timeslice& ts);
    bool Date(OleDate& d);

    qsizetype Position() const { return pos_; }
    qsizetype Remaining() const { return size_ - pos_; }
    bool AtEnd() const { return pos_ >= size_; }

  private:
    bool Take(void* out, qsizetype n) {
        if (size_ - pos_ < n) {
            pos_ = size_;
            return false;
        }
        std::memcpy(out, data_ + pos_, static_cast<size_t>(n));
        pos_ += n;
        return true;
    }
    bool Unit(char16_t& u);

    const char* data_;
    qsizetype size_;
    qsizetype pos_ = 0;
    TextMarks marks_;
};

// One table's block inside a loaded container: where it lies, how many records the directory says it
// holds, and the text marks of the file's version.
struct BlockSource {
    QByteArrayView file;
    int64_t start = 0;
    int64_t last = -1;  // position of the block's last byte
    int32_t count = 0;
    TextMarks marks = TextMarks::Standard();

    // A block over a whole byte array, as the tests and the round trips use.
    static BlockSource Of(QByteArrayView bytes, int32_t count, TextMarks marks = TextMarks::Standard()) {
        return {bytes, 0, static_cast<int64_t>(bytes.size()) - 1, count, marks};
    }
};

// How a block is to be read. kSkip: an inverted range or a negative count, which reads nothing and
// counts as success. kFail: the block lies outside the file or cannot hold `count` records of at
// least `minRecordBytes` each. kRead: `reader` is set to the block's bytes.
enum class BlockFrame { kRead, kSkip, kFail };
BlockFrame FrameBlock(const BlockSource& src, int minRecordBytes, BlockReader& reader);

// The common read of a table's block with an explicit record reader `read(reader, record)`.
// `clear(count)` empties the table before the first record and `add(record)` stores each record
// read; the table is left alone when the block is skipped or refused.
template <class R, class Read, class Clear, class Add>
bool ReadBlockWith(const BlockSource& src, int minRecordBytes, Read read, Clear clear, Add add) {
    BlockReader reader(QByteArrayView{});
    switch (FrameBlock(src, minRecordBytes, reader)) {
        case BlockFrame::kSkip:
            return true;
        case BlockFrame::kFail:
            return false;
        case BlockFrame::kRead:
            break;
    }
    clear(src.count);
    for (int32_t i = 0; i < src.count; ++i) {
        R record;
        if (!read(reader, record)) return false;
        add(std::move(record));
    }
    return true;
}

// ReadBlockWith for a sorted table: the records are collected and handed to `assign(records)` at once
// (after a failed record, those read before it), so that the table sorts each order once and a block
// of many records reads in linear-logarithmic time. Nothing is assigned when the block is skipped or
// refused.
template <class R, class Read, class Assign>
bool ReadBlockSortedOnce(const BlockSource& src, int minRecordBytes, Read read, Assign assign) {
    QList<R> records;
    bool started = false;
    const bool complete = ReadBlockWith<R>(
        src, minRecordBytes, read,
        [&](int32_t count) {
            started = true;
            records.reserve(count);
        },
        [&](R&& record) { records.append(std::move(record)); });
    if (started) assign(std::move(records));
    return complete;
}

// The same through the record's own `static bool Read(BlockReader&, R&)` and
// `static constexpr int kMinBlockBytes`.
template <class R, class Clear, class Add>
bool ReadBlock(const BlockSource& src, Clear clear, Add add) {
    return ReadBlockWith<R>(src, R::kMinBlockBytes, &R::Read, clear, add);
}

// The common write of a table's block: every record of `records` in order, through `write(writer,
// record)`. Returns the number of bytes written and sets `count`.
template <class Range, class Write>
int WriteBlockWith(const Range& records, Write write, QByteArray& out, int& count) {
    BlockWriter writer;
    int n = 0;
    for (const auto& r : records) {
        write(writer, r);
        ++n;
    }
    count = n;
    out = writer.Take();
    return static_cast<int>(out.size());
}

// The same through the record's own `Write(BlockWriter&) const`.
template <class Range>
int WriteBlock(const Range& records, QByteArray& out, int& count) {
    return WriteBlockWith(
        records, [](BlockWriter& w, const auto& r) { r.Write(w); }, out, count);
}

}  // namespace quorvan

/*
 * Encodes and decodes the fields of a timetable block. BlockWriter appends little-endian numbers
 * and marked UTF-16 texts to a growing buffer, and BlockReader takes them back from a bounded
 * view, failing at its end. Every text written is passed to the thread's innermost EndMarkWatch,
 * which is found through a thread-local pointer that watches set when made and restore when
 * destroyed. FrameBlock checks a block's bounds and record count against the file before any
 * reader is built over it.
 */
#include "model/block_io.h"

#include <QtEndian>
#include <algorithm>
#include <cstring>

namespace quorvan {

namespace {
// Points to the innermost live watch of this thread, and is null when there is none.
thread_local EndMarkWatch* t_endMarkWatch = nullptr;
}  // namespace

// Watches form a stack through outer_, so they must end in the reverse order of their making, as
// scoped objects do.
EndMarkWatch::EndMarkWatch() : outer_(t_endMarkWatch) { t_endMarkWatch = this; }

EndMarkWatch::~EndMarkWatch() { t_endMarkWatch = outer_; }

bool EndMarkWatch::HoldsEndMark(const QString& text) {
    const TextMarks m = TextMarks::Standard();
    // Each first end unit is tested against the unit after it; one in the text's last place cannot
    // start a mark.
    for (qsizetype at = text.indexOf(QChar(m.end[0])); at >= 0 && at + 1 < text.size();
         at = text.indexOf(QChar(m.end[0]), at + 1)) {
        if (text[at + 1].unicode() == m.end[1]) return true;
    }
    return false;
}

void EndMarkWatch::Note(const QString& text) {
    if (met_ || !HoldsEndMark(text)) return;
    // Only the first offending text is kept, and later ones are ignored.
    met_ = true;
    first_ = text;
}

char* BlockWriter::Grow(qsizetype n) {
    // The buffer grows to at least double its size, with 64 bytes to spare: from empty, Grow(12)
    // resizes it to 76.
    if (bytes_.size() - size_ < n) bytes_.resize(std::max(2 * bytes_.size(), size_ + n + 64));
    char* at = bytes_.data() + size_;
    size_ += n;
    return at;
}

void BlockWriter::Text(const QString& text) {
    if (t_endMarkWatch != nullptr) t_endMarkWatch->Note(text);
    const TextMarks m = TextMarks::Standard();
    // Room is made for two start units, the text's units and two end units, so a 3-unit text takes
    // 2 * (3 + 4) = 14 bytes.
    char* at = Grow(2 * (text.size() + 4));
    qToLittleEndian<quint16>(m.start, 2, at);
    qToLittleEndian<quint16>(text.utf16(), text.size(), at + 4);
    qToLittleEndian<quint16>(m.end, 2, at + 4 + 2 * text.size());
}

void BlockWriter::Int16(uint16_t v) { qToLittleEndian<quint16>(v, Grow(2)); }

void BlockWriter::Int32(int32_t v) { qToLittleEndian<qint32>(v, Grow(4)); }

void BlockWriter::Double(double v) {
    quint64 bits;
    std::memcpy(&bits, &v, 8);
    qToLittleEndian<quint64>(bits, Grow(8));
}

void BlockWriter::Ts(const Timeslice& ts) {
    Int32(ts.day);
    Int32(ts.period);
    Int32(ts.part);
}

void BlockWriter::Date(const OleDate& d) {
    Double(d.value);
    Int32(d.status);
}

bool BlockReader::Unit(char16_t& u) {
    uchar b[2];
    if (!Take(b, 2)) return false;
    u = qFromLittleEndian<quint16>(b);
    return true;
}

bool BlockReader::Text(QString& out) {
    out.clear();
    char16_t a, b;
    if (!Unit(a) || !Unit(b) || a != marks_.start[0] || b != marks_.start[1]) return false;
    // The text ends where the first end unit is directly followed by the second; a lone first end unit
    // belongs to the text. Without an end mark the text runs to the block's last whole unit.
    const char* const begin = data_ + pos_;
    // Only whole units are counted, so an odd trailing byte is never read as text.
    const qsizetype left = (size_ - pos_) / 2;
    qsizetype units = 0;
    while (units < left &&
           !(qFromLittleEndian<quint16>(begin + 2 * units) == marks_.end[0] && units + 1 < left &&
             qFromLittleEndian<quint16>(begin + 2 * units + 2) == marks_.end[1]))
        ++units;
    out.resize(units);
    qFromLittleEndian<quint16>(begin, units, out.data());
    // With no end mark, the partial text stays in `out` and the cursor moves to the block's end,
    // so later reads fail as well.
    if (units == left) {
        pos_ = size_;
        return false;
    }
    // Skips the text and its two end units: the text "ab" advances the cursor 8 bytes.
    pos_ += 2 * (units + 2);
    return true;
}

bool BlockReader::Int32(int32_t& v) {
    char b[4];
    if (!Take(b, 4)) return false;
    v = qFromLittleEndian<qint32>(b);
    return true;
}

bool BlockReader::Double(double& v) {
    char b[8];
    if (!Take(b, 8)) return false;
    quint64 bits = qFromLittleEndian<quint64>(b);
    std::memcpy(&v, &bits, 8);
    return true;
}

bool BlockReader::Ts(Timeslice& ts) { return Int32(ts.day) && Int32(ts.period) && Int32(ts.part); }

bool BlockReader::Date(OleDate& d) { return Double(d.value) && Int32(d.status); }

BlockFrame FrameBlock(const BlockSource& src, int minRecordBytes, BlockReader& reader) {
    // The positions are compared as unsigned, so a negative position ranks above every
    // non-negative one in this inverted-range test.
    if (static_cast<uint64_t>(src.last) < static_cast<uint64_t>(src.start) || src.count < 0) {
        return BlockFrame::kSkip;
    }
    const int64_t fileSize = src.file.size();
    if (src.start < 0 || src.last >= fileSize) return BlockFrame::kFail;
    const int64_t length = src.last - src.start + 1;
    // For example, 100 block bytes with records of at least 12 bytes hold at most 8 records, so a
    // count of 9 fails. A minimum of 0 or less turns this check off.
    if (minRecordBytes > 0 && static_cast<int64_t>(src.count) > length / minRecordBytes) {
        return BlockFrame::kFail;
    }
    reader = BlockReader(src.file.sliced(src.start, length), src.marks);
    return BlockFrame::kRead;
}

}  // namespace quorvan

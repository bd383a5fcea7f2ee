#include "model/block_io.h"

#include <QtEndian>
#include <cstring>

namespace quorvan {

namespace {
thread_local EndMarkWatch* t_endMarkWatch = nullptr;
}  // namespace

EndMarkWatch::EndMarkWatch() : outer_(t_endMarkWatch) { t_endMarkWatch = this; }

EndMarkWatch::~EndMarkWatch() { t_endMarkWatch = outer_; }

bool EndMarkWatch::HoldsEndMark(const QString& text) {
    const TextMarks m = TextMarks::Standard();
    for (qsizetype at = text.indexOf(QChar(m.end[0])); at >= 0 && at + 1 < text.size();
         at = text.indexOf(QChar(m.end[0]), at + 1)) {
        if (text[at + 1].unicode() == m.end[1]) return true;
    }
    return false;
}

void EndMarkWatch::Note(const QString& text) {
    if (met_ || !HoldsEndMark(text)) return;
    met_ = true;
    first_ = text;
}

void BlockWriter::Text(const QString& text) {
    if (t_endMarkWatch != nullptr) t_endMarkWatch->Note(text);
    const TextMarks m = TextMarks::Standard();
    for (char16_t u : m.start) Int16(u);
    for (QChar c : text) Int16(c.unicode());
    for (char16_t u : m.end) Int16(u);
}

void BlockWriter::Int16(uint16_t v) {
    char b[2];
    qToLittleEndian<quint16>(v, b);
    bytes_.append(b, 2);
}

void BlockWriter::Int32(int32_t v) {
    char b[4];
    qToLittleEndian<qint32>(v, b);
    bytes_.append(b, 4);
}

void BlockWriter::Double(double v) {
    quint64 bits;
    std::memcpy(&bits, &v, 8);
    char b[8];
    qToLittleEndian<quint64>(bits, b);
    bytes_.append(b, 8);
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

bool BlockReader::Take(void* out, qsizetype n) {
    if (size_ - pos_ < n) {
        pos_ = size_;
        return false;
    }
    std::memcpy(out, data_ + pos_, static_cast<size_t>(n));
    pos_ += n;
    return true;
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
    // belongs to the text.
    const char* begin = data_ + pos_;
    qsizetype units = 0;
    for (;;) {
        char16_t u;
        if (!Unit(u)) {
            out = QString::fromUtf16(reinterpret_cast<const char16_t*>(begin), units);
            return false;
        }
        if (u == marks_.end[0] && size_ - pos_ >= 2) {
            char16_t next = qFromLittleEndian<quint16>(data_ + pos_);
            if (next == marks_.end[1]) {
                pos_ += 2;
                break;
            }
        }
        ++units;
    }
    out.resize(units);
    char16_t* dst = reinterpret_cast<char16_t*>(out.data());
    const uchar* src = reinterpret_cast<const uchar*>(begin);
    for (qsizetype i = 0; i < units; ++i) dst[i] = static_cast<char16_t>(src[2 * i] | (src[2 * i + 1] << 8));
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
    if (static_cast<uint64_t>(src.last) < static_cast<uint64_t>(src.start) || src.count < 0) {
        return BlockFrame::kSkip;
    }
    const int64_t fileSize = src.file.size();
    if (src.start < 0 || src.last >= fileSize) return BlockFrame::kFail;
    const int64_t length = src.last - src.start + 1;
    if (minRecordBytes > 0 && static_cast<int64_t>(src.count) > length / minRecordBytes) {
        return BlockFrame::kFail;
    }
    reader = BlockReader(src.file.sliced(src.start, length), src.marks);
    return BlockFrame::kRead;
}

}  // namespace quorvan

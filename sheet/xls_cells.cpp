// The first worksheet of an ".xls" workbook. FreeXL reads it in the program quorvan-xls-reader, in a
// process of its own (a damaged file can upset the library); the bytes go to a private temporary file
// for it, and its cells come back as the stream of xls_stream.h.

#include <QFile>
#include <QTemporaryFile>
#include <QtEndian>
#include <cstdio>
#include <cstring>

#include "model/text_util.h"
#include "platform/paths.h"
#include "platform/reader_program.h"
#include "sheet/sheet_cells.h"
#include "sheet/xls_stream.h"

namespace quorvan {

namespace {

static_assert(SheetLimits{}.cells == xls::kDefaultMaxCells, "the program and the library cap cells alike");

// The stream of a sheet at its caps: a record of each cell (a date and time, the longest without text,
// is 32 bytes), and the texts at their cap in UTF-8 (three bytes a unit at most). A larger stream is
// refused before it is held.
qint64 MaxStreamBytes(const SheetLimits& limits) { return limits.cells * 32 + limits.textUnits * 3; }

// Dates and times come as texts: "YYYY-MM-DD", "YYYY-MM-DD HH:MM:SS" or "HH:MM:SS".
CellValue DateCell(uint8_t type, const QByteArray& text) {
    int year = 1899, month = 12, day = 30, hour = 0, minute = 0, second = 0;
    bool read = false;
    if (type == xls::kDate) {
        read = std::sscanf(text.constData(), "%d-%d-%d", &year, &month, &day) == 3;
    } else if (type == xls::kDateTime) {
        read = std::sscanf(text.constData(), "%d-%d-%d %d:%d:%d", &year, &month, &day, &hour, &minute,
                           &second) == 6;
    } else {
        read = std::sscanf(text.constData(), "%d:%d:%d", &hour, &minute, &second) == 3;
    }
    const OleDate date =
        read ? OleDate::FromDate(year, month, day, hour, minute, second) : OleDate::Invalid();
    return date.IsValid() ? CellValue::FromDate(date) : CellValue::FromText(StripC1(QString::fromUtf8(text)));
}

// A cursor over the stream that knows its end.
class StreamCursor {
  public:
    explicit StreamCursor(const QByteArray& bytes) : bytes_(bytes) {}
    bool AtEnd() const { return at_ == bytes_.size(); }
    bool Bytes(qsizetype n, const char*& out) {
        if (n < 0 || bytes_.size() - at_ < n) return false;
        out = bytes_.constData() + at_;
        at_ += n;
        return true;
    }
    bool U32(uint32_t& v) {
        const char* p = nullptr;
        if (!Bytes(4, p)) return false;
        v = qFromLittleEndian<uint32_t>(p);
        return true;
    }
    bool U8(uint8_t& v) {
        const char* p = nullptr;
        if (!Bytes(1, p)) return false;
        v = uint8_t(*p);
        return true;
    }

  private:
    const QByteArray& bytes_;
    qsizetype at_ = 0;
};

QString ReadStream(const QByteArray& stream, SheetCellList& out) {
    StreamCursor cursor(stream);
    const char* mark = nullptr;
    if (!cursor.Bytes(4, mark) || std::memcmp(mark, xls::kMark, 4) != 0) return sheet_text::Damaged();
    while (!cursor.AtEnd()) {
        uint32_t row = 0, column = 0, length = 0;
        uint8_t type = 0;
        if (!cursor.U32(row) || !cursor.U32(column) || !cursor.U8(type)) return sheet_text::Damaged();
        if (row >= uint32_t(SheetModel::kMaxRows) || column >= uint32_t(SheetModel::kMaxColumns)) {
            return sheet_text::Damaged();
        }
        CellValue value;
        if (type == xls::kNumber) {
            const char* p = nullptr;
            if (!cursor.Bytes(8, p)) return sheet_text::Damaged();
            const uint64_t bits = qFromLittleEndian<uint64_t>(p);
            double number = 0;
            std::memcpy(&number, &bits, sizeof number);
            value = CellValue::FromNumber(number);
        } else {
            const char* p = nullptr;
            if (!cursor.U32(length) || !cursor.Bytes(qsizetype(length), p)) return sheet_text::Damaged();
            const QByteArray text(p, qsizetype(length));
            if (type == xls::kText) {
                value = CellValue::FromText(StripC1(QString::fromUtf8(text)));
            } else if (type == xls::kDate || type == xls::kDateTime || type == xls::kTime) {
                value = DateCell(type, text);
            } else {
                return sheet_text::Damaged();
            }
        }
        const QString refused = out.Add(int(row) + 1, int(column) + 1, std::move(value));
        if (!refused.isEmpty()) return refused;
    }
    return QString();
}

}  // namespace

QString XlsReaderProgram() { return ExecutableFolder() + QStringLiteral("/quorvan-xls-reader"); }

QString ReadXlsCells(QByteArrayView bytes, SheetCellList& out) {
    out.mergesKnown = false;
    QTemporaryFile copy;
    if (!copy.open() || copy.write(bytes.data(), bytes.size()) != bytes.size() || !copy.flush()) {
        return sheet_text::CannotOpen();
    }
    const QByteArray cap = QByteArray(xls::kMaxCellsVariable) + '=' + QByteArray::number(out.limits.cells);
    const ReaderProgramRun run =
        RunReaderProgram(XlsReaderProgram(), copy.fileName(), {"LC_ALL=C", cap}, MaxStreamBytes(out.limits));
    if (run.status == ReaderProgramRun::Status::kNoProgram) return sheet_text::NoXlsReader();
    if (run.status != ReaderProgramRun::Status::kExited) return sheet_text::Damaged();
    switch (run.exitCode) {
        case xls::kOk:
            return ReadStream(run.output, out);
        case xls::kEncrypted:
            return sheet_text::Encrypted();
        case xls::kNoSheet:
            return sheet_text::NoWorksheet();
        case xls::kTooManyCells:
            return sheet_text::TooManyCells(out.limits.cells);
        default:
            return sheet_text::Damaged();
    }
}

}  // namespace quorvan

/*
 * Turns the reader program's byte stream into the tables of a JetDatabase, and lets callers look
 * tables up or build tables, columns and rows. A StreamCursor walks the stream with reads that
 * check the bound. Parse expects the stream magic first. Then it reads tagged entries until the
 * end tag: a full table (read by ReadTable, whose rows are read field by field with ReadField) or
 * the bare name of a table that could not be read. Any short or malformed input, including bytes
 * after the end tag, clears every table and fails, so a caller never sees a partial database.
 */
#include "storage/jet/jet_database.h"

#include <cstring>

namespace quorvan {

namespace {

using jet::FieldKind;
using jet::RowTag;
using jet::TableTag;

// Case-insensitive comparison used for table and column names alike, so "SchoolInfo" and
// "schoolinfo" match.
bool SameName(QStringView a, QStringView b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// A cursor over the stream that knows its end: every read checks the bound here and nowhere else.
class StreamCursor {
  public:
    explicit StreamCursor(QByteArrayView bytes) : bytes_(bytes) {}

    bool AtEnd() const { return pos_ == bytes_.size(); }
    qsizetype Remaining() const { return bytes_.size() - pos_; }

    // Moves past `expected` only when the next bytes equal it; on a mismatch or too few bytes the
    // position stays where it was.
    bool Skip(QByteArrayView expected) {
        if (Remaining() < expected.size() ||
            std::memcmp(bytes_.data() + pos_, expected.data(), static_cast<size_t>(expected.size())) != 0) {
            return false;
        }
        pos_ += expected.size();
        return true;
    }
    // Copies sizeof(T) bytes as they lie in the stream, in the machine's byte order; memcpy keeps
    // the read free of alignment requirements. Fails without moving when fewer bytes remain.
    template <class T>
    bool Raw(T& out) {
        if (Remaining() < static_cast<qsizetype>(sizeof(T))) return false;
        std::memcpy(&out, bytes_.data() + pos_, sizeof(T));
        pos_ += sizeof(T);
        return true;
    }
    // A text is a 32-bit length followed by that many UTF-8 bytes, e.g. 3 then "abc". When the
    // length is read but the bytes are short, the position is already past the length; every
    // caller then fails the whole parse.
    bool Text(QString& out) {
        uint32_t size = 0;
        if (!Raw(size) || Remaining() < static_cast<qsizetype>(size)) return false;
        out = QString::fromUtf8(bytes_.sliced(pos_, size));
        pos_ += size;
        return true;
    }

  private:
    QByteArrayView bytes_;
    qsizetype pos_ = 0;
};

// Reads one field: a kind byte, then a payload whose size the kind decides (8 bytes for integer,
// real and date, 1 for bool, a length-prefixed text, nothing for null, blob and unknown). Integers
// become doubles, so magnitudes beyond 2^53 lose precision. A kind byte outside the enum matches
// no case and reaches the final false.
bool ReadField(StreamCursor& in, CellValue& out) {
    uint8_t kind = 0;
    if (!in.Raw(kind)) return false;
    switch (static_cast<FieldKind>(kind)) {
        case FieldKind::kNull:
            out = CellValue();
            return true;
        case FieldKind::kInteger: {
            int64_t v = 0;
            if (!in.Raw(v)) return false;
            out = CellValue::FromNumber(static_cast<double>(v));
            return true;
        }
        case FieldKind::kReal:
        case FieldKind::kDate: {
            double v = 0;
            if (!in.Raw(v)) return false;
            out = static_cast<FieldKind>(kind) == FieldKind::kReal
                      ? CellValue::FromNumber(v)
                      : CellValue::FromDate(OleDate{v, OleDate::kValid});
            return true;
        }
        case FieldKind::kBool: {
            uint8_t v = 0;
            if (!in.Raw(v)) return false;
            out = CellValue::FromBool(v != 0);
            return true;
        }
        case FieldKind::kText: {
            QString text;
            if (!in.Text(text)) return false;
            out = CellValue::FromText(std::move(text));
            return true;
        }
        case FieldKind::kBlob:
            out = CellValue::FromText(QStringLiteral("[BLOB]"));
            return true;
        case FieldKind::kUnknown:
            out = CellValue::ErrorValue();
            return true;
    }
    return false;
}

// A table is its name, a 16-bit column count, each column's name and type byte, then rows each
// tagged kRow, closed by kEnd; any other tag fails. Type bytes are cast without being checked.
bool ReadTable(StreamCursor& in, JetTable& table) {
    uint16_t columnCount = 0;
    if (!in.Text(table.name) || !in.Raw(columnCount)) return false;
    for (int i = 0; i < columnCount; ++i) {
        JetColumn column;
        uint8_t type = 0;
        if (!in.Text(column.name) || !in.Raw(type)) return false;
        column.type = static_cast<jet::ColumnType>(type);
        table.columns.append(column);
    }
    for (;;) {
        uint8_t tag = 0;
        if (!in.Raw(tag)) return false;
        if (tag == static_cast<uint8_t>(RowTag::kEnd)) return true;
        if (tag != static_cast<uint8_t>(RowTag::kRow)) return false;
        // Every field takes a byte at least: a row the stream cannot hold is never allocated.
        if (in.Remaining() < columnCount) return false;
        std::vector<CellValue> row(columnCount);
        for (CellValue& value : row) {
            if (!ReadField(in, value)) return false;
        }
        table.rows.push_back(std::move(row));
    }
}

}  // namespace

// Linear scan ignoring case; with two columns of the same name, the earlier one is found.
int JetTable::FindColumn(const QString& column) const {
    for (int i = 0; i < columns.size(); ++i) {
        if (SameName(columns[i].name, column)) return i;
    }
    return -1;
}

// Clears `out` first, so a failed parse never leaves tables from an earlier call.
bool JetDatabase::Parse(QByteArrayView stream, JetDatabase& out) {
    out.tables_.clear();
    StreamCursor in(stream);
    // Without the magic, `complete` starts false, the loop never runs and the parse fails.
    bool complete = in.Skip(QByteArrayView(jet::kStreamMagic.data(), jet::kStreamMagic.size()));
    while (complete) {
        uint8_t tag = 0;
        if (!in.Raw(tag)) {
            complete = false;
        } else if (tag == static_cast<uint8_t>(TableTag::kEnd)) {
            break;
        } else if (tag == static_cast<uint8_t>(TableTag::kTable)) {
            // The table is appended before it is read; a half-read table is removed with all the
            // others by the clear below.
            complete = ReadTable(in, out.tables_.emplace_back());
        } else if (tag == static_cast<uint8_t>(TableTag::kUnreadable)) {
            // An unreadable table keeps only its name; when the loader queries it, it is reported
            // as UnreadableTable rather than as missing.
            JetTable& table = out.tables_.emplace_back();
            table.readable = false;
            complete = in.Text(table.name);
        } else {
            complete = false;
        }
    }
    // A well-formed end tag with bytes after it still counts as a malformed stream.
    if (!complete || !in.AtEnd()) {
        out.tables_.clear();
        return false;
    }
    return true;
}

const JetTable* JetDatabase::FindTable(const QString& name) const {
    for (const JetTable& table : tables_) {
        if (SameName(table.name, name)) return &table;
    }
    return nullptr;
}

// Reuses the const lookup; the const_cast only removes the const that std::as_const added.
JetTable* JetDatabase::FindTable(const QString& name) {
    return const_cast<JetTable*>(std::as_const(*this).FindTable(name));
}

JetTable& JetDatabase::AddTable(const QString& name, const QList<JetColumn>& columns) {
    // std::deque keeps references to its existing elements valid on emplace_back, which is what
    // the header promises.
    JetTable& table = tables_.emplace_back();
    table.name = name;
    table.columns = columns;
    return table;
}

void JetDatabase::AddColumn(JetTable& table, const JetColumn& column) {
    table.columns.append(column);
    // Each existing row gets a default (null) value, so rows keep one value per column.
    for (std::vector<CellValue>& row : table.rows) row.emplace_back();
}

void JetDatabase::AddRow(JetTable& table, std::vector<CellValue> row) {
    // resize pads a short row with nulls or cuts a long one to the column count.
    row.resize(table.columns.size());
    table.rows.push_back(std::move(row));
}

}  // namespace quorvan

// quorvan-jet-reader: reads a Jet database file with libmdb and writes every user table, columns and
// rows, to standard output in the stream of storage/jet/jet_stream.h. The program's library runs it
// as a separate process, so that a damaged file that upsets libmdb ends this process and never the
// program: the library sees a failed run and reports the file as damaged.
//
// Usage: quorvan-jet-reader FILE. Exit status 0 after the whole stream was written; 2 when the file is
// no database libmdb can open; 3 when its catalog cannot be read; 4 when the output cannot be written;
// 64 on a wrong command line.

#include <glib.h>
// glib.h first: mdbtools.h relies on it.
#include <mdbtools.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/reader_bounds.h"
#include "storage/jet/jet_stream.h"

QUORVAN_READER_HEAP_BOUND(4096)

namespace {

using quorvan::jet::ColumnType;
using quorvan::jet::JetStreamWriter;
using quorvan::jet::RowTag;
using quorvan::jet::TableTag;

// Room for the longest memo (65535 UTF-16 units) as UTF-8.
constexpr size_t kBindSize = 256 * 1024;
// A run that has not finished after this much processor time is stuck in a damaged file.
constexpr rlim_t kCpuSeconds = 120;
constexpr rlim_t kAddressSpaceBytes = rlim_t{4} << 30;
// The stream goes out whenever this much has gathered.
constexpr size_t kFlushBytes = 64 * 1024;

enum Exit { kOk = 0, kNotDatabase = 2, kNoCatalog = 3, kWriteFailed = 4, kUsage = 64 };

void Flush(JetStreamWriter& w, bool always) {
    std::string& bytes = w.Bytes();
    if (bytes.empty() || (!always && bytes.size() < kFlushBytes)) return;
    std::fwrite(bytes.data(), 1, bytes.size(), stdout);
    bytes.clear();
}

bool IsBound(int type) {
    switch (static_cast<ColumnType>(type)) {
        case ColumnType::kText:
        case ColumnType::kMemo:
        case ColumnType::kGuid:
        case ColumnType::kNumeric:
            return true;
        default:
            return false;
    }
}

// The fixed-size value of the current row, read from the page in place when it lies inside it.
template <class T>
bool FixedValue(MdbHandle* mdb, const MdbColumn* col, T& out) {
    const long start = col->cur_value_start;
    if (col->cur_value_len < static_cast<int>(sizeof(T)) || start < 0 ||
        start + static_cast<long>(sizeof(T)) > static_cast<long>(mdb->fmt->pg_size)) {
        return false;
    }
    std::memcpy(&out, mdb->pg_buf + start, sizeof(T));
    return true;
}

// Writes the column's value in the current row. libmdb leaves the value's place in the page in
// cur_value_start and cur_value_len (length 0 for null), and for a boolean the inverse of the value in
// cur_value_len; bound columns also hold their text in their buffer.
void WriteField(JetStreamWriter& w, MdbHandle* mdb, const MdbColumn* col, const char* bound) {
    const auto type = static_cast<ColumnType>(col->col_type);
    if (type == ColumnType::kBool) {
        w.Bool(col->cur_value_len == 0);
        return;
    }
    if (col->cur_value_len == 0) {
        w.Null();
        return;
    }
    switch (type) {
        case ColumnType::kByte: {
            uint8_t v = 0;
            FixedValue(mdb, col, v) ? w.Integer(v) : w.Null();
            return;
        }
        case ColumnType::kInteger: {
            int16_t v = 0;
            FixedValue(mdb, col, v) ? w.Integer(v) : w.Null();
            return;
        }
        case ColumnType::kLong: {
            int32_t v = 0;
            FixedValue(mdb, col, v) ? w.Integer(v) : w.Null();
            return;
        }
        case ColumnType::kMoney: {
            int64_t v = 0;  // ten-thousandths
            FixedValue(mdb, col, v) ? w.Real(static_cast<double>(v) / 10000.0) : w.Null();
            return;
        }
        case ColumnType::kSingle: {
            float v = 0;
            FixedValue(mdb, col, v) ? w.Real(v) : w.Null();
            return;
        }
        case ColumnType::kDouble: {
            double v = 0;
            FixedValue(mdb, col, v) ? w.Real(v) : w.Null();
            return;
        }
        case ColumnType::kDateTime: {
            double v = 0;
            FixedValue(mdb, col, v) ? w.Date(v) : w.Null();
            return;
        }
        case ColumnType::kNumeric:
            w.Real(std::strtod(bound, nullptr));
            return;
        case ColumnType::kText:
        case ColumnType::kMemo:
        case ColumnType::kGuid:
            w.TextField(bound);
            return;
        case ColumnType::kBinary:
        case ColumnType::kOle:
            w.Blob();
            return;
        default:
            w.Unknown();
    }
}

void WriteUnreadable(JetStreamWriter& w, MdbCatalogEntry* entry) {
    w.Tag(static_cast<uint8_t>(TableTag::kUnreadable));
    w.Text(entry->object_name);
}

// The rows libmdb finds, or -1 when it stops before the count the table's definition records: the
// table's pages are damaged or cut off, and its rows would be lost without a word.
long CountRows(MdbTableDef* table) {
    long rows = 0;
    mdb_rewind_table(table);
    while (mdb_fetch_row(table)) ++rows;
    return rows == static_cast<long>(table->num_rows) ? rows : -1;
}

// Whether the catalog holds every object: its own table, MSysObjects, reads whole.
bool CatalogWhole(MdbHandle* mdb) {
    for (unsigned i = 0; i < mdb->num_catalog; ++i) {
        auto* entry = static_cast<MdbCatalogEntry*>(g_ptr_array_index(mdb->catalog, i));
        if (std::strcmp(entry->object_name, "MSysObjects") != 0) continue;
        MdbTableDef* table = mdb_read_table(entry);
        const bool whole = table != nullptr && mdb_read_columns(table) != nullptr && CountRows(table) >= 0;
        if (table != nullptr) mdb_free_tabledef(table);
        return whole;
    }
    return false;
}

void WriteTable(JetStreamWriter& w, MdbCatalogEntry* entry) {
    MdbTableDef* table = mdb_read_table(entry);
    if (table == nullptr || mdb_read_columns(table) == nullptr || table->num_cols > MDB_MAX_COLS ||
        CountRows(table) < 0) {
        if (table != nullptr) mdb_free_tabledef(table);
        WriteUnreadable(w, entry);
        return;
    }
    w.Tag(static_cast<uint8_t>(TableTag::kTable));
    w.Text(entry->object_name);
    w.U16(static_cast<uint16_t>(table->num_cols));
    std::vector<MdbColumn*> columns(table->num_cols);
    std::vector<std::vector<char>> buffers(table->num_cols);
    for (unsigned i = 0; i < table->num_cols; ++i) {
        columns[i] = static_cast<MdbColumn*>(g_ptr_array_index(table->columns, i));
        w.Text(columns[i]->name);
        w.Tag(static_cast<uint8_t>(columns[i]->col_type));
        if (IsBound(columns[i]->col_type)) {
            buffers[i].assign(kBindSize, '\0');
            mdb_bind_column(table, static_cast<int>(i + 1), buffers[i].data(), nullptr);
        }
    }
    mdb_rewind_table(table);
    while (mdb_fetch_row(table)) {
        w.Tag(static_cast<uint8_t>(RowTag::kRow));
        for (unsigned i = 0; i < table->num_cols; ++i) {
            const char* bound = "";
            if (!buffers[i].empty()) {
                buffers[i].back() = '\0';
                bound = buffers[i].data();
            }
            WriteField(w, table->entry->mdb, columns[i], bound);
        }
        Flush(w, false);
    }
    w.Tag(static_cast<uint8_t>(RowTag::kEnd));
    mdb_free_tabledef(table);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) return kUsage;
    // A damaged file may make the library allocate without end: the memory is bounded too.
    quorvan::BoundReaderResources(kCpuSeconds, kAddressSpaceBytes);
    if (const char* probe = std::getenv(quorvan::jet::kTestAllocationVariable)) {
        // g_malloc ends the program when the allocation is refused, as it does inside the library.
        g_free(g_malloc(static_cast<gsize>(std::strtoull(probe, nullptr, 10))));
    }

    MdbHandle* mdb = mdb_open(argv[1], MDB_NOFLAGS);
    if (mdb == nullptr) return kNotDatabase;
    mdb_set_bind_size(mdb, kBindSize);
    if (mdb_read_catalog(mdb, MDB_TABLE) == nullptr || !CatalogWhole(mdb)) {
        mdb_close(mdb);
        return kNoCatalog;
    }
    JetStreamWriter w;
    w.Magic();
    for (unsigned i = 0; i < mdb->num_catalog; ++i) {
        auto* entry = static_cast<MdbCatalogEntry*>(g_ptr_array_index(mdb->catalog, i));
        if (!mdb_is_user_table(entry)) continue;
        WriteTable(w, entry);
        Flush(w, false);
    }
    w.Tag(static_cast<uint8_t>(TableTag::kEnd));
    Flush(w, true);
    mdb_close(mdb);
    return std::fflush(stdout) == 0 && !std::ferror(stdout) ? kOk : kWriteFailed;
}

// quorvan-xls-reader: reads the first worksheet of an ".xls" workbook with FreeXL and writes its
// non-empty cells to standard output in the stream of sheet/xls_stream.h. The sheet library runs it as
// a separate process, because FreeXL can be upset by a damaged file: then this process ends and the
// library reports the file as damaged.
//
// Usage: quorvan-xls-reader FILE. Exit status as xls_stream.h says.

#include <freexl.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/reader_bounds.h"
#include "sheet/xls_stream.h"

QUORVAN_READER_HEAP_BOUND(2048)

namespace {

namespace xls = quorvan::xls;

// A run that has not finished after this much processor time is stuck in a damaged file; one that
// wants more memory than this is misled by one.
constexpr rlim_t kCpuSeconds = 60;
constexpr rlim_t kMemoryBytes = rlim_t(2) * 1024 * 1024 * 1024;
constexpr size_t kFlushBytes = 64 * 1024;

void PutU32(std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(char((v >> (8 * i)) & 0xFF));
}

void PutText(std::string& out, const char* text) {
    const size_t n = std::strlen(text);
    PutU32(out, uint32_t(n));
    out.append(text, n);
}

bool Flush(std::string& out, bool always) {
    if (out.empty() || (!always && out.size() < kFlushBytes)) return true;
    const bool written = std::fwrite(out.data(), 1, out.size(), stdout) == out.size();
    out.clear();
    return written;
}

// The cap on cells the caller named, else the default.
long MaxCells() {
    const char* named = std::getenv(xls::kMaxCellsVariable);
    if (named == nullptr) return xls::kDefaultMaxCells;
    char* end = nullptr;
    const long cap = std::strtol(named, &end, 10);
    return end != named && *end == '\0' && cap >= 1 ? cap : xls::kDefaultMaxCells;
}

int ReadSheet(const void* handle) {
    const long maxCells = MaxCells();
    unsigned int info = 0;
    if (freexl_get_info(handle, FREEXL_BIFF_PASSWORD, &info) == FREEXL_OK && info == FREEXL_BIFF_OBFUSCATED) {
        return xls::kEncrypted;
    }
    if (freexl_get_info(handle, FREEXL_BIFF_SHEET_COUNT, &info) != FREEXL_OK || info == 0)
        return xls::kNoSheet;
    if (freexl_select_active_worksheet(handle, 0) != FREEXL_OK) return xls::kDamaged;
    unsigned int rows = 0;
    unsigned short columns = 0;
    if (freexl_worksheet_dimensions(handle, &rows, &columns) != FREEXL_OK) return xls::kDamaged;
    std::string out(xls::kMark, sizeof xls::kMark);
    long cells = 0;
    for (unsigned int r = 0; r < rows; ++r) {
        for (unsigned short c = 0; c < columns; ++c) {
            FreeXL_CellValue cell;
            if (freexl_get_cell_value(handle, r, c, &cell) != FREEXL_OK) return xls::kDamaged;
            uint8_t type = 0;
            switch (cell.type) {
                case FREEXL_CELL_INT:
                case FREEXL_CELL_DOUBLE:
                    type = xls::kNumber;
                    break;
                case FREEXL_CELL_TEXT:
                case FREEXL_CELL_SST_TEXT:
                    type = xls::kText;
                    break;
                case FREEXL_CELL_DATE:
                    type = xls::kDate;
                    break;
                case FREEXL_CELL_DATETIME:
                    type = xls::kDateTime;
                    break;
                case FREEXL_CELL_TIME:
                    type = xls::kTime;
                    break;
                default:
                    continue;
            }
            if (type != xls::kNumber && cell.value.text_value == nullptr) continue;
            if (++cells > maxCells) return xls::kTooManyCells;
            PutU32(out, r);
            PutU32(out, c);
            out.push_back(char(type));
            if (type == xls::kNumber) {
                const double v =
                    cell.type == FREEXL_CELL_INT ? double(cell.value.int_value) : cell.value.double_value;
                uint64_t bits = 0;
                std::memcpy(&bits, &v, sizeof bits);
                PutU32(out, uint32_t(bits));
                PutU32(out, uint32_t(bits >> 32));
            } else {
                PutText(out, cell.value.text_value);
            }
            if (!Flush(out, false)) return xls::kWriteFailed;
        }
    }
    return Flush(out, true) && std::fflush(stdout) == 0 ? xls::kOk : xls::kWriteFailed;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: quorvan-xls-reader FILE\n");
        return xls::kUsage;
    }
    quorvan::BoundReaderResources(kCpuSeconds, kMemoryBytes);
    const void* handle = nullptr;
    if (freexl_open(argv[1], &handle) != FREEXL_OK) {
        if (handle != nullptr) freexl_close(handle);
        return xls::kNotWorkbook;
    }
    const int status = ReadSheet(handle);
    freexl_close(handle);
    return status;
}

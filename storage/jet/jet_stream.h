#pragma once
// The stream in which the database reader program hands a Jet database to the library: every user
// table with its columns and all its rows, in the order the database returns them. The program writes
// it with JetStreamWriter; JetDatabase::Parse reads it back and trusts none of its lengths. The header
// needs nothing but the standard library, since the reader program links no Qt.
//
//   stream = magic "QVJETDB1", table*, 0x00
//   table  = 0x01, name, u16 column count, (name, u8 type)*, (0x01, field per column)*, 0x00
//          | 0x02, name                       a table the reader could not read whole
//   field  = u8 kind, then by kind: nothing (null, blob, unknown), i64 (integer), f64 (real, date),
//            u8 (boolean), text
//   name, text = u32 byte count, UTF-8 bytes
// Numbers are little-endian.

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace quorvan::jet {

constexpr std::string_view kStreamMagic = "QVJETDB1";

// An environment variable only the tests set: the program then allocates that many bytes, untouched,
// once its limits are in force, as the database library does on a damaged file, so that a test can show
// that an allocation beyond the memory limit ends the run. The library passes it on when it is set.
constexpr char kTestAllocationVariable[] = "QUORVAN_JET_READER_TEST_ALLOCATION";

// Column types as the Jet format codes them.
enum class ColumnType : uint8_t {
    kBool = 0x01,
    kByte = 0x02,
    kInteger = 0x03,  // 16 bits
    kLong = 0x04,     // 32 bits
    kMoney = 0x05,
    kSingle = 0x06,
    kDouble = 0x07,
    kDateTime = 0x08,
    kBinary = 0x09,
    kText = 0x0A,
    kOle = 0x0B,
    kMemo = 0x0C,
    kGuid = 0x0F,
    kNumeric = 0x10,
};

enum class TableTag : uint8_t { kEnd = 0x00, kTable = 0x01, kUnreadable = 0x02 };
enum class RowTag : uint8_t { kEnd = 0x00, kRow = 0x01 };
enum class FieldKind : uint8_t {
    kNull = 0,
    kInteger = 1,  // byte, 16 and 32-bit integers
    kReal = 2,     // single, double, money and decimal numbers
    kText = 3,     // text, memo and replication ids
    kBool = 4,
    kDate = 5,     // OLE day count
    kBlob = 6,     // binary and OLE object data, not carried
    kUnknown = 7,  // a type the reader does not know
};

// Appends the parts of the stream to a byte string.
class JetStreamWriter {
  public:
    std::string& Bytes() { return out_; }

    void Magic() { out_.append(kStreamMagic); }
    void Tag(uint8_t tag) { out_.push_back(static_cast<char>(tag)); }
    void U16(uint16_t v) { Raw(v); }
    void I64(int64_t v) { Raw(v); }
    void F64(double v) { Raw(v); }
    void Text(std::string_view text) {
        Raw(static_cast<uint32_t>(text.size()));
        out_.append(text);
    }

    void Null() { Tag(static_cast<uint8_t>(FieldKind::kNull)); }
    void Integer(int64_t v) {
        Tag(static_cast<uint8_t>(FieldKind::kInteger));
        I64(v);
    }
    void Real(double v) {
        Tag(static_cast<uint8_t>(FieldKind::kReal));
        F64(v);
    }
    void Date(double oleDays) {
        Tag(static_cast<uint8_t>(FieldKind::kDate));
        F64(oleDays);
    }
    void Bool(bool v) {
        Tag(static_cast<uint8_t>(FieldKind::kBool));
        Tag(v ? 1 : 0);
    }
    void TextField(std::string_view text) {
        Tag(static_cast<uint8_t>(FieldKind::kText));
        Text(text);
    }
    void Blob() { Tag(static_cast<uint8_t>(FieldKind::kBlob)); }
    void Unknown() { Tag(static_cast<uint8_t>(FieldKind::kUnknown)); }

  private:
    template <class T>
    void Raw(T v) {
        static_assert(std::endian::native == std::endian::little);
        char bytes[sizeof(T)];
        std::memcpy(bytes, &v, sizeof(T));
        out_.append(bytes, sizeof(T));
    }

    std::string out_;
};

}  // namespace quorvan::jet

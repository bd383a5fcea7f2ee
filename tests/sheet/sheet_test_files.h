/*
 * Zip archives are built through libzip: Xlsx keeps the XML fragments of one worksheet, Build
 * wraps them in fixed surrounding parts and hands them to ZipOf, and PartOfZip inflates one part
 * back out of any archive. On the ".xls" side, XlsOf feeds the cells to XlsWorkbookStream, which
 * writes the workbook globals followed by the sheet's records. CompoundFileOf then lays that
 * stream out in 512-byte sectors behind a header, one FAT sector and one directory sector. The
 * functions are inline or templates, so the header can be included by several test files.
 */
#pragma once
// Spreadsheet files made byte by byte for the tests: zip archives and ".xlsx" workbooks of hand-written
// XML parts, and ".xls" workbooks (BIFF8 records in an OLE compound file), so that each test shows the
// exact file it reads.

#include <zip.h>

#include <QByteArray>
#include <QString>
#include <QtEndian>
#include <cstring>
#include <ostream>
#include <utility>
#include <vector>

#include "test_text.h"

// Texts in failure messages as text.

namespace quorvan::sheet_test {

// ZipOf reads `bytes` in place, not through a copy, so a part must outlive the ZipOf call that
// takes it.
struct Part {
    const char* name;
    QByteArray bytes;
};

// A zip archive of the parts, deflated at `level` (0: stored).
inline QByteArray ZipOf(const std::vector<Part>& parts, int level = 6) {
    zip_error_t error;
    zip_error_init(&error);
    // The target starts empty and receives the finished archive when zip_close writes it.
    zip_source_t* target = zip_source_buffer_create(nullptr, 0, 0, &error);
    // zip_close frees the archive together with its source. The extra reference keeps the target
    // alive so the written bytes can be read back afterwards.
    zip_source_keep(target);
    zip_t* zip = zip_open_from_source(target, ZIP_TRUNCATE, &error);
    for (const Part& p : parts) {
        // With freep 0, libzip points into p.bytes instead of copying it. The data is read only at
        // zip_close, which works because `parts` is held by reference for the whole call.
        zip_source_t* s =
            zip_source_buffer_create(p.bytes.constData(), zip_uint64_t(p.bytes.size()), 0, &error);
        const zip_int64_t index = zip_file_add(zip, p.name, s, ZIP_FL_ENC_UTF_8);
        // Level 0 stores the part unchanged. Any other level deflates it and is passed through as
        // the compression flags.
        zip_set_file_compression(zip, zip_uint64_t(index), level == 0 ? ZIP_CM_STORE : ZIP_CM_DEFLATE,
                                 zip_uint32_t(level));
    }
    zip_close(zip);
    zip_source_open(target);
    zip_stat_t stat;
    zip_source_stat(target, &stat);
    // No libzip call is checked, so a failure anywhere yields whatever bytes the target holds.
    QByteArray out(qsizetype(stat.size), '\0');
    zip_source_read(target, out.data(), stat.size);
    zip_source_close(target);
    zip_source_free(target);
    zip_error_fini(&error);
    return out;
}

// A part of a zip archive's bytes, inflated; empty when the archive has no such part.
inline QByteArray PartOfZip(const QByteArray& archive, const char* name) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source =
        zip_source_buffer_create(archive.constData(), zip_uint64_t(archive.size()), 0, &error);
    zip_t* zip = zip_open_from_source(source, ZIP_RDONLY, &error);
    QByteArray out;
    // When the archive cannot be opened, or has no part by that name, `out` stays empty.
    zip_file_t* file = zip == nullptr ? nullptr : zip_fopen(zip, name, 0);
    if (file != nullptr) {
        char buffer[4096];
        zip_int64_t n = 0;
        while ((n = zip_fread(file, buffer, sizeof buffer)) > 0) out.append(buffer, qsizetype(n));
        zip_fclose(file);
    }
    // zip_discard frees the archive along with its source. If opening failed, the source still
    // belongs to this function and is freed by hand.
    if (zip != nullptr) {
        zip_discard(zip);
    } else {
        zip_source_free(source);
    }
    zip_error_fini(&error);
    return out;
}

// `piece` `times` over.
inline QByteArray Repeat(const QByteArray& piece, int times) {
    // times 0 gives an empty array. The reserve makes the loop a series of plain appends.
    QByteArray out;
    out.reserve(piece.size() * times);
    for (int i = 0; i < times; ++i) out += piece;
    return out;
}

// `count` merged blocks "A1:A2", "A3:A4", ... as a worksheet's <mergeCells>.
inline QByteArray MergedBlocks(int count) {
    // count 3 gives A1:A2, A3:A4 and A5:A6: non-overlapping two-row blocks in column A covering
    // rows 1 to 2 * count.
    QByteArray out = "<mergeCells>";
    for (int i = 0; i < count; ++i) {
        out += "<mergeCell ref=\"A" + QByteArray::number(2 * i + 1) + ":A" + QByteArray::number(2 * i + 2) +
               "\"/>";
    }
    return out + "</mergeCells>";
}

inline QByteArray Utf8(const char* text) { return QByteArray(text); }

// kMain is the namespace of the workbook, worksheet, sst and styleSheet elements, and kRel is
// bound to the r prefix of the sheet's r:id.
constexpr char kMain[] = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
constexpr char kRel[] = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";

// A workbook of one worksheet holding `sheetData` (the inside of <sheetData>), with the shared strings
// (the inside of <sst>), the cell styles (the inside of <styleSheet>) and the <workbookPr> attributes.
struct Xlsx {
    QByteArray sheetData;
    QByteArray sharedStrings;
    QByteArray styles;
    // This is pasted as raw attributes inside <workbookPr ... />, such as date1904="1". When
    // empty, the element is left bare.
    QByteArray workbookPr;
    QByteArray sheetExtra;  // before <sheetData>, e.g. a <dimension>
    QByteArray sheetTail;   // after </sheetData>, e.g. <mergeCells>

    // The parts deflated at `level` (0: stored, so that each part's XML lies in the file as it is).
    QByteArray Build(int level = 6) const { return ZipOf(Parts(), level); }

    std::vector<Part> Parts() const {
        // This is the package's root relationship, which leads the reader from the archive to
        // xl/workbook.xml.
        const QByteArray rels = QByteArray(
            "<?xml version=\"1.0\"?><Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/"
            "relationships\"><Relationship Id=\"rId1\" "
            "Type=\"http://schemas.openxmlformats.org/officeDocument/"
            "2006/relationships/officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>");
        // rId7 must match the sheet's r:id in the workbook. The three targets use an absolute
        // path, a bare relative path and a "./" path, yet all three name the parts listed in
        // PartsOf.
        const QByteArray bookRels = QByteArray(
            "<?xml version=\"1.0\"?><Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/"
            "relationships\">"
            "<Relationship Id=\"rId7\" "
            "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
            "worksheet\" Target=\"/xl/worksheets/sheet9.xml\"/>"
            "<Relationship Id=\"rId8\" "
            "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
            "sharedStrings\" Target=\"sharedStrings.xml\"/>"
            "<Relationship Id=\"rId9\" "
            "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
            "styles\" Target=\"./styles.xml\"/></Relationships>");
        // The workbook lists a single sheet, "S", found only through rId7.
        const QByteArray book =
            "<?xml version=\"1.0\"?><workbook xmlns=\"" + QByteArray(kMain) + "\" xmlns:r=\"" + kRel +
            "\"><workbookPr " + workbookPr +
            "/><sheets><sheet name=\"S\" sheetId=\"1\" r:id=\"rId7\"/></sheets></workbook>";
        const QByteArray sheet = "<?xml version=\"1.0\"?><worksheet xmlns=\"" + QByteArray(kMain) + "\">" +
                                 sheetExtra + "<sheetData>" + sheetData + "</sheetData>" + sheetTail +
                                 "</worksheet>";
        const QByteArray sst =
            "<?xml version=\"1.0\"?><sst xmlns=\"" + QByteArray(kMain) + "\">" + sharedStrings + "</sst>";
        const QByteArray style = "<?xml version=\"1.0\"?><styleSheet xmlns=\"" + QByteArray(kMain) + "\">" +
                                 styles + "</styleSheet>";
        // The order here must follow kNames, since each text is paired with the name at the same
        // position.
        return PartsOf({rels, book, bookRels, sheet, sst, style});
    }

    // The parts of a workbook of this layout holding the given texts, in the order of PartNames.
    static std::vector<Part> PartsOf(const std::vector<QByteArray>& texts) {
        static const char* const kNames[] = {"_rels/.rels",
                                             "xl/workbook.xml",
                                             "xl/_rels/workbook.xml.rels",
                                             "xl/worksheets/sheet9.xml",
                                             "xl/sharedStrings.xml",
                                             "xl/styles.xml"};
        std::vector<Part> parts;
        // Texts beyond the sixth are ignored. Passing fewer texts leaves the later parts out of
        // the archive altogether.
        for (size_t i = 0; i < texts.size() && i < 6; ++i) parts.push_back({kNames[i], texts[i]});
        return parts;
    }
};

// ---- ".xls" ----

struct XlsCell {
    // Both row and column count from 0 and are written as 16-bit values.
    int row;  // from 0
    int column;
    enum Kind { kNumber, kText } kind;
    double number;
    QString text;
    int xf = 0;  // 1: a date format (built-in 14)
};

// A record is its type and its body length, each two bytes little-endian, followed by the body.
inline void Record(QByteArray& out, uint16_t type, const QByteArray& body) {
    char head[4];
    qToLittleEndian<uint16_t>(type, head);
    qToLittleEndian<uint16_t>(uint16_t(body.size()), head + 2);
    out.append(head, 4);
    out += body;
}

// This writes the sizeof(T) bytes of `value` in little-endian order.
template <class T>
void Put(QByteArray& out, T value) {
    char bytes[sizeof(T)];
    qToLittleEndian<T>(value, bytes);
    out.append(bytes, sizeof(T));
}

// An uncompressed UTF-16 string with a 16-bit count (8-bit count when `shortCount`).
inline QByteArray UnicodeString(const QString& text, bool shortCount) {
    QByteArray out;
    if (shortCount) {
        Put<uint8_t>(out, uint8_t(text.size()));
    } else {
        Put<uint16_t>(out, uint16_t(text.size()));
    }
    Put<uint8_t>(out, 1);
    for (const QChar c : text) Put<uint16_t>(out, c.unicode());
    return out;
}

// The kind follows the version word. Call sites pass 0x0005 for the workbook globals and 0x0010
// for a worksheet.
inline QByteArray Bof(uint16_t kind) {
    QByteArray b;
    Put<uint16_t>(b, 0x0600);
    Put<uint16_t>(b, kind);
    Put<uint16_t>(b, 0x0DBB);
    Put<uint16_t>(b, 0x07CC);
    Put<uint32_t>(b, 0);
    Put<uint32_t>(b, 0x06);
    return b;
}

// The BIFF8 workbook stream of one sheet holding the cells.
inline QByteArray XlsWorkbookStream(const std::vector<XlsCell>& cells, bool date1904 = false) {
    QByteArray globals;
    Record(globals, 0x0809, Bof(0x0005));
    QByteArray codepage;
    Put<uint16_t>(codepage, 1200);
    Record(globals, 0x0042, codepage);
    QByteArray dateMode;
    // A value of 1 selects the 1904 date system, which the reader applies to the date cell.
    Put<uint16_t>(dateMode, date1904 ? 1 : 0);
    Record(globals, 0x0022, dateMode);
    for (int i = 0; i < 18; ++i) {  // 16 style formats, then the cell formats 16 (general) and 17 (date)
        QByteArray xf(20, '\0');
        // The second word of each format entry is its number format. Only entry 17 gets 14, so
        // cells given format 17 read as dates.
        qToLittleEndian<uint16_t>(uint16_t(i == 17 ? 14 : 0), xf.data() + 2);
        qToLittleEndian<uint16_t>(uint16_t(i < 15 ? 0xFFF5 : 0x0001), xf.data() + 4);
        Record(globals, 0x00E0, xf);
    }
    QByteArray sst;
    std::vector<QString> strings;
    // Texts are gathered in cell order without merging duplicates. That is why both counts below
    // are the same number.
    for (const XlsCell& c : cells) {
        if (c.kind == XlsCell::kText) strings.push_back(c.text);
    }
    Put<uint32_t>(sst, uint32_t(strings.size()));
    Put<uint32_t>(sst, uint32_t(strings.size()));
    for (const QString& s : strings) sst += UnicodeString(s, false);
    Record(globals, 0x00FC, sst);
    const QByteArray sheetName = UnicodeString(QStringLiteral("S"), true);
    // The size is the record header (4), the sheet's offset (4), a two-byte zero, then the name.
    const int boundSheetSize = 4 + 4 + 2 + sheetName.size();
    QByteArray eof;
    // The sheet's BOF starts right after the bound-sheet record and the 4-byte empty EOF record.
    // For the name "S" the name takes 4 bytes, so the BOF lands at globals.size() + 14 + 4.
    const int sheetOffset = globals.size() + boundSheetSize + 4;
    QByteArray bound;
    Put<uint32_t>(bound, uint32_t(sheetOffset));
    Put<uint16_t>(bound, 0);
    bound += sheetName;
    Record(globals, 0x0085, bound);
    Record(globals, 0x000A, eof);

    QByteArray sheet;
    Record(sheet, 0x0809, Bof(0x0010));
    // Both are one past the largest index, which is the form the dimension record gets below.
    int rows = 0, columns = 0;
    for (const XlsCell& c : cells) {
        rows = std::max(rows, c.row + 1);
        columns = std::max(columns, c.column + 1);
    }
    QByteArray dim;
    Put<uint32_t>(dim, 0);
    Put<uint32_t>(dim, uint32_t(rows));
    Put<uint16_t>(dim, 0);
    Put<uint16_t>(dim, uint16_t(columns));
    Put<uint16_t>(dim, 0);
    Record(sheet, 0x0200, dim);
    // Text cells take consecutive indexes in the same order the strings were gathered, so each one
    // points at its own text.
    uint32_t sstIndex = 0;
    for (const XlsCell& c : cells) {
        QByteArray body;
        Put<uint16_t>(body, uint16_t(c.row));
        Put<uint16_t>(body, uint16_t(c.column));
        Put<uint16_t>(body, uint16_t(c.xf == 1 ? 17 : 16));
        if (c.kind == XlsCell::kText) {
            Put<uint32_t>(body, sstIndex++);
            Record(sheet, 0x00FD, body);
        } else {
            double v = c.number;
            uint64_t bits;
            // The double's bits are copied raw, so the record carries its IEEE 754 bytes in
            // little-endian order.
            std::memcpy(&bits, &v, 8);
            Put<uint64_t>(body, bits);
            Record(sheet, 0x0203, body);
        }
    }
    Record(sheet, 0x000A, eof);
    return globals + sheet;
}

// An OLE compound file holding one stream named "Workbook" (padded to the 4096 bytes below which a
// stream would go to the small-stream area).
inline QByteArray CompoundFileOf(QByteArray stream) {
    // The stream is padded up to the 4096-byte cut-off written at offset 56, so it lives in
    // regular sectors and no small-stream tables are needed.
    const uint32_t size = uint32_t(std::max<qsizetype>(stream.size(), 4096));
    stream.append(QByteArray(qsizetype(size) - stream.size(), '\0'));
    // Sizes round up to whole 512-byte sectors: 4096 takes 8, and 5000 would take 10.
    const uint32_t sectors = (size + 511) / 512;
    stream.append(QByteArray(qsizetype(sectors * 512) - stream.size(), '\0'));
    QByteArray header(512, '\0');
    std::memcpy(header.data(), "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    qToLittleEndian<uint16_t>(0x003E, header.data() + 24);
    qToLittleEndian<uint16_t>(0x0003, header.data() + 26);
    qToLittleEndian<uint16_t>(0xFFFE, header.data() + 28);
    // Shift 9 gives the 512-byte sectors used throughout. The shift of 6 after it applies to the
    // unused small-stream area.
    qToLittleEndian<uint16_t>(9, header.data() + 30);
    qToLittleEndian<uint16_t>(6, header.data() + 32);
    qToLittleEndian<uint32_t>(1, header.data() + 44);           // FAT sectors
    qToLittleEndian<uint32_t>(1, header.data() + 48);           // first directory sector
    qToLittleEndian<uint32_t>(4096, header.data() + 56);        // small-stream cut-off
    qToLittleEndian<uint32_t>(0xFFFFFFFE, header.data() + 60);  // no small-stream FAT
    qToLittleEndian<uint32_t>(0xFFFFFFFE, header.data() + 68);  // no extra FAT index
    // The header's FAT list names sector 0 as the one FAT sector, and the remaining slots are
    // marked unused.
    for (int i = 0; i < 109; ++i)
        qToLittleEndian<uint32_t>(i == 0 ? 0 : 0xFFFFFFFF, header.data() + 76 + 4 * i);
    // Entry 0 marks sector 0 itself as FAT, and entry 1 ends the one-sector directory chain.
    // Entries from 2 onward chain the stream.
    QByteArray fat(512, '\xFF');
    qToLittleEndian<uint32_t>(0xFFFFFFFD, fat.data());
    qToLittleEndian<uint32_t>(0xFFFFFFFE, fat.data() + 4);
    // With 8 sectors, entries 2 to 8 each point to the next sector and entry 9 ends the chain. The
    // single FAT sector's 128 entries bound how many sectors can be chained.
    for (uint32_t s = 0; s < sectors; ++s) {
        qToLittleEndian<uint32_t>(s + 1 == sectors ? 0xFFFFFFFE : 2 + s + 1, fat.data() + 4 * (2 + s));
    }
    QByteArray directory(512, '\0');
    // Each 128-byte entry holds its UTF-16 name, the name's byte length including the terminator,
    // the type, colour 1, no siblings, the given child, the start sector and the length.
    auto entry = [&](int index, const char16_t* name, uint8_t type, uint32_t child, uint32_t start,
                     uint32_t length) {
        char* e = directory.data() + 128 * index;
        int n = 0;
        for (; name[n] != 0; ++n) qToLittleEndian<uint16_t>(name[n], e + 2 * n);
        qToLittleEndian<uint16_t>(uint16_t(2 * (n + 1)), e + 64);
        e[66] = char(type);
        e[67] = 1;
        qToLittleEndian<uint32_t>(0xFFFFFFFF, e + 68);
        qToLittleEndian<uint32_t>(0xFFFFFFFF, e + 72);
        qToLittleEndian<uint32_t>(child, e + 76);
        qToLittleEndian<uint32_t>(start, e + 116);
        qToLittleEndian<uint32_t>(length, e + 120);
    };
    // The root has type 5 and child entry 1, and its start ends the chain because there is no
    // small-stream data.
    entry(0, u"Root Entry", 5, 1, 0xFFFFFFFE, 0);
    // Type 2 is a stream starting at sector 2, the first sector after the FAT and directory. Its
    // recorded length is the padded size.
    entry(1, u"Workbook", 2, 0xFFFFFFFF, 2, size);
    // The two unused entries also get the "none" id in their sibling and child fields. Left as
    // zeros, those fields would name entry 0.
    for (int i = 2; i < 4; ++i) {
        char* e = directory.data() + 128 * i;
        qToLittleEndian<uint32_t>(0xFFFFFFFF, e + 68);
        qToLittleEndian<uint32_t>(0xFFFFFFFF, e + 72);
        qToLittleEndian<uint32_t>(0xFFFFFFFF, e + 76);
    }
    // The header is followed by sector 0 (FAT), sector 1 (directory) and sector 2 onward (the
    // stream), which matches the numbers in the FAT and in the directory entries.
    return header + fat + directory + stream;
}

// The date1904 flag only reaches the date-mode record, so the same cells can be read under either
// date system.
inline QByteArray XlsOf(const std::vector<XlsCell>& cells, bool date1904 = false) {
    return CompoundFileOf(XlsWorkbookStream(cells, date1904));
}

}  // namespace quorvan::sheet_test

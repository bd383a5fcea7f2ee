// The first worksheet of an ".xlsx"/".xlsm" workbook: a zip archive of XML parts found through their
// relationships (the package's, then the workbook's), with the shared strings, the cell styles that
// tell dates from numbers, and the workbook's date system.

#include <zip.h>

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <charconv>
#include <cstring>
#include <map>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "sheet/sheet_cells.h"

namespace quorvan {

namespace {

// The name without its namespace prefix.
const char* LocalName(const pugi::xml_node& node) {
    const char* name = node.name();
    const char* colon = std::strrchr(name, ':');
    return colon == nullptr ? name : colon + 1;
}

bool Is(const pugi::xml_node& node, const char* name) { return std::strcmp(LocalName(node), name) == 0; }

pugi::xml_node Child(const pugi::xml_node& node, const char* name) {
    for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling()) {
        if (Is(c, name)) return c;
    }
    return {};
}

// An attribute by its name without prefix ("id" finds "r:id").
pugi::xml_attribute Attribute(const pugi::xml_node& node, const char* name) {
    for (pugi::xml_attribute a = node.first_attribute(); a; a = a.next_attribute()) {
        const char* colon = std::strrchr(a.name(), ':');
        if (std::strcmp(colon == nullptr ? a.name() : colon + 1, name) == 0) return a;
    }
    return {};
}

bool EndsWith(const char* text, const char* tail) {
    const size_t n = std::strlen(text), m = std::strlen(tail);
    return n >= m && std::strcmp(text + n - m, tail) == 0;
}

QString Utf8(const char* text) { return QString::fromUtf8(text); }

// The archive, its parts read under one budget of inflated bytes.
class Archive {
  public:
    explicit Archive(QByteArrayView bytes) {
        zip_error_t error;
        zip_error_init(&error);
        zip_source_t* source = zip_source_buffer_create(bytes.data(), zip_uint64_t(bytes.size()), 0, &error);
        if (source != nullptr) {
            zip_ = zip_open_from_source(source, ZIP_RDONLY, &error);
            if (zip_ == nullptr) zip_source_free(source);
        }
        zip_error_fini(&error);
    }
    ~Archive() {
        if (zip_ != nullptr) zip_discard(zip_);
    }
    Archive(const Archive&) = delete;
    Archive& operator=(const Archive&) = delete;

    bool IsOpen() const { return zip_ != nullptr; }

    // Reads a part; false with `error` set when it is damaged or the budget runs out, false with
    // `error` empty when the archive has no such part.
    bool Read(const QString& name, QByteArray& out, QString& error) {
        out.clear();
        error.clear();
        const QByteArray utf8 = name.toUtf8();
        const zip_int64_t index = zip_name_locate(zip_, utf8.constData(), ZIP_FL_NOCASE);
        if (index < 0) return false;
        zip_file_t* file = zip_fopen_index(zip_, zip_uint64_t(index), 0);
        if (file == nullptr) {
            error = sheet_text::Damaged();
            return false;
        }
        char buffer[65536];
        while (true) {
            const zip_int64_t n = zip_fread(file, buffer, sizeof buffer);
            if (n < 0) {
                error = sheet_text::Damaged();
                break;
            }
            if (n == 0) break;
            inflated_ += n;
            if (inflated_ > SheetReader::kMaxInflatedBytes) {
                error = sheet_text::InflatedTooLarge();
                break;
            }
            out.append(buffer, qsizetype(n));
        }
        zip_fclose(file);
        if (!error.isEmpty()) out.clear();
        return error.isEmpty();
    }

  private:
    zip_t* zip_ = nullptr;
    qint64 inflated_ = 0;
};

// The folder of a part, with its trailing "/" ("" at the root).
QString FolderOf(const QString& part) {
    const qsizetype slash = part.lastIndexOf(u'/');
    return slash < 0 ? QString() : part.left(slash + 1);
}

// A relationship's target as a part name: absolute ("/xl/...") or relative to the source's folder.
QString ResolveTarget(const QString& sourceFolder, const QString& target) {
    const QString joined = target.startsWith(u'/') ? target.mid(1) : sourceFolder + target;
    QStringList parts;
    for (const QString& p : joined.split(u'/', Qt::SkipEmptyParts)) {
        if (p == QStringLiteral(".")) continue;
        if (p == QStringLiteral("..")) {
            if (!parts.isEmpty()) parts.removeLast();
            continue;
        }
        parts << p;
    }
    return parts.join(u'/');
}

// The relationships part of `part` ("xl/workbook.xml" -> "xl/_rels/workbook.xml.rels").
QString RelsOf(const QString& part) {
    const qsizetype slash = part.lastIndexOf(u'/');
    return part.left(slash + 1) + QStringLiteral("_rels/") + part.mid(slash + 1) + QStringLiteral(".rels");
}

struct Relationship {
    QString id;
    QString type;
    QString target;  // resolved part name
};

constexpr unsigned kParseOptions = pugi::parse_default | pugi::parse_ws_pcdata_single;

bool Parse(pugi::xml_document& doc, QByteArray& bytes) {
    return doc.load_buffer_inplace(bytes.data(), size_t(bytes.size()), kParseOptions, pugi::encoding_auto);
}

// Reads a part's relationships; a missing part has none. "" or the reason.
QString ReadRelationships(Archive& archive, const QString& part, std::vector<Relationship>& out) {
    out.clear();
    QByteArray bytes;
    QString error;
    if (!archive.Read(RelsOf(part), bytes, error)) return error;
    pugi::xml_document doc;
    if (!Parse(doc, bytes)) return sheet_text::Damaged();
    const pugi::xml_node root = doc.document_element();
    for (pugi::xml_node r = root.first_child(); r; r = r.next_sibling()) {
        if (!Is(r, "Relationship")) continue;
        if (std::strcmp(r.attribute("TargetMode").value(), "External") == 0) continue;
        out.push_back(Relationship{Utf8(r.attribute("Id").value()), Utf8(r.attribute("Type").value()),
                                   ResolveTarget(FolderOf(part), Utf8(r.attribute("Target").value()))});
    }
    return QString();
}

const Relationship* FindByType(const std::vector<Relationship>& rels, const char* typeTail) {
    for (const Relationship& r : rels) {
        if (EndsWith(r.type.toUtf8().constData(), typeTail)) return &r;
    }
    return nullptr;
}

// The text of an <si> or <is>: its <t>, or the <t> of each run; phonetic runs are left out.
QString RichText(const pugi::xml_node& node) {
    QString raw;
    for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling()) {
        if (Is(c, "t")) {
            raw += Utf8(c.text().get());
        } else if (Is(c, "r")) {
            const pugi::xml_node t = Child(c, "t");
            if (t) raw += Utf8(t.text().get());
        }
    }
    return WorkbookText(raw);
}

// Number formats that show a date or a time: the built-in ones (the Chinese ones among them) and
// custom codes holding a day, month, year, hour or second outside quotes and colour brackets.
bool IsDateFormat(int id, const char* code) {
    if ((id >= 14 && id <= 22) || (id >= 27 && id <= 36) || (id >= 45 && id <= 47) ||
        (id >= 50 && id <= 58)) {
        return true;
    }
    if (code == nullptr) return false;
    bool quoted = false;
    for (const char* p = code; *p != '\0'; ++p) {
        const char c = *p;
        if (quoted) {
            if (c == '"') quoted = false;
            continue;
        }
        if (c == '"') {
            quoted = true;
        } else if (c == '\\' || c == '_' || c == '*') {
            if (p[1] != '\0') ++p;
        } else if (c == '[') {
            // "[h]", "[mm]", "[ss]" are elapsed times; colours and conditions are not dates.
            const char* end = std::strchr(p, ']');
            if (end == nullptr) return false;
            const char first = char(p[1] | 0x20);
            if (first == 'h' || first == 'm' || first == 's') return true;
            p = end;
        } else if (c == ';') {
            break;
        } else {
            const char lower = char(c | 0x20);
            if (lower == 'd' || lower == 'm' || lower == 'y' || lower == 'h' || lower == 's') return true;
        }
    }
    return false;
}

// For each cell style, whether it shows a date.
std::vector<bool> DateStyles(pugi::xml_node styleSheet) {
    std::map<int, std::string> codes;
    for (pugi::xml_node f = Child(Child(styleSheet, "numFmts"), "numFmt"); f; f = f.next_sibling()) {
        if (Is(f, "numFmt")) codes[f.attribute("numFmtId").as_int(-1)] = f.attribute("formatCode").value();
    }
    std::vector<bool> dates;
    for (pugi::xml_node xf = Child(Child(styleSheet, "cellXfs"), "xf"); xf; xf = xf.next_sibling()) {
        if (!Is(xf, "xf")) continue;
        const int id = xf.attribute("numFmtId").as_int(0);
        const auto code = codes.find(id);
        dates.push_back(IsDateFormat(id, code == codes.end() ? nullptr : code->second.c_str()));
    }
    return dates;
}

// "BC12" into column 55 and row 12; false for anything else or beyond a sheet's size.
bool ParseReference(const char* ref, int& row, int& column) {
    int c = 0;
    const char* p = ref;
    for (; (*p >= 'A' && *p <= 'Z') || (*p >= 'a' && *p <= 'z'); ++p) {
        c = c * 26 + ((*p | 0x20) - 'a' + 1);
        if (c > 16384) return false;
    }
    if (p == ref) return false;
    int r = 0;
    const char* digits = p;
    for (; *p >= '0' && *p <= '9'; ++p) {
        r = r * 10 + (*p - '0');
        if (r > 1048576) return false;
    }
    if (p == digits || *p != '\0' || r == 0) return false;
    row = r;
    column = c;
    return true;
}

bool ParseNumber(const char* text, double& value) {
    while (*text == ' ') ++text;
    const char* end = text + std::strlen(text);
    while (end > text && end[-1] == ' ') --end;
    if (*text == '+') ++text;
    const auto [ptr, ec] = std::from_chars(text, end, value);
    return ec == std::errc() && ptr == end && text != end;
}

struct Workbook {
    std::vector<QString> sharedStrings;
    std::vector<bool> dateStyles;
    bool date1904 = false;
};

CellValue ReadCell(const pugi::xml_node& c, const Workbook& book) {
    const char* type = c.attribute("t").value();
    const pugi::xml_node v = Child(c, "v");
    const char* text = v ? v.text().get() : "";
    if (std::strcmp(type, "inlineStr") == 0) return CellValue::FromText(RichText(Child(c, "is")));
    if (!v) return {};
    if (std::strcmp(type, "s") == 0) {
        const int index = v.text().as_int(-1);
        if (index < 0 || size_t(index) >= book.sharedStrings.size()) return {};
        return CellValue::FromText(book.sharedStrings[size_t(index)]);
    }
    if (std::strcmp(type, "str") == 0) return CellValue::FromText(WorkbookText(Utf8(text)));
    if (std::strcmp(type, "b") == 0) return CellValue::FromBool(std::strcmp(text, "0") != 0);
    if (std::strcmp(type, "e") == 0) return CellValue::ErrorValue();
    if (std::strcmp(type, "d") == 0) {
        const QDateTime when = QDateTime::fromString(Utf8(text), Qt::ISODate);
        return when.isValid() ? CellValue::FromDate(OleDate::FromDate(
                                    when.date().year(), when.date().month(), when.date().day(),
                                    when.time().hour(), when.time().minute(), when.time().second()))
                              : CellValue::FromText(Utf8(text));
    }
    double number = 0.0;
    if (!ParseNumber(text, number)) return CellValue::ErrorValue();
    const int style = c.attribute("s").as_int(0);
    if (style >= 0 && size_t(style) < book.dateStyles.size() && book.dateStyles[size_t(style)]) {
        return CellValue::FromDate(SerialToDate(number, book.date1904));
    }
    return CellValue::FromNumber(number);
}

QString ReadSheet(pugi::xml_node worksheet, const Workbook& book, SheetCellList& out) {
    const pugi::xml_node data = Child(worksheet, "sheetData");
    int row = 0;
    for (pugi::xml_node r = data.first_child(); r; r = r.next_sibling()) {
        if (!Is(r, "row")) continue;
        const pugi::xml_attribute number = r.attribute("r");
        row = number ? number.as_int(0) : row + 1;
        if (row < 1 || row > 1048576) return sheet_text::Damaged();
        int column = 0;
        for (pugi::xml_node c = r.first_child(); c; c = c.next_sibling()) {
            if (!Is(c, "c")) continue;
            const pugi::xml_attribute ref = c.attribute("r");
            if (ref) {
                int refRow = 0;
                if (!ParseReference(ref.value(), refRow, column) || refRow != row)
                    return sheet_text::Damaged();
            } else if (++column > 16384) {
                return sheet_text::Damaged();
            }
            if (!out.Add(row, column, ReadCell(c, book))) return sheet_text::TooManyCells();
        }
    }
    // Merged blocks "A1:B3"; one that cannot be read is passed over, as a spreadsheet repairs it.
    const pugi::xml_node merges = Child(worksheet, "mergeCells");
    for (pugi::xml_node m = merges.first_child(); m; m = m.next_sibling()) {
        if (!Is(m, "mergeCell")) continue;
        const std::string ref = m.attribute("ref").value();
        const size_t colon = ref.find(':');
        if (colon == std::string::npos) continue;
        SheetRange range;
        if (!ParseReference(ref.substr(0, colon).c_str(), range.top, range.left) ||
            !ParseReference(ref.substr(colon + 1).c_str(), range.bottom, range.right) ||
            range.bottom < range.top || range.right < range.left) {
            continue;
        }
        if (qint64(out.merges.size()) >= SheetReader::kMaxCells) return sheet_text::TooManyCells();
        out.merges.push_back(range);
    }
    return QString();
}

// Reads and parses a part; "" or the reason, `missing` set when there is no such part.
QString LoadPart(Archive& archive, const QString& name, QByteArray& bytes, pugi::xml_document& doc,
                 bool& missing) {
    QString error;
    missing = false;
    if (!archive.Read(name, bytes, error)) {
        missing = error.isEmpty();
        return missing ? QString() : error;
    }
    return Parse(doc, bytes) ? QString() : sheet_text::Damaged();
}

}  // namespace

QString ReadXlsxCells(QByteArrayView bytes, SheetCellList& out) {
    Archive archive(bytes);
    if (!archive.IsOpen()) return sheet_text::Damaged();

    std::vector<Relationship> rels;
    QString error = ReadRelationships(archive, QString(), rels);
    if (!error.isEmpty()) return error;
    const Relationship* office = FindByType(rels, "/officeDocument");
    const QString workbookPart = office != nullptr ? office->target : QStringLiteral("xl/workbook.xml");

    QByteArray workbookBytes;
    pugi::xml_document workbookDoc;
    bool missing = false;
    error = LoadPart(archive, workbookPart, workbookBytes, workbookDoc, missing);
    if (!error.isEmpty()) return error;
    if (missing) return sheet_text::Damaged();
    const pugi::xml_node workbook = workbookDoc.document_element();

    Workbook book;
    const pugi::xml_attribute date1904 = Child(workbook, "workbookPr").attribute("date1904");
    book.date1904 =
        date1904 && (std::strcmp(date1904.value(), "1") == 0 || std::strcmp(date1904.value(), "true") == 0);

    error = ReadRelationships(archive, workbookPart, rels);
    if (!error.isEmpty()) return error;

    // The first sheet of the workbook's order that is a worksheet (chart sheets are passed over).
    QString sheetPart;
    for (pugi::xml_node s = Child(Child(workbook, "sheets"), "sheet"); s && sheetPart.isEmpty();
         s = s.next_sibling()) {
        if (!Is(s, "sheet")) continue;
        const QString id = Utf8(Attribute(s, "id").value());
        for (const Relationship& r : rels) {
            if (r.id == id && r.type.endsWith(QStringLiteral("/worksheet"))) sheetPart = r.target;
        }
    }
    if (sheetPart.isEmpty()) return sheet_text::NoWorksheet();

    if (const Relationship* strings = FindByType(rels, "/sharedStrings")) {
        QByteArray b;
        pugi::xml_document doc;
        error = LoadPart(archive, strings->target, b, doc, missing);
        if (!error.isEmpty()) return error;
        for (pugi::xml_node si = doc.document_element().first_child(); si; si = si.next_sibling()) {
            if (Is(si, "si")) book.sharedStrings.push_back(RichText(si));
        }
    }
    if (const Relationship* styles = FindByType(rels, "/styles")) {
        QByteArray b;
        pugi::xml_document doc;
        error = LoadPart(archive, styles->target, b, doc, missing);
        if (!error.isEmpty()) return error;
        book.dateStyles = DateStyles(doc.document_element());
    }

    QByteArray sheetBytes;
    pugi::xml_document sheetDoc;
    error = LoadPart(archive, sheetPart, sheetBytes, sheetDoc, missing);
    if (!error.isEmpty()) return error;
    if (missing) return sheet_text::Damaged();
    return ReadSheet(sheetDoc.document_element(), book, out);
}

}  // namespace quorvan

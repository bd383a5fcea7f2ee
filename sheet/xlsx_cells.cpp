// The first worksheet of an ".xlsx"/".xlsm" workbook: a zip archive of XML parts found through their
// relationships (the package's, then the workbook's), with the shared strings, the cell styles that
// tell dates from numbers, and the workbook's date system. Each part is streamed through the pull
// reader as it inflates, and each thing kept (a shared string, a cell, a merged block) is counted
// against its cap before it is stored, so that no file can make the reader hold more than the caps.

#include <zip.h>

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <charconv>
#include <cstring>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "sheet/sheet_cells.h"
#include "sheet/xml_pull.h"

namespace quorvan {

namespace {

bool EndsWith(const char* text, const char* tail) {
    const size_t n = std::strlen(text), m = std::strlen(tail);
    return n >= m && std::strcmp(text + n - m, tail) == 0;
}

// The archive, its parts read under one budget of inflated bytes.
class Archive {
  public:
    Archive(QByteArrayView bytes, int inflatedMegabytes)
        : inflatedMegabytes_(inflatedMegabytes), inflatedCap_(qint64(inflatedMegabytes) * 1024 * 1024) {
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

    // Streams a part through the pull reader, handing each token to `on`, which returns "" to go on or
    // the reason to stop. "" or the reason: the part damaged, not XML, or past the budget; `missing`
    // set (and "") when the archive has no such part. Only a chunk and the token being read are held.
    template <typename OnToken>
    QString Stream(const QString& name, bool& missing, OnToken&& on) {
        const QByteArray utf8 = name.toUtf8();
        const zip_int64_t index = zip_name_locate(zip_, utf8.constData(), ZIP_FL_NOCASE);
        missing = index < 0;
        if (missing) return QString();
        zip_file_t* file = zip_fopen_index(zip_, zip_uint64_t(index), 0);
        if (file == nullptr) return sheet_text::Damaged();
        XmlPull pull;
        std::vector<char> buffer(65536);
        QString error;
        bool done = false;
        while (error.isEmpty() && !done) {
            const zip_int64_t n = zip_fread(file, buffer.data(), buffer.size());
            if (n < 0) {
                error = sheet_text::Damaged();
                break;
            }
            inflated_ += n;
            if (inflated_ > inflatedCap_) {
                error = sheet_text::InflatedTooLarge(inflatedMegabytes_);
                break;
            }
            if (n == 0) {
                pull.Finish();
            } else {
                pull.Feed(std::string_view(buffer.data(), size_t(n)));
            }
            while (error.isEmpty()) {
                const XmlPull::Token token = pull.Next();
                if (token == XmlPull::Token::kMore) break;
                if (token == XmlPull::Token::kDone) {
                    done = true;
                    break;
                }
                if (token == XmlPull::Token::kError) {
                    error = sheet_text::Damaged();
                    break;
                }
                error = on(token, pull);
            }
        }
        zip_fclose(file);
        return error;
    }

  private:
    zip_t* zip_ = nullptr;
    int inflatedMegabytes_ = 0;
    qint64 inflatedCap_ = 0;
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

// More parts, sheets or styles than any spreadsheet program writes: the file is not a workbook.
constexpr size_t kMaxListed = 65536;

QString Utf8(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

// An attribute of the element just started; "" when absent.
std::string_view Value(const XmlPull& pull, std::string_view name) {
    const std::string* value = pull.Attribute(name);
    return value == nullptr ? std::string_view() : std::string_view(*value);
}

// A whole number as a workbook's readers take one: blanks, a sign and the digits that lead it (0 when
// none do), held within int; `absent` for an empty text.
int LeadingInt(std::string_view text, int absent) {
    if (text.empty()) return absent;
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = std::min<long long>(value * 10 + (text[i] - '0'), std::numeric_limits<int>::max());
    }
    return int(negative ? -value : value);
}

// Reads a part's relationships; a missing part has none. "" or the reason.
QString ReadRelationships(Archive& archive, const QString& part, std::vector<Relationship>& out) {
    out.clear();
    bool missing = false;
    const QString folder = FolderOf(part);
    return archive.Stream(RelsOf(part), missing, [&](XmlPull::Token token, const XmlPull& pull) {
        if (token != XmlPull::Token::kStart || pull.Depth() != 2 || pull.Name() != "Relationship") {
            return QString();
        }
        if (Value(pull, "TargetMode") == "External") return QString();
        if (out.size() == kMaxListed) return sheet_text::Damaged();
        out.push_back(Relationship{Utf8(Value(pull, "Id")), Utf8(Value(pull, "Type")),
                                   ResolveTarget(folder, Utf8(Value(pull, "Target")))});
        return QString();
    });
}

const Relationship* FindByType(const std::vector<Relationship>& rels, const char* typeTail) {
    for (const Relationship& r : rels) {
        if (EndsWith(r.type.toUtf8().constData(), typeTail)) return &r;
    }
    return nullptr;
}

// The text of an <si> or <is> read token by token: its <t>, or the first <t> of each run; phonetic
// runs are left out. A text longer than a token is refused.
class RichTextReader {
  public:
    // Starts on the element at `depth`.
    void Begin(int depth) {
        base_ = depth;
        raw_.clear();
        inRun_ = false;
        runRead_ = false;
        textDepth_ = 0;
    }
    // Takes a token inside the element; false when the text grows too long.
    bool Take(XmlPull::Token token, const XmlPull& pull) {
        const int depth = pull.Depth();
        if (token == XmlPull::Token::kStart) {
            if (depth == base_ + 1) {
                inRun_ = pull.Name() == "r";
                runRead_ = false;
                if (pull.Name() == "t") textDepth_ = depth;
            } else if (depth == base_ + 2 && inRun_ && !runRead_ && pull.Name() == "t") {
                runRead_ = true;
                textDepth_ = depth;
            }
        } else if (token == XmlPull::Token::kEnd) {
            if (depth == textDepth_ - 1) textDepth_ = 0;
            if (depth == base_) inRun_ = false;
        } else if (token == XmlPull::Token::kText && textDepth_ != 0 && depth == textDepth_) {
            raw_ += pull.Text();
            return raw_.size() <= XmlPull::kMaxToken;
        }
        return true;
    }
    QString Text() const { return WorkbookText(Utf8(raw_)); }

  private:
    int base_ = 0;
    std::string raw_;
    bool inRun_ = false;
    bool runRead_ = false;  // the run's first <t> was read
    int textDepth_ = 0;     // the depth of the <t> being read, 0 outside one
};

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

// For each cell style, whether it shows a date; "" or the reason.
QString ReadDateStyles(Archive& archive, const QString& part, std::vector<bool>& dates) {
    std::map<int, std::string> codes;
    std::vector<int> formats;
    int list = 0;  // 1 inside the first <numFmts>, 2 inside the first <cellXfs>
    bool sawCodes = false, sawFormats = false;
    bool missing = false;
    const QString error = archive.Stream(part, missing, [&](XmlPull::Token token, const XmlPull& pull) {
        if (token == XmlPull::Token::kStart && pull.Depth() == 2) {
            if (pull.Name() == "numFmts" && !sawCodes) {
                sawCodes = true;
                list = 1;
            } else if (pull.Name() == "cellXfs" && !sawFormats) {
                sawFormats = true;
                list = 2;
            }
        } else if (token == XmlPull::Token::kStart && pull.Depth() == 3) {
            if (list == 1 && pull.Name() == "numFmt") {
                if (codes.size() == kMaxListed) return sheet_text::Damaged();
                codes[LeadingInt(Value(pull, "numFmtId"), -1)] = std::string(Value(pull, "formatCode"));
            } else if (list == 2 && pull.Name() == "xf") {
                if (formats.size() == kMaxListed) return sheet_text::Damaged();
                formats.push_back(LeadingInt(Value(pull, "numFmtId"), 0));
            }
        } else if (token == XmlPull::Token::kEnd && pull.Depth() == 1) {
            list = 0;
        }
        return QString();
    });
    if (!error.isEmpty()) return error;
    dates.clear();
    for (int id : formats) {
        const auto code = codes.find(id);
        dates.push_back(IsDateFormat(id, code == codes.end() ? nullptr : code->second.c_str()));
    }
    return QString();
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

// What a <c> element held.
struct CellRead {
    std::string type;  // its "t"
    int style = 0;     // its "s"
    bool hasValue = false;
    std::string value;  // the text of its first <v>
    bool hasInline = false;
    RichTextReader inlineText;  // its first <is>
};

// The cell's value; `newText` tells a text that is not one of the shared strings.
CellValue ValueOf(const CellRead& c, const Workbook& book, bool& newText) {
    newText = true;
    const char* type = c.type.c_str();
    const char* text = c.value.c_str();
    if (std::strcmp(type, "inlineStr") == 0) {
        return CellValue::FromText(c.hasInline ? c.inlineText.Text() : QString());
    }
    if (!c.hasValue) return {};
    if (std::strcmp(type, "s") == 0) {
        newText = false;
        const int index = LeadingInt(c.value, -1);
        if (index < 0 || size_t(index) >= book.sharedStrings.size()) return {};
        return CellValue::FromText(book.sharedStrings[size_t(index)]);
    }
    if (std::strcmp(type, "str") == 0) return CellValue::FromText(WorkbookText(Utf8(c.value)));
    if (std::strcmp(type, "b") == 0) return CellValue::FromBool(std::strcmp(text, "0") != 0);
    if (std::strcmp(type, "e") == 0) return CellValue::ErrorValue();
    if (std::strcmp(type, "d") == 0) {
        const QDateTime when = QDateTime::fromString(Utf8(c.value), Qt::ISODate);
        return when.isValid() ? CellValue::FromDate(OleDate::FromDate(
                                    when.date().year(), when.date().month(), when.date().day(),
                                    when.time().hour(), when.time().minute(), when.time().second()))
                              : CellValue::FromText(Utf8(c.value));
    }
    double number = 0.0;
    if (!ParseNumber(text, number)) return CellValue::ErrorValue();
    if (c.style >= 0 && size_t(c.style) < book.dateStyles.size() && book.dateStyles[size_t(c.style)]) {
        return CellValue::FromDate(SerialToDate(number, book.date1904));
    }
    return CellValue::FromNumber(number);
}

// Reads the shared strings into the book, under the caps on their number and their text.
QString ReadSharedStrings(Archive& archive, const QString& part, Workbook& book, SheetCellList& out) {
    RichTextReader text;
    bool inString = false;
    bool missing = false;
    return archive.Stream(part, missing, [&](XmlPull::Token token, const XmlPull& pull) {
        if (token == XmlPull::Token::kStart && pull.Depth() == 2) {
            inString = pull.Name() == "si";
            if (inString) {
                if (qint64(book.sharedStrings.size()) >= out.limits.sharedStrings) {
                    return sheet_text::TooManyStrings(out.limits.sharedStrings);
                }
                text.Begin(2);
            }
            return QString();
        }
        if (!inString) return QString();
        if (token == XmlPull::Token::kEnd && pull.Depth() == 1) {
            inString = false;
            book.sharedStrings.push_back(text.Text());
            return out.CountText(book.sharedStrings.back()) ? QString()
                                                            : sheet_text::TooMuchText(out.limits.textUnits);
        }
        return text.Take(token, pull) ? QString() : sheet_text::TooMuchText(out.limits.textUnits);
    });
}

// "A1:B3" into a block; false for anything else.
bool ParseRange(std::string_view ref, SheetRange& range) {
    const size_t colon = ref.find(':');
    if (colon == std::string_view::npos) return false;
    const std::string first(ref.substr(0, colon));
    const std::string last(ref.substr(colon + 1));
    return ParseReference(first.c_str(), range.top, range.left) &&
           ParseReference(last.c_str(), range.bottom, range.right) && range.bottom >= range.top &&
           range.right >= range.left;
}

// Reads the first <sheetData> and the first <mergeCells> of the worksheet part, each cell and merged
// block counted against the caps as it is met.
QString ReadSheet(Archive& archive, const QString& part, const Workbook& book, SheetCellList& out) {
    enum class Section { kNone, kData, kMerges } section = Section::kNone;
    bool sawData = false, sawMerges = false;
    int row = 0, column = 0;
    qint64 rowElements = 0;
    int cellsInRow = 0;
    bool inCell = false;
    int valueState = 0;  // 1 inside the cell's first <v>, 2 once it was read
    bool inInline = false;
    CellRead cell;
    bool missing = false;
    const QString error = archive.Stream(part, missing, [&](XmlPull::Token token, const XmlPull& pull) {
        const int depth = pull.Depth();
        if (inInline) {
            if (token == XmlPull::Token::kEnd && depth == 4) {
                inInline = false;
            } else if (!cell.inlineText.Take(token, pull)) {
                return sheet_text::TooMuchText(out.limits.textUnits);
            }
            return QString();
        }
        if (token == XmlPull::Token::kText) {
            if (inCell && valueState == 1 && depth == 5) {
                cell.value += pull.Text();
                if (cell.value.size() > XmlPull::kMaxToken)
                    return sheet_text::TooMuchText(out.limits.textUnits);
            }
            return QString();
        }
        if (token == XmlPull::Token::kEnd) {
            if (depth == 1) section = Section::kNone;
            if (inCell && depth == 4 && valueState == 1) valueState = 2;
            if (inCell && depth == 3) {
                inCell = false;
                bool newText = true;
                CellValue value = ValueOf(cell, book, newText);
                return out.Add(row, column, std::move(value), newText);
            }
            return QString();
        }
        // A start.
        if (depth == 2) {
            if (pull.Name() == "sheetData" && !sawData) {
                sawData = true;
                section = Section::kData;
            } else if (pull.Name() == "mergeCells" && !sawMerges) {
                sawMerges = true;
                section = Section::kMerges;
            }
        } else if (section == Section::kData && depth == 3 && pull.Name() == "row") {
            const std::string* number = pull.Attribute("r");
            row = number != nullptr ? LeadingInt(*number, 0) : row + 1;
            if (row < 1 || row > SheetModel::kMaxRows || ++rowElements > SheetModel::kMaxRows) {
                return sheet_text::Damaged();
            }
            column = 0;
            cellsInRow = 0;
        } else if (section == Section::kData && depth == 4 && pull.Name() == "c") {
            if (++cellsInRow > SheetModel::kMaxColumns) return sheet_text::Damaged();
            const std::string* ref = pull.Attribute("r");
            if (ref != nullptr) {
                int refRow = 0;
                if (!ParseReference(ref->c_str(), refRow, column) || refRow != row)
                    return sheet_text::Damaged();
            } else if (++column > SheetModel::kMaxColumns) {
                return sheet_text::Damaged();
            }
            inCell = true;
            cell.type.assign(Value(pull, "t"));
            cell.style = LeadingInt(Value(pull, "s"), 0);
            cell.hasValue = false;
            cell.value.clear();
            cell.hasInline = false;
            valueState = 0;
        } else if (inCell && depth == 5) {
            if (pull.Name() == "v" && valueState == 0) {
                cell.hasValue = true;
                valueState = 1;
            } else if (pull.Name() == "is" && !cell.hasInline) {
                cell.hasInline = true;
                cell.inlineText.Begin(5);
                inInline = true;
            }
        } else if (section == Section::kMerges && depth == 3 && pull.Name() == "mergeCell") {
            // A block that cannot be read is passed over, as a spreadsheet repairs it.
            SheetRange range;
            if (!ParseRange(Value(pull, "ref"), range)) return QString();
            if (qint64(out.merges.size()) >= out.limits.merges) return sheet_text::TooManyMerges();
            out.merges.push_back(range);
        }
        return QString();
    });
    if (error.isEmpty() && missing) return sheet_text::Damaged();
    return error;
}

}  // namespace

QString ReadXlsxCells(QByteArrayView bytes, SheetCellList& out) {
    Archive archive(bytes, out.limits.inflatedMegabytes);
    if (!archive.IsOpen()) return sheet_text::Damaged();

    std::vector<Relationship> rels;
    QString error = ReadRelationships(archive, QString(), rels);
    if (!error.isEmpty()) return error;
    const Relationship* office = FindByType(rels, "/officeDocument");
    const QString workbookPart = office != nullptr ? office->target : QStringLiteral("xl/workbook.xml");

    error = ReadRelationships(archive, workbookPart, rels);
    if (!error.isEmpty()) return error;

    // The date system, and the first sheet of the workbook's order that is a worksheet (chart sheets
    // are passed over).
    Workbook book;
    QString sheetPart;
    bool sawPr = false, sawSheets = false, inSheets = false, missing = false;
    error = archive.Stream(workbookPart, missing, [&](XmlPull::Token token, const XmlPull& pull) {
        if (token == XmlPull::Token::kEnd && pull.Depth() == 1) inSheets = false;
        if (token != XmlPull::Token::kStart) return QString();
        if (pull.Depth() == 2 && pull.Name() == "workbookPr" && !sawPr) {
            sawPr = true;
            const std::string_view date1904 = Value(pull, "date1904");
            book.date1904 = date1904 == "1" || date1904 == "true";
        } else if (pull.Depth() == 2 && pull.Name() == "sheets" && !sawSheets) {
            sawSheets = inSheets = true;
        } else if (pull.Depth() == 3 && inSheets && pull.Name() == "sheet" && sheetPart.isEmpty()) {
            const QString id = Utf8(Value(pull, "id"));
            for (const Relationship& r : rels) {
                if (r.id == id && r.type.endsWith(QStringLiteral("/worksheet"))) {
                    sheetPart = r.target;
                    break;
                }
            }
        }
        return QString();
    });
    if (!error.isEmpty()) return error;
    if (missing) return sheet_text::Damaged();
    if (sheetPart.isEmpty()) return sheet_text::NoWorksheet();

    if (const Relationship* strings = FindByType(rels, "/sharedStrings")) {
        error = ReadSharedStrings(archive, strings->target, book, out);
        if (!error.isEmpty()) return error;
    }
    if (const Relationship* styles = FindByType(rels, "/styles")) {
        error = ReadDateStyles(archive, styles->target, book.dateStyles);
        if (!error.isEmpty()) return error;
    }
    return ReadSheet(archive, sheetPart, book, out);
}

}  // namespace quorvan

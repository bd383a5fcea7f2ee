/*
 * Rewrites a finished PDF so that its fonts' ToUnicode maps give each listed radical's ideograph
 * in its place. EndPrinting ends the painter and, for PDF output to a file, passes the path to
 * MendPdfTextLayerFile. That function reads the file, calls MendPdfTextLayer, and replaces the
 * file only when the bytes changed. MendPdfTextLayer reads one classic cross-reference table and
 * has MendMapObject inflate and rewrite each referenced map through MendCMap. It then splices in
 * the new objects and writes a table with shifted offsets. Any form it does not understand leaves
 * the file unchanged.
 */
#include "controls/layout/pdf_text_layer.h"

#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <QSaveFile>
#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <vector>

namespace quorvan {

namespace {

struct RadicalPair {
    char32_t radical;
    char32_t ideograph;
};

// The pairs must be sorted by ascending radical, because RadicalIdeograph searches them with
// lower_bound.
constexpr RadicalPair kRadicals[] = {
#include "controls/layout/radical_ideographs.inc"
};

// ---- character maps ----

// One token of a character map: a hex string (its digits in `text`), an array bracket, or a keyword,
// number, name or other string.
struct CMapToken {
    enum Kind { kHex, kOpen, kClose, kWord } kind = kWord;
    QByteArray text;
    // These are byte offsets into the map text, which MendCMap uses to cut out and splice the bf
    // sections.
    qsizetype begin = 0;
    qsizetype end = 0;
};

bool PdfSpace(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f' || c == '\0'; }
bool PdfDelimiter(char c) { return QByteArrayView("()<>[]{}/%").contains(c); }

// Returns nothing for an unterminated hex or literal string, or for a non-hex digit. Comments
// produce no token, and "<<" and ">>" become word tokens with empty text.
std::optional<std::vector<CMapToken>> TokeniseCMap(const QByteArray& s) {
    std::vector<CMapToken> tokens;
    qsizetype i = 0;
    const qsizetype n = s.size();
    while (i < n) {
        const char c = s[i];
        if (PdfSpace(c)) {
            ++i;
            continue;
        }
        CMapToken t;
        t.begin = i;
        if (c == '%') {
            while (i < n && s[i] != '\n' && s[i] != '\r') ++i;
            continue;
        }
        // Dictionary brackets are tested before a lone '<', so they are not taken for hex strings.
        if (c == '<' && i + 1 < n && s[i + 1] == '<') {
            i += 2;
        } else if (c == '>' && i + 1 < n && s[i + 1] == '>') {
            i += 2;
        } else if (c == '<') {
            t.kind = CMapToken::kHex;
            ++i;
            // Whitespace inside the digits is dropped and letters are upper-cased; for example,
            // <0a 1B> gives the text "0A1B".
            while (i < n && s[i] != '>') {
                if (!PdfSpace(s[i])) {
                    if (!std::isxdigit(static_cast<unsigned char>(s[i]))) return std::nullopt;
                    t.text += static_cast<char>(std::toupper(static_cast<unsigned char>(s[i])));
                }
                ++i;
            }
            if (i >= n) return std::nullopt;
            ++i;
        } else if (c == '[' || c == ']') {
            t.kind = c == '[' ? CMapToken::kOpen : CMapToken::kClose;
            ++i;
        } else if (c == '(') {
            // Literal strings count nesting depth, and a backslash skips the next byte so escaped
            // parentheses do not count. The token's text is left empty.
            int depth = 0;
            for (; i < n; ++i) {
                if (s[i] == '\\') {
                    ++i;
                } else if (s[i] == '(') {
                    ++depth;
                } else if (s[i] == ')' && --depth == 0) {
                    break;
                }
            }
            if (i >= n) return std::nullopt;
            ++i;
        } else {
            ++i;  // a name's slash, a brace or the first character of a word
            while (i < n && !PdfSpace(s[i]) && !PdfDelimiter(s[i])) ++i;
            t.text = s.mid(t.begin, i - t.begin);
        }
        t.end = i;
        tokens.push_back(std::move(t));
    }
    return tokens;
}

// A code of the map (its hex digits) and the UTF-16 text it stands for.
struct CMapEntry {
    QByteArray code;
    std::u16string text;
};

// There are four hex digits per UTF-16 unit. For example, "4E00" gives one unit, while "4E0" and
// an empty string give nothing.
std::optional<std::u16string> Utf16OfHex(const QByteArray& hex) {
    if (hex.isEmpty() || hex.size() % 4 != 0) return std::nullopt;
    std::u16string units;
    for (qsizetype i = 0; i < hex.size(); i += 4) {
        bool ok = false;
        units.push_back(static_cast<char16_t>(hex.mid(i, 4).toUInt(&ok, 16)));
        if (!ok) return std::nullopt;
    }
    return units;
}

QByteArray HexOfUtf16(const std::u16string& units) {
    QByteArray hex;
    // Each unit is written as exactly four upper-case hex digits.
    for (const char16_t u : units) hex += QByteArray::number(static_cast<uint>(u), 16).rightJustified(4, '0');
    return hex.toUpper();
}

// Pads to the digit count of the range bounds, so expanded codes keep their width; for example,
// code 0x1F with 4 digits gives "001F".
QByteArray HexOfCode(uint code, qsizetype digits) {
    return QByteArray::number(code, 16).rightJustified(digits, '0').toUpper();
}

// The text with every radical turned into its ideograph.
std::u16string WithIdeographs(const std::u16string& text) {
    std::u16string out;
    for (const char16_t u : text) {
        // Each unit is looked up on its own. A result above U+FFFF is written as a surrogate pair;
        // for example, 0x20000 gives D840 DC00.
        const char32_t c = RadicalIdeograph(u);
        if (c > 0xFFFF) {
            out.push_back(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(c));
        }
    }
    return out;
}

// The character map with its radicals mended; nothing when it needs no change or is not understood.
// The bfchar and bfrange sections are written again as bfchar sections of at most 100 entries.
std::optional<QByteArray> MendCMap(const QByteArray& cmap) {
    const std::optional<std::vector<CMapToken>> parsed = TokeniseCMap(cmap);
    if (!parsed) return std::nullopt;
    const std::vector<CMapToken>& t = *parsed;
    std::vector<CMapEntry> entries;
    qsizetype first = -1, last = -1;
    // Only the beginbfchar and beginbfrange keywords start sections. The token just before each
    // one is its count, and the first count's offset marks where rewriting begins.
    for (size_t i = 0; i < t.size(); ++i) {
        const bool chars = t[i].text == "beginbfchar";
        if (!chars && t[i].text != "beginbfrange") continue;
        if (i == 0) return std::nullopt;
        if (first < 0) {
            first = t[i - 1].begin;
        } else if (t[i - 1].begin != last && cmap.mid(last, t[i - 1].begin - last).trimmed().size() != 0) {
            return std::nullopt;  // something else between the sections
        }
        const QByteArray end = chars ? "endbfchar" : "endbfrange";
        size_t j = i + 1;
        while (j < t.size() && t[j].text != end) {
            if (chars) {
                // A bfchar entry is two hex strings: the source code and its UTF-16 text.
                if (j + 1 >= t.size() || t[j].kind != CMapToken::kHex || t[j + 1].kind != CMapToken::kHex)
                    return std::nullopt;
                const std::optional<std::u16string> text = Utf16OfHex(t[j + 1].text);
                if (!text) return std::nullopt;
                entries.push_back({t[j].text, *text});
                j += 2;
                continue;
            }
            if (j + 2 >= t.size() || t[j].kind != CMapToken::kHex || t[j + 1].kind != CMapToken::kHex)
                return std::nullopt;
            bool ok1 = false, ok2 = false;
            const uint low = t[j].text.toUInt(&ok1, 16), high = t[j + 1].text.toUInt(&ok2, 16);
            // The upper bound may not be below the lower bound, and a range spans at most 65536
            // codes. For example, <0010> <0012> covers three codes.
            if (!ok1 || !ok2 || high < low || high - low > 0xFFFF) return std::nullopt;
            const qsizetype digits = t[j].text.size();
            if (t[j + 2].kind == CMapToken::kHex) {
                std::optional<std::u16string> text = Utf16OfHex(t[j + 2].text);
                if (!text) return std::nullopt;
                // For example, <0010> <0012> <4E00> expands to 0010→4E00, 0011→4E01 and 0012→4E02.
                for (qint64 code = low; code <= high; ++code) {
                    entries.push_back({HexOfCode(static_cast<uint>(code), digits), *text});
                    ++text->back();  // the last unit counts up along the range
                }
                j += 3;
                continue;
            }
            // Otherwise the destination must be an array with one hex string per code, closed by
            // ']'.
            if (t[j + 2].kind != CMapToken::kOpen) return std::nullopt;
            size_t k = j + 3;
            for (qint64 code = low; code <= high; ++code, ++k) {
                if (k >= t.size() || t[k].kind != CMapToken::kHex) return std::nullopt;
                const std::optional<std::u16string> text = Utf16OfHex(t[k].text);
                if (!text) return std::nullopt;
                entries.push_back({HexOfCode(static_cast<uint>(code), digits), *text});
            }
            if (k >= t.size() || t[k].kind != CMapToken::kClose) return std::nullopt;
            j = k + 1;
        }
        // A section without its end keyword means the map is not understood.
        if (j >= t.size()) return std::nullopt;
        // last becomes the end of the end keyword, and i jumps past the section.
        last = t[j].end;
        i = j;
    }
    bool changed = false;
    for (CMapEntry& e : entries) {
        std::u16string mended = WithIdeographs(e.text);
        if (mended != e.text) {
            e.text = std::move(mended);
            changed = true;
        }
    }
    // When no text changed, nothing is returned, so the object is left alone.
    if (!changed) return std::nullopt;
    // Everything before the first section's count is kept byte for byte.
    QByteArray out = cmap.left(first);
    // Ranges are now single entries, written in bfchar blocks of up to 100; for example, 250
    // entries give blocks of 100, 100 and 50.
    for (size_t i = 0; i < entries.size(); i += 100) {
        const size_t n = std::min<size_t>(100, entries.size() - i);
        out += QByteArray::number(static_cast<qulonglong>(n)) + " beginbfchar\n";
        for (size_t k = i; k < i + n; ++k)
            out += '<' + entries[k].code + "> <" + HexOfUtf16(entries[k].text) + ">\n";
        out += "endbfchar\n";
    }
    // What followed the last section, without the line end the sections' text already has.
    qsizetype rest = last;
    // A CR, LF or CRLF that follows is skipped.
    if (rest < cmap.size() && cmap[rest] == '\r') ++rest;
    if (rest < cmap.size() && cmap[rest] == '\n') ++rest;
    out += cmap.mid(rest);
    return out;
}

// ---- the file ----

struct XrefEntry {
    qint64 offset = 0;
    int generation = 0;
    // 'n' marks an object in use and 'f' a free entry, taken from the third word of each table
    // line.
    char type = 'f';
};

struct XrefSection {
    // This is the object number of the first entry, so entry k is object start + k.
    int start = 0;
    std::vector<XrefEntry> entries;
};

// A cursor over the bytes of the file that reads whitespace-separated words.
class PdfCursor {
  public:
    // Keeps a reference to the bytes, so the array must outlive the cursor.
    PdfCursor(const QByteArray& b, qsizetype at) : b_(b), at_(at) {}
    // Whitespace is the only separator, and delimiters are not. The result is empty at the end of
    // the bytes.
    QByteArray Word() {
        while (at_ < b_.size() && PdfSpace(b_[at_])) ++at_;
        const qsizetype from = at_;
        while (at_ < b_.size() && !PdfSpace(b_[at_])) ++at_;
        return b_.mid(from, at_ - from);
    }
    // A word that is not a number, or is negative, gives nothing.
    std::optional<qint64> Number() {
        bool ok = false;
        const qint64 v = Word().toLongLong(&ok);
        return ok && v >= 0 ? std::optional<qint64>(v) : std::nullopt;
    }
    qsizetype At() const { return at_; }
    void Back(qsizetype to) { at_ = to; }

  private:
    const QByteArray& b_;
    qsizetype at_;
};

// One object rewritten: the bytes from `begin` to `end` replaced by `bytes`.
struct PdfReplacement {
    qsizetype begin = 0;
    qsizetype end = 0;
    QByteArray bytes;
};

// The object of a ToUnicode map at `offset` with its map mended; nothing when it needs no change or is
// not of the plain form.
std::optional<PdfReplacement> MendMapObject(const QByteArray& pdf, qint64 offset, int number) {
    // The header must lie within the 64 bytes at the offset and end with the opening of a
    // dictionary.
    static const QRegularExpression kHead(QStringLiteral("\\A(\\d+)\\s+(\\d+)\\s+obj\\s*<<"));
    if (offset < 0 || offset >= pdf.size()) return std::nullopt;
    const QString head = QString::fromLatin1(pdf.mid(offset, 64));
    const QRegularExpressionMatch m = kHead.match(head);
    // If the header's number differs from the table's number, the object is skipped.
    if (!m.hasMatch() || m.captured(1).toInt() != number) return std::nullopt;
    // The match ends with "<<", so subtracting 2 gives that bracket's byte offset; Latin-1 keeps
    // characters and bytes aligned.
    const qsizetype dictBegin = offset + m.capturedEnd(0) - 2;
    // The stream dictionary of a character map holds no nested dictionary.
    const qsizetype dictEnd = pdf.indexOf(">>", dictBegin + 2);
    // The first ">>" closes the dictionary. A "<<" before it means a nested dictionary, and the
    // object is skipped.
    if (dictEnd < 0 || pdf.mid(dictBegin + 2, dictEnd - dictBegin - 2).contains("<<")) return std::nullopt;
    const QString dict = QString::fromLatin1(pdf.mid(dictBegin, dictEnd + 2 - dictBegin));
    // Only a direct length is accepted; the lookahead rejects an indirect reference such as "12 0
    // R".
    static const QRegularExpression kLength(QStringLiteral("/Length\\s+(\\d+)(?!\\s+\\d+\\s+R)"));
    static const QRegularExpression kFlate(
        QStringLiteral("/Filter\\s*(/FlateDecode|\\[\\s*/FlateDecode\\s*\\])"));
    const QRegularExpressionMatch length = kLength.match(dict);
    if (!length.hasMatch() || dict.contains(QLatin1String("/DecodeParms"))) return std::nullopt;
    const QRegularExpressionMatch flate = kFlate.match(dict);
    // Only an unfiltered stream or a single FlateDecode is handled. DecodeParms, or any other
    // filter, causes the object to be skipped.
    if (!flate.hasMatch() && dict.contains(QLatin1String("/Filter"))) return std::nullopt;
    PdfCursor c(pdf, dictEnd + 2);
    // The stream keyword must follow the dictionary, and its CR, LF or CRLF is skipped to reach
    // the data.
    if (c.Word() != "stream") return std::nullopt;
    qsizetype data = c.At();
    if (data < pdf.size() && pdf[data] == '\r') ++data;
    if (data < pdf.size() && pdf[data] == '\n') ++data;
    const qint64 size = length.captured(1).toLongLong();
    if (size > pdf.size() - data) return std::nullopt;
    PdfCursor after(pdf, data + size);
    // The declared length must land exactly on endstream followed by endobj.
    if (after.Word() != "endstream" || after.Word() != "endobj") return std::nullopt;
    QByteArray cmap = pdf.mid(data, size);
    if (flate.hasMatch()) {
        // qUncompress wants the expected size in front; it grows its buffer when that is too small.
        const quint32 guess = static_cast<quint32>(std::min<qint64>(size * 8 + 1024, 1 << 26));
        // The guess is written big-endian, as qUncompress reads its 4-byte prefix. For example, a
        // 1000-byte stream gives 9024, which is 0x00002340.
        QByteArray sized(4, '\0');
        for (int k = 0; k < 4; ++k) sized[k] = static_cast<char>((guess >> (24 - 8 * k)) & 0xFF);
        cmap = qUncompress(sized + cmap);
        if (cmap.isEmpty()) return std::nullopt;
    }
    const std::optional<QByteArray> mended = MendCMap(cmap);
    if (!mended) return std::nullopt;
    QString newDict = dict;
    // The new stream is stored uncompressed, so the Filter entry is removed.
    if (flate.hasMatch()) newDict.remove(flate.capturedStart(0), flate.capturedLength(0));
    // The length is matched again because removing the filter may have moved it.
    const QRegularExpressionMatch newLength = kLength.match(newDict);
    newDict.replace(newLength.capturedStart(1), newLength.capturedLength(1), QString::number(mended->size()));
    PdfReplacement r;
    r.begin = offset;
    r.end = after.At();
    // The object keeps its number and generation, and the replacement spans from its offset to
    // just after endobj.
    r.bytes = QByteArray::number(number) + ' ' + m.captured(2).toLatin1() + " obj\n" + newDict.toLatin1() +
              "\nstream\n" + *mended + "\nendstream\nendobj";
    return r;
}

}  // namespace

char32_t RadicalIdeograph(char32_t c) {
    const auto* end = std::end(kRadicals);
    // Binary search by radical; a character not in the table comes back unchanged.
    const auto* found = std::lower_bound(std::begin(kRadicals), end, c,
                                         [](const RadicalPair& p, char32_t v) { return p.radical < v; });
    return found != end && found->radical == c ? found->ideograph : c;
}

QByteArray MendPdfTextLayer(const QByteArray& pdf) {
    // The cross-reference table: one classic table that the last "startxref" points at.
    const qsizetype startxref = pdf.lastIndexOf("startxref");
    if (startxref < 0) return pdf;
    // Adding 9 skips the keyword, and the table must start before startxref.
    PdfCursor tail(pdf, startxref + 9);
    const std::optional<qint64> xrefAt = tail.Number();
    if (!xrefAt || *xrefAt >= startxref) return pdf;
    PdfCursor c(pdf, *xrefAt);
    if (c.Word() != "xref") return pdf;
    std::vector<XrefSection> sections;
    std::map<int, XrefEntry*> byNumber;
    qsizetype trailer = -1;
    // Subsections, each a start and count followed by that many entries, are read until the
    // trailer keyword.
    while (true) {
        const qsizetype before = c.At();
        const QByteArray word = c.Word();
        if (word == "trailer") {
            // Word left the cursor just past "trailer", so minus 7 is the keyword's start. The
            // trailer text runs from there to startxref.
            trailer = c.At() - 7;
            break;
        }
        c.Back(before);
        const std::optional<qint64> start = c.Number(), count = c.Number();
        // A count above one entry per 18 bytes of the file is refused before any entries are read.
        if (!start || !count || *count > pdf.size() / 18) return pdf;
        XrefSection s;
        s.start = static_cast<int>(*start);
        for (qint64 k = 0; k < *count; ++k) {
            XrefEntry e;
            const std::optional<qint64> offset = c.Number(), generation = c.Number();
            const QByteArray type = c.Word();
            if (!offset || !generation || (type != "n" && type != "f")) return pdf;
            e.offset = *offset;
            e.generation = static_cast<int>(*generation);
            e.type = type[0];
            s.entries.push_back(e);
        }
        sections.push_back(std::move(s));
    }
    const QByteArray trailerText = pdf.mid(trailer, startxref - trailer);
    // Incremental updates (/Prev) and cross-reference streams (/XRefStm) are not handled, so the
    // file comes back unchanged.
    if (trailerText.contains("/Prev") || trailerText.contains("/XRefStm")) return pdf;
    for (XrefSection& s : sections) {
        // The pointers are taken only after every section is stored, so no vector growth moves
        // them. A later subsection overrides an earlier entry with the same number.
        for (size_t k = 0; k < s.entries.size(); ++k) byNumber[s.start + static_cast<int>(k)] = &s.entries[k];
    }

    // The character maps the fonts name, each mended once.
    static const QRegularExpression kToUnicode(QStringLiteral("/ToUnicode\\s+(\\d+)\\s+\\d+\\s+R"));
    std::map<int, PdfReplacement> replaced;
    // Only the bytes before the table are searched, read as Latin-1 so that match positions stay
    // byte positions.
    const QString text = QString::fromLatin1(pdf.left(*xrefAt));
    for (auto it = kToUnicode.globalMatch(text); it.hasNext();) {
        const int number = it.next().captured(1).toInt();
        const auto entry = byNumber.find(number);
        // A map shared by several fonts is mended once, and free or unknown objects are skipped.
        if (replaced.count(number) != 0 || entry == byNumber.end() || entry->second->type != 'n') continue;
        std::optional<PdfReplacement> r = MendMapObject(pdf, entry->second->offset, number);
        // A replacement must end before the old table, which is written anew.
        if (r && r->end <= *xrefAt) replaced.emplace(number, std::move(*r));
    }
    if (replaced.empty()) return pdf;

    std::vector<const PdfReplacement*> order;
    for (const auto& [number, r] : replaced) order.push_back(&r);
    // Sorting by position lets the untouched bytes between replacements be copied in order.
    std::sort(order.begin(), order.end(), [](auto* a, auto* b) { return a->begin < b->begin; });
    QByteArray out;
    out.reserve(pdf.size() + 4096);
    qsizetype at = 0;
    for (const PdfReplacement* r : order) {
        if (r->begin < at) return pdf;  // overlapping objects: not a plain file
        out += pdf.mid(at, r->begin - at);
        out += r->bytes;
        at = r->end;
    }
    // Copying stops at the old table, and the new table and trailer follow.
    out += pdf.mid(at, *xrefAt - at);
    // An in-use offset shifts by the size change of every replacement that starts before it. For
    // example, an object at 5000 moves to 5120 after one replacement at 1000 that grew from 300 to
    // 420 bytes.
    const auto moved = [&order](qint64 offset) {
        qint64 shift = 0;
        for (const PdfReplacement* r : order) {
            if (r->begin < offset) shift += r->bytes.size() - (r->end - r->begin);
        }
        return offset + shift;
    };
    const qint64 newXref = out.size();
    out += "xref\n";
    for (const XrefSection& s : sections) {
        out += QByteArray::number(s.start) + ' ' +
               QByteArray::number(static_cast<qulonglong>(s.entries.size())) + '\n';
        for (const XrefEntry& e : s.entries) {
            const qint64 offset = e.type == 'n' ? moved(e.offset) : e.offset;
            // Entries use the fixed 20-byte form: a ten-digit offset, a five-digit generation, the
            // type, a space and LF. Free entries keep their stored value.
            out += QByteArray::number(offset).rightJustified(10, '0') + ' ' +
                   QByteArray::number(e.generation).rightJustified(5, '0') + ' ' + e.type + " \n";
        }
    }
    // The trailer is copied unchanged, because the set of objects is the same.
    out += trailerText;
    out += "startxref\n" + QByteArray::number(newXref) + "\n%%EOF\n";
    return out;
}

bool MendPdfTextLayerFile(const QString& path) {
    QFile in(path);
    // A missing, non-regular or unreadable file gives false.
    if (!QFileInfo(path).isFile() || !in.open(QIODevice::ReadOnly)) return false;
    const QByteArray pdf = in.readAll();
    in.close();
    const QByteArray mended = MendPdfTextLayer(pdf);
    // An unchanged file is not rewritten and still counts as success.
    if (mended == pdf) return true;
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly)) return false;
    // QSaveFile writes to a temporary file and replaces the original only on commit, so a failed
    // write leaves the old file in place.
    out.write(mended);
    return out.commit();
}

bool EndPrinting(QPainter& painter, QPrinter& printer) {
    // The PDF is complete only after end(). If end() fails, false is returned without mending.
    if (!painter.end()) return false;
    // Printer output, or PDF output with no file name, needs no mending.
    if (printer.outputFormat() != QPrinter::PdfFormat || printer.outputFileName().isEmpty()) return true;
    return MendPdfTextLayerFile(printer.outputFileName());
}

}  // namespace quorvan

/*
 * Keeps a settings file as sections of lines, each holding its raw text beside the key and value
 * parsed from it, so that writing back touches only the entries that were set. Loading runs
 * LoadInto, which reads the bytes, then Decode, which picks the encoding, then Parse, which splits
 * the text into sections. Reads go through Find. Each setter applies its change to the in-memory
 * sections at once and queues it in pending_. Save reads the file afresh, replays the queue on
 * that copy, serializes it, writes it atomically and parses what it wrote.
 */
#include "platform/ini_file.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <climits>
#include <cmath>
#include <cstdint>

#include "platform/output_file.h"
#include "platform/regular_file.h"

namespace quorvan {

namespace {

// Settings files are small; anything larger is not one of ours and is not loaded.
constexpr qint64 kMaxFileBytes = 16 * 1024 * 1024;

// Only these blanks are trimmed, not every Unicode space as QString::trimmed would, so an
// ideographic space at a value's edge stays part of it.
bool IsLineBlank(QChar c) {
    const char16_t u = c.unicode();
    return u == u' ' || u == u'\t' || u == u'\r' || u == u'\v' || u == u'\f';
}

QString TrimLine(const QString& text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && IsLineBlank(text[begin])) ++begin;
    while (end > begin && IsLineBlank(text[end - 1])) --end;
    return text.mid(begin, end - begin);
}

// Each CR and LF is replaced rather than removed, so a set value can never begin a new line and
// its length is unchanged.
QString WithoutLineBreaks(QString text) {
    for (QChar& c : text) {
        if (c == u'\r' || c == u'\n') c = u' ';
    }
    return text;
}

// Cuts to at most maxLength units without leaving the first half of a surrogate pair at the end.
QString Cut(const QString& text, int maxLength) {
    // A negative buffer length gives an empty text.
    if (maxLength < 0) maxLength = 0;
    if (text.size() <= maxLength) return text;
    qsizetype n = maxLength;
    // With maxLength 3 and a surrogate pair at units 2 and 3, the high surrogate at index 2 is
    // dropped too and 2 units come back.
    if (n > 0 && text[n - 1].isHighSurrogate()) --n;
    return text.left(n);
}

// Removes one pair only, and only when both ends hold the same mark: "a' stays as it is, and ""a""
// loses just its outer pair.
QString StripQuotes(const QString& value) {
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') &&
        value.back() == value.front())
        return value.mid(1, value.size() - 2);
    return value;
}

// The value as it is written: quoted when the reader would otherwise change it (blanks at its edges, or
// a pair of matching quotes around it), so that every value reads back as it was set.
QString Quoted(const QString& value) {
    // A value 'x' is written as "'x'", and the reader's StripQuotes then removes exactly the added
    // pair and gives 'x' back.
    if (TrimLine(value) == value && StripQuotes(value) == value) return value;
    return u'"' + value + u'"';
}

bool SameName(const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) == 0; }

}  // namespace

// The file is loaded in the constructor, so State() tells at once whether it was found and read.
IniFile::IniFile(const QString& path) : path_(path) { Reload(); }

// pending_ is cleared along with the sections, since the queue must match what sections_ shows.
IniFile::LoadState IniFile::Reload() {
    sections_.clear();
    pending_.clear();
    state_ = LoadInto(path_, sections_);
    return state_;
}

// A fresh load into the given vector, which serves both the object's own view and the copy Save
// rewrites. Any non-zero result from ReadRegularFile counts as unreadable.
IniFile::LoadState IniFile::LoadInto(const QString& path, std::vector<Section>& sections) {
    sections.clear();
    if (path.isEmpty()) return LoadState::kMissing;
    QFileInfo info(path);
    if (!info.exists()) return LoadState::kMissing;
    QByteArray bytes;
    if (ReadRegularFile(path, kMaxFileBytes, bytes) != 0) return LoadState::kUnreadable;
    bool lossless = true;
    sections = Parse(Decode(bytes, &lossless));
    // A file read with replacements is shown as read but never written back: that would lose its bytes.
    return lossless ? LoadState::kLoaded : LoadState::kLossy;
}

// A UTF-16LE mark wins outright. A UTF-8 mark is dropped from body, but the rest must still be
// valid UTF-8 to be read as UTF-8: EF BB BF 41 gives body "A" and UTF-8.
const char* IniFile::TextEncoding(QByteArrayView bytes, QByteArrayView& body) {
    body = bytes;
    if (bytes.startsWith("\xFF\xFE")) {
        body = bytes.sliced(2);
        return "UTF-16LE";
    }
    if (bytes.startsWith("\xEF\xBB\xBF")) body = bytes.sliced(3);
    // No GB18030 converter: the UTF-8 reading with replacements.
    if (body.isValidUtf8() || !QStringDecoder("GB18030").isValid()) return "UTF-8";
    return "GB18030";
}

// The stateless decoder converts the whole body in one call. An odd byte count after a UTF-16LE
// mark leaves half a unit, which counts as loss even when the decoder reports no error.
QString IniFile::Decode(const QByteArray& bytes, bool* lossless) {
    QByteArrayView body;
    QStringDecoder decoder(TextEncoding(bytes, body), QStringDecoder::Flag::Stateless);
    QString text = decoder(body);
    const bool oddUtf16 = bytes.startsWith("\xFF\xFE") && bytes.size() % 2 != 0;
    if (lossless != nullptr) *lossless = !decoder.hasError() && !oddUtf16;
    return text;
}

// The first section has no header and collects the lines before any header, so every line belongs
// to a section and is written back in its order. A '[' with no ']' after it is not a header and
// may still be an entry.
std::vector<IniFile::Section> IniFile::Parse(const QString& text) {
    std::vector<Section> sections;
    sections.push_back(Section{QString(), false, false, {}});
    const QStringList lines = text.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString raw = lines[i];
        // The CR is dropped from raw, so Serialize writes each line back with LF alone and a CRLF
        // file becomes LF on save.
        if (raw.endsWith(u'\r')) raw.chop(1);
        // The split leaves an empty text after the final line break; it is not a line.
        if (i == lines.size() - 1 && raw.isEmpty()) break;
        const QString line = TrimLine(raw);
        if (line.startsWith(u'[')) {
            const qsizetype close = line.lastIndexOf(u']');
            // The name runs to the last ']': "[ a ] x" names section "a", and "[]" names the empty
            // section.
            if (close > 0) {
                sections.push_back(Section{TrimLine(line.mid(1, close - 1)), true, false, {}});
                sections.back().lines.push_back(Line{raw, QString(), QString(), false, false});
                continue;
            }
        }
        Line entry{raw, QString(), QString(), false, false};
        // The line is split at its first '=', so a value may itself hold '='. A line without one
        // stays raw text only.
        const qsizetype equals = line.indexOf(u'=');
        if (equals >= 0) {
            entry.entry = true;
            entry.key = TrimLine(line.left(equals));
            entry.value = TrimLine(line.mid(equals + 1));
        }
        sections.back().lines.push_back(std::move(entry));
    }
    return sections;
}

// The header-less opening section never matches, so keys before the first header cannot be read.
const IniFile::Line* IniFile::Find(const QString& section, const QString& key) const {
    for (const Section& s : sections_) {
        if (!s.header || !SameName(s.name, section)) continue;
        // Only the first section of a name is searched, as the private-profile reader does.
        for (const Line& line : s.lines) {
            if (line.entry && SameName(line.key, key)) return &line;
        }
        return nullptr;
    }
    return nullptr;
}

bool IniFile::Contains(const QString& section, const QString& key) const {
    return Find(section, key) != nullptr;
}

// Quotes are stripped before the cut, so the limit counts only the value's own units.
QString IniFile::ReadText(const QString& section, const QString& key, const QString& defaultValue,
                          int maxLength) const {
    const Line* line = Find(section, key);
    if (line == nullptr) return Cut(defaultValue, maxLength);
    return Cut(StripQuotes(line->value), maxLength);
}

// The default comes back only when the text is empty once quotes are removed; blanks or letters
// alone give 0. Digits accumulate in unsigned 32-bit arithmetic and wrap: 4294967296 reads as 0,
// and 2147483648 reads as INT_MIN.
int IniFile::ParseInt(const QString& value, int defaultValue) {
    const QString text = StripQuotes(value);
    if (text.isEmpty()) return defaultValue;
    qsizetype i = 0;
    while (i < text.size() && IsLineBlank(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
        negative = text[i] == u'-';
        ++i;
    }
    uint32_t total = 0;
    for (; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        if (u < u'0' || u > u'9') break;
        total = total * 10u + static_cast<uint32_t>(u - u'0');
    }
    if (negative) total = 0u - total;
    return static_cast<int>(total);
}

int IniFile::ReadInt(const QString& section, const QString& key, int defaultValue) const {
    const Line* line = Find(section, key);
    if (line == nullptr) return defaultValue;
    return ParseInt(line->value, defaultValue);
}

// 0.29 * 100 is 28.999999999999996, and the nudge carries it past 29 before trunc. Clamping keeps
// the cast defined for infinities and huge values.
int IniFile::ToHundredths(double value) {
    if (std::isnan(value)) return 0;
    const double scaled = std::trunc(value * 100.0 + (value < 0 ? -1e-7 : 1e-7));
    if (scaled >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (scaled <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(scaled);
}

// Reads the stored hundredths, so "1250" gives 12.5. A value "12.5" parses only up to the dot,
// giving 12 and then 0.12.
double IniFile::ReadHundredths(const QString& section, const QString& key, double defaultValue) const {
    const Line* line = Find(section, key);
    if (line == nullptr || StripQuotes(line->value).isEmpty()) return defaultValue;
    return FromHundredths(ParseInt(line->value, 0));
}

// Sets the first matching key in the first section of that name, the same line Find reads, so a
// set value is the one read back. The changed line is then written as key=value, keeping the key's
// spelling from the file but not its blanks around '='.
void IniFile::Apply(std::vector<Section>& sections, const Change& change) {
    for (Section& s : sections) {
        if (!s.header || !SameName(s.name, change.section)) continue;
        for (Line& line : s.lines) {
            if (line.entry && SameName(line.key, change.key)) {
                line.value = change.value;
                line.changed = true;
                return;
            }
        }
        // A new key goes after the section's last non-blank line, before the blank lines that part it
        // from the next section.
        qsizetype at = static_cast<qsizetype>(s.lines.size());
        while (at > 1 && !s.lines[at - 1].entry && TrimLine(s.lines[at - 1].raw).isEmpty()) --at;
        // The header line is at index 0, so at never drops below 1. For lines [header, a=1, blank,
        // blank], at is 2.
        s.lines.insert(s.lines.begin() + at, Line{QString(), change.key, change.value, true, true});
        return;
    }
    // A section of that name does not exist, so a new one goes at the end, marked added so that
    // Serialize parts it from what comes before it.
    Section added{change.section, true, true, {}};
    added.lines.push_back(Line{u'[' + change.section + u']', QString(), QString(), false, false});
    added.lines.push_back(Line{QString(), change.key, change.value, true, true});
    sections.push_back(std::move(added));
}

// Each change is applied now, so reads see it, and also queued, so Save can replay it on whatever
// the file holds by then.
void IniFile::SetText(const QString& section, const QString& key, const QString& value) {
    Change change{WithoutLineBreaks(section), WithoutLineBreaks(key), Quoted(WithoutLineBreaks(value))};
    Apply(sections_, change);
    pending_.push_back(std::move(change));
}

void IniFile::SetInt(const QString& section, const QString& key, int value) {
    SetText(section, key, QString::number(value));
}

void IniFile::SetHundredths(const QString& section, const QString& key, double value) {
    SetInt(section, key, ToHundredths(value));
}

// Every line ends with LF, the last one too, and the output is UTF-8 without a mark, whatever
// encoding the file was read in.
QByteArray IniFile::Serialize(const std::vector<Section>& sections) {
    QString text;
    bool any = false;
    for (const Section& s : sections) {
        // A section added by a write is parted from what comes before it by one blank line.
        if (s.added && any && !text.endsWith(QStringLiteral("\n\n"))) text += u'\n';
        for (const Line& line : s.lines) {
            text += line.changed ? line.key + u'=' + line.value : line.raw;
            text += u'\n';
            any = true;
        }
    }
    return text.toUtf8();
}

// Changes are replayed on a fresh read instead of writing sections_, so lines another writer added
// since the load are kept. A missing file starts from the same empty opening section Parse gives.
bool IniFile::Save() {
    std::vector<Section> current;
    const LoadState state = LoadInto(path_, current);
    if (state == LoadState::kUnreadable || state == LoadState::kLossy) return false;
    if (state == LoadState::kMissing) current.push_back(Section{QString(), false, false, {}});
    for (const Change& change : pending_) Apply(current, change);

    const QByteArray bytes = Serialize(current);
    // WriteDataFile returns an empty text on success. On failure sections_ and pending_ are left
    // as they were, so a later Save can try again.
    if (!WriteDataFile(path_, bytes).isEmpty()) return false;

    // What is on disk now, read back into memory so that later changes are placed as they will be.
    sections_ = Parse(QString::fromUtf8(bytes));
    pending_.clear();
    state_ = LoadState::kLoaded;
    return true;
}

// Each call builds its own object, so each call reads and rewrites the whole file.
bool IniFile::WriteText(const QString& path, const QString& section, const QString& key,
                        const QString& value) {
    IniFile ini(path);
    ini.SetText(section, key, value);
    return ini.Save();
}

bool IniFile::WriteInt(const QString& path, const QString& section, const QString& key, int value) {
    return WriteText(path, section, key, QString::number(value));
}

}  // namespace quorvan

#include "model/hanzi_table.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <algorithm>
#include <string>
#include <vector>

#include "model/sorted_list.h"
#include "platform/regular_file.h"

namespace quorvan {
namespace {

constexpr qsizetype kCountOffset = 11;
constexpr qsizetype kRowsOffset = 15;
constexpr qsizetype kMinRowBytes = 4;  // the character and the ';'
// The table is a few hundred kilobytes; a larger file is no pinyin table.
constexpr int64_t kMaxTableBytes = 64 * 1024 * 1024;

// The characters in one contiguous array for the binary search; the syllables of all rows one after
// another in one buffer, row i's syllable being [start[i], start[i + 1]).
struct Table {
    std::vector<char16_t> hanzi;
    std::vector<size_t> start{0};
    std::u16string syllables;
    qsizetype longest = 0;  // the longest syllable, to size a conversion's result once

    int Count() const { return static_cast<int>(hanzi.size()); }
    const QChar* Syllable(int i) const { return reinterpret_cast<const QChar*>(syllables.data() + start[i]); }
    qsizetype Length(int i) const { return static_cast<qsizetype>(start[i + 1] - start[i]); }

    void Clear() {
        hanzi = {};
        start = {0};
        syllables = {};
        longest = 0;
    }
};

Table g_table;

char16_t UnitAt(const char* p) { return qFromLittleEndian<quint16>(p); }

bool IsAsciiLetter(char16_t u) { return (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z'); }

}  // namespace

bool LoadHanziKu(const QString& path, QString* error) {
    if (error) error->clear();
    Table& t = g_table;
    t.Clear();

    QByteArray bytes;
    if (ReadRegularFile(path, kMaxTableBytes, bytes) != 0 || bytes.size() < kRowsOffset) return false;

    // N only bounds the table: it never sizes an allocation beyond the rows the file can hold, and the
    // table keeps just the rows read, so no empty row can stand behind the ascending ones.
    const qint32 n = qFromLittleEndian<qint32>(bytes.constData() + kCountOffset);
    const qsizetype capacity = std::max<qint32>(n, 0);
    const qsizetype fit = std::min(capacity, (bytes.size() - kRowsOffset) / kMinRowBytes);
    t.hanzi.reserve(fit);
    t.start.reserve(fit + 1);
    // The syllables are written in place into room for every unit of the file, then cut to what they hold.
    t.syllables.resize(static_cast<size_t>((bytes.size() - kRowsOffset) / 2));
    char16_t* const syllables = t.syllables.data();
    size_t used = 0;

    const char* p = bytes.constData() + kRowsOffset;
    const char* const end = bytes.constData() + bytes.size();
    bool loaded = true;
    while (p < end) {
        // More rows than the header counts: the file is not what it claims to be.
        if (t.Count() >= capacity) {
            loaded = false;
            break;
        }
        if (end - p < 2) {  // half a unit left: the row is cut off
            if (error) *error = QString::fromUtf16(kHanziKuSyntaxError);
            loaded = false;
            break;
        }
        const char16_t c = UnitAt(p);
        p += 2;
        if (c == 0) {
            loaded = false;
            break;
        }

        const size_t first = used;
        bool closed = false;
        while (end - p >= 2) {
            const char16_t u = UnitAt(p);
            p += 2;
            if (u == u';') {
                closed = true;
                break;
            }
            if (IsAsciiLetter(u)) syllables[used++] = u;
        }
        if (!closed) {
            used = first;
            if (error) *error = QString::fromUtf16(kHanziKuSyntaxError);
            loaded = false;
            break;
        }
        t.hanzi.push_back(c);
        t.start.push_back(used);
        t.longest = std::max<qsizetype>(t.longest, static_cast<qsizetype>(used - first));
    }
    t.syllables.resize(used);
    return loaded;
}

int HanziRowCount() { return g_table.Count(); }

HanziRow HanziRowAt(int index) {
    const Table& t = g_table;
    if (index < 0 || index >= t.Count()) return {};
    return {t.hanzi[index], QString(t.Syllable(index), t.Length(index))};
}

int FindHanziRow(char16_t c) {
    const char16_t* keys = g_table.hanzi.data();
    return ProbeSearch(g_table.Count(), [keys, c](int i) { return int(keys[i]) - int(c); });
}

QString HanziToPinyin(char16_t c) {
    const int i = FindHanziRow(c);
    if (i < 0) return QString(QChar(c));
    return QString(g_table.Syllable(i), g_table.Length(i));
}

QString StringToPinyin(const QString& text) {
    const Table& t = g_table;
    QString out;
    out.reserve(text.size() * std::max<qsizetype>(t.longest, 1));
    for (const QChar ch : text) {
        const int i = FindHanziRow(ch.unicode());
        if (i < 0)
            out.append(ch);
        else
            out.append(t.Syllable(i), t.Length(i));
    }
    return out;
}

QString StringToInitials(const QString& text) {
    const Table& t = g_table;
    QString out;
    out.reserve(text.size());
    for (const QChar ch : text) {
        const int i = FindHanziRow(ch.unicode());
        out.append(i >= 0 && t.Length(i) > 0 ? *t.Syllable(i) : ch);
    }
    return out;
}

}  // namespace quorvan

#pragma once
// Text helpers shared by every record table and form: the system's own trimming, the removal of C1
// control characters and non-characters from texts entering the data, the cleaning of names, and ordinal
// comparison of UTF-16 code units.

#include <QString>

namespace quorvan {

// Removes leading and trailing U+0020 and U+3000 (the full-width blank) only.
QString Trimmed(const QString& text);

// Removes every U+0080 to U+009F unit, so that no text kept in the data can hold a block text mark, the
// non-characters U+FFFE and U+FFFF, and the C0 controls U+0000 to U+001F but TAB, LF and CR, which no
// XML file (a workbook's parts) can hold. TAB, LF and CR stay: a cell's lines, a remark's lines and an
// id after a heading's line break hold them.
QString StripC1(const QString& text);

// Removes every blank (U+0020), then every full-width blank (U+3000), wherever it stands, then the C1
// control characters: the cleaning of every typed or imported name.
QString CleanName(const QString& text);

// Ordinal comparison of UTF-16 code units as unsigned 16-bit values; a prefix sorts first.
// Inline: the sorted tables' searches compare short ids millions of times in a scheduling run.
inline int CompareOrdinal(const QString& a, const QString& b) {
    const char16_t* p = QStringView(a).utf16();
    const char16_t* q = QStringView(b).utf16();
    const qsizetype n = a.size() < b.size() ? a.size() : b.size();
    if (p != q) {
        for (qsizetype i = 0; i < n; ++i) {
            if (p[i] != q[i]) return static_cast<int>(p[i]) - static_cast<int>(q[i]);
        }
    }
    return (a.size() > b.size()) - (a.size() < b.size());
}

}  // namespace quorvan

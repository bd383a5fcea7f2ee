#pragma once
// Text helpers shared by every record table and form: the system's own trimming, the removal of C1
// control characters from texts entering the data, and ordinal comparison of UTF-16 code units.

#include <QString>

namespace quorvan {

// Removes leading and trailing U+0020 and U+3000 (the full-width blank) only.
QString Trimmed(const QString& text);

// Removes every U+0080 to U+009F unit, so that no text kept in the data can hold a block text mark.
QString StripC1(const QString& text);

// Ordinal comparison of UTF-16 code units as unsigned 16-bit values; a prefix sorts first.
inline int CompareOrdinal(const QString& a, const QString& b) {
    return QString::compare(a, b, Qt::CaseSensitive);
}

}  // namespace quorvan

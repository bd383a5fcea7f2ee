#pragma once
// The process-wide hanzi-to-pinyin table, loaded once at start-up from "HanziKu.dat" and only read
// afterwards (readers take no lock). It gives the pinyin of a text (the sort key of every pinyin order)
// and its initials (the key of the filter boxes).
//
// "HanziKu.dat", little-endian: 11 bytes not interpreted, an int32 row count N, then the rows up to the
// end of the file. A row is one UTF-16 unit (the character, never 0) followed by UTF-16 units up to and
// including the first ';'; the ASCII letters among them are the syllable, anything else is skipped.
// Rows ascend by the character's code unit; the loader relies on that and does not sort.

#include <QString>

namespace quorvan {

struct HanziRow {  // one row of the file: a character and its syllable
    char16_t hanzi = 0;
    QString syllable;
};

// Shown (caption and text) when a syllable is cut off by the end of the file.
inline constexpr char16_t kHanziKuErrorCaption[] = u"文件有错误!";
inline constexpr char16_t kHanziKuSyntaxError[] = u"出现错误,一般是到达文件尾部了还没遇上=";

// Empties the table and loads the file; false on failure, the rows read so far then stay in the table.
// Fails on a missing or unreadable file, a zero character, a syllable cut off by the end of the file
// (then `error`, when given, receives kHanziKuSyntaxError for the caller to show; it is empty on every
// other outcome) and on rows beyond the count N of the header. A file with fewer rows than N loads;
// the table then holds just the rows of the file.
bool LoadHanziKu(const QString& path, QString* error = nullptr);

int HanziRowCount();
HanziRow HanziRowAt(int index);     // a default row outside the table
int FindHanziRow(char16_t c);       // index of the character's row, -1 when absent
QString HanziToPinyin(char16_t c);  // the syllable, or the character itself when it has no row
// The pinyin of every unit of the text joined without separators; units without a row pass unchanged.
QString StringToPinyin(const QString& text);
// Per unit the first letter of its syllable, or the unit itself when it has no row or an empty syllable.
QString StringToInitials(const QString& text);

}  // namespace quorvan

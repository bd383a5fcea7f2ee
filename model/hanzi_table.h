#pragma once
// The process-wide hanzi-to-pinyin table, loaded once at start-up from "HanziKu.dat" and only read
// afterwards. It gives the pinyin of a text (the sort key of every pinyin order) and its initials
// (the key of the filter boxes).

#include <QList>
#include <QString>

namespace quorvan {

struct HanziRow {  // one row of the file: a character and its syllable
    char16_t hanzi = 0;
    QString syllable;
};

// Empties the table and loads the file. False on failure; for a syllable cut off by the end of the
// file `error` (when given) receives the text the user is shown.
bool LoadHanziKu(const QString& path, QString* error = nullptr);
int HanziRowCount();
int FindHanziRow(char16_t c);       // index of the character's row, -1 when absent
QString HanziToPinyin(char16_t c);  // the syllable, or the character itself when it has no row
QString StringToPinyin(const QString& text);
QString StringToInitials(const QString& text);

}  // namespace quorvan

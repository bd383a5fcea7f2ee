/*
 * Cleans texts as they enter the data. Trimming strips only the two blanks IsBlank accepts.
 * StripC1 drops unwanted code units. CleanName removes both blanks everywhere before running
 * StripC1.
 */
#include "model/text_util.h"

namespace quorvan {

namespace {
// Tab, newline and other Unicode spaces are not blanks here, so Trimmed keeps them.
bool IsBlank(QChar c) { return c.unicode() == 0x0020 || c.unicode() == 0x3000; }
}  // namespace

QString Trimmed(const QString& text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && IsBlank(text[begin])) ++begin;
    while (end > begin && IsBlank(text[end - 1])) --end;
    return text.mid(begin, end - begin);
}

QString StripC1(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        const char16_t u = c.unicode();
        // u >= 0xFFFE drops U+FFFE and U+FFFF.
        if ((u < 0x20 && u != u'\t' && u != u'\n' && u != u'\r') || (u >= 0x80 && u <= 0x9F) || u >= 0xFFFE)
            continue;
        out.append(c);
    }
    // Only removals happen, so equal sizes mean nothing was dropped and the input is returned as
    // it is.
    return out.size() == text.size() ? text : out;
}

QString CleanName(const QString& text) {
    QString out = text;
    out.remove(QChar(0x0020));
    out.remove(QChar(0x3000));
    return StripC1(out);
}

}  // namespace quorvan

/*
 * Turns any text into a file name: control characters are dropped, reserved characters become '_',
 * leading and trailing dots and blanks are stripped, and the result is cut to
 * kMaxSafeFileNameBytes of UTF-8; an empty result becomes "_".
 */
#include "platform/file_names.h"

namespace quorvan {

namespace {

bool IsBlank(QChar c) { return c == u' ' || c == u'\u3000'; }

}  // namespace

QString SafeFileName(const QString& name) {
    QString safe;
    safe.reserve(name.size());
    for (const QChar c : name) {
        const char16_t u = c.unicode();
        if (u < 0x20 || (u >= 0x7F && u <= 0x9F)) continue;
        safe += QStringView(u"/\\:*?\"<>|").contains(c) ? QChar(u'_') : c;
    }
    qsizetype begin = 0;
    while (begin < safe.size() && (safe.at(begin) == u'.' || IsBlank(safe.at(begin)))) ++begin;
    safe.remove(0, begin);
    // Cut to the byte bound, never inside a surrogate pair.
    qsizetype bytes = 0, end = 0;
    while (end < safe.size()) {
        const bool pair =
            safe.at(end).isHighSurrogate() && end + 1 < safe.size() && safe.at(end + 1).isLowSurrogate();
        const qsizetype units = pair ? 2 : 1;
        // UTF-8 length of the unit: "ab中" counts 1 + 1 + 3 = 5 bytes; a lone surrogate counts 3.
        const qsizetype size = pair ? 4
                                    : (safe.at(end).unicode() < 0x80    ? 1
                                       : safe.at(end).unicode() < 0x800 ? 2
                                                                        : 3);
        if (bytes + size > kMaxSafeFileNameBytes) break;
        bytes += size;
        end += units;
    }
    // The trailing trim comes after this cut, because the cut can leave a dot or blank at the end.
    safe.truncate(end);
    while (!safe.isEmpty() && (safe.back() == u'.' || IsBlank(safe.back()))) safe.chop(1);
    return safe.isEmpty() ? QStringLiteral("_") : safe;
}

}  // namespace quorvan

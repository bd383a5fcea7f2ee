/*
 * Reads and writes a settings file in INI form, held in memory as a map from full keys
 * ("section/name") to one text or a list of texts. The constructor reads the file only when a
 * regular file stands under the path and fits within kMaxBytes. Parse then walks it with
 * NextIniLine: section headers set the key prefix, and each key=value line is unescaped into
 * values_. Text and Bytes read a stored first item, undoing the doubled leading '@' and the
 * "@ByteArray(...)" wrapping that SetText and SetBytes apply. Serialize regroups the keys by the
 * part before their first '/', sorted, and escapes every key and value; Save writes that result.
 */
#include "shell/settings_file.h"

#include <sys/stat.h>

#include <QFile>
#include <QStringEncoder>
#include <cerrno>

#include "platform/output_file.h"
#include "platform/regular_file.h"

namespace quorvan {

namespace {

bool IsIniSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

bool IsIniLineBreak(char c) { return c == '\n' || c == '\r'; }

// Returns -1 for a character that is not a hex digit, so callers use it both as a test and as a
// value ('B' gives 11); octal parsing reuses it by rejecting digits at or above the base.
int IniHexValue(char16_t c) {
    if (c >= u'0' && c <= u'9') return c - u'0';
    if (c >= u'a' && c <= u'f') return c - u'a' + 10;
    if (c >= u'A' && c <= u'F') return c - u'A' + 10;
    return -1;
}

// One logical line of the file from `pos`: where it starts, how long it is and where its first '='
// outside quotes stands (-1 when none); false at the end of the data. A line break inside quotes or
// after a backslash continues the line; a line starting with ';' is a comment and is passed over, and a
// ';' later on outside quotes ends the line (what follows it is a comment).
bool NextIniLine(QByteArrayView data, qsizetype& pos, qsizetype& start, qsizetype& length,
                 qsizetype& equals) {
    const qsizetype size = data.size();
    bool inQuotes = false;
    // equals and start are offsets into the whole of data, not into the line; Parse subtracts
    // start before slicing.
    equals = -1;
    start = pos;
    while (start < size && IsIniSpace(data[start])) ++start;
    qsizetype i = start;
    while (i < size) {
        const char c = data[i++];
        if (c == '=') {
            if (!inQuotes && equals == -1) equals = i - 1;
        } else if (IsIniLineBreak(c)) {
            if (i == start + 1) {
                ++start;
            } else if (!inQuotes) {
                // Steps back so the break is not part of the line; the next call skips it as
                // leading whitespace.
                --i;
                break;
            }
        } else if (c == '\\') {
            // The backslash takes the next byte with it, so an escaped '=', ';', quote or line
            // break has no effect here; a CR LF or LF CR pair after it counts as one escaped
            // break.
            if (i < size) {
                const char escaped = data[i++];
                if (i < size) {
                    const char next = data[i];
                    if ((escaped == '\n' && next == '\r') || (escaped == '\r' && next == '\n')) ++i;
                }
            }
        } else if (c == '"') {
            inQuotes = !inQuotes;
        } else if (c == ';') {
            // A ';' that opens the line marks a comment: the rest of that line and the whitespace
            // after it are skipped, and the line starts over from there.
            if (i == start + 1) {
                while (i < size && !IsIniLineBreak(data[i])) ++i;
                while (i < size && IsIniSpace(data[i])) ++i;
                start = i;
            } else if (!inQuotes) {
                --i;
                break;
            }
        }
    }
    pos = i;
    length = i - start;
    // Once start reaches the end of data the length is zero, which ends Parse's loop.
    return length > 0;
}

// A key or section name as the file writes it: '/' as '\', letters, digits, '_', '-' and '.' as they
// are, any other unit as %XX or %UXXXX.
QByteArray EscapedIniKey(const QString& key) {
    // For example, "a b/c" is written "a%20b\c"; a unit above 0xFF gets four digits, so 0x1234
    // becomes %U1234.
    static const char kHex[] = "0123456789ABCDEF";
    QByteArray out;
    for (const QChar qc : key) {
        const char16_t c = qc.unicode();
        if (c == u'/') {
            out += '\\';
        } else if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
                   c == u'_' || c == u'-' || c == u'.') {
            out += static_cast<char>(c);
        } else if (c <= 0xFF) {
            out += '%';
            out += kHex[c / 16];
            out += kHex[c % 16];
        } else {
            out += "%U";
            for (int shift = 12; shift >= 0; shift -= 4) out += kHex[(c >> shift) & 0xF];
        }
    }
    return out;
}

// Undoes EscapedIniKey: '\' turns back into '/', and %XX or %UXXXX becomes the unit they name.
QString UnescapedIniKey(QByteArrayView key) {
    const QString text = QString::fromUtf8(key);
    QString out;
    for (qsizetype i = 0; i < text.size();) {
        const char16_t c = text[i].unicode();
        if (c == u'\\') {
            out += u'/';
            ++i;
            continue;
        }
        // A '%' as the last character is kept as it is; the i + 1 read below is only reached when
        // another character follows.
        if (c != u'%' || i == text.size() - 1) {
            out += text[i++];
            continue;
        }
        const bool wide = text[i + 1] == u'U';
        const qsizetype first = i + 1 + (wide ? 1 : 0);
        const qsizetype digits = wide ? 4 : 2;
        bool ok = first + digits <= text.size();
        char16_t value = 0;
        for (qsizetype d = 0; ok && d < digits; ++d) {
            const int h = IniHexValue(text[first + d].unicode());
            ok = h >= 0;
            value = static_cast<char16_t>(value * 16 + h);
        }
        // A '%' without enough valid digits (for example "%U1" at the end) is kept literally, and
        // scanning resumes just after it, so the characters that follow are copied as plain text.
        if (!ok) {
            out += u'%';
            ++i;
            continue;
        }
        out += QChar(value);
        i = first + digits;
    }
    return out;
}

// Trailing blanks are removed, but never below limit, so blanks that came from an escape or from
// inside quotes survive.
void ChopIniBlanks(QString& text, qsizetype limit) {
    while (text.size() > limit && (text.back() == u' ' || text.back() == u'\t')) text.chop(1);
}

// A value's text unescaped: one text, or, when it holds commas outside quotes, a list of texts. Blanks
// around a text are dropped unless it was quoted; backslash escapes (\n, \x41, \101, ...) are decoded.
void UnescapeIniValue(QByteArrayView s, QStringList& items, bool& list) {
    static const char kEscapes[][2] = {{'a', '\a'}, {'b', '\b'},  {'f', '\f'}, {'n', '\n'},
                                       {'r', '\r'}, {'t', '\t'},  {'v', '\v'}, {'"', '"'},
                                       {'?', '?'},  {'\'', '\''}, {'\\', '\\'}};
    const qsizetype size = s.size();
    QString text;
    list = false;
    bool inQuotes = false;
    bool quoted = false;
    // Cleared when the value ends inside an escape, so the blanks before that point are then kept
    // as well.
    bool chopAtEnd = true;
    qsizetype i = 0;
    const auto skipBlanks = [&] {
        while (i < size && (s[i] == ' ' || s[i] == '\t')) ++i;
    };
    skipBlanks();
    qsizetype chopLimit = 0;
    while (i < size) {
        const char c = s[i];
        if (c == '\\') {
            if (++i >= size) {
                chopAtEnd = false;
                break;
            }
            const char e = s[i++];
            bool known = false;
            for (const auto& escape : kEscapes) {
                if (e == escape[0]) {
                    text += QLatin1Char(escape[1]);
                    known = true;
                    break;
                }
            }
            if (!known) {
                const bool hex = e == 'x';
                const bool octal = e >= '0' && e <= '7';
                if (hex && i >= size) {
                    chopAtEnd = false;
                    break;
                }
                // For octal, e is itself the first digit: "\101" gives 1, then 8, then 65 ('A'). A
                // hex escape needs at least one hex digit after the 'x'.
                if ((hex && IniHexValue(static_cast<char16_t>(static_cast<unsigned char>(s[i]))) >= 0) ||
                    octal) {
                    char16_t value = octal ? static_cast<char16_t>(e - '0') : 0;
                    const int base = hex ? 16 : 8;
                    for (;;) {
                        const int digit =
                            i < size ? IniHexValue(static_cast<char16_t>(static_cast<unsigned char>(s[i])))
                                     : -1;
                        if (digit < 0 || digit >= base) break;
                        value = static_cast<char16_t>(value * base + digit);
                        ++i;
                    }
                    text += QChar(value);
                    if (i >= size) {
                        chopAtEnd = false;
                        break;
                    }
                } else if (IsIniLineBreak(e) && i < size && IsIniLineBreak(s[i]) && s[i] != e) {
                    ++i;  // an escaped line break of two characters
                }
            }
            // Blanks produced by the escape (such as "\t") are protected from the final trim.
            chopLimit = text.size();
        } else if (c == '"') {
            ++i;
            // Once any part of an item was quoted, that item is not trimmed at all, either at a
            // comma or at the end.
            quoted = true;
            inQuotes = !inQuotes;
            if (!inQuotes) {
                skipBlanks();
                chopLimit = text.size();
            }
        } else if (c == ',' && !inQuotes) {
            if (!quoted) ChopIniBlanks(text, chopLimit);
            // The first comma switches to list mode and clears whatever items held on entry; a
            // trailing comma yields a last empty item.
            if (!list) {
                list = true;
                items.clear();
            }
            items.append(text);
            text.clear();
            quoted = false;
            ++i;
            skipBlanks();
            chopLimit = 0;
        } else {
            // A run of ordinary bytes is decoded in one piece, so multi-byte UTF-8 sequences are
            // not split.
            qsizetype j = i + 1;
            while (j < size && s[j] != '\\' && s[j] != '"' && s[j] != ',') ++j;
            text += QString::fromUtf8(s.sliced(i, j - i));
            i = j;
        }
    }
    if (chopAtEnd && !quoted) ChopIniBlanks(text, chopLimit);
    // For a single value, items ends up holding exactly that one text.
    if (!list) items.clear();
    items.append(text);
}

// A text as the file writes it: control characters and quotes escaped, the rest in UTF-8 (a byte array's
// text, written one byte a character, escapes every byte above 0x7E), in double quotes when it holds
// ';', ',' or '=' or starts or ends with a blank.
void AppendEscapedIniText(const QString& text, QByteArray& out) {
    // Typed texts such as "@ByteArray(...)" are written one byte per character rather than UTF-8,
    // pairing with toLatin1 in ByteArrayOfIniText.
    const bool utf8 =
        !(text.startsWith(QLatin1String("@ByteArray(")) || text.startsWith(QLatin1String("@Variant(")) ||
          text.startsWith(QLatin1String("@DateTime(")));
    const qsizetype start = out.size();
    bool needsQuotes = false;
    bool escapeNextIfHex = false;
    QStringEncoder encoder(QStringEncoder::Utf8);
    for (const QChar qc : text) {
        const char16_t c = qc.unicode();
        if (c == u';' || c == u',' || c == u'=') needsQuotes = true;
        // A digit right after a numeric escape would be read as part of it.
        if (escapeNextIfHex && IniHexValue(c) >= 0) {
            out += "\\x" + QByteArray::number(c, 16);
            continue;
        }
        escapeNextIfHex = false;
        switch (c) {
            case u'\0':
                out += "\\0";
                escapeNextIfHex = true;
                break;
            case u'\a':
                out += "\\a";
                break;
            case u'\b':
                out += "\\b";
                break;
            case u'\f':
                out += "\\f";
                break;
            case u'\n':
                out += "\\n";
                break;
            case u'\r':
                out += "\\r";
                break;
            case u'\t':
                out += "\\t";
                break;
            case u'\v':
                out += "\\v";
                break;
            case u'"':
            case u'\\':
                out += '\\';
                out += static_cast<char>(c);
                break;
            default:
                if (c <= 0x1F || (c >= 0x7F && !utf8)) {
                    out += "\\x" + QByteArray::number(c, 16);
                    escapeNextIfHex = true;
                } else if (utf8) {
                    out += encoder(QStringView(&qc, 1));
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    // Only a space needs checking here, because a tab was already escaped; for example " a" is
    // written as "\" a\"".
    if (needsQuotes || (start < out.size() && (out[start] == ' ' || out.back() == ' '))) {
        out.insert(start, '"');
        out += '"';
    }
}

// Whether a text starting with '@' is one of the typed values the file form knows; any other such text
// is written with its '@' doubled, as that form writes a text of its own starting with '@'.
bool IsTypedIniText(const QString& text) {
    // A text starting with "@@" is already in doubled form, so StoredIniText leaves it as it is.
    if (text.startsWith(QLatin1String("@@"))) return true;
    if (!text.endsWith(u')')) return false;
    if (text == QLatin1String("@Invalid()")) return true;
    for (const char* prefix : {"@ByteArray(", "@Variant(", "@DateTime("})
        if (text.startsWith(QLatin1String(prefix))) return true;
    const struct {
        const char* prefix;
        qsizetype arguments;
    } geometry[] = {{"@Rect(", 4}, {"@Size(", 2}, {"@Point(", 2}};
    for (const auto& g : geometry) {
        const QLatin1String prefix(g.prefix);
        if (text.startsWith(prefix))
            return text.mid(prefix.size(), text.size() - prefix.size() - 1).count(u' ') + 1 == g.arguments;
    }
    return false;
}

QString StoredIniText(const QString& text) {
    return text.startsWith(u'@') && !IsTypedIniText(text) ? u'@' + text : text;
}

// The bytes of a "@ByteArray(...)" text; false for any other text.
bool ByteArrayOfIniText(const QString& text, QByteArray& bytes) {
    const QLatin1String prefix("@ByteArray(");
    if (!text.startsWith(prefix) || !text.endsWith(u')')) return false;
    bytes = text.mid(prefix.size(), text.size() - prefix.size() - 1).toLatin1();
    return true;
}

}  // namespace

SettingsFile::SettingsFile(const QString& path) : path_(path) {
    // Only a regular file standing under the name itself is read: a link or anything else there is
    // replaced by the next write, never read or written through.
    struct stat info {};
    // lstat does not follow a link, so a link, a folder or a missing file leaves the settings
    // empty.
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISREG(info.st_mode)) return;
    QByteArray bytes;
    const int error = ReadRegularFile(path, kMaxBytes, bytes);
    // When the file was too large, Save refuses to write, so a file that could not be read is not
    // replaced by the few values set since.
    tooLarge_ = error == EFBIG;
    if (error == 0) Parse(bytes);
}

void SettingsFile::Parse(QByteArrayView data) {
    // A UTF-8 byte order mark is dropped.
    if (data.startsWith("\xEF\xBB\xBF")) data = data.sliced(3);
    QString prefix;
    qsizetype pos = 0;
    qsizetype start = 0;
    qsizetype length = 0;
    qsizetype equals = -1;
    while (NextIniLine(data, pos, start, length, equals)) {
        const QByteArrayView line = data.sliced(start, length);
        if (line.startsWith('[')) {
            qsizetype close = line.indexOf(']');
            // A header without ']' takes the rest of the line as its name.
            if (close < 0) close = line.size();
            const QByteArrayView section = line.first(close).sliced(1).trimmed();
            // "[General]" in any case holds the keys without a section. "[%General]" is a section
            // really named General, the form Serialize writes for it.
            if (section.compare("general", Qt::CaseInsensitive) == 0) {
                prefix.clear();
            } else {
                prefix = section.compare("%general", Qt::CaseInsensitive) == 0
                             ? QString::fromLatin1(section.sliced(1))
                             : UnescapedIniKey(section);
                prefix += u'/';
            }
            continue;
        }
        // A line with no '=' outside quotes is ignored.
        if (equals < 0) continue;
        Value value;
        UnescapeIniValue(line.sliced(equals - start + 1), value.items, value.list);
        // For example, key "a\b" under [s] is stored as "s/a/b"; a later duplicate key replaces
        // the earlier one.
        values_[prefix + UnescapedIniKey(line.first(equals - start).trimmed())] = std::move(value);
    }
}

QString SettingsFile::Text(const QString& key) const {
    const auto found = values_.find(key);
    // A missing key or a list gives an empty text.
    if (found == values_.end() || found->second.list) return QString();
    const QString& text = found->second.items.front();
    QByteArray bytes;
    if (ByteArrayOfIniText(text, bytes)) return QString::fromUtf8(bytes);
    if (text.startsWith(QLatin1String("@@"))) return text.mid(1);
    // Other typed values (for example "@Rect(...)") read as empty text.
    return IsTypedIniText(text) ? QString() : text;
}

QByteArray SettingsFile::Bytes(const QString& key) const {
    const auto found = values_.find(key);
    if (found == values_.end() || found->second.list) return QByteArray();
    QByteArray bytes;
    if (ByteArrayOfIniText(found->second.items.front(), bytes)) return bytes;
    // Without a "@ByteArray(...)" form, the text's UTF-8 bytes are returned.
    return Text(key).toUtf8();
}

void SettingsFile::SetText(const QString& key, const QString& value) {
    // A leading '@' is doubled so that a text such as "@Size(1 2)" is not read back as a typed
    // value; Text removes the extra '@'.
    values_[key] = Value{{value.startsWith(u'@') ? u'@' + value : value}, false};
}

void SettingsFile::SetInt(const QString& key, int value) {
    values_[key] = Value{{QString::number(value)}, false};
}

void SettingsFile::SetBytes(const QString& key, const QByteArray& value) {
    // Each byte becomes one Latin-1 character; Serialize writes them back byte for byte, escaping
    // control bytes and bytes from 0x7F up.
    values_[key] = Value{{QLatin1String("@ByteArray(") + QString::fromLatin1(value) + u')'}, false};
}

QByteArray SettingsFile::Serialize() const {
    // Sections and the keys within them in the order of their names.
    std::map<QString, std::map<QString, const Value*>> sections;
    for (const auto& [key, value] : values_) {
        // The split is at the first '/' only: "a/b/c" goes to section "a" as name "b/c", which is
        // written "b\c".
        const qsizetype slash = key.indexOf(u'/');
        if (slash < 0)
            sections[QString()][key] = &value;
        else
            sections[key.left(slash)][key.mid(slash + 1)] = &value;
    }
    QByteArray out;
    for (const auto& [section, keys] : sections) {
        QByteArray header = EscapedIniKey(section);
        // The keyless section is written [General]; a section really named general is written
        // [%General] so that it is not read back as the keyless one.
        if (header.isEmpty())
            header = "[General]";
        else if (header.compare("general", Qt::CaseInsensitive) == 0)
            header = "[%General]";
        else
            header = '[' + header + ']';
        // A blank line separates sections.
        if (!out.isEmpty()) out += '\n';
        out += header + '\n';
        for (const auto& [name, value] : keys) {
            out += EscapedIniKey(name) + '=';
            for (qsizetype i = 0; i < value->items.size(); ++i) {
                if (i != 0) out += ", ";
                AppendEscapedIniText(StoredIniText(value->items[i]), out);
            }
            out += '\n';
        }
    }
    return out;
}

QString SettingsFile::Save() const {
    // A file that was too large to read is never overwritten; the same error text as for a failed
    // write is returned instead.
    if (tooLarge_) return QStringLiteral("不能写入") + path_ + u':' + OutputErrorReason(EFBIG);
    return WriteDataFile(path_, Serialize());
}

}  // namespace quorvan

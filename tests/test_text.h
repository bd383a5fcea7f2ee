#pragma once
// Texts in tests: a UTF-8 literal as a QString, a real's bits and a hexadecimal text's bytes, and failures
// that show a QString as its quoted text.
// One definition for every test program, so that test files compiled together share it.

#include <QByteArray>
#include <QString>
#include <cstring>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace quorvan {

inline QString Q(const char* utf8) { return QString::fromUtf8(utf8); }
inline QString S(const char* utf8) { return QString::fromUtf8(utf8); }

// A real's bits, so that a round trip is checked bit for bit.
inline QString Bits(double v) {
    quint64 b;
    std::memcpy(&b, &v, 8);
    return QString::number(b, 16);
}

// The bytes a hexadecimal text spells.
inline QByteArray Hex(const char* hex) { return QByteArray::fromHex(hex); }

}  // namespace quorvan

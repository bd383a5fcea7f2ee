#pragma once
// Texts in tests: a UTF-8 literal as a QString, and failures that show a QString as its quoted text.
// One definition for every test program, so that test files compiled together share it.

#include <QString>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace quorvan {

inline QString Q(const char* utf8) { return QString::fromUtf8(utf8); }
inline QString S(const char* utf8) { return QString::fromUtf8(utf8); }

}  // namespace quorvan

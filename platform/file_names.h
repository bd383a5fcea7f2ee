#pragma once
// File names made from record names and titles: one sanitiser serves every file a record's name
// becomes, and the link that points to it.

#include <QString>

namespace quorvan {

// The longest name SafeFileName gives, in bytes of UTF-8: room is left below the file system's 255
// for a suffix such as "-20240901-083000.xlsx".
constexpr int kMaxSafeFileNameBytes = 200;

// `name` as the name of one file: each of / \ : * ? " < > | becomes "_", control characters (C0, DEL
// and C1) are dropped, leading dots and blanks and trailing dots and blanks are removed, and the name
// is cut, between characters, to kMaxSafeFileNameBytes. A name left empty becomes "_".
QString SafeFileName(const QString& name);

}  // namespace quorvan

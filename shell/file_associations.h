#pragma once
// The two timetable file types and the program that opens them. The types themselves (".ruz", and ".qv"
// of XML and older Jet timetables) are declared by the shared-mime-info entry installed with the program,
// and the program's desktop entry names them; the file-association command makes the program the user's
// default application for both, in the user's "mimeapps.list".

#include <QString>

namespace quorvan {

inline constexpr char16_t kRuzMimeType[] = u"application/x-quorvan-ruz";
inline constexpr char16_t kQvMimeType[] = u"application/x-quorvan-qv";
inline constexpr char16_t kDesktopEntry[] = u"quorvan.desktop";

// "mimeapps.list" of the user's configuration folder.
QString UserMimeAppsPath();

// Makes the program the default application of both types in the given file, keeping everything else
// the file holds. False when the file could not be written; nothing is shown either way.
bool SetFileAssociations(const QString& mimeAppsPath);

}  // namespace quorvan

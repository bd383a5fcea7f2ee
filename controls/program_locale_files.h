#pragma once
// The list of a file dialog in the program's locale: the file system model writes dates and sizes in
// the machine's locale, which the program does not follow (its texts are Chinese on every machine), so
// the dialog's list shows them through a proxy that writes them in the default locale. The proxy also
// names the program's own timetable files (".ruz", ".qv"), which a machine's mime database does not know,
// and the list's size, type and date columns are wide enough for their texts.

class QFileDialog;

namespace quorvan {

// Gives a (non-native) file dialog the proxy; call before the dialog is shown.
void ShowFilesInProgramLocale(QFileDialog& dialog);

}  // namespace quorvan

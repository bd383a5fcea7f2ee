#pragma once
// The entry points of the timetable file readers under fuzzing: each takes the bytes of one input as a
// whole file of its kind, reads it into a fresh document and, when the reader accepted it, writes the
// document back through the matching writer, so that whatever a reader lets in is also something the
// writer copes with. The fuzz targets and the replay test call the same functions.
//
// Each returns 0 when the reader accepted the input and 1 when it refused it with a message; neither
// outcome is a fault. A fault is a crash, a sanitizer report or a hang.

#include <cstddef>
#include <cstdint>

namespace quorvan {

// The ".ruz" containers, the input being the whole file of that version.
int FuzzRuz12(const uint8_t* data, size_t size);
int FuzzRuz13(const uint8_t* data, size_t size);
int FuzzRuz15(const uint8_t* data, size_t size);
// The XML text parser, the input being the text in UTF-8.
int FuzzXmlText(const uint8_t* data, size_t size);
// The XML timetable file as it lies on disk: the marker and the scrambled UTF-16LE text.
int FuzzXmlFile(const uint8_t* data, size_t size);
// An old Jet database as the database reader program streams it: the schema upgrade, then the loader.
int FuzzJetStream(const uint8_t* data, size_t size);
// The spreadsheet reader on a file named ".xlsx", ".xls" or ".csv" (the content decides how it is read),
// every cell of the used range then converted as an import reads it.
int FuzzSheetXlsx(const uint8_t* data, size_t size);
int FuzzSheetXls(const uint8_t* data, size_t size);
int FuzzSheetCsv(const uint8_t* data, size_t size);
// The XML parts of an ".xlsx" workbook (package relationships, workbook, workbook relationships, sheet,
// shared strings, styles), separated by "\x01", stored in a zip archive and read as above: the
// archive's checksums would otherwise turn away nearly every change to the XML.
int FuzzSheetXlsxParts(const uint8_t* data, size_t size);
// The remembered login names, the input being the whole "old_user.xml"; an accepted file is written back.
int FuzzOldUser(const uint8_t* data, size_t size);

}  // namespace quorvan

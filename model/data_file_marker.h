#pragma once
// The first 15 bytes of the program's Jet-kind data files (the users file and timetables before format
// version 1.2). On disk such a file begins with the program's own marker in place of the Jet signature;
// the signature is put back before the file is opened as a database and the marker after the file was
// written.

#include <QByteArray>
#include <QString>

namespace quorvan {

class Prompt;

constexpr int kDataFileMarkerSize = 15;

// 00 01 00 00 and "Standard Je": the first 15 bytes of a Jet 4.0 database file.
QByteArray JetSignaturePrefix();
// 0x80, "Trelmoskavin" and "2.".
QByteArray DataFileMarker();
// Whether a file's first bytes begin as a Jet-kind data file does: the Jet signature or the marker.
bool HasDataFileHead(const QByteArray& head);

// Puts the Jet signature back at offset 0 when the file begins with the marker; leaves a file that already
// begins with the signature unchanged. True when the file now begins with the signature; false, without
// writing, when it cannot be opened for reading and writing or begins with neither.
bool RestoreJetSignature(const QString& path);

// Writes the marker at offset 0 of the file through a copy "CourseData.dat" in tempFolder (the data folder
// when empty): the file is copied there, the marker written into the copy, and the copy put back in one
// atomic replacement, so the file is never left half-written. A failed copy is shown through prompt with
// its error code and gives false, the copy then staying behind when it was made. True when the file now
// begins with the marker; no "CourseData.dat" remains then.
bool WriteDataFileMarker(const QString& path, Prompt& prompt, const QString& tempFolder = QString());

}  // namespace quorvan

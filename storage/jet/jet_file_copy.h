#pragma once
// The private copy a Jet database timetable is read from. The user's file is only read: it must begin
// with the program's data-file marker or with the Jet signature, carry the header of a Jet 3 or Jet 4
// database and hold a whole number of pages, at least up to the catalog's page; then it is copied to
// a temporary file of the data folder, readable by its owner only, whose first 15 bytes hold the Jet
// signature. These checks keep a truncated or foreign file away from the database library.

#include <QByteArrayView>
#include <QString>
#include <QTemporaryFile>
#include <chrono>

namespace quorvan {

enum class JetFileCheck {
    kJet,      // a Jet database, by what its first pages and its size show
    kNotJet,   // no Jet database: another signature, or a version the engine does not read
    kDamaged,  // a Jet database cut short or with a damaged header
};

// Checks the first pages of a file (the first three, or the whole file when it is shorter) and its
// size; the first 15 bytes may be the marker or the signature.
JetFileCheck CheckJetFile(QByteArrayView head, qint64 fileSize);

enum class JetCopyResult { kCopied, kNotJet, kDamaged, kFailed };

// Checks the file at `path` and copies it into `copy` (opened here, in the data folder) with the Jet
// signature in front. kFailed when the file cannot be read or the copy cannot be written.
JetCopyResult CopyJetFile(const QString& path, QTemporaryFile& copy);

// Removes the copies ("jet-*.mdb" of the data folder) that a read killed midway left behind: those last
// written longer ago than `age`, which a read still running (bounded by the reader's deadline) never is.
// Returns how many were removed.
int RemoveStaleJetCopies(std::chrono::seconds age = std::chrono::minutes(10));

}  // namespace quorvan

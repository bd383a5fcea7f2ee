/*
 * Opens a Jet database through a private copy in three stages: CopyJetFile writes the copy, the
 * reader program reads it in a separate process into a stream bounded by the copy's size, and
 * JetDatabase::Parse turns that stream into tables. Each failed stage becomes an OpenResult and,
 * except for a failed copy, an error. MdbTimetableReader holds the parsed database: Open replaces
 * it, UpgradeSchema and Load return false while none is held, and Close drops it.
 */
#include "storage/jet/mdb_timetable_reader.h"

#include <QTemporaryFile>

#include "storage/jet/jet_errors.h"
#include "storage/jet/jet_file_copy.h"
#include "storage/jet/jet_loader.h"
#include "storage/jet/jet_reader_process.h"
#include "storage/jet/schema_upgrade.h"

namespace quorvan {

namespace {

// The stream carries every text as UTF-8 (at most 1.5 times its UTF-16 bytes) and a few bytes of
// framing per value: four times the file, and a little, is more than any database needs.
qint64 MaxStreamBytes(qint64 fileSize) { return fileSize * 4 + (qint64{1} << 20); }

}  // namespace

JetTimetableReader::OpenResult ReadJetDatabase(const QString& path, JetDatabase& out, JetError& error) {
    using OpenResult = JetTimetableReader::OpenResult;
    QTemporaryFile copy;  // removed when it goes out of scope
    switch (CopyJetFile(path, copy)) {
        // The error is left untouched here; only the result reports a failed copy.
        case JetCopyResult::kFailed:
            return OpenResult::kCopyFailed;
        case JetCopyResult::kNotJet:
            error = jet_errors::NotDatabase(path);
            return OpenResult::kNoDatabase;
        case JetCopyResult::kDamaged:
            error = jet_errors::Damaged(path);
            return OpenResult::kNoDatabase;
        case JetCopyResult::kCopied:
            break;
    }
    // Closed so that the separate process reads the whole copy; the file itself stays on disk
    // until `copy` is destroyed.
    copy.close();
    // A copy of 2 MiB allows a stream of 8 MiB plus 1 MiB, 9 MiB in all.
    const JetReaderRun run = RunJetReader(copy.fileName(), MaxStreamBytes(copy.size()));
    switch (run.status) {
        case JetReaderRun::Status::kNoProgram:
            error = jet_errors::NoReaderProgram(JetReaderProgram());
            return OpenResult::kNoDatabase;
        case JetReaderRun::Status::kNotDatabase:
            error = jet_errors::NotDatabase(path);
            return OpenResult::kNoDatabase;
        case JetReaderRun::Status::kDamaged:
            error = jet_errors::Damaged(path);
            return OpenResult::kNoDatabase;
        case JetReaderRun::Status::kRead:
            break;
    }
    // A stream the program finished but Parse rejects also counts as a damaged file.
    if (!JetDatabase::Parse(run.stream, out)) {
        error = jet_errors::Damaged(path);
        return OpenResult::kNoDatabase;
    }
    return OpenResult::kOpened;
}

JetTimetableReader::OpenResult MdbTimetableReader::Open(const QString& path, JetError& error) {
    // Closed first, so a failed open leaves no database from an earlier file.
    Close();
    JetDatabase db;
    const OpenResult result = ReadJetDatabase(path, db, error);
    if (result == OpenResult::kOpened) db_ = std::move(db);
    return result;
}

bool MdbTimetableReader::UpgradeSchema() {
    // Cleared first, so a failed upgrade, or one with no database, reports no steps of an earlier
    // upgrade.
    repaired_.clear();
    return db_.has_value() && UpgradeJetSchema(*db_, prompt_, &repaired_);
}

bool MdbTimetableReader::Load(CCourseDoc& doc) {
    return db_.has_value() && LoadJetTimetable(*db_, doc, prompt_);
}

void MdbTimetableReader::Close() { db_.reset(); }

}  // namespace quorvan

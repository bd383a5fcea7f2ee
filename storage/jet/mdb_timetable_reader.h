#pragma once
// The database road of the file road on libmdb. Opening a file checks it, copies it to a private
// temporary file with the Jet signature in front, has the reader program read every table of the copy
// and deletes the copy: the database is then held in memory, and the user's file is never written.
// The schema upgrade and the load then work on that database, and their error boxes go to the prompt
// given here.

#include <QList>
#include <QString>
#include <optional>

#include "storage/jet/jet_database.h"
#include "storage/jet_timetable_reader.h"

namespace quorvan {

class Prompt;

// Reads every table of the Jet database at `path` into `out` through a private copy, which is gone
// when this returns. kOpened on success; kCopyFailed when the file cannot be read or the copy cannot
// be written; kNoDatabase, with the error, for a file that is no Jet database or a damaged one.
JetTimetableReader::OpenResult ReadJetDatabase(const QString& path, JetDatabase& out, JetError& error);

class MdbTimetableReader : public JetTimetableReader {
  public:
    // `prompt` shows the boxes of the upgrade and the load; none are shown without one.
    explicit MdbTimetableReader(Prompt* prompt = nullptr) : prompt_(prompt) {}

    // Reads the database with ReadJetDatabase.
    OpenResult Open(const QString& path, JetError& error) override;
    bool UpgradeSchema() override;
    bool Load(CCourseDoc& doc) override;
    void Close() override;

    // The steps (1 to 27) the last upgrade repaired.
    const QList<int>& RepairedSteps() const { return repaired_; }

  private:
    Prompt* prompt_ = nullptr;
    std::optional<JetDatabase> db_;
    QList<int> repaired_;
};

}  // namespace quorvan

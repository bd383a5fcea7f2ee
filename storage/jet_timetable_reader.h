#pragma once
// The database road of the file road: timetables of the versions before 1.2 are Jet databases. A
// reader opens such a file (a private copy of it; the user's file is never written), brings the copy's
// schema up to date and loads the document from it. The built-in reader knows no database engine and
// answers that a file is not a database it can open, so the file road goes on with the ".ruz" readers.

#include <QString>

namespace quorvan {

class CCourseDoc;

// Why a file could not be opened as a database, as the database engine tells it.
struct JetError {
    QString source;
    QString description;
    QString systemMessage;  // the system's text for the engine's result code
};

// "ADO访问出错:", the source, a blank, the description, "\n" and the system's text.
QString AdoErrorText(const JetError& error);

class JetTimetableReader {
  public:
    enum class OpenResult {
        kOpened,      // the file is open as a database
        kCopyFailed,  // the private copy with the database signature could not be made
        kNoDatabase,  // the file is no database the reader can open; `error` says why
    };

    virtual ~JetTimetableReader() = default;

    virtual OpenResult Open(const QString& path, JetError& error) = 0;
    // Brings the opened database to the current schema; false when that fails.
    virtual bool UpgradeSchema() = 0;
    // Fills the document's current data and baseline from the opened database; false when that fails.
    virtual bool Load(CCourseDoc& doc) = 0;
    // Closes the database and drops the private copy; nothing when none is open.
    virtual void Close() = 0;
};

// The built-in reader: every file is kNoDatabase.
class NoJetTimetableReader : public JetTimetableReader {
  public:
    OpenResult Open(const QString& path, JetError& error) override;
    bool UpgradeSchema() override { return false; }
    bool Load(CCourseDoc&) override { return false; }
    void Close() override {}
};

// The reader the file road uses when it is given none.
JetTimetableReader& DefaultJetTimetableReader();

}  // namespace quorvan

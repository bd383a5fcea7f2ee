#pragma once
// What every import of base records from a spreadsheet shares: the error log, the sheet read whole
// before the first record changes, the reading of cells, and all or nothing at the end.
//
// A run opens its log in the data folder's "logs" (UTF-8 with a byte-order mark, every line feed written
// as CRLF) and writes the header; reads the sheet; checks the rows from 2 on, writing one log line for
// each refused cell as it meets it ("\n第<row>行<column>列" and the member's text) and recording how to
// undo each record it adds; then, when any cell was refused, undoes the added records in the order they
// were added, closes the log and opens it for the user. An import without a log (the forms' own, which
// skip bad rows) uses the rest alone, and Fail() for a stop that undoes the run (no id left, say).

#include <QFile>
#include <QString>
#include <functional>
#include <vector>

#include "controls/opener.h"
#include "platform/cell_value.h"
#include "platform/prompt.h"
#include "sheet/sheet_reader.h"

namespace quorvan {

// True when the text holds a record delimiter ("*>" or "<*"), which no stored text may hold.
bool HasRecordDelimiter(const QString& text);
// The reason a text holding a delimiter is refused: "在文本中不能包含以下字符:" followed by two blanks
// (`twoBlanks`) or one, then "*>", "  或者  " and "<*".
QString DelimiterReason(bool twoBlanks);
// An imported name as the data keeps it: every blank and full-width blank removed, wherever it stands,
// and the C1 control characters.
QString ImportedName(const QString& text);
// The id in a class cell (`breaks` 1: name, CRLF, id) or a subject heading (`breaks` 2: name, CRLF, kind,
// CRLF, id) of the class-by-subject sheets: the text after that many CRLF pairs. A cell with fewer pairs
// (a lone line feed is none) yields its text less the first character, which as a rule names nothing.
QString IdAfterLineBreaks(const QString& cell, int breaks);

// The free numbered ids of one import run, lowest first: `width` digits below 10^width, plain decimal
// from there on. Each search resumes at the id the last one found, since no id taken during a run comes
// free before it ends: the ids are those a search from 0 on every row would give, without its cost.
class FreeIdSearch {
  public:
    explicit FreeIdSearch(int width);
    // The lowest id, from where the last search stopped, for which `taken` is false; "" when none is.
    QString Next(const std::function<bool(const QString&)>& taken);

  private:
    int width_;
    int padded_;  // the ids below it are padded to `width_` digits
    int next_ = 0;
};

class BaseRecordImport {
  public:
    // `logName` is the log's file name in the data folder's "logs".
    BaseRecordImport(const QString& logName, Prompt& prompt, Opener& opener);
    ~BaseRecordImport();
    BaseRecordImport(const BaseRecordImport&) = delete;
    BaseRecordImport& operator=(const BaseRecordImport&) = delete;

    // Creates the log anew and writes its header; when it cannot be created, shows "不能打开日志文件"
    // (caption "提示") and returns false.
    bool OpenLog();
    // Reads the file's first sheet whole; when it cannot be read, shows the error box naming the file
    // and the reason and returns false.
    bool ReadSheet(const QString& path);

    // The rows of the sheet's used range; row 1 holds the headings.
    int RowCount() const { return sheet_.RowCount(); }
    int ColumnCount() const { return sheet_.ColumnCount(); }
    CellValue Cell(int row, int column) const { return sheet_.Cell(row, column); }
    // A cell as a name or id (VariantToText, then ImportedName), as a whole number (VariantToInt).
    QString Text(int row, int column) const;
    int Int(int row, int column) const;

    // Writes "\n第<row>行<column>列" + `text` to the log (when one is open) and marks the run as failed.
    void Refuse(int row, int column, const QString& text);
    // Writes `text` to the log as it stands (when one is open) and marks the run as failed.
    void Fail(const QString& text);
    // Writes a line at a cell without marking the run as failed.
    void Note(int row, int column, const QString& text);
    // Marks the run as failed without a log line.
    void Fail() { failed_ = true; }
    bool Failed() const { return failed_; }

    // Records how to remove a record the run added.
    void Added(std::function<void()> undo) { undo_.push_back(std::move(undo)); }
    int AddedCount() const { return static_cast<int>(undo_.size()); }
    // When the run failed, removes every record it added, in the order they were added.
    void UndoIfFailed();
    // Closes the log and, when the run failed, opens it for the user.
    void CloseLog();

    QString LogPath() const { return logPath_; }

  private:
    void Write(const QString& text);

    QString logPath_;
    Prompt& prompt_;
    Opener& opener_;
    QFile log_;
    SheetReader sheet_;
    bool failed_ = false;
    std::vector<std::function<void()>> undo_;
};

}  // namespace quorvan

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
#include <memory>
#include <vector>

#include "platform/cell_value.h"
#include "platform/opener.h"
#include "platform/output_file.h"
#include "platform/prompt.h"
#include "sheet/sheet_reader.h"

namespace quorvan {

class CCourseDoc;

// True when the text holds a record delimiter ("*>" or "<*"), which no stored text may hold.
bool HasRecordDelimiter(const QString& text);
// The reason a text holding a delimiter is refused: "在文本中不能包含以下字符:" followed by two blanks
// (`twoBlanks`) or one, then "*>", "  或者  " and "<*".
QString DelimiterReason(bool twoBlanks);
// The most characters of a cell that an import's message or log line quotes.
inline constexpr int kQuotedCellLength = 40;
// A cell's text as an import's message or log line quotes it: on one line and printable (each line
// break, CR LF or a lone CR or LF, and each tab one blank; other control characters dropped), and at
// most kQuotedCellLength characters, a longer text cut there and ended with "…" (a character is never
// parted from its surrogate).
QString QuotedCell(const QString& text);
// An imported name as the data keeps it: every blank and full-width blank removed, wherever it stands,
// and the C1 control characters.
QString ImportedName(const QString& text);
// The id in a "name, line break, id" cell of the exchange sheets (a class: name, id; a subject heading:
// name, kind, id; an exam room or item: name, id): the text after the cell's last line break, of
// whichever kind (CR LF, LF or a lone CR: a spreadsheet program that saved the sheet again may have
// kept any of them). A cell without a line break yields its text less the first character, which as a
// rule names nothing.
QString IdAfterLastLineBreak(const QString& cell);

// Where a class-by-subject exchange sheet names its subjects: across row 1 from column 2 (every `step`
// columns), in column 2 of every row, or nowhere (only class rows).
enum class SubjectHeadings { kAcross, kDown, kNone };

// The refusal of an exchange sheet from which not one class row (column 1, from row 2) or not one subject
// column could be read: no filled heading cell of that kind gives the id of a class (subject) of the
// timetable. Names the first filled heading cell of that kind, its line breaks shown as blanks, and why:
// "导入失败:第<r>行<c>列的班级“<text>”读不出班级ID(应为名称、换行、ID),表格中没有一个可以读出的班级,
// 未导入任何记录。", or for a cell with an id this timetable lacks "…“<text>”中的班级ID“<id>”在当前课表中
// 不存在,…" (科目 alike). "" when the sheet can be read or holds no filled heading of that kind.
QString UnreadHeadingsText(const SheetReader& sheet, const CCourseDoc& doc, SubjectHeadings subjects,
                           int step = 1);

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
    // `logName` is the log's file name in the data folder's "logs"; the log is written through the
    // checked output road, never onto `openedTimetable` (the file of the document imported into) nor
    // onto `importedSheet` (the file the run reads; "" when none), whatever link stands at its name.
    BaseRecordImport(const QString& logName, const QString& openedTimetable, const QString& importedSheet,
                     Prompt& prompt, Opener& opener);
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
    const SheetReader& Sheet() const { return sheet_; }
    // A cell as a name or id (VariantToText, then ImportedName), as a whole number (VariantToInt).
    QString Text(int row, int column) const;
    int Int(int row, int column) const;
    // A cell as a decimal number (VariantToDouble). A cell holding NaN, infinity or a number too large
    // for a double is refused ("<blanks>不是有效的数字:" and its text), reads as 0 and sets `refused`.
    double Real(int row, int column, bool& refused);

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
    // Closes the log, puts it in place and, when the run failed, opens it for the user.
    void CloseLog();

    QString LogPath() const { return logPath_; }
    // When the run failed with its log written, a line naming the log to follow a result text:
    // "\r\n详细信息见日志文件:" and the path; empty otherwise.
    QString LogNote() const;
    // Shows the run's result text, `tally` with `count` for its %1, followed by LogNote (caption: the
    // program's name); returns `count`.
    int Report(const QString& tally, int count);

  private:
    void Write(const QString& text);

    QString logPath_;
    QString openedTimetable_;
    QString importedSheet_;
    Prompt& prompt_;
    Opener& opener_;
    std::unique_ptr<OutputFile> logOutput_;  // the log is written beside its file, then renamed over it
    QFile log_;
    SheetReader sheet_;
    bool failed_ = false;
    bool logOpened_ = false;
    std::vector<std::function<void()>> undo_;
};

}  // namespace quorvan

#pragma once
// What the spreadsheet exchange of the three special course kinds (alternate-week, combined and
// merged-class courses) shares.
//
// An export fills a sheet frozen at cell (2, 2), every cell centred both ways, the cells holding names
// in the "@" format, and frames the block from (1, 1) to the last row and column in thin black lines
// with shrink to fit. An import reads a sheet laid out as the export writes it, course by course from
// row 2, names with their blanks removed; a course that fails a check adds its error lines to the
// result, an accepted one gets the lowest free id from "0000" to "9999" (free in the current and the
// saved copy) and goes into the document at once, so that later courses count it. When any course was
// refused, or no id was left, every course the run added is taken out again: all or nothing.

#include <QList>
#include <QString>
#include <algorithm>
#include <functional>
#include <initializer_list>
#include <utility>

#include "document/remaining_periods.h"
#include "platform/opener.h"
#include "platform/prompt.h"
#include "sheet/sheet_model.h"
#include "sheet/sheet_reader.h"

namespace quorvan {

class CCourseDoc;

// The cells an export writes.
class CourseSheetWriter {
  public:
    CourseSheetWriter();

    // A heading of row 1; `width` 0 sets none.
    void Heading(int column, const QString& text, double width = 0.0);
    // The headings of row 1 from column 1, each with its width (0: none); gives their number.
    int Headings(std::initializer_list<std::pair<const char16_t*, double>> headings);
    // The headings of a layout of labelled blocks: "项目" (width 20) and "值".
    int BlockHeadings() { return Headings({{u"项目", 20}, {u"值", 0}}); }
    // A centred text without the "@" format (labels, ids).
    void Plain(int row, int column, const QString& text);
    // A centred text in the "@" format (names).
    void Name(int row, int column, const QString& text);
    // A centred whole number; `textFormat` puts the "@" format on the cell first.
    void Number(int row, int column, int value, bool textFormat = false);
    // Merges rows `top` to `bottom` of the column.
    void MergeDown(int column, int top, int bottom);
    // The frame from (1, 1) to (lastRow, lastColumn).
    void Frame(int lastRow, int lastColumn);
    // The `count` courses from row 2 on, then the frame: `write(index, row)` writes the course at the
    // index beginning at `row`, leaves `row` where the next one begins less one and gives the columns it
    // fills; the frame is as wide as the widest course or the `headings`.
    const SheetModel& Courses(int headings, int count, const std::function<int(int index, int& row)>& write);

    const SheetModel& Sheet() const { return sheet_; }

  private:
    SheetModel sheet_;
};

// The full names of an entry's (a member course's) subject, teacher and room kind in three cells from
// (row, column) on, to the right or, when `down`, below; an empty teacher or room kind leaves its cell
// empty.
void WriteEntryNames(CourseSheetWriter& w, const CCourseDoc& doc, int row, int column, bool down,
                     const QString& subject, const QString& teacher, const QString& roomKind);
// The full name of the class in the cell.
void WriteClassName(CourseSheetWriter& w, const CCourseDoc& doc, int row, int column, const QString& classId);
// The full names of a course's classes in cells from (row, column) on, below or, unless `down`, to the
// right.
template <class B>
void WriteClassNames(CourseSheetWriter& w, const CCourseDoc& doc, int row, int column, bool down,
                     const QList<B>& classes) {
    for (int i = 0; i < classes.size(); ++i)
        WriteClassName(w, doc, down ? row + i : row, down ? column : column + i, classes[i].banji);
}

// The vertical layout of the alternate-week and combined courses from `row` (1 at the least): the id
// (column 1) and the periods (2) merged down over the course's rows, the classes down column 3, and the
// entries (member courses) one a row from there, each written by `writeEntry(row, entry)` from column 4
// on; `row` ends at the course's last row.
template <class C, class WriteEntry>
void WriteCourseDown(CourseSheetWriter& w, const CCourseDoc& doc, const C& course, int& row,
                     WriteEntry writeEntry) {
    const int top = std::max(row, 1);
    w.Plain(top, 1, course.id);
    w.Number(top, 2, course.num);
    WriteClassNames(w, doc, top, 3, true, course.banji);
    for (int i = 0; i < course.kecheng.size(); ++i) writeEntry(top + i, course.kecheng[i]);
    const int last = top + std::max<int>({int(course.banji.size()), int(course.kecheng.size()), 1}) - 1;
    w.MergeDown(1, top, last);
    w.MergeDown(2, top, last);
    row = last;
}

// The headings of that layout: "编号", "节数", "班级", "科目", "教师" and the room kind's `roomHeading`,
// then the kind's `own` columns; gives their number.
int CourseDownHeadings(CourseSheetWriter& w, const char16_t* roomHeading,
                       std::initializer_list<std::pair<const char16_t*, double>> own);

// The cells of a sheet an import reads.
class CourseSheetCells {
  public:
    explicit CourseSheetCells(const SheetReader& sheet) : sheet_(sheet) {}
    int RowCount() const { return sheet_.RowCount(); }
    int ColumnCount() const { return sheet_.ColumnCount(); }
    // A name: the cell's text with every blank and full-width blank removed.
    QString Text(int row, int column) const;
    // A whole number, rounded half up; a text gives its leading digits, an empty cell 0.
    int Int(int row, int column) const;
    // The number of rows of the merged block holding the cell; 1 when it is not merged.
    int MergedRows(int row, int column) const;

  private:
    const SheetReader& sheet_;
};

// Error lines: "第<row>行<column>列" followed by `tail`, whose "%s" takes the cell's `text` as
// QuotedCell quotes it; and "第<row>行" followed by `tail`, whose "%d" takes `number`.
QString CellLine(int row, int column, const QString& tail, const QString& text = QString());
QString RowLine(int row, const QString& tail, int number);

// The name look-ups of an import: the id of the first record with that full name, or "" when none.
struct CourseNames {
    explicit CourseNames(const CCourseDoc& doc) : doc(doc) {}
    QString Banji(const QString& name) const;
    QString Teacher(const QString& name) const;
    QString RoomKind(const QString& name) const;
    // The subject's id and kind (1 regular, 2 morning reading, 3 evening self-study, 4 self-study).
    bool Subject(const QString& name, QString& id, int& kind) const;
    const CCourseDoc& doc;
};

// The subject, teacher and room-kind checks that the entries of alternate-week courses and the
// member courses of combined courses share. `courseKind` starts as 4 for each course: self-study
// subjects go with any other, all other subjects of one course share one kind.
struct EntryChecks {
    const CourseNames& names;
    const CourseSheetCells& cells;
    // The subject cell (not empty): its id, or "" when unknown; `selfStudy` tells a found kind-4 subject.
    QString Subject(int row, int column, int& courseKind, bool& selfStudy, QString& lines) const;
    // The teacher cell: "" when empty or refused, else the teacher's id.
    QString Teacher(int row, int column, bool selfStudy, QString& lines) const;
    // The room-kind cell: "" when empty or unknown; `label` names the kind in the refusal.
    QString RoomKind(int row, int column, const QString& label, QString& lines) const;
};

// The current tables that give out periods, for the free-period checks.
PeriodTables PeriodTablesOf(const CCourseDoc& doc);
// "第<row>行" and `tail`, whose "%d" takes `free`, when the course has no line yet and `free` is below
// its periods `num`.
void CheckFreePeriods(int free, int num, int row, const QString& tail, QString& lines);
// The line of a course without a class.
QString NoClassLine(int row, int column);

// What the readers of the three kinds share: the cells, the look-ups and checks, the course being read.
template <class C>
class CourseSheetReading {
  public:
    CourseSheetReading(const CCourseDoc& doc, const SheetReader& sheet)
        : doc_(doc), cells_(sheet), names_(doc), checks_{names_, cells_} {}
    virtual ~CourseSheetReading() = default;
    // The course last read.
    const C& Read() const { return course_; }

  protected:
    // A cell of the sheet.
    struct At {
        int row;
        int column;
    };

    // Appends a class to the course being read.
    virtual void AddClass(const QString& id) = 0;
    // A class cell: false when it is empty, which ends the classes; a class that exists is added, another
    // gives its line.
    bool ReadClass(int row, int column, QString& lines) {
        const QString name = cells_.Text(row, column);
        if (name.isEmpty()) return false;
        const QString id = names_.Banji(name);
        if (id.isEmpty()) {
            lines += CellLine(row, column, QStringLiteral("        读取错误,班级名称:%s  不存在\r\n"), name);
        } else {
            AddClass(id);
        }
        return true;
    }
    // The class cells of column `column` from row `top` to `bottom`, up to the first empty one; gives the
    // row where they ended.
    int ReadClassesDown(int top, int bottom, int column, QString& lines) {
        int row = top;
        for (; row <= bottom && ReadClass(row, column, lines); ++row) {
        }
        return row;
    }
    // The class cells of row `row` from column 2 on, up to the first empty one; gives the column where
    // they ended (2 when the sheet has no such row).
    int ReadClassesAcross(int row, QString& lines) {
        int column = 2;
        if (row > cells_.RowCount()) return column;
        for (; column <= cells_.ColumnCount() && ReadClass(row, column, lines); ++column) {
        }
        return column;
    }

    const CCourseDoc& doc_;
    CourseSheetCells cells_;
    CourseNames names_;
    EntryChecks checks_;
    C course_;
};

// The steps of one import run over a sheet.
struct CourseImportSteps {
    // Reads the course that begins at `row` and leaves `row` where the next course begins less one;
    // returns the course's error lines.
    std::function<QString(int& row)> read;
    // True when the id is taken in the current or the saved table of the kind.
    std::function<bool(const QString& id)> taken;
    // Adds the course last read under the id.
    std::function<void(const QString& id)> add;
    // Takes out every course the run added.
    std::function<void()> undo;
    QString limitText;
    int hint = 0;
};

// True when a course of the kind has the id in the current or in the saved copy of the document: such an
// id is not given to a new course.
bool DanshuangkeIdTaken(const CCourseDoc& doc, const QString& id);
bool ZuhekeIdTaken(const CCourseDoc& doc, const QString& id);
bool HebankeIdTaken(const CCourseDoc& doc, const QString& id);

// The first of "0000" to "9999" that `taken` does not hold; empty when every one is taken.
QString AllocateFourDigitId(const std::function<bool(const QString&)>& taken);

// Runs an import: the result is "" when every course was added, else the refused courses' lines or the
// limit text, and then nothing of the run stays. `hint` is announced once at the end.
QString RunCourseImport(CCourseDoc& doc, const SheetReader& sheet, const CourseImportSteps& steps);

// Opens the file for an import; "" or the result that tells why it cannot be read. `mergedRows` asks
// for a file whose merged blocks can be read.
QString OpenCourseSheet(SheetReader& sheet, const QString& path, bool mergedRows);

// How a special-course form ends an import: an empty result shows `successText`; otherwise the result
// goes into the log "导入组合课的结果.text" of the data folder's "logs", "数据有错误!" is shown (with the
// reader's reason on the next line when the file could not be read) followed by the log's path, and the
// log opened; when the log cannot be made, only "不能打开日志文件" is shown. The log is never written
// onto `openedTimetable` nor onto the sheet `importedSheet`. True for an empty result.
bool FinishCourseImport(const QString& result, const QString& successText, const QString& openedTimetable,
                        const QString& importedSheet, Prompt& prompt, Opener& opener);

}  // namespace quorvan

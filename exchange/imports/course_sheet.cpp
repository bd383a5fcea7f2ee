/*
 * Implements the shared parts of the special-course sheets: a writer that formats, merges and
 * frames cells for exports, the cell reads, name look-ups and entry checks for imports, and the
 * import run itself. RunCourseImport drives a kind's steps row by row. Each read gives either
 * error lines or an accepted course, which takes the next free four-digit id from CourseIdSearch
 * and goes into the document at once. Any error line, or running out of ids, makes the run call
 * undo, so the document keeps all of the run's courses or none. OpenCourseSheet comes before a
 * run, and FinishCourseImport turns its result into a message and a log.
 */
#include "exchange/imports/course_sheet.h"

#include "document/course_doc.h"
#include "exchange/imports/base_record_import.h"
#include "model/value_conversions.h"

namespace quorvan {

namespace {

// Every written cell is centred both ways; `textFormat` adds the text format that name cells
// carry, and it is the only difference between Plain, Name and Number formatting.
SheetFormat CentredCell(bool textFormat) {
    SheetFormat f;
    f.horizontal = SheetHAlign::kCenter;
    f.vertical = SheetVAlign::kCenter;
    if (textFormat) f.textFormat = true;
    return f;
}

// The ids "0000" to "9999" in turn. Nothing leaves the tables while a run adds, so an id found taken
// stays taken and the search goes on from the last one given.
class CourseIdSearch {
  public:
    // Only a reference to `taken` is held, so the function must outlive the search;
    // RunCourseImport keeps it in the steps for the whole run.
    explicit CourseIdSearch(const std::function<bool(const QString&)>& taken) : taken_(taken) {}
    // Tests ids from next_ upward and steps past the one returned: with "0000" and "0001" taken,
    // the first call gives "0002" and the next call starts at 3. Once 9999 is passed, every later
    // call gives "".
    QString Next() {
        for (; next_ <= 9999; ++next_) {
            // Zero-padded to four digits: 7 becomes "0007".
            const QString id = QStringLiteral("%1").arg(next_, 4, 10, QLatin1Char('0'));
            if (!taken_(id)) {
                ++next_;
                return id;
            }
        }
        return QString();
    }

  private:
    const std::function<bool(const QString&)>& taken_;
    int next_ = 0;
};

}  // namespace

CourseSheetWriter::CourseSheetWriter() {
    sheet_.Select({2, 2, 2, 2});
    sheet_.FreezePanes(2, 2);
}

void CourseSheetWriter::Heading(int column, const QString& text, double width) {
    Plain(1, column, text);
    if (width > 0) sheet_.SetColumnWidth(column, column, width);
}

int CourseSheetWriter::Headings(std::initializer_list<std::pair<const char16_t*, double>> headings) {
    int column = 0;
    // Columns are numbered from 1 in the list's order, so the returned count is also the last
    // column used.
    for (const auto& [text, width] : headings) Heading(++column, QString::fromUtf16(text), width);
    return column;
}

int CourseDownHeadings(CourseSheetWriter& w, const char16_t* roomHeading,
                       std::initializer_list<std::pair<const char16_t*, double>> own) {
    // The six shared columns fill 1 to 6, so a kind's own columns begin at 7; the alternate-week
    // courses add two, which gives 8.
    int column = w.Headings(
        {{u"编号", 20}, {u"节数", 0}, {u"班级", 20}, {u"科目", 20}, {u"教师", 20}, {roomHeading, 20}});
    for (const auto& [text, width] : own) w.Heading(++column, QString::fromUtf16(text), width);
    return column;
}

void CourseSheetWriter::Plain(int row, int column, const QString& text) {
    sheet_.FormatCell(row, column, CentredCell(false));
    sheet_.SetText(row, column, text);
}

void CourseSheetWriter::Name(int row, int column, const QString& text) {
    sheet_.FormatCell(row, column, CentredCell(true));
    sheet_.SetText(row, column, text);
}

void CourseSheetWriter::Number(int row, int column, int value, bool textFormat) {
    sheet_.FormatCell(row, column, CentredCell(textFormat));
    sheet_.SetNumber(row, column, value);
}

// The merged range is a single column, rows top to bottom inclusive.
void CourseSheetWriter::MergeDown(int column, int top, int bottom) {
    sheet_.Merge({top, column, bottom, column});
}

void CourseSheetWriter::Frame(int lastRow, int lastColumn) {
    SheetFormat f;
    f.border = SheetBorderWeight::kThin;
    f.borderColor = 0;
    f.shrinkToFit = true;
    sheet_.FormatRange({1, 1, lastRow, lastColumn}, f);
}

const SheetModel& CourseSheetWriter::Courses(int headings, int count,
                                             const std::function<int(int index, int& row)>& write) {
    // Starts at the headings' count, so a sheet with no courses is still framed across its
    // headings.
    int widest = headings;
    int row = 1;
    for (int i = 0; i < count; ++i) {
        // Each course begins one row below where the previous one left `row`. The first begins at
        // 2. A vertical course over rows 2 to 4 leaves 4, so the next begins at 5. A horizontal
        // block at rows 2 to 9 leaves 10 empty, so the next begins at 11.
        ++row;
        widest = std::max(widest, write(i, row));
    }
    // The frame ends at the final `row`, which after horizontal blocks is the trailing empty row.
    Frame(row, widest);
    return sheet_;
}

void WriteEntryNames(CourseSheetWriter& w, const CCourseDoc& doc, int row, int column, bool down,
                     const QString& subject, const QString& teacher, const QString& roomKind) {
    const DocTables& t = doc.current.tables;
    // Down moves one row per name and across moves one column; teacher and room kind keep their
    // offsets of 1 and 2 even when an earlier cell is left empty.
    const int rowStep = down ? 1 : 0;
    const int columnStep = down ? 0 : 1;
    w.Name(row, column, t.SubjectInfo.GetById(subject).quancheng);
    if (!teacher.isEmpty())
        w.Name(row + rowStep, column + columnStep, t.TeacherInfo.GetById(teacher).quancheng);
    if (!roomKind.isEmpty())
        w.Name(row + 2 * rowStep, column + 2 * columnStep, t.JiaoshiInfo.GetById(roomKind).quancheng);
}

void WriteClassName(CourseSheetWriter& w, const CCourseDoc& doc, int row, int column,
                    const QString& classId) {
    w.Name(row, column, doc.current.tables.BanjiInfo.GetById(classId).quancheng);
}

QString CourseSheetCells::Text(int row, int column) const {
    return ImportedName(VariantToText(sheet_.Cell(row, column)));
}

int CourseSheetCells::Int(int row, int column) const { return VariantToInt(sheet_.Cell(row, column)); }

int CourseSheetCells::MergedRows(int row, int column) const {
    const SheetRange area = sheet_.MergeArea(row, column);
    // A cell merged over rows 5 to 7 gives 3.
    return area.bottom - area.top + 1;
}

QString CellLine(int row, int column, const QString& tail, const QString& text) {
    QString line = tail;
    // Every "%s" in the tail is replaced; a tail without one ignores `text`, as with NoClassLine.
    line.replace(QStringLiteral("%s"), QuotedCell(text));
    return QStringLiteral("第%1行%2列").arg(row).arg(column) + line;
}

QString RowLine(int row, const QString& tail, int number) {
    QString line = tail;
    line.replace(QStringLiteral("%d"), QString::number(number));
    return QStringLiteral("第%1行").arg(row) + line;
}

// Classes and room kinds are found with LowerBoundByName, teachers and subjects with
// FindFirstByName; each gives "" when the table returns a negative index.
QString CourseNames::Banji(const QString& name) const {
    const BanjiInfoSet& t = doc.current.tables.BanjiInfo;
    const int at = t.LowerBoundByName(name);
    return at < 0 ? QString() : t.GetByNameAt(at).id;
}

QString CourseNames::Teacher(const QString& name) const {
    const TeacherInfoTable& t = doc.current.tables.TeacherInfo;
    const int at = t.FindFirstByName(name);
    return at < 0 ? QString() : t.GetAtInNameOrder(at).id;
}

QString CourseNames::RoomKind(const QString& name) const {
    const JiaoshiInfoTable& t = doc.current.tables.JiaoshiInfo;
    const int at = t.LowerBoundByName(name);
    return at < 0 ? QString() : t.GetByNameAt(at).id;
}

bool CourseNames::Subject(const QString& name, QString& id, int& kind) const {
    const SubjectInfoTable& t = doc.current.tables.SubjectInfo;
    const int at = t.FindFirstByName(name);
    if (at < 0) return false;
    const jgSubjectInfo subject = t.GetAtInNameOrder(at);
    id = subject.id;
    kind = subject.type;
    return true;
}

QString EntryChecks::Subject(int row, int column, int& courseKind, bool& selfStudy, QString& lines) const {
    const QString name = cells.Text(row, column);
    QString id;
    int kind = 0;
    selfStudy = false;
    // An unknown name gives a line and "", and leaves selfStudy false.
    if (!names.Subject(name, id, kind)) {
        lines += CellLine(row, column, QStringLiteral("       读取错误,科目名称:%s  不存在\r\n"), name);
        return QString();
    }
    selfStudy = kind == 4;
    // The first subject that is not kind 4 fixes courseKind from its start value 4. A later
    // subject of another kind, other than 4, adds a line, but its id is still returned. With kinds
    // 4, 1, 2 in turn, courseKind stays 4, becomes 1, and then 2 is refused.
    if (courseKind == 4) {
        courseKind = kind;
    } else if (kind != 4 && kind != courseKind) {
        lines += CellLine(row, column, QStringLiteral("        读取错误,科目类型与之前的不同:%s \r\n"), name);
    }
    return id;
}

QString EntryChecks::Teacher(int row, int column, bool selfStudy, QString& lines) const {
    const QString name = cells.Text(row, column);
    // An empty cell means no teacher and gives no line; a named teacher on a self-study subject is
    // refused before any look-up.
    if (name.isEmpty()) return QString();
    if (selfStudy) {
        lines += CellLine(row, column, QStringLiteral("       读取错误,自习课不能有教师:%s \r\n"), name);
        return QString();
    }
    const QString id = names.Teacher(name);
    if (id.isEmpty()) {
        lines += CellLine(row, column, QStringLiteral("        读取错误,教师名称:%s  不存在\r\n"), name);
    }
    return id;
}

QString EntryChecks::RoomKind(int row, int column, const QString& label, QString& lines) const {
    const QString name = cells.Text(row, column);
    // An empty cell gives "" without a line, so a room kind is optional.
    if (name.isEmpty()) return QString();
    const QString id = names.RoomKind(name);
    if (id.isEmpty()) {
        lines +=
            CellLine(row, column,
                     QStringLiteral("        读取错误,") + label + QStringLiteral(":%s  不存在\r\n"), name);
    }
    return id;
}

PeriodTables PeriodTablesOf(const CCourseDoc& doc) {
    const DocTables& t = doc.current.tables;
    return PeriodTables{t.GradeXuanke, t.TeacherXuanke, t.Hebanke, t.DanshuangKe, t.zuheke};
}

void CheckFreePeriods(int free, int num, int row, const QString& tail, QString& lines) {
    // Added only when no earlier check gave a line. For example, free 2 against num 3 gives the
    // tail with 2 in place of "%d".
    if (lines.isEmpty() && free < num) lines += RowLine(row, tail, free);
}

QString NoClassLine(int row, int column) {
    return CellLine(row, column, QStringLiteral("        读取错误,至少应该有一个班级 \r\n"));
}

bool DanshuangkeIdTaken(const CCourseDoc& doc, const QString& id) {
    // Both copies are searched, so an id still held by the saved copy is not given out again.
    return FindCombinedCourse(doc.current.tables.DanshuangKe, id) >= 0 ||
           FindCombinedCourse(doc.saved.tables.DanshuangKe, id) >= 0;
}

bool ZuhekeIdTaken(const CCourseDoc& doc, const QString& id) {
    return FindCombinedCourse(doc.current.tables.zuheke, id) >= 0 ||
           FindCombinedCourse(doc.saved.tables.zuheke, id) >= 0;
}

bool HebankeIdTaken(const CCourseDoc& doc, const QString& id) {
    return FindHebankeIndex(doc.current.tables.Hebanke, id) >= 0 ||
           FindHebankeIndex(doc.saved.tables.Hebanke, id) >= 0;
}

QString AllocateFourDigitId(const std::function<bool(const QString&)>& taken) {
    return CourseIdSearch(taken).Next();
}

QString RunCourseImport(CCourseDoc& doc, const SheetReader& sheet, const CourseImportSteps& steps) {
    // One search serves the whole run, so each accepted course gets a higher id than the one
    // before.
    CourseIdSearch ids(steps.taken);
    QString result;
    // Starts below the heading row. `read` moves `row` to the course's last row, or to a block's
    // trailing empty row, and the loop's increment then steps to the next course.
    for (int row = 2; row < sheet.RowCount(); ++row) {
        const QString lines = steps.read(row);
        // A refused course adds its lines and the run goes on, so the result lists every refused
        // course; accepted courses are still added in the meantime.
        if (!lines.isEmpty()) {
            result += lines;
            continue;
        }
        const QString id = ids.Next();
        // When no id is left, everything added is taken out and the limit text replaces any lines
        // gathered so far.
        if (id.isEmpty()) {
            steps.undo();
            doc.UpdateAllViews(steps.hint);
            return steps.limitText;
        }
        steps.add(id);
    }
    // Any refusal takes every added course out again; the views are told once on either path.
    if (!result.isEmpty()) steps.undo();
    doc.UpdateAllViews(steps.hint);
    return result;
}

QString OpenCourseSheet(SheetReader& sheet, const QString& path, bool mergedRows) {
    QString error = sheet.Open(path);
    // A layout that needs merged blocks refuses a file whose merges the reader cannot tell, before
    // any cell is read.
    if (error.isEmpty() && mergedRows && !sheet.MergesKnown()) error = MergesUnreadText();
    // Reader errors are wrapped by SheetErrorText and end in "\r\n" like the import's own lines;
    // FinishCourseImport tells them apart with IsSheetErrorText.
    return error.isEmpty() ? QString() : SheetErrorText(path, error) + QStringLiteral("\r\n");
}

bool FinishCourseImport(const QString& result, const QString& successText, const QString& openedTimetable,
                        const QString& importedSheet, Prompt& prompt, Opener& opener) {
    if (result.isEmpty()) {
        prompt.Message(successText, QString());
        return true;
    }
    BaseRecordImport log(QStringLiteral("导入组合课的结果.text"), openedTimetable, importedSheet, prompt,
                         opener);
    if (!log.OpenLog()) return false;
    log.Fail(result);
    // A file that could not be read says why, not only that the data has errors.
    QString text = QStringLiteral("数据有错误!");
    if (IsSheetErrorText(result)) {
        QString reason = result;
        while (reason.endsWith(u'\r') || reason.endsWith(u'\n')) reason.chop(1);
        text += QStringLiteral("\r\n") + reason;
    }
    prompt.Message(text + log.LogNote(), QString(), PromptIcon::kWarning);
    log.CloseLog();
    return false;
}

}  // namespace quorvan

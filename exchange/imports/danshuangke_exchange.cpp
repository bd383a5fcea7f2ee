// The alternate-week courses' sheets: the export's two layouts and the import that reads them.

#include "document/course_doc.h"
#include "document/view_hints.h"
#include "exchange/imports/course_kind_exchange.h"
#include "exchange/imports/course_kind_frame.h"
#include "exchange/imports/course_sheet.h"

namespace quorvan {

namespace {

// Both the export and the horizontal reader move `row` to r + 8, the empty row after the block.
constexpr int kDanshuangkeRows = 8;  // rows of a horizontal block

// 1 gives "单" and any other value gives "双"; the import only ever stores 1 or 2.
QString WeekText(int ds) { return ds == 1 ? QStringLiteral("单") : QStringLiteral("双"); }

void WriteDanshuangkeVertical(const CCourseDoc& doc, const jgdanshuangke& course, CourseSheetWriter& w,
                              int& row) {
    // Entries go across columns 4 to 6 (subject, teacher, room kind), then the week side in 7 and
    // the head count in 8, matching the eight vertical headings.
    WriteCourseDown(w, doc, course, row, [&](int r, const jgDanshuangKeT& e) {
        WriteEntryNames(w, doc, r, 4, false, e.subject, e.teacher, e.jiaoshi);
        w.Name(r, 7, WeekText(e.ds));
        w.Number(r, 8, e.renshu);
    });
}

int WriteDanshuangkeHorizontal(const CCourseDoc& doc, const jgdanshuangke& course, CourseSheetWriter& w,
                               int& row) {
    // A row below 1 is taken as 1, as in the vertical layout.
    const int r = std::max(row, 1);
    const char16_t* labels[kDanshuangkeRows] = {u"编号", u"节数",       u"班级",  u"科目",
                                                u"教师", u"教室(类别)", u"单/双", u"学生人数"};
    for (int i = 0; i < kDanshuangkeRows; ++i) w.Plain(r + i, 1, QString::fromUtf16(labels[i]));
    w.Name(r, 2, course.id);
    w.Number(r + 1, 2, course.num);
    // Classes run across row r + 2, and each entry takes one column from 2 on, down rows r + 3 to
    // r + 7.
    WriteClassNames(w, doc, r + 2, 2, false, course.banji);
    for (int i = 0; i < course.kecheng.size(); ++i) {
        const jgDanshuangKeT& e = course.kecheng[i];
        WriteEntryNames(w, doc, r + 3, 2 + i, true, e.subject, e.teacher, e.jiaoshi);
        w.Name(r + 6, 2 + i, WeekText(e.ds));
        w.Number(r + 7, 2 + i, e.renshu);
    }
    row = r + kDanshuangkeRows;
    // Columns filled: the label column plus the larger of the class and entry counts; 3 classes
    // and 2 entries give 4.
    return 1 + std::max<int>({int(course.banji.size()), int(course.kecheng.size()), 0});
}

// Reads one course at a time into `course`.
class DanshuangkeSheetReader : public CourseSheetReading<jgdanshuangke> {
  public:
    using CourseSheetReading::CourseSheetReading;

    QString ReadVertical(int& row) {
        course_ = jgdanshuangke();
        QString lines;
        const int p = std::max(row, 1);
        // The course's extent is the merged id cell in column 1: merged over rows 5 to 7, p is 5
        // and q is 7.
        const int q = p + cells_.MergedRows(p, 1) - 1;
        ReadPeriods(p, 2, lines);
        int r = ReadClassesDown(p, q, 3, lines);
        // `r` is where the class cells stopped, so the missing-class line points at the first
        // empty class cell.
        if (course_.banji.isEmpty()) lines += NoClassLine(r, 3);
        int courseKind = 4;
        // Entries are read down column 4 until a subject cell is empty or the course's rows end.
        for (r = p; r <= q && !cells_.Text(r, 4).isEmpty(); ++r)
            ReadEntry({r, 4}, {r, 5}, {r, 6}, {r, 7}, {r, 8}, courseKind, lines);
        row = q;
        if (!course_.IsValid()) {
            lines += CellLine(r, 4, QStringLiteral("       读取错误,当前的单双周课不符合规则.\r\n"));
        }
        // The free-period line is reported at the last entry row.
        CheckPeriods(r - 1, lines);
        return lines;
    }

    QString ReadHorizontal(int& row) {
        course_ = jgdanshuangke();
        QString lines;
        const int p = std::max(row, 1);
        // Row p holds the id, which is not read, because Add gives the course a new one; the
        // periods are read only when row p + 1 exists.
        if (p + 1 <= cells_.RowCount()) ReadPeriods(p + 1, 2, lines);
        int c = ReadClassesAcross(p + 2, lines);
        if (course_.banji.isEmpty()) lines += NoClassLine(p + 2, c);
        int courseKind = 4;
        c = 2;
        // Entries are read only when row p + 7 lies within the sheet, and then every column from 2
        // to the sheet's last counts as one entry.
        if (p + 7 <= cells_.RowCount()) {
            for (; c <= cells_.ColumnCount(); ++c) {
                if (cells_.Text(p + 3, c).isEmpty()) {
                    lines += CellLine(p + 3, c, QStringLiteral("        读取错误,科目不能为空. \r\n"));
                }
                ReadEntry({p + 3, c}, {p + 4, c}, {p + 5, c}, {p + 6, c}, {p + 7, c}, courseKind, lines);
            }
        }
        if (!course_.IsValid()) {
            lines += CellLine(p + 3, c, QStringLiteral("       读取错误,此单双周课不符合规则.\r\n"));
        }
        // Moves to the block's trailing empty row; the increment in RunCourseImport then reaches
        // the next block.
        row = p + kDanshuangkeRows;
        CheckPeriods(p + 7, lines);
        return lines;
    }

  private:
    void AddClass(const QString& id) override { course_.banji.append(jgDanshuangKeB{QString(), id}); }

    void ReadPeriods(int row, int column, QString& lines) {
        // An empty cell reads as 0 and is refused like any value below 1.
        course_.num = cells_.Int(row, column);
        if (course_.num < 1)
            lines += CellLine(row, column, QStringLiteral("        读取错误,节数必须大于0 , \r\n"));
    }

    void ReadEntry(At subject, At teacher, At room, At week, At head, int& courseKind, QString& lines) {
        jgDanshuangKeT e;
        bool selfStudy = false;
        // An empty subject leaves the entry's subject empty and leaves courseKind unchanged.
        if (!cells_.Text(subject.row, subject.column).isEmpty()) {
            e.subject = checks_.Subject(subject.row, subject.column, courseKind, selfStudy, lines);
        }
        // The teacher check sees selfStudy from this entry's subject only.
        e.teacher = checks_.Teacher(teacher.row, teacher.column, selfStudy, lines);
        e.jiaoshi = checks_.RoomKind(room.row, room.column, QStringLiteral("教室(类别)"), lines);
        // Only exactly "单" or "双" is accepted after Text removes blanks; a refused entry is still
        // appended, with ds left unset.
        const QString side = cells_.Text(week.row, week.column);
        if (side.isEmpty()) {
            lines +=
                CellLine(week.row, week.column, QStringLiteral("        请在这里设置“单”或者“双”  \r\n"));
        } else if (side == QStringLiteral("单")) {
            e.ds = 1;
        } else if (side == QStringLiteral("双")) {
            e.ds = 2;
        } else {
            lines += CellLine(week.row, week.column, QStringLiteral("       这里只能设置“单”或“双”。\r\n"));
        }
        // The head count is not checked; an empty cell gives 0.
        e.renshu = cells_.Int(head.row, head.column);
        course_.kecheng.append(e);
    }

    void CheckPeriods(int row, QString& lines) const {
        // The free count comes from the current period tables and this course as read, before it
        // is added.
        CheckFreePeriods(HasPeriodsForDanshuangke(PeriodTablesOf(doc_), course_), course_.num, row,
                         QStringLiteral("      读取错误,当前的单双周课节数大于了当前的剩余节数 ,"
                                        "当前单双周课的所有课程中剩余最小节数为:%d, \t\t\t\t\t\t \r\n"),
                         lines);
    }
};

// The alternate-week courses in the shared frame.
struct DanshuangkeKind {
    using Course = jgdanshuangke;
    using Reader = DanshuangkeSheetReader;
    static int VerticalHeadings(CourseSheetWriter& w) {
        return CourseDownHeadings(w, u"教室(类别)", {{u"单/双", 20}, {u"学生人数", 20}});
    }
    // Courses are counted and fetched in the order of the table's id list.
    static int Count(const CCourseDoc& doc) { return int(doc.current.tables.DanshuangKe.Ids().size()); }
    static Course At(const CCourseDoc& doc, int index) {
        const DanshuangkeTable& t = doc.current.tables.DanshuangKe;
        return GetDanshuangkeCourse(t, GetDanshuangkeIdAt(t, index).id);
    }
    static constexpr auto WriteVertical = WriteDanshuangkeVertical;
    static constexpr auto WriteHorizontal = WriteDanshuangkeHorizontal;
    static bool Taken(const CCourseDoc& doc, const QString& id) { return DanshuangkeIdTaken(doc, id); }
    // The id is set on the caller's copy before AddDanshuangke, so the copy kept in `added`
    // carries the id that Remove deletes by.
    static void Add(CCourseDoc& doc, Course& course, const QString& id) {
        course.id = id;
        doc.AddDanshuangke(course, 0);
    }
    static void Remove(CCourseDoc& doc, const Course& course) { doc.DeleteDanshuangke(course.id); }
    static QString LimitText() { return QStringLiteral("支持的单双周课已经到达上限,请保存后再试试.."); }
    static constexpr int kHint = kHintDanshuangkeAdded;
};

}  // namespace

SheetModel ExportDanshuangkeSheet(const CCourseDoc& doc, bool across) {
    // A ticked box means the horizontal layout, so `vertical` is the negation of `across`; the two
    // imports below do the same.
    return ExportCourseKindSheet<DanshuangkeKind>(doc, !across);
}

QString ImportDanshuangke(CCourseDoc& doc, const SheetReader& sheet, bool across) {
    return ImportCourseKind<DanshuangkeKind>(doc, sheet, !across);
}

QString ImportDanshuangkeFromExcel(CCourseDoc& doc, const QString& path, bool across) {
    return ImportCourseKindFromExcel<DanshuangkeKind>(doc, path, !across);
}

}  // namespace quorvan

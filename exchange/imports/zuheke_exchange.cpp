// The combined courses' sheets: the export's two layouts and the import that reads them.

#include "document/course_doc.h"
#include "document/view_hints.h"
#include "exchange/imports/course_kind_exchange.h"
#include "exchange/imports/course_kind_frame.h"
#include "exchange/imports/course_sheet.h"

namespace quorvan {

namespace {

constexpr int kZuhekeRows = 7;  // rows of a horizontal block

// Writes one course down the sheet through WriteCourseDown. Each member row gets the subject,
// teacher and room-kind names from column 4 and the head count in column 7.
void WriteZuhekeVertical(const CCourseDoc& doc, const jgzuheke& course, CourseSheetWriter& w, int& row) {
    WriteCourseDown(w, doc, course, row, [&](int r, const jgzuheke_kecheng& m) {
        WriteEntryNames(w, doc, r, 4, false, m.subject, m.teacher, m.jiaoshi);
        w.Number(r, 7, m.renshu);
    });
}

// Block layout: labels in column 1 on rows s to s+6, classes on row s+1 from column 2, one member
// per column from column 2 on rows s+2 to s+5, and the periods at (s+6, 2). The return is the
// widest column used. For example, 3 classes and 2 members give max(2, 4, 3) = 4. `row` moves past
// the block.
int WriteZuhekeHorizontal(const CCourseDoc& doc, const jgzuheke& course, CourseSheetWriter& w, int& row) {
    // A row below 1 starts the block at row 1.
    const int s = std::max(row, 1);
    const char16_t* labels[kZuhekeRows] = {u"编号",     u"班级",     u"科目", u"教师",
                                           u"教室类别", u"组合人数", u"节数"};
    for (int i = 0; i < kZuhekeRows; ++i) w.Plain(s + i, 1, QString::fromUtf16(labels[i]));
    WriteClassNames(w, doc, s + 1, 2, false, course.banji);
    for (int i = 0; i < course.kecheng.size(); ++i) {
        const jgzuheke_kecheng& m = course.kecheng[i];
        WriteEntryNames(w, doc, s + 2, 2 + i, true, m.subject, m.teacher, m.jiaoshi);
        w.Number(s + 5, 2 + i, m.renshu);
    }
    w.Number(s + 6, 2, course.num);
    row = s + kZuhekeRows;
    return std::max<int>({2, 1 + int(course.banji.size()), 1 + int(course.kecheng.size())});
}

class ZuhekeSheetReader : public CourseSheetReading<jgzuheke> {
  public:
    using CourseSheetReading::CourseSheetReading;

    // A vertical block spans the rows merged in column 1 from s. The periods are in column 2 of
    // the first row, the classes go down column 3, and one member per row uses columns 4 to 7.
    // `row` is left on the block's last row, not past it.
    QString ReadVertical(int& row) {
        course_ = jgzuheke();
        QString lines;
        const int s = std::max(row, 1);
        // For example, 3 merged rows at s = 10 give last = 12.
        const int last = s + cells_.MergedRows(s, 1) - 1;
        // Periods are read only when the block's first row exists in the sheet.
        if (s <= cells_.RowCount()) ReadPeriods(s, 2, lines);
        int r = ReadClassesDown(s, last, 3, lines);
        if (course_.banji.isEmpty()) lines += NoClassLine(r, 3);
        int courseKind = 4;
        // Members are read down the block until the first empty subject cell or the block's last
        // row. `courseKind` starts at 4 and is handed to every subject check in turn.
        for (r = s; r <= last && ReadMember({r, 4}, {r, 5}, {r, 6}, {r, 7}, courseKind, lines); ++r) {
        }
        // A combined course needs at least two members. The line points at the cell where reading
        // stopped.
        if (course_.kecheng.size() < 2) lines += TooFewLine(r, 4);
        CheckPeriods(s, lines);
        row = last;
        return lines;
    }

    QString ReadHorizontal(int& row) {
        course_ = jgzuheke();
        QString lines;
        const int s = std::max(row, 1);
        // Classes are read across row s+1. The column returned is where the missing-class line
        // points.
        int c = ReadClassesAcross(s + 1, lines);
        if (course_.banji.isEmpty()) lines += NoClassLine(s + 1, c);
        int courseKind = 4;
        // Members stop at the first empty subject cell, at the last column, or at once when the
        // sheet ends before the block's head-count row s+5.
        for (c = 2; c <= cells_.ColumnCount() && s + 5 <= cells_.RowCount() &&
                    ReadMember({s + 2, c}, {s + 3, c}, {s + 4, c}, {s + 5, c}, courseKind, lines);
             ++c) {
        }
        if (course_.kecheng.size() < 2) lines += TooFewLine(s + 2, c);
        // A block cut short before its periods row has no periods: refused like a 0.
        if (s + 6 <= cells_.RowCount()) {
            ReadPeriods(s + 6, 2, lines);
        } else {
            lines += PeriodsLine(s + 6, 2);
        }
        // The next horizontal block starts right after the periods row.
        row = s + kZuhekeRows;
        CheckPeriods(s + 6, lines);
        return lines;
    }

  private:
    // Only the id of the class is set; its second field stays empty.
    void AddClass(const QString& id) override { course_.banji.append(jgzuheke_banji{id, QString()}); }

    static QString PeriodsLine(int row, int column) {
        return CellLine(row, column, QStringLiteral("        读取错误,组合节数必须大于0 , \r\n"));
    }

    // 0 and negative periods are refused. The value stays in the course for the free-period check.
    void ReadPeriods(int row, int column, QString& lines) {
        course_.num = cells_.Int(row, column);
        if (course_.num <= 0) lines += PeriodsLine(row, column);
    }

    static QString TooFewLine(int row, int column) {
        return CellLine(
            row, column,
            QStringLiteral("       读取错误,组合课至少得有两门课程(这两门课程科目可以相同也可以不相同,"
                           "但是教师必须不同)\r\n"));
    }

    // False at an empty subject cell, which ends the member courses.
    bool ReadMember(At subject, At teacher, At room, At head, int& courseKind, QString& lines) {
        // A row or column with an empty subject cell is not taken as a member.
        if (cells_.Text(subject.row, subject.column).isEmpty()) return false;
        jgzuheke_kecheng m;
        bool selfStudy = false;
        m.subject = checks_.Subject(subject.row, subject.column, courseKind, selfStudy, lines);
        m.teacher = checks_.Teacher(teacher.row, teacher.column, selfStudy, lines);
        // A member's teacher is compared only with the members read before it. Empty teachers are
        // exempt from the check.
        if (!m.teacher.isEmpty() && course_.HasTeacher(m.teacher)) {
            lines += CellLine(
                teacher.row, teacher.column,
                QStringLiteral("        读取错误,教师:%s  已经存在,同一组合课内不能有相同的教师\r\n"),
                cells_.Text(teacher.row, teacher.column));
        }
        m.jiaoshi = checks_.RoomKind(room.row, room.column, QStringLiteral("教室类别"), lines);
        m.renshu = cells_.Int(head.row, head.column);
        // A head count of 0 is accepted; only negative counts are refused.
        if (m.renshu < 0) {
            lines += CellLine(head.row, head.column,
                              QStringLiteral("        读取错误,组合人数必须大于等于0 \r\n"));
        }
        course_.kecheng.append(m);
        return true;
    }

    // Compares the smallest free count over the course's member subjects and classes with its
    // periods, and adds the formatted line when the periods do not fit.
    void CheckPeriods(int row, QString& lines) const {
        CheckFreePeriods(HasPeriodsForZuheke(PeriodTablesOf(doc_), course_), course_.num, row,
                         QStringLiteral("      读取错误,当前的组合课节数大于了当前组合课的剩余节数 ,"
                                        "当前组合课的所有课程中剩余最小节数为:%d, \t\t\t\t\t\t \r\n"),
                         lines);
    }
};

// The combined courses in the shared frame.
struct ZuhekeKind {
    using Course = jgzuheke;
    using Reader = ZuhekeSheetReader;
    static int VerticalHeadings(CourseSheetWriter& w) {
        return CourseDownHeadings(w, u"教室类别", {{u"组合人数", 10}});
    }
    // Courses are counted and indexed through the table's id list, so At(doc, i) takes the i-th id
    // and rebuilds that course from it.
    static int Count(const CCourseDoc& doc) { return int(doc.current.tables.zuheke.Ids().size()); }
    static Course At(const CCourseDoc& doc, int index) {
        const ZuhekeTable& t = doc.current.tables.zuheke;
        return GetCombinedCourse(t, t.Ids()[index].id);
    }
    static constexpr auto WriteVertical = WriteZuhekeVertical;
    static constexpr auto WriteHorizontal = WriteZuhekeHorizontal;
    static bool Taken(const CCourseDoc& doc, const QString& id) { return ZuhekeIdTaken(doc, id); }
    // The id is set before the course is added, so the added record carries it.
    static void Add(CCourseDoc& doc, Course& course, const QString& id) {
        course.id = id;
        doc.AddZuheke(0, course);
    }
    // The frame uses this to take back the courses of a failed run.
    static void Remove(CCourseDoc& doc, const Course& course) { doc.DeleteZuheke(0, course); }
    static QString LimitText() { return QStringLiteral("支持的组合课已经到达上限,请保存后再试试.."); }
    static constexpr int kHint = kHintZuhekeAdded;
};

}  // namespace

// The frame's layout flag is the inverse of `across`, so `across` true selects the horizontal
// writer.
SheetModel ExportZuhekeSheet(const CCourseDoc& doc, bool across) {
    return ExportCourseKindSheet<ZuhekeKind>(doc, !across);
}

// Same inversion as the export: `across` true reads horizontal blocks.
QString ImportZuheke(CCourseDoc& doc, const SheetReader& sheet, bool across) {
    return ImportCourseKind<ZuhekeKind>(doc, sheet, !across);
}

// The same inversion again, for a file path instead of an open sheet.
QString ImportZuhekeFromExcel(CCourseDoc& doc, const QString& path, bool across) {
    return ImportCourseKindFromExcel<ZuhekeKind>(doc, path, !across);
}

}  // namespace quorvan

// The merged-class courses' sheets: the export's two layouts and the import that reads them.

#include "document/course_doc.h"
#include "document/view_hints.h"
#include "exchange/imports/course_kind_exchange.h"
#include "exchange/imports/course_kind_frame.h"
#include "exchange/imports/course_sheet.h"

namespace quorvan {

namespace {

// The horizontal writer and reader both step by this, so a block's labels, values and the next
// block's start stay in line.
constexpr int kHebankeRows = 6;  // rows of a horizontal block

struct HebankeNames {
    QString teacher, subject, room;
};

// A course with no room kind keeps an empty room name instead of looking up an empty id; teacher
// and subject are looked up in every case.
HebankeNames NamesOf(const CCourseDoc& doc, const jghebanke& course) {
    const DocTables& t = doc.current.tables;
    HebankeNames n;
    n.teacher = t.TeacherInfo.GetById(course.course.teacher).quancheng;
    n.subject = t.SubjectInfo.GetById(course.course.subject).quancheng;
    if (!course.course.jiaoshi.isEmpty()) n.room = t.JiaoshiInfo.GetById(course.course.jiaoshi).quancheng;
    return n;
}

void WriteHebankeVertical(const CCourseDoc& doc, const jghebanke& course, CourseSheetWriter& w, int& row) {
    const HebankeNames n = NamesOf(doc, course);
    // A row below 1 is lifted to 1, so the block starts on a real sheet row.
    const int r = std::max(row, 1);
    w.Name(r, 1, course.course.id);
    w.Number(r, 2, course.course.num, true);
    w.Name(r, 3, n.teacher);
    w.Name(r, 4, n.subject);
    w.Name(r, 5, n.room);
    WriteClassNames(w, doc, r, 6, true, course.banji);
    // One row per class, at least one: 3 classes starting at row 4 end at row 6, and columns 1 to
    // 5 are merged over rows 4 to 6 so the id, periods, teacher, subject and room each show once.
    const int last = r + std::max<int>(int(course.banji.size()), 1) - 1;
    for (int column = 1; column <= 5; ++column) w.MergeDown(column, r, last);
    // The caller gets back the block's last row, not the next free one.
    row = last;
}

int WriteHebankeHorizontal(const CCourseDoc& doc, const jghebanke& course, CourseSheetWriter& w, int& row) {
    const HebankeNames n = NamesOf(doc, course);
    const int r = std::max(row, 1);
    // Labels go down column 1 and values down column 2; the classes in row r + 4 run across from
    // column 2.
    const char16_t* labels[kHebankeRows] = {u"编号:", u"教师", u"科目", u"教室类别", u"班级", u"节数"};
    for (int i = 0; i < kHebankeRows; ++i) w.Plain(r + i, 1, QString::fromUtf16(labels[i]));
    w.Plain(r, 2, course.course.id);
    w.Name(r + 1, 2, n.teacher);
    w.Name(r + 2, 2, n.subject);
    w.Name(r + 3, 2, n.room);
    WriteClassNames(w, doc, r + 4, 2, false, course.banji);
    w.Number(r + 5, 2, course.course.num);
    row = r + kHebankeRows;
    // The block's width in columns: classes fill columns 2 onward, so 3 classes give 4, and a
    // course with fewer than two classes still reports 2 for the value column.
    return std::max<int>(2, 1 + int(course.banji.size()));
}

// Reads one merged-class course from either layout into course_, collecting error lines instead of
// stopping, so a block with several faults reports all of them.
class HebankeSheetReader : public CourseSheetReading<jghebanke> {
  public:
    using CourseSheetReading::CourseSheetReading;

    QString ReadVertical(int& row) {
        course_ = jghebanke();
        QString lines;
        const int k = std::max(row, 1);
        // The block ends where the merge of the id cell in column 1 ends, matching the writer,
        // which merges columns 1 to 5 over the class rows.
        const int l = k + cells_.MergedRows(k, 1) - 1;
        ReadPeriods(k, 2, lines);
        const QString teacherName = cells_.Text(k, 3);
        if (teacherName.isEmpty()) {
            lines += CellLine(k, 3, QStringLiteral("       读取错误,教师不能为空 \r\n"));
        } else {
            ReadTeacher(k, 3, teacherName, lines);
        }
        int kind = 0;
        // In this layout only subject kind 4 with a teacher is refused; the horizontal reader also
        // refuses a missing teacher for every other kind.
        if (ReadSubject(k, 4, kind, lines) && kind == 4 && !course_.course.teacher.isEmpty()) {
            lines +=
                CellLine(k, 4, QStringLiteral("       读取错误,自习课不能有教师:%s \r\n"), cells_.Text(k, 4));
        }
        course_.course.jiaoshi = checks_.RoomKind(k, 5, QStringLiteral("教室类别"), lines);
        const int i = ReadClassesDown(k, l, 6, lines);
        // A merged-class course needs at least two classes; the error is placed on the row
        // ReadClassesDown returned.
        if (course_.banji.size() < 2) {
            lines += CellLine(i, 6, QStringLiteral("        读取错误,合班课至少应该有2个班级 \r\n"));
        }
        CheckPeriods(k, lines);
        row = l;
        return lines;
    }

    QString ReadHorizontal(int& row) {
        course_ = jghebanke();
        QString lines;
        const int k = std::max(row, 1);
        // The horizontal block is read at fixed offsets from k: teacher at k + 1, subject at k +
        // 2, room kind at k + 3, classes at k + 4 and periods at k + 5, all in column 2.
        const QString teacherName = cells_.Text(k + 1, 2);
        if (teacherName.isEmpty()) {
            lines += CellLine(k + 1, 2, QStringLiteral("        读取错误,教师不能为空.\r\n"));
        } else {
            ReadTeacher(k + 1, 2, teacherName, lines);
        }
        if (cells_.Text(k + 2, 2).isEmpty()) {
            lines += CellLine(k + 2, 2, QStringLiteral("       读取错误,科目不能为空\r\n"));
        } else {
            int kind = 0;
            if (ReadSubject(k + 2, 2, kind, lines)) {
                const bool teacher = !course_.course.teacher.isEmpty();
                if (kind == 4 && teacher) {
                    lines += CellLine(k + 2, 2, QStringLiteral("       读取错误,科目为自习时不需要教师\r\n"));
                } else if (kind != 4 && !teacher) {
                    lines +=
                        CellLine(k + 2, 2, QStringLiteral("       读取错误,科目不为自习时教师不能为空\r\n"));
                }
            }
        }
        course_.course.jiaoshi = checks_.RoomKind(k + 3, 2, QStringLiteral("教室类别"), lines);
        const int c = ReadClassesAcross(k + 4, lines);
        if (course_.banji.size() < 2) {
            lines += CellLine(k + 4, c, QStringLiteral("        读取错误,至少应该有2个班级 \r\n"));
        }
        // A block cut short by the end of the sheet has no periods row, so it is reported as
        // having no periods without reading the cell.
        if (k + 5 <= cells_.RowCount()) {
            ReadPeriods(k + 5, 2, lines);
        } else {
            lines += PeriodsLine(k + 5, 2);
        }
        CheckPeriods(k + 5, lines);
        // Unlike the vertical reader, which leaves row on the block's last row, this moves row
        // past all six rows of the block.
        row = k + kHebankeRows;
        return lines;
    }

  private:
    // The class entry's own id stays empty here; Add fills it with the course id once one is
    // chosen.
    void AddClass(const QString& id) override { course_.banji.append(jgHebankeB{QString(), id}); }

    static QString PeriodsLine(int row, int column) {
        return CellLine(row, column, QStringLiteral("        读取错误,节数必须大于0 , \r\n"));
    }

    void ReadPeriods(int row, int column, QString& lines) {
        course_.course.num = cells_.Int(row, column);
        if (course_.course.num <= 0) lines += PeriodsLine(row, column);
    }

    void ReadTeacher(int row, int column, const QString& name, QString& lines) {
        course_.course.teacher = names_.Teacher(name);
        if (course_.course.teacher.isEmpty()) {
            lines += CellLine(row, column, QStringLiteral("        读取错误,教师名称:%s  不存在\r\n"), name);
        }
    }

    // False when no subject has the name.
    bool ReadSubject(int row, int column, int& kind, QString& lines) {
        const QString name = cells_.Text(row, column);
        if (!names_.Subject(name, course_.course.subject, kind)) {
            lines += CellLine(row, column, QStringLiteral("       读取错误,科目名称:%s  不存在\r\n"), name);
            return false;
        }
        return true;
    }

    void CheckPeriods(int row, QString& lines) const {
        // Hands CheckFreePeriods whether the period tables leave room for this course, along with
        // its period count and row, so the remaining-periods error lands on the row the periods
        // were read from.
        CheckFreePeriods(HasPeriodsForHebanke(PeriodTablesOf(doc_), course_), course_.course.num, row,
                         QStringLiteral("      读取错误,当前的合班课节数大于了当前合班课的剩余节数 ,"
                                        "当前合班课的所有课程中剩余最小节数为:%d, \t\t\t\t\t\t \r\n"),
                         lines);
    }
};

// The merged-class courses in the shared frame.
struct HebankeKind {
    using Course = jghebanke;
    using Reader = HebankeSheetReader;
    static int VerticalHeadings(CourseSheetWriter& w) {
        return w.Headings(
            {{u"编号", 20}, {u"节数", 0}, {u"教师", 20}, {u"科目", 20}, {u"教室类别", 20}, {u"班级", 10}});
    }
    static int Count(const CCourseDoc& doc) { return int(doc.current.tables.Hebanke.CoursesById().size()); }
    // The index counts into CoursesById, and the full course with its classes is fetched by that
    // entry's id.
    static Course At(const CCourseDoc& doc, int index) {
        const HebankeTable& t = doc.current.tables.Hebanke;
        return GetHebankeCourse(t, t.CoursesById()[index].id);
    }
    static constexpr auto WriteVertical = WriteHebankeVertical;
    static constexpr auto WriteHorizontal = WriteHebankeHorizontal;
    static bool Taken(const CCourseDoc& doc, const QString& id) { return HebankeIdTaken(doc, id); }
    // The course and each of its classes take the id; the class count is the classes read.
    static void Add(CCourseDoc& doc, Course& course, const QString& id) {
        course.course.id = id;
        // The class count is set from the classes actually read, and every class entry carries the
        // course id, so the course and its classes share one id.
        course.course.banjishu = int(course.banji.size());
        for (jgHebankeB& b : course.banji) b.id = id;
        doc.ImportHebanke(course);
    }
    static void Remove(CCourseDoc& doc, const Course& course) { doc.DeleteHebanke(course.course.id, 0); }
    static QString LimitText() { return QStringLiteral("支持的合班课已经到达上限,请保存后再试试.."); }
    static constexpr int kHint = kHintHebankeAdded;
};

}  // namespace

// The shared templates drive the layout, import and limits through HebankeKind's members; these
// three functions only choose that kind.
SheetModel ExportHebankeSheet(const CCourseDoc& doc, bool vertical) {
    return ExportCourseKindSheet<HebankeKind>(doc, vertical);
}

QString ImportHebanke(CCourseDoc& doc, const SheetReader& sheet, bool vertical) {
    return ImportCourseKind<HebankeKind>(doc, sheet, vertical);
}

QString ImportHebankeFromExcel(CCourseDoc& doc, const QString& path, bool vertical) {
    return ImportCourseKindFromExcel<HebankeKind>(doc, path, vertical);
}

}  // namespace quorvan

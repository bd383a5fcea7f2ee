// The alternate-week courses' sheets: the export's two layouts and the import that reads them.

#include "document/course_doc.h"
#include "document/view_hints.h"
#include "exchange/imports/course_kind_exchange.h"
#include "exchange/imports/course_sheet.h"

namespace quorvan {

namespace {

constexpr int kDanshuangkeRows = 8;  // rows of a horizontal block

QString WeekText(int ds) { return ds == 1 ? QStringLiteral("单") : QStringLiteral("双"); }

void WriteDanshuangkeVertical(const CCourseDoc& doc, const jgdanshuangke& course, CourseSheetWriter& w,
                              int& row) {
    const DocTables& t = doc.current.tables;
    const int r = std::max(row, 1);
    w.Plain(r, 1, course.id);
    w.Number(r, 2, course.num);
    for (int i = 0; i < course.banji.size(); ++i)
        w.Name(r + i, 3, t.BanjiInfo.GetById(course.banji[i].banji).quancheng);
    for (int i = 0; i < course.kecheng.size(); ++i) {
        const jgDanshuangKeT& e = course.kecheng[i];
        WriteEntryNames(w, doc, r + i, 4, false, e.subject, e.teacher, e.jiaoshi);
        w.Name(r + i, 7, WeekText(e.ds));
        w.Number(r + i, 8, e.renshu);
    }
    const int last = r + std::max<int>({int(course.banji.size()) - 1, int(course.kecheng.size()) - 1, 0});
    w.MergeDown(1, r, last);
    w.MergeDown(2, r, last);
    row = last;
}

int WriteDanshuangkeHorizontal(const CCourseDoc& doc, const jgdanshuangke& course, CourseSheetWriter& w,
                               int& row) {
    const DocTables& t = doc.current.tables;
    const int r = std::max(row, 1);
    const char16_t* labels[kDanshuangkeRows] = {u"编号", u"节数",       u"班级",  u"科目",
                                                u"教师", u"教室(类别)", u"单/双", u"学生人数"};
    for (int i = 0; i < kDanshuangkeRows; ++i) w.Plain(r + i, 1, QString::fromUtf16(labels[i]));
    w.Name(r, 2, course.id);
    w.Number(r + 1, 2, course.num);
    for (int i = 0; i < course.banji.size(); ++i) {
        w.Name(r + 2, 2 + i, t.BanjiInfo.GetById(course.banji[i].banji).quancheng);
    }
    for (int i = 0; i < course.kecheng.size(); ++i) {
        const jgDanshuangKeT& e = course.kecheng[i];
        WriteEntryNames(w, doc, r + 3, 2 + i, true, e.subject, e.teacher, e.jiaoshi);
        w.Name(r + 6, 2 + i, WeekText(e.ds));
        w.Number(r + 7, 2 + i, e.renshu);
    }
    row = r + kDanshuangkeRows;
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
        const int q = p + cells_.MergedRows(p, 1) - 1;
        ReadPeriods(p, 2, lines);
        int r = p;
        for (; r <= q && ReadClass(r, 3, lines); ++r) {
        }
        if (course_.banji.isEmpty()) lines += NoClassLine(r, 3);
        int courseKind = 4;
        for (r = p; r <= q && !cells_.Text(r, 4).isEmpty(); ++r)
            ReadEntry({r, 4}, {r, 5}, {r, 6}, {r, 7}, {r, 8}, courseKind, lines);
        row = q;
        if (!course_.IsValid()) {
            lines += CellLine(r, 4, QStringLiteral("       读取错误,当前的单双周课不符合规则.\r\n"));
        }
        CheckPeriods(r - 1, lines);
        return lines;
    }

    QString ReadHorizontal(int& row) {
        course_ = jgdanshuangke();
        QString lines;
        const int p = std::max(row, 1);
        if (p + 1 <= cells_.RowCount()) ReadPeriods(p + 1, 2, lines);
        int c = 2;
        if (p + 2 <= cells_.RowCount()) {
            for (; c <= cells_.ColumnCount() && ReadClass(p + 2, c, lines); ++c) {
            }
        }
        if (course_.banji.isEmpty()) lines += NoClassLine(p + 2, c);
        int courseKind = 4;
        c = 2;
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
        row = p + kDanshuangkeRows;
        CheckPeriods(p + 7, lines);
        return lines;
    }

  private:
    void AddClass(const QString& id) override { course_.banji.append(jgDanshuangKeB{QString(), id}); }

    void ReadPeriods(int row, int column, QString& lines) {
        course_.num = cells_.Int(row, column);
        if (course_.num < 1)
            lines += CellLine(row, column, QStringLiteral("        读取错误,节数必须大于0 , \r\n"));
    }

    void ReadEntry(At subject, At teacher, At room, At week, At head, int& courseKind, QString& lines) {
        jgDanshuangKeT e;
        bool selfStudy = false;
        if (!cells_.Text(subject.row, subject.column).isEmpty()) {
            e.subject = checks_.Subject(subject.row, subject.column, courseKind, selfStudy, lines);
        }
        e.teacher = checks_.Teacher(teacher.row, teacher.column, selfStudy, lines);
        e.jiaoshi = checks_.RoomKind(room.row, room.column, QStringLiteral("教室(类别)"), lines);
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
        e.renshu = cells_.Int(head.row, head.column);
        course_.kecheng.append(e);
    }

    void CheckPeriods(int row, QString& lines) const {
        CheckFreePeriods(HasPeriodsForDanshuangke(PeriodTablesOf(doc_), course_), course_.num, row,
                         QStringLiteral("      读取错误,当前的单双周课节数大于了当前的剩余节数 ,"
                                        "当前单双周课的所有课程中剩余最小节数为:%d, \t\t\t\t\t\t \r\n"),
                         lines);
    }
};

}  // namespace

SheetModel ExportDanshuangkeSheet(const CCourseDoc& doc, bool across) {
    CourseSheetWriter w;
    const int headings = across ? w.BlockHeadings()
                                : w.Headings({{u"编号", 20},
                                              {u"节数", 0},
                                              {u"班级", 20},
                                              {u"科目", 20},
                                              {u"教师", 20},
                                              {u"教室(类别)", 20},
                                              {u"单/双", 20},
                                              {u"学生人数", 20}});
    const DanshuangkeTable& t = doc.current.tables.DanshuangKe;
    return w.Courses(headings, int(t.Ids().size()), [&](int i, int& row) {
        const jgdanshuangke course = GetDanshuangkeCourse(t, GetDanshuangkeIdAt(t, i).id);
        if (across) return WriteDanshuangkeHorizontal(doc, course, w, row);
        WriteDanshuangkeVertical(doc, course, w, row);
        return 0;
    });
}

QString ImportDanshuangke(CCourseDoc& doc, const SheetReader& sheet, bool across) {
    DanshuangkeSheetReader reader(doc, sheet);
    QStringList added;
    CourseImportSteps steps;
    steps.read = [&](int& row) { return across ? reader.ReadHorizontal(row) : reader.ReadVertical(row); };
    steps.taken = [&](const QString& id) { return DanshuangkeIdTaken(doc, id); };
    steps.add = [&](const QString& id) {
        jgdanshuangke course = reader.Read();
        course.id = id;
        doc.AddDanshuangke(course, 0);
        added << id;
    };
    steps.undo = [&]() {
        for (const QString& id : added) doc.DeleteDanshuangke(id);
    };
    steps.limitText = QStringLiteral("支持的单双周课已经到达上限,请保存后再试试..");
    steps.hint = kHintDanshuangkeAdded;
    return RunCourseImport(doc, sheet, steps);
}

QString ImportDanshuangkeFromExcel(CCourseDoc& doc, const QString& path, bool across) {
    SheetReader sheet;
    const QString error = OpenCourseSheet(sheet, path, !across);
    return error.isEmpty() ? ImportDanshuangke(doc, sheet, across) : error;
}

}  // namespace quorvan

// The combined courses' sheets: the export's two layouts and the import that reads them.

#include "document/course_doc.h"
#include "document/view_hints.h"
#include "exchange/imports/course_kind_exchange.h"
#include "exchange/imports/course_sheet.h"

namespace quorvan {

namespace {

constexpr int kZuhekeRows = 7;  // rows of a horizontal block

void WriteZuhekeVertical(const CCourseDoc& doc, const jgzuheke& course, CourseSheetWriter& w, int& row) {
    const DocTables& t = doc.current.tables;
    const int s = std::max(row, 1);
    w.Plain(s, 1, course.id);
    w.Number(s, 2, course.num);
    for (int j = 0; j < course.banji.size(); ++j)
        w.Name(s + j, 3, t.BanjiInfo.GetById(course.banji[j].banji).quancheng);
    for (int i = 0; i < course.kecheng.size(); ++i) {
        const jgzuheke_kecheng& m = course.kecheng[i];
        WriteEntryNames(w, doc, s + i, 4, false, m.subject, m.teacher, m.jiaoshi);
        w.Number(s + i, 7, m.renshu);
    }
    const int last = s + std::max<int>({int(course.banji.size()), int(course.kecheng.size()), 1}) - 1;
    w.MergeDown(1, s, last);
    w.MergeDown(2, s, last);
    row = last;
}

int WriteZuhekeHorizontal(const CCourseDoc& doc, const jgzuheke& course, CourseSheetWriter& w, int& row) {
    const DocTables& t = doc.current.tables;
    const int s = std::max(row, 1);
    const char16_t* labels[kZuhekeRows] = {u"编号",     u"班级",     u"科目", u"教师",
                                           u"教室类别", u"组合人数", u"节数"};
    for (int i = 0; i < kZuhekeRows; ++i) w.Plain(s + i, 1, QString::fromUtf16(labels[i]));
    for (int j = 0; j < course.banji.size(); ++j) {
        w.Name(s + 1, 2 + j, t.BanjiInfo.GetById(course.banji[j].banji).quancheng);
    }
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

    QString ReadVertical(int& row) {
        course_ = jgzuheke();
        QString lines;
        const int s = std::max(row, 1);
        const int last = s + cells_.MergedRows(s, 1) - 1;
        if (s <= cells_.RowCount()) ReadPeriods(s, 2, lines);
        int r = s;
        for (; r <= last && ReadClass(r, 3, lines); ++r) {
        }
        if (course_.banji.isEmpty()) lines += NoClassLine(r, 3);
        int courseKind = 4;
        for (r = s; r <= last && ReadMember({r, 4}, {r, 5}, {r, 6}, {r, 7}, courseKind, lines); ++r) {
        }
        if (course_.kecheng.size() < 2) lines += TooFewLine(r, 4);
        CheckPeriods(s, lines);
        row = last;
        return lines;
    }

    QString ReadHorizontal(int& row) {
        course_ = jgzuheke();
        QString lines;
        const int s = std::max(row, 1);
        int c = 2;
        for (; c <= cells_.ColumnCount() && s + 1 <= cells_.RowCount() && ReadClass(s + 1, c, lines); ++c) {
        }
        if (course_.banji.isEmpty()) lines += NoClassLine(s + 1, c);
        int courseKind = 4;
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
        row = s + kZuhekeRows;
        CheckPeriods(s + 6, lines);
        return lines;
    }

  private:
    void AddClass(const QString& id) override { course_.banji.append(jgzuheke_banji{id, QString()}); }

    static QString PeriodsLine(int row, int column) {
        return CellLine(row, column, QStringLiteral("        读取错误,组合节数必须大于0 , \r\n"));
    }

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
        if (cells_.Text(subject.row, subject.column).isEmpty()) return false;
        jgzuheke_kecheng m;
        bool selfStudy = false;
        m.subject = checks_.Subject(subject.row, subject.column, courseKind, selfStudy, lines);
        m.teacher = checks_.Teacher(teacher.row, teacher.column, selfStudy, lines);
        if (!m.teacher.isEmpty() && course_.HasTeacher(m.teacher)) {
            lines += CellLine(
                teacher.row, teacher.column,
                QStringLiteral("        读取错误,教师:%s  已经存在,同一组合课内不能有相同的教师\r\n"),
                cells_.Text(teacher.row, teacher.column));
        }
        m.jiaoshi = checks_.RoomKind(room.row, room.column, QStringLiteral("教室类别"), lines);
        m.renshu = cells_.Int(head.row, head.column);
        if (m.renshu < 0) {
            lines += CellLine(head.row, head.column,
                              QStringLiteral("        读取错误,组合人数必须大于等于0 \r\n"));
        }
        course_.kecheng.append(m);
        return true;
    }

    void CheckPeriods(int row, QString& lines) const {
        CheckFreePeriods(HasPeriodsForZuheke(PeriodTablesOf(doc_), course_), course_.num, row,
                         QStringLiteral("      读取错误,当前的组合课节数大于了当前组合课的剩余节数 ,"
                                        "当前组合课的所有课程中剩余最小节数为:%d, \t\t\t\t\t\t \r\n"),
                         lines);
    }
};

}  // namespace

SheetModel ExportZuhekeSheet(const CCourseDoc& doc, bool across) {
    CourseSheetWriter w;
    const int headings = across ? w.BlockHeadings()
                                : w.Headings({{u"编号", 20},
                                              {u"节数", 0},
                                              {u"班级", 20},
                                              {u"科目", 20},
                                              {u"教师", 20},
                                              {u"教室类别", 20},
                                              {u"组合人数", 10}});
    const ZuhekeTable& t = doc.current.tables.zuheke;
    return w.Courses(headings, int(t.Ids().size()), [&](int i, int& row) {
        const jgzuheke course = GetCombinedCourse(t, t.Ids()[i].id);
        if (across) return WriteZuhekeHorizontal(doc, course, w, row);
        WriteZuhekeVertical(doc, course, w, row);
        return 0;
    });
}

QString ImportZuheke(CCourseDoc& doc, const SheetReader& sheet, bool across) {
    ZuhekeSheetReader reader(doc, sheet);
    QList<jgzuheke> added;
    CourseImportSteps steps;
    steps.read = [&](int& row) { return across ? reader.ReadHorizontal(row) : reader.ReadVertical(row); };
    steps.taken = [&](const QString& id) { return ZuhekeIdTaken(doc, id); };
    steps.add = [&](const QString& id) {
        jgzuheke course = reader.Read();
        course.id = id;
        doc.AddZuheke(0, course);
        added << course;
    };
    steps.undo = [&]() {
        for (const jgzuheke& course : added) doc.DeleteZuheke(0, course);
    };
    steps.limitText = QStringLiteral("支持的组合课已经到达上限,请保存后再试试..");
    steps.hint = kHintZuhekeAdded;
    return RunCourseImport(doc, sheet, steps);
}

QString ImportZuhekeFromExcel(CCourseDoc& doc, const QString& path, bool across) {
    SheetReader sheet;
    const QString error = OpenCourseSheet(sheet, path, !across);
    return error.isEmpty() ? ImportZuheke(doc, sheet, across) : error;
}

}  // namespace quorvan

/*
 * Exports class-subject-teacher assignments and teacher workloads as sheets, and imports
 * assignments back. Each export puts headings in row 1 and data from row 2, freezes panes at (2,
 * 2) and draws a thin frame over the used range. The two imports share AssignmentImport and
 * RunAssignmentImport. A per-row callback turns cells into ids and hands each triple to Add, which
 * checks it against the document before adding it, and the counts feed the result message.
 * ImportXuankeWithNum reads the column layout that ExportXuankeGrid writes with periods;
 * ImportXuankeRows reads the four columns that ExportXuankeRows writes.
 */
#include "forms/assignment/presenters/assignment_exchange.h"

#include "document/course_doc.h"
#include "document/view_hints.h"
#include "exchange/imports/base_record_import.h"
#include "exchange/imports/sheet_exchange.h"
#include "forms/assignment/presenters/assignment_sheet.h"
#include "forms/assignment/presenters/teacher_xuanke_form.h"
#include "model/code_texts.h"
#include "model/value_conversions.h"

namespace quorvan {

namespace {

SheetFormat Aligned(SheetVAlign vertical) {
    SheetFormat format;
    format.horizontal = SheetHAlign::kCenter;
    format.vertical = vertical;
    return format;
}

// A header cell: its column's width, centred at the top.
void HeaderCell(SheetModel& sheet, int column, const QString& text, double width) {
    sheet.SetColumnWidth(column, column, width);
    sheet.FormatCell(1, column, Aligned(SheetVAlign::kTop));
    sheet.SetText(1, column, text);
}

// Thin borders over rows 1 to `rows` and columns 1 to `columns`, in the given RGB colour, which is
// black by default.
void Frame(SheetModel& sheet, int rows, int columns, std::optional<uint32_t> color = 0x000000) {
    SheetFormat border;
    border.border = SheetBorderWeight::kThin;
    border.borderColor = color;
    sheet.FormatRange({1, 1, rows, columns}, border);
}

// The subjects the class layouts show: every kind but self-study, in id order.
QList<jgSubjectInfo> TaughtSubjects(const CCourseDoc& doc) {
    QList<jgSubjectInfo> subjects;
    for (const jgSubjectInfo& subject : doc.current.tables.SubjectInfo.ById()) {
        if (subject.type != 4) subjects << subject;
    }
    return subjects;
}

// The first assignment of a class subject in class order, if any.
std::optional<jgTeacherXuanke> FirstAssignment(const CCourseDoc& doc, const QString& banji,
                                               const QString& subject) {
    const TeacherXuankeTable& assignments = doc.current.tables.TeacherXuanke;
    // The index is in class order and negative when the pair has no assignment. Only this first
    // one is used, so further assignments of the same pair do not appear in the exports.
    const int first = assignments.FindFirstByBanjiSubject(banji, subject);
    if (first < 0) return std::nullopt;
    return assignments.GetAtInBanjiOrder(first);
}

// Suffix for the grid heading when periods are shown. Kinds other than 1 to 3 get none, and
// without periods CourseKindText is used instead.
QString KindLabel(int kind) {
    switch (kind) {
        case 1:
            return QStringLiteral(" (正课)");
        case 2:
            return QStringLiteral(" (早读)");
        case 3:
            return QStringLiteral(" (晚自习)");
        default:
            return QString();
    }
}

}  // namespace

// With periods, subject k takes two columns: the teacher at 2 + 2k and the periods at 3 + 2k. With
// 3 subjects the frame spans columns 1 to 7; without periods it spans columns 1 to 4. Class j goes
// to row j + 2. The heading puts the subject id after the last line break, which is where the
// import reads it.
SheetModel ExportXuankeGrid(const CCourseDoc& doc, bool withPeriods) {
    const DocTables& tables = doc.current.tables;
    const QList<jgSubjectInfo> subjects = TaughtSubjects(doc);
    const QList<jgBanjiInfo>& classes = tables.BanjiInfo.ById();
    const int width = withPeriods ? 2 : 1;
    SheetModel sheet;
    sheet.FreezePanes(2, 2);
    for (int k = 0; k < subjects.size(); ++k) {
        const jgSubjectInfo& subject = subjects[k];
        const int column = 2 + width * k;
        const QString kind = withPeriods ? KindLabel(subject.type) : CourseKindText(subject.type);
        HeaderCell(sheet, column,
                   subject.quancheng + QStringLiteral("\r\n") + kind + QStringLiteral("\r\n") + subject.id,
                   8);
        if (withPeriods) {
            sheet.SetColumnWidth(column + 1, column + 1, 5);
            SheetFormat centred;
            centred.horizontal = SheetHAlign::kCenter;
            sheet.FormatCell(1, column + 1, centred);
            sheet.SetText(1, column + 1, QStringLiteral("节数"));
        }
    }
    sheet.SetRowHeight(1, 1, 15);
    sheet.SetColumnWidth(1, 1, 12);
    for (int j = 0; j < classes.size(); ++j) {
        const int row = j + 2;
        sheet.SetRowHeight(row, row, 15);
        sheet.FormatCell(row, 1, Aligned(SheetVAlign::kTop));
        sheet.SetText(row, 1, ClassHeading(classes[j]));
        for (int k = 0; k < subjects.size(); ++k) {
            const auto assignment = FirstAssignment(doc, classes[j].id, subjects[k].id);
            if (!assignment) continue;
            const int column = 2 + width * k;
            sheet.FormatCell(row, column, Aligned(SheetVAlign::kCenter));
            // A teacher without a full name leaves the cell formatted but empty.
            const QString teacher = tables.TeacherInfo.GetById(assignment->teacher).quancheng;
            if (!teacher.isEmpty()) sheet.SetText(row, column, teacher);
            if (withPeriods) {
                sheet.FormatCell(row, column + 1, Aligned(SheetVAlign::kCenter));
                sheet.SetNumber(row, column + 1, assignment->num);
            }
        }
    }
    Frame(sheet, static_cast<int>(classes.size()) + 1, static_cast<int>(subjects.size()) * width + 1);
    // This overrides the height of 15 set earlier for row 1.
    sheet.SetRowHeight(1, 1, 33);
    return sheet;
}

// Rows are written only for class-subject pairs that GradeXuanke holds; a negative Find means
// none. Find's result is an index into that table and is used with GetAt. Periods come from the
// first assignment when there is one; otherwise they come from the GradeXuanke entry, and the
// teacher column stays blank.
SheetModel ExportXuankeRows(const CCourseDoc& doc) {
    const DocTables& tables = doc.current.tables;
    const QList<jgSubjectInfo> subjects = TaughtSubjects(doc);
    SheetModel sheet;
    sheet.FreezePanes(2, 2);
    const QStringList headers = {QStringLiteral("班级"), QStringLiteral("科目"), QStringLiteral("周课时"),
                                 QStringLiteral("教师")};
    for (int c = 0; c < headers.size(); ++c) HeaderCell(sheet, c + 1, headers[c], 8);
    int row = 2;
    for (const jgBanjiInfo& banji : tables.BanjiInfo.ById()) {
        for (const jgSubjectInfo& subject : subjects) {
            const int hours = tables.GradeXuanke.Find(banji.id, subject.id);
            if (hours < 0) continue;
            for (int c = 1; c <= 4; ++c) sheet.FormatCell(row, c, Aligned(SheetVAlign::kTop));
            sheet.SetRowHeight(row, row, 28);
            sheet.SetText(row, 1, ClassHeading(banji));
            sheet.SetText(row, 2, SubjectHeading(subject));
            if (const auto assignment = FirstAssignment(doc, banji.id, subject.id)) {
                sheet.SetNumber(row, 3, assignment->num);
                const QString teacher = tables.TeacherInfo.GetById(assignment->teacher).quancheng;
                if (!teacher.isEmpty()) sheet.SetText(row, 4, teacher);
            } else {
                sheet.SetNumber(row, 3, tables.GradeXuanke.GetAt(hours).num);
            }
            ++row;
        }
    }
    // `row` ends one past the last data row, so the frame covers the headings and every data row.
    // With no data it covers the headings only.
    Frame(sheet, row - 1, 4);
    sheet.SetRowHeight(1, 1, 33);
    return sheet;
}

// A teacher's assignments form a run of indexes from FindFirstByTeacher to FindLastByTeacher. Each
// assignment takes three columns (class, subject, periods) from column 3 on. For example, three
// assignments fill columns 3 to 11, and `last` becomes 11.
SheetModel ExportTeacherXuanke(const CCourseDoc& doc) {
    const DocTables& tables = doc.current.tables;
    const TeacherXuankeTable& assignments = tables.TeacherXuanke;
    SheetModel sheet;
    sheet.FreezePanes(2, 2);
    const QStringList headers = {QStringLiteral("教师"), QStringLiteral("总节数"), QStringLiteral("班级"),
                                 QStringLiteral("科目"), QStringLiteral("节数")};
    for (int c = 0; c < headers.size(); ++c) HeaderCell(sheet, c + 1, headers[c], 8);
    sheet.SetRowHeight(1, 1, 15);
    sheet.SetColumnWidth(1, 1, 12);
    const QList<jgTeacherInfo>& teachers = tables.TeacherInfo.ById();
    // Starting at 6 keeps the frame at least as wide as the headings and one assignment, even when
    // no teacher has any.
    int last = 6;
    for (int j = 0; j < teachers.size(); ++j) {
        const int row = j + 2;
        sheet.SetRowHeight(row, row, 15);
        sheet.FormatCell(row, 1, Aligned(SheetVAlign::kTop));
        sheet.SetText(row, 1, teachers[j].quancheng);
        sheet.FormatCell(row, 2, Aligned(SheetVAlign::kCenter));
        sheet.SetNumber(row, 2, assignments.SumNumOfTeacher(teachers[j].id));
        const int first = assignments.FindFirstByTeacher(teachers[j].id);
        int column = 3;
        // The `first >= 0` test stops the loop for a teacher without assignments.
        for (int at = first; first >= 0 && at <= assignments.FindLastByTeacher(teachers[j].id); ++at) {
            const jgTeacherXuanke a = assignments.GetAt(at);
            for (int c = column; c < column + 3; ++c) sheet.FormatCell(row, c, Aligned(SheetVAlign::kCenter));
            const QString banji = tables.BanjiInfo.GetById(a.banji).quancheng;
            const QString subject = tables.SubjectInfo.GetById(a.subject).quancheng;
            if (!banji.isEmpty()) sheet.SetText(row, column, banji);
            if (!subject.isEmpty()) sheet.SetText(row, column + 1, subject);
            sheet.SetNumber(row, column + 2, a.num);
            column += 3;
        }
        last = std::max(last, column - 1);
    }
    const int rows = static_cast<int>(teachers.size()) + 1;
    Frame(sheet, rows, last);
    SheetFormat shrink;
    shrink.shrinkToFit = true;
    sheet.FormatRange({1, 1, rows, last}, shrink);
    return sheet;
}

SheetModel ExportGongzuoliang(const CCourseDoc& doc) {
    QList<jgteacher_gongzuoliang> loads;
    // Writes one row per workload entry, in the order GetAllTeacherWorkloads returns them.
    doc.GetAllTeacherWorkloads(loads);
    SheetModel sheet;
    sheet.FreezePanes(2, 2);
    const QStringList headers = {QStringLiteral("姓名"), QStringLiteral("正课节数"),
                                 QStringLiteral("早读节数"), QStringLiteral("晚自习节数"),
                                 QStringLiteral("总节数")};
    for (int c = 0; c < headers.size(); ++c) HeaderCell(sheet, c + 1, headers[c], 12);
    int row = 2;
    for (const jgteacher_gongzuoliang& load : loads) {
        for (int c = 1; c <= 5; ++c) sheet.FormatCell(row, c, Aligned(SheetVAlign::kTop));
        const QString name = doc.current.tables.TeacherInfo.GetById(load.teacher).quancheng;
        if (!name.isEmpty()) sheet.SetText(row, 1, name);
        sheet.SetNumber(row, 2, WorkloadSlot(load, jgteacher_gongzuoliang::kZhengke));
        sheet.SetNumber(row, 3, WorkloadSlot(load, jgteacher_gongzuoliang::kZaodu));
        sheet.SetNumber(row, 4, WorkloadSlot(load, jgteacher_gongzuoliang::kWanzixi));
        sheet.SetNumber(row, 5, WorkloadTotal(load));
        ++row;
    }
    // Dark blue frame: red 0, green 0, blue 170.
    Frame(sheet, row - 1, 5, 0x0000AA);
    return sheet;
}

namespace {

// What one imported assignment needs; counts it as added or already held. False when a rule skips it.
struct AssignmentImport {
    // `added` counts triples written to the document; `held` counts triples already present.
    CCourseDoc& doc;
    int added = 0;
    int held = 0;

    QString ClassId(const CellValue& cell) const { return KnownId(cell, doc.current.tables.BanjiInfo); }
    QString SubjectId(const CellValue& cell) const { return KnownId(cell, doc.current.tables.SubjectInfo); }
    // The id after the cell's last line break when `table` holds it; "" otherwise.
    template <class Table>
    static QString KnownId(const CellValue& cell, const Table& table) {
        // The id is the text after the last line break of the cleaned cell, so a heading that ends
        // with the id on its own line yields that id.
        const QString id = IdAfterLastLineBreak(CleanName(VariantToText(cell)));
        return table.FindById(id) >= 0 ? id : QString();
    }
    QString TeacherId(const CellValue& cell) const {
        const QString name = CleanName(VariantToText(cell));
        if (name.isEmpty()) return QString();
        const TeacherInfoTable& teachers = doc.current.tables.TeacherInfo;
        // Teachers are matched by full name; when names repeat, the first one in name order wins.
        const int at = teachers.FindFirstByName(name);
        return at < 0 ? QString() : teachers.GetAtInNameOrder(at).id;
    }
    // A triple already held is counted as such before its periods are weighed against what remains
    // (they are part of what is given out), so a sheet read back counts every assignment it holds.
    bool Add(const jgTeacherXuanke& a) {
        // A pair missing from GradeXuanke is skipped and counted nowhere.
        if (!doc.current.tables.GradeXuanke.Has(a.banji, a.subject)) return false;
        if (doc.current.tables.TeacherXuanke.Contains(a)) {
            ++held;
            return false;
        }
        int remaining = 0;
        doc.GetRemainingPeriods(a.banji, a.subject, remaining);
        // For example, with 5 periods remaining, a triple of 6 is skipped uncounted, while one of
        // 5 is added.
        if (a.num > remaining) return false;
        doc.AddTeacherXuanke(a, 0);
        ++added;
        return true;
    }
};

// `subjects` and `step` only shape the refusal text for unreadable headings. A row counts as taken
// when the callback returns true. The result is -1 when ImportSheetFile returns a negative value,
// and otherwise the number added; held triples are not included.
int RunAssignmentImport(CCourseDoc& doc, Prompt& prompt, const QString& path, SubjectHeadings subjects,
                        int step,
                        const std::function<bool(AssignmentImport&, const SheetReader&, int)>& row) {
    AssignmentImport run{doc};
    ImportTexts texts;
    texts.refusal = [&](const SheetReader& sheet) { return UnreadHeadingsText(sheet, doc, subjects, step); };
    // `run` is captured by reference, so the message reads the counts after every row.
    texts.resultOf = [&run](int) {
        return QStringLiteral("共导入成功%1门任课\r\n有%2门任课已有").arg(run.added).arg(run.held);
    };
    const int result = ImportSheetFile(
        doc, prompt, path, texts, kHintTeacherXuankeAdded, [&](const SheetReader& sheet, int r, UndoList&) {
            return row(run, sheet, r) ? RowOutcome::kTaken : RowOutcome::kSkipped;
        });
    return result < 0 ? -1 : run.added;
}

}  // namespace

// Each row holds a class id in column 1. Subjects run across row 1 in every second column from 2,
// with the teacher at (r, c) and the periods at (r, c + 1). A row is taken when any of its pairs
// was added.
int ImportXuankeWithNum(CCourseDoc& doc, Prompt& prompt, const QString& path) {
    return RunAssignmentImport(doc, prompt, path, SubjectHeadings::kAcross, 2,
                               [](AssignmentImport& run, const SheetReader& sheet, int r) {
                                   const QString banji = run.ClassId(sheet.Cell(r, 1));
                                   if (banji.isEmpty()) return false;
                                   bool any = false;
                                   for (int c = 2; c <= sheet.ColumnCount(); c += 2) {
                                       const QString subject = run.SubjectId(sheet.Cell(1, c));
                                       if (subject.isEmpty()) continue;
                                       const QString teacher = run.TeacherId(sheet.Cell(r, c));
                                       if (teacher.isEmpty()) continue;
                                       const int periods = VariantToInt(sheet.Cell(r, c + 1));
                                       if (periods <= 0) continue;
                                       // Add is called before `|| any`, so every column is still
                                       // tried after an earlier one was added.
                                       any = run.Add({periods, teacher, banji, subject, {}, {}}) || any;
                                   }
                                   return any;
                               });
}

int ImportXuankeRows(CCourseDoc& doc, Prompt& prompt, const QString& path) {
    return RunAssignmentImport(
        doc, prompt, path, SubjectHeadings::kDown, 1,
        [](AssignmentImport& run, const SheetReader& sheet, int r) {
            const QString banji = run.ClassId(sheet.Cell(r, 1));
            if (banji.isEmpty()) return false;
            const QString subject = run.SubjectId(sheet.Cell(r, 2));
            if (subject.isEmpty()) return false;
            const int periods = VariantToInt(sheet.Cell(r, 3));
            // Pairs missing from GradeXuanke are refused here, before the teacher is looked up.
            if (periods <= 0 || !run.doc.current.tables.GradeXuanke.Has(banji, subject)) return false;
            const QString teacher = run.TeacherId(sheet.Cell(r, 4));
            if (teacher.isEmpty()) return false;
            return run.Add({periods, teacher, banji, subject, {}, {}});
        });
}

}  // namespace quorvan

/*
 * Produces the subject distribution. SubjectFenbuPicks and SubjectFenbuGrades supply the choices.
 * CountSubjectFenbu gathers, per timeslice, the classes that have the subject there. The records
 * feed SubjectFenbuCell and SubjectFenbuTip for the grid and FillSubjectFenbuSheet for the export;
 * each is found again by timeslice code through RecordAt's linear scan.
 */
#include "statistics/presenters/subject_fenbu.h"

#include "model/code_texts.h"
#include "sheet/sheet_model.h"

namespace quorvan {

namespace {

// The short names of the classes, a separator after every `perLine`-th.
QString ClassNames(const BanjiInfoSet& classes, int perLine) {
    QString text;
    int n = 0;
    for (const jgBanjiInfo& b : classes.ById()) {
        text += b.Jiancheng + u' ';
        // Every name is followed by a space, and a line break goes after every perLine-th name;
        // seven classes with perLine 5 give "A B C D E \r\nF G ".
        if (++n % perLine == 0) text += QStringLiteral("\r\n");
    }
    return text;
}

SheetFont NamedFont(const char* name, double size) {
    SheetFont font;
    font.name = QString::fromUtf8(name);
    font.size = size;
    return font;
}

// A text of the week sheet: written, then all its characters in 仿宋 12.
void WeekText(SheetModel& sheet, int row, int column, const QString& text) {
    sheet.SetText(row, column, text);
    sheet.FormatCharacters(row, column, 1, static_cast<int>(text.size()), NamedFont("仿宋", 12));
}

// Returns the first record whose timeslice code equals the code, or null when there is none; a
// null leaves the cell or tip empty.
const jgSubjectFenbu* RecordAt(const QList<jgSubjectFenbu>& results, int code) {
    for (const jgSubjectFenbu& r : results)
        if (r.ts.Code() == code) return &r;
    return nullptr;
}

}  // namespace

QList<PickItem> SubjectFenbuPicks(const CCourseDoc& doc, int kind, const QString& typed) {
    QList<PickItem> picks;
    const QString filter = TypedFilterText(typed);
    const SubjectInfoTable& subjects = doc.current.tables.SubjectInfo;
    for (int i = 0; i < subjects.Count(); ++i) {
        const jgSubjectInfo s = subjects.GetAtInPinyinOrder(i);
        if (kind != kAllKinds && kind != s.type) continue;
        if (!MatchesTypedFilter(s.quancheng, filter, TypedMatch::kInitialsOnly)) continue;
        const QString tag = CourseKindText(s.type);
        picks.append({s.id, tag.isEmpty() ? s.quancheng : s.quancheng + u'[' + tag + u']'});
    }
    return picks;
}

QList<PickItem> SubjectFenbuGrades(const CCourseDoc& doc) {
    QList<PickItem> grades{{QString(), QStringLiteral("全校")}};
    const QList<jgGradeInfo>& all = doc.current.tables.GradeInfo.ById();
    for (int i = all.size() - 1; i >= 0; --i) grades.append({all[i].id, all[i].quancheng});
    return grades;
}

QList<jgSubjectFenbu> CountSubjectFenbu(const CCourseDoc& doc, const QString& subject,
                                        const QStringList& grades) {
    QList<jgSubjectFenbu> results;
    const CourseAllSet& courses = doc.current.CourseAll;
    const BanjiInfoSet& classes = doc.current.tables.BanjiInfo;
    for (const Timeslice& ts : doc.current.SchoolInfo.timeslice_info.Items()) {
        jgSubjectFenbu record;
        record.ts = ts;
        // The subject's lessons at this timeslice occupy indices first to last of the subject
        // order. When first is below 0 there are none, and the loop never runs.
        const int first = courses.FindFirstSubjectAt(subject, ts);
        const int last = courses.FindLastSubjectAt(subject, ts);
        for (int i = first; first >= 0 && i <= last; ++i) {
            const QString banji = courses.GetAtInSubjectOrder(i).banji;
            // A class with several lessons of the subject in the same timeslice is added only
            // once.
            if (record.banji.FindById(banji) >= 0) continue;
            // A class counts only when the text BanjiTextById gives for it is among the chosen
            // grades.
            if (grades.contains(BanjiTextById(banji, classes))) record.banji.Add(classes.GetById(banji));
        }
        results.append(record);
    }
    return results;
}

CourseCellContent SubjectFenbuCell(const jgSubjectFenbu& record) {
    CourseCellContent content;
    int j = 0;
    // Names 1 to 5 go to text0 and names 6 to 10 go to text1; at the eleventh name, ".." is
    // appended and the loop stops. With 12 classes this gives five names, then five names plus
    // "..", then "共12班". An empty record leaves every text empty.
    for (const jgBanjiInfo& b : record.banji.ById()) {
        if (j >= 10) {
            content.block1.text1 += QStringLiteral("..");
            break;
        }
        (j < 5 ? content.block1.text0 : content.block1.text1) += b.Jiancheng + u' ';
        content.block1.text2 = QString::asprintf("共%d班", record.banji.Count());
        ++j;
    }
    // With more than ten classes the loop broke at the eleventh, and text2 is set again to the
    // total; it already held the same count from the earlier passes.
    if (record.banji.Count() > 10) content.block1.text2 = QString::asprintf("共%d班", record.banji.Count());
    return content;
}

QString SubjectFenbuTip(const QList<jgSubjectFenbu>& results, Timeslice ts) {
    const jgSubjectFenbu* r = RecordAt(results, ts.Code());
    return r == nullptr ? QString() : ClassNames(r->banji, 10);
}

void FillSubjectFenbuSheet(SheetModel& sheet, const jgSchoolInfo& school,
                           const QList<jgSubjectFenbu>& results) {
    const int z = school.zaodunum, m = school.Mornum, a = school.Aftnum, e = school.Evenum;
    const XingqiInfoTable& days = school.xingqi_info;
    // Column 1 holds the part labels, column 2 the period numbers, and columns 3 to last one
    // column per day. So last is the day count plus 2; five days give columns 3 to 7.
    const int last = days.Count() + 2;
    SheetFormat centred;
    centred.horizontal = SheetHAlign::kCenter;
    sheet.SetColumnWidth(1, 1, 5);
    sheet.SetColumnWidth(2, 2, 15);
    for (int c = 3; c <= last; ++c) sheet.SetColumnWidth(c, c, 20);
    sheet.SetRowHeight(1, 2, 20);
    sheet.FormatRange({1, 1, 1, last}, centred);
    sheet.SetRowHeight(3, 3, 30);
    sheet.FormatRange({3, 1, 3, 2}, centred);
    sheet.Merge({1, 1, 1, last});
    sheet.Merge({2, 1, 2, last});
    sheet.Merge({3, 1, 3, 2});
    SheetFormat title;
    title.font = NamedFont("黑体", 20);
    sheet.FormatCell(1, 1, title);
    sheet.SetText(1, 1, QString());
    WeekText(sheet, 3, 1, QStringLiteral("           星期\r\n课节"));
    SheetFormat left;
    left.horizontal = SheetHAlign::kLeft;
    sheet.FormatCell(3, 1, left);
    for (int i = 0; i < days.Count(); ++i) WeekText(sheet, 3, i + 3, days.GetAtInFourthOrder(i).quancheng);
    SheetFormat classCell;
    classCell.font = NamedFont("仿宋", 8);

    int row = 4;
    // Morning rows are 50 high when the school has morning reading and 30 otherwise.
    // Morning-reading, afternoon and evening rows are always 50.
    const int height = z > 0 ? 50 : 30;
    // One part of the day: its rows, the column-1 label merged over them, "第%d节" in column 2, the classes.
    const auto part = [&](int part, int periods, const QString& label, bool numbered) {
        if (periods <= 0) return;
        const int first = row;
        for (int k = 1; k <= periods; ++k, ++row) {
            sheet.SetRowHeight(row, row, part == 0 || part == 1 ? (part == 0 ? 50 : height) : 50);
            sheet.FormatCell(row, 2, centred);
            if (numbered) WeekText(sheet, row, 2, QString::asprintf("第%d节", k));
            for (int i = 0; i < days.Count(); ++i) {
                // The code looked up is day*100 + part*10 + period; day 3, afternoon (part 2),
                // period 4 gives 324. A code with no record leaves the cell blank.
                const jgSubjectFenbu* r =
                    RecordAt(results, days.GetAtInFourthOrder(i).tian * 100 + part * 10 + k);
                if (r == nullptr) continue;
                sheet.FormatCell(row, i + 3, classCell);
                sheet.SetText(row, i + 3, ClassNames(r->banji, 5));
            }
        }
        // The label cell spans the part's rows only when there are at least two. A single
        // morning-reading period instead spans columns 1 and 2 and gets no "第1节".
        if (row - 1 > first) sheet.Merge({first, 1, row - 1, 1});
        if (part == 0 && periods == 1) sheet.Merge({first, 1, first, 2});
        WeekText(sheet, first, 1, label);
    };
    const auto band = [&](const QString& text) {
        sheet.SetRowHeight(row, row, 20);
        sheet.FormatCell(row, 2, centred);
        sheet.Merge({row, 1, row, last});
        WeekText(sheet, row, 1, text);
        ++row;
    };
    part(0, z, z == 1 ? QStringLiteral("早读") : QStringLiteral("早\r\n\r\n读"), z > 1);
    part(1, m, QStringLiteral("上\r\n\r\n午"), true);
    // The midday band appears only when there are morning periods and afternoon periods. The
    // activity band also appears when only evening periods follow.
    if (z + m > 0 && a > 0) band(QStringLiteral("午 间 休 息"));
    part(2, a, QStringLiteral("下\r\n\r\n午"), true);
    if (z + m > 0 && (a > 0 || e > 0)) band(QStringLiteral("课 外 活 动"));
    part(3, e, QStringLiteral("晚\r\n\r\n上"), true);
    // t is the last row written, so the borders run from header row 3 down to it.
    const int t = row - 1;
    SheetFormat table;
    table.border = SheetBorderWeight::kThin;
    table.horizontal = SheetHAlign::kCenter;
    sheet.FormatRange({3, 1, t, last}, table);
    SheetFormat corner = left;
    corner.diagonalDown = SheetBorderWeight::kThin;
    sheet.FormatCell(3, 1, corner);
    // The row just below the table gets height 0.
    sheet.SetRowHeight(t + 1, t + 1, 0);
}

}  // namespace quorvan

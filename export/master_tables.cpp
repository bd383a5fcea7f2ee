/*
 * Builds the master tables as sheet models from the document's current timetable data.
 * ClassCellTexts and TeacherCellTexts turn the run of lessons a class or teacher has at one
 * timeslice into two texts: subjects with rooms, and the people or classes on the other side.
 * Where a school-wide fixed lesson applies, its title replaces the first text. ClassesAcross puts
 * the classes in columns, with days, half-days and periods down the rows. EntriesDown puts any
 * list of entries in rows, with the days across, and asks a callback for each cell. The public
 * builders only choose rows per period, column widths, entries and the cell function.
 */
#include "export/master_tables.h"

#include <QStringList>
#include <algorithm>
#include <array>
#include <functional>

#include "document/course_doc.h"
#include "model/pinyin_order.h"
#include "model/text_util.h"

namespace quorvan {

namespace {

QString ShortOrFull(const QString& shortName, const QString& fullName) {
    return shortName.isEmpty() ? fullName : shortName;
}

// The three texts one side of a cell is built from; the second side is filled only by kind 3 runs.
struct CellParts {
    QString subjects, teachers, rooms;
};

// The lessons of a run, `first` to `last` of one order of the course set; none when `first` is -1.
template <class At>
QList<jgCourseAll> LessonRun(int first, int last, At at) {
    // A `last` below `first` also gives an empty run; `at` is called once per index, in ascending
    // order.
    QList<jgCourseAll> run;
    for (int i = first; first >= 0 && i <= last; ++i) run << at(i);
    return run;
}

// The first text S1 + R1 + " " + S2 + R2, or the fixed lesson's title given; the second T1 + " " + T2.
MasterCellTexts JoinCellParts(const CellParts& one, const CellParts& two, const QString* fixedTitle) {
    MasterCellTexts texts;
    // Without any lessons both sides are empty, so the first text is a single blank and so is the
    // second. A fixed title replaces only the first text, and the teachers still fill the second.
    texts.first = fixedTitle ? *fixedTitle : one.subjects + one.rooms + u' ' + two.subjects + two.rooms;
    texts.second = one.teachers + u' ' + two.teachers;
    return texts;
}

// The names the cell texts use.
struct MasterNames {
    const CCourseDoc& doc;
    bool shortNames;

    // The short name with the short-name option when there is one, else the full name.
    QString SubjectByOption(const QString& id) const {
        const jgSubjectInfo s = doc.current.tables.SubjectInfo.GetById(id);
        return shortNames && !s.Jiancheng.isEmpty() ? s.Jiancheng : s.quancheng;
    }
    // Prefers the short name whatever the option says; the multi-lesson kinds 3 and 5 use this,
    // while single lessons follow the option.
    QString SubjectByPreference(const QString& id) const {
        const jgSubjectInfo s = doc.current.tables.SubjectInfo.GetById(id);
        return ShortOrFull(s.Jiancheng, s.quancheng);
    }
    QString RoomName(const QString& id) const {
        const jgJiaoshiBanjiInfo r = GetRoomById(doc.current.tables.JiaoshiBanjiInfo, id);
        return ShortOrFull(r.Jiancheng, r.quancheng);
    }
    // "[" + the room's name + "]", or "" without a room.
    QString RoomMark(const QString& id) const {
        return id.isEmpty() ? QString() : QStringLiteral("[") + RoomName(id) + QStringLiteral("]");
    }
};

// When `vertical` is false, the vertical alignment is left at the format's default.
SheetFormat Centred(bool vertical) {
    SheetFormat f;
    f.horizontal = SheetHAlign::kCenter;
    if (vertical) f.vertical = SheetVAlign::kCenter;
    return f;
}

// Writes a label merged over a block, centred.
void Label(SheetModel& sheet, const SheetRange& block, const QString& text, bool vertical = true) {
    // Only the top-left cell of the merged block gets the format and the text.
    sheet.Merge(block);
    sheet.FormatCell(block.top, block.left, Centred(vertical));
    sheet.SetText(block.top, block.left, text);
}

// The frame of both tables: black thin lines, centred, shrink to fit.
void FrameMaster(SheetModel& sheet, int lastRow, int lastColumn) {
    // The range runs from row 1 and column 1 to the last day's last row or column, so the
    // separator after the last day stays outside the frame.
    SheetFormat f;
    f.border = SheetBorderWeight::kThin;
    f.borderColor = 0;
    f.horizontal = SheetHAlign::kCenter;
    f.shrinkToFit = true;
    sheet.FormatRange({1, 1, lastRow, lastColumn}, f);
}

// Periods per half-day, indexed 0 to 3 as the timeslice's part, matching the labels 早读, 上午, 下午 and
// 晚上 the builders write.
std::array<int, 4> PeriodCounts(const CCourseDoc& doc) {
    const jgSchoolInfo& s = doc.current.SchoolInfo;
    return {s.zaodunum, s.Mornum, s.Aftnum, s.Evenum};
}

}  // namespace

// Reads the class's lessons at the timeslice in class order, from the first to the last index the
// course set reports. The first lesson's type chooses how the run is written; an empty run counts
// as kind 0 and leaves both sides empty.
MasterCellTexts ClassCellTexts(const CCourseDoc& doc, const QString& banji, const Timeslice& ts,
                               bool shortNames) {
    const DocTables& t = doc.current.tables;
    const CourseAllSet& all = doc.current.CourseAll;
    const QList<jgCourseAll> run = LessonRun(all.FindFirstBanjiAt(banji, ts), all.FindLastBanjiAt(banji, ts),
                                             [&all](int i) { return all.GetAtInBanjiOrder(i); });
    const MasterNames names{doc, shortNames};
    auto teacherName = [&](const QString& id) { return t.TeacherInfo.GetById(id).quancheng; };

    CellParts one, two;
    const int kind = run.isEmpty() ? 0 : run.first().type;
    switch (kind) {
        // Kinds 1, 2 and 4 show the first lesson only: kind 2 adds "(合班)" after the teacher, and
        // kind 4 leaves the teacher out.
        case 1:
        case 2:
        case 4: {
            const jgCourseAll& c = run.first();
            one.subjects = names.SubjectByOption(c.subject);
            if (kind != 4)
                one.teachers = teacherName(c.teacher) + (kind == 2 ? QStringLiteral("(合班)") : QString());
            one.rooms = names.RoomMark(c.JiaoshiBanji);
            break;
        }
        case 3: {
            // Kind 3 splits the run by `ds` into side 1 and side 2. Each side joins its lessons'
            // subjects, teachers and rooms with '-', with bare room names on side 1 and bracketed
            // ones on side 2.
            for (int side : {1, 2}) {
                CellParts& part = side == 1 ? one : two;
                QList<jgCourseAll> list;
                for (const jgCourseAll& c : run) {
                    if (c.ds == side) list << c;
                }
                for (int i = 0; i < list.size(); ++i) {
                    const jgCourseAll& c = list[i];
                    part.subjects += names.SubjectByPreference(c.subject);
                    if (!c.teacher.isEmpty()) part.teachers += teacherName(c.teacher);
                    if (!c.JiaoshiBanji.isEmpty()) {
                        part.rooms +=
                            side == 1 ? names.RoomName(c.JiaoshiBanji) : names.RoomMark(c.JiaoshiBanji);
                    }
                    // Every part gets a '-' between lessons, even a part the lesson added nothing
                    // to. Side 1 lessons A in room R and B without a room give subjects "A-B" and
                    // rooms "R-".
                    if (i + 1 < list.size()) {
                        part.subjects += u'-';
                        part.rooms += u'-';
                        part.teachers += u'-';
                    }
                }
                // The marker is added even when the side has no lessons, so a kind 3 cell always
                // carries both "(单)" and "(双)" in its second text.
                part.teachers += side == 1 ? QStringLiteral("(单)") : QStringLiteral("(双)");
            }
            break;
        }
        // Kind 5 joins every lesson of the run on one side. A missing teacher or room is written
        // as three blanks, so each position in the '-' separated lists still has an entry.
        case 5:
            for (int i = 0; i < run.size(); ++i) {
                const jgCourseAll& c = run[i];
                one.subjects += names.SubjectByPreference(c.subject);
                one.teachers += c.teacher.isEmpty() ? QStringLiteral("   ") : teacherName(c.teacher);
                one.rooms +=
                    c.JiaoshiBanji.isEmpty() ? QStringLiteral("   ") : names.RoomName(c.JiaoshiBanji);
                if (i + 1 < run.size()) {
                    one.subjects += u'-';
                    one.teachers += u'-';
                    one.rooms += u'-';
                }
            }
            break;
        default:
            break;
    }
    // A school-wide fixed lesson at the same day, period and part puts its title into a class
    // cell's first text whatever the run holds.
    const int fixed = FindQuanxiaoGudingke(t.quanxiao_gudingke, ts.day, ts.period, ts.part);
    const QString title = fixed >= 0 ? GetQuanxiaoGudingkeAt(t.quanxiao_gudingke, fixed).biaoti : QString();
    return JoinCellParts(one, two, fixed >= 0 ? &title : nullptr);
}

namespace {

// The classes across the top, the days, half-days and periods down the side; `k` rows per period,
// `classWidth` the width of a class's column.
SheetModel ClassesAcross(const CCourseDoc& doc, const MasterTableOptions& options, int k, double classWidth) {
    SheetModel sheet;
    const QList<jgBanjiInfo>& classes = doc.current.tables.BanjiInfo.ById();
    const QList<jgXingqiInfo>& days = doc.current.SchoolInfo.xingqi_info.ByTian();
    const std::array<int, 4> counts = PeriodCounts(doc);
    const int periods = counts[0] + counts[1] + counts[2] + counts[3];
    // Columns 1 to 3 hold day, half-day and period, and class i sits in column 4 + i.
    const int lastColumn = 3 + int(classes.size());
    sheet.Select({2, 4, 2, 4});
    sheet.FreezePanes(2, 4);
    for (int i = 0; i < classes.size(); ++i) {
        sheet.SetColumnWidth(4 + i, 4 + i, classWidth);
        sheet.FormatCell(1, 4 + i, Centred(false));
        sheet.SetText(1, 4 + i, classes[i].Jiancheng);
    }
    // The \r\n breaks stack each half-day label down its merged block: one break for the
    // morning-reading label, two for the others.
    const char16_t* labels[] = {u"早\r\n读", u"上\r\n\r\n午", u"下\r\n\r\n午", u"晚\r\n\r\n上"};
    int lastRow = 1;
    for (int d = 0; d < days.size(); ++d) {
        // Day d takes k * periods rows from s to e, then one merged separator row. With k 2 and
        // counts 1, 4, 4, 0 (periods 9), day 0 fills rows 2 to 19, row 20 separates, and day 1
        // starts at row 21.
        const int s = 2 + d * (k * periods + 1);
        const int e = s + k * periods - 1;
        sheet.SetColumnWidth(1, 1, 6);
        Label(sheet, {s, 1, e, 1}, days[d].quancheng);
        sheet.Merge({e + 1, 1, e + 1, lastColumn});
        int r = s;
        for (int h = 0; h < 4; ++h) {
            if (counts[h] <= 0) continue;
            // A single morning-reading period gets no period label; its "早 读" label spans columns
            // 2 and 3 over just k rows.
            const bool singleReading = h == 0 && counts[0] == 1;
            if (singleReading) {
                sheet.SetColumnWidth(2, 3, 6);
                Label(sheet, {r, 2, r + k - 1, 3}, QStringLiteral("早 读"));
            } else {
                sheet.SetColumnWidth(2, 2, 6);
                Label(sheet, {r, 2, r + k * counts[h] - 1, 2}, QString::fromUtf16(labels[h]));
            }
            // Periods are numbered from 1 within each half-day, and the half-day index h is passed
            // as the timeslice's part.
            for (int p = 1; p <= counts[h]; ++p) {
                if (!singleReading) {
                    sheet.SetColumnWidth(3, 3, 10);
                    Label(sheet, {r, 3, r + k - 1, 3}, QStringLiteral("第%1节").arg(p));
                }
                for (int i = 0; i < classes.size(); ++i) {
                    const MasterCellTexts texts =
                        ClassCellTexts(doc, classes[i].id, Timeslice(days[d].tian, p, h), options.shortNames);
                    sheet.SetText(r, 4 + i, texts.first);
                    // The second text goes one row below the first; with k above 2 the remaining
                    // rows of the period stay empty.
                    if (options.teacherRows) sheet.SetText(r + 1, 4 + i, texts.second);
                }
                r += k;
            }
        }
        // The last row is the last day's final period row; with no days it stays 1, so the frame
        // covers only the class row.
        lastRow = e;
    }
    FrameMaster(sheet, lastRow, lastColumn);
    return sheet;
}

// One entry down the side: its heading and its cell texts at a timeslice.
struct DownEntry {
    QString id;
    QString heading;
};
using CellTextsOf = std::function<MasterCellTexts(const QString& id, const Timeslice& ts)>;

// The entries down the side, the days, half-days and periods across the top.
SheetModel EntriesDown(const CCourseDoc& doc, const MasterTableOptions& options,
                       const QList<DownEntry>& entries, const CellTextsOf& textsOf) {
    SheetModel sheet;
    const QList<jgXingqiInfo>& days = doc.current.SchoolInfo.xingqi_info.ByTian();
    const std::array<int, 4> counts = PeriodCounts(doc);
    const int periods = counts[0] + counts[1] + counts[2] + counts[3];
    // Rows 1 to 3 hold the day, half-day and period headings. Entry i takes k rows from row 4 + k
    // * i, with its heading merged down column 1.
    const int k = options.teacherRows ? 2 : 1;
    const int n = int(entries.size());
    const int lastRow = options.teacherRows ? 3 + 2 * n : 4 + n;
    sheet.Select({4, 2, 4, 2});
    sheet.FreezePanes(4, 2);
    for (int i = 0; i < n; ++i) {
        sheet.SetColumnWidth(1, 1, 12);
        Label(sheet, {4 + k * i, 1, 4 + k * i + k - 1, 1}, entries[i].heading, false);
    }
    const char16_t* labels[] = {u"早 读", u"上 午", u"下 午", u"晚 上"};
    int lastColumn = 1;
    for (int d = 0; d < days.size(); ++d) {
        // Day d takes one column per period from c to ce, then a separator column of width 2
        // merged down all rows. With periods 9, day 0 fills columns 2 to 10, column 11 separates,
        // and day 1 starts at column 12.
        const int c = 2 + d * (periods + 1);
        const int ce = c + periods - 1;
        Label(sheet, {1, c, 1, ce}, days[d].quancheng);
        sheet.Merge({1, ce + 1, lastRow, ce + 1});
        sheet.SetColumnWidth(ce + 1, ce + 1, 2);
        int col = c;
        for (int h = 0; h < 4; ++h) {
            if (counts[h] <= 0) continue;
            const bool singleReading = h == 0 && counts[0] == 1;
            // A single morning-reading period merges rows 2 and 3 of its one column for the label
            // and gets no period number.
            if (singleReading) {
                Label(sheet, {2, col, 3, col}, QString::fromUtf16(labels[0]));
            } else {
                Label(sheet, {2, col, 2, col + counts[h] - 1}, QString::fromUtf16(labels[h]));
            }
            for (int p = 1; p <= counts[h]; ++p) {
                if (!singleReading) {
                    sheet.FormatCell(3, col, Centred(true));
                    sheet.SetText(3, col, QStringLiteral("第%1节").arg(p));
                }
                for (int i = 0; i < n; ++i) {
                    // The callback gets the entry's id, so the same grid serves classes and
                    // teachers.
                    const MasterCellTexts texts = textsOf(entries[i].id, Timeslice(days[d].tian, p, h));
                    sheet.SetText(4 + k * i, col, texts.first);
                    if (options.teacherRows) sheet.SetText(4 + k * i + 1, col, texts.second);
                }
                ++col;
            }
        }
        lastColumn = ce;
    }
    FrameMaster(sheet, lastRow, lastColumn);
    return sheet;
}

}  // namespace

SheetModel ClassMasterAcross(const CCourseDoc& doc, const MasterTableOptions& options) {
    return ClassesAcross(doc, options, options.teacherRows ? 2 : 1, 12);
}

SheetModel SchoolAffairsLog(const CCourseDoc& doc, const MasterTableOptions& options) {
    // k is one more than in ClassMasterAcross, while ClassesAcross fills at most two rows per
    // period, so the extra row stays blank.
    return ClassesAcross(doc, options, options.teacherRows ? 3 : 2, 8);
}

SheetModel ClassMasterDown(const CCourseDoc& doc, const MasterTableOptions& options) {
    // Classes in id order, each headed by its short name, with the same cell texts as the across
    // table.
    QList<DownEntry> entries;
    for (const jgBanjiInfo& banji : doc.current.tables.BanjiInfo.ById())
        entries.append({banji.id, banji.Jiancheng});
    return EntriesDown(doc, options, entries, [&](const QString& id, const Timeslice& ts) {
        return ClassCellTexts(doc, id, ts, options.shortNames);
    });
}

// Same shape as ClassCellTexts, but the lessons are read in teacher order and the second text
// names classes instead of teachers.
MasterCellTexts TeacherCellTexts(const CCourseDoc& doc, const QString& teacher, const Timeslice& ts,
                                 bool shortNames) {
    const DocTables& t = doc.current.tables;
    const CourseAllSet& all = doc.current.CourseAll;
    const QList<jgCourseAll> run =
        LessonRun(all.FindFirstTeacherAt(teacher, ts), all.FindLastTeacherAt(teacher, ts),
                  [&all](int i) { return all.GetAtInTeacherOrder(i); });
    const MasterNames names{doc, shortNames};
    auto classShort = [&](const QString& id) { return t.BanjiInfo.GetById(id).Jiancheng; };
    CellParts one, two;
    const int kind = run.isEmpty() ? 0 : run.first().type;
    switch (kind) {
        // Kind 1 puts the first lesson's class short name where a class cell has the teacher.
        case 1:
            one.subjects = names.SubjectByOption(run.first().subject);
            one.teachers = classShort(run.first().banji);
            one.rooms = names.RoomMark(run.first().JiaoshiBanji);
            break;
        // Kind 2 lists the class of every lesson in the run, each followed by a blank, and takes
        // the room of the last lesson.
        case 2:
            one.subjects = names.SubjectByOption(run.first().subject);
            for (const jgCourseAll& c : run) one.teachers += classShort(c.banji) + u' ';
            one.rooms = names.RoomMark(run.last().JiaoshiBanji);
            break;
        case 3:
            // Kind 3 uses only the first lesson of each side. Its classes come from the record its
            // DanshuangID points to, not from the run: short name or else full name, joined by
            // blanks.
            for (int side : {1, 2}) {
                CellParts& part = side == 1 ? one : two;
                const auto found = std::find_if(run.begin(), run.end(),
                                                [side](const jgCourseAll& c) { return c.ds == side; });
                // A side without a lesson gets no text and no "(单)"/"(双)" marker, unlike in the
                // class cell.
                if (found == run.end()) continue;
                part.subjects += names.SubjectByPreference(found->subject);
                if (!found->JiaoshiBanji.isEmpty()) part.rooms += names.RoomMark(found->JiaoshiBanji);
                QStringList classes;
                for (const jgDanshuangKeB& b :
                     GetDanshuangkeCourse(t.DanshuangKe, found->DanshuangID).banji) {
                    const jgBanjiInfo info = t.BanjiInfo.GetById(b.banji);
                    classes << ShortOrFull(info.Jiancheng, info.quancheng);
                }
                part.teachers +=
                    classes.join(u' ') + (side == 1 ? QStringLiteral("(单)") : QStringLiteral("(双)"));
            }
            break;
        // Kind 5 joins subjects and rooms with no separator. Each class name carries its own
        // trailing blank and one more blank goes between lessons, so classes C1 and C2 give "C1
        // C2 ". A lesson without a class gives three blanks.
        case 5:
            for (int i = 0; i < run.size(); ++i) {
                const jgCourseAll& c = run[i];
                one.subjects += names.SubjectByPreference(c.subject);
                one.teachers += c.banji.isEmpty() ? QStringLiteral("   ") : classShort(c.banji) + u' ';
                if (!c.JiaoshiBanji.isEmpty()) one.rooms += names.RoomName(c.JiaoshiBanji);
                if (i + 1 < run.size()) one.teachers += u' ';
            }
            break;
        // Kind 4, like any kind not listed, leaves every part of a teacher's cell empty.
        default:
            break;
    }
    // The fixed lesson stands in a teacher's cell only when shown in teacher timetables.
    const int fixed = FindQuanxiaoGudingke(t.quanxiao_gudingke, ts.day, ts.period, ts.part);
    const jgquanxiao_gudingke record =
        fixed >= 0 ? GetQuanxiaoGudingkeAt(t.quanxiao_gudingke, fixed) : jgquanxiao_gudingke();
    const bool shown = fixed >= 0 && record.teacher_xianshi != 0;
    return JoinCellParts(one, two, shown ? &record.biaoti : nullptr);
}

SheetModel TeacherMaster(const CCourseDoc& doc, const MasterTableOptions& options,
                         const QStringList& teacherIds) {
    const TeacherInfoTable& teachers = doc.current.tables.TeacherInfo;
    QList<DownEntry> entries;
    // Ids the teacher table does not find are dropped; an id given twice gives two rows.
    for (const QString& id : teacherIds) {
        if (teachers.FindById(id) < 0) continue;
        const jgTeacherInfo teacher = teachers.GetById(id);
        entries.append({teacher.id, teacher.quancheng});
    }
    // Sorting happens after the lookup, on the full name used as the heading.
    SortByPinyin(entries, [](const DownEntry& e) { return e.heading; });
    return EntriesDown(doc, options, entries, [&](const QString& id, const Timeslice& ts) {
        return TeacherCellTexts(doc, id, ts, options.shortNames);
    });
}

}  // namespace quorvan

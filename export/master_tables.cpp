#include "export/master_tables.h"

#include <array>

#include "document/course_doc.h"

namespace quorvan {

namespace {

QString ShortOrFull(const QString& shortName, const QString& fullName) {
    return shortName.isEmpty() ? fullName : shortName;
}

struct CellParts {
    QString subjects, teachers, rooms;
};

SheetFormat Centred(bool vertical) {
    SheetFormat f;
    f.horizontal = SheetHAlign::kCenter;
    if (vertical) f.vertical = SheetVAlign::kCenter;
    return f;
}

// Writes a label merged over a block, centred.
void Label(SheetModel& sheet, const SheetRange& block, const QString& text, bool vertical = true) {
    sheet.Merge(block);
    sheet.FormatCell(block.top, block.left, Centred(vertical));
    sheet.SetText(block.top, block.left, text);
}

// The frame of both tables: black thin lines, centred, shrink to fit.
void FrameMaster(SheetModel& sheet, int lastRow, int lastColumn) {
    SheetFormat f;
    f.border = SheetBorderWeight::kThin;
    f.borderColor = 0;
    f.horizontal = SheetHAlign::kCenter;
    f.shrinkToFit = true;
    sheet.FormatRange({1, 1, lastRow, lastColumn}, f);
}

std::array<int, 4> PeriodCounts(const CCourseDoc& doc) {
    const jgSchoolInfo& s = doc.current.SchoolInfo;
    return {s.zaodunum, s.Mornum, s.Aftnum, s.Evenum};
}

}  // namespace

MasterCellTexts ClassCellTexts(const CCourseDoc& doc, const QString& banji, const Timeslice& ts,
                               bool shortNames) {
    const DocTables& t = doc.current.tables;
    const CourseAllSet& all = doc.current.CourseAll;
    QList<jgCourseAll> run;
    const int first = all.FindFirstBanjiAt(banji, ts);
    if (first >= 0) {
        const int last = all.FindLastBanjiAt(banji, ts);
        for (int i = first; i <= last; ++i) run << all.GetAtInBanjiOrder(i);
    }
    auto subjectByOption = [&](const QString& id) {
        const jgSubjectInfo s = t.SubjectInfo.GetById(id);
        return shortNames && !s.Jiancheng.isEmpty() ? s.Jiancheng : s.quancheng;
    };
    auto subjectByPreference = [&](const QString& id) {
        const jgSubjectInfo s = t.SubjectInfo.GetById(id);
        return ShortOrFull(s.Jiancheng, s.quancheng);
    };
    auto roomName = [&](const QString& id) {
        const jgJiaoshiBanjiInfo r = GetRoomById(t.JiaoshiBanjiInfo, id);
        return ShortOrFull(r.Jiancheng, r.quancheng);
    };
    auto roomMark = [&](const QString& id) {
        return id.isEmpty() ? QString() : QStringLiteral("[") + roomName(id) + QStringLiteral("]");
    };
    auto teacherName = [&](const QString& id) { return t.TeacherInfo.GetById(id).quancheng; };

    CellParts one, two;
    const int kind = run.isEmpty() ? 0 : run.first().type;
    switch (kind) {
        case 1:
        case 2:
        case 4: {
            const jgCourseAll& c = run.first();
            one.subjects = subjectByOption(c.subject);
            if (kind != 4)
                one.teachers = teacherName(c.teacher) + (kind == 2 ? QStringLiteral("(合班)") : QString());
            one.rooms = roomMark(c.JiaoshiBanji);
            break;
        }
        case 3: {
            for (int side : {1, 2}) {
                CellParts& part = side == 1 ? one : two;
                QList<jgCourseAll> list;
                for (const jgCourseAll& c : run) {
                    if (c.ds == side) list << c;
                }
                for (int i = 0; i < list.size(); ++i) {
                    const jgCourseAll& c = list[i];
                    part.subjects += subjectByPreference(c.subject);
                    if (!c.teacher.isEmpty()) part.teachers += teacherName(c.teacher);
                    if (!c.JiaoshiBanji.isEmpty()) {
                        part.rooms += side == 1 ? roomName(c.JiaoshiBanji) : roomMark(c.JiaoshiBanji);
                    }
                    if (i + 1 < list.size()) {
                        part.subjects += u'-';
                        part.rooms += u'-';
                        part.teachers += u'-';
                    }
                }
                part.teachers += side == 1 ? QStringLiteral("(单)") : QStringLiteral("(双)");
            }
            break;
        }
        case 5:
            for (int i = 0; i < run.size(); ++i) {
                const jgCourseAll& c = run[i];
                one.subjects += subjectByPreference(c.subject);
                one.teachers += c.teacher.isEmpty() ? QStringLiteral("   ") : teacherName(c.teacher);
                one.rooms += c.JiaoshiBanji.isEmpty() ? QStringLiteral("   ") : roomName(c.JiaoshiBanji);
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
    MasterCellTexts texts;
    texts.first = one.subjects + one.rooms + u' ' + two.subjects + two.rooms;
    const int fixed = FindQuanxiaoGudingke(t.quanxiao_gudingke, ts.day, ts.period, ts.part);
    if (fixed >= 0) texts.first = GetQuanxiaoGudingkeAt(t.quanxiao_gudingke, fixed).biaoti;
    texts.second = one.teachers + u' ' + two.teachers;
    return texts;
}

SheetModel ClassMasterAcross(const CCourseDoc& doc, const MasterTableOptions& options) {
    SheetModel sheet;
    const QList<jgBanjiInfo>& classes = doc.current.tables.BanjiInfo.ById();
    const QList<jgXingqiInfo>& days = doc.current.SchoolInfo.xingqi_info.ByTian();
    const std::array<int, 4> counts = PeriodCounts(doc);
    const int periods = counts[0] + counts[1] + counts[2] + counts[3];
    const int k = options.teacherRows ? 2 : 1;
    const int lastColumn = 3 + int(classes.size());
    sheet.Select({2, 4, 2, 4});
    sheet.FreezePanes(2, 4);
    for (int i = 0; i < classes.size(); ++i) {
        sheet.SetColumnWidth(4 + i, 4 + i, 12);
        sheet.FormatCell(1, 4 + i, Centred(false));
        sheet.SetText(1, 4 + i, classes[i].Jiancheng);
    }
    const char16_t* labels[] = {u"早\r\n读", u"上\r\n\r\n午", u"下\r\n\r\n午", u"晚\r\n\r\n上"};
    int lastRow = 1;
    for (int d = 0; d < days.size(); ++d) {
        const int s = 2 + d * (k * periods + 1);
        const int e = s + k * periods - 1;
        sheet.SetColumnWidth(1, 1, 6);
        Label(sheet, {s, 1, e, 1}, days[d].quancheng);
        sheet.Merge({e + 1, 1, e + 1, lastColumn});
        int r = s;
        for (int h = 0; h < 4; ++h) {
            if (counts[h] <= 0) continue;
            const bool singleReading = h == 0 && counts[0] == 1;
            if (singleReading) {
                sheet.SetColumnWidth(2, 3, 6);
                Label(sheet, {r, 2, r + k - 1, 3}, QStringLiteral("早 读"));
            } else {
                sheet.SetColumnWidth(2, 2, 6);
                Label(sheet, {r, 2, r + k * counts[h] - 1, 2}, QString::fromUtf16(labels[h]));
            }
            for (int p = 1; p <= counts[h]; ++p) {
                if (!singleReading) {
                    sheet.SetColumnWidth(3, 3, 10);
                    Label(sheet, {r, 3, r + k - 1, 3}, QStringLiteral("第%1节").arg(p));
                }
                for (int i = 0; i < classes.size(); ++i) {
                    const MasterCellTexts texts =
                        ClassCellTexts(doc, classes[i].id, Timeslice(days[d].tian, p, h), options.shortNames);
                    sheet.SetText(r, 4 + i, texts.first);
                    if (options.teacherRows) sheet.SetText(r + 1, 4 + i, texts.second);
                }
                r += k;
            }
        }
        lastRow = e;
    }
    FrameMaster(sheet, lastRow, lastColumn);
    return sheet;
}

SheetModel ClassMasterDown(const CCourseDoc& doc, const MasterTableOptions& options) {
    SheetModel sheet;
    const QList<jgBanjiInfo>& classes = doc.current.tables.BanjiInfo.ById();
    const QList<jgXingqiInfo>& days = doc.current.SchoolInfo.xingqi_info.ByTian();
    const std::array<int, 4> counts = PeriodCounts(doc);
    const int periods = counts[0] + counts[1] + counts[2] + counts[3];
    const int k = options.teacherRows ? 2 : 1;
    const int n = int(classes.size());
    const int lastRow = options.teacherRows ? 3 + 2 * n : 4 + n;
    sheet.Select({4, 2, 4, 2});
    sheet.FreezePanes(4, 2);
    for (int i = 0; i < n; ++i) {
        sheet.SetColumnWidth(1, 1, 12);
        Label(sheet, {4 + k * i, 1, 4 + k * i + k - 1, 1}, classes[i].Jiancheng, false);
    }
    const char16_t* labels[] = {u"早 读", u"上 午", u"下 午", u"晚 上"};
    int lastColumn = 1;
    for (int d = 0; d < days.size(); ++d) {
        const int c = 2 + d * (periods + 1);
        const int ce = c + periods - 1;
        Label(sheet, {1, c, 1, ce}, days[d].quancheng);
        sheet.Merge({1, ce + 1, lastRow, ce + 1});
        sheet.SetColumnWidth(ce + 1, ce + 1, 2);
        int col = c;
        for (int h = 0; h < 4; ++h) {
            if (counts[h] <= 0) continue;
            const bool singleReading = h == 0 && counts[0] == 1;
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
                    const MasterCellTexts texts =
                        ClassCellTexts(doc, classes[i].id, Timeslice(days[d].tian, p, h), options.shortNames);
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

}  // namespace quorvan

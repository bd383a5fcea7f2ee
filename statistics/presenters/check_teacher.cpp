/*
 * Answers the busy-teacher query. CheckTeachers sorts the chosen periods and splits every teacher
 * of the document into busy and free by whether any lesson of theirs falls in one of those
 * periods. CheckTeacherRows turns either list into form rows, optionally for one research group,
 * and FillCheckTeacherSheet writes a list with each teacher's details into a spreadsheet.
 */
#include "statistics/presenters/check_teacher.h"

#include <algorithm>

#include "sheet/sheet_model.h"

namespace quorvan {

bool CheckTeachers(const CCourseDoc& doc, const QList<Timeslice>& periods, CheckTeacherResult& result) {
    if (periods.isEmpty()) return false;
    QList<Timeslice> sorted = periods;
    // Sorting by code stores the periods in one order whatever order they were picked in; stable
    // keeps duplicates in place.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](Timeslice a, Timeslice b) { return a.Code() < b.Code(); });
    // The result is replaced only after the empty check, so a refused call leaves the previous
    // result as it was.
    result = CheckTeacherResult{sorted, {}, {}};
    const TeacherInfoTable& teachers = doc.current.tables.TeacherInfo;
    for (int i = 0; i < teachers.Count(); ++i) {
        const jgTeacherInfo t = teachers.GetAtInPinyinOrder(i);
        // One lesson at any of the periods makes the teacher busy; any_of stops at the first one
        // found.
        const bool busy = std::any_of(sorted.begin(), sorted.end(), [&](Timeslice ts) {
            return doc.current.CourseAll.HasTeacherAt(t.id, ts);
        });
        (busy ? result.busy : result.free).Insert(t);
    }
    return true;
}

QList<FormRow> CheckTeacherRows(const CCourseDoc& doc, const TeacherInfoTable& teachers,
                                const QString& group) {
    QList<FormRow> rows;
    const JiaoyanInfoTable& groups = doc.current.tables.JiaoyanzuInfo;
    for (int i = 0; i < teachers.Count(); ++i) {
        const jgTeacherInfo t = teachers.GetAtInPinyinOrder(i);
        if (!group.isEmpty() && t.jiaoyanzu != group) continue;
        // Each row is keyed by teacher id, with full name, research group name and phone as its
        // cells.
        rows.append({t.id, {t.quancheng, groups.GetById(t.jiaoyanzu).quancheng, t.phone}, {}});
    }
    return rows;
}

void FillCheckTeacherSheet(SheetModel& sheet, const CCourseDoc& doc, const TeacherInfoTable& teachers,
                           const QList<Timeslice>* busyPeriods) {
    sheet.FreezePanes(2, 2);
    const struct {
        const char* title;
        double width;
    } columns[] = {{"教师ID", 12}, {"教师全称", 12}, {"简称", 6},      {"教研组", 15},      {"次要分组", 15},
                   {"职称", 15},   {"电话", 15},     {"基本节数", 15}, {"当前课程情况", 50}};
    // The ninth column, the lesson description, is written only when periods are given.
    const int count = busyPeriods != nullptr ? 9 : 8;
    SheetFormat text;
    text.textFormat = true;
    // Columns A (id) and G (phone) are formatted as text, so their values are not taken as
    // numbers.
    sheet.FormatColumns(1, 1, text);
    sheet.FormatColumns(7, 7, text);
    for (int c = 0; c < count; ++c) {
        sheet.SetColumnWidth(c + 1, c + 1, columns[c].width);
        sheet.SetText(1, c + 1, QString::fromUtf8(columns[c].title));
    }
    const DocTables& tables = doc.current.tables;
    int r = 2;
    for (int i = 0; i < teachers.Count(); ++i, ++r) {
        const jgTeacherInfo t = teachers.GetAtInPinyinOrder(i);
        sheet.SetText(r, 1, t.id);
        sheet.SetText(r, 2, t.quancheng);
        sheet.SetText(r, 3, t.Jiancheng);
        sheet.SetText(r, 4, tables.JiaoyanzuInfo.GetById(t.jiaoyanzu).quancheng);
        // The secondary group is also looked up in the research-group table; an empty one leaves
        // column E blank.
        if (!t.grade.isEmpty()) sheet.SetText(r, 5, tables.JiaoyanzuInfo.GetById(t.grade).quancheng);
        // The title is written only when its id is found; otherwise column F stays blank.
        if (tables.zhicheng_info.FindById(t.zhicheng) >= 0)
            sheet.SetText(r, 6, tables.zhicheng_info.GetById(t.zhicheng).quancheng);
        sheet.SetText(r, 7, t.phone);
        sheet.SetNumber(r, 8, t.jiben_num);
        if (busyPeriods != nullptr) sheet.SetText(r, 9, doc.DescribeCoursesAt(t.id, *busyPeriods));
    }
    SheetFormat block;
    block.horizontal = SheetHAlign::kCenter;
    block.vertical = SheetVAlign::kTop;
    block.border = SheetBorderWeight::kThin;
    block.borderColor = 0x000000;
    // Only columns A to D are framed; with no teacher r - 1 is 1 and the header row alone is
    // framed.
    sheet.FormatRange({1, 1, std::max(1, r - 1), 4}, block);
}

}  // namespace quorvan

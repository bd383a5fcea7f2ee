#pragma once
// The decisions of the busy-teacher query "检测课节有课的教师": which teachers have a lesson (of any kind,
// either week side) in one of the chosen periods and which are free, the two lists filtered by research
// group, and the export of either table with the teachers' details (the busy one also describing the
// lessons at the chosen periods).

#include <QList>

#include "document/course_doc.h"
#include "forms/basic/presenters/basic_form.h"

namespace quorvan {

class SheetModel;

struct CheckTeacherResult {
    QList<Timeslice> periods;  // those of the last check, in code order
    TeacherInfoTable busy;
    TeacherInfoTable free;
};

// Refused (false, nothing changed) without a period: the caller shows "请在左边的课程表里至少选中一节课。".
bool CheckTeachers(const CCourseDoc& doc, const QList<Timeslice>& periods, CheckTeacherResult& result);
inline QString NoPeriodChosenText() { return QStringLiteral("请在左边的课程表里至少选中一节课。"); }

// A list's rows in pinyin order ("全称", "教研组", "电话"), keyed by teacher id; with a group id only the
// teachers whose research group it is (the secondary group does not count).
QList<FormRow> CheckTeacherRows(const CCourseDoc& doc, const TeacherInfoTable& teachers,
                                const QString& group);

// The export: B2 frozen; "教师ID", "教师全称", "简称", "教研组", "次要分组", "职称", "电话", "基本节数" and,
// for the busy table, "当前课程情况"; a row per teacher in pinyin order; A1 to D of the last row centred,
// top-aligned and bordered.
void FillCheckTeacherSheet(SheetModel& sheet, const CCourseDoc& doc, const TeacherInfoTable& teachers,
                           const QList<Timeslice>* busyPeriods);

}  // namespace quorvan

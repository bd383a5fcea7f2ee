// The edits of the school's week: timetable name, periods per part of day, weekdays, the school's
// cells, period times and school-wide fixed lessons. Shrinking the week removes what refers to the
// removed days, cells or periods through the document's own delete operations.

#include "document/course_doc.h"
#include "document/view_hints.h"

namespace quorvan {
namespace {

// View-update hints of this file and of the tables its cascades go through.

// Cell codes hold one digit of period.

// Calls `remove` for every record of a copy of `items` that `matches`, from the last to the first, so
// that the removals never disturb the walk.
template <class List, class Match, class Remove>
void RemoveMatching(const List& items, Match matches, Remove remove) {
    const List copy = items;
    for (auto i = copy.size() - 1; i >= 0; --i) {
        if (matches(copy[i])) remove(copy[i]);
    }
}

int32_t* PeriodCountOf(jgSchoolInfo& school, int part) {
    switch (part) {
        case 0:
            return &school.zaodunum;
        case 1:
            return &school.Mornum;
        case 2:
            return &school.Aftnum;
        case 3:
            return &school.Evenum;
        default:
            return nullptr;
    }
}

// The period-count setters: the count of part of day `part` becomes `count`; the weekly limits of the
// periods beyond it go, and with no period left, the weekly limits of the part of day.
bool SetPeriodCount(CCourseDoc& doc, int part, int count) {
    int32_t* field = PeriodCountOf(doc.MutableCurrent().SchoolInfo, part);
    if (field == nullptr || count > kHintClassAdded) return false;
    doc.SetModifiedFlag();
    *field = count;

    DocTables& t = doc.MutableCurrent().tables;
    const auto beyond = [part, count](const Timeslice& ts) { return ts.part == part && ts.period > count; };
    RemoveMatching(
        t.SubjectResWeekKejieNum.Items(),
        [&](const jgSubjectResWeekKejieNum& r) { return beyond(r.Timeslice); },
        [&](const jgSubjectResWeekKejieNum& r) { doc.DeleteSubjectResWeekKejieNum(r, 0); });
    RemoveMatching(
        t.TeacherResWeekKejieNum.Items(),
        [&](const jgTeacherResWeekKejieNum& r) { return beyond(r.Timeslice); },
        [&](const jgTeacherResWeekKejieNum& r) { doc.DeleteTeacherResWeekKejieNum(r, 0); });
    if (count <= 0) {
        RemoveMatching(
            t.SubjectResWeekWubieNum.Items(),
            [part](const jgSubjectResWeekWubieNum& r) { return r.Wubie == part; },
            [&](const jgSubjectResWeekWubieNum& r) { doc.DeleteSubjectResWeekWubieNum(r, 0); });
        RemoveMatching(
            t.TeacherResWeekWubieNum.Items(),
            [part](const jgTeacherResWeekWubieNum& r) { return r.Wubie == part; },
            [&](const jgTeacherResWeekWubieNum& r) { doc.DeleteTeacherResWeekWubieNum(r, 0); });
    }

    doc.UpdateAllViews(kHintSubjectResWeekKejieNumDeleted);
    doc.UpdateAllViews(kHintSubjectResWeekWubieNumDeleted);
    doc.UpdateAllViews(kHintTeacherWeekKejieNumDeleted);
    doc.UpdateAllViews(kHintTeacherWeekWubieNumDeleted);
    doc.UpdateAllViews(kHintHintPeriodCountBase + part);
    return true;
}

// A cell the school can schedule: a day of the cycle, a part of day and a one-digit period.
bool IsSchoolCell(const Timeslice& ts) {
    return ts.day >= 1 && ts.part >= 0 && ts.part <= 3 && ts.period >= 1 && ts.period <= kHintClassAdded;
}

}  // namespace

void CCourseDoc::SetCourseName(const QString& name) {
    current_.SchoolInfo.CourseName = name;
    SetCourseNameField(name);
    SetModifiedFlag();
    UpdateAllViews(kHintHintCourseName);
}

void CCourseDoc::SetSchoolName(const QString& name) {
    current_.SchoolInfo.SchoolName = name;
    SetModifiedFlag();
    UpdateAllViews(24);
}

void CCourseDoc::SetSchoolJiancheng(const QString& name) {
    current_.SchoolInfo.SchoolJiancheng = name;
    SetModifiedFlag();
    UpdateAllViews(24);
}

void CCourseDoc::SetTermStart(const OleDate& date) {
    current_.SchoolInfo.Kaixueriqi = date;
    SetModifiedFlag();
    UpdateAllViews(26);
}

void CCourseDoc::SetWeekDayNum(int count) {
    current_.SchoolInfo.WeekDayNum = count;
    SetModifiedFlag();
    UpdateAllViews(27);
}

bool CCourseDoc::SetZaoduNum(int count) { return SetPeriodCount(*this, 0, count); }
bool CCourseDoc::SetMorNum(int count) { return SetPeriodCount(*this, 1, count); }
bool CCourseDoc::SetAftNum(int count) { return SetPeriodCount(*this, 2, count); }
bool CCourseDoc::SetEveNum(int count) { return SetPeriodCount(*this, 3, count); }

// ---- weekdays ----

void CCourseDoc::AddXingqiInfo(jgXingqiInfo day, int notify) {
    EditTable(notify, kHintHintXingqiAdded, [&] {
        current_.tables.XingqiInfo.Insert(day);
        current_.SchoolInfo.xingqi_info = current_.tables.XingqiInfo;
    });
}

bool CCourseDoc::DeleteXingqiInfo(int notify, jgXingqiInfo day) {
    DocTables& t = current_.tables;
    if (!t.XingqiInfo.Contains(day.tian)) return false;
    const int32_t tian = day.tian;
    RemoveMatching(
        t.SubjectResDayNum.Items(), [tian](const jgSubjectResDayNum& r) { return r.Xingqi == tian; },
        [this](const jgSubjectResDayNum& r) { DeleteSubjectResDayNum(r, 0); });
    RemoveMatching(
        t.TeacherResDayNum.Items(), [tian](const jgTeacherResDayNum& r) { return r.Xingqi == tian; },
        [this](const jgTeacherResDayNum& r) { DeleteTeacherResDayNum(r, 0); });
    RemoveMatching(
        t.quanxiao_gudingke.Items(), [tian](const jgquanxiao_gudingke& r) { return r.ts.day == tian; },
        [this](const jgquanxiao_gudingke& r) { DeleteQuanxiaoGudingke(r, 0); });

    t.XingqiInfo.RemoveByTian(tian);
    current_.SchoolInfo.xingqi_info = t.XingqiInfo;
    SetModifiedFlag();

    UpdateAllViews(kHintSubjectResDayNumDeleted);
    Announce(notify, kHintHintXingqiDeleted);
    UpdateAllViews(kHintTeacherDayNumDeleted);
    UpdateAllViews(kHintHintGudingkeDeleted);
    return true;
}

bool CCourseDoc::ModifyXingqiInfo(jgXingqiInfo day, int notify) {
    return EditTable(notify, kHintHintXingqiModified, [&] {
        if (!current_.tables.XingqiInfo.Modify(day)) return false;
        current_.SchoolInfo.xingqi_info = current_.tables.XingqiInfo;
        return true;
    });
}

// ---- the school's cells ----

bool CCourseDoc::AddTimeslice(Timeslice ts) {
    if (!IsSchoolCell(ts)) return false;
    current_.tables.TimesliceInfo.Insert(ts);
    current_.SchoolInfo.timeslice_info = current_.tables.TimesliceInfo;
    SetModifiedFlag();
    UpdateAllViews(kHintHintTimesliceAdded);
    return true;
}

bool CCourseDoc::DeleteTimeslice(Timeslice ts) {
    DocTables& t = current_.tables;
    if (!t.TimesliceInfo.Remove(ts)) return false;
    current_.SchoolInfo.timeslice_info = t.TimesliceInfo;
    SetModifiedFlag();

    const int32_t code = ts.Code();
    RemoveMatching(
        t.SubjectResKepai.Items(), [code](const jgSubjectResKepai& r) { return r.Timeslice.Code() == code; },
        [this](const jgSubjectResKepai& r) { DeleteSubjectResKepai(r, 0); });
    RemoveMatching(
        t.TeacherResKepai.Items(), [code](const jgTeacherResKepai& r) { return r.Timeslice.Code() == code; },
        [this](const jgTeacherResKepai& r) { DeleteTeacherResKepai(r, 0); });
    if (t.Banzhuren_guding_timeslice.Contains(ts)) DeleteBanzhurenGudingTimeslice(ts, 1);
    RemoveMatching(
        t.banji_res_kepai.Items(), [code](const jgbanji_res_kepai& r) { return r.ts.Code() == code; },
        [this](const jgbanji_res_kepai& r) { DeleteBanjiResKepai(r, 0); });
    RemoveMatching(
        t.changdi_res_kepai.Items(), [code](const jgchangdi_res_kepai& r) { return r.ts.Code() == code; },
        [this](const jgchangdi_res_kepai& r) { DeleteChangdiResKepai(r, 0); });

    // The lessons at the cell, in class order from the last, taken before any goes.
    QList<jgCourseAll> lessons;
    for (int i = current_.CourseAll.Count() - 1; i >= 0; --i) {
        jgCourseAll lesson = current_.CourseAll.GetAtInBanjiOrder(i);
        if (lesson.ts.Code() == code) lessons.append(std::move(lesson));
    }
    for (const jgCourseAll& lesson : lessons) DeleteCourse(0, 1, lesson);

    UpdateAllViews(kHintSubjectResKepaiDeleted);
    UpdateAllViews(kHintTeacherKepaiDeleted);
    UpdateAllViews(kHintCoursesDeleted);
    UpdateAllViews(kHintHintTimesliceDeleted);
    UpdateAllViews(kHintBanjiKepaiDeleted);
    UpdateAllViews(kHintChangdiKepaiChanged);
    return true;
}

TimesliceSet CCourseDoc::GetTimesliceInfo() const { return current_.tables.TimesliceInfo; }

// ---- period times ----

// The school record carries a copy of the period times, renewed after each change of the table.

void CCourseDoc::AddKejieInfo(jgkejie_info record, int notify) {
    EditTable(notify, kHintHintKejieAdded, [&] {
        InsertKejieInfo(current_.tables.kejie_info, record);
        CopyKejieInfoTable(current_.SchoolInfo.kejie_info, current_.tables.kejie_info);
    });
}

bool CCourseDoc::DeleteKejieInfo(jgkejie_info record, int notify) {
    return EditTable(notify, kHintHintKejieDeleted, [&] {
        if (!RemoveKejieInfo(record, current_.tables.kejie_info)) return false;
        CopyKejieInfoTable(current_.SchoolInfo.kejie_info, current_.tables.kejie_info);
        return true;
    });
}

bool CCourseDoc::ModifyKejieInfo(jgkejie_info record, int notify) {
    return EditTable(notify, kHintHintKejieModified, [&] {
        if (!HasKejieInfoOf(current_.tables.kejie_info, record)) return false;
        ReplaceKejieInfo(record, current_.tables.kejie_info);
        CopyKejieInfoTable(current_.SchoolInfo.kejie_info, current_.tables.kejie_info);
        return true;
    });
}

KejieInfoTable CCourseDoc::GetKejieInfo() const { return current_.tables.kejie_info; }

// ---- school-wide fixed lessons ----

void CCourseDoc::AddQuanxiaoGudingke(jgquanxiao_gudingke record, int notify) {
    EditTable(notify, kHintHintGudingkeAdded,
              [&] { InsertQuanxiaoGudingke(current_.tables.quanxiao_gudingke, record); });
}

bool CCourseDoc::DeleteQuanxiaoGudingke(jgquanxiao_gudingke record, int notify) {
    return EditTable(notify, kHintHintGudingkeDeleted,
                     [&] { return RemoveQuanxiaoGudingke(current_.tables.quanxiao_gudingke, record); });
}

bool CCourseDoc::ModifyQuanxiaoGudingke(jgquanxiao_gudingke record, int notify) {
    return EditTable(notify, kHintHintGudingkeModified,
                     [&] { return UpdateQuanxiaoGudingke(current_.tables.quanxiao_gudingke, record); });
}

}  // namespace quorvan

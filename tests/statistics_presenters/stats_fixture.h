/*
 * Builds a CCourseDoc by hand for the presenter tests, writing everything into
 * doc.MutableCurrent(). MakeSchool fills the school settings and the class, teacher and subject
 * tables. Each test then adds its own lessons made by Lesson, and its holidays and absences
 * through AddHoliday and AddAbsence.
 */
#pragma once
// A small school for the counting and fee tests: a seven-day cycle from Monday 2026-03-02, one
// morning-reading, four morning, two afternoon and one evening period; three teachers and three
// classes; the lessons each test needs are added by the test.

#include <QString>

#include "document/course_doc.h"
#include "test_text.h"

namespace quorvan::statsfixture {

using ::quorvan::Q;

// The year is fixed at 2026 and the hour defaults to 0, so Day(3, 2, 8) gives the fixture's term
// start, Monday 2 March at hour 8.
inline OleDate Day(int month, int day, int hour = 0) { return OleDate::FromDate(2026, month, day, hour); }

// The subject is always S1, the one subject MakeSchool inserts. The type decides which link field
// takes course: kMerged fills hebanid, kAlternate fills DanshuangID and kCombined fills other_id.
// Any other kind drops course, while ds and jintie are stored as given.
inline jgCourseAll Lesson(const char* id, const char* banji, const char* teacher, int type, Timeslice ts,
                          const char* course = "", int ds = 0, const char* jintie = "") {
    jgCourseAll c;
    c.id = Q(id);
    c.banji = Q(banji);
    c.subject = Q("S1");
    c.teacher = Q(teacher);
    c.type = type;
    c.ts = ts;
    c.ds = ds;
    c.jintie = Q(jintie);
    if (type == LessonKind::kMerged) c.hebanid = Q(course);
    if (type == LessonKind::kAlternate) c.DanshuangID = Q(course);
    if (type == LessonKind::kCombined) c.other_id = Q(course);
    return c;
}

inline void MakeSchool(CCourseDoc& doc) {
    jgSchoolInfo& school = doc.MutableCurrent().SchoolInfo;
    school.Kaixueriqi = Day(3, 2, 8);
    school.WeekDayNum = 7;
    school.zaodunum = 1;
    school.Mornum = 4;
    school.Aftnum = 2;
    school.Evenum = 1;
    DocTables& t = doc.MutableCurrent().tables;
    const struct {
        const char* id;
        const char* name;
        int num;
    } classes[] = {{"10101", "一班", 40}, {"10102", "二班", 35}, {"10103", "三班", 30}};
    for (const auto& c : classes) {
        jgBanjiInfo b;
        b.id = Q(c.id);
        b.quancheng = Q(c.name);
        b.num = c.num;
        // The grade is the first three characters of the id, so "10101" is in grade "101", the
        // grade the subject-distribution tests filter on.
        b.grade = b.id.left(3);
        t.BanjiInfo.Add(b);
    }
    const struct {
        const char* id;
        const char* name;
    } teachers[] = {{"T01", "张老师"}, {"T02", "李老师"}, {"T03", "王老师"}};
    for (const auto& x : teachers) {
        jgTeacherInfo teacher;
        teacher.id = Q(x.id);
        teacher.quancheng = Q(x.name);
        t.TeacherInfo.Insert(teacher);
    }
    jgSubjectInfo s;
    s.id = Q("S1");
    s.quancheng = Q("语文");
    t.SubjectInfo.Insert(s);
}

inline void AddHoliday(CCourseDoc& doc, const char* banji, OleDate riqi, Timeslice ts) {
    jgFangjia f;
    f.banji = Q(banji);
    f.riqi = riqi;
    f.ts = ts;
    AddFangjia(doc.MutableCurrent().tables.Fangjia, f);
}

inline void AddAbsence(CCourseDoc& doc, const char* teacher, OleDate riqi, Timeslice ts) {
    jgDaike d;
    d.qteacher = Q(teacher);
    // The substitute is always the same name string, not a teacher id, whatever teacher is given.
    d.dteacher = Q("李老师");
    d.riqi = riqi;
    d.ts = ts;
    doc.MutableCurrent().tables.Daike.Add(d);
}

}  // namespace quorvan::statsfixture

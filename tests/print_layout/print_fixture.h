#pragma once
// A small school for the printing tests: two days, one morning-reading, two morning, one afternoon and
// one evening period, a few subjects, teachers, classes and rooms, lessons added per test.

#include <ostream>

#include "document/course_doc.h"
#include "document/doc_fixture.h"
#include "test_text.h"

namespace quorvan {

inline void PrintTo(const Rect& r, std::ostream* os) {
    *os << "(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
}

}  // namespace quorvan

namespace quorvan::printing {

// The three lines of a cell block.
inline CellTextBlock Lines(const char* first, const char* second, const char* third) {
    CellTextBlock b;
    b.text0 = Q(first);
    b.text1 = Q(second);
    b.text2 = Q(third);
    return b;
}

inline void AddSubject(CCourseDoc& doc, const char* id, const char* name, const char* shortName = "",
                       int type = 1) {
    jgSubjectInfo s;
    s.id = Q(id);
    s.quancheng = Q(name);
    s.Jiancheng = Q(shortName);
    s.type = type;
    doc.MutableCurrent().tables.SubjectInfo.Insert(s);
}

inline void AddTeacher(CCourseDoc& doc, const char* id, const char* name, const char* group = "") {
    jgTeacherInfo t;
    t.id = Q(id);
    t.quancheng = Q(name);
    t.jiaoyanzu = Q(group);
    doc.MutableCurrent().tables.TeacherInfo.Insert(t);
}

inline void AddClass(CCourseDoc& doc, const char* id, const char* name, const char* shortName) {
    jgBanjiInfo b;
    b.id = Q(id);
    b.quancheng = Q(name);
    b.Jiancheng = Q(shortName);
    b.grade = b.id.left(3);
    doc.MutableCurrent().tables.BanjiInfo.Add(b);
}

inline void AddRoom(CCourseDoc& doc, const char* id, const char* name, const char* shortName = "") {
    jgJiaoshiBanjiInfo r;
    r.id = Q(id);
    r.quancheng = Q(name);
    r.Jiancheng = Q(shortName);
    r.jiaoshi = r.id.left(3);
    doc.MutableCurrent().tables.JiaoshiBanjiInfo.Insert(r);
}

// A placed lesson of the kind in the room (empty: none).
inline jgCourseAll Lesson(const char* id, const char* banji, const char* subject, const char* teacher,
                          int type, Timeslice ts, const char* room = "") {
    jgCourseAll c = fixture::Lesson(id, banji, subject, teacher, type, ts);
    c.JiaoshiBanji = Q(room);
    return c;
}

// Days 1 "星期一" and 2 "星期二"; periods 1 + 2 + 1 + 1; every cell open; the morning's first period
// 08:00-08:45 without a title; classes 00101 "初一(1)班" and 00102 "初一(2)班".
inline void SmallPrintSchool(CCourseDoc& doc) {
    jgSchoolInfo& s = doc.MutableCurrent().SchoolInfo;
    s.SchoolName = Q("城南中学");
    s.CourseName = Q("课程表");
    s.WeekDayNum = 2;
    s.zaodunum = 1;
    s.Mornum = 2;
    s.Aftnum = 1;
    s.Evenum = 1;
    const char* names[] = {"星期一", "星期二"};
    for (int d = 1; d <= 2; ++d) {
        jgXingqiInfo day;
        day.tian = d;
        day.xuhao = d;
        day.quancheng = Q(names[d - 1]);
        s.xingqi_info.Insert(day);
        doc.MutableCurrent().tables.XingqiInfo.Insert(day);
        for (int p = 0; p < 4; ++p) {
            for (int j = 1; j <= s.GetPeriodCount(p); ++j) s.timeslice_info.Insert(Timeslice(d, j, p));
        }
    }
    jgkejie_info first;
    first.wubie = 1;
    first.kejie = 1;
    first.dt_start = OleDate::FromDate(2008, 1, 1, 8, 0);
    first.dt_end = OleDate::FromDate(2008, 1, 1, 8, 45);
    InsertKejieInfo(doc.MutableCurrent().tables.kejie_info, first);
    InsertKejieInfo(s.kejie_info, first);
    AddSubject(doc, "001", "语文", "语");
    AddSubject(doc, "002", "数学");
    AddSubject(doc, "003", "自习", "", 4);
    AddTeacher(doc, "T01", "张三", "G1");
    AddTeacher(doc, "T02", "李四");
    AddClass(doc, "00101", "初一(1)班", "一1");
    AddClass(doc, "00102", "初一(2)班", "一2");
    AddRoom(doc, "R0101", "实验室", "实");
}

}  // namespace quorvan::printing

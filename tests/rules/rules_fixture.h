#pragma once
// A small school for the rule checker's tests, written straight into the document's current data (no
// edits, no hints): five weekdays with one morning-reading period, four morning, three afternoon and
// two evening periods; three classes, four teachers, six subjects and one room kind with two rooms.
// Lessons and constraint records are added by the tests themselves with the helpers below.
//
//   classes   00101 一年级1班 (40 pupils), 00102 一年级2班 (45), 00103 一年级3班 (40)
//   teachers  T01 张老师, T02 李老师, T03 王老师, T04 赵老师
//   subjects  S01 语文 (正课), S02 数学 (正课), S03 早读 (早读), S04 晚自习 (晚自习), S05 自习 (自习),
//             S06 物理 (正课; needs the laboratory in every class)
//   rooms     kind K01 实验室: K0101 实验室1 (capacity 40), K0102 实验室2 (capacity 50)

#include <gtest/gtest.h>

#include <QString>
#include <functional>
#include <initializer_list>
#include <map>
#include <ostream>
#include <tuple>
#include <vector>

#include "document/course_doc.h"
#include "rules/course_check.h"
#include "test_text.h"

// Readable QString values in test failure messages.

namespace quorvan::rules_fixture {

using ::quorvan::Q;

// Cells by part of day: morning reading, morning, afternoon, evening.
constexpr Timeslice Zao(int day, int period) { return Timeslice(day, period, 0); }
constexpr Timeslice Mor(int day, int period) { return Timeslice(day, period, 1); }
constexpr Timeslice Aft(int day, int period) { return Timeslice(day, period, 2); }
constexpr Timeslice Eve(int day, int period) { return Timeslice(day, period, 3); }

inline void FillSchool(CCourseDoc& doc) {
    DocData& d = doc.MutableCurrent();
    d.SchoolInfo.WeekDayNum = 5;
    d.SchoolInfo.zaodunum = 1;
    d.SchoolInfo.Mornum = 4;
    d.SchoolInfo.Aftnum = 3;
    d.SchoolInfo.Evenum = 2;
    const char* days[] = {"星期一", "星期二", "星期三", "星期四", "星期五"};
    for (int day = 1; day <= 5; ++day) {
        d.SchoolInfo.xingqi_info.Insert(jgXingqiInfo{day, day, Q(days[day - 1]), Q(days[day - 1])});
        for (int part = 0; part <= 3; ++part) {
            for (int p = 1; p <= d.SchoolInfo.GetPeriodCount(part); ++p)
                d.SchoolInfo.timeslice_info.Insert(Timeslice(day, p, part));
        }
    }
    DocTables& t = d.tables;
    const struct {
        const char* id;
        const char* name;
        int num;
    } classes[] = {{"00101", "一年级1班", 40}, {"00102", "一年级2班", 45}, {"00103", "一年级3班", 40}};
    for (const auto& c : classes) {
        jgBanjiInfo b;
        b.id = Q(c.id);
        b.quancheng = Q(c.name);
        b.Jiancheng = Q(c.name);
        b.num = c.num;
        b.grade = b.id.left(3);
        t.BanjiInfo.Add(b);
    }
    const char* teachers[][2] = {{"T01", "张老师"}, {"T02", "李老师"}, {"T03", "王老师"}, {"T04", "赵老师"}};
    for (const auto& tc : teachers) {
        jgTeacherInfo teacher;
        teacher.id = Q(tc[0]);
        teacher.quancheng = Q(tc[1]);
        t.TeacherInfo.Insert(teacher);
    }
    const struct {
        const char* id;
        const char* name;
        int type;
    } subjects[] = {{"S01", "语文", 1},   {"S02", "数学", 1}, {"S03", "早读", 2},
                    {"S04", "晚自习", 3}, {"S05", "自习", 4}, {"S06", "物理", 1}};
    for (const auto& s : subjects) {
        jgSubjectInfo subject;
        subject.id = Q(s.id);
        subject.quancheng = Q(s.name);
        subject.type = s.type;
        t.SubjectInfo.Insert(subject);
    }
    jgJiaoshiInfo kind;
    kind.id = Q("K01");
    kind.quancheng = Q("实验室");
    t.JiaoshiInfo.Add(kind);
    for (const auto& [id, name, num] :
         {std::tuple{"K0101", "实验室1", 40}, std::tuple{"K0102", "实验室2", 50}}) {
        jgJiaoshiBanjiInfo room;
        room.id = Q(id);
        room.quancheng = Q(name);
        room.jiaoshi = Q("K01");
        room.num = num;
        t.JiaoshiBanjiInfo.Insert(room);
    }
    for (const char* banji : {"00101", "00102", "00103"}) {
        jgGradeXuanke hours;
        hours.grade = Q(banji);
        hours.subject = Q("S06");
        hours.num = 2;
        hours.jiaoshi = Q("K01");
        t.GradeXuanke.Insert(hours);
    }
}

// A lesson record of the given kind in the given cell; `course` goes to the kind's course field.
inline jgCourseAll Lesson(const char* id, const char* banji, const char* subject, const char* teacher,
                          int type, Timeslice ts, const char* course = "") {
    jgCourseAll c;
    c.id = Q(id);
    c.banji = Q(banji);
    c.subject = Q(subject);
    c.teacher = Q(teacher);
    c.type = type;
    c.ts = ts;
    if (type == LessonKind::kMerged) c.hebanid = Q(course);
    if (type == LessonKind::kAlternate) c.DanshuangID = c.other_id = Q(course);
    if (type == LessonKind::kCombined) c.other_id = Q(course);
    return c;
}
inline jgCourseAll Ordinary(const char* id, const char* banji, const char* subject, const char* teacher,
                            Timeslice ts) {
    return Lesson(id, banji, subject, teacher, LessonKind::kOrdinary, ts);
}
// An empty cell of a class (kind 0).
inline jgCourseAll EmptyCell(const char* banji, Timeslice ts) {
    jgCourseAll c;
    c.banji = Q(banji);
    c.ts = ts;
    return c;
}

// Puts lessons into the current lesson set and the baseline directly, as a file read would.
inline void Put(CCourseDoc& doc, std::initializer_list<jgCourseAll> lessons) {
    for (const jgCourseAll& l : lessons) {
        doc.MutableCurrent().CourseAll.Insert(l);
        doc.MutableSaved().CourseAll.Insert(l);
    }
}

// Every current lesson in id order, for comparing the lesson set before and after a check.
inline QList<jgCourseAll> AllLessons(const CCourseDoc& doc) {
    QList<jgCourseAll> all;
    for (int i = 0; i < doc.current.CourseAll.Count(); ++i)
        all.append(doc.current.CourseAll.GetAtInIdOrder(i));
    return all;
}
// The lessons with a room in room order, where the lessons sharing a room in one cell keep the order
// they had (what a restore must give back). Lessons without a room are left out: the room order
// cannot tell those of one cell apart, and a lesson put back goes before them.
inline QList<QString> RoomOrderIds(const CCourseDoc& doc) {
    QList<QString> ids;
    for (int i = 0; i < doc.current.CourseAll.Count(); ++i) {
        const jgCourseAll l = doc.current.CourseAll.GetAtInJiaoshiBanjiOrder(i);
        if (!l.JiaoshiBanji.isEmpty()) ids.append(l.id);
    }
    return ids;
}

// A merged-class course taught by `teacher`, with room kind `kind` (may be empty).
inline void AddHebanke(CCourseDoc& doc, const char* id, const char* teacher, const char* subject,
                       std::initializer_list<const char*> classes, const char* kind = "") {
    jghebanke h;
    h.course.id = Q(id);
    h.course.teacher = Q(teacher);
    h.course.subject = Q(subject);
    h.course.jiaoshi = Q(kind);
    h.course.num = 1;
    h.course.banjishu = static_cast<int32_t>(classes.size());
    for (const char* c : classes) h.banji.append(jgHebankeB{Q(id), Q(c)});
    AddHebankeCourse(doc.MutableCurrent().tables.Hebanke, h);
}

struct Entry {
    int ds;
    const char* teacher;
    const char* subject;
    const char* kind = "";
    int renshu = 0;
};

inline void AddDanshuangke(CCourseDoc& doc, const char* id, std::initializer_list<const char*> classes,
                           std::initializer_list<Entry> entries) {
    jgdanshuangke d;
    d.id = Q(id);
    d.num = 1;
    for (const char* c : classes) d.banji.append(jgDanshuangKeB{Q(id), Q(c)});
    for (const Entry& e : entries) {
        jgDanshuangKeT k;
        k.id = Q(id);
        k.ds = e.ds;
        k.teacher = Q(e.teacher);
        k.subject = Q(e.subject);
        k.jiaoshi = Q(e.kind);
        k.renshu = e.renshu;
        d.kecheng.append(k);
    }
    AddDanshuangkeCourse(doc.MutableCurrent().tables.DanshuangKe, d);
}

struct Member {
    const char* teacher;
    const char* subject;
    const char* kind = "";
    int renshu = 0;
};

inline void AddZuheke(CCourseDoc& doc, const char* id, std::initializer_list<const char*> classes,
                      std::initializer_list<Member> members) {
    jgzuheke z;
    z.id = Q(id);
    z.num = 1;
    for (const char* c : classes) z.banji.append(jgzuheke_banji{Q(c), Q(id)});
    for (const Member& m : members) {
        jgzuheke_kecheng k;
        k.id = Q(id);
        k.teacher = Q(m.teacher);
        k.subject = Q(m.subject);
        k.jiaoshi = Q(m.kind);
        k.renshu = m.renshu;
        z.kecheng.append(k);
    }
    AddZuhekeCourse(doc.MutableCurrent().tables.zuheke, z);
}

// A document holding the small school and a checker bound to it with a fixed random seed.
struct Fixture {
    CCourseDoc doc;
    CourseCheck check;
    int mark = 0;  // free for a test's own breakers (e.g. a flag of the clicked record)
    Fixture() {
        FillSchool(doc);
        check.document = &doc;
        check.SeedRandom(12345);
    }
    DocTables& T() { return doc.MutableCurrent().tables; }
};

}  // namespace quorvan::rules_fixture

namespace quorvan::rules_fixture {

// One broken rule of a check: the reason it gives and how to break it in a fresh fixture.
struct Breaker {
    int code;
    std::function<void(Fixture&)> apply;
};

// For each rule of `order`, a fresh fixture with that rule and the next one broken must answer with the
// earlier rule: `run` performs the check, `expected` gives the text of a reason code.
inline void ExpectRuleOrder(const std::vector<Breaker>& order, const std::function<QString(Fixture&)>& run,
                            const std::function<QString(Fixture&, int code)>& expected) {
    Fixture unbroken;
    EXPECT_EQ(run(unbroken), QStringLiteral("OK")) << "with no rule broken";
    for (size_t i = 0; i < order.size(); ++i) {
        Fixture f;
        order[i].apply(f);
        if (i + 1 < order.size()) order[i + 1].apply(f);
        const QString text = run(f);
        EXPECT_EQ(text, expected(f, order[i].code)) << "rule " << i << " (code " << order[i].code << ")";
    }
}

// How to break each rule for a lesson of class `b`, subject `s`, teacher `t` or room `r` moving into
// the cell `at` (from another day, part of day and period). Each adds its own lessons and records.
inline Breaker RoomsTaken(int code, Timeslice at) {
    return {code, [=](Fixture& f) {
                jgCourseAll a = Ordinary("9R01", "00103", "S02", "T03", at);
                jgCourseAll b = Ordinary("9R02", "00103", "S02", "T04", at);
                a.JiaoshiBanji = Q("K0101");
                b.JiaoshiBanji = Q("K0102");
                Put(f.doc, {a, b});
            }};
}
inline Breaker BanjiBusy(const char* b, Timeslice at) {
    return {6, [=](Fixture& f) { Put(f.doc, {Ordinary("9C06", b, "S02", "T03", at)}); }};
}
inline Breaker BanjiSlot(const char* b, Timeslice at) {
    return {19, [=](Fixture& f) { f.T().banji_res_kepai.Add(Q(b), at); }};
}
inline Breaker BanjiHuchi(const char* b, Timeslice at) {
    return {
        22, [=](Fixture& f) {
            f.T().banji_res_huchi.Add(jgbanji_res_huchi{Timeslice(5, at.period, at.part), Q("00103"), Q(b)});
            Put(f.doc, {Ordinary("9C22", "00103", "S02", "T04", at)});
        }};
}
inline std::map<int, Breaker> TeacherBreakers(const char* t, Timeslice at) {
    std::map<int, Breaker> m;
    m[10] = {10, [=](Fixture& f) { Put(f.doc, {Ordinary("9T10", "00103", "S02", t, at)}); }};
    m[21] = {21, [=](Fixture& f) {
                 f.T().teacher_res_liangpai.Insert(jgteacher_res_liangpai{at.part, 1, Q(t)});
                 Put(f.doc, {Ordinary("9T21", "00103", "S02", t, Timeslice(at.day, at.period - 1, at.part))});
             }};
    m[7] = {7, [=](Fixture& f) { f.T().TeacherResKepai.Insert(jgTeacherResKepai{at, 4, Q(t)}); }};
    m[8] = {8, [=](Fixture& f) {
                jgTeacherResDayNum r;
                r.teacher = Q(t);
                r.Xingqi = at.day;
                (at.part == 1 ? r.morNum : r.aftNum) = 1;
                f.T().TeacherResDayNum.Insert(r);
                Put(f.doc, {Ordinary("9T08", "00103", "S02", t, Timeslice(at.day, at.period + 1, at.part))});
            }};
    m[11] = {11, [=](Fixture& f) {
                 f.T().TeacherResWeekKejieNum.Insert(
                     jgTeacherResWeekKejieNum{Timeslice(0, at.period, at.part), 1, Q(t)});
                 Put(f.doc, {Ordinary("9T11", "00103", "S02", t, Timeslice(4, at.period, at.part))});
             }};
    m[12] = {12, [=](Fixture& f) {
                 f.T().TeacherResWeekWubieNum.Insert(jgTeacherResWeekWubieNum{at.part, 1, Q(t)});
                 Put(f.doc, {Ordinary("9T12", "00103", "S02", t, Timeslice(5, 3, at.part))});
             }};
    m[15] = {15, [=](Fixture& f) {
                 f.T().TeacherResKejieHuchi.Insert(
                     jgTeacherResKejieHuchi{Timeslice(5, at.period, at.part), Q("T04"), Q(t)});
                 Put(f.doc, {Ordinary("9T15", "00103", "S02", "T04", at)});
             }};
    return m;
}
inline std::map<int, Breaker> SubjectBreakers(const char* b, const char* s, Timeslice at) {
    std::map<int, Breaker> m;
    m[1] = {1, [=](Fixture& f) { f.T().SubjectResKepai.Insert(jgSubjectResKepai{at, 4, Q(b), Q(s)}); }};
    m[20] = {20, [=](Fixture& f) {
                 jgsubject_res_jiange_daynum r;
                 r.banji = Q(b);
                 r.subject = Q(s);
                 r.daynum = 1;
                 f.T().subject_res_jiange_daynum.Insert(r);
                 Put(f.doc, {Ordinary("9S20", b, s, "T03", Timeslice(at.day + 1, 3, 1))});
             }};
    m[2] = {2, [=](Fixture& f) {
                jgSubjectResDayNum r;
                r.grade = Q(b);
                r.subject = Q(s);
                r.Xingqi = at.day;
                r.DayNum = 1;
                f.T().SubjectResDayNum.Insert(r);
                Put(f.doc, {Ordinary("9S02", b, s, "T03", Timeslice(at.day, 3, at.part == 1 ? 2 : 1))});
            }};
    m[3] = {3, [=](Fixture& f) {
                f.T().SubjectResQuanxiao.Insert(jgSubjectResQuanxiao{1, Q(s)});
                Put(f.doc, {Ordinary("9S03", "00103", s, "T03", at)});
            }};
    m[4] = {4, [=](Fixture& f) {
                f.T().SubjectResWeekKejieNum.Insert(
                    jgSubjectResWeekKejieNum{Timeslice(0, at.period, at.part), 1, Q(s), Q(b)});
                Put(f.doc, {Ordinary("9S04", b, s, "T03", Timeslice(4, at.period, at.part))});
            }};
    m[5] = {5, [=](Fixture& f) {
                f.T().SubjectResWeekWubieNum.Insert(jgSubjectResWeekWubieNum{at.part, 1, Q(b), Q(s)});
                Put(f.doc, {Ordinary("9S05", b, s, "T03", Timeslice(5, 1, at.part))});
            }};
    m[16] = {16, [=](Fixture& f) {
                 f.T().SubjectResDayHuchi.Insert(jgSubjectResDayHuchi{Q(b), Q(s), Q("S04")});
                 Put(f.doc, {Ordinary("9S16", b, "S04", "T03", Timeslice(at.day, 2, 3))});
             }};
    return m;
}

// The rules of `codes` in that order, from the maps of breakers.
inline std::vector<Breaker> Order(std::initializer_list<int> codes,
                                  std::initializer_list<std::map<int, Breaker>> maps) {
    std::vector<Breaker> order;
    for (int code : codes) {
        for (const auto& m : maps) {
            if (m.count(code)) order.push_back(m.at(code));
        }
    }
    return order;
}

}  // namespace quorvan::rules_fixture

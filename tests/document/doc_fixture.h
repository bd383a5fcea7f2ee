#pragma once
// Builders of small school data for the document tests: records with the fields the edits look at,
// and a small school of two grades' worth of classes and a few subjects and teachers.

#include <QList>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <utility>
#include <vector>

#include "document/course_doc.h"
#include "test_text.h"

namespace quorvan::fixture {

using ::quorvan::Q;

inline jgBanjiInfo Banji(const char* id) {
    jgBanjiInfo c;
    c.id = Q(id);
    c.quancheng = Q(id);
    c.Jiancheng = Q(id);
    c.grade = c.id.left(3);
    return c;
}

inline jgGradeXuanke Hours(const char* banji, const char* subject, int num, const char* jiaoshi = "") {
    jgGradeXuanke g;
    g.grade = Q(banji);
    g.subject = Q(subject);
    g.num = num;
    g.jiaoshi = Q(jiaoshi);
    return g;
}

inline jgTeacherXuanke Assignment(const char* teacher, const char* banji, const char* subject, int num = 2) {
    jgTeacherXuanke a;
    a.teacher = Q(teacher);
    a.banji = Q(banji);
    a.subject = Q(subject);
    a.num = num;
    return a;
}

// A placed lesson of the given kind (LessonKind); `course` goes to the course field of that kind.
inline jgCourseAll Lesson(const char* id, const char* banji, const char* subject, const char* teacher,
                          int type, Timeslice ts, const char* course = "", int lock = 0) {
    jgCourseAll c;
    c.id = Q(id);
    c.banji = Q(banji);
    c.subject = Q(subject);
    c.teacher = Q(teacher);
    c.type = type;
    c.ts = ts;
    c.lock = lock;
    if (type == LessonKind::kMerged) c.hebanid = Q(course);
    if (type == LessonKind::kAlternate) c.DanshuangID = Q(course);
    if (type == LessonKind::kCombined) c.other_id = Q(course);
    return c;
}

inline jghebanke Hebanke(const char* id, const char* teacher, const char* subject,
                         std::initializer_list<const char*> classes) {
    jghebanke h;
    h.course.id = Q(id);
    h.course.teacher = Q(teacher);
    h.course.subject = Q(subject);
    h.course.num = 1;
    h.course.banjishu = static_cast<int32_t>(classes.size());
    for (const char* c : classes) h.banji.append(jgHebankeB{Q(id), Q(c)});
    return h;
}

// A valid alternate-week course: `teacher1` in single weeks, `teacher2` in double weeks, both
// teaching `subject`.
inline jgdanshuangke Danshuangke(const char* id, std::initializer_list<const char*> classes,
                                 const char* subject, const char* teacher1, const char* teacher2) {
    jgdanshuangke d;
    d.id = Q(id);
    d.num = 1;
    for (const char* c : classes) d.banji.append(jgDanshuangKeB{Q(id), Q(c)});
    jgDanshuangKeT single;
    single.id = Q(id);
    single.ds = 1;
    single.teacher = Q(teacher1);
    single.subject = Q(subject);
    jgDanshuangKeT twin = single;
    twin.ds = 2;
    twin.teacher = Q(teacher2);
    d.kecheng = {single, twin};
    return d;
}

// A combined course of the classes with one member lesson per (teacher, subject) pair.
inline jgzuheke Zuheke(const char* id, std::initializer_list<const char*> classes,
                       std::initializer_list<std::pair<const char*, const char*>> members) {
    jgzuheke z;
    z.id = Q(id);
    z.num = 1;
    for (const char* c : classes) z.banji.append(jgzuheke_banji{Q(c), Q(id)});
    for (const auto& [teacher, subject] : members) {
        jgzuheke_kecheng k;
        k.id = Q(id);
        k.teacher = Q(teacher);
        k.subject = Q(subject);
        z.kecheng.append(k);
    }
    return z;
}

// UTF-8 literals as a list of texts.
inline QStringList L(const std::vector<const char*>& texts) {
    QStringList list;
    for (const char* t : texts) list.append(QString::fromUtf8(t));
    return list;
}

// The classes 00101, 00102 and 00201 in the current class table; nothing else.
inline void SmallSchool(CCourseDoc& doc) {
    for (const char* id : {"00101", "00102", "00201"}) doc.MutableCurrent().tables.BanjiInfo.Add(Banji(id));
}

}  // namespace quorvan::fixture

#pragma once
// A small school for the engine's tests, built straight into a document's current data: days, the
// periods of each part of day (every cell open), subjects of a kind, classes, teachers, rooms, teaching
// hours, assignments and lessons. Names are the ids, so log texts are easy to predict.

#include <QString>
#include <initializer_list>
#include <ostream>

#include "document/course_doc.h"
#include "scheduler/course_paike.h"
#include "test_text.h"

// Test failures show texts as UTF-8.

namespace quorvan::test {

using ::quorvan::Q;

class SmallSchool {
  public:
    // `periods`: morning reading, morning, afternoon and evening periods of every day.
    SmallSchool(int days, std::initializer_list<int> periods) {
        jgSchoolInfo& school = doc.MutableCurrent().SchoolInfo;
        const int* p = periods.begin();
        school.zaodunum = p[0];
        school.Mornum = p[1];
        school.Aftnum = p[2];
        school.Evenum = p[3];
        for (int day = 1; day <= days; ++day) {
            jgXingqiInfo d;
            d.tian = day;
            d.xuhao = day;
            d.quancheng = QStringLiteral("D%1").arg(day);
            school.xingqi_info.Insert(d);
            for (int part = 0; part < 4; ++part) {
                for (int period = 1; period <= p[part]; ++period)
                    school.timeslice_info.Insert({day, period, part});
            }
        }
        doc.MutableCurrent().tables.XingqiInfo = school.xingqi_info;
        doc.MutableCurrent().tables.TimesliceInfo = school.timeslice_info;
    }

    SmallSchool& Subject(const char* id, int kind) {
        jgSubjectInfo s;
        s.id = Q(id);
        s.quancheng = Q(id);
        s.type = kind;
        t().SubjectInfo.Insert(s);
        return *this;
    }
    SmallSchool& Class(const char* id, int headCount = 40) {
        jgBanjiInfo c;
        c.id = Q(id);
        c.quancheng = Q(id);
        c.Jiancheng = Q(id);
        c.num = headCount;
        t().BanjiInfo.Add(c);
        return *this;
    }
    SmallSchool& Teacher(const char* id) {
        jgTeacherInfo teacher;
        teacher.id = Q(id);
        teacher.quancheng = Q(id);
        t().TeacherInfo.Insert(teacher);
        return *this;
    }
    SmallSchool& RoomKind(const char* id) {
        jgJiaoshiInfo kind;
        kind.id = Q(id);
        kind.quancheng = Q(id);
        t().JiaoshiInfo.Add(kind);
        return *this;
    }
    SmallSchool& Room(const char* id, const char* kind, int capacity = 60) {
        jgJiaoshiBanjiInfo room;
        room.id = Q(id);
        room.quancheng = Q(id);
        room.jiaoshi = Q(kind);
        room.num = capacity;
        t().JiaoshiBanjiInfo.Insert(room);
        return *this;
    }
    // Teaching hours of a class in a subject (with the room kind it needs).
    SmallSchool& Hours(const char* banji, const char* subject, int num, const char* roomKind = "") {
        jgGradeXuanke g;
        g.grade = Q(banji);
        g.subject = Q(subject);
        g.num = num;
        g.jiaoshi = Q(roomKind);
        t().GradeXuanke.Insert(g);
        return *this;
    }
    // An assignment (and, unless `withHours` is false, the class's hours of the subject).
    SmallSchool& Assign(const char* teacher, const char* banji, const char* subject, int num,
                        const char* roomKind = "") {
        jgTeacherXuanke a;
        a.teacher = Q(teacher);
        a.banji = Q(banji);
        a.subject = Q(subject);
        a.num = num;
        t().TeacherXuanke.Insert(a);
        if (!t().GradeXuanke.Has(a.banji, a.subject)) Hours(banji, subject, num, roomKind);
        return *this;
    }
    SmallSchool& SubjectMark(const char* banji, const char* subject, Timeslice ts, int tag) {
        jgSubjectResKepai mark;
        mark.grade = Q(banji);
        mark.subject = Q(subject);
        mark.Timeslice = ts;
        mark.tag = tag;
        t().SubjectResKepai.Insert(mark);
        return *this;
    }
    SmallSchool& TeacherMark(const char* teacher, Timeslice ts, int tag) {
        jgTeacherResKepai mark;
        mark.teacher = Q(teacher);
        mark.Timeslice = ts;
        mark.tag = tag;
        t().TeacherResKepai.Insert(mark);
        return *this;
    }
    // `cishu` blocks of `num` adjacent periods a week.
    SmallSchool& Liantang(const char* banji, const char* subject, int cishu, int num) {
        jgSubjectLiantang setting;
        setting.Grade = Q(banji);
        setting.Subject = Q(subject);
        setting.cishu = cishu;
        setting.num = num;
        t().SubjectLiantang.Insert(setting);
        return *this;
    }
    // A lesson already in the timetable.
    SmallSchool& Lesson(const char* id, const char* banji, const char* subject, const char* teacher, int type,
                        Timeslice ts, int lock = 0) {
        jgCourseAll l;
        l.id = Q(id);
        l.banji = Q(banji);
        l.subject = Q(subject);
        l.teacher = Q(teacher);
        l.type = type;
        l.ts = ts;
        l.lock = lock;
        doc.AddCourse(0, 0, l);
        return *this;
    }

    DocTables& t() { return doc.MutableCurrent().tables; }

    CCourseDoc doc;
};

// An engine loaded with the school, every class selected, its work tables prepared.
inline void Prepare(CoursePaike& engine, const CCourseDoc& doc) {
    engine.LoadFromDocument(doc);
    engine.SetBanjiList(doc.current.tables.BanjiInfo);
    engine.StartRun();
    engine.ChushiHuaXuanke();
}

// The working document's lessons of a class, in class order (cell order).
inline QList<jgCourseAll> LessonsOf(const CoursePaike& engine, const char* banji) {
    const CourseAllSet& all = engine.doc->current.CourseAll;
    QList<jgCourseAll> out;
    const int first = all.FindFirstBanji(Q(banji));
    const int last = all.FindLastBanji(Q(banji));
    for (int i = first; i >= 0 && i <= last; ++i) out.append(all.GetAtInBanjiOrder(i));
    return out;
}

inline QList<int> CodesOf(const QList<jgCourseAll>& lessons) {
    QList<int> codes;
    for (const jgCourseAll& l : lessons) codes.append(l.ts.Code());
    return codes;
}

}  // namespace quorvan::test

/*
 * Adds a seeded sample examination to a document that already holds a sample school. It reads the
 * school's subjects, classes and teachers in id order, so the school must be filled first. It then
 * adds rooms, class seating, one session per day with one subject item each, a room requirement
 * for every item and room, and every pooled teacher as eligible for every item. The random stream
 * is drawn only for the invigilation maxima at the end, so every other record depends only on the
 * sizes and the school.
 */
#include "tools/sample_school/sample_exam.h"

#include "platform/engine_random.h"

namespace quorvan {

namespace {

// For example, 7 gives "007"; rooms, sessions and items each number from 1 in this three-digit
// form.
QString ExamId(int n) { return QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0')); }

}  // namespace

void FillSampleExam(CCourseDoc& doc, const SampleExamSize& size, uint32_t seed) {
    EngineRandom random(seed);
    QList<jgSubjectInfo> subjects;  // regular lessons only: morning reading and self-study have no exam
    for (const jgSubjectInfo& subject : doc.current.tables.SubjectInfo.ById())
        if (subject.type == 1) subjects.append(subject);
    const QList<jgBanjiInfo> classes = doc.current.tables.BanjiInfo.ById();
    QList<jgTeacherInfo> teachers = doc.current.tables.TeacherInfo.ById();
    // A pool of 0, or one at least as large as the staff, keeps every teacher; otherwise only the
    // first N in id order are kept.
    if (size.teacherPool > 0 && size.teacherPool < teachers.size())
        teachers = teachers.mid(0, size.teacherPool);

    for (int r = 0; r < size.rooms; ++r) {
        jgKaochangInfo room;
        room.id = ExamId(r + 1);
        room.name = QStringLiteral("第%1考场").arg(r + 1);
        doc.AddKaochangInfo(room, 0);
    }
    // Classes are dealt round the rooms in turn: with 3 rooms, classes 0 to 4 go to 001, 002, 003,
    // 001, 002. The rooms > 0 test prevents a modulo by zero.
    for (int c = 0; c < classes.size() && size.rooms > 0; ++c) {
        jgKaochang_Banji seat;
        seat.kaochang = ExamId(c % size.rooms + 1);
        seat.banji = classes[c].id;
        doc.AddKaochangBanji(seat, 0);
    }

    int item = 0;
    for (int s = 0; s < size.sessions; ++s) {
        jgChangciInfo session;
        session.riqi = OleDate::FromDate(2026, 1, 5 + s);
        // Sessions alternate morning and afternoon: s = 1 gives 8 + 6 = 14, so 14:00 to 16:00;
        // only the time of day matters on this fixed date.
        session.sdt = OleDate::FromDate(2010, 1, 1, 8 + (s % 2) * 6, 0);
        session.edt = OleDate::FromDate(2010, 1, 1, 10 + (s % 2) * 6, 0);
        session.id = ExamId(s + 1);
        session.name = QStringLiteral("第%1场").arg(s + 1);
        doc.AddChangciInfo(0, session);
        // With no regular subject, the session is kept but has no item.
        if (subjects.isEmpty()) continue;
        // Subjects are taken in turn: with 3 subjects, sessions 0 to 7 get subjects
        // 0,1,2,0,1,2,0,1.
        const jgSubjectInfo& subject = subjects[s % subjects.size()];
        jgXiangmuInfo x;
        x.sdt = session.sdt;
        x.edt = session.edt;
        // Items are numbered separately from sessions, but their ids match whenever every session
        // has an item.
        x.id = ExamId(++item);
        x.name = subject.quancheng + QStringLiteral("考试");
        x.changci = session.id;
        x.subject = subject.id;
        doc.AddXiangmuInfo(0, x);
        for (int r = 0; r < size.rooms; ++r) {
            jgXiangmu_Kaochang need;
            need.teacher_num = size.invigilators;
            need.changci = session.id;
            need.xiangmu = x.id;
            need.kaochang = ExamId(r + 1);
            doc.AddXiangmuKaochang(need, 0);
        }
        for (const jgTeacherInfo& t : teachers) doc.AddXiangmuTeacher({x.id, t.id}, 0);
    }
    for (const jgTeacherInfo& t : teachers) {
        // About one teacher in four gets a maximum, drawn from a second call as 0 to 3. The two
        // draws per chosen teacher keep the same order each run.
        if (random.Next() % 4 != 0) continue;
        jgTeacherJiankaoCishu limit;
        limit.teacher = t.id;
        limit.zuiduo_num = random.Next() % 4;
        doc.AddTeacherJiankaoCishu(limit, 0);
    }
}

}  // namespace quorvan

// The invigilation arrangement on small hand-made examinations.

#include "exams/pai_jiankao.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "test_text.h"

namespace quorvan {
namespace {

// One session "C1", subject "S01" of grade "001"; classes 001001 and 001002 of grade 001, 002001 of
// grade 002. Rooms and items are added per test.
class SmallExam {
  public:
    // The grade is the first three characters of the class id, so "001001" and "001002" share
    // grade "001".
    SmallExam() {
        for (const char* id : {"001001", "001002", "002001"}) {
            jgBanjiInfo c;
            c.id = Q(id);
            c.grade = c.id.left(3);
            ctx.tables.classes.Add(c);
        }
        // Type 1 is the only subject type set up. S99, used by TD below, has no row of its own.
        jgSubjectInfo s;
        s.id = Q("S01");
        s.quancheng = Q("语文");
        s.type = 1;
        ctx.tables.subjects.Insert(s);
    }

    void Teacher(const char* id) {
        jgTeacherInfo t;
        t.id = Q(id);
        ctx.tables.teachers.Insert(t);
    }
    // num is fixed at 4 for every assignment. The rules under test look only at teacher, class and
    // subject.
    void Teaches(const char* teacher, const char* banji, const char* subject = "S01") {
        jgTeacherXuanke x;
        x.teacher = Q(teacher);
        x.banji = Q(banji);
        x.subject = Q(subject);
        x.num = 4;
        ctx.tables.teacher_xuanke.Insert(x);
    }
    // Each item belongs to one session (changci). MaximaCap passes the item id as the session,
    // which gives every item its own session.
    void Item(const char* id, const char* session, const char* name = "语文考试",
              const char* subject = "S01") {
        jgXiangmuInfo x;
        x.id = Q(id);
        x.name = Q(name);
        x.changci = Q(session);
        x.subject = Q(subject);
        AddXiangmuInfo(ctx.tables.xiangmu_info, x);
    }
    // The leading 0 in the added record is left at zero for every room. Rooms are told apart by
    // their id.
    void Room(const char* id, const char* name) {
        AddKaochangInfo(ctx.tables.kaochang_info, {0, Q(id), Q(name)});
    }
    void Seat(const char* room, const char* banji) {
        AddKaochangBanji(ctx.tables.kaochang_banji, {0, Q(room), Q(banji)});
    }
    // n is the number of invigilators the room needs for the item. A value of 0 makes the room
    // count as done without any record.
    void Need(const char* item, const char* session, const char* room, int n) {
        AddXiangmuKaochang(ctx.tables.xiangmu_kaochang, {n, Q(session), Q(item), Q(room)});
    }
    void ItemTeacher(const char* item, const char* teacher) {
        AddXiangmuTeacher(ctx.tables.xiangmu_teacher, {Q(item), Q(teacher)});
    }
    // zuiduo_num caps the teacher's invigilations across all sessions. A limit of 0 keeps the
    // teacher out entirely.
    void Limit(const char* teacher, int most) {
        jgTeacherJiankaoCishu c;
        c.teacher = Q(teacher);
        c.zuiduo_num = most;
        ctx.tables.jiankao_cishu.Insert(c);
    }

    // PrepareJiankaoRun must come first; ClearJiankaoBeforeArrange then clears and arranges. The
    // returned text is the whole run log.
    QString Run(uint32_t seed = 1) {
        PrepareJiankaoRun(ctx, seed);
        ClearJiankaoBeforeArrange(ctx);
        return ctx.run.Log();
    }
    // The names are sorted, so comparisons ignore the order of assignment. With a room given, only
    // records of that room count.
    QStringList Chosen(const char* room = nullptr) const {
        QStringList out;
        for (const jgKaochang_Teacher& r : ctx.added)
            if (room == nullptr || r.kaochang == Q(room)) out.append(r.teacher);
        std::sort(out.begin(), out.end());
        return out;
    }

    PaiJiankaoContext ctx;
};

// Every run log starts with kOpening and ends with kClosing. The count line between them reports
// how many room needs there are.
const QString kOpening =
    Q("排监考表开始.\r\n删除原有的监考表数据.\r\n正在准备数据....\r\n数据准备结束....\r\n");
const QString kClosing = Q("\r\n已经完成编排排监考表..\r\n");

TEST(PaiJiankao, EmptyRunLogsTheFrameOnly) {
    SmallExam exam;
    EXPECT_EQ(exam.Run(), kOpening + Q("总共要安排 0 间考场..\r\n") + kClosing);
    EXPECT_EQ(exam.ctx.run.total.load(), 0);
    EXPECT_EQ(exam.ctx.run.done.load(), 0);
    EXPECT_EQ(exam.ctx.run.running.load(), 0);
    EXPECT_TRUE(exam.ctx.added.isEmpty());
}

// Only T1 can serve, and a teacher takes one room per session. The room served first gets T1, and
// the other is logged as short with 1 needed and 0 given, so done is 1 of a total of 2.
TEST(PaiJiankao, OneTeacherForTwoRoomsOfASessionServesTheFirstRoomServed) {
    SmallExam exam;
    exam.Teacher("T1");
    exam.Item("001", "C1");
    exam.Room("001", "第一考场");
    exam.Room("002", "第二考场");
    exam.Need("001", "C1", "001", 1);
    exam.Need("001", "C1", "002", 1);
    exam.ItemTeacher("001", "T1");
    // Equal ratios keep the list order and rooms are served from its end: room 002 comes first.
    EXPECT_EQ(exam.Run(), kOpening + Q("总共要安排 2 间考场..\r\n") +
                              Q("语文考试  第一考场  没有安排完成:应该有1为监考教师,只安排了0为教师\r\n") +
                              kClosing);
    ASSERT_EQ(exam.ctx.added.size(), 1);
    EXPECT_EQ(exam.ctx.added[0], (jgKaochang_Teacher{Q("C1"), Q("002"), Q("001"), Q("T1")}));
    EXPECT_EQ(exam.ctx.run.done.load(), 1);
    EXPECT_EQ(exam.ctx.run.total.load(), 2);
}

// There are three sessions with one room each. T1 is capped at 2 and T2 at 0, so T1 serves twice,
// T2 never, and the third room stays unfilled.
TEST(PaiJiankao, MaximaCapTheInvigilationsOverAllSessions) {
    SmallExam exam;
    exam.Teacher("T1");
    exam.Teacher("T2");
    exam.Limit("T1", 2);
    exam.Limit("T2", 0);
    exam.Room("001", "第一考场");
    for (const char* id : {"001", "002", "003"}) {
        exam.Item(id, id);
        exam.Need(id, id, "001", 1);
        exam.ItemTeacher(id, "T1");
        exam.ItemTeacher(id, "T2");
    }
    exam.Run();
    EXPECT_EQ(exam.Chosen(), (QStringList{Q("T1"), Q("T1")}));
    EXPECT_EQ(exam.ctx.run.done.load(), 2);
}

TEST(PaiJiankao, RoomNeedingNoneCountsAsDoneWithoutRecord) {
    SmallExam exam;
    exam.Teacher("T1");
    exam.Item("001", "C1");
    exam.Room("001", "第一考场");
    exam.Need("001", "C1", "001", 0);
    exam.ItemTeacher("001", "T1");
    exam.Run();
    EXPECT_TRUE(exam.ctx.added.isEmpty());
    EXPECT_EQ(exam.ctx.run.done.load(), 1);
}

// Room 001 seats class 001001. TA teaches the subject in that class, TB in the other class of its
// grade, TC in a class of grade 002; TD teaches nothing. Phase 1 proposes TA and TB, phase 2 TA, TB
// and TC, phase 3 everyone; the rules exclude TA (classes), TA and TB (grades), TA, TB and TC (subject).
TEST(PaiJiankao, RulesAndPreferencesChooseFromTheirPhases) {
    // gradeSubject and subject set grade_subject_pref and subject_pref, and need sets the
    // invigilators the room asks for. The expected result is the sorted list of chosen teachers; a
    // non-null shortLine means the room stays short and done must be 0.
    struct Case {
        const char* rule;
        int gradeSubject, subject, need;
        QStringList chosen;
        const char* shortLine;  // the phase 3 log line, or nullptr
    };
    const Case cases[] = {
        {"classes", 1, 1, 1, {Q("TB")}, nullptr},
        {"classes", 1, 1, 2, {Q("TB"), Q("TC")}, nullptr},
        {"classes", 1, 1, 3, {Q("TB"), Q("TC"), Q("TD")}, nullptr},
        {"classes", 1, 0, 2, {Q("TB"), Q("TC")}, nullptr},
        {"classes", 0, 0, 4, {Q("TB"), Q("TC"), Q("TD")}, "应该有4为监考教师,只安排了3为教师"},
        {"grades", 1, 1, 1, {Q("TC")}, nullptr},
        {"grades", 1, 1, 2, {Q("TC"), Q("TD")}, nullptr},
        {"grades", 0, 1, 1, {Q("TC")}, nullptr},
        {"subject", 1, 1, 1, {Q("TD")}, nullptr},
        {"subject", 1, 1, 2, {Q("TD")}, "应该有2为监考教师,只安排了1为教师"},
        {"subject", 1, 0, 1, {Q("TD")}, nullptr},
        {"subject", 0, 1, 1, {Q("TD")}, nullptr},
    };
    // Every case runs in both fast and slow mode with the same expectations, so the mode must not
    // change who is chosen.
    for (const Case& c : cases) {
        for (int fast : {1, 0}) {
            SCOPED_TRACE(std::string(c.rule) + " " + std::to_string(c.gradeSubject) +
                         std::to_string(c.subject) + " need " + std::to_string(c.need) + " fast " +
                         std::to_string(fast));
            SmallExam exam;
            for (const char* t : {"TA", "TB", "TC", "TD"}) exam.Teacher(t);
            exam.Teaches("TA", "001001");
            exam.Teaches("TB", "001002");
            exam.Teaches("TC", "002001");
            exam.Teaches("TD", "002001", "S99");
            exam.Item("001", "C1");
            exam.Room("001", "第一考场");
            exam.Seat("001", "001001");
            exam.Need("001", "C1", "001", c.need);
            for (const char* t : {"TA", "TB", "TC", "TD"}) exam.ItemTeacher("001", t);
            PaiJiankaoOptions& o = exam.ctx.options;
            // Exactly one of the three rules is on per case, taken from the rule name.
            o.classes_rule = QByteArray(c.rule) == "classes";
            o.grades_rule = QByteArray(c.rule) == "grades";
            o.subject_rule = QByteArray(c.rule) == "subject";
            o.grade_subject_pref = c.gradeSubject;
            o.subject_pref = c.subject;
            o.fast_mode = fast;
            const QString log = exam.Run();
            EXPECT_EQ(exam.Chosen(), c.chosen);
            // done counts this single room only when it is fully staffed.
            EXPECT_EQ(exam.ctx.run.done.load(), c.shortLine == nullptr ? 1 : 0);
            if (c.shortLine != nullptr)
                EXPECT_TRUE(log.contains(Q(c.shortLine))) << log.toStdString();
            else
                EXPECT_FALSE(log.contains(Q("没有安排完成")));
        }
    }
}

// TB teaches in 001002, which has the same grade as room 001's class, so room 001 can take TB
// before phase 3. Room 002 is served first but has no candidate until then, and by phase 3 TB
// already serves room 001 in this session.
TEST(PaiJiankao, RoomWithoutClassesWaitsForPhaseThree) {
    SmallExam exam;
    exam.Teacher("TB");
    exam.Teaches("TB", "001002");
    exam.Item("001", "C1");
    exam.Room("001", "第一考场");
    exam.Room("002", "第二考场");
    exam.Seat("001", "001001");
    exam.Need("001", "C1", "001", 1);
    exam.Need("001", "C1", "002", 1);
    exam.ItemTeacher("001", "TB");
    // Room 002 is served first, but without a class it has no candidate before phase 3.
    exam.Run();
    EXPECT_EQ(exam.Chosen("001"), QStringList{Q("TB")});
    EXPECT_TRUE(exam.Chosen("002").isEmpty());
}

// Setting stop between preparing and arranging means no room is served. The log holds only the
// count line and the closing, and running is back to 0.
TEST(PaiJiankao, StopEndsTheRunWithItsClosingLine) {
    SmallExam exam;
    exam.Teacher("T1");
    exam.Item("001", "C1");
    exam.Room("001", "第一考场");
    exam.Need("001", "C1", "001", 1);
    exam.ItemTeacher("001", "T1");
    PrepareJiankaoRun(exam.ctx, 1);
    exam.ctx.run.stop = 1;
    ClearJiankaoBeforeArrange(exam.ctx);
    EXPECT_TRUE(exam.ctx.added.isEmpty());
    EXPECT_EQ(exam.ctx.run.done.load(), 0);
    EXPECT_EQ(exam.ctx.run.Log(), kOpening + Q("总共要安排 1 间考场..\r\n") + kClosing);
    EXPECT_EQ(exam.ctx.run.running.load(), 0);
}

// The argument order is teacher, tables, item, room. A return of 1 lets the teacher pass the rule
// and 0 excludes them.
TEST(PaiJiankao, UnknownTeacherItemOrRoomLetsTheRulesPass) {
    SmallExam exam;
    exam.Teaches("TX", "001001");  // TX is not in the teacher table
    exam.Item("001", "C1");
    exam.Room("001", "第一考场");
    exam.Seat("001", "001001");
    const JiankaoTables& t = exam.ctx.tables;
    // TX is not yet in the teacher table, so the rule passes with 1. Once TX is added, teaching
    // S01 in 001001, the class seated in room 001, makes all three checks return 0.
    EXPECT_EQ(TeachesSubjectInRoomClasses(Q("TX"), t, Q("001"), Q("001")), 1);
    exam.Teacher("TX");
    EXPECT_EQ(TeachesSubjectInRoomClasses(Q("TX"), t, Q("001"), Q("001")), 0);
    EXPECT_EQ(TeachesSubjectInRoomGrades(Q("TX"), t, Q("001"), Q("001")), 0);
    EXPECT_EQ(TeachesExamSubject(Q("TX"), t, Q("001")), 0);
    // An unknown item or room id makes the check pass rather than exclude.
    EXPECT_EQ(TeachesSubjectInRoomClasses(Q("TX"), t, Q("999"), Q("001")), 1);  // no such item
    EXPECT_EQ(TeachesSubjectInRoomClasses(Q("TX"), t, Q("001"), Q("999")), 1);  // no such room
    EXPECT_EQ(TeachesExamSubject(Q("TX"), t, Q("999")), 1);
}

}  // namespace
}  // namespace quorvan

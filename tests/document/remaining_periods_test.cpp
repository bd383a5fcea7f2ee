/*
 * Checks how a class's free periods for a subject are worked out: its teaching hours minus the
 * periods taken by teacher assignments and by merged-class, alternate-week and combined courses.
 * The fixture fills five tables through small builders and passes them as one PeriodTables value.
 * Tables() is called anew for each query, so rows inserted later are seen. CountAssignedPeriods
 * and GetRemainingPeriods answer for one class and subject, and the HasPeriodsFor functions answer
 * for a whole course before it is added. AssignedPeriodCounts gives the same answers from running
 * counts, which must be fed each course and assignment that is put into the tables.
 */
#include "document/remaining_periods.h"

#include <gtest/gtest.h>

#include "model/danshuangke_table.h"
#include "model/grade_xuanke_table.h"
#include "model/teacher_xuanke_table.h"
#include "model/zuheke_table.h"
#include "test_text.h"

namespace quorvan {
namespace {

// A small school: class teaching hours and the courses that take periods from them.
class RemainingPeriodsTest : public ::testing::Test {
  protected:
    // The hours go into the record's grade field, under the class name given.
    void Hours(const char* banji, const char* subject, int num) {
        jgGradeXuanke r;
        r.grade = S(banji);
        r.subject = S(subject);
        r.num = num;
        gradeXuanke_.Insert(r);
    }
    // Every assignment record for a class and subject counts towards its taken periods, whichever
    // teacher holds it.
    void Assign(const char* teacher, const char* banji, const char* subject, int num) {
        jgTeacherXuanke r;
        r.teacher = S(teacher);
        r.banji = S(banji);
        r.subject = S(subject);
        r.num = num;
        teacherXuanke_.Insert(r);
    }
    static jgdanshuangke Danshuangke(const char* id, int num, QStringList classes, QStringList subjects) {
        jgdanshuangke c;
        c.id = S(id);
        c.num = num;
        for (const QString& b : classes) c.banji.append({c.id, b});
        // Sides alternate 1, 2, 1, … through side = 3 - side, with teacher t1 or t2 to match, so a
        // course with two subjects has one entry on each side.
        int side = 1;
        for (const QString& s : subjects) {
            jgDanshuangKeT e;
            e.id = c.id;
            e.ds = side;
            e.teacher = QStringLiteral("t%1").arg(side);
            e.subject = s;
            c.kecheng.append(e);
            side = 3 - side;
        }
        return c;
    }
    static jgzuheke Zuheke(const char* id, int num, QStringList classes, QStringList subjects) {
        jgzuheke c;
        c.id = S(id);
        c.num = num;
        // Class links are built as {class, id} here, the reverse order of the alternate-week links
        // above.
        for (const QString& b : classes) c.banji.append({b, c.id});
        for (const QString& s : subjects) {
            jgzuheke_kecheng k;
            k.id = c.id;
            k.subject = s;
            k.teacher = QStringLiteral("t") + s;
            c.kecheng.append(k);
        }
        return c;
    }
    static jghebanke Hebanke(const char* id, int num, const char* subject, QStringList classes) {
        jghebanke c;
        c.course.id = S(id);
        c.course.num = num;
        c.course.subject = S(subject);
        c.course.teacher = S("t");
        // banjishu is the length of the class list, repeats included, as with h1 in the
        // running-counts test.
        c.course.banjishu = static_cast<int32_t>(classes.size());
        for (const QString& b : classes) c.banji.append({c.course.id, b});
        return c;
    }
    PeriodTables Tables() const { return {gradeXuanke_, teacherXuanke_, hebanke_, danshuangke_, zuheke_}; }

    GradeXuankeTable gradeXuanke_;
    TeacherXuankeTable teacherXuanke_;
    HebankeTable hebanke_;
    DanshuangkeTable danshuangke_;
    ZuhekeTable zuheke_;
};

TEST_F(RemainingPeriodsTest, AssignedPeriodsAddTheFourKindsEachCourseOnce) {
    Hours("c1", "yw", 20);
    Assign("a", "c1", "yw", 2);
    Assign("b", "c1", "yw", 1);
    Assign("a", "c2", "yw", 7);  // another class
    AddHebankeCourse(hebanke_, Hebanke("h1", 3, "yw", {S("c1"), S("c2")}));
    AddHebankeCourse(hebanke_, Hebanke("h2", 5, "sx", {S("c1"), S("c2")}));  // another subject
    // Two entries of the subject: the course still counts once.
    AddDanshuangkeCourse(danshuangke_, Danshuangke("d1", 2, {S("c1")}, {S("yw"), S("yw")}));
    AddZuhekeCourse(zuheke_, Zuheke("z1", 4, {S("c1"), S("c3")}, {S("yw"), S("yy")}));
    // 2 + 1 from the two c1 assignments, 3 from h1, 2 from d1 and 4 from z1; the c2 assignment and
    // the sx course h2 add nothing.
    EXPECT_EQ(CountAssignedPeriods(Tables(), S("c1"), S("yw")), 3 + 3 + 2 + 4);
    EXPECT_EQ(GetRemainingPeriods(Tables(), S("c1"), S("yw")), 20 - 12);
    EXPECT_EQ(GetRemainingPeriods(Tables(), S("c3"), S("yy")), -4);  // no teaching hours there
    EXPECT_EQ(CountAssignedPeriods(Tables(), S("c9"), S("yw")), 0);
}

TEST_F(RemainingPeriodsTest, CoursesWithoutClassesOrEntriesGetNothing) {
    Hours("c1", "yw", 4);
    // With no class, or with no entry, each kind yields 0, although c1 has 4 free yw periods.
    EXPECT_EQ(HasPeriodsForDanshuangke(Tables(), Danshuangke("d", 1, {}, {S("yw"), S("yw")})), 0);
    EXPECT_EQ(HasPeriodsForDanshuangke(Tables(), Danshuangke("d", 1, {S("c1")}, {})), 0);
    EXPECT_EQ(HasPeriodsForZuheke(Tables(), Zuheke("z", 1, {S("c1")}, {})), 0);
    EXPECT_EQ(HasPeriodsForZuheke(Tables(), Zuheke("z", 1, {}, {S("yw")})), 0);
    EXPECT_EQ(HasPeriodsForHebanke(Tables(), Hebanke("h", 1, "yw", {})), 0);
}

TEST_F(RemainingPeriodsTest, FreePeriodsOfTheClassAndSubject) {
    Hours("c1", "yw", 4);
    Assign("a", "c1", "yw", 2);
    const jgdanshuangke two = Danshuangke("d", 2, {S("c1")}, {S("yw"), S("yw")});
    EXPECT_EQ(HasPeriodsForDanshuangke(Tables(), two), 2);  // a course of 2 fits, one of 3 does not
    EXPECT_EQ(HasPeriodsForZuheke(Tables(), Zuheke("z", 2, {S("c1")}, {S("yw"), S("yw")})), 2);
    EXPECT_EQ(HasPeriodsForHebanke(Tables(), Hebanke("h", 2, "yw", {S("c1")})), 2);

    // Once added, the course counts its own periods.
    AddDanshuangkeCourse(danshuangke_, two);
    EXPECT_EQ(HasPeriodsForDanshuangke(Tables(), two), 0);
}

TEST_F(RemainingPeriodsTest, ClassWithoutTeachingHours) {
    Assign("a", "c1", "yw", 1);
    struct Case {
        const char* name;
        int result;
        int expected;
    } cases[] = {
        {"alternate-week: 0 minus what is taken",
         HasPeriodsForDanshuangke(Tables(), Danshuangke("d", 1, {S("c1")}, {S("yw"), S("yw")})), -1},
        {"combined: 0 minus what is taken",
         HasPeriodsForZuheke(Tables(), Zuheke("z", 1, {S("c1")}, {S("yw")})), -1},
        {"merged-class: 0", HasPeriodsForHebanke(Tables(), Hebanke("h", 1, "yw", {S("c1")})), 0},
    };
    // The merged-class function gives 0 here because c1 has no hours record. The other two
    // subtract the 1 assigned period.
    for (const Case& c : cases) EXPECT_EQ(c.result, c.expected) << c.name;
}

TEST_F(RemainingPeriodsTest, AlternateWeekAndCombinedStopAtTheFirstPairWithoutFreePeriods) {
    Hours("c1", "yw", 2);
    Assign("a", "c1", "yw", 2);  // yw: 0 free
    Hours("c1", "sx", 1);
    Assign("a", "c1", "sx", 4);  // sx: -3 free, never asked
    Hours("c2", "yw", 5);
    // The yw pair comes first and ends the search at 0, so the result is not the smaller sx value.
    EXPECT_EQ(HasPeriodsForDanshuangke(Tables(), Danshuangke("d", 1, {S("c1")}, {S("yw"), S("sx")})), 0);
    EXPECT_EQ(HasPeriodsForZuheke(Tables(), Zuheke("z", 1, {S("c1")}, {S("yw"), S("sx")})), 0);
    // Entry by entry, class by class: the smallest so far while it stays at 1 or more.
    Hours("c2", "sx", 3);
    Hours("c3", "yw", 4);
    Hours("c3", "sx", 2);
    // In that order the pairs give 5 (c2 yw), 4 (c3 yw), 3 (c2 sx) and 2 (c3 sx). None drops below
    // 1, so the smallest, 2, is returned.
    EXPECT_EQ(HasPeriodsForDanshuangke(Tables(), Danshuangke("d", 1, {S("c2"), S("c3")}, {S("yw"), S("sx")})),
              2);
}

TEST_F(RemainingPeriodsTest, MergedClassTakesTheSmallestOverEveryClass) {
    Hours("c1", "yw", 3);
    Hours("c2", "yw", 1);
    Hours("c3", "yw", 2);
    // The free periods are 3, 1 and 2, and the smallest, 1, limits the course.
    EXPECT_EQ(HasPeriodsForHebanke(Tables(), Hebanke("h", 1, "yw", {S("c1"), S("c2"), S("c3")})), 1);
    // No early stop: a class without a record (0) does not hide a class below 0 after it.
    Hours("c5", "yw", 1);
    Assign("a", "c5", "yw", 3);
    // c4 gives 0 and c5 gives 1 - 3 = -2, so -2 is returned.
    EXPECT_EQ(HasPeriodsForHebanke(Tables(), Hebanke("h", 1, "yw", {S("c4"), S("c5")})), -2);
}

// The running counts of a reader answer as the tables do, whether counted from the tables at once or
// kept up to date course by course: courses naming a class or a subject twice, every kind on one pair.
TEST_F(RemainingPeriodsTest, RunningCountsAnswerAsTheTables) {
    Hours("c1", "yw", 30);
    Hours("c1", "sx", 9);
    Hours("c2", "yw", 6);
    Assign("a", "c1", "yw", 2);
    Assign("b", "c2", "yw", 1);
    const QStringList classes{S("c1"), S("c2"), S("c3")};
    const QStringList subjects{S("yw"), S("sx"), S("yy")};
    // The comparison covers every class and subject pair, including pairs without hours such as c3
    // and yy.
    const auto sameAsTables = [&](const AssignedPeriodCounts& counts) {
        for (const QString& banji : classes) {
            for (const QString& subject : subjects) {
                EXPECT_EQ(counts.Remaining(banji, subject), GetRemainingPeriods(Tables(), banji, subject))
                    << banji.toStdString() << ' ' << subject.toStdString();
            }
        }
    };
    // h1 names c1 twice, d1 names yw twice, and z1 names both c1 and yw twice. The counts must
    // treat these repeats as the tables do.
    const jghebanke h1 = Hebanke("h1", 2, "yw", {S("c1"), S("c1"), S("c2")});
    const jgdanshuangke d1 = Danshuangke("d1", 1, {S("c1"), S("c2")}, {S("yw"), S("yw"), S("sx")});
    const jgzuheke z1 = Zuheke("z1", 3, {S("c1"), S("c3"), S("c1")}, {S("yw"), S("sx"), S("yw")});
    // Built before any course is inserted, so it starts from hours and assignments only. Each Take
    // call follows its table insert to keep the counts in step.
    AssignedPeriodCounts counts(Tables());
    AddHebankeCourse(hebanke_, h1);
    counts.TakeHebanke(h1);
    AddDanshuangkeCourse(danshuangke_, d1);
    counts.TakeDanshuangke(d1);
    AddZuhekeCourse(zuheke_, z1);
    counts.TakeZuheke(z1);
    jgTeacherXuanke more;
    more.teacher = S("c");
    more.banji = S("c1");
    more.subject = S("sx");
    more.num = 4;
    teacherXuanke_.Insert(more);
    counts.TakeAssignment(more);
    sameAsTables(counts);
    // A reader built fresh from the final tables must agree with the one that was kept up to date.
    sameAsTables(AssignedPeriodCounts(Tables()));

    const jgdanshuangke d2 = Danshuangke("d2", 1, {S("c2"), S("c1")}, {S("yw"), S("sx")});
    const jgzuheke z2 = Zuheke("z2", 1, {S("c1"), S("c3")}, {S("sx"), S("yy")});
    const jghebanke h2 = Hebanke("h2", 1, "yw", {S("c3"), S("c2"), S("c1")});
    // The HasPeriodsFor functions accept the running counts as well as the tables, and must agree
    // for courses not yet added.
    EXPECT_EQ(HasPeriodsForDanshuangke(counts, d2), HasPeriodsForDanshuangke(Tables(), d2));
    EXPECT_EQ(HasPeriodsForZuheke(counts, z2), HasPeriodsForZuheke(Tables(), z2));
    EXPECT_EQ(HasPeriodsForHebanke(counts, h2), HasPeriodsForHebanke(Tables(), h2));
}

}  // namespace
}  // namespace quorvan

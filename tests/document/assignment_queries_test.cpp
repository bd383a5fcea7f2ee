/*
 * Tests the document's assignment and workload queries and its building of default print rows.
 * Fixtures write small schools straight into the working tables through MutableCurrent. The tests
 * then call the queries and check the results against expected values worked out by hand. Workload
 * queries fill a jgteacher_gongzuoliang record, which ValuesOf flattens into sixteen numbers.
 * Print-row tests set the school's period counts, call BuildDefaultPrintRows, and check the stored
 * rows, the recorded hints, the modified state and the baseline copy.
 */
#include <gtest/gtest.h>

#include <QTime>
#include <array>
#include <vector>

#include "document/course_doc.h"
#include "document/doc_fixture.h"
#include "document/hint_recorder.h"

namespace quorvan {
namespace {

using fixture::Q;
using Values = std::array<double, 16>;

// The sixteen values in record order: assignments, merged-class, combined, alternate-week courses,
// each as 早读, 正课, 晚自习, 自习.
Values ValuesOf(const jgteacher_gongzuoliang& r) {
    Values v{};
    // Index i picks the kind of period and the offset picks the kind of course, so heban_keshi[1]
    // lands at v[5].
    for (int i = 0; i < 4; ++i) {
        v[i] = r.xuanke_keshi[i];
        v[4 + i] = r.heban_keshi[i];
        v[8 + i] = r.zuhe_keshi[i];
        v[12 + i] = r.danshuang_keshi[i];
    }
    return v;
}

// The id doubles as the full name, so only the id and the type reach the queries.
jgSubjectInfo Subject(const char* id, int type) {
    jgSubjectInfo s;
    s.id = Q(id);
    s.quancheng = Q(id);
    s.type = type;
    return s;
}

// The full name is what AllWorkloadsAppendInPinyinOrder sorts by, so the names here fix that
// test's order.
jgTeacherInfo Teacher(const char* id, const char* name) {
    jgTeacherInfo t;
    t.id = Q(id);
    t.quancheng = Q(name);
    return t;
}

// Subjects 001 and 006 regular, 002 morning reading, 003 evening self-study, 004 self-study, 005 of
// an unknown kind. T01 teaches a merged-class course of 4 periods to three classes and both member
// lessons of a combined course of 3 periods for two classes; T02 and T03 share an alternate-week
// course of 2 periods for two classes; T02 and T03 have assignments of every kind.
void AssignedSchool(CCourseDoc& doc) {
    // The edits bypass the document's add methods and go straight into the working tables.
    DocTables& t = doc.MutableCurrent().tables;
    const std::pair<const char*, int> subjects[] = {{"001", 1}, {"002", 2}, {"003", 3},
                                                    {"004", 4}, {"005", 7}, {"006", 1}};
    for (const auto& [id, type] : subjects) t.SubjectInfo.Insert(Subject(id, type));
    t.TeacherInfo.Insert(Teacher("T01", "Zhang"));
    t.TeacherInfo.Insert(Teacher("T02", "Li"));
    t.TeacherInfo.Insert(Teacher("T03", "Wang"));

    // Num is set after the fixture call. The course's 4 periods appear as 4 in each of the three
    // classes and in the school total.
    jghebanke merged = fixture::Hebanke("H01", "T01", "001", {"00101", "00102", "00103"});
    merged.course.num = 4;
    AddHebankeCourse(t.Hebanke, merged);
    // Both member lessons are T01's, which is why T01's workload shows the combined course's 3
    // once while the school and each member class show 6.
    jgzuheke combined = fixture::Zuheke("Z01", {"00101", "00102"}, {{"T01", "001"}, {"T01", "006"}});
    combined.num = 3;
    AddZuhekeCourse(t.zuheke, combined);
    // The 2 periods show as 2 in each class, 4 in the school total and 1 for each of the two
    // teachers.
    jgdanshuangke alternate = fixture::Danshuangke("D01", {"00101", "00102"}, "001", "T02", "T03");
    alternate.num = 2;
    AddDanshuangkeCourse(t.DanshuangKe, alternate);

    t.TeacherXuanke.Insert(fixture::Assignment("T02", "00101", "001", 5));
    t.TeacherXuanke.Insert(fixture::Assignment("T02", "00101", "002", 1));
    t.TeacherXuanke.Insert(fixture::Assignment("T02", "00102", "003", 2));
    t.TeacherXuanke.Insert(fixture::Assignment("T03", "00101", "004", 3));
    t.TeacherXuanke.Insert(fixture::Assignment("T03", "00101", "005", 9));  // unknown kind
    t.TeacherXuanke.Insert(fixture::Assignment("T03", "00101", "099", 9));  // unknown subject
}

// The school's periods of morning reading, morning, afternoon and evening.
void SetPartsOfDay(CCourseDoc& doc, int zaodu, int morning, int afternoon, int evening) {
    jgSchoolInfo& school = doc.MutableCurrent().SchoolInfo;
    school.zaodunum = zaodu;
    school.Mornum = morning;
    school.Aftnum = afternoon;
    school.Evenum = evening;
}

TEST(AssignmentQueries, WorkloadSumsBySchoolClassAndTeacher) {
    CCourseDoc doc;
    AssignedSchool(doc);
    jgteacher_gongzuoliang r;
    r.teacher = Q("stale");
    r.zuhe_keshi[3] = 99;  // the sums start afresh

    // Trace of the school sum: 002 (kind 2) gives 1, 001 gives 5, 003 gives 2 and 004 gives 3.
    // Subject 005 (kind 7) and subject 099 (absent from SubjectInfo) add nothing. The merged
    // course counts its 4 once rather than per class, and the combined course counts 3 for each of
    // its two regular lessons, 6 in all.
    doc.SumSchoolAssignedPeriods(r);
    EXPECT_TRUE(r.teacher.isEmpty());
    EXPECT_EQ(ValuesOf(r), (Values{1, 5, 2, 3, 0, 4, 0, 0, 0, 6, 0, 0, 0, 4, 0, 0}));

    struct ClassCase {
        const char* banji;
        Values expected;
    };
    // Class sums include self-study, so 00101 shows 004's 3 in slot 3, which T03's workload leaves
    // out. Class 00103 has only the merged course, and the unknown class 00999 yields all zeros.
    const ClassCase classes[] = {
        {"00101", {1, 5, 0, 3, 0, 4, 0, 0, 0, 6, 0, 0, 0, 2, 0, 0}},
        {"00102", {0, 0, 2, 0, 0, 4, 0, 0, 0, 6, 0, 0, 0, 2, 0, 0}},
        {"00103", {0, 0, 0, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"00999", {}},
    };
    // The same record r is reused across cases, so each query must overwrite all sixteen values
    // and clear the teacher field.
    for (const ClassCase& c : classes) {
        SCOPED_TRACE(c.banji);
        doc.SumClassAssignedPeriods(Q(c.banji), r);
        EXPECT_TRUE(r.teacher.isEmpty());
        EXPECT_EQ(ValuesOf(r), c.expected);
    }

    struct TeacherCase {
        const char* teacher;
        Values expected;
    };
    const TeacherCase teachers[] = {
        {"T01", {0, 0, 0, 0, 0, 4, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0}},  // the combined course once
        {"T02", {1, 5, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0}},  // half the alternate-week periods
        {"T03", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0}},  // self-study is no workload
        {"T99", {}},
    };
    // Unlike the school and class sums, the teacher query sets r.teacher to the queried id, even
    // for T99, who is absent.
    for (const TeacherCase& c : teachers) {
        SCOPED_TRACE(c.teacher);
        doc.GetTeacherWorkload(Q(c.teacher), r);
        EXPECT_EQ(r.teacher, Q(c.teacher));
        EXPECT_EQ(ValuesOf(r), c.expected);
    }
}

TEST(AssignmentQueries, AllWorkloadsAppendInPinyinOrder) {
    CCourseDoc doc;
    AssignedSchool(doc);
    // The list starts with one record so the test can show that the query appends rows and leaves
    // existing ones in place.
    QList<jgteacher_gongzuoliang> rows(1);
    rows[0].teacher = Q("kept");
    doc.GetAllTeacherWorkloads(rows);
    // One kept row plus one row for each of the three teachers gives 4. Teachers come out by full
    // name: Li, Wang, Zhang.
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows[0].teacher, Q("kept"));
    EXPECT_EQ(rows[1].teacher, Q("T02"));  // Li
    EXPECT_EQ(rows[2].teacher, Q("T03"));  // Wang
    EXPECT_EQ(rows[3].teacher, Q("T01"));  // Zhang
    // T02's 5 periods of regular subject 001, showing that each appended row carries its teacher's
    // sums.
    EXPECT_EQ(rows[1].xuanke_keshi[1], 5);
}

// Class 00101 has 5 hours of 001: 2 given to a teacher and an alternate-week course of 2 periods with
// an entry of 001. 00101/002 is fully given out, 00102/001 over-given, 00102/003 untouched, and
// 00102/006 given out without teaching hours.
void PartlyAssignedSchool(CCourseDoc& doc) {
    DocTables& t = doc.MutableCurrent().tables;
    // Class 00101 has 5 hours of 001, so with T01's 2 and the alternate-week course's 2 assigned,
    // 1 period is left.
    InsertGradeXuanke(t.GradeXuanke, fixture::Hours("00101", "001", 5));
    InsertGradeXuanke(t.GradeXuanke, fixture::Hours("00101", "002", 2, "001"));
    InsertGradeXuanke(t.GradeXuanke, fixture::Hours("00102", "001", 3));
    InsertGradeXuanke(t.GradeXuanke, fixture::Hours("00102", "003", 4));
    t.TeacherXuanke.Insert(fixture::Assignment("T01", "00101", "001", 2));
    t.TeacherXuanke.Insert(fixture::Assignment("T01", "00101", "002", 2));
    // 00102 has only 3 hours of 001, so this assignment of 4 drives the remainder to -1.
    t.TeacherXuanke.Insert(fixture::Assignment("T02", "00102", "001", 4));
    // 006 has no teaching-hour record in 00102, so the remainder is 0 - 1 = -1.
    t.TeacherXuanke.Insert(fixture::Assignment("T02", "00102", "006", 1));
    jgdanshuangke alternate = fixture::Danshuangke("D01", {"00101"}, "001", "T03", "T04");
    alternate.num = 2;
    AddDanshuangkeCourse(t.DanshuangKe, alternate);
}

TEST(AssignmentQueries, RemainingPeriodsOfClassSubjects) {
    CCourseDoc doc;
    PartlyAssignedSchool(doc);
    struct Case {
        const char* banji;
        const char* subject;
        int assigned;
        int remaining;
    };
    const Case cases[] = {
        {"00101", "001", 4, 1},  // 2 + the alternate-week course's 2
        {"00101", "002", 2, 0}, {"00102", "001", 4, -1},
        {"00102", "003", 0, 4}, {"00102", "006", 1, -1},  // no teaching hours
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.banji) + "/" + c.subject);
        EXPECT_EQ(doc.CountAssignedPeriods(Q(c.banji), Q(c.subject)), c.assigned);
        // Starting at 99 shows that the call writes the remainder in every case, including the
        // negative ones.
        int remaining = 99;
        // The call returns 1 even when the remainder is negative or the class has no hours for the
        // subject.
        EXPECT_EQ(doc.GetRemainingPeriods(Q(c.banji), Q(c.subject), remaining), 1);
        EXPECT_EQ(remaining, c.remaining);
    }
}

TEST(AssignmentQueries, UnassignedSubjectsListThePeriodsLeft) {
    CCourseDoc doc;
    PartlyAssignedSchool(doc);
    GradeXuankeTable open;
    // This row belongs to no class of the school. Its absence from the result shows the output
    // table is cleared before it is filled.
    InsertGradeXuanke(open, fixture::Hours("00999", "001", 7));  // emptied first
    // Only positive remainders are listed, in table order: 00101/001 with 1 and 00102/003 with 4.
    // 00101/002 at 0 and the negative cases are skipped.
    doc.ListUnassignedSubjects(open);
    ASSERT_EQ(open.Count(), 2);
    EXPECT_EQ(open.GetAt(0).grade, Q("00101"));
    EXPECT_EQ(open.GetAt(0).subject, Q("001"));
    EXPECT_EQ(open.GetAt(0).num, 1);
    EXPECT_EQ(open.GetAt(1).grade, Q("00102"));
    EXPECT_EQ(open.GetAt(1).subject, Q("003"));
    EXPECT_EQ(open.GetAt(1).num, 4);
    // The listed row carries the remainder in num, while the school's own teaching-hour record
    // keeps its 5.
    EXPECT_EQ(doc.current.tables.GradeXuanke.Get(Q("00101"), Q("001")).num, 5);
}

// ---- default printed rows ----

struct Row {
    // The comparison uses only the type, part of day, period number and title of each print row.
    int type;
    int wubie;
    int kejie;
    QString title;
};

// Besides collecting rows, this checks that every stored row's id equals its position and that its
// height factor is 1.0.
std::vector<Row> RowsOf(const CCourseDoc& doc) {
    std::vector<Row> rows;
    const QList<jgprint_course_hang>& stored = doc.current.tables.print_course_hang.Rows();
    for (int i = 0; i < stored.size(); ++i) {
        EXPECT_EQ(stored[i].id, i);
        EXPECT_EQ(stored[i].hanggao_xishu, 1.0);
        rows.push_back(Row{stored[i].type, stored[i].wubie, stored[i].kejie, stored[i].title});
    }
    return rows;
}

// EXPECT_EQ on vectors of Row needs this equality, and PrintTo makes failures readable.
bool operator==(const Row& a, const Row& b) {
    return a.type == b.type && a.wubie == b.wubie && a.kejie == b.kejie && a.title == b.title;
}

void PrintTo(const Row& r, std::ostream* os) {
    *os << "{" << r.type << "," << r.wubie << "," << r.kejie << "," << r.title.toStdString() << "}";
}

// Parts follow SetPartsOfDay's order: 0 morning reading, 1 morning, 2 afternoon, 3 evening.
Row Period(int part, int period) { return Row{1, part, period, QStringLiteral("第%1节").arg(period)}; }
// Separator rows have type 3 with part and period both 0, and only their titles tell them apart.
const Row kNoon{3, 0, 0, QStringLiteral("午  间  休  息")};
const Row kAfterSchool{3, 0, 0, QStringLiteral("课  外  活  动")};

TEST(AssignmentQueries, DefaultPrintRowsFollowThePeriodStructure) {
    struct Case {
        const char* name;
        int zaodu, morning, afternoon, evening;
        std::vector<Row> expected;
    };
    // A noon row goes before the afternoon when the morning or the morning reading precedes it. An
    // activity row goes before the evening when the morning or the afternoon precedes it. The
    // first case has no evening and so no activity row, giving 2 + 4 + 1 + 3 = 10 rows.
    const Case cases[] = {
        {"reading, morning and afternoon",
         2,
         4,
         3,
         0,
         {Period(0, 1), Period(0, 2), Period(1, 1), Period(1, 2), Period(1, 3), Period(1, 4), kNoon,
          Period(2, 1), Period(2, 2), Period(2, 3)}},
        {"evening only", 0, 0, 0, 2, {Period(3, 1), Period(3, 2)}},
        {"morning and evening", 0, 1, 0, 1, {Period(1, 1), kAfterSchool, Period(3, 1)}},
        {"afternoon and evening", 0, 0, 1, 1, {Period(2, 1), kAfterSchool, Period(3, 1)}},
        {"reading and afternoon", 1, 0, 1, 0, {Period(0, 1), kNoon, Period(2, 1)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CCourseDoc doc;
        SetPartsOfDay(doc, c.zaodu, c.morning, c.afternoon, c.evening);
        HintRecorder rec(doc);
        EXPECT_EQ(doc.BuildDefaultPrintRows(), 1);
        EXPECT_EQ(RowsOf(doc), c.expected);
        // One hint 277 per row plus one more: the first case expects 11 of them.
        EXPECT_EQ(rec.Hints(), std::vector<int>(c.expected.size() + 1, 277));
        // Derived from the school, the rows are no change of the user's, and the baseline holds them.
        EXPECT_FALSE(doc.IsModified());
        EXPECT_TRUE(doc.saved.tables.print_course_hang == doc.current.tables.print_course_hang);
    }
}

// The separator rows span the break between the period before them and the period after them when the
// period table holds both; otherwise their times stay unset (00:00, printed as no time).
TEST(AssignmentQueries, DefaultSeparatorRowsSpanTheBreakAroundThem) {
    struct Times {
        int part, period;
        const char *start, *end;
    };
    struct Case {
        const char* name;
        int zaodu, morning, afternoon, evening;
        std::vector<Times> periods;
        const char* noon;      // "start-end" of the noon row, "" without it
        const char* activity;  // the same for the activity row
    };
    const Case cases[] = {
        {"both breaks",
         0,
         2,
         1,
         1,
         {{1, 1, "08:00", "08:45"},
          {1, 2, "08:55", "11:40"},
          {2, 1, "14:00", "14:45"},
          {3, 1, "19:00", "19:45"}},
         "11:40-14:00",
         "14:45-19:00"},
        {"noon after the morning reading",
         1,
         0,
         1,
         0,
         {{0, 1, "07:20", "07:50"}, {2, 1, "13:30", "14:15"}},
         "07:50-13:30",
         ""},
        {"activity after the morning",
         0,
         1,
         0,
         1,
         {{1, 1, "08:00", "08:45"}, {3, 1, "18:30", "19:15"}},
         "",
         "08:45-18:30"},
        {"the period after is not in the table", 0, 2, 1, 0, {{1, 2, "08:55", "11:40"}}, "00:00-00:00", ""},
        {"the period before is not in the table",
         0,
         2,
         1,
         0,
         {{1, 1, "08:00", "08:45"}, {2, 1, "14:00", "14:45"}},
         "00:00-00:00",
         ""},
    };
    // The time strings become OleDate values on one fixed day. Only hour and minute are compared
    // later, so the day does not affect the result.
    const auto at = [](const char* hm) {
        const QTime t = QTime::fromString(Q(hm), Q("HH:mm"));
        return OleDate::FromDate(2013, 8, 6, t.hour(), t.minute());
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CCourseDoc doc;
        SetPartsOfDay(doc, c.zaodu, c.morning, c.afternoon, c.evening);
        for (const Times& t : c.periods) {
            jgkejie_info info;
            info.wubie = t.part;
            info.kejie = t.period;
            info.dt_start = at(t.start);
            info.dt_end = at(t.end);
            InsertKejieInfo(doc.MutableCurrent().tables.kejie_info, info);
        }
        // In the first case Mornum is 2, so the noon row runs from the end of morning period 2
        // (11:40) to the start of afternoon period 1 (14:00). The activity row runs from 14:45 to
        // the evening's 19:00.
        ASSERT_EQ(doc.BuildDefaultPrintRows(), 1);
        QString noon, activity;
        // Only gap rows are read, and the title decides which span they fill. A span stays empty
        // when no such row was built.
        for (const jgprint_course_hang& row : doc.current.tables.print_course_hang.Rows()) {
            if (row.type != kHangWubieGap) continue;
            const QString span = HourMinuteText(row.start_time) + u'-' + HourMinuteText(row.end_time);
            (row.title == kNoon.title ? noon : activity) = span;
        }
        EXPECT_EQ(noon, Q(c.noon));
        EXPECT_EQ(activity, Q(c.activity));
    }
}

TEST(AssignmentQueries, DefaultPeriodRowsTakeThePeriodTimes) {
    CCourseDoc doc;
    doc.MutableCurrent().SchoolInfo.Mornum = 2;
    jgkejie_info second;
    second.wubie = 1;
    second.kejie = 2;
    second.title = Q("第二节课");
    second.dt_start = OleDate::FromDateTime(QDateTime(QDate(2013, 8, 6), QTime(8, 55)));
    second.dt_end = OleDate::FromDateTime(QDateTime(QDate(2013, 8, 6), QTime(9, 40)));
    // Only period 2 gets a time record, and it goes through the document rather than straight into
    // the table.
    doc.AddKejieInfo(second, 0);

    EXPECT_EQ(doc.BuildDefaultPrintRows(), 1);
    const QList<jgprint_course_hang>& rows = doc.current.tables.print_course_hang.Rows();
    ASSERT_EQ(rows.size(), 2);
    const jgprint_course_hang untimed;
    // Period 1 has no time record, so its row keeps the start time of a default-constructed row.
    EXPECT_TRUE(rows[0].start_time == untimed.start_time);
    EXPECT_TRUE(rows[1].start_time == second.dt_start);
    EXPECT_TRUE(rows[1].end_time == second.dt_end);
    EXPECT_EQ(rows[1].title, Q("第2节"));  // the period time's title is not taken
}

TEST(AssignmentQueries, DefaultPrintRowsLeaveExistingRowsAlone) {
    CCourseDoc doc;
    doc.MutableCurrent().SchoolInfo.Mornum = 4;
    jgprint_course_hang custom;
    custom.type = kHangCustom;
    custom.title = Q("自定义");
    // The row is inserted straight into the table, not through the document, so no hint or
    // modified flag comes from it.
    InsertPrintCourseHang(doc.MutableCurrent().tables.print_course_hang, custom);
    HintRecorder rec(doc);
    // Return 0 means nothing was built. The custom row stays the only one, four morning periods
    // notwithstanding.
    EXPECT_EQ(doc.BuildDefaultPrintRows(), 0);
    EXPECT_EQ(doc.current.tables.print_course_hang.Count(), 1);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_TRUE(rec.Hints().empty());
}

}  // namespace
}  // namespace quorvan

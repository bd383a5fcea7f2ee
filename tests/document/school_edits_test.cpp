/*
 * Tests of the document's school-level edits: the timetable name, period counts per part of day,
 * weekdays, timetable cells, period times and school-wide fixed lessons. Builder helpers fill
 * tables straight through MutableCurrent. Each test then attaches a HintRecorder so that only the
 * hints of the edit under test are seen. It checks the current tables, the copies mirrored into
 * the school record, the modified flag and the untouched saved state. Deletes and modifies of
 * absent records, and refused counts or cells, return false, leave the flag clear and send no
 * hint.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "document/course_doc.h"
#include "document/doc_fixture.h"
#include "document/hint_recorder.h"

namespace quorvan {
namespace {

using fixture::Q;
using Hints = std::vector<int>;

// ---- builders ----

jgSubjectResWeekKejieNum SubjectWeekKejie(const char* banji, int part, int period) {
    jgSubjectResWeekKejieNum r;
    // Day is 0, so the limit names a period of a part of day rather than a cell of one weekday, as
    // the ScheduledCells comment reads it.
    r.Timeslice = Timeslice(0, period, part);
    r.num = 1;
    r.grade = Q(banji);
    r.subject = Q("001");
    return r;
}

jgTeacherResWeekKejieNum TeacherWeekKejie(const char* teacher, int part, int period) {
    jgTeacherResWeekKejieNum r;
    r.Timeslice = Timeslice(0, period, part);
    r.num = 1;
    r.teacher = Q(teacher);
    return r;
}

jgSubjectResWeekWubieNum SubjectWeekWubie(const char* banji, int part) {
    jgSubjectResWeekWubieNum r;
    r.Wubie = part;
    r.num = 2;
    r.grade = Q(banji);
    r.subject = Q("001");
    return r;
}

jgTeacherResWeekWubieNum TeacherWeekWubie(const char* teacher, int part) {
    jgTeacherResWeekWubieNum r;
    r.Wubie = part;
    r.num = 2;
    r.teacher = Q(teacher);
    return r;
}

jgSubjectResDayNum SubjectDayNum(const char* banji, int day) {
    jgSubjectResDayNum r;
    r.Xingqi = day;
    r.DayNum = 1;
    r.grade = Q(banji);
    r.subject = Q("001");
    return r;
}

jgTeacherResDayNum TeacherDayNum(const char* teacher, int day) {
    jgTeacherResDayNum r;
    r.Xingqi = day;
    r.DayNum = 3;
    r.teacher = Q(teacher);
    return r;
}

jgSubjectResKepai SubjectKepai(const char* banji, Timeslice ts) {
    jgSubjectResKepai r;
    r.Timeslice = ts;
    r.tag = 4;
    r.grade = Q(banji);
    r.subject = Q("001");
    return r;
}

jgTeacherResKepai TeacherKepai(const char* teacher, Timeslice ts) {
    jgTeacherResKepai r;
    r.Timeslice = ts;
    r.tag = 4;
    r.teacher = Q(teacher);
    return r;
}

jgquanxiao_gudingke Gudingke(Timeslice ts, const char* title) {
    jgquanxiao_gudingke g;
    g.ts = ts;
    g.biaoti = Q(title);
    return g;
}

jgkejie_info Kejie(int part, int period, const char* title) {
    jgkejie_info k;
    k.wubie = part;
    k.kejie = period;
    k.title = Q(title);
    return k;
}

// Codes of the cells a table's records name, in table order.
template <class List, class Cell>
std::vector<int> Codes(const List& items, Cell cell) {
    std::vector<int> codes;
    // cell picks the Timeslice out of a record, and Code() folds it as day*100 + part*10 + period,
    // so Timeslice(5, 1, 3) (day 5, period 1, part 3) gives 531.
    for (const auto& r : items) codes.push_back(cell(r).Code());
    return codes;
}

// The three mirrored tables of the current school record equal the document's.
void ExpectMirrorsInStep(const CCourseDoc& doc) {
    // WeekOfTwoDays writes the tables directly and copies xingqi_info by hand so that this holds
    // before any edit.
    EXPECT_TRUE(doc.current.SchoolInfo.xingqi_info == doc.current.tables.XingqiInfo);
    EXPECT_TRUE(doc.current.SchoolInfo.timeslice_info == doc.current.tables.TimesliceInfo);
    EXPECT_TRUE(doc.current.SchoolInfo.kejie_info == doc.current.tables.kejie_info);
}

// ---- timetable name and period counts ----

TEST(SchoolEdits, CourseNameGoesToSchoolRecordAndDocument) {
    CCourseDoc doc;
    HintRecorder rec(doc);
    doc.SetCourseName(Q("2024秋季课表"));
    EXPECT_EQ(doc.current.SchoolInfo.CourseName, Q("2024秋季课表"));
    EXPECT_EQ(doc.CourseName(), Q("2024秋季课表"));
    // Only the current state changes, and saved keeps its empty name.
    EXPECT_TRUE(doc.saved.SchoolInfo.CourseName.isEmpty());
    EXPECT_TRUE(doc.IsModified());
    // A single hint for the name change, and nothing else.
    EXPECT_EQ(rec.Hints(), Hints{25});
}

// Weekly per-period limits of every part of day at periods 3 to 5, per-part-of-day limits of every
// part of day, for class 00101 and teacher T01.
void LimitedWeek(CCourseDoc& doc) {
    // Filled before the test attaches its HintRecorder, so none of these inserts appear among the
    // recorded hints.
    DocTables& t = doc.MutableCurrent().tables;
    // Parts 0 to 3 times periods 3 to 5 gives 12 weekly per-period records and 4 per-part records,
    // for the class and for the teacher alike.
    for (int part = 0; part <= 3; ++part) {
        for (int period = 3; period <= 5; ++period) {
            t.SubjectResWeekKejieNum.Insert(SubjectWeekKejie("00101", part, period));
            t.TeacherResWeekKejieNum.Insert(TeacherWeekKejie("T01", part, period));
        }
        t.SubjectResWeekWubieNum.Insert(SubjectWeekWubie("00101", part));
        t.TeacherResWeekWubieNum.Insert(TeacherWeekWubie("T01", part));
    }
    // Morning starts at 5, so "morning 5 to 4" is a drop, and the refused count of 10 can be seen
    // to leave it at 5.
    doc.MutableCurrent().SchoolInfo.Mornum = 5;
}

TEST(SchoolEdits, PeriodCountDropsTheWeeklyLimitsBeyondIt) {
    using Setter = bool (CCourseDoc::*)(int);
    struct Case {
        const char* name;
        Setter setter;
        int part;
        int count;
        std::vector<int> keptPeriodsOfPart;  // of the weekly per-period limits, subject and teacher alike
        bool partLimitsKept;
    };
    // Each row gives the setter, the part of day it governs, the new count and the periods of that
    // part expected to survive. For example, morning set to 4 keeps periods 3 and 4 and drops 5. A
    // count of 0 or below also drops the per-part limit.
    const Case cases[] = {
        {"morning 5 to 4", &CCourseDoc::SetMorNum, 1, 4, {3, 4}, true},
        {"afternoon grows", &CCourseDoc::SetAftNum, 2, 6, {3, 4, 5}, true},
        {"evening to 3", &CCourseDoc::SetEveNum, 3, 3, {3}, true},
        {"morning reading to 0", &CCourseDoc::SetZaoduNum, 0, 0, {}, false},
        {"morning reading negative", &CCourseDoc::SetZaoduNum, 0, -1, {}, false},
        {"evening to 9", &CCourseDoc::SetEveNum, 3, 9, {3, 4, 5}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CCourseDoc doc;
        LimitedWeek(doc);
        HintRecorder rec(doc);
        // Calls the setter through its member-function pointer, so one loop covers all four
        // part-of-day setters.
        EXPECT_TRUE((doc.*c.setter)(c.count));

        EXPECT_EQ(doc.current.SchoolInfo.GetPeriodCount(c.part), c.count);
        EXPECT_TRUE(doc.IsModified());
        // Four hints are the same for every case, and the fifth shifts with the part, so the
        // morning rows end with 29.
        EXPECT_EQ(rec.Hints(), (Hints{66, 70, 102, 106, 28 + c.part}));

        const DocTables& t = doc.current.tables;
        std::vector<int> subjectPeriods, teacherPeriods;
        for (const auto& r : t.SubjectResWeekKejieNum.Items()) {
            if (r.Timeslice.part == c.part) subjectPeriods.push_back(r.Timeslice.period);
        }
        for (const auto& r : t.TeacherResWeekKejieNum.Items()) {
            if (r.Timeslice.part == c.part) teacherPeriods.push_back(r.Timeslice.period);
        }
        EXPECT_EQ(subjectPeriods, c.keptPeriodsOfPart);
        EXPECT_EQ(teacherPeriods, c.keptPeriodsOfPart);
        // The other parts of day keep their three periods each.
        EXPECT_EQ(t.SubjectResWeekKejieNum.Count(), 9 + static_cast<int>(c.keptPeriodsOfPart.size()));
        EXPECT_EQ(t.TeacherResWeekKejieNum.Count(), 9 + static_cast<int>(c.keptPeriodsOfPart.size()));
        EXPECT_EQ(t.SubjectResWeekWubieNum.Find(Q("00101"), Q("001"), c.part) >= 0, c.partLimitsKept);
        EXPECT_EQ(t.TeacherResWeekWubieNum.Find(Q("T01"), c.part) >= 0, c.partLimitsKept);
        // Four per-part records, one per part. Only a count of 0 or below removes the edited
        // part's record.
        EXPECT_EQ(t.SubjectResWeekWubieNum.Count(), c.partLimitsKept ? 4 : 3);
        EXPECT_EQ(t.TeacherResWeekWubieNum.Count(), c.partLimitsKept ? 4 : 3);
    }
}

TEST(SchoolEdits, PeriodCountAboveNineIsRefused) {
    CCourseDoc doc;
    LimitedWeek(doc);
    HintRecorder rec(doc);
    // Ten is refused outright: the count, the limits, the flag and the hints all stay as they
    // were.
    EXPECT_FALSE(doc.SetMorNum(10));
    EXPECT_EQ(doc.current.SchoolInfo.Mornum, 5);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_TRUE(rec.Hints().empty());
}

// ---- weekdays ----

// Days 5 and 6 with per-day limits, fixed lessons and a lesson on each.
void WeekOfTwoDays(CCourseDoc& doc) {
    DocTables& t = doc.MutableCurrent().tables;
    for (int day : {5, 6}) {
        // The second field is the one lookups by day use, as the duplicate add with day 5 in a
        // later test shows.
        t.XingqiInfo.Insert(jgXingqiInfo{day, day, Q("第") + QString::number(day), QString()});
        t.SubjectResDayNum.Insert(SubjectDayNum("00101", day));
        t.SubjectResDayNum.Insert(SubjectDayNum("00102", day));
        t.TeacherResDayNum.Insert(TeacherDayNum("T01", day));
        // Fixed lessons at Timeslice(day, 1, 3) and Timeslice(day, 2, 3) have codes day*100+31 and
        // day*100+32, so day 5 gives 531 and 532.
        t.quanxiao_gudingke.Insert(Gudingke(Timeslice(day, 1, 3), "晚会"));
        t.quanxiao_gudingke.Insert(Gudingke(Timeslice(day, 2, 3), "晚会"));
        // One lesson per day: 00001 on day 5 and 00002 on day 6, both at period 1 of part 1.
        doc.MutableCurrent().CourseAll.Insert(fixture::Lesson(day == 5 ? "00001" : "00002", "00101", "001",
                                                              "T01", LessonKind::kOrdinary,
                                                              Timeslice(day, 1, 1)));
    }
    // The tables were written directly, so the school record's copy is set by hand to match them.
    doc.MutableCurrent().SchoolInfo.xingqi_info = t.XingqiInfo;
}

TEST(SchoolEdits, DeletingAWeekdayDropsItsPerDayLimitsAndFixedLessons) {
    // Both notify values delete the same records, and notify changes only the hints sent.
    for (int notify : {0, 1}) {
        SCOPED_TRACE(notify);
        CCourseDoc doc;
        WeekOfTwoDays(doc);
        HintRecorder rec(doc);
        jgXingqiInfo day6;
        day6.tian = 6;  // only the day number identifies the day
        EXPECT_TRUE(doc.DeleteXingqiInfo(notify, day6));

        const DocTables& t = doc.current.tables;
        EXPECT_FALSE(t.XingqiInfo.Contains(6));
        EXPECT_TRUE(t.XingqiInfo.Contains(5));
        ExpectMirrorsInStep(doc);
        for (const auto& r : t.SubjectResDayNum.Items()) EXPECT_EQ(r.Xingqi, 5);
        EXPECT_EQ(t.SubjectResDayNum.Count(), 2);
        ASSERT_EQ(t.TeacherResDayNum.Count(), 1);
        EXPECT_EQ(t.TeacherResDayNum.GetAt(0).Xingqi, 5);
        // Day 6's fixed lessons (631, 632) are gone, and day 5's stay.
        EXPECT_EQ(Codes(t.quanxiao_gudingke.Items(), [](const auto& g) { return g.ts; }),
                  (std::vector<int>{531, 532}));
        EXPECT_EQ(doc.current.CourseAll.Count(), 2);  // lessons of the day stay
        EXPECT_TRUE(doc.IsModified());
        // With notify set, 36 comes second. The other three hints are sent either way.
        EXPECT_EQ(rec.Hints(), (notify ? Hints{62, 36, 98, 286} : Hints{62, 98, 286}));
    }
}

TEST(SchoolEdits, AbsentWeekdayIsNeitherDeletedNorModified) {
    CCourseDoc doc;
    WeekOfTwoDays(doc);
    HintRecorder rec(doc);
    // Day 7 was never added, so both calls find nothing.
    const jgXingqiInfo day7{7, 7, Q("星期日"), Q("日")};
    EXPECT_FALSE(doc.DeleteXingqiInfo(1, day7));
    EXPECT_FALSE(doc.ModifyXingqiInfo(day7, 1));
    EXPECT_EQ(doc.current.tables.XingqiInfo.Count(), 2);
    EXPECT_EQ(doc.current.tables.SubjectResDayNum.Count(), 4);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_TRUE(rec.Hints().empty());
}

TEST(SchoolEdits, WeekdayAddAndModifyKeepTheSchoolRecordInStep) {
    CCourseDoc doc;
    WeekOfTwoDays(doc);
    HintRecorder rec(doc);
    // An add and a modify with notify 1 send one hint each. The duplicate add below sends none and
    // leaves day 5 named "第5".
    doc.AddXingqiInfo(jgXingqiInfo{1, 1, Q("星期一"), Q("一")}, 1);
    doc.ModifyXingqiInfo(jgXingqiInfo{6, 6, Q("星期六"), Q("六")}, 1);
    doc.AddXingqiInfo(jgXingqiInfo{9, 5, Q("重复"), Q("重")}, 0);  // day 5 is held: no change
    EXPECT_EQ(doc.current.tables.XingqiInfo.Count(), 3);
    EXPECT_EQ(
        doc.current.tables.XingqiInfo.GetAtOrDefault(doc.current.tables.XingqiInfo.FindByTian(6)).quancheng,
        Q("星期六"));
    EXPECT_EQ(
        doc.current.tables.XingqiInfo.GetAtOrDefault(doc.current.tables.XingqiInfo.FindByTian(5)).quancheng,
        Q("第5"));
    ExpectMirrorsInStep(doc);
    // TimesliceText reads the weekday name from the school record, so the rename of day 6 shows up
    // in it.
    EXPECT_EQ(doc.current.SchoolInfo.TimesliceText(Timeslice(6, 1, 1)), Q("星期六上午第1节"));
    EXPECT_TRUE(doc.saved.SchoolInfo.xingqi_info.ByTian().isEmpty());
    EXPECT_EQ(rec.Hints(), (Hints{35, 37}));
}

// ---- the school's cells ----

constexpr Timeslice k223{2, 3, 2};  // day 2, afternoon, period 3
// Same layout: day 2, afternoon, period 4, with code 224, and day 1, part 1, period 1, with code
// 111.
constexpr Timeslice k224{2, 4, 2};
constexpr Timeslice k111{1, 1, 1};

// Every kind of record the cell removal goes through, at 223 and at another cell.
void ScheduledCells(CCourseDoc& doc) {
    // Added through the document so the cell table and its school-record copy agree. The flag this
    // sets is cleared at the end.
    for (Timeslice ts : {k111, k223, k224}) doc.AddTimeslice(ts);
    DocTables& t = doc.MutableCurrent().tables;
    for (Timeslice ts : {k223, k224}) {
        t.SubjectResKepai.Insert(SubjectKepai("00101", ts));
        t.SubjectResKepai.Insert(SubjectKepai("00102", ts));
        t.TeacherResKepai.Insert(TeacherKepai("T01", ts));
        t.banji_res_kepai.Add(Q("00101"), ts);
        t.changdi_res_kepai.Add(Q("00201"), ts);
    }
    t.TeacherResKepai.Insert(TeacherKepai("T02", k223));
    t.Banzhuren_guding_timeslice.Insert(k223);
    t.Banzhuren_guding_timeslice.Insert(k111);
    // Day 0, so it is not the cell 223 itself and must survive the deletion of 223.
    t.SubjectResWeekKejieNum.Insert(SubjectWeekKejie("00101", 2, 3));  // afternoon period 3, every day
    t.quanxiao_gudingke.Insert(Gudingke(k223, "升旗"));
    using fixture::Lesson;
    CourseAllSet& lessons = doc.MutableCurrent().CourseAll;
    lessons.Insert(Lesson("00001", "00101", "001", "T01", LessonKind::kOrdinary, k223));
    lessons.Insert(Lesson("00002", "00102", "001", "T02", LessonKind::kOrdinary, k223, "", 1));  // locked
    lessons.Insert(Lesson("00003", "00101", "002", "T02", LessonKind::kOrdinary, k224));
    lessons.Insert(Lesson("00004", "00201", "002", "T03", LessonKind::kMerged, k223, "H1"));
    // Leaves the document unmodified, so each test sees only the effect of its own edit.
    doc.SetModifiedFlag(false);
}

TEST(SchoolEdits, DeletingACellRemovesWhatStandsOnIt) {
    CCourseDoc doc;
    ScheduledCells(doc);
    HintRecorder rec(doc);
    EXPECT_TRUE(doc.DeleteTimeslice(k223));

    const DocTables& t = doc.current.tables;
    // Codes come out in ascending order, and 223 is gone from between 111 and 224.
    EXPECT_EQ(Codes(t.TimesliceInfo.Items(), [](Timeslice ts) { return ts; }), (std::vector<int>{111, 224}));
    ExpectMirrorsInStep(doc);
    EXPECT_EQ(Codes(t.SubjectResKepai.Items(), [](const auto& r) { return r.Timeslice; }),
              (std::vector<int>{224, 224}));
    EXPECT_EQ(Codes(t.TeacherResKepai.Items(), [](const auto& r) { return r.Timeslice; }),
              (std::vector<int>{224}));
    EXPECT_EQ(Codes(t.banji_res_kepai.Items(), [](const auto& r) { return r.ts; }), (std::vector<int>{224}));
    EXPECT_EQ(Codes(t.changdi_res_kepai.Items(), [](const auto& r) { return r.ts; }),
              (std::vector<int>{224}));
    EXPECT_EQ(Codes(t.Banzhuren_guding_timeslice.Items(), [](Timeslice ts) { return ts; }),
              (std::vector<int>{111}));
    ASSERT_EQ(doc.current.CourseAll.Count(), 1);  // locked lessons go too
    // Only the lesson at 224 stays, while the locked and merged lessons at 223 go with the
    // ordinary one.
    EXPECT_EQ(doc.current.CourseAll.GetAtInIdOrder(0).id, Q("00003"));
    // Weekly limits and school-wide fixed lessons at the cell stay.
    EXPECT_EQ(t.SubjectResWeekKejieNum.Count(), 1);
    EXPECT_EQ(t.quanxiao_gudingke.Count(), 1);
    EXPECT_TRUE(doc.IsModified());
    // Seven hints in a fixed order. The first comes only when a head-teacher fixed cell stood on
    // the deleted cell, as the next test shows.
    EXPECT_EQ(rec.Hints(), (Hints{231, 58, 94, 122, 41, 266, 289}));
}

TEST(SchoolEdits, DeletingACellWithoutHeadTeacherCellSendsNo231) {
    CCourseDoc doc;
    ScheduledCells(doc);
    HintRecorder rec(doc);
    EXPECT_TRUE(doc.DeleteTimeslice(k224));
    // Cell 224 held no head-teacher fixed cell, so both 111 and 223 remain.
    EXPECT_EQ(doc.current.tables.Banzhuren_guding_timeslice.Count(), 2);
    EXPECT_EQ(rec.Hints(), (Hints{58, 94, 122, 41, 266, 289}));
}

TEST(SchoolEdits, DeletingAnAbsentCellChangesNothing) {
    CCourseDoc doc;
    ScheduledCells(doc);
    HintRecorder rec(doc);
    // Code 323 is not among 111, 223 and 224.
    EXPECT_FALSE(doc.DeleteTimeslice(Timeslice(3, 3, 2)));
    EXPECT_EQ(doc.current.tables.TimesliceInfo.Count(), 3);
    EXPECT_EQ(doc.current.tables.SubjectResKepai.Count(), 4);
    EXPECT_EQ(doc.current.CourseAll.Count(), 4);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_TRUE(rec.Hints().empty());
}

TEST(SchoolEdits, AddingCells) {
    CCourseDoc doc;
    HintRecorder rec(doc);
    // Inserted as 223 then 111, yet stored in code order with 111 first.
    EXPECT_TRUE(doc.AddTimeslice(k223));
    EXPECT_TRUE(doc.AddTimeslice(k111));
    EXPECT_TRUE(doc.AddTimeslice(k223));  // held: stays once, flag and hint all the same
    EXPECT_EQ(Codes(doc.current.tables.TimesliceInfo.Items(), [](Timeslice ts) { return ts; }),
              (std::vector<int>{111, 223}));
    ExpectMirrorsInStep(doc);
    EXPECT_EQ(rec.Hints(), (Hints{40, 40, 40}));

    // Cells whose code would not be their own.
    rec.Reset();
    doc.SetModifiedFlag(false);
    // Period 10 and 0, part 4 and -1, and day 0 are each refused.
    for (Timeslice bad : {Timeslice(1, 10, 1), Timeslice(1, 0, 1), Timeslice(1, 1, 4), Timeslice(1, 1, -1),
                          Timeslice(0, 1, 1)}) {
        EXPECT_FALSE(doc.AddTimeslice(bad)) << bad.day << " " << bad.period << " " << bad.part;
    }
    EXPECT_EQ(doc.current.tables.TimesliceInfo.Count(), 2);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_TRUE(rec.Hints().empty());
}

TEST(SchoolEdits, GettersReturnCopies) {
    CCourseDoc doc;
    doc.AddTimeslice(k111);
    doc.AddKejieInfo(Kejie(1, 1, "第一节"), 0);
    // Both getters hand back copies: inserting into them leaves the document's tables at one
    // record each.
    TimesliceSet cells = doc.GetTimesliceInfo();
    KejieInfoTable periods = doc.GetKejieInfo();
    EXPECT_EQ(cells.Count(), 1);
    EXPECT_EQ(periods.Count(), 1);
    cells.Insert(k223);
    InsertKejieInfo(periods, Kejie(1, 2, "第二节"));
    EXPECT_EQ(doc.current.tables.TimesliceInfo.Count(), 1);
    EXPECT_EQ(doc.current.tables.kejie_info.Count(), 1);
}

// ---- period times ----

TEST(SchoolEdits, PeriodTimesKeepTheSchoolRecordInStep) {
    CCourseDoc doc;
    HintRecorder rec(doc);
    // Kejie takes part, period and title. Notify is 1, 1 and 0 here, hence only two add hints.
    doc.AddKejieInfo(Kejie(2, 1, "午一"), 1);
    doc.AddKejieInfo(Kejie(1, 2, "上二"), 1);
    doc.AddKejieInfo(Kejie(1, 1, "上一"), 0);
    EXPECT_TRUE(doc.ModifyKejieInfo(Kejie(1, 2, "第二节"), 1));
    EXPECT_TRUE(doc.DeleteKejieInfo(Kejie(2, 1, ""), 1));  // only the key counts
    ExpectMirrorsInStep(doc);
    const KejieInfoTable& table = doc.current.tables.kejie_info;
    ASSERT_EQ(table.Count(), 2);
    // The table keeps part-then-period order: (1,1) comes before (1,2), although it was added
    // later.
    EXPECT_EQ(table.Items()[0].title, Q("上一"));
    EXPECT_EQ(table.Items()[1].title, Q("第二节"));
    EXPECT_EQ(rec.Hints(), (Hints{240, 240, 242, 241}));
    EXPECT_TRUE(doc.saved.SchoolInfo.kejie_info.IsEmpty());
}

TEST(SchoolEdits, AbsentPeriodTimeIsNeitherDeletedNorModified) {
    CCourseDoc doc;
    doc.AddKejieInfo(Kejie(1, 1, "上一"), 0);
    doc.SetModifiedFlag(false);
    HintRecorder rec(doc);
    // The table holds only (1,1), so (1,2) is found by neither call.
    EXPECT_FALSE(doc.DeleteKejieInfo(Kejie(1, 2, ""), 1));
    EXPECT_FALSE(doc.ModifyKejieInfo(Kejie(1, 2, "上二"), 1));
    EXPECT_EQ(doc.current.tables.kejie_info.Count(), 1);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_TRUE(rec.Hints().empty());
}

// ---- school-wide fixed lessons ----

TEST(SchoolEdits, SchoolWideFixedLessons) {
    CCourseDoc doc;
    HintRecorder rec(doc);
    // Records are keyed by cell, so the modify below replaces the title at 224, and the delete
    // finds 111 with an empty title.
    doc.AddQuanxiaoGudingke(Gudingke(k224, "班会"), 1);
    doc.AddQuanxiaoGudingke(Gudingke(k111, "升旗"), 1);
    EXPECT_TRUE(doc.ModifyQuanxiaoGudingke(Gudingke(k224, "大扫除"), 1));
    EXPECT_TRUE(doc.DeleteQuanxiaoGudingke(Gudingke(k111, ""), 1));
    const QuanxiaoGudingkeTable& t = doc.current.tables.quanxiao_gudingke;
    ASSERT_EQ(t.Count(), 1);
    EXPECT_EQ(t.GetAt(0).biaoti, Q("大扫除"));
    EXPECT_EQ(rec.Hints(), (Hints{285, 285, 287, 286}));

    rec.Reset();
    doc.SetModifiedFlag(false);
    // Cell 111 was deleted above and 223 never held a record, so both calls fail without effect.
    EXPECT_FALSE(doc.DeleteQuanxiaoGudingke(Gudingke(k111, ""), 1));
    EXPECT_FALSE(doc.ModifyQuanxiaoGudingke(Gudingke(k223, "运动会"), 1));
    EXPECT_EQ(t.Count(), 1);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_TRUE(rec.Hints().empty());
}

}  // namespace
}  // namespace quorvan

/*
 * These tests cover DescribeCoursesAt, which turns a teacher id and a list of cells into one
 * parenthesized entry per cell holding that teacher's lessons, with entries joined by ';'.
 * BusySchool provides the weekday, class, subject and room names the text draws on, and At makes
 * lessons that all belong to T01 under course C1. The expected strings show how each lesson kind
 * is laid out. Describing must send no hints and leave the document unmodified.
 */
#include <gtest/gtest.h>

#include "document/course_doc.h"
#include "document/doc_fixture.h"
#include "document/hint_recorder.h"

namespace quorvan {
namespace {

using fixture::Q;

constexpr Timeslice kAtMon2{1, 2, 1};  // 星期一上午第2节
constexpr Timeslice kAtMon3{1, 3, 1};
constexpr Timeslice kAtTue1{2, 1, 2};  // 星期二下午第1节

jgSubjectInfo Subject(const char* id, const char* name, const char* shortName, int type = 1) {
    jgSubjectInfo s;
    s.id = Q(id);
    s.quancheng = Q(name);
    s.Jiancheng = Q(shortName);
    s.type = type;
    return s;
}

// The `jiaoshi` field takes the first three characters of the room id.
jgJiaoshiBanjiInfo Room(const char* id, const char* name, const char* shortName) {
    jgJiaoshiBanjiInfo r;
    r.id = Q(id);
    r.quancheng = Q(name);
    r.Jiancheng = Q(shortName);
    r.jiaoshi = r.id.left(3);
    return r;
}

// A school of two weekdays, three classes with short names, four subjects (two without short names),
// a self-study subject and two rooms (one without a short name).
void BusySchool(CCourseDoc& doc) {
    DocTables& t = doc.MutableCurrent().tables;
    doc.MutableCurrent().SchoolInfo.xingqi_info.Insert(jgXingqiInfo{1, 1, Q("星期一"), Q("一")});
    doc.MutableCurrent().SchoolInfo.xingqi_info.Insert(jgXingqiInfo{2, 2, Q("星期二"), Q("二")});
    const char* classes[][2] = {{"00101", "一1"}, {"00102", "一2"}, {"00103", "一3"}};
    for (const auto& c : classes) {
        // Banji sets every name to the id, so the short name is overwritten; the entries show
        // classes by these short names.
        jgBanjiInfo b = fixture::Banji(c[0]);
        b.Jiancheng = Q(c[1]);
        t.BanjiInfo.Add(b);
    }
    t.SubjectInfo.Insert(Subject("001", "语文", "语"));
    t.SubjectInfo.Insert(Subject("002", "数学", "数"));
    // With no short name, the output falls back to the full name, as 英语 and 物理 show, and the same
    // holds for room 00202 (机房).
    t.SubjectInfo.Insert(Subject("003", "英语", ""));
    t.SubjectInfo.Insert(Subject("004", "物理", ""));
    t.SubjectInfo.Insert(Subject("009", "自习", "自", 4));
    InsertRoom(t.JiaoshiBanjiInfo, Room("00201", "实验室(1)", "实1"));
    InsertRoom(t.JiaoshiBanjiInfo, Room("00202", "机房", ""));
}

// Every lesson is taught by T01, with C1 going to the course field of its kind; `ds` stays 0
// unless an alternate-week case sets 1 or 2.
jgCourseAll At(const char* id, const char* banji, const char* subject, int type, Timeslice ts,
               const char* room = "", int ds = 0) {
    jgCourseAll c = fixture::Lesson(id, banji, subject, "T01", type, ts, "C1");
    c.JiaoshiBanji = Q(room);
    c.ds = ds;
    return c;
}

TEST(DescribeCoursesAt, ComposesOneEntryPerCellWithLessons) {
    struct Case {
        const char* name;
        QList<jgCourseAll> lessons;
        QList<Timeslice> cells;
        const char* expected;
    };
    const int ord = LessonKind::kOrdinary, merged = LessonKind::kMerged, alt = LessonKind::kAlternate,
              comb = LessonKind::kCombined, self = LessonKind::kSelfStudy;
    // An unknown subject 099 leaves an empty subject text, hence the double space. Entries follow
    // the order of the requested cells, not the order of the lessons.
    const Case cases[] = {
        {"no lesson at the cells", {At("1", "00101", "001", ord, kAtMon3)}, {kAtMon2, kAtTue1}, ""},
        {"ordinary lesson in a room",
         {At("1", "00101", "001", ord, kAtMon2, "00201")},
         {kAtMon2},
         "(星期一上午第2节 语[实1] 一1)"},
        {"unknown subject, no room",
         {At("1", "00101", "099", ord, kAtMon2)},
         {kAtMon2},
         "(星期一上午第2节  一1)"},
        {"entries in the array's order, cells without lessons left out",
         {At("1", "00101", "001", ord, kAtMon2), At("2", "00102", "002", ord, kAtTue1)},
         {kAtTue1, kAtMon3, kAtMon2},
         "(星期二下午第1节 数 一2);(星期一上午第2节 语 一1)"},
        {"self-study", {At("1", "00101", "009", self, kAtMon2, "00201")}, {kAtMon2}, "(星期一上午第2节  )"},
        {"merged classes, room of the last lesson",
         {At("1", "00101", "001", merged, kAtMon2), At("2", "00102", "001", merged, kAtMon2, "00202")},
         {kAtMon2},
         "(星期一上午第2节 语[机房] 一1 一2 )"},
        {"alternate-week pair",
         {At("1", "00101", "001", alt, kAtMon2, "00201", 1),
          At("2", "00101", "002", alt, kAtMon2, "00202", 2)},
         {kAtMon2},
         "(星期一上午第2节 语[实1] 一1(单);数[机房] 一1(双))"},
        {"combined course of three, the second without a room",
         {At("1", "00101", "001", comb, kAtMon2, "00201"), At("2", "00102", "002", comb, kAtMon2),
          At("3", "00103", "003", comb, kAtMon2, "00202")},
         {kAtMon2},
         "(星期一上午第2节 语-数-英语实1-   -机房 一1 -一2 -一3 )"},
        {"combined course of full names, one lesson without a class",
         {At("1", "00101", "003", comb, kAtMon2), At("2", "", "004", comb, kAtMon2)},
         {kAtMon2},
         "(星期一上午第2节 英语-物理   -    一1 -   )"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CCourseDoc doc;
        BusySchool(doc);
        for (const jgCourseAll& lesson : c.lessons) doc.MutableCurrent().CourseAll.Insert(lesson);
        HintRecorder rec(doc);
        // The teacher id selects the lessons and the cells are read in the given order.
        EXPECT_EQ(doc.DescribeCoursesAt(Q("T01"), c.cells), Q(c.expected));
        EXPECT_TRUE(rec.Hints().empty());
        EXPECT_FALSE(doc.IsModified());
    }
}

TEST(DescribeCoursesAt, EmptyTeacherIdGivesEmptyText) {
    CCourseDoc doc;
    BusySchool(doc);
    // The lesson sits at the requested cell with an empty teacher, yet an empty teacher id still
    // yields empty text rather than matching it.
    jgCourseAll lesson = At("1", "00101", "001", LessonKind::kSelfStudy, kAtMon2);
    lesson.teacher.clear();  // self-study lessons have no teacher
    doc.MutableCurrent().CourseAll.Insert(lesson);
    EXPECT_EQ(doc.DescribeCoursesAt(QString(), {kAtMon2}), QString());
}

}  // namespace
}  // namespace quorvan

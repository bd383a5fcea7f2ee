/*
 * Tests the document's add, modify and delete methods for base data: allowance kinds, subjects,
 * printed rows, research groups and their activity slots, leave kinds, room kinds and rooms,
 * titles, head-teacher kinds and fee ranges. Each test seeds tables, usually calls
 * CopyWorkingToReference so that IsModified reflects only the edit under test, and records hints
 * with HintRecorder. Hints are compared as exact sequences, so the order in which the document
 * sends them is part of what is tested. Deletes are checked for the records they sweep from other
 * tables and the ones they leave alone.
 */
#include <gtest/gtest.h>

#include <vector>

#include "document/course_doc.h"
#include "tests/document/doc_fixture.h"
#include "tests/document/hint_recorder.h"

namespace quorvan {
namespace {

using fixture::Hours;
using fixture::Lesson;
using fixture::Q;
using Hints = std::vector<int>;

// The hints a class-teaching-hour delete sends whatever its notify flag.
const Hints kHoursDeleteHints{82, 78, 50, 58, 62, 66, 70, 86, 90, 252, 122, 270};

// Joins the hint lists in the order given, for expectations built from repeated blocks.
Hints Concat(std::initializer_list<Hints> parts) {
    Hints all;
    for (const Hints& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

jgSubjectInfo SubjectRecord(const char* id, int type) {
    jgSubjectInfo s;
    s.id = Q(id);
    s.quancheng = Q("科目") + s.id;
    s.type = type;
    return s;
}

jgjintie_info Jintie(const char* id) {
    jgjintie_info k;
    k.id = Q(id);
    k.name = Q("补贴") + k.id;
    return k;
}

// Num is the room count. A kind added with 12 yields rooms 00301 to 00312, with the name and short
// name as stems such as 实验室(1) and 实验(1).
jgJiaoshiInfo RoomKind(const char* id, int num, const char* name = "实验室", const char* shortName = "实验") {
    jgJiaoshiInfo k;
    k.id = Q(id);
    k.num = num;
    k.quancheng = Q(name);
    k.Jiancheng = Q(shortName);
    return k;
}

// The room's kind is the first three characters of its id, so both 00303 and 003A belong to kind
// 003.
jgJiaoshiBanjiInfo Room(const char* id) {
    jgJiaoshiBanjiInfo r;
    r.id = Q(id);
    r.quancheng = r.id;
    r.jiaoshi = r.id.left(3);
    return r;
}

// Takes the lesson by value and returns the changed copy.
jgCourseAll InRoom(jgCourseAll lesson, const char* room) {
    lesson.JiaoshiBanji = Q(room);
    return lesson;
}

// The same id-and-name record serves below as leave kind, title and head-teacher kind.
jgbanzhuren_type Named(const char* id) {
    jgbanzhuren_type r;
    r.id = Q(id);
    r.quancheng = Q("名称") + r.id;
    return r;
}

jgprint_course_hang Row(int id, const char* title) {
    jgprint_course_hang r;
    r.id = id;
    r.type = kHangPeriod;
    r.title = Q(title);
    return r;
}

QStringList RoomIds(const CCourseDoc& doc) {
    QStringList ids;
    for (const jgJiaoshiBanjiInfo& r : doc.current.tables.JiaoshiBanjiInfo.ById()) ids << r.id;
    return ids;
}

// Walks the lessons from the last index down to the first. Tests compare the result as an ordered
// list, so this walk's order is part of each expectation.
QStringList LessonIds(const CCourseDoc& doc) {
    QStringList ids;
    for (int i = doc.current.CourseAll.Count() - 1; i >= 0; --i)
        ids << doc.current.CourseAll.GetAtInIdOrder(i).id;
    return ids;
}

// Allowance kinds ------------------------------------------------------------------------------------

TEST(BaseDataEdits, DeletingAnAllowanceKindEmptiesOnlyTheLessonsThatNameIt) {
    CCourseDoc doc;
    doc.AddJintieInfo(Jintie("001"), 0);
    doc.AddJintieInfo(Jintie("002"), 0);
    jgCourseAll a = Lesson("00001", "00101", "001", "T1", LessonKind::kOrdinary, Timeslice(1, 1, 1));
    jgCourseAll b = Lesson("00002", "00101", "001", "T1", LessonKind::kOrdinary, Timeslice(1, 2, 1));
    a.jintie = Q("001");
    b.jintie = Q("002");
    doc.MutableCurrent().CourseAll.Insert(a);
    doc.MutableCurrent().CourseAll.Insert(b);
    jgTeacherXuanke assignment = fixture::Assignment("T1", "00101", "001");
    assignment.jintie = Q("001");
    doc.MutableCurrent().tables.TeacherXuanke.Insert(assignment);
    // Making the seeded state the baseline leaves the delete below as the only change IsModified
    // can see.
    doc.CopyWorkingToReference();

    HintRecorder rec(doc);
    // Only lesson 00001 names allowance 001, so it alone is emptied. The teacher assignment that
    // also names 001 keeps it.
    EXPECT_TRUE(doc.DeleteJintieInfo(1, Jintie("001")));
    EXPECT_EQ(rec.Hints(), (Hints{256, 123}));
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.current.tables.jintie_info.Count(), 1);
    const CourseAllSet& lessons = doc.current.CourseAll;
    EXPECT_EQ(lessons.GetAtInIdOrder(lessons.FindById(Q("00001"))).jintie, QString());
    EXPECT_EQ(lessons.GetAtInIdOrder(lessons.FindById(Q("00002"))).jintie, Q("002"));
    EXPECT_EQ(doc.current.tables.TeacherXuanke.GetAt(0).jintie, Q("001"));

    // No lesson names it: 123 all the same, also without notify.
    rec.Reset();
    EXPECT_TRUE(doc.DeleteJintieInfo(0, Jintie("002")));
    EXPECT_EQ(rec.Hints(), (Hints{123}));
}

// Every key below is absent from its table. Each call must return false, send no hint and leave
// every count and the modified flag as they were.
TEST(BaseDataEdits, AbsentKeysChangeNothing) {
    CCourseDoc doc;
    doc.AddSubjectInfo(SubjectRecord("001", 1), 0);
    doc.MutableCurrent().tables.GradeXuanke.Insert(Hours("00101", "001", 4));
    doc.AddJiaoshiInfo(RoomKind("003", 2), 0);
    doc.AddJiaoyanInfo(jgJiaoyanInfo{1, Q("001"), Q("语文组"), Q("语文")}, 0);
    doc.CopyWorkingToReference();
    const QStringList roomsBefore = RoomIds(doc);

    HintRecorder rec(doc);
    EXPECT_FALSE(doc.DeleteJintieInfo(1, Jintie("009")));
    EXPECT_FALSE(doc.DeleteSubjectInfo(1, SubjectRecord("009", 1)));
    EXPECT_FALSE(doc.ModifySubjectInfo(1, SubjectRecord("009", 2)));
    EXPECT_FALSE(doc.DeleteJiaoyanInfo(1, jgJiaoyanInfo{1, Q("009"), {}, {}}));
    EXPECT_FALSE(doc.ModifyJiaoyanInfo(jgJiaoyanInfo{1, Q("009"), {}, {}}, 1));
    EXPECT_FALSE(doc.DeleteJiaoyanHuodongTs(jgjiaoyan_huodong_ts{Timeslice(1, 1, 1), Q("001"), {}}, 1));
    EXPECT_FALSE(doc.DeleteQingjiaXingzhi(1, Named("009")));
    EXPECT_FALSE(doc.ModifyQingjiaXingzhi(Named("009"), 1));
    EXPECT_FALSE(doc.DeleteJiaoshiInfo(1, RoomKind("009", 1)));
    EXPECT_FALSE(doc.ModifyJiaoshiInfo(1, RoomKind("009", 1)));
    EXPECT_FALSE(doc.DeleteJiaoshiBanjiInfo(Room("00909"), 1));
    EXPECT_FALSE(doc.ModifyJiaoshiBanjiInfo(Room("00909"), 1));
    EXPECT_FALSE(doc.DeleteZhichengInfo(1, Named("009")));
    EXPECT_FALSE(doc.DeleteBanzhurenType(1, Named("009")));
    EXPECT_FALSE(doc.ModifyBanzhurenType(Named("009"), 1));
    jgrentoufei_fanwei range;
    range.id = Q("009");
    EXPECT_FALSE(doc.DeleteRentoufeiFanwei(1, range));
    EXPECT_FALSE(doc.ModifyRentoufeiFanwei(range, 1));
    // Both renumbering choices are tried, since either path could touch the rows.
    EXPECT_FALSE(doc.DeletePrintCourseHang(0, 1, Row(0, "")));
    EXPECT_FALSE(doc.DeletePrintCourseHang(1, 1, Row(0, "")));
    EXPECT_FALSE(doc.ModifyPrintCourseHang(1, Row(0, "")));

    EXPECT_TRUE(rec.Hints().empty());
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.current.tables.GradeXuanke.Count(), 1);
    EXPECT_EQ(doc.current.tables.SubjectInfo.Count(), 1);
    EXPECT_EQ(RoomIds(doc), roomsBefore);
    EXPECT_EQ(doc.current.tables.JiaoyanzuInfo.Count(), 1);
    EXPECT_EQ(doc.current.tables.zhicheng_info.Count(), 0);
    EXPECT_EQ(doc.current.tables.banzhuren_type.Count(), 0);
    EXPECT_EQ(doc.current.tables.QingjiaXingzhi.Count(), 0);
}

// Subjects ---------------------------------------------------------------------------------------------

// Subject 001 (kind 1) with teaching hours in two classes and a lesson of each, a school-wide limit, two
// links as main course and one as morning-reading course, and an exam item; subject 002 beside it.
void SubjectSchool(CCourseDoc& doc, int kindOf001) {
    // The kind of 001 is a parameter so the delete and modify tests can run the same school with
    // kind 1 and kind 2.
    doc.AddSubjectInfo(SubjectRecord("001", kindOf001), 0);
    doc.AddSubjectInfo(SubjectRecord("002", 1), 0);
    GradeXuankeTable& hours = doc.MutableCurrent().tables.GradeXuanke;
    hours.Insert(Hours("00101", "001", 4));
    hours.Insert(Hours("00102", "001", 4));
    hours.Insert(Hours("00101", "002", 3));
    doc.MutableCurrent().CourseAll.Insert(
        Lesson("00001", "00101", "001", "", LessonKind::kOrdinary, Timeslice(1, 1, 1)));
    doc.MutableCurrent().CourseAll.Insert(
        Lesson("00002", "00102", "001", "", LessonKind::kOrdinary, Timeslice(1, 2, 1)));
    doc.MutableCurrent().CourseAll.Insert(
        Lesson("00003", "00101", "002", "", LessonKind::kOrdinary, Timeslice(1, 3, 1)));
    doc.MutableCurrent().tables.SubjectResQuanxiao.Insert(jgSubjectResQuanxiao{2, Q("001")});
    // Links are pairs in the order main course, morning-reading course. Subject 001 is the main
    // course of two links and the morning-reading course of the 007 link, and the 002/008 link
    // does not name it.
    InsertZhengkeZaodu(doc.MutableCurrent().tables.ZhengkeZaodu, Q("001"), Q("005"));
    InsertZhengkeZaodu(doc.MutableCurrent().tables.ZhengkeZaodu, Q("001"), Q("006"));
    InsertZhengkeZaodu(doc.MutableCurrent().tables.ZhengkeZaodu, Q("007"), Q("001"));
    InsertZhengkeZaodu(doc.MutableCurrent().tables.ZhengkeZaodu, Q("002"), Q("008"));
    jgXiangmuInfo exam1, exam2;
    exam1.id = Q("001");
    exam1.subject = Q("001");
    exam2.id = Q("002");
    exam2.subject = Q("002");
    AddXiangmuInfo(doc.MutableCurrent().tables.XiangmuInfo, exam1);
    AddXiangmuInfo(doc.MutableCurrent().tables.XiangmuInfo, exam2);
    doc.CopyWorkingToReference();
}

TEST(BaseDataEdits, DeletingASubjectRemovesEverythingThatNamesIt) {
    struct Case {
        int kind;
        Hints hints;
    };
    // Both cases end with these five hints.
    const Hints tail{2, 46, 74, 142, 204};
    // Kind 1 drops its first link quietly before the exam items; every other link naming the subject
    // goes after them, each announced.
    const Case cases[] = {
        {1, Concat({kHoursDeleteHints, kHoursDeleteHints, {210, 213, 219}, {142, 142}, tail})},
        {2, Concat({kHoursDeleteHints, kHoursDeleteHints, {210, 213, 219}, {142, 142, 142}, tail})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        CCourseDoc doc;
        SubjectSchool(doc, c.kind);
        HintRecorder rec(doc);
        // Afterwards only subject 002, its hours in 00101, lesson 00003, the 002/008 link and the
        // exam item of 002 remain. The school-wide limit on 001 is gone too.
        EXPECT_TRUE(doc.DeleteSubjectInfo(1, SubjectRecord("001", c.kind)));
        EXPECT_EQ(rec.Hints(), c.hints);
        EXPECT_TRUE(doc.IsModified());
        EXPECT_EQ(doc.current.tables.SubjectInfo.Count(), 1);
        EXPECT_EQ(doc.current.tables.GradeXuanke.Count(), 1);
        EXPECT_TRUE(doc.current.tables.GradeXuanke.Has(Q("00101"), Q("002")));
        EXPECT_EQ(LessonIds(doc), QStringList{Q("00003")});
        EXPECT_EQ(doc.current.tables.SubjectResQuanxiao.Count(), 0);
        ASSERT_EQ(doc.current.tables.ZhengkeZaodu.Count(), 1);
        EXPECT_EQ(GetZhengkeZaoduAt(doc.current.tables.ZhengkeZaodu, 0).zhengke, Q("002"));
        ASSERT_EQ(doc.current.tables.XiangmuInfo.Count(), 1);
        EXPECT_EQ(doc.current.tables.XiangmuInfo.ItemsById()[0].subject, Q("002"));
    }
}

TEST(BaseDataEdits, ChangingASubjectsKindDropsItsTeachingHours) {
    struct Case {
        int newKind;
        int hoursLeft;
        Hints hints;
    };
    // A rename that keeps the kind sends only 3 and keeps all three hour records. A kind change
    // drops 001's two records, one hour-delete block each, and keeps 002's.
    const Case cases[] = {
        {1, 3, {3}},                                                  // name only
        {2, 1, Concat({kHoursDeleteHints, kHoursDeleteHints, {3}})},  // kind changes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.newKind);
        CCourseDoc doc;
        SubjectSchool(doc, 1);
        HintRecorder rec(doc);
        jgSubjectInfo renamed = SubjectRecord("001", c.newKind);
        renamed.quancheng = Q("新名");
        EXPECT_TRUE(doc.ModifySubjectInfo(1, renamed));
        EXPECT_EQ(rec.Hints(), c.hints);
        EXPECT_EQ(doc.current.tables.GradeXuanke.Count(), c.hoursLeft);
        EXPECT_EQ(doc.current.tables.SubjectInfo.GetById(Q("001")).quancheng, Q("新名"));
        EXPECT_EQ(doc.current.tables.SubjectInfo.Count(), 2);
    }
}

// Printed rows -----------------------------------------------------------------------------------------

void FiveRows(CCourseDoc& doc) {
    // Rows get ids 0 to 4 with titles a to e, inserted straight into the table.
    const char* titles[] = {"a", "b", "c", "d", "e"};
    for (int i = 0; i < 5; ++i)
        InsertPrintCourseHang(doc.MutableCurrent().tables.print_course_hang, Row(i, titles[i]));
}

QString RowTitles(const CCourseDoc& doc) {
    QString out;
    const QList<jgprint_course_hang>& rows = doc.current.tables.print_course_hang.Rows();
    for (int i = 0; i < rows.size(); ++i) {
        // Every edit below must leave ids equal to positions, so this check runs on every read.
        EXPECT_EQ(rows[i].id, i) << "row numbers are the positions";
        out += rows[i].title;
    }
    return out;
}

TEST(BaseDataEdits, InsertingAPrintedRowMovesTheLaterRowsDown) {
    struct Case {
        int position;
        const char* titles;
    };
    // A position past the end (9) appends and a negative one (-3) inserts at the front. Either way
    // the new row's id 42 is replaced by its position.
    const Case cases[] = {{2, "abXcde"}, {0, "Xabcde"}, {5, "abcdeX"}, {9, "abcdeX"}, {-3, "Xabcde"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        CCourseDoc doc;
        FiveRows(doc);
        HintRecorder rec(doc);
        doc.AddPrintCourseHang(c.position, Row(42, "X"));
        EXPECT_EQ(RowTitles(doc), Q(c.titles));
        EXPECT_EQ(rec.Hints(), (Hints{277}));
        EXPECT_TRUE(doc.IsModified());
    }
}

TEST(BaseDataEdits, DeletingAPrintedRowWithRenumberingMovesTheLaterRowsUp) {
    CCourseDoc doc;
    FiveRows(doc);
    HintRecorder rec(doc);
    // The first argument asks for renumbering: deleting row b leaves c, d and e with ids 1 to 3,
    // and four 278 hints are sent.
    EXPECT_TRUE(doc.DeletePrintCourseHang(1, 0, Row(1, "")));
    EXPECT_EQ(RowTitles(doc), Q("acde"));
    EXPECT_EQ(rec.Hints(), (Hints{278, 278, 278, 278}));

    // Without renumbering a gap stays.
    rec.Reset();
    // Deleting row 0 (a) without renumbering leaves c first with id 1.
    EXPECT_TRUE(doc.DeletePrintCourseHang(0, 1, Row(0, "")));
    EXPECT_EQ(rec.Hints(), (Hints{278}));
    EXPECT_EQ(doc.current.tables.print_course_hang.Rows().first().id, 1);

    rec.Reset();
    jgprint_course_hang changed = Row(1, "Z");
    // The modify finds row id 1, now c, and replaces it whole, so its title becomes Z.
    EXPECT_TRUE(doc.ModifyPrintCourseHang(1, changed));
    EXPECT_EQ(doc.current.tables.print_course_hang.Rows().first().title, Q("Z"));
    EXPECT_EQ(rec.Hints(), (Hints{279}));
}

// Research groups and activity slots ----------------------------------------------------------------

jgTeacherInfo TeacherRecord(const char* id, const char* group, const char* second = "") {
    jgTeacherInfo t;
    t.id = Q(id);
    t.quancheng = t.id;
    t.jiaoyanzu = Q(group);
    t.grade = Q(second);
    return t;
}

TEST(BaseDataEdits, DeletingAResearchGroupDeletesItsTeachersAndActivitySlots) {
    CCourseDoc doc;
    doc.AddJiaoyanInfo(jgJiaoyanInfo{1, Q("001"), Q("语文组"), Q("语文")}, 0);
    doc.AddJiaoyanInfo(jgJiaoyanInfo{1, Q("002"), Q("数学组"), Q("数学")}, 0);
    doc.MutableCurrent().tables.TeacherInfo.Insert(TeacherRecord("T1", "001"));
    doc.MutableCurrent().tables.TeacherInfo.Insert(TeacherRecord("T2", "002", "001"));
    doc.MutableCurrent().tables.TeacherInfo.Insert(TeacherRecord("T3", "002"));
    doc.AddJiaoyanHuodongTs(jgjiaoyan_huodong_ts{Timeslice(2, 3, 2), Q("001"), Q("教研")}, 0);
    doc.AddJiaoyanHuodongTs(jgjiaoyan_huodong_ts{Timeslice(2, 3, 2), Q("002"), Q("教研")}, 0);
    doc.CopyWorkingToReference();

    HintRecorder rec(doc);
    // Group 001 takes T1 (by group), T2 (by second entry) and 001's activity slot. Only the last
    // three hints are fixed, since the hints before them are left unchecked.
    EXPECT_TRUE(doc.DeleteJiaoyanInfo(1, jgJiaoyanInfo{1, Q("001"), {}, {}}));
    const Hints& hints = rec.Hints();
    ASSERT_GE(hints.size(), 3u);
    EXPECT_EQ(Hints(hints.end() - 3, hints.end()), (Hints{20, 16, 282}));
    ASSERT_EQ(doc.current.tables.TeacherInfo.Count(), 1);
    EXPECT_EQ(doc.current.tables.TeacherInfo.GetAt(0).id, Q("T3"));
    ASSERT_EQ(doc.current.tables.jiaoyan_huodong_ts.Count(), 1);
    EXPECT_EQ(doc.current.tables.jiaoyan_huodong_ts.GetAt(0).jiaoyanzu, Q("002"));
    EXPECT_EQ(doc.current.tables.JiaoyanzuInfo.Count(), 1);

    // A group that no teacher and no slot names sends its own hint only.
    doc.AddJiaoyanInfo(jgJiaoyanInfo{1, Q("003"), Q("英语组"), Q("英语")}, 0);
    rec.Reset();
    EXPECT_TRUE(doc.DeleteJiaoyanInfo(1, jgJiaoyanInfo{1, Q("003"), {}, {}}));
    EXPECT_EQ(rec.Hints(), (Hints{20}));
}

TEST(BaseDataEdits, ActivitySlotsAreKeyedByGroupAndTimeslice) {
    CCourseDoc doc;
    HintRecorder rec(doc);
    // The second add has the same group and timeslice, so it returns false and keeps the first
    // title 甲.
    EXPECT_TRUE(doc.AddJiaoyanHuodongTs(jgjiaoyan_huodong_ts{Timeslice(1, 2, 1), Q("001"), Q("甲")}, 1));
    EXPECT_FALSE(doc.AddJiaoyanHuodongTs(jgjiaoyan_huodong_ts{Timeslice(1, 2, 1), Q("001"), Q("乙")}, 1));
    EXPECT_EQ(doc.current.tables.jiaoyan_huodong_ts.Count(), 1);
    EXPECT_EQ(doc.current.tables.jiaoyan_huodong_ts.GetAt(0).title, Q("甲"));
    EXPECT_TRUE(doc.DeleteJiaoyanHuodongTs(jgjiaoyan_huodong_ts{Timeslice(1, 2, 1), Q("001"), {}}, 1));
    // The rejected add still sends 281, giving add, rejected add and delete in that order.
    EXPECT_EQ(rec.Hints(), (Hints{281, 281, 282}));
    EXPECT_EQ(doc.current.tables.jiaoyan_huodong_ts.Count(), 0);
}

// Leave kinds ------------------------------------------------------------------------------------------

jgDaike Substitution(const char* teacher, int day, const char* kind) {
    // The record's timeslice and date both use the given day, so each substitution gets its own
    // slot. Xingzhi names the leave kind that the sweep matches.
    jgDaike d;
    d.riqi = OleDate::FromDate(2024, 3, day);
    d.ts = Timeslice(day, 1, 1);
    d.qteacher = Q(teacher);
    d.dteacher = Q("T9");
    d.xingzhi = Q(kind);
    return d;
}

TEST(BaseDataEdits, LeaveKindsSweepTheSubstitutionsNamingTheirId) {
    struct Case {
        bool add;
        int notify;
        Hints hints;
    };
    // Both adding and deleting kind 001 remove the two substitutions that name it. With notify, a
    // delete sends 146 before 134 and an add sends 145 after it; without notify only 134 is sent.
    const Case cases[] = {{false, 1, {146, 134}}, {false, 0, {134}}, {true, 1, {134, 145}}, {true, 0, {134}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.add << c.notify);
        CCourseDoc doc;
        // Only the delete cases seed the kind, so the add cases insert one that is not yet there.
        if (!c.add) doc.MutableCurrent().tables.QingjiaXingzhi.Add(Named("001"));
        doc.MutableCurrent().tables.Daike.Add(Substitution("T1", 4, "001"));
        doc.MutableCurrent().tables.Daike.Add(Substitution("T2", 5, "001"));
        doc.MutableCurrent().tables.Daike.Add(Substitution("T1", 6, "002"));
        HintRecorder rec(doc);
        if (c.add) {
            doc.AddQingjiaXingzhi(c.notify, Named("001"));
        } else {
            EXPECT_TRUE(doc.DeleteQingjiaXingzhi(c.notify, Named("001")));
        }
        EXPECT_EQ(rec.Hints(), c.hints);
        ASSERT_EQ(doc.current.tables.Daike.Count(), 1);
        EXPECT_EQ(doc.current.tables.Daike.GetAtByDaike(0).xingzhi, Q("002"));
        EXPECT_EQ(doc.current.tables.QingjiaXingzhi.Count(), c.add ? 1 : 0);
    }
}

TEST(BaseDataEdits, LeaveKindGettersGiveTheCurrentAndTheBaselineTable) {
    CCourseDoc doc;
    doc.AddQingjiaXingzhi(0, Named("000"));
    // The baseline now holds 000. The delete and add that follow change only the working table.
    doc.CopyWorkingToReference();
    doc.DeleteQingjiaXingzhi(0, Named("000"));
    doc.AddQingjiaXingzhi(0, Named("001"));
    // An id deleted since the last save stays taken in the baseline.
    EXPECT_EQ(doc.GetQingjiaXingzhi().FindById(Q("000")), -1);
    EXPECT_GE(doc.GetSavedQingjiaXingzhi().FindById(Q("000")), 0);
    EXPECT_EQ(doc.GetSavedQingjiaXingzhi().FindById(Q("001")), -1);

    HintRecorder rec(doc);
    jgQingjiaXingzhi renamed = Named("001");
    renamed.quancheng = Q("病假");
    EXPECT_TRUE(doc.ModifyQingjiaXingzhi(renamed, 1));
    EXPECT_EQ(doc.GetQingjiaXingzhi().GetById(Q("001")).quancheng, Q("病假"));
    EXPECT_EQ(rec.Hints(), (Hints{147}));
}

// Room kinds and rooms --------------------------------------------------------------------------------

TEST(BaseDataEdits, AddingARoomKindCreatesItsRooms) {
    CCourseDoc doc;
    HintRecorder rec(doc);
    doc.AddJiaoshiInfo(RoomKind("003", 12), 0);
    EXPECT_EQ(rec.Hints(), (Hints{129}));
    const JiaoshiBanjiTable& rooms = doc.current.tables.JiaoshiBanjiInfo;
    ASSERT_EQ(rooms.Count(), 12);
    struct Case {
        int index;
        const char* id;
        const char* name;
        const char* shortName;
    };
    // Cases at indices 8 and 9 cover the step from one-digit to two-digit room numbers in names,
    // while ids stay two digits.
    const Case cases[] = {{0, "00301", "实验室(1)", "实验(1)"},
                          {8, "00309", "实验室(9)", "实验(9)"},
                          {9, "00310", "实验室(10)", "实验(10)"},
                          {11, "00312", "实验室(12)", "实验(12)"}};
    for (const Case& c : cases) {
        const jgJiaoshiBanjiInfo room = GetRoomByIdAt(rooms, c.index);
        EXPECT_EQ(room.id, Q(c.id));
        EXPECT_EQ(room.quancheng, Q(c.name));
        EXPECT_EQ(room.Jiancheng, Q(c.shortName));
        EXPECT_EQ(room.jiaoshi, Q("003"));
        EXPECT_EQ(room.num, 0);
    }

    rec.Reset();
    // A kind with no rooms creates none. With notify it sends 129 followed by 125.
    doc.AddJiaoshiInfo(RoomKind("004", 0), 1);
    EXPECT_EQ(rec.Hints(), (Hints{129, 125}));
    EXPECT_EQ(rooms.Count(), 12);
}

TEST(BaseDataEdits, RoomCreationKeepsARoomIdAlreadyHeld) {
    CCourseDoc doc;
    doc.AddJiaoshiInfo(RoomKind("003", 2), 0);
    jgJiaoshiBanjiInfo byHand = Room("00303");
    byHand.quancheng = Q("化学实验室");
    doc.AddJiaoshiBanjiInfo(byHand, 0);
    // Growing the kind from 2 to 4 rooms creates only 00304, because 00303 already exists and
    // keeps its hand-given name.
    EXPECT_TRUE(doc.ModifyJiaoshiInfo(0, RoomKind("003", 4)));
    EXPECT_EQ(RoomIds(doc), (QStringList{Q("00301"), Q("00302"), Q("00303"), Q("00304")}));
    EXPECT_EQ(GetRoomById(doc.current.tables.JiaoshiBanjiInfo, Q("00303")).quancheng, Q("化学实验室"));
}

// Kind 003 with rooms 00301 to 00305 and a room 003A; a lesson in 00304 (locked) and in 00301, a venue
// restriction of 00305 and one of 00301.
void RoomSchool(CCourseDoc& doc) {
    // Five numbered rooms 00301 to 00305, plus 003A, which belongs to kind 003 by its prefix but
    // is not numbered.
    doc.AddJiaoshiInfo(RoomKind("003", 5), 0);
    doc.AddJiaoshiBanjiInfo(Room("003A"), 0);
    doc.MutableCurrent().CourseAll.Insert(InRoom(
        Lesson("00001", "00101", "001", "T1", LessonKind::kOrdinary, Timeslice(1, 1, 1), "", 1), "00304"));
    doc.MutableCurrent().CourseAll.Insert(
        InRoom(Lesson("00002", "00101", "001", "T1", LessonKind::kOrdinary, Timeslice(1, 2, 1)), "00301"));
    doc.MutableCurrent().tables.changdi_res_kepai.Add(Q("00305"), Timeslice(2, 1, 1));
    doc.MutableCurrent().tables.changdi_res_kepai.Add(Q("00301"), Timeslice(2, 1, 1));
    doc.CopyWorkingToReference();
}

TEST(BaseDataEdits, ChangingARoomKindsCountDeletesOrCreatesRooms) {
    struct Case {
        int num;
        QStringList rooms;
        QStringList lessons;
        int restrictions;
        Hints hints;
    };
    const QStringList five{Q("00301"), Q("00302"), Q("00303"), Q("00304"), Q("00305"), Q("003A")};
    // Shrinking to 3 removes the highest numbers, taking lesson 00001 and the 00305 restriction,
    // while 003A survives. Keeping 5 sends only 127, and growing to 7 adds 00306 and 00307 and
    // sends 129 before 127.
    const Case cases[] = {
        // 00305 goes, then 00304 with its locked lesson (122); each room delete ends with 122 and 289.
        {3,
         {Q("00301"), Q("00302"), Q("00303"), Q("003A")},
         {Q("00002")},
         1,
         {122, 289, 122, 122, 289, 130, 127}},
        {5, five, {Q("00001"), Q("00002")}, 2, {127}},
        {7, five + QStringList{Q("00306"), Q("00307")}, {Q("00001"), Q("00002")}, 2, {129, 127}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.num);
        CCourseDoc doc;
        RoomSchool(doc);
        HintRecorder rec(doc);
        jgJiaoshiInfo kind = RoomKind("003", c.num, "新名", "新");
        EXPECT_TRUE(doc.ModifyJiaoshiInfo(1, kind));
        // Both lists are sorted so that room ids are compared regardless of order.
        QStringList expected = c.rooms;
        expected.sort();
        QStringList held = RoomIds(doc);
        held.sort();
        EXPECT_EQ(held, expected);
        EXPECT_EQ(LessonIds(doc), c.lessons);
        EXPECT_EQ(doc.current.tables.changdi_res_kepai.Count(), c.restrictions);
        EXPECT_EQ(rec.Hints(), c.hints);
        EXPECT_EQ(GetJiaoyanById(doc.current.tables.JiaoshiInfo, Q("003")).quancheng, Q("新名"));
        // Rooms kept keep their names.
        EXPECT_EQ(GetRoomById(doc.current.tables.JiaoshiBanjiInfo, Q("00301")).quancheng, Q("实验室(1)"));
    }
}

TEST(BaseDataEdits, DeletingARoomDeletesItsLessonsAndRestrictions) {
    CCourseDoc doc;
    RoomSchool(doc);
    doc.MutableCurrent().CourseAll.Insert(
        InRoom(Lesson("00003", "00102", "002", "T2", LessonKind::kOrdinary, Timeslice(3, 1, 1)), "00304"));
    HintRecorder rec(doc);
    EXPECT_TRUE(doc.DeleteJiaoshiBanjiInfo(Room("00304"), 1));
    // Both lessons in 00304 are deleted. The two restrictions name other rooms, so both remain.
    EXPECT_EQ(rec.Hints(), (Hints{122, 122, 130, 122, 289}));
    EXPECT_EQ(LessonIds(doc), QStringList{Q("00002")});
    EXPECT_EQ(doc.current.tables.changdi_res_kepai.Count(), 2);
    EXPECT_EQ(FindRoomIndex(doc.current.tables.JiaoshiBanjiInfo, Q("00304")), -1);

    rec.Reset();
    // Without notify, deleting 00305 still sends 122 and 289 and sweeps its restriction.
    EXPECT_TRUE(doc.DeleteJiaoshiBanjiInfo(Room("00305"), 0));
    EXPECT_EQ(rec.Hints(), (Hints{122, 289}));
    EXPECT_EQ(doc.current.tables.changdi_res_kepai.Count(), 1);

    // A modify replaces the room and leaves what names it.
    rec.Reset();
    jgJiaoshiBanjiInfo renamed = Room("00301");
    renamed.num = 40;
    EXPECT_TRUE(doc.ModifyJiaoshiBanjiInfo(renamed, 1));
    EXPECT_EQ(GetRoomById(doc.current.tables.JiaoshiBanjiInfo, Q("00301")).num, 40);
    EXPECT_EQ(LessonIds(doc), QStringList{Q("00002")});
    EXPECT_EQ(rec.Hints(), (Hints{131}));
}

// Deleting kind 003 removes all of its rooms, 003A included, along with the hours and the merged
// course that name 003. Both lessons and both restrictions go as well, since all of them sit in
// 003 rooms. Kind 004's room, hours and merged course stay.
TEST(BaseDataEdits, DeletingARoomKindDeletesItsRoomsHoursAndMergedCourses) {
    CCourseDoc doc;
    RoomSchool(doc);
    doc.AddJiaoshiInfo(RoomKind("004", 1), 0);
    doc.MutableCurrent().tables.GradeXuanke.Insert(Hours("00101", "001", 4, "003"));
    doc.MutableCurrent().tables.GradeXuanke.Insert(Hours("00101", "002", 4, "004"));
    jghebanke merged = fixture::Hebanke("H01", "T1", "003", {"00101", "00102"});
    merged.course.jiaoshi = Q("003");
    jghebanke other = fixture::Hebanke("H02", "T2", "004", {"00101", "00102"});
    other.course.jiaoshi = Q("004");
    AddHebankeCourse(doc.MutableCurrent().tables.Hebanke, merged);
    AddHebankeCourse(doc.MutableCurrent().tables.Hebanke, other);
    doc.CopyWorkingToReference();

    HintRecorder rec(doc);
    EXPECT_TRUE(doc.DeleteJiaoshiInfo(1, RoomKind("003", 5)));
    const Hints& hints = rec.Hints();
    ASSERT_GE(hints.size(), 4u);
    EXPECT_EQ(Hints(hints.end() - 4, hints.end()), (Hints{126, 78, 46, 130}));
    EXPECT_EQ(RoomIds(doc), QStringList{Q("00401")});
    EXPECT_EQ(doc.current.tables.GradeXuanke.Count(), 1);
    EXPECT_TRUE(doc.current.tables.GradeXuanke.Has(Q("00101"), Q("002")));
    ASSERT_EQ(doc.current.tables.Hebanke.CoursesById().size(), 1);
    EXPECT_EQ(doc.current.tables.Hebanke.CoursesById()[0].id, Q("H02"));
    EXPECT_EQ(doc.current.CourseAll.Count(), 0);
    EXPECT_EQ(doc.current.tables.changdi_res_kepai.Count(), 0);
    EXPECT_EQ(doc.current.tables.JiaoshiInfo.Count(), 1);

    // A kind that nothing names: the three hints all the same.
    doc.AddJiaoshiInfo(RoomKind("005", 0), 0);
    rec.Reset();
    // Even without notify and with nothing naming kind 005, the delete sends 78, 46 and 130.
    EXPECT_TRUE(doc.DeleteJiaoshiInfo(0, RoomKind("005", 0)));
    EXPECT_EQ(rec.Hints(), (Hints{78, 46, 130}));
}

// Titles, head-teacher kinds, fee ranges --------------------------------------------------------------

TEST(BaseDataEdits, TitlesKindsAndFeeRangesAnnounceTheirNumbers) {
    CCourseDoc doc;
    HintRecorder rec(doc);
    doc.AddZhichengInfo(Named("001"), 1);
    // The id is absent, so the modify inserts the record, which is why the count reaches 2.
    doc.ModifyZhichengInfo(Named("002"), 1);  // not held: inserted
    EXPECT_EQ(doc.current.tables.zhicheng_info.Count(), 2);
    EXPECT_TRUE(doc.DeleteZhichengInfo(1, Named("001")));
    // Titles send 261 on add, 263 on modify and 262 on delete.
    EXPECT_EQ(rec.Hints(), (Hints{261, 263, 262}));

    rec.Reset();
    doc.AddBanzhurenType(Named("001"), 1);
    jgbanzhuren_type kind = Named("001");
    kind.xishu = 2.5;
    EXPECT_TRUE(doc.ModifyBanzhurenType(kind, 1));
    EXPECT_EQ(doc.current.tables.banzhuren_type.GetById(Q("001")).xishu, 2.5);
    EXPECT_TRUE(doc.DeleteBanzhurenType(1, kind));
    // Head-teacher kinds follow the same pattern with 258, 260 and 259.
    EXPECT_EQ(rec.Hints(), (Hints{258, 260, 259}));

    rec.Reset();
    jgrentoufei_fanwei range;
    range.id = Q("001");
    range.min_renshu = 1;
    range.max_renshu = 30;
    doc.AddRentoufeiFanwei(range, 1);
    range.max_renshu = 40;
    EXPECT_TRUE(doc.ModifyRentoufeiFanwei(range, 1));
    EXPECT_EQ(GetRentoufeiFanweiAt(doc.current.tables.rentoufei_fanwei, 0).max_renshu, 40);
    EXPECT_TRUE(doc.DeleteRentoufeiFanwei(1, range));
    EXPECT_EQ(doc.current.tables.rentoufei_fanwei.Count(), 0);
    // Fee ranges send the same three numbers as titles.
    EXPECT_EQ(rec.Hints(), (Hints{261, 263, 262}));
}

}  // namespace
}  // namespace quorvan

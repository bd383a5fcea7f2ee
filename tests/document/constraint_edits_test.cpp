// Constraint edits: every member changes its own table, sets the modified flag and announces its own
// hint only on notify; a delete or modify of a key the table lacks changes nothing.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "document/course_doc.h"
#include "tests/document/doc_fixture.h"
#include "tests/document/hint_recorder.h"

namespace quorvan {
namespace {

using namespace fixture;

// One cell shared by every record below that starts with a Timeslice: kepai, tKepai, tHuchi,
// banjiKepai, changdiKepai and banjiHuchi. The two week records build their own Timeslice(0, 2, 1)
// instead.
const Timeslice kCell(1, 2, 1);

// One row per constraint table. The test drives each row as add, then modify when that closure is
// set, then erase, and reads count after each step. hints is everything a recorder should hear
// over that run with notify 1, so it holds three numbers when modify is set and two when it is
// not.
struct Case {
    const char* name;
    std::function<void(CCourseDoc&, int)> add;
    // The test checks this std::function for emptiness with if (c.modify), which skips both the
    // modify step and the later check that a modify of a missing key fails.
    std::function<bool(CCourseDoc&, int)> modify;  // empty where the table has none
    std::function<bool(CCourseDoc&, int)> erase;
    std::function<int(const CCourseDoc&)> count;
    // A number may repeat where add and delete send the same hint, as in {289, 289} and {288,
    // 288}. The comparison is exact, so order and duplicates both count.
    std::vector<int> hints;  // add, [modify,] delete
};

// Built anew on each call. Every closure captures its record by copy, so the add, modify and erase
// of a row all start from the same unchanged values however often the loop runs them.
std::vector<Case> Cases() {
    // Aggregate initialisation fills fields in declaration order, so each brace list follows its
    // record's own field layout. The rows only need the add and the delete of a row to name the
    // same key.
    const jgSubjectResKepai kepai{kCell, 4, Q("00101"), Q("001")};
    const jgSubjectResDayNum dayNum{1, 1, 1, 0, 2, Q("00101"), Q("001")};
    const jgSubjectResWeekKejieNum weekKejie{Timeslice(0, 2, 1), 2, Q("001"), Q("00101")};
    const jgSubjectResWeekWubieNum weekWubie{1, 3, Q("00101"), Q("001")};
    const jgSubjectLiantang liantang{1, 2, Q("00101"), Q("001")};
    const jgsubject_res_jiange_daynum jiange{1, Q("00101"), Q("001")};
    const jgSubjectResDayHuchi dayHuchi{Q("00101"), Q("001"), Q("002")};
    const jgTeacherResKepai tKepai{kCell, 4, Q("T1")};
    const jgTeacherResDayNum tDayNum{1, 2, 2, 0, 4, Q("T1")};
    const jgTeacherResWeekKejieNum tWeekKejie{Timeslice(0, 2, 1), 3, Q("T1")};
    const jgTeacherResWeekWubieNum tWeekWubie{1, 5, Q("T1")};
    const jgteacher_res_liangpai liangpai{1, 3, Q("T1")};
    const jgTeacherResKejieHuchi tHuchi{kCell, Q("T1"), Q("T2")};
    const jgbanji_res_kepai banjiKepai{kCell, Q("00101")};
    const jgchangdi_res_kepai changdiKepai{kCell, Q("V01")};
    const jgbanji_res_huchi banjiHuchi{kCell, Q("00101"), Q("00102")};

    // A modified copy of a record with another value and the same key.
    auto with = [](auto record, auto field, auto value) {
        // record is a by-value parameter, so the member pointer writes into a copy and the
        // captured original keeps its old value. The erase closure passes that original and is
        // still expected to return true after the modify changed the field, so the delete matches
        // on the key and ignores that value.
        record.*field = value;
        return record;
    };
    return {
        {"SubjectResKepai",
         [=](CCourseDoc& d, int n) { d.AddSubjectResKepai(kepai, n); },
         [=](CCourseDoc& d, int n) {
             // Worked through: kepai is added with tag 4 and this modify sends tag 3 under the
             // same key. The test expects true and a count still at 1, so the record is replaced
             // in place. The erase with the tag-4 original then still finds it.
             return d.ModifySubjectResKepai(with(kepai, &jgSubjectResKepai::tag, 3), n);
         },
         [=](CCourseDoc& d, int n) { return d.DeleteSubjectResKepai(kepai, n); },
         [](const CCourseDoc& d) { return d.current.tables.SubjectResKepai.Count(); },
         {57, 59, 58}},
        {"SubjectResDayNum",
         [=](CCourseDoc& d, int n) { d.AddSubjectResDayNum(dayNum, n); },
         [=](CCourseDoc& d, int n) {
             return d.ModifySubjectResDayNum(with(dayNum, &jgSubjectResDayNum::DayNum, 3), n);
         },
         [=](CCourseDoc& d, int n) { return d.DeleteSubjectResDayNum(dayNum, n); },
         [](const CCourseDoc& d) { return d.current.tables.SubjectResDayNum.Count(); },
         {61, 63, 62}},
        {"SubjectResWeekKejieNum",
         [=](CCourseDoc& d, int n) { d.AddSubjectResWeekKejieNum(weekKejie, n); },
         [=](CCourseDoc& d, int n) {
             return d.ModifySubjectResWeekKejieNum(with(weekKejie, &jgSubjectResWeekKejieNum::num, 1), n);
         },
         [=](CCourseDoc& d, int n) { return d.DeleteSubjectResWeekKejieNum(weekKejie, n); },
         [](const CCourseDoc& d) { return d.current.tables.SubjectResWeekKejieNum.Count(); },
         {65, 67, 66}},
        {"SubjectResWeekWubieNum",
         [=](CCourseDoc& d, int n) { d.AddSubjectResWeekWubieNum(weekWubie, n); },
         [=](CCourseDoc& d, int n) {
             return d.ModifySubjectResWeekWubieNum(with(weekWubie, &jgSubjectResWeekWubieNum::num, 1), n);
         },
         [=](CCourseDoc& d, int n) { return d.DeleteSubjectResWeekWubieNum(weekWubie, n); },
         [](const CCourseDoc& d) { return d.current.tables.SubjectResWeekWubieNum.Count(); },
         {69, 71, 70}},
        {"SubjectResQuanxiao",
         [](CCourseDoc& d, int n) { d.AddSubjectResQuanxiao(n, 3, Q("001")); },
         [](CCourseDoc& d, int n) { return d.ModifySubjectResQuanxiao(n, 4, Q("001")); },
         [](CCourseDoc& d, int n) { return d.DeleteSubjectResQuanxiao(n, 4, Q("001")); },
         [](const CCourseDoc& d) { return d.current.tables.SubjectResQuanxiao.Count(); },
         {73, 75, 74}},
        {"SubjectLiantang",
         [=](CCourseDoc& d, int n) { d.AddSubjectLiantang(liantang, n); },
         [=](CCourseDoc& d, int n) {
             return d.ModifySubjectLiantang(with(liantang, &jgSubjectLiantang::cishu, 2), n);
         },
         [=](CCourseDoc& d, int n) { return d.DeleteSubjectLiantang(liantang, n); },
         [](const CCourseDoc& d) { return d.current.tables.SubjectLiantang.Count(); },
         {85, 87, 86}},
        {"SubjectResDayHuchi",
         [=](CCourseDoc& d, int n) { d.AddSubjectResDayHuchi(dayHuchi, n); },
         {},
         [=](CCourseDoc& d, int n) { return d.DeleteSubjectResDayHuchi(dayHuchi, n); },
         [](const CCourseDoc& d) { return d.current.tables.SubjectResDayHuchi.Count(); },
         {89, 90}},
        {"subject_res_jiange_daynum",
         [=](CCourseDoc& d, int n) { d.AddSubjectResJiangeDaynum(jiange, n); },
         [=](CCourseDoc& d, int n) {
             return d.ModifySubjectResJiangeDaynum(with(jiange, &jgsubject_res_jiange_daynum::daynum, 2), n);
         },
         [=](CCourseDoc& d, int n) { return d.DeleteSubjectResJiangeDaynum(jiange, n); },
         [](const CCourseDoc& d) { return d.current.tables.subject_res_jiange_daynum.Count(); },
         {269, 271, 270}},
        {"ZhengkeZaodu",
         [](CCourseDoc& d, int n) { d.AddZhengkeZaodu(n, Q("001"), Q("009")); },
         {},
         [](CCourseDoc& d, int n) { return d.DeleteZhengkeZaodu(n, Q("001"), Q("009")); },
         [](const CCourseDoc& d) { return d.current.tables.ZhengkeZaodu.Count(); },
         {141, 142}},
        {"changdi_res_kepai",
         [=](CCourseDoc& d, int n) { d.AddChangdiResKepai(changdiKepai, n); },
         {},
         [=](CCourseDoc& d, int n) { return d.DeleteChangdiResKepai(changdiKepai, n); },
         [](const CCourseDoc& d) { return d.current.tables.changdi_res_kepai.Count(); },
         {289, 289}},
        {"banji_res_kepai",
         [=](CCourseDoc& d, int n) { d.AddBanjiResKepai(banjiKepai, n); },
         {},
         [=](CCourseDoc& d, int n) { return d.DeleteBanjiResKepai(banjiKepai, n); },
         [](const CCourseDoc& d) { return d.current.tables.banji_res_kepai.Count(); },
         {265, 266}},
        {"banji_res_huchi",
         [=](CCourseDoc& d, int n) { d.AddBanjiResHuchi(banjiHuchi, n); },
         {},
         [=](CCourseDoc& d, int n) { return d.DeleteBanjiResHuchi(banjiHuchi, n); },
         [](const CCourseDoc& d) { return d.current.tables.banji_res_huchi.Count(); },
         {288, 288}},
        {"TeacherResKepai",
         [=](CCourseDoc& d, int n) { d.AddTeacherResKepai(tKepai, n); },
         [=](CCourseDoc& d, int n) {
             return d.ModifyTeacherResKepai(with(tKepai, &jgTeacherResKepai::tag, 1), n);
         },
         [=](CCourseDoc& d, int n) { return d.DeleteTeacherResKepai(tKepai, n); },
         [](const CCourseDoc& d) { return d.current.tables.TeacherResKepai.Count(); },
         {93, 95, 94}},
        {"TeacherResDayNum",
         [=](CCourseDoc& d, int n) { d.AddTeacherResDayNum(tDayNum, n); },
         [=](CCourseDoc& d, int n) {
             // tDayNum's fifth value is its DayNum, 4, as the second test reads back; this modify
             // sets it to 5.
             return d.ModifyTeacherResDayNum(with(tDayNum, &jgTeacherResDayNum::DayNum, 5), n);
         },
         [=](CCourseDoc& d, int n) { return d.DeleteTeacherResDayNum(tDayNum, n); },
         [](const CCourseDoc& d) { return d.current.tables.TeacherResDayNum.Count(); },
         {97, 99, 98}},
        {"TeacherResWeekKejieNum",
         [=](CCourseDoc& d, int n) { d.AddTeacherResWeekKejieNum(tWeekKejie, n); },
         [=](CCourseDoc& d, int n) {
             return d.ModifyTeacherResWeekKejieNum(with(tWeekKejie, &jgTeacherResWeekKejieNum::num, 1), n);
         },
         [=](CCourseDoc& d, int n) { return d.DeleteTeacherResWeekKejieNum(tWeekKejie, n); },
         [](const CCourseDoc& d) { return d.current.tables.TeacherResWeekKejieNum.Count(); },
         {101, 103, 102}},
        {"TeacherResWeekWubieNum",
         [=](CCourseDoc& d, int n) { d.AddTeacherResWeekWubieNum(tWeekWubie, n); },
         [=](CCourseDoc& d, int n) {
             return d.ModifyTeacherResWeekWubieNum(with(tWeekWubie, &jgTeacherResWeekWubieNum::num, 1), n);
         },
         [=](CCourseDoc& d, int n) { return d.DeleteTeacherResWeekWubieNum(tWeekWubie, n); },
         [](const CCourseDoc& d) { return d.current.tables.TeacherResWeekWubieNum.Count(); },
         {105, 107, 106}},
        {"teacher_res_liangpai",
         [=](CCourseDoc& d, int n) { d.AddTeacherResLiangpai(liangpai, n); },
         [=](CCourseDoc& d, int n) {
             return d.ModifyTeacherResLiangpai(with(liangpai, &jgteacher_res_liangpai::num, 2), n);
         },
         [=](CCourseDoc& d, int n) { return d.DeleteTeacherResLiangpai(liangpai, n); },
         [](const CCourseDoc& d) { return d.current.tables.teacher_res_liangpai.Count(); },
         {273, 275, 274}},
        {"TeacherResKejieHuchi",
         [=](CCourseDoc& d, int n) { d.AddTeacherResKejieHuchi(tHuchi, n); },
         {},
         [=](CCourseDoc& d, int n) { return d.DeleteTeacherResKejieHuchi(tHuchi, n); },
         [](const CCourseDoc& d) { return d.current.tables.TeacherResKejieHuchi.Count(); },
         {109, 110}},
    };
}

// Each row runs twice, with notify 0 and then 1, on a new document and recorder, so no flag or
// hint carries over between passes. The 18 rows give 36 runs.
TEST(ConstraintEdits, EachMemberAnnouncesItsOwnHintOnNotifyOnly) {
    for (const Case& c : Cases()) {
        for (int notify : {0, 1}) {
            SCOPED_TRACE(std::string(c.name) + (notify ? " notify" : " quiet"));
            CCourseDoc doc;
            HintRecorder rec(doc);

            // add returns nothing, so its effect is judged by the count reaching 1 and by the
            // modified flag.
            c.add(doc, notify);
            EXPECT_EQ(c.count(doc), 1);
            EXPECT_TRUE(doc.IsModified());
            if (c.modify) {
                // Clearing the flag before each step makes the next IsModified check prove that
                // this step set it. Without it, the flag left by the add would pass every later
                // check.
                doc.SetModifiedFlag(false);
                EXPECT_TRUE(c.modify(doc, notify));
                EXPECT_TRUE(doc.IsModified());
                EXPECT_EQ(c.count(doc), 1);
            }
            doc.SetModifiedFlag(false);
            EXPECT_TRUE(c.erase(doc, notify));
            EXPECT_TRUE(doc.IsModified());
            EXPECT_EQ(c.count(doc), 0);
            // The recorder has heard everything since it was made. With notify 1 the whole
            // sequence must equal the row's hints, for example {57, 59, 58} for SubjectResKepai.
            // With notify 0 nothing may have been announced at all.
            EXPECT_EQ(rec.Hints(), notify ? c.hints : std::vector<int>{});

            // The key is gone now: a delete or modify changes nothing, sets no flag, says nothing.
            doc.SetModifiedFlag(false);
            rec.Reset();
            // Notify is forced to 1 here in both passes, so an empty recorder proves that a missed
            // key stays silent even when asked to announce.
            EXPECT_FALSE(c.erase(doc, 1));
            if (c.modify) {
                EXPECT_FALSE(c.modify(doc, 1));
            }
            EXPECT_FALSE(doc.IsModified());
            EXPECT_TRUE(rec.Hints().empty());
        }
    }
}

// The two records differ only in their first value, which Find takes as its second argument. The
// modify of the one with 2 sets its DayNum from 4 to 2, while the record found with 1 keeps 4.
TEST(ConstraintEdits, ModifyReplacesTheValueOfTheKey) {
    CCourseDoc doc;
    doc.AddTeacherResDayNum(jgTeacherResDayNum{1, 2, 2, 0, 4, Q("T1")}, 0);
    doc.AddTeacherResDayNum(jgTeacherResDayNum{2, 2, 2, 0, 4, Q("T1")}, 0);
    EXPECT_TRUE(doc.ModifyTeacherResDayNum(jgTeacherResDayNum{2, 1, 1, 0, 2, Q("T1")}, 0));
    const TeacherResDayNumTable& t = doc.current.tables.TeacherResDayNum;
    EXPECT_EQ(t.GetAt(t.Find(Q("T1"), 1)).DayNum, 4);
    EXPECT_EQ(t.GetAt(t.Find(Q("T1"), 2)).DayNum, 2);

    // The quanxiao edits take their values as separate arguments. The modify keeps the first and
    // last ones and changes the middle one from 3 to 5, which reads back as tongshinum.
    doc.AddSubjectResQuanxiao(0, 3, Q("001"));
    EXPECT_TRUE(doc.ModifySubjectResQuanxiao(0, 5, Q("001")));
    EXPECT_EQ(doc.current.tables.SubjectResQuanxiao.GetAt(0).tongshinum, 5);
}

// The fixed cells are added with no notify argument. The flag is set, yet the recorder stays empty
// after both adds; only the later delete with notify 1 sends 231.
TEST(ConstraintEdits, HeadTeachersFixedCellsAddQuietlyInCodeOrder) {
    CCourseDoc doc;
    HintRecorder rec(doc);
    doc.AddBanzhurenGudingTimeslice(Timeslice(2, 1, 1));
    doc.AddBanzhurenGudingTimeslice(Timeslice(1, 3, 1));
    EXPECT_TRUE(doc.IsModified());
    EXPECT_TRUE(rec.Hints().empty());
    const TimesliceSet& set = doc.current.tables.Banzhuren_guding_timeslice;
    ASSERT_EQ(set.Count(), 2);
    // The check compares Code() at the two positions, so the set is expected to hold its cells in
    // rising Code() order.
    EXPECT_LT(set.At(0).Code(), set.At(1).Code());

    EXPECT_TRUE(doc.DeleteBanzhurenGudingTimeslice(Timeslice(2, 1, 1), 1));
    // The repeated delete of the same cell returns false and adds nothing, so the recorder holds
    // 231 once and one cell remains.
    EXPECT_FALSE(doc.DeleteBanzhurenGudingTimeslice(Timeslice(2, 1, 1), 1));
    EXPECT_EQ(set.Count(), 1);
    EXPECT_EQ(rec.Hints(), std::vector<int>{231});
}

}  // namespace
}  // namespace quorvan

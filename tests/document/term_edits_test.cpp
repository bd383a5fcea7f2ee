// Edits of substitutions, holidays, the daily schedule and the examination tables: the hints of each
// operation, the cascades of session, item and room deletions, and deletions of absent records.

#include <gtest/gtest.h>

#include <QStringList>
#include <functional>
#include <vector>

#include "document/course_doc.h"
#include "tests/document/doc_fixture.h"
#include "tests/document/hint_recorder.h"

namespace quorvan {
namespace {

using fixture::Q;
using Hints = std::vector<int>;
using Texts = std::vector<const char*>;

using fixture::L;

// The name repeats the id, so lookups by either agree.
jgChangciInfo Session(const char* id) {
    jgChangciInfo s;
    s.id = Q(id);
    s.name = Q(id);
    return s;
}

jgXiangmuInfo Item(const char* id, const char* session) {
    jgXiangmuInfo x;
    x.id = Q(id);
    x.name = Q(id);
    x.changci = Q(session);
    return x;
}

// The name defaults to empty and is only filled where a modify must show it changed.
jgKaochangInfo ExamRoom(const char* id, const char* name = "") {
    jgKaochangInfo k;
    k.id = Q(id);
    k.name = Q(name);
    return k;
}

jgXiangmu_Kaochang ItemRoom(const char* item, const char* session, const char* room) {
    jgXiangmu_Kaochang r;
    r.xiangmu = Q(item);
    r.changci = Q(session);
    r.kaochang = Q(room);
    return r;
}

jgKaochang_Teacher Invigilation(const char* session, const char* room, const char* item,
                                const char* teacher) {
    // Field order is session, room, item, teacher.
    return jgKaochang_Teacher{Q(session), Q(room), Q(item), Q(teacher)};
}

// Items "x1", "x2" of session "c1" and "x3" of "c2" in rooms "k1" and "k2", with their teachers,
// classes and invigilators.
class Exams : public ::testing::Test {
  protected:
    // Every add uses notify 0 and the flag is cleared at the end, so each test starts unmodified
    // with no pending hints. The links total 3 item-room, 4 item-teacher, 3 invigilation and 2
    // room-class records.
    void SetUp() override {
        for (const char* s : {"c1", "c2"}) doc.AddChangciInfo(0, Session(s));
        doc.AddXiangmuInfo(0, Item("x1", "c1"));
        doc.AddXiangmuInfo(0, Item("x2", "c1"));
        doc.AddXiangmuInfo(0, Item("x3", "c2"));
        for (const char* k : {"k1", "k2"}) doc.AddKaochangInfo(ExamRoom(k), 0);
        doc.AddXiangmuKaochang(ItemRoom("x1", "c1", "k1"), 0);
        doc.AddXiangmuKaochang(ItemRoom("x2", "c1", "k2"), 0);
        doc.AddXiangmuKaochang(ItemRoom("x3", "c2", "k1"), 0);
        for (auto [x, t] : {std::pair{"x1", "t1"}, {"x1", "t2"}, {"x2", "t1"}, {"x3", "t3"}})
            doc.AddXiangmuTeacher(jgXiangmu_Teacher{Q(x), Q(t)}, 0);
        doc.AddKaochangBanji(jgKaochang_Banji{0, Q("k1"), Q("00101")}, 0);
        doc.AddKaochangBanji(jgKaochang_Banji{0, Q("k2"), Q("00102")}, 0);
        doc.AddKaochangTeacher(Invigilation("c1", "k1", "x1", "t1"), 0);
        doc.AddKaochangTeacher(Invigilation("c1", "k2", "x2", "t2"), 0);
        doc.AddKaochangTeacher(Invigilation("c2", "k1", "x3", "t1"), 0);
        doc.SetModifiedFlag(false);
    }

    // Item ids of the item-room, item-teacher and invigilation records, and rooms of room-class records.
    QStringList ItemRooms() const {
        QStringList out;
        // Each entry joins item and room ids, so item x3 in room k1 reads "x3k1".
        for (const auto& r : doc.current.tables.Xiangmu_Kaochang.ItemsByItem())
            out.append(r.xiangmu + r.kaochang);
        return out;
    }
    QStringList ItemTeachers() const {
        QStringList out;
        for (const auto& r : doc.current.tables.Xiangmu_Teacher.ItemsByItem())
            out.append(r.xiangmu + r.teacher);
        return out;
    }
    QStringList Invigilators() const {
        QStringList out;
        for (const auto& r : doc.current.tables.Kaochang_Teacher.ItemsByItem())
            out.append(r.xiangmu + r.teacher);
        return out;
    }
    QStringList RoomClasses() const {
        QStringList out;
        for (const auto& r : doc.current.tables.Kaochang_Banji.ItemsByRoom())
            out.append(r.kaochang + r.banji);
        return out;
    }

    CCourseDoc doc;
};

TEST_F(Exams, DeletingASessionTakesItsItemsAndTheirRecords) {
    HintRecorder rec(doc);
    // c1 owns x1 and x2, so their links go and only x3's remain.
    EXPECT_TRUE(doc.DeleteChangciInfo(1, Session("c1")));
    EXPECT_EQ(doc.current.tables.ChangciInfo.Count(), 1);
    EXPECT_EQ(doc.current.tables.XiangmuInfo.Count(), 1);
    EXPECT_EQ(ItemRooms(), L({"x3k1"}));
    EXPECT_EQ(ItemTeachers(), L({"x3t3"}));
    EXPECT_EQ(Invigilators(), L({"x3t1"}));
    // Room-class records name no item or session, so they survive.
    EXPECT_EQ(RoomClasses(), L({"k100101", "k200102"}));
    EXPECT_EQ(doc.current.tables.KaochangInfo.Count(), 2);
    // Four hints per deleted item (x1, then x2), then one more item-table hint and the session's
    // own last.
    EXPECT_EQ(rec.Hints(), (Hints{210, 213, 219, 204, 210, 213, 219, 204, 204, 201}));

    // A session without items still announces the item table's delete hint.
    doc.AddChangciInfo(0, Session("c3"));
    rec.Reset();
    // With notify 0 and no items, the item-table hint still comes, but the session's own final
    // hint does not.
    EXPECT_TRUE(doc.DeleteChangciInfo(0, Session("c3")));
    EXPECT_EQ(rec.Hints(), Hints{204});
}

TEST_F(Exams, DeletingAnItemLeavesRoomsClassesAndSession) {
    HintRecorder rec(doc);
    // The session is left empty, so the item is found by its id alone. Notify is 0, yet the three
    // link-table hints are still sent.
    EXPECT_TRUE(doc.DeleteXiangmuInfo(0, Item("x1", "")));
    EXPECT_EQ(ItemRooms(), L({"x2k2", "x3k1"}));
    EXPECT_EQ(ItemTeachers(), L({"x2t1", "x3t3"}));
    EXPECT_EQ(Invigilators(), L({"x2t2", "x3t1"}));
    EXPECT_EQ(RoomClasses().size(), 2);
    EXPECT_EQ(doc.current.tables.KaochangInfo.Count(), 2);
    EXPECT_EQ(doc.current.tables.ChangciInfo.Count(), 2);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(rec.Hints(), (Hints{210, 213, 219}));
}

TEST_F(Exams, DeletingARoomLeavesItemsAndSessions) {
    HintRecorder rec(doc);
    // Everything tied to room k1 goes: item rooms x1k1 and x3k1, class 00101 and the invigilations
    // in k1. Item-teacher links name no room and stay.
    EXPECT_TRUE(doc.DeleteKaochangInfo(ExamRoom("k1"), 1));
    EXPECT_EQ(ItemRooms(), L({"x2k2"}));
    EXPECT_EQ(RoomClasses(), L({"k200102"}));
    EXPECT_EQ(Invigilators(), L({"x2t2"}));
    EXPECT_EQ(ItemTeachers().size(), 4);
    EXPECT_EQ(doc.current.tables.XiangmuInfo.Count(), 3);
    EXPECT_EQ(doc.current.tables.ChangciInfo.Count(), 2);
    EXPECT_EQ(rec.Hints(), (Hints{210, 216, 219, 207}));
}

TEST_F(Exams, AbsentRecordsDeleteNothingAndStaySilent) {
    // Each call misses by one field (an id such as c9, k9, t9 or 00999) or by passing a
    // default-built record the document never holds.
    const std::vector<std::function<bool()>> deletes = {
        [&] { return doc.DeleteChangciInfo(1, Session("c9")); },
        [&] { return doc.DeleteXiangmuInfo(1, Item("x9", "c1")); },
        [&] { return doc.DeleteKaochangInfo(ExamRoom("k9"), 1); },
        [&] { return doc.DeleteXiangmuKaochang(ItemRoom("x1", "c1", "k9"), 1); },
        [&] {
            return doc.DeleteXiangmuTeacher(jgXiangmu_Teacher{Q("x1"), Q("t9")}, 1);
        },
        [&] {
            return doc.DeleteKaochangBanji(jgKaochang_Banji{0, Q("k1"), Q("00999")}, 1);
        },
        [&] { return doc.DeleteKaochangTeacher(Invigilation("c1", "k1", "x1", "t9"), 1); },
        [&] {
            return doc.DeleteTeacherJiankaoCishu(jgTeacherJiankaoCishu{0, 0, Q("t9")}, 1);
        },
        [&] { return doc.DeleteFangjia(jgFangjia{}, 1); },
        [&] { return doc.DeleteDaike(1, jgDaike{}); },
        [&] { return doc.DeleteZuoxiShijian(jgZuoxiShijian{}, 1); },
    };
    HintRecorder rec(doc);
    for (size_t i = 0; i < deletes.size(); ++i) EXPECT_FALSE(deletes[i]()) << i;
    // 3 + 4 + 3 + 2 = 12, which is the fixture's full set.
    EXPECT_EQ(ItemRooms().size() + ItemTeachers().size() + Invigilators().size() + RoomClasses().size(), 12);
    EXPECT_EQ(doc.current.tables.XiangmuInfo.Count(), 3);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_TRUE(rec.Hints().empty());
}

TEST_F(Exams, SavedRoomsAreTheBaseline) {
    // From here on edits reach only current, so the saved table still shows the rooms as copied.
    doc.CopyWorkingToReference();
    doc.AddKaochangInfo(ExamRoom("k3"), 0);
    doc.DeleteKaochangInfo(ExamRoom("k1"), 0);
    const KaochangInfoTable saved = doc.GetSavedKaochangInfo();
    EXPECT_LT(FindKaochangInfoById(saved, Q("k3")), 0);
    EXPECT_GE(FindKaochangInfoById(saved, Q("k1")), 0);

    // Getters hand out copies.
    KaochangInfoTable rooms = doc.GetKaochangInfo();
    RemoveKaochangInfo(rooms, Q("k2"));
    EXPECT_GE(FindKaochangInfoById(doc.current.tables.KaochangInfo, Q("k2")), 0);
}

TEST_F(Exams, ModifiedRoomIsReplacedOrAdded) {
    HintRecorder rec(doc);
    // k1 is replaced and its notify of 1 gives 208. k7 is absent, so the modify adds it with no
    // hint because notify is 0, and the count goes from 2 to 3.
    doc.ModifyKaochangInfo(ExamRoom("k1", "一号"), 1);
    doc.ModifyKaochangInfo(ExamRoom("k7", "七号"), 0);
    EXPECT_EQ(GetKaochangInfoById(doc.current.tables.KaochangInfo, Q("k1")).name, Q("一号"));
    EXPECT_EQ(doc.current.tables.KaochangInfo.Count(), 3);
    EXPECT_EQ(rec.Hints(), Hints{208});
}

TEST(TermEdits, EachOperationAnnouncesItsHintOnNotify) {
    jgDaike daike;
    daike.qteacher = Q("t1");
    jgFangjia fangjia;
    fangjia.banji = Q("00101");
    jgZuoxiShijian zuoxi;
    zuoxi.wubie = 1;
    struct Case {
        std::function<void(CCourseDoc&, int)> edit;
        int hint;
    };
    const Case cases[] = {
        {[&](CCourseDoc& d, int n) { d.AddDaike(n, daike); }, 133},
        {[&](CCourseDoc& d, int n) { d.AddFangjia(fangjia, n); }, 137},
        {[&](CCourseDoc& d, int n) { d.AddZuoxiShijian(zuoxi, n); }, 149},
        {[&](CCourseDoc& d, int n) { d.ModifyZuoxiShijian(zuoxi, n); }, 151},
        {[](CCourseDoc& d, int n) { d.AddChangciInfo(n, Session("c1")); }, 200},
        {[](CCourseDoc& d, int n) { d.AddXiangmuInfo(n, Item("x1", "c1")); }, 203},
        {[](CCourseDoc& d, int n) { d.AddKaochangInfo(ExamRoom("k1"), n); }, 206},
        {[](CCourseDoc& d, int n) { d.AddXiangmuKaochang(ItemRoom("x1", "c1", "k1"), n); }, 209},
        {[](CCourseDoc& d, int n) {
             d.AddXiangmuTeacher(jgXiangmu_Teacher{Q("x1"), Q("t1")}, n);
         },
         212},
        {[](CCourseDoc& d, int n) {
             d.AddKaochangBanji(jgKaochang_Banji{0, Q("k1"), Q("00101")}, n);
         },
         215},
        {[](CCourseDoc& d, int n) { d.AddKaochangTeacher(Invigilation("c1", "k1", "x1", "t1"), n); }, 218},
        {[](CCourseDoc& d, int n) {
             d.AddTeacherJiankaoCishu(jgTeacherJiankaoCishu{3, 1, Q("t1")}, n);
         },
         221},
    };
    // A fresh document per case: notify 0 must set the flag without a hint, then notify 1 must
    // give exactly that case's hint.
    for (const Case& c : cases) {
        CCourseDoc doc;
        HintRecorder rec(doc);
        c.edit(doc, 0);
        EXPECT_TRUE(doc.IsModified()) << c.hint;
        EXPECT_TRUE(rec.Hints().empty()) << c.hint;
        c.edit(doc, 1);
        EXPECT_EQ(rec.Hints(), Hints{c.hint});
    }

    // The deletes of what was added above.
    CCourseDoc doc;
    // Every add runs once with notify 0, so each delete below has its record to find.
    for (const Case& c : cases) c.edit(doc, 0);
    HintRecorder rec(doc);
    EXPECT_TRUE(doc.DeleteDaike(1, daike));
    EXPECT_TRUE(doc.DeleteFangjia(fangjia, 1));
    EXPECT_TRUE(doc.DeleteZuoxiShijian(zuoxi, 1));
    // The item id is empty, yet the record added as x1, c1, k1 is still found and removed.
    EXPECT_TRUE(doc.DeleteXiangmuKaochang(ItemRoom("", "c1", "k1"), 1));
    EXPECT_TRUE(doc.DeleteXiangmuTeacher(jgXiangmu_Teacher{Q("x1"), Q("t1")}, 1));
    EXPECT_TRUE(doc.DeleteKaochangBanji(jgKaochang_Banji{0, Q("k1"), Q("00101")}, 1));
    EXPECT_TRUE(doc.DeleteKaochangTeacher(Invigilation("c1", "k1", "x1", "t1"), 1));
    // Added as {3, 1, t1} but deleted with zeros, so the teacher alone finds the record.
    EXPECT_TRUE(doc.DeleteTeacherJiankaoCishu(jgTeacherJiankaoCishu{0, 0, Q("t1")}, 1));
    // One hint per delete, in call order.
    EXPECT_EQ(rec.Hints(), (Hints{134, 138, 150, 210, 213, 216, 219, 222}));
    EXPECT_EQ(doc.current.tables.Daike.Count() + doc.current.tables.Fangjia.Count() +
                  doc.current.tables.ZuoxiShijian.Count() + doc.current.tables.Xiangmu_Kaochang.Count() +
                  doc.current.tables.Xiangmu_Teacher.Count() + doc.current.tables.Kaochang_Banji.Count() +
                  doc.current.tables.Kaochang_Teacher.Count() +
                  doc.current.tables.Teacher_JiankaoCishu.Count(),
              0);
}

TEST(TermEdits, DutyTimeModifyWithNewOrderAddsAnItem) {
    CCourseDoc doc;
    jgZuoxiShijian item;
    item.wubie = 1;
    item.xuhao = 0;
    item.xiangmu = Q("早操");
    doc.AddZuoxiShijian(item, 0);
    item.xuhao = 1;
    item.xiangmu = Q("晨读");
    // No record has order 1 yet, so the modify adds one and 早操 at order 0 stays first.
    doc.ModifyZuoxiShijian(item, 0);
    ASSERT_EQ(doc.current.tables.ZuoxiShijian.Count(), 2);
    EXPECT_EQ(doc.current.tables.ZuoxiShijian.GetAt(0).xiangmu, Q("早操"));
    item.xiangmu = Q("读报");
    // Order 1 now exists, so this modify replaces it and the count stays at 2.
    doc.ModifyZuoxiShijian(item, 0);
    EXPECT_EQ(doc.current.tables.ZuoxiShijian.Count(), 2);
    EXPECT_EQ(doc.current.tables.ZuoxiShijian.GetAt(1).xiangmu, Q("读报"));
}

}  // namespace
}  // namespace quorvan

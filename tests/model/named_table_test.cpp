/*
 * Checks a table that keeps records in three orders at once: by id compared code unit by code
 * unit, by name with equal names in insertion order, and by pinyin. Records go in through Add or
 * AddAll, and a table either keeps or refuses repeated ids, keeping them by default. The tests
 * read each order back as id lists or "id:name" texts, requiring AddAll to give the orders of
 * successive Add calls and Remove to take the same record out of every order.
 */
#include "model/named_table.h"

#include <gtest/gtest.h>

#include "model/records.h"

namespace quorvan {
namespace {

using SubjectTable = NamedTable<jgSubjectInfo, QuanchengKeys<jgSubjectInfo>>;

// Fills only id and quancheng, the field the name order follows through QuanchengKeys.
jgSubjectInfo Subject(const char* id, const QString& name) {
    jgSubjectInfo s;
    s.id = QString::fromLatin1(id);
    s.quancheng = name;
    return s;
}

QStringList Ids(const QList<jgSubjectInfo>& list) {
    QStringList out;
    for (const auto& r : list) out << r.id;
    return out;
}

TEST(NamedTable, EqualNamesKeepInsertionOrderAndIdsSortByCodeUnits) {
    SubjectTable t;
    // Ids compare as text, not numbers: "0012" < "012" < "10" < "9".
    t.Add(Subject("9", QStringLiteral("b")));
    t.Add(Subject("10", QStringLiteral("a")));
    t.Add(Subject("0012", QStringLiteral("b")));
    t.Add(Subject("012", QStringLiteral("a")));
    EXPECT_EQ(Ids(t.ById()), (QStringList{QStringLiteral("0012"), QStringLiteral("012"), QStringLiteral("10"),
                                          QStringLiteral("9")}));
    // By name the two "a" records keep insertion order (10 then 012), as do the two "b" ones (9
    // then 0012).
    EXPECT_EQ(Ids(t.ByName()), (QStringList{QStringLiteral("10"), QStringLiteral("012"), QStringLiteral("9"),
                                            QStringLiteral("0012")}));
    // The bounds give the first and last positions of an equal range, 2 and 3 for "b", and -1 for
    // a name not held rather than an insertion point.
    EXPECT_EQ(t.LowerBoundByName(QStringLiteral("b")), 2);
    EXPECT_EQ(t.UpperBoundByName(QStringLiteral("b")), 3);
    EXPECT_EQ(t.LowerBoundByName(QStringLiteral("c")), -1);
}

TEST(NamedTable, DuplicateIdsRefusedOrKept) {
    SubjectTable refusing(SubjectTable::DuplicateIds::kRefuse);
    EXPECT_TRUE(refusing.Add(Subject("001", QStringLiteral("x"))));
    // A refusing table turns the second 001 away, and it appears in no order, not even by name.
    EXPECT_FALSE(refusing.Add(Subject("001", QStringLiteral("y"))));
    EXPECT_EQ(refusing.Count(), 1);
    EXPECT_EQ(refusing.ByName().size(), 1);

    // Default-constructed, the table keeps repeated ids.
    SubjectTable keeping;
    EXPECT_TRUE(keeping.Add(Subject("001", QStringLiteral("x"))));
    EXPECT_TRUE(keeping.Add(Subject("001", QStringLiteral("y"))));
    EXPECT_EQ(keeping.Count(), 2);
}

// The three orders as "id:name" texts, so that records of one id or one name are told apart.
QStringList Orders(const SubjectTable& t) {
    QStringList out;
    for (const auto& r : t.ById()) out << r.id + u':' + r.quancheng;
    out << QStringLiteral("|");
    for (const auto& r : t.ByName()) out << r.id + u':' + r.quancheng;
    out << QStringLiteral("|");
    for (int i = 0; i < t.Count(); ++i) out << t.GetByPinyinAt(i).id + u':' + t.GetByPinyinAt(i).quancheng;
    return out;
}

// Adding many at once leaves every order as adding them one by one would: equal ids and names after
// those held and in the order given, ids held or repeated refused by a refusing table.
TEST(NamedTable, AddingManyAtOnceGivesTheOrdersOfAddingOneByOne) {
    // The held records already repeat id 5, so in a refusing table the fourth held record is
    // itself refused.
    const QList<jgSubjectInfo> held = {Subject("5", QStringLiteral("b")), Subject("10", QStringLiteral("a")),
                                       Subject("3", QStringLiteral("b")), Subject("5", QStringLiteral("c"))};
    // The added records repeat held ids (5, 10), repeat id 5 among themselves, share names with
    // held records and include an empty name.
    const QList<jgSubjectInfo> added = {
        Subject("5", QStringLiteral("a")),  Subject("0", QStringLiteral("b")),
        Subject("99", QStringLiteral("")),  Subject("5", QStringLiteral("b")),
        Subject("10", QStringLiteral("z")), Subject("7", QStringLiteral("a"))};
    // Each mode is tried on an empty table and on one already holding the four held records.
    for (auto duplicates : {SubjectTable::DuplicateIds::kKeep, SubjectTable::DuplicateIds::kRefuse}) {
        for (int heldCount : {0, 4}) {
            SubjectTable oneByOne(duplicates), atOnce(duplicates);
            for (int i = 0; i < heldCount; ++i) {
                oneByOne.Add(held[i]);
                atOnce.Add(held[i]);
            }
            for (const auto& r : added) oneByOne.Add(r);
            atOnce.AddAll(added);
            EXPECT_EQ(Orders(atOnce), Orders(oneByOne)) << heldCount;
            // Beyond the three orders, the two tables must compare equal as wholes.
            EXPECT_TRUE(atOnce == oneByOne);
        }
    }
    SubjectTable empty;
    // Adding an empty list leaves the table empty.
    empty.AddAll({});
    EXPECT_EQ(empty.Count(), 0);
}

TEST(NamedTable, RemoveTakesExactlyTheRecordOfTheIdFromEveryOrder) {
    SubjectTable t;
    t.Add(Subject("001", QStringLiteral("same")));
    t.Add(Subject("002", QStringLiteral("same")));
    // Removing an absent id reports false and keeps both records.
    EXPECT_FALSE(t.Remove(QStringLiteral("003")));
    EXPECT_EQ(t.Count(), 2);
    EXPECT_TRUE(t.Remove(QStringLiteral("002")));
    EXPECT_EQ(Ids(t.ById()), QStringList{QStringLiteral("001")});
    EXPECT_EQ(Ids(t.ByName()), QStringList{QStringLiteral("001")});
    EXPECT_EQ(t.GetByPinyinAt(0).id, QStringLiteral("001"));
    // Past the end, the pinyin getter gives a record with an empty id.
    EXPECT_TRUE(t.GetByPinyinAt(1).id.isEmpty());
}

TEST(NamedTable, RemovingARepeatedIdTakesTheSameRecordFromEveryOrder) {
    // The id search lands on the second of the two records with id 001; the first must stay everywhere.
    SubjectTable t;
    // Both records share id and name; only Jiancheng tells which one survived.
    for (const char* shortName : {"first", "second"}) {
        jgSubjectInfo s = Subject("001", QStringLiteral("same"));
        s.Jiancheng = QString::fromLatin1(shortName);
        t.Add(s);
    }
    t.Add(Subject("002", QStringLiteral("other")));
    ASSERT_TRUE(t.Remove(QStringLiteral("001")));
    // Whichever record the id order kept, the name and pinyin orders must hold that same one at
    // the start of the "same" range.
    const QString kept = t.GetById(QStringLiteral("001")).Jiancheng;
    EXPECT_EQ(t.GetByNameAt(t.LowerBoundByName(QStringLiteral("same"))).Jiancheng, kept);
    EXPECT_EQ(t.GetByPinyinAt(t.LowerBoundByPinyin(QStringLiteral("same"))).Jiancheng, kept);
}

TEST(NamedTable, EmptyTableAndOutOfRangeGetters) {
    SubjectTable t;
    // An empty table finds nothing (-1), and its getters give an empty id for any index or id.
    EXPECT_EQ(t.FindById(QStringLiteral("1")), -1);
    EXPECT_EQ(t.LowerBoundByPinyin(QStringLiteral("a")), -1);
    EXPECT_TRUE(t.GetAt(-1).id.isEmpty());
    EXPECT_TRUE(t.GetAt(0).id.isEmpty());
    EXPECT_TRUE(t.GetById(QStringLiteral("1")).id.isEmpty());
}

}  // namespace
}  // namespace quorvan

// The subject limit forms without a window: "设置" over the chosen subjects and classes (the classes
// that take a subject only), one hint per kind of change in the order added, deleted, modified, the
// hidden evening maximum never written over, the values shown, the record list sorted and deleted by
// its keys.

#include "forms/constraints/presenters/subject_limit_forms.h"

#include "tests/forms/constraints/presenters/limit_school.h"

namespace quorvan {
namespace {

using testutil::S;

class SubjectLimitFormTest : public testutil::LimitSchoolTest {
  protected:
    std::unique_ptr<SubjectLimitForm> perDay = MakeSubjectLimitForm(SubjectLimitKind::kPerDay, doc, prompt);
    std::unique_ptr<SubjectLimitForm> perPeriod =
        MakeSubjectLimitForm(SubjectLimitKind::kWeekPerPeriod, doc, prompt);
    std::unique_ptr<SubjectLimitForm> perPart =
        MakeSubjectLimitForm(SubjectLimitKind::kWeekPerPart, doc, prompt);
    const QStringList bothClasses{S("00002"), S("00001")};
    const SubjectResDayNumTable& dayTable = doc.current.tables.SubjectResDayNum;

    jgSubjectResDayNum DayRecord(const char* banji, const char* subject, int day) const {
        return dayTable.GetAt(dayTable.Find(S(banji), S(subject), day));
    }
};

TEST_F(SubjectLimitFormTest, PerDaySetWritesEveryTakenPairAndAnnouncesEachKindOnce) {
    // Two subjects taken by both classes give four records, announced once; 004 has no hours anywhere.
    std::vector<const void*> senders;
    doc.AddObserver([&](int, const void* sender) { senders.push_back(sender); });
    LimitWrites writes = perDay->Set({S("004"), S("003"), S("001")}, bothClasses, {{1, 0, 0}}, {6, 4, 3});
    EXPECT_TRUE(writes.added && !writes.deleted && !writes.modified);
    EXPECT_EQ(hints, std::vector<int>{61});
    EXPECT_EQ(senders, std::vector<const void*>{perDay.get()});
    ASSERT_EQ(dayTable.Count(), 4);
    const jgSubjectResDayNum first = DayRecord("00001", "001", 1);
    EXPECT_EQ((std::vector<int>{first.DayNum, first.morNum, first.aftNum, first.eveNum}),
              (std::vector<int>{6, 4, 3, 0}));

    // Every weekday: day 1 is modified, day 2 added; additions are announced before modifications.
    hints.clear();
    perDay->Set({S("001")}, bothClasses, {{1, 0, 0}, {2, 0, 0}}, {5, 0, 0});
    EXPECT_EQ(hints, (std::vector<int>{61, 63}));
    EXPECT_EQ(dayTable.Count(), 6);
    EXPECT_EQ(DayRecord("00002", "001", 2).DayNum, 5);

    // All zero removes what is stored and adds nothing.
    hints.clear();
    perDay->Set({S("001"), S("002")}, bothClasses, {{1, 0, 0}, {2, 0, 0}}, {0, 0, 0});
    EXPECT_EQ(hints, std::vector<int>{62});
    EXPECT_EQ(dayTable.Count(), 2);  // 自习 stays

    // Nothing chosen, no place: nothing happens and nothing is said.
    hints.clear();
    perDay->Set({}, bothClasses, {{1, 0, 0}}, {1, 1, 1});
    perDay->Set({S("001")}, {}, {{1, 0, 0}}, {1, 1, 1});
    perDay->Set({S("001")}, bothClasses, {}, {1, 1, 1});
    EXPECT_TRUE(hints.empty());
    EXPECT_TRUE(prompt.Texts().empty());
}

TEST_F(SubjectLimitFormTest, TheHiddenEveningMaximumIsNeverStamped) {
    // A record from a file with an evening maximum only.
    doc.AddSubjectResDayNum({1, 0, 0, 2, 0, S("00001"), S("001")}, 0);
    EXPECT_EQ(perDay->ShownValues({S("001")}, {S("00001")}, {1, 0, 0}), (QList<int>{0, 0, 0}));
    // Visible zeros keep it (its evening value is its own), and a new record beside it gets 0.
    perDay->Set({S("001")}, bothClasses, {{1, 0, 0}}, {0, 0, 0});
    EXPECT_EQ(hints, std::vector<int>{63});
    EXPECT_EQ(dayTable.Count(), 1);
    hints.clear();
    perDay->Set({S("001")}, bothClasses, {{1, 0, 0}}, {3, 2, 1});
    EXPECT_EQ(hints, (std::vector<int>{61, 63}));
    EXPECT_EQ(DayRecord("00001", "001", 1).eveNum, 2);
    EXPECT_EQ(DayRecord("00002", "001", 1).eveNum, 0);
    hints.clear();
    perDay->Set({S("001")}, bothClasses, {{1, 0, 0}}, {0, 0, 0});
    EXPECT_EQ(hints, (std::vector<int>{62, 63}));  // 00002 deleted, 00001 kept with its evening value
    ASSERT_EQ(dayTable.Count(), 1);
    EXPECT_EQ(DayRecord("00001", "001", 1).eveNum, 2);
}

TEST_F(SubjectLimitFormTest, ShownValuesComeFromTheFirstSubjectByPinyinAndTheLowestClass) {
    perDay->Set({S("002")}, {S("00001")}, {{2, 0, 0}}, {4, 2, 2});
    perDay->Set({S("001")}, {S("00001")}, {{2, 0, 0}}, {7, 3, 3});
    // 数学 (shu) comes before 语文 (yu); 00001 before 00002.
    EXPECT_EQ(perDay->ShownValues({S("001"), S("002")}, bothClasses, {2, 0, 0}), (QList<int>{4, 2, 2}));
    EXPECT_EQ(perDay->ShownValues({S("001")}, {}, {2, 0, 0}), (QList<int>{0, 0, 0}));
    EXPECT_TRUE(perDay->ShownValues({}, bothClasses, {2, 0, 0}).isEmpty());
}

TEST_F(SubjectLimitFormTest, WithoutAnyTeachingHoursEveryClassTakesEverySubject) {
    for (const jgGradeXuanke& hours : QList<jgGradeXuanke>(doc.current.tables.GradeXuanke.ByClass()))
        doc.DeleteGradeXuanke(0, hours);
    ASSERT_EQ(doc.current.tables.GradeXuanke.Count(), 0);
    EXPECT_EQ(PickKeys(perPart->Classes(QString(), {S("004")})), (QStringList{S("00001"), S("00002")}));
    perPart->Set({S("004")}, bothClasses, {{0, 2, 0}}, {3});
    EXPECT_EQ(doc.current.tables.SubjectResWeekWubieNum.Count(), 2);
}

TEST_F(SubjectLimitFormTest, ChoosersFilterByKindInitialsAndGrade) {
    EXPECT_EQ(PickKeys(perDay->Subjects(kAllKinds, S(" Y W"))), QStringList{S("001")});
    EXPECT_EQ(perDay->Subjects(1, QString()).first().text, S("数学[正课]"));
    EXPECT_EQ(PickKeys(perDay->Subjects(4, QString())), QStringList{S("003")});
    EXPECT_TRUE(perDay->Classes(QString(), {}).isEmpty());
    EXPECT_EQ(PickKeys(perDay->Classes(QString(), {S("004")})), QStringList{});
    EXPECT_EQ(PickKeys(perDay->Classes(S("000"), {S("004"), S("002")})),
              (QStringList{S("00001"), S("00002")}));
    EXPECT_TRUE(perDay->Classes(S("999"), {S("001")}).isEmpty());
}

TEST_F(SubjectLimitFormTest, WeeklyPerPeriodRecordsCoverEveryDay) {
    perPeriod->Set({S("001")}, bothClasses, {{0, 1, 1}}, {3});
    EXPECT_EQ(hints, std::vector<int>{65});
    const SubjectResWeekKejieNumTable& table = doc.current.tables.SubjectResWeekKejieNum;
    ASSERT_EQ(table.Count(), 2);
    EXPECT_EQ(table.GetAt(0).Timeslice, Timeslice(0, 1, 1));
    perPeriod->Set({S("001")}, {S("00001")}, {{0, 1, 1}}, {2});
    perPeriod->Set({S("001")}, {S("00001")}, {{0, 1, 2}}, {1});
    EXPECT_EQ(hints, (std::vector<int>{65, 67, 65}));
    EXPECT_EQ(perPeriod->ShownValues({S("001")}, bothClasses, {0, 1, 1}), QList<int>{2});
    EXPECT_EQ(perPeriod->ShownValues({S("001")}, bothClasses, {0, 1, 3}), QList<int>{0});
    hints.clear();
    perPeriod->Set({S("001")}, bothClasses, {{0, 1, 1}}, {0});
    EXPECT_EQ(hints, std::vector<int>{66});
    EXPECT_EQ(table.Count(), 1);
    perPart->Set({S("001")}, bothClasses, {{0, 2, 0}}, {3});
    EXPECT_EQ(hints.back(), 69);
}

TEST_F(SubjectLimitFormTest, TheRecordListSortsAscendingFirstAndDeletesByKey) {
    // Records of classes the school does not hold still show, with empty names.
    doc.AddSubjectResDayNum({1, 0, 0, 0, 5, S("010"), S("001")}, 0);
    doc.AddSubjectResDayNum({1, 0, 0, 0, 6, S("9"), S("001")}, 0);
    doc.AddSubjectResDayNum({2, 0, 0, 0, 5, S("00001"), S("001")}, 0);
    perDay->Refill();
    EXPECT_EQ(perDay->Rows().size(), 3);
    EXPECT_EQ(perDay->Rows()[0].cells,
              (QStringList{S("初一(1)班"), S("语文正课"), S("周二"), S("5"), S("0"), S("0")}));
    auto classes = [&] {
        QStringList ids;
        for (const FormRow& row : perDay->Rows()) ids << row.sortKeys[0];
        return ids;
    };
    perDay->SortBy(0);
    EXPECT_EQ(classes(), (QStringList{S("00001"), S("9"), S("010")}));
    perDay->SortBy(3);  // another column flips the shared direction: descending, ties keep their order
    EXPECT_EQ(classes(), (QStringList{S("9"), S("00001"), S("010")}));

    EXPECT_FALSE(perDay->DeleteRows({}));
    EXPECT_EQ(prompt.Texts(), std::vector<QString>{S("请在列表中至少选中一条记录!")});
    hints.clear();
    const QString kept = perDay->Rows()[0].key;
    EXPECT_TRUE(perDay->DeleteRows({perDay->Rows()[1].key, perDay->Rows()[2].key}));
    EXPECT_EQ(hints, std::vector<int>{62});
    // A stale row (its record already gone) touches no other record.
    EXPECT_FALSE(perDay->DeleteRows({perDay->Rows()[1].key}));
    perDay->Refill();
    ASSERT_EQ(perDay->Rows().size(), 1);
    EXPECT_EQ(perDay->Rows()[0].key, kept);
}

TEST_F(SubjectLimitFormTest, RefreshesOnlyOnItsHints) {
    struct Case {
        int hint;
        int day;
        int period;
    } cases[] = {{61, SubjectLimitForm::kRecords, 0},
                 {63, SubjectLimitForm::kRecords, 0},
                 {66, 0, SubjectLimitForm::kRecords},
                 {2, SubjectLimitForm::kSubjects | SubjectLimitForm::kRecords,
                  SubjectLimitForm::kSubjects | SubjectLimitForm::kRecords},
                 {10, SubjectLimitForm::kClasses | SubjectLimitForm::kRecords,
                  SubjectLimitForm::kClasses | SubjectLimitForm::kRecords},
                 {7, SubjectLimitForm::kGrades, SubjectLimitForm::kGrades},
                 {36, 0, 0},
                 {45, 0, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(perDay->RefreshOn(c.hint), c.day) << c.hint;
        EXPECT_EQ(perPeriod->RefreshOn(c.hint), c.period) << c.hint;
    }
}

}  // namespace
}  // namespace quorvan

/*
 * Exercises CheckTimetableSoundness, which reports a class's lessons of one subject that sit apart
 * on the same day, and BuheliCourseSet, which holds the findings. SoundnessFixture places lessons
 * of class 00101 and subject S01 in the given cells. Unless told otherwise, it also adds a
 * GradeXuanke row for that class and subject; without that row the timetable-wide check skips the
 * pair. The cases show reason 1 for a gap within one half of a day and reason 2 for a pair that
 * spans morning and afternoon. Lessons on different days, or in adjacent periods, give no finding.
 * Further tests cover result order, reason texts and the ordering kept by the set.
 */
#include "adjust/presenters/soundness.h"

#include <gtest/gtest.h>

#include "rules/rules_fixture.h"
#include "test_text.h"

namespace quorvan {
namespace {

using namespace rules_fixture;

// Class 00101 is taught 语文 (S01) by 张老师; its lessons of 语文 go into the given cells.
struct SoundnessFixture : Fixture {
    explicit SoundnessFixture(std::initializer_list<Timeslice> cells, bool hours = true) {
        int n = 0;
        for (const Timeslice ts : cells) {
            jgCourseAll l = Ordinary("", "00101", "S01", "T01", ts);
            // Numbers the lessons L0001, L0002 and so on, zero-padded to four digits: for n = 1,
            // arg gives "0001". Each lesson therefore gets a distinct id.
            l.id = QStringLiteral("L%1").arg(++n, 4, 10, QLatin1Char('0'));
            Put(doc, {l});
        }
        // With hours false no planned row exists. CheckTimetableSoundness then reports 0 for these
        // lessons, while CheckBanjiSubjectSoundness, asked about this class and subject directly,
        // still finds the split pair.
        if (hours) {
            jgGradeXuanke h;
            h.grade = Q("00101");
            h.subject = Q("S01");
            h.num = 5;
            T().GradeXuanke.Insert(h);
        }
    }
};

// The reasons listed are the expected findings in output order, and their count is the expected
// return value. For example, periods 1, 2, 4 give one finding (reason 1): 1 and 2 are adjacent,
// and 2 and 4 are not.
TEST(SoundnessTest, SplitPairsAndTheirReasons) {
    const struct Case {
        const char* what;
        std::initializer_list<Timeslice> cells;
        std::vector<int> reasons;
    } cases[] = {
        {"adjacent periods", {Mor(1, 1), Mor(1, 2)}, {}},
        {"periods 1 and 3", {Mor(1, 1), Mor(1, 3)}, {1}},
        {"last morning, first afternoon", {Mor(1, 4), Aft(1, 1)}, {2}},
        {"two days", {Mor(1, 1), Aft(2, 3)}, {}},
        {"periods 1, 3, 5 of a day", {Mor(1, 1), Mor(1, 3), Aft(1, 1)}, {1, 2}},
        {"periods 1, 2, 4", {Mor(2, 1), Mor(2, 2), Mor(2, 4)}, {1}},
        {"one lesson", {Mor(1, 1)}, {}},
    };
    for (const Case& c : cases) {
        SoundnessFixture f(c.cells);
        BuheliCourseSet out;
        // An ASSERT rather than an EXPECT, so that the loop below never indexes reasons past its
        // end.
        ASSERT_EQ(CheckTimetableSoundness(&f.doc, out), static_cast<int>(c.reasons.size())) << c.what;
        for (int i = 0; i < out.Count(); ++i) {
            EXPECT_EQ(out.GetAt(i).reason, c.reasons[i]) << c.what;
            EXPECT_EQ(out.GetAt(i).teacher, Q("T01")) << c.what;
        }
    }
}

TEST(SoundnessTest, FindingsInTimeOrderWithTexts) {
    // Monday periods 1, 3 and 4: one finding (1 with 3); Tuesday 1 and 4: one more.
    SoundnessFixture f({Mor(1, 1), Mor(1, 3), Mor(1, 4)});
    // The two Tuesday lessons are added after the fixture, so their ids continue the fixture's own
    // series (L0010, L0011).
    Put(f.doc, {Ordinary("L0010", "00101", "S01", "T01", Mor(2, 1)),
                Ordinary("L0011", "00101", "S01", "T01", Mor(2, 4))});
    BuheliCourseSet out;
    ASSERT_EQ(CheckTimetableSoundness(&f.doc, out), 2);
    EXPECT_EQ(out.GetAt(0).timeslices.At(0), Mor(1, 1));
    EXPECT_EQ(out.GetAt(1).timeslices.At(0), Mor(2, 1));
    EXPECT_EQ(BuheliReasonText(out.GetAt(0)), Q("同天同午别的课没有有连在一起"));
    // A hand-built finding with reason 2 and no timeslices. Reasons 1 and 2 give different texts,
    // and a default finding gives an empty text.
    const jgbuheli_course f2{Q("00101"), Q("S01"), Q("T01"), 2, {}};
    EXPECT_EQ(BuheliReasonText(f2), Q("同天的课没有有连在一起,上下午都有."));
    EXPECT_EQ(BuheliReasonText(jgbuheli_course{}), QString());
    // Each timeslice's text is followed by two spaces, including the last one.
    const QString text = BuheliTimesliceText(&f.doc, out.GetAt(0));
    EXPECT_EQ(text, TimesliceText(Mor(1, 1), f.doc.current.SchoolInfo) + Q("  ") +
                        TimesliceText(Mor(1, 3), f.doc.current.SchoolInfo) + Q("  "));
}

TEST(SoundnessTest, AlternateWeekPairCountsOnceAndUnplannedSubjectsAreSkipped) {
    SoundnessFixture f({Mor(1, 1), Mor(1, 3)});
    // The alternate lesson and its twin (ds = 2) share cell Mor(1, 3) with teacher T02. The count
    // stays 1, so the pair adds no finding of its own.
    jgCourseAll single = Lesson("D0001", "00101", "S01", "T02", LessonKind::kAlternate, Mor(1, 3), "D01");
    jgCourseAll twin = single;
    twin.id = Q("D0002");
    twin.ds = 2;
    Put(f.doc, {single, twin});
    BuheliCourseSet out;
    EXPECT_EQ(CheckTimetableSoundness(&f.doc, out), 1);

    SoundnessFixture unplanned({Mor(1, 1), Mor(1, 3)}, false);
    EXPECT_EQ(CheckTimetableSoundness(&unplanned.doc, out), 0);
    EXPECT_EQ(CheckBanjiSubjectSoundness(&unplanned.doc, Q("00101"), Q("S01"), out), 1);
    // A null document yields 0 findings.
    EXPECT_EQ(CheckTimetableSoundness(nullptr, out), 0);
}

// GetAt follows the set's own ordering, not the order of insertion: the later 00101 entries come
// before 00102. Order(0) puts T01's finding first, and Order(2) puts S01's finding first.
TEST(SoundnessTest, SetOrders) {
    BuheliCourseSet set;
    const auto finding = [](const char* b, const char* s, const char* t, int reason) {
        return jgbuheli_course{Q(b), Q(s), Q(t), reason, {}};
    };
    set.Add(finding("00102", "S01", "T01", 1));
    set.Add(finding("00101", "S02", "T02", 1));
    set.Add(finding("00101", "S02", "T02", 2));  // before the equal key
    ASSERT_EQ(set.Count(), 3);
    EXPECT_EQ(set.GetAt(0).reason, 2);
    EXPECT_EQ(set.GetAt(2).banji, Q("00102"));
    EXPECT_EQ(set.Order(0).front().teacher, Q("T01"));
    EXPECT_EQ(set.Order(2).front().subject, Q("S01"));
    set.Clear();
    EXPECT_EQ(set.Count(), 0);
}

}  // namespace
}  // namespace quorvan

// The order of the rules of every move check: a target cell that breaks two neighbouring rules answers
// with the earlier one, with its exact text.

#include <gtest/gtest.h>

#include <map>

#include "rules/rules_fixture.h"

namespace quorvan {
namespace {

using namespace rules_fixture;

constexpr Timeslice kTarget = Mor(2, 2);

// A placement refusal: the short text describing `first`, the long one for the spacing reason.
QString PlacementText(Fixture& f, int code, const jgCourseAll& first, const jgCourseAll& second) {
    return code == 20 ? f.check.FailureReasonText(1, code, first, second)
                      : f.check.FailureReasonTextShort(1, code, first, second);
}

TEST(MoveRuleOrder, OrdinaryLesson) {
    jgCourseAll target = EmptyCell("00101", kTarget);
    target.subject = Q("S02");  // the record of the clicked cell, whose own fixed state counts
    std::map<int, Breaker> more = {
        {17, RoomsTaken(17, kTarget)},
        {19, BanjiSlot("00101", kTarget)},
        {22, BanjiHuchi("00101", kTarget)},
        {0,
         {0,
          [](Fixture& f) {
              f.T().SubjectResKepai.Insert(jgSubjectResKepai{kTarget, 2, Q("00101"), Q("S02")});
          }}},
    };
    ExpectRuleOrder(
        Order({17, 19, 22, 10, 21, 7, 8, 11, 12, 15, 0, 1, 20, 2, 3, 4, 5, 16},
              {more, TeacherBreakers("T01", kTarget), SubjectBreakers("00101", "S06", kTarget)}),
        [&](Fixture& f) {
            jgCourseAll source = Ordinary("", "00101", "S06", "T01", Timeslice(0, 0, 0));
            return f.check.CheckMoveInClassTimetable(source, 1, nullptr, target);
        },
        [&](Fixture& f, int code) {
            jgCourseAll placed = Ordinary("", "00101", "S06", "T01", kTarget);
            placed.JiaoshiBanji = Q(code == 17 ? "K0102" : "K0101");
            if (code == 0) return f.check.FailureReasonTextShort(0, code, placed, target);
            return PlacementText(f, code, placed, target);
        });
}

TEST(MoveRuleOrder, Kind4Lesson) {
    std::map<int, Breaker> more = {
        {18, {18, [](Fixture& f) { f.mark = 1; }}},  // the clicked record is locked
        {19, BanjiSlot("00101", kTarget)},
        {22, BanjiHuchi("00101", kTarget)},
        {17, RoomsTaken(17, kTarget)},
    };
    const jgCourseAll source = Lesson("", "00101", "S05", "", LessonKind::kSelfStudy, Timeslice(0, 0, 0));
    ExpectRuleOrder(
        Order({18, 19, 22, 17, 1, 20, 2, 3, 4, 5, 16}, {more, SubjectBreakers("00101", "S05", kTarget)}),
        [&](Fixture& f) {
            f.T().GradeXuanke.Insert(jgGradeXuanke{0.0, 2, Q("00101"), Q("S05"), Q("K01")});
            jgCourseAll moving = source;
            jgCourseAll clicked = EmptyCell("00101", kTarget);
            clicked.lock = f.mark;
            return f.check.CheckMoveInClassTimetable(moving, 1, nullptr, clicked);
        },
        [&](Fixture& f, int code) {
            // The kind-4 lesson keeps its own (empty) cell until every rule has passed.
            jgCourseAll placed = source;
            placed.JiaoshiBanji = Q(code == 17 ? "K0102" : "K0101");
            jgCourseAll clicked = EmptyCell("00101", kTarget);
            return PlacementText(f, code, placed, clicked);
        });
}

// The text of a special-course refusal: "no room" (code -1) stands alone; the rest describe the lesson
// under construction, with the class only for the class and subject rules.
QString CourseText(Fixture& f, int code, jgCourseAll u, bool classRule) {
    if (code < 0) return Q("找不到合适的教室班级(场地)");
    if (!classRule) u.banji.clear();
    return PlacementText(f, code, u, EmptyCell("00101", kTarget));
}

bool IsClassRule(int code) {
    for (int c : {6, 19, 22, 1, 20, 2, 4, 5, 16}) {
        if (c == code) return true;
    }
    return false;
}

TEST(MoveRuleOrder, MergedClassLesson) {
    std::map<int, Breaker> more = {{-1, RoomsTaken(-1, kTarget)},
                                   {6, BanjiBusy("00101", kTarget)},
                                   {19, BanjiSlot("00101", kTarget)},
                                   {22, BanjiHuchi("00101", kTarget)}};
    ExpectRuleOrder(
        Order({-1, 10, 7, 21, 8, 11, 12, 15, 3, 6, 19, 22, 1, 20, 2, 4, 5, 16},
              {more, TeacherBreakers("T01", kTarget), SubjectBreakers("00101", "S06", kTarget)}),
        [](Fixture& f) {
            AddHebanke(f.doc, "H1", "T01", "S06", {"00101", "00102"}, "K01");
            jgCourseAll source =
                Lesson("", "00101", "S06", "T01", LessonKind::kMerged, Timeslice(0, 0, 0), "H1");
            return f.check.CheckMoveHebanke(source, nullptr, EmptyCell("00101", kTarget));
        },
        [](Fixture& f, int code) {
            jgCourseAll u = Lesson("", "00101", "S06", "T01", LessonKind::kMerged, kTarget, "H1");
            u.id.clear();
            return CourseText(f, code, u, IsClassRule(code));
        });
}

TEST(MoveRuleOrder, AlternateWeekLesson) {
    std::map<int, Breaker> more = {
        {19, BanjiSlot("00101", kTarget)}, {22, BanjiHuchi("00101", kTarget)}, {17, RoomsTaken(17, kTarget)}};
    ExpectRuleOrder(
        Order({19, 22, 17, 10, 7, 21, 8, 11, 12, 15, 1, 20, 2, 4, 5, 16, 3},
              {more, TeacherBreakers("T01", kTarget), SubjectBreakers("00101", "S06", kTarget)}),
        [](Fixture& f) {
            // The entries run last to first: the physics entry (after Chinese in the course's order) first.
            AddDanshuangke(f.doc, "D1", {"00101", "00102"},
                           {{1, "T01", "S06", "K01", 40}, {2, "T02", "S01"}});
            jgCourseAll source =
                Lesson("", "00101", "S06", "T01", LessonKind::kAlternate, Timeslice(0, 0, 0), "D1");
            return f.check.CheckMoveDanshuangke(source, nullptr, EmptyCell("00101", kTarget));
        },
        [](Fixture& f, int code) {
            jgCourseAll u = Lesson("", "00101", "S06", "T01", LessonKind::kAlternate, kTarget, "D1");
            u.ds = 1;
            if (code == 17) u.JiaoshiBanji = Q("K0102");
            return CourseText(f, code, u, IsClassRule(code));
        });
}

TEST(MoveRuleOrder, CombinedLesson) {
    std::map<int, Breaker> more = {{-1, RoomsTaken(-1, kTarget)},
                                   {6, BanjiBusy("00101", kTarget)},
                                   {19, BanjiSlot("00101", kTarget)},
                                   {22, BanjiHuchi("00101", kTarget)}};
    ExpectRuleOrder(
        Order({-1, 10, 7, 21, 8, 11, 12, 15, 3, 19, 22, 6, 1, 20, 2, 4, 5, 16},
              {more, TeacherBreakers("T01", kTarget), SubjectBreakers("00101", "S06", kTarget)}),
        [](Fixture& f) {
            AddZuheke(f.doc, "Z1", {"00101", "00102"}, {{"T01", "S06", "K01", 30}});
            jgCourseAll source =
                Lesson("", "00101", "S06", "T01", LessonKind::kCombined, Timeslice(0, 0, 0), "Z1");
            return f.check.CheckMoveZuheke(nullptr, source, EmptyCell("00101", kTarget));
        },
        [](Fixture& f, int code) {
            jgCourseAll u = Lesson("", "00101", "S06", "T01", LessonKind::kCombined, kTarget, "Z1");
            return CourseText(f, code, u, IsClassRule(code));
        });
}

}  // namespace
}  // namespace quorvan

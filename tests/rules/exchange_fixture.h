#pragma once
// The exchange tests' pair of cells on the small school of rules_fixture.h, and the breakers of every
// exchange rule for either lesson of the pair.
//
//   the first lesson  A  00101 语文 (S01) 张老师 (T01) at kP = Monday morning period 2, room K0101 when set
//   the second lesson B  00101 数学 (S02) 李老师 (T02) at kQ = Wednesday afternoon period 1, room K0102
//
// A lesson's own fields (lock, a subject of the wrong part of day, a room, B in A's cell) are chosen by
// bits of Fixture::mark; every other breaker writes constraint records and lessons of other classes or
// cells into the document. With nothing broken every pair of kinds exchanges.

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

#include "rules/rules_fixture.h"

namespace quorvan::exchange_fixture {

using namespace rules_fixture;

constexpr Timeslice kP = Mor(1, 2);
constexpr Timeslice kQ = Aft(3, 1);

// The rules an exchange check applies, in the order of the rule steps.
enum class Rule {
    kLock,
    kBanjiSlot,
    kBanjiHuchi,
    kPartOfDay,
    kSameCell,
    kTeacherSlot,
    kTeacherLianpai,
    kTeacherBusy,
    kTeacherDayHalf,
    kTeacherDayWhole,
    kTeacherKejie,
    kTeacherWubie,
    kTeacherHuchi,
    kFixed,
    kSubjectSlot,
    kSubjectJiange,
    kSubjectDayHalf,
    kSubjectDayWhole,
    kSubjectQuanxiao,
    kSubjectKejie,
    kSubjectWubie,
    kSubjectDayHuchi,
    kRoomBusy,
    kChangdiSlot,
};

inline int ReasonOf(Rule rule) {
    switch (rule) {
        case Rule::kLock:
            return 18;
        case Rule::kBanjiSlot:
            return 19;
        case Rule::kBanjiHuchi:
            return 22;
        case Rule::kTeacherSlot:
            return 7;
        case Rule::kTeacherLianpai:
            return 21;
        case Rule::kTeacherBusy:
            return 10;
        case Rule::kTeacherDayHalf:
        case Rule::kTeacherDayWhole:
            return 8;
        case Rule::kTeacherKejie:
            return 11;
        case Rule::kTeacherWubie:
            return 12;
        case Rule::kTeacherHuchi:
            return 15;
        case Rule::kFixed:
            return 0;
        case Rule::kSubjectSlot:
            return 1;
        case Rule::kSubjectJiange:
            return 20;
        case Rule::kSubjectDayHalf:
        case Rule::kSubjectDayWhole:
            return 2;
        case Rule::kSubjectQuanxiao:
            return 3;
        case Rule::kSubjectKejie:
            return 4;
        case Rule::kSubjectWubie:
            return 5;
        case Rule::kSubjectDayHuchi:
            return 16;
        case Rule::kRoomBusy:
            return 13;
        case Rule::kChangdiSlot:
            return 23;
        default:
            return -1;  // texts of their own
    }
}

// One lesson of the pair: what it is and where it goes.
struct Side {
    const char* id;
    const char* subject;
    const char* teacher;
    const char* room;
    const char* wrongSubject;  // a subject whose kind does not suit the other cell's part of day
    Timeslice own;
    Timeslice target;
    int shift;  // its bits of Fixture::mark
};
constexpr Side kA{"A0001", "S01", "T01", "K0101", "S03", kP, kQ, 0};
constexpr Side kB{"B0001", "S02", "T02", "K0102", "S04", kQ, kP, 4};
constexpr int kLockBit = 1, kWrongSubjectBit = 2, kRoomBit = 4;
constexpr int kSameCellBit = 256;  // B stands in A's cell

// The lesson of a side as the marks make it: kind `type`, no teacher for kind 4.
inline jgCourseAll Build(const Side& s, int type, int mark) {
    const int bits = mark >> s.shift;
    jgCourseAll c = Lesson(s.id, "00101", (bits & kWrongSubjectBit) ? s.wrongSubject : s.subject,
                           type == LessonKind::kSelfStudy ? "" : s.teacher, type, s.own);
    if (s.shift != 0 && (mark & kSameCellBit)) c.ts = kA.own;
    c.lock = (bits & kLockBit) ? 1 : 0;
    if (bits & kRoomBit) c.JiaoshiBanji = Q(s.room);
    return c;
}
// The empty cell standing for B.
inline jgCourseAll EmptyB(int mark) { return EmptyCell("00101", (mark & kSameCellBit) ? kA.own : kB.own); }

// The lesson with the id as the document now holds it; a default record when it is gone.
inline jgCourseAll Stored(const Fixture& f, const char* id) {
    const int at = f.doc.current.CourseAll.FindById(Q(id));
    return at < 0 ? jgCourseAll() : f.doc.current.CourseAll.GetAtInIdOrder(at);
}

// Takes the lessons with the ids out of the timetable.
inline void RemoveLessons(Fixture& f, std::initializer_list<const char*> ids) {
    for (const char* id : ids) f.doc.MutableCurrent().CourseAll.RemoveById(Stored(f, id));
}

// A lesson of another class or cell that a breaker needs.
inline void PutOther(Fixture& f, const char* banji, const char* subject, const char* teacher, Timeslice ts,
                     const char* room = "") {
    static int next = 0;
    jgCourseAll c = Ordinary("", banji, subject, teacher, ts);
    c.id = QStringLiteral("X%1").arg(++next, 4, 10, QLatin1Char('0'));
    c.JiaoshiBanji = Q(room);
    Put(f.doc, {c});
}

// Breaks `rule` for the lesson of side `s` moving from its own cell into its target cell.
inline void Break(Fixture& f, Rule rule, const Side& s) {
    const Timeslice c = s.target;
    const QString teacher = Q(s.teacher), subject = Q(s.subject), banji = Q("00101");
    DocTables& t = f.T();
    // The cell of the target's day and part of day at another period, and of the target's day in the
    // other part of day.
    const Timeslice samePart(c.day, c.part == 1 ? 4 : 3, c.part);
    const Timeslice otherPart(c.day, 3, c.part == 1 ? 2 : 1);
    switch (rule) {
        case Rule::kLock:
            f.mark |= kLockBit << s.shift;
            break;
        case Rule::kPartOfDay:
            f.mark |= kWrongSubjectBit << s.shift;
            break;
        case Rule::kSameCell:
            f.mark |= kSameCellBit;
            break;
        case Rule::kRoomBusy:
            f.mark |= kRoomBit << s.shift;
            PutOther(f, "00103", "S05", "T03", c, s.room);
            break;
        case Rule::kChangdiSlot:
            f.mark |= kRoomBit << s.shift;
            t.changdi_res_kepai.Add(Q(s.room), c);
            break;
        case Rule::kBanjiSlot:
            t.banji_res_kepai.Add(banji, c);
            break;
        case Rule::kBanjiHuchi:
            t.banji_res_huchi.Add(jgbanji_res_huchi{c, Q("00103"), banji});
            PutOther(f, "00103", "S05", "T03", c);
            break;
        case Rule::kTeacherSlot:
            t.TeacherResKepai.Insert(jgTeacherResKepai{c, 4, teacher});
            break;
        case Rule::kTeacherLianpai:
            t.teacher_res_liangpai.Insert(jgteacher_res_liangpai{c.part, 1, teacher});
            PutOther(f, "00103", "S05", s.teacher, Timeslice(c.day, c.period + 1, c.part));
            break;
        case Rule::kTeacherBusy:
            PutOther(f, "00103", "S05", s.teacher, c);
            break;
        case Rule::kTeacherDayHalf: {
            jgTeacherResDayNum r;
            r.teacher = teacher;
            r.Xingqi = c.day;
            (c.part == 1 ? r.morNum : r.aftNum) = 1;
            t.TeacherResDayNum.Insert(r);
            PutOther(f, "00103", "S05", s.teacher, samePart);
            break;
        }
        case Rule::kTeacherDayWhole: {
            jgTeacherResDayNum r;
            r.teacher = teacher;
            r.Xingqi = c.day;
            r.DayNum = 1;
            t.TeacherResDayNum.Insert(r);
            PutOther(f, "00103", "S05", s.teacher, otherPart);
            break;
        }
        case Rule::kTeacherKejie:
            t.TeacherResWeekKejieNum.Insert(
                jgTeacherResWeekKejieNum{Timeslice(0, c.period, c.part), 1, teacher});
            PutOther(f, "00103", "S05", s.teacher, Timeslice(5, c.period, c.part));
            break;
        case Rule::kTeacherWubie:
            t.TeacherResWeekWubieNum.Insert(jgTeacherResWeekWubieNum{c.part, 1, teacher});
            PutOther(f, "00103", "S05", s.teacher, Timeslice(4, 3, c.part));
            break;
        case Rule::kTeacherHuchi:
            t.TeacherResKejieHuchi.Insert(jgTeacherResKejieHuchi{c, Q("T04"), teacher});
            PutOther(f, "00103", "S05", "T04", c);
            break;
        case Rule::kFixed:
            t.SubjectResKepai.Insert(jgSubjectResKepai{s.own, 2, banji, subject});
            break;
        case Rule::kSubjectSlot:
            t.SubjectResKepai.Insert(jgSubjectResKepai{c, 4, banji, subject});
            break;
        case Rule::kSubjectJiange: {
            jgsubject_res_jiange_daynum r;
            r.banji = banji;
            r.subject = subject;
            r.daynum = 1;
            t.subject_res_jiange_daynum.Insert(r);
            PutOther(f, "00101", s.subject, "T03", Timeslice(c.day + 1, 4, 1));
            break;
        }
        case Rule::kSubjectDayHalf: {
            jgSubjectResDayNum r;
            r.grade = banji;
            r.subject = subject;
            r.Xingqi = c.day;
            (c.part == 1 ? r.morNum : r.aftNum) = 1;
            t.SubjectResDayNum.Insert(r);
            PutOther(f, "00101", s.subject, "T03", samePart);
            break;
        }
        case Rule::kSubjectDayWhole: {
            jgSubjectResDayNum r;
            r.grade = banji;
            r.subject = subject;
            r.Xingqi = c.day;
            r.DayNum = 1;
            t.SubjectResDayNum.Insert(r);
            PutOther(f, "00101", s.subject, "T03", otherPart);
            break;
        }
        case Rule::kSubjectQuanxiao:
            t.SubjectResQuanxiao.Insert(jgSubjectResQuanxiao{1, subject});
            PutOther(f, "00103", s.subject, "T03", c);
            break;
        case Rule::kSubjectKejie:
            t.SubjectResWeekKejieNum.Insert(
                jgSubjectResWeekKejieNum{Timeslice(0, c.period, c.part), 1, subject, banji});
            PutOther(f, "00101", s.subject, "T03", Timeslice(5, c.period, c.part));
            break;
        case Rule::kSubjectWubie:
            t.SubjectResWeekWubieNum.Insert(jgSubjectResWeekWubieNum{c.part, 1, banji, subject});
            PutOther(f, "00101", s.subject, "T03", Timeslice(4, 3, c.part));
            break;
        case Rule::kSubjectDayHuchi:
            t.SubjectResDayHuchi.Insert(jgSubjectResDayHuchi{banji, subject, Q("S06")});
            PutOther(f, "00101", "S06", "T03", Timeslice(c.day, 1, c.part == 1 ? 2 : 1));
            break;
    }
}

// One step of a check's order: a rule broken for the first (A) or the second (B) lesson.
struct Step {
    Rule rule;
    bool second;
};

// For each step of `order`, a fresh fixture with that step and the next broken answers with the
// earlier one: `run` performs the check, `expected` gives the text of a step.
inline void ExpectStepOrder(const std::vector<Step>& order, const std::function<QString(Fixture&)>& run,
                            const std::function<QString(Fixture&, const Step&)>& expected) {
    Fixture unbroken;
    EXPECT_EQ(run(unbroken), QStringLiteral("OK")) << "with no rule broken";
    for (size_t i = 0; i < order.size(); ++i) {
        Fixture f;
        // B moved into A's cell changes every target: the same-cell test is only broken alone.
        for (size_t j = i; j < order.size() && j <= i + 1; ++j) {
            if (j > i && order[j].rule == Rule::kSameCell) break;
            Break(f, order[j].rule, order[j].second ? kB : kA);
        }
        EXPECT_EQ(run(f), expected(f, order[i]))
            << "step " << i << " (rule " << static_cast<int>(order[i].rule)
            << (order[i].second ? " of B)" : " of A)");
    }
}

// The steps of `rules` for A alone, for B alone, or for both in turn (A before B at every rule).
enum class On { kA, kB, kBoth };
inline void Append(std::vector<Step>& order, std::initializer_list<Rule> rules, On on) {
    for (Rule rule : rules) {
        if (on != On::kB) order.push_back({rule, false});
        if (on != On::kA) order.push_back({rule, true});
    }
}

inline constexpr std::initializer_list<Rule> kTeacherRules = {
    Rule::kTeacherSlot,     Rule::kTeacherLianpai, Rule::kTeacherBusy,  Rule::kTeacherDayHalf,
    Rule::kTeacherDayWhole, Rule::kTeacherKejie,   Rule::kTeacherWubie, Rule::kTeacherHuchi};
inline constexpr std::initializer_list<Rule> kSubjectRules = {
    Rule::kSubjectSlot,     Rule::kSubjectJiange, Rule::kSubjectDayHalf, Rule::kSubjectDayWhole,
    Rule::kSubjectQuanxiao, Rule::kSubjectKejie,  Rule::kSubjectWubie,   Rule::kSubjectDayHuchi};

// The text of a refused rule over the pair (first, second): the part-of-day text of the lesson's
// subject, the same-cell text, or the reason text describing the lesson of the step.
inline QString StepText(Fixture& f, const Step& step, const jgCourseAll& first, const jgCourseAll& second,
                        const QString& sameCell = QStringLiteral("同一节课!")) {
    if (step.rule == Rule::kSameCell) return sameCell;
    const jgCourseAll& x = step.second ? second : first;
    const jgCourseAll& other = step.second ? first : second;
    if (step.rule == Rule::kPartOfDay) return f.check.SubjectKindRuleText(x.subject, other.ts.part);
    return f.check.ExchangeReasonText(step.second ? 0 : 1, ReasonOf(step.rule), first, second);
}

// A case of an exchange between a special course's lesson and another lesson: what `setUp` puts into a
// fresh fixture, and the answer expected in either direction.
template <class F>
struct SwapCase {
    const char* name;
    std::function<void(F&)> setUp;
    const char* answer;
};

// Each case on a fresh fixture: `lessons(f)` gives the pair (before the case's set-up, which leaves them
// as they are), which exchanges with the case's answer both ways.
template <class F, size_t N, class Lessons>
void ExpectSwapAnswersBothWays(const SwapCase<F> (&cases)[N], Lessons lessons) {
    for (const SwapCase<F>& c : cases) {
        SCOPED_TRACE(c.name);
        F f;
        const auto [a, b] = lessons(f);
        c.setUp(f);
        EXPECT_EQ(f.check.CheckSwapCells(a, b), Q(c.answer));
        EXPECT_EQ(f.check.CheckSwapCells(b, a), Q(c.answer));
    }
}

}  // namespace quorvan::exchange_fixture

#pragma once
// The rules of the placement checks: each tests the lesson under construction (its class, subject,
// teacher and week side) in the target cell as if it were added there, gated by its switch, and
// answers a reason code or CourseCheck::kPassed. The checks list the rules in their own order.

#include <span>

#include "rules/course_check.h"

namespace quorvan::placement {

enum class Rule {
    kBanjiBusy,          // the class has a lesson there (always)                    6
    kBanjiSlot,          // the class is excluded there                              19
    kBanjiHuchi,         // class pair exclusion                                     22
    kTeacherBusy,        // the teacher teaches there (always)                       10
    kTeacherBusyInWeek,  // the teacher teaches there in the lesson's week (always)  10
    kTeacherSlot,        // the teacher's restriction state 4                         7
    kTeacherLianpai,     // the teacher's consecutive periods                        21
    kTeacherDayNum,      // the teacher per part of day, then per day                 8
    kTeacherKejie,       // the teacher weekly per (part of day, period)             11
    kTeacherWubie,       // the teacher weekly per part of day                       12
    kTeacherHuchi,       // teacher pair exclusion                                   15
    kSubjectSlot,        // the subject's restriction state 4                         1
    kSubjectJiange,      // spacing in days                                          20
    kSubjectDayNum,      // the subject per part of day, then per day                 2
    kSubjectQuanxiao,    // school-wide simultaneity                                  3
    kSubjectKejie,       // the subject weekly per (part of day, period)              4
    kSubjectWubie,       // the subject weekly per part of day                        5
    kSubjectDayHuchi,    // daily subject exclusion                                  16
};

int RuleReason(const CourseCheck& check, Rule rule, const jgCourseAll& lesson, Timeslice at);

// The first refusal of the rules in the order given, or CourseCheck::kPassed.
inline int RulesReason(const CourseCheck& check, std::span<const Rule> rules, const jgCourseAll& lesson,
                       Timeslice at) {
    for (Rule rule : rules) {
        const int reason = RuleReason(check, rule, lesson, at);
        if (reason != CourseCheck::kPassed) return reason;
    }
    return CourseCheck::kPassed;
}

// The subject rules of an ordinary or kind-4 lesson.
inline constexpr Rule kSubjectRules[] = {
    Rule::kSubjectSlot,  Rule::kSubjectJiange, Rule::kSubjectDayNum,   Rule::kSubjectQuanxiao,
    Rule::kSubjectKejie, Rule::kSubjectWubie,  Rule::kSubjectDayHuchi,
};
// The per-class subject rules of the special courses (simultaneity is tested once per unit).
inline constexpr Rule kCourseSubjectRules[] = {
    Rule::kSubjectSlot,  Rule::kSubjectJiange, Rule::kSubjectDayNum,
    Rule::kSubjectKejie, Rule::kSubjectWubie,  Rule::kSubjectDayHuchi,
};

}  // namespace quorvan::placement

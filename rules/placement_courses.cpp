// Moving a merged-class, alternate-week or combined lesson: the lessons the whole course will have in
// the target cell are built unit by unit (the merged course, each alternate-week entry, each combined
// member), each unit gets its room and its teacher's tests once, and every class of the course its
// class and subject tests.

#include "document/course_doc.h"
#include "rules/course_check.h"
#include "rules/placement_rules.h"

namespace quorvan {

namespace {

using placement::Rule;


// Merged-class and combined moves refuse with this text when no room is found; the alternate-week
// move reports kReasonNoRoom through PlacementReasonText instead.
QString NoRoomText() { return QString::fromUtf8("找不到合适的教室班级(场地)"); }

// The teacher's tests of a merged-class or combined unit, then the subject's simultaneity.
constexpr Rule kUnitTeacherRules[] = {
    Rule::kTeacherBusy,  Rule::kTeacherSlot,  Rule::kTeacherLianpai, Rule::kTeacherDayNum,
    Rule::kTeacherKejie, Rule::kTeacherWubie, Rule::kTeacherHuchi,   Rule::kSubjectQuanxiao,
};
// The teacher's tests of an alternate-week entry, busy for the entry's week side only.
constexpr Rule kEntryTeacherRules[] = {
    Rule::kTeacherBusyInWeek, Rule::kTeacherSlot,  Rule::kTeacherLianpai, Rule::kTeacherDayNum,
    Rule::kTeacherKejie,      Rule::kTeacherWubie, Rule::kTeacherHuchi,
};
// Run once per class of a merged course. The school-wide subject test is left out here because
// kUnitTeacherRules already runs it once for the whole unit.
constexpr Rule kMergedClassRules[] = {
    Rule::kBanjiBusy,    Rule::kBanjiSlot,     Rule::kBanjiHuchi,
    Rule::kSubjectSlot,  Rule::kSubjectJiange, Rule::kSubjectDayNum,
    Rule::kSubjectKejie, Rule::kSubjectWubie,  Rule::kSubjectDayHuchi,
};
// These are the same tests as kMergedClassRules, but the class-busy test comes after the class
// exclusions. When several tests fail, a different reason can therefore be reported first.
constexpr Rule kCombinedClassRules[] = {
    Rule::kBanjiSlot,    Rule::kBanjiHuchi,    Rule::kBanjiBusy,
    Rule::kSubjectSlot,  Rule::kSubjectJiange, Rule::kSubjectDayNum,
    Rule::kSubjectKejie, Rule::kSubjectWubie,  Rule::kSubjectDayHuchi,
};
// The school-wide subject test for an alternate-week entry. It runs once per entry, after every
// class has passed its subject tests.
constexpr Rule kQuanxiaoRule[] = {Rule::kSubjectQuanxiao};

// A lesson under construction in the target cell.
jgCourseAll NewLesson(int32_t type, Timeslice at) {
    // All other fields stay default-constructed. The callers fill in teacher, subject, ids, room
    // and class for each unit before testing.
    jgCourseAll lesson;
    lesson.type = type;
    lesson.ts = at;
    return lesson;
}

}  // namespace

// The merged course gets one room and one round of teacher tests, then the class tests once per
// class. Each passing class appends a copy of u with that class set, so out lists the course's
// classes in table order.
QString CourseCheck::CheckMoveHebanke(jgCourseAll& source, QList<jgCourseAll>* out, jgCourseAll target) {
    if (out) out->clear();
    const Timeslice at = target.ts;
    const HebankeTable& table = Data().tables.Hebanke;
    if (FindHebankeIndex(table, source.hebanid) < 0) return MissingCourseText(LessonKind::kMerged);
    const jgHebankeT course = GetHebankeById(table, source.hebanid);
    jgCourseAll u = NewLesson(LessonKind::kMerged, at);
    u.teacher = course.teacher;
    u.subject = course.subject;
    u.hebanid = source.hebanid;
    // The room is chosen before any test, so the teacher and class tests all see u with that room.
    if (!ChooseRoom({course.jiaoshi, true, 0, kAnyCapacity}, u, at)) return NoRoomText();

    int reason = placement::RulesReason(*this, kUnitTeacherRules, u, at);
    if (reason != kPassed) return PlacementReasonText(reason, u, target);
    const int first = FindHebankeClassesFirst(table, source.hebanid);
    const int last = FindHebankeClassesLast(table, source.hebanid);
    // If first is negative, the loop never runs. A course with no class rows then passes after the
    // unit tests alone, and out stays empty.
    for (int i = first; first >= 0 && i <= last; ++i) {
        u.banji = table.PairsById()[i].banji;
        reason = placement::RulesReason(*this, kMergedClassRules, u, at);
        if (reason != kPassed) return PlacementReasonText(reason, u, target);
        if (out) out->append(u);
    }
    return OkText();
}

QString CourseCheck::CheckMoveDanshuangke(jgCourseAll& source, QList<jgCourseAll>* out, jgCourseAll target) {
    if (out) out->clear();
    const Timeslice at = target.ts;
    const DanshuangkeTable& table = Data().tables.DanshuangKe;
    const QString& id = source.DanshuangID;
    if (FindCombinedCourse(table, id) < 0) return MissingCourseText(LessonKind::kAlternate);
    const int firstClass = FindDanshuangkeClassByIdFirst(table, id);
    const int lastClass = FindDanshuangkeClassByIdLast(table, id);
    jgCourseAll u = NewLesson(LessonKind::kAlternate, at);
    u.DanshuangID = id;
    u.other_id = id;
    // Each class of the course, first to last, with the rules given.
    auto classesReason = [&](std::span<const Rule> rules) {
        for (int i = firstClass; firstClass >= 0 && i <= lastClass; ++i) {
            u.banji = table.ClassesById()[i].banji;
            const int reason = placement::RulesReason(*this, rules, u, at);
            if (reason != kPassed) return reason;
        }
        return kPassed;
    };
    // The class exclusions of every class before any entry: first the excluded cells, then the pairs.
    for (Rule rule : {Rule::kBanjiSlot, Rule::kBanjiHuchi}) {
        const int reason = classesReason(std::span<const Rule>(&rule, 1));
        if (reason != kPassed) return PlacementReasonText(reason, u, target);
    }
    int reason = kPassed;

    const int firstEntry = FindDanshuangkeEntryFirst(table, id);
    const int lastEntry = FindDanshuangkeEntryLast(table, id);
    // Entries are walked from last to first. With entries e0, e1 and classes A, B, out becomes
    // e1A, e1B, e0A, e0B.
    for (int e = lastEntry; firstEntry >= 0 && e >= firstEntry; --e) {
        const jgDanshuangKeT& entry = table.EntriesById()[e];
        u.ds = entry.ds;
        u.teacher = entry.teacher;
        u.subject = entry.subject;
        // The room and class are cleared so the previous entry's values cannot reach this entry's
        // room choice or teacher tests.
        u.JiaoshiBanji.clear();
        u.banji.clear();
        if (!ChooseRoom({entry.jiaoshi, false, entry.ds, entry.renshu}, u, at))
            return PlacementReasonText(kReasonNoRoom, u, target);
        // An entry without a teacher skips the teacher tests and goes on to the class tests.
        if (!u.teacher.isEmpty()) {
            reason = placement::RulesReason(*this, kEntryTeacherRules, u, at);
            if (reason != kPassed) return PlacementReasonText(reason, u, target);
        }
        reason = classesReason(placement::kCourseSubjectRules);
        if (reason != kPassed) return PlacementReasonText(reason, u, target);
        // After classesReason runs, u.banji holds the last class (or stays empty when there is
        // none) during this school-wide test.
        reason = placement::RulesReason(*this, kQuanxiaoRule, u, at);
        if (reason != kPassed) return PlacementReasonText(reason, u, target);
        for (int i = firstClass; out && firstClass >= 0 && i <= lastClass; ++i) {
            u.banji = table.ClassesById()[i].banji;
            out->append(u);
        }
    }
    return OkText();
}

// Each member of the combined course chooses its own room and gets its teacher tests once, then
// the class tests for every class. Out is member-major: 2 members and 3 classes give 6 lessons.
QString CourseCheck::CheckMoveZuheke(QList<jgCourseAll>* out, jgCourseAll source, jgCourseAll target) {
    if (out) out->clear();
    const Timeslice at = target.ts;
    const jgzuheke course = GetCombinedCourse(Data().tables.zuheke, source.other_id);
    // A course with no class or no member is refused, since there would be nothing to place.
    if (course.banji.isEmpty() || course.kecheng.isEmpty()) return MissingCourseText(LessonKind::kCombined);
    jgCourseAll u = NewLesson(LessonKind::kCombined, at);
    u.other_id = course.id;
    for (const jgzuheke_kecheng& member : course.kecheng) {
        u.teacher = member.teacher;
        u.subject = member.subject;
        u.JiaoshiBanji.clear();
        u.banji.clear();
        if (!ChooseRoom({member.jiaoshi, true, 0, member.renshu}, u, at)) return NoRoomText();
        int reason = placement::RulesReason(*this, kUnitTeacherRules, u, at);
        if (reason != kPassed) return PlacementReasonText(reason, u, target);
        for (const jgzuheke_banji& c : course.banji) {
            u.banji = c.banji;
            reason = placement::RulesReason(*this, kCombinedClassRules, u, at);
            if (reason != kPassed) return PlacementReasonText(reason, u, target);
            if (out) out->append(u);
        }
    }
    return OkText();
}

}  // namespace quorvan

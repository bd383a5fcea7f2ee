/*
 * Sets up the range of dates a walk visits and weighs each timeslice the walk reaches. The
 * constructor turns the two dates into a start midnight and a day count. Weigh finds the teacher's
 * lessons at a slot and drops the slot for a class holiday or a recorded absence. It then sets the
 * weight by lesson kind. The walker holds references to the document data and the parameters,
 * which must outlive it.
 */
#include "statistics/presenters/keshi_walk.h"

#include <cmath>

namespace quorvan {

KeshiWalker::KeshiWalker(const DocData& data, const jgKeshiTongjiCanshu& canshu, QList<uint32_t> wubie)
    : data_(data), canshu_(canshu), wubie_(std::move(wubie)) {
    // With an invalid date, days_ stays 0 and Walk visits no date.
    if (!canshu.start_date.IsValid() || !canshu.end_date.IsValid()) return;
    start_ = canshu.start_date.DayStart();
    // The span is in days. A start on the 1st and an end on the 3rd give a span of 2 and days_ 3,
    // an end before the start gives 0, and the count is capped at 1,000,001.
    const double span = canshu.end_date.DayStart().value - start_.value;
    // Rounded to the nearest day, half a second away from zero before the fraction is cut.
    const double rounded = std::trunc(span + (span < 0 ? -0.5 / 86400.0 : 0.5 / 86400.0));
    days_ = rounded < 0 ? 0 : static_cast<int>(std::min(rounded, 1.0e6)) + 1;
}

// Overwrites the one mutable key on each call, so the const method builds no new record.
bool KeshiWalker::HasHoliday(const QString& banji, const OleDate& riqi, Timeslice ts) const {
    key_.banji = banji;
    key_.riqi = riqi;
    key_.ts = ts;
    return FindFangjia(data_.tables.Fangjia, key_) >= 0;
}

bool KeshiWalker::Weigh(const jgTeacherInfo& teacher, KeshiWalkSlot& slot) const {
    const CourseAllSet& courses = data_.CourseAll;
    slot.first = courses.FindFirstTeacherAt(teacher.id, slot.ts);
    // No lesson of the teacher at this cell means the slot is not counted at all.
    if (slot.first < 0) return false;
    slot.last = courses.FindLastTeacherAt(teacher.id, slot.ts);
    slot.lesson = courses.GetAtInTeacherOrder(slot.first);
    const bool fangjia = canshu_.fangjia != 0;
    // The holiday check here applies only to ordinary lessons; merged and combined lessons count
    // the classes present instead.
    if (fangjia && slot.lesson.type == LessonKind::kOrdinary &&
        HasHoliday(slot.lesson.banji, slot.riqi, slot.ts))
        return false;
    // Absences are looked up by the teacher's full name, date and timeslice.
    if (canshu_.daike != 0 && data_.tables.Daike.FindQingjiaIndex(teacher.quancheng, slot.riqi, slot.ts) >= 0)
        return false;

    // The teacher's lessons at the cell whose class is not on holiday (all of them without the factor).
    const auto classesPresent = [&] {
        int n = 0;
        for (int i = slot.first; i <= slot.last; ++i) {
            const jgCourseAll lesson = courses.GetAtInTeacherOrder(i);
            if (!fangjia || !HasHoliday(lesson.banji, slot.riqi, slot.ts)) ++n;
        }
        return n;
    };
    switch (slot.lesson.type) {
        case LessonKind::kOrdinary:
            slot.weight = 1.0;
            break;
        case LessonKind::kMerged:
        case LessonKind::kCombined: {
            const bool merged = slot.lesson.type == LessonKind::kMerged;
            const int n = classesPresent();
            slot.weight = merged ? KeshiFangshiWeight(canshu_.heban_fangshi, canshu_.heban_xishu, n)
                                 : KeshiFangshiWeight(canshu_.zuhe_fangshi, canshu_.zuhe_xishu, n);
            // With the holiday factor on, the lesson reported is the last one at the cell.
            if (fangjia) slot.lesson = courses.GetAtInTeacherOrder(slot.last);
            break;
        }
        // Only the lesson whose week side matches the date counts; week 5 gives side 1. Its
        // classes come from the alternate course's class list, not from the cell's lessons.
        case LessonKind::kAlternate: {
            slot.weight = 0.0;
            bool matched = false;
            for (int i = slot.first; i <= slot.last && !matched; ++i) {
                const jgCourseAll lesson = courses.GetAtInTeacherOrder(i);
                if (lesson.ds != slot.weekSide) continue;
                matched = true;
                slot.lesson = lesson;
                const jgdanshuangke course =
                    GetDanshuangkeCourse(data_.tables.DanshuangKe, lesson.DanshuangID);
                int n = 0;
                for (const jgDanshuangKeB& b : course.banji)
                    if (!fangjia || !HasHoliday(b.banji, slot.riqi, slot.ts)) ++n;
                // On purpose: the combined lessons' method with the merged-class coefficient.
                slot.weight = KeshiFangshiWeight(canshu_.zuhe_fangshi, canshu_.heban_xishu, n);
            }
            // When no side matches, the weight stays 0 but the slot is still passed to the
            // callback.
            if (!matched) slot.lesson = courses.GetAtInTeacherOrder(slot.last);
            break;
        }
        // Returning true still passes these zero-weight slots to the callback.
        default:  // self-study and anything else weigh nothing
            slot.weight = 0.0;
            break;
    }
    return true;
}

}  // namespace quorvan

/*
 * Turns a copy form into a plan of lesson copies and carries the plan out on the document. The
 * request is checked first. Then, for each selected class in sorted order, the class's first
 * lesson in each source cell is planned onto the matching target cell; duplicates from shared
 * courses are dropped and the plan stays in (lesson id, target code) order. Each copy is handed to
 * the document, the growth in lesson count is reported, and one courses-added hint is announced.
 */
#include "adjust/presenters/course_copy.h"

#include <algorithm>

#include "document/course_doc.h"
#include "document/view_hints.h"

namespace quorvan {

namespace {

// Two copies match only when they aim at the same target cell. An equal id then settles it;
// otherwise both lessons must sit in the same source cell and agree on the fields their kind
// defines. The kind is read from the new copy, and a kind outside the five listed never counts as
// a duplicate.
bool SameCopy(const jgcopy_course& held, const jgcopy_course& copy) {
    if (held.target.Code() != copy.target.Code()) return false;
    const jgCourseAll& a = held.lesson;
    const jgCourseAll& b = copy.lesson;
    if (a.id == b.id) return true;
    if (a.ts.Code() != b.ts.Code()) return false;
    switch (b.type) {
        case LessonKind::kOrdinary:
            return a.banji == b.banji && a.subject == b.subject && a.teacher == b.teacher;
        case LessonKind::kSelfStudy:
            return a.banji == b.banji && a.subject == b.subject;
        case LessonKind::kMerged:
        case LessonKind::kAlternate:
        case LessonKind::kCombined:
            return a.other_id == b.other_id;
        default:
            return false;
    }
}

// Returns the message of the first failing check, or an empty string when the request may run. Day
// checks apply by day, cell checks by period, and the class check to both.
QString CopyRefusal(const CCourseDoc& doc, const CourseCopyRequest& r) {
    const jgSchoolInfo& school = doc.current.SchoolInfo;
    if (r.byDay) {
        if (r.sourceDay <= 0) return QStringLiteral("请设置原星期!");
        if (r.targetDay <= 0) return QStringLiteral("请设置目标星期!");
        if (!school.xingqi_info.Contains(r.sourceDay)) return QStringLiteral("原星期无效!");
        if (!school.xingqi_info.Contains(r.targetDay)) return QStringLiteral("目标星期无效!");
        if (r.sourceDay == r.targetDay) return QStringLiteral("原星期与目标星期不能一样!");
    } else {
        // A part below 0 or a day of 0 or below means no cell was chosen, so the default {0, 0,
        // -1} stops here.
        if (r.sourceCell.part < 0 || r.sourceCell.day <= 0) return QStringLiteral("请设置原课节!");
        if (r.targetCell.part < 0 || r.targetCell.day <= 0) return QStringLiteral("请设置目标课节!");
        if (!school.timeslice_info.Contains(r.sourceCell)) return QStringLiteral("原课节无效!");
        if (!school.timeslice_info.Contains(r.targetCell)) return QStringLiteral("目标课节无效!");
        if (r.sourceCell.Code() == r.targetCell.Code()) return QStringLiteral("原课节与目标课节不能一样!");
    }
    if (r.classes.isEmpty()) return QStringLiteral("请至少选中一个班级!");
    return QString();
}

}  // namespace

// The duplicate scan is linear and the insertion point is found by binary search. This needs the
// plan to already be in the comparator's order, which holds while every insertion goes through
// here.
void InsertCopyPlan(QList<jgcopy_course>& plan, const jgcopy_course& copy) {
    for (const jgcopy_course& held : plan) {
        if (SameCopy(held, copy)) return;
    }
    const auto before = [](const jgcopy_course& x, const jgcopy_course& y) {
        return x.lesson.id != y.lesson.id ? x.lesson.id < y.lesson.id : x.target.Code() < y.target.Code();
    };
    plan.insert(std::lower_bound(plan.begin(), plan.end(), copy, before), copy);
}

CourseCopyResult CopyCoursesByRequest(CCourseDoc& doc, const CourseCopyRequest& request) {
    CourseCopyResult result;
    result.refusal = CopyRefusal(doc, request);
    if (!result.refusal.isEmpty()) return result;
    const int repeat = std::max(0, request.repeat);
    QList<QString> classes = request.classes;
    // Sorting fixes which class's record is met first, so the copy kept for a shared course does
    // not depend on the selection order.
    std::sort(classes.begin(), classes.end());
    const CourseAllSet& lessons = doc.current.CourseAll;
    QList<jgcopy_course> plan;
    const auto planCell = [&](Timeslice source, Timeslice target) {
        for (const QString& banji : classes) {
            // Only the class's first lesson in the source cell is planned; a class with nothing
            // there adds nothing.
            const int at = lessons.FindFirstBanjiAt(banji, source);
            if (at >= 0) InsertCopyPlan(plan, jgcopy_course{lessons.GetAtInBanjiOrder(at), target, repeat});
        }
    };
    const TimesliceSet& cells = doc.current.SchoolInfo.timeslice_info;
    if (request.byDay) {
        QList<Timeslice> sources;
        for (const Timeslice& ts : cells.Items()) {
            if (ts.day == request.sourceDay) sources.append(ts);
        }
        std::sort(sources.begin(), sources.end(),
                  [](Timeslice a, Timeslice b) { return a.Code() < b.Code(); });
        // Each source cell keeps its period and part on the target day; for example, day 2 period
        // 3 part 1 goes to day 4 period 3 part 1. A pairing that the school grid lacks is skipped.
        for (const Timeslice& source : sources) {
            const Timeslice target(request.targetDay, source.period, source.part);
            if (cells.Contains(target)) planCell(source, target);
        }
    } else {
        planCell(request.sourceCell, request.targetCell);
    }
    // The count is taken before copying so that added is the net growth; copies that the document
    // skips add nothing.
    const int before = lessons.Count();
    for (const jgcopy_course& copy : plan) doc.CopyCourses(copy.lesson, copy.target, copy.repeat, 0);
    result.added = doc.current.CourseAll.Count() - before;
    doc.UpdateAllViews(kHintCoursesAdded);
    return result;
}

}  // namespace quorvan

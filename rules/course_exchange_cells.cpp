// The exchange of two cells of a class timetable: the choice of the pair check by the lesson kinds of
// the source and the target cell, and the exchange itself, which moves the lessons of both cells (for
// a merged-class, alternate-week or combined lesson in every class of its course).

#include "document/course_doc.h"
#include "model/records.h"
#include "rules/course_check.h"

namespace quorvan {

namespace {

constexpr int kHintCoursesChanged = 123;

// One cell of the dispatch table: the pair check and whether the target lesson is passed first.
struct SwapRoute {
    QString (CourseCheck::*check)(jgCourseAll, jgCourseAll);
    bool target_first;
};

using C = CourseCheck;

// Rows: the source kind 0 to 5; columns: the target kind 0 to 5. An alternate-week or a combined
// source decides by its row alone. Row 0, column 0 (two empty cells) is answered before the table.
constexpr SwapRoute kSwapRoutes[6][6] = {
    {{nullptr, false},
     {&C::CheckMoveOrdinaryToEmpty, true},
     {&C::CheckSwapHebankeWithCell, true},
     {&C::CheckSwapDanshuangke, true},
     {&C::CheckMoveZixiToEmpty, true},
     {&C::CheckSwapZuheke, true}},
    {{&C::CheckMoveOrdinaryToEmpty, false},
     {&C::CheckSwapOrdinary, false},
     {&C::CheckSwapOrdinaryHebanke, false},
     {&C::CheckSwapDanshuangke, true},
     {&C::CheckSwapOrdinaryZixi, false},
     {&C::CheckSwapZuheke, true}},
    {{&C::CheckMoveHebankeToEmpty, false},
     {&C::CheckSwapOrdinaryHebanke, true},
     {&C::CheckSwapHebankeWithCell, false},
     {&C::CheckSwapDanshuangke, true},
     {&C::CheckSwapHebankeWithCell, false},
     {&C::CheckSwapZuheke, true}},
    {{&C::CheckSwapDanshuangke, false},
     {&C::CheckSwapDanshuangke, false},
     {&C::CheckSwapDanshuangke, false},
     {&C::CheckSwapDanshuangke, false},
     {&C::CheckSwapDanshuangke, false},
     {&C::CheckSwapDanshuangke, false}},
    {{&C::CheckMoveZixiToEmpty, false},
     {&C::CheckSwapOrdinaryZixi, true},
     {&C::CheckSwapHebankeWithCell, true},
     {&C::CheckSwapZixiDanshuangkeInClasses, true},
     {&C::CheckSwapZixi, false},
     {&C::CheckSwapZuheke, true}},
    {{&C::CheckSwapZuheke, false},
     {&C::CheckSwapZuheke, false},
     {&C::CheckSwapZuheke, false},
     {&C::CheckSwapZuheke, false},
     {&C::CheckSwapZuheke, false},
     {&C::CheckSwapZuheke, false}},
};

bool IsGroupKind(int type) {
    return type == LessonKind::kMerged || type == LessonKind::kAlternate || type == LessonKind::kCombined;
}

// The classes of a group lesson's course: a merged-class course's from its last class pair to its
// first, an alternate-week or combined course's in the course's order.
QList<QString> GroupClasses(const DocTables& tables, const jgCourseAll& group) {
    QList<QString> classes;
    if (group.type == LessonKind::kMerged) {
        const int first = FindHebankeClassesFirst(tables.Hebanke, group.hebanid);
        const int last = FindHebankeClassesLast(tables.Hebanke, group.hebanid);
        if (first < 0) return classes;
        for (int i = last; i >= first; --i) classes.append(GetHebankeClassPairAt(tables.Hebanke, i).banji);
    } else if (group.type == LessonKind::kAlternate) {
        for (const jgDanshuangKeB& c : GetDanshuangkeCourse(tables.DanshuangKe, group.DanshuangID).banji)
            classes.append(c.banji);
    } else if (group.type == LessonKind::kCombined) {
        for (const jgzuheke_banji& c : GetCombinedCourse(tables.zuheke, group.other_id).banji)
            classes.append(c.banji);
    }
    return classes;
}

}  // namespace

QString CourseCheck::CheckSwapCells(jgCourseAll source, jgCourseAll target) {
    if (source.type < 0 || source.type > 5 || target.type < 0 || target.type > 5) return QString();
    if (source.type == LessonKind::kNone && target.type == LessonKind::kNone)
        return QStringLiteral("都是空课!");
    const SwapRoute& route = kSwapRoutes[source.type][target.type];
    return route.target_first ? (this->*route.check)(target, source) : (this->*route.check)(source, target);
}

void CourseCheck::SwapInClassTimetable(int notify, jgCourseAll source, jgCourseAll target) {
    if (CheckSwapCells(source, target) != QLatin1String("OK")) return;
    if (!document) return;
    CourseAllSet moved;
    if (IsGroupKind(source.type) || IsGroupKind(target.type)) {
        // The group lesson G and the other cell O, whichever was the source.
        const jgCourseAll& group = IsGroupKind(source.type) ? source : target;
        const jgCourseAll& other = IsGroupKind(source.type) ? target : source;
        if (other.type != LessonKind::kNone && !LessonKind::IsSingle(other.type)) return;
        const Timeslice p = group.ts;
        const Timeslice q = other.ts;
        const CourseAllSet& lessons = document->current.CourseAll;
        for (const QString& banji : GroupClasses(document->current.tables, group)) {
            const int back = lessons.FindFirstBanjiAt(banji, q);
            if (back >= 0) {
                const jgCourseAll lesson = lessons.GetAtInBanjiOrder(back);
                if (LessonKind::IsSingle(lesson.type)) MoveOut(lesson, p, moved);
            }
            // The course's lessons of the class; a merged-class course has one per class. Each is
            // taken out by itself, so that exactly the lessons added back are removed.
            QList<jgCourseAll> going = BanjiLessonsAt(banji, p);
            if (group.type == LessonKind::kMerged && going.size() > 1) going.resize(1);
            for (const jgCourseAll& lesson : going) MoveOut(lesson, q, moved);
        }
    } else {
        if (LessonKind::IsSingle(source.type)) MoveOut(source, target.ts, moved);
        if (LessonKind::IsSingle(target.type)) MoveOut(target, source.ts, moved);
    }
    PutBackMoved(notify, moved);
}

void CourseCheck::MoveOut(const jgCourseAll& lesson, Timeslice to, CourseAllSet& moved) {
    const CourseAllSet& lessons = document->current.CourseAll;
    const int at = lessons.FindById(lesson.id);
    if (at < 0) return;
    jgCourseAll stored = lessons.GetAtInIdOrder(at);
    if (!document->DeleteCourse(0, 1, stored)) return;
    stored.ts = to;
    moved.Insert(stored);
}

void CourseCheck::PutBackMoved(int notify, const CourseAllSet& moved) {
    if (moved.Count() == 0) return;
    for (int i = 0; i < moved.Count(); ++i) document->AddCourse(0, 0, moved.GetAtInBanjiOrder(i));
    if (notify) document->UpdateAllViews(kHintCoursesChanged);
}

jgCourseAll ShownCellRecord(const CourseAllSet& lessons, bool by_teacher, const QString& key, Timeslice ts) {
    const int at = by_teacher ? lessons.FindFirstTeacherAt(key, ts) : lessons.FindFirstBanjiAt(key, ts);
    if (at >= 0) return by_teacher ? lessons.GetAtInTeacherOrder(at) : lessons.GetAtInBanjiOrder(at);
    jgCourseAll empty;
    empty.ts = ts;
    if (!by_teacher) empty.banji = key;
    return empty;
}

}  // namespace quorvan

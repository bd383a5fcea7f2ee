// Run preparation: what remains to be placed for the selected classes. The lessons the working document
// already holds count as placed, so the work tables keep only what they leave open.

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "scheduler/course_paike.h"

namespace quorvan {

namespace {

// (course id, cell) pairs already counted, so that a course's lessons in several classes at one cell
// count once.
class CountedCells {
  public:
    // True when the pair is new (and now counted).
    bool Add(const QString& id, const Timeslice& ts) {
        // Builds the run's work tables for the selected classes, then removes what the document's
        // placed lessons already cover. ChushiHuaXuanke copies ordinary assignments, adds
        // self-study rows with their remaining periods, and takes merged and combined courses that
        // touch a selected class. It takes alternate-week courses only when all their classes are
        // selected. It lowers each table by the placed lessons, using CountedCells so a course's
        // lessons at one cell count once, and sums the open periods into run.total. Add scans the
        // pairs seen so far.
        const int32_t code = ts.Code();
        for (const auto& [seenId, seenCode] : seen_) {
            if (seenCode == code && seenId == id) return false;
        }
        seen_.emplace_back(id, code);
        return true;
    }
    void Clear() { seen_.clear(); }

  private:
    std::vector<std::pair<QString, int32_t>> seen_;
};

// The lessons of the class's range of the lesson set that satisfy `match`.
template <class Match>
int CountClassLessons(const CourseAllSet& lessons, const QString& banji, Match match) {
    // match is called once per lesson in the class's range and may record state, as the callers'
    // CountedCells does. An empty range counts 0.
    const int first = lessons.FindFirstBanji(banji);
    const int last = lessons.FindLastBanji(banji);
    int count = 0;
    for (int i = first; i >= 0 && i <= last; ++i) {
        if (match(lessons.GetAtInBanjiOrder(i))) ++count;
    }
    return count;
}

}  // namespace

void CoursePaike::ChushiHuaXuanke() {
    const DocTables& tables = Cur().tables;
    const CourseAllSet& lessons = Cur().CourseAll;
    auto selected = [this](const QString& banji) { return banji_list.FindById(banji) >= 0; };

    // Rule caches and work tables are cleared first, so nothing from an earlier run carries over.
    ForgetRulesInUse();
    hebanke_left = HebankeTable();
    danshuangke_left = DanshuangkeTable();
    liantang_courses.RemoveAll();
    zuheke_left = ZuhekeTable();

    // Ordinary assignments of the selected classes.
    TeacherXuankeTable assignments;
    for (const jgTeacherXuanke& xuanke : tables.TeacherXuanke.ByBanji()) {
        if (selected(xuanke.banji)) assignments.Insert(xuanke);
    }
    xuanke_left.Assign(assignments);

    // Self-study periods that no course covers.
    TeacherXuankeTable zixi;
    for (const jgBanjiInfo& banji : banji_list.ById()) {
        const int first = FindGradeXuankeClassFirst(tables.GradeXuanke, banji.id);
        const int last = FindGradeXuankeClassLast(tables.GradeXuanke, banji.id);
        for (int i = first; i >= 0 && i <= last; ++i) {
            const jgGradeXuanke plan = GetGradeXuankeAt(tables.GradeXuanke, i);
            if (SubjectKind(plan.subject) != 4) continue;
            int open = 0;
            // GetRemainingPeriods writes its result into open, and a class with none left for the
            // subject gets no row.
            doc->GetRemainingPeriods(banji.id, plan.subject, open);
            if (open <= 0) continue;
            jgTeacherXuanke entry;
            // Self-study rows keep an empty teacher, and later lookups use QString() for it.
            entry.num = open;
            entry.banji = banji.id;
            entry.subject = plan.subject;
            zixi.Insert(entry);
        }
    }
    zixi_left.Assign(zixi);

    // Merged-class courses with at least one selected class, whole.
    for (const jgHebankeT& course : tables.Hebanke.CoursesById()) {
        const int first = FindHebankeClassesFirst(tables.Hebanke, course.id);
        const int last = FindHebankeClassesLast(tables.Hebanke, course.id);
        for (int i = first; i >= 0 && i <= last; ++i) {
            if (!selected(GetHebankeClassPairAt(tables.Hebanke, i).banji)) continue;
            InsertHebankeCourseRecord(hebanke_left, course);
            // The first selected class brings in the whole course, unselected classes included,
            // and the scan stops.
            for (int j = first; j <= last; ++j)
                InsertHebankeClass(hebanke_left, course.id, GetHebankeClassPairAt(tables.Hebanke, j).banji);
            break;
        }
    }

    // Combined courses with at least one selected class, whole.
    for (const jgzuheke_id& id : tables.zuheke.Ids()) {
        const jgzuheke course = GetCombinedCourse(tables.zuheke, id.id);
        for (const jgzuheke_banji& banji : course.banji) {
            if (!selected(banji.banji)) continue;
            AddZuhekeCourse(zuheke_left, course);
            break;
        }
    }

    // Alternate-week courses all of whose classes are selected.
    for (const jgDanshuangKeB& pair : tables.DanshuangKe.ClassesById()) {
        // ClassesById has one row per class, so a course already added from an earlier row is
        // skipped.
        if (FindCombinedCourse(danshuangke_left, pair.id) >= 0) continue;
        const jgdanshuangke course = GetDanshuangkeCourse(tables.DanshuangKe, pair.id);
        bool all = true;
        for (const jgDanshuangKeB& banji : course.banji) all = all && selected(banji.banji);
        if (all) AddDanshuangkeCourse(danshuangke_left, course);
    }

    // What the lessons already placed have used up.
    {
        // The walk runs over a copy, so lowering xuanke_left during the walk leaves the walked
        // list unchanged.
        const QList<jgTeacherXuanke> snapshot = xuanke_left.OpenByTeacher();
        for (qsizetype i = snapshot.size() - 1; i >= 0; --i) {
            const jgTeacherXuanke& a = snapshot[i];
            const int n = CountClassLessons(lessons, a.banji, [&](const jgCourseAll& l) {
                return l.type == LessonKind::kOrdinary && l.teacher == a.teacher && l.subject == a.subject;
            });
            if (n > 0) xuanke_left.SubtractNum(a.teacher, a.banji, a.subject, n);
        }
    }
    {
        const QList<jgTeacherXuanke> snapshot = zixi_left.OpenByTeacher();
        for (qsizetype i = snapshot.size() - 1; i >= 0; --i) {
            const jgTeacherXuanke& a = snapshot[i];
            const int n = CountClassLessons(lessons, a.banji, [&](const jgCourseAll& l) {
                // Self-study lessons match by subject only, whatever their teacher.
                return l.type == LessonKind::kSelfStudy && l.subject == a.subject;
            });
            if (n > 0) zixi_left.SubtractNum(a.teacher, a.banji, a.subject, n);
        }
    }
    CountedCells counted;
    {
        const QList<jgHebankeT> snapshot = hebanke_left.CoursesById();
        for (qsizetype i = snapshot.size() - 1; i >= 0; --i) {
            const jgHebankeT& course = snapshot[i];
            const int first = lessons.FindFirstTeacher(course.teacher);
            const int last = lessons.FindLastTeacher(course.teacher);
            int n = 0;
            for (int k = first; k >= 0 && k <= last; ++k) {
                const jgCourseAll l = lessons.GetAtInTeacherOrder(k);
                // A merged course's lessons are found through its teacher and counted once per
                // cell. A course over 3 classes placed at 2 cells has 6 lessons, and n is 2.
                if (l.type == LessonKind::kMerged && l.hebanid == course.id && counted.Add(course.id, l.ts))
                    ++n;
            }
            if (n > 0) ReduceHebankePeriods(hebanke_left, n, course.id);
        }
    }
    // Cleared between tables, so a pair counted for one kind of course does not hide a pair of
    // another kind with the same id and cell.
    counted.Clear();
    {
        const QList<jgDanshuangKeB> snapshot = danshuangke_left.ClassesById();
        for (qsizetype i = snapshot.size() - 1; i >= 0; --i) {
            const jgDanshuangKeB& pair = snapshot[i];
            const int n = CountClassLessons(lessons, pair.banji, [&](const jgCourseAll& l) {
                // Add runs only after the type and id match. counted is shared by every class of
                // the course, so a later class finds those cells already counted and adds 0.
                return l.type == LessonKind::kAlternate && l.DanshuangID == pair.id &&
                       counted.Add(pair.id, l.ts);
            });
            if (n > 0) LowerDanshuangke(pair.id, n);
        }
    }
    counted.Clear();
    {
        // A copy is walked because ReduceZuhekePeriods changes zuheke_left.
        const ZuhekeTable snapshot = zuheke_left;
        for (qsizetype i = snapshot.Ids().size() - 1; i >= 0; --i) {
            const jgzuheke course = GetCombinedCourse(snapshot, snapshot.Ids()[i].id);
            // A course without classes has no lesson to count.
            if (course.banji.isEmpty()) continue;
            // Only the course's first class is searched, so the course counts one period for each
            // cell where that class holds one of its lessons.
            const int n = CountClassLessons(lessons, course.banji.first().banji, [&](const jgCourseAll& l) {
                return l.type == LessonKind::kCombined && l.other_id == course.id &&
                       counted.Add(course.id, l.ts);
            });
            // Called for every course, including those where n is 0.
            ReduceZuhekePeriods(zuheke_left, course, n);
        }
    }

    liantang_list = tables.SubjectLiantang.Items();

    // Summed in 64 bits: the periods of a damaged table can pass any int.
    int64_t total = 0;
    auto addOpen = [&total](const jgTeacherXuanke& a) { total += a.num; };
    xuanke_left.ForEachOpen(addOpen);
    zixi_left.ForEachOpen(addOpen);
    for (const jgDanshuangke_id& id : danshuangke_left.Ids()) total += id.num;
    for (const jgHebankeT& course : hebanke_left.CoursesById()) total += course.num;
    for (const jgzuheke_id& id : zuheke_left.Ids()) total += id.num;
    // A negative sum becomes 0, and a sum above the int range becomes the int maximum.
    run.total = static_cast<int>(std::clamp<int64_t>(total, 0, std::numeric_limits<int>::max()));
}

}  // namespace quorvan

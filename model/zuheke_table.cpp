/*
 * Keeps each combined course split across six sorted arrays and rebuilds whole courses from them
 * on demand. Adding, assigning and removing update the id array and the five class and member
 * arrays together, keyed on the course id; adding and assigning give each class and member its
 * course's id. Lookups find a run of equal keys by bound or probe search and walk it. Writing a
 * block rebuilds each course from its runs in the by-course arrays; reading gathers every record
 * and then fills the table once through AssignZuhekeCourses.
 */
#include "model/zuheke_table.h"

#include <QSet>

#include "model/block_fields.h"
#include "model/block_io.h"
#include "model/course_id_search.h"
#include "model/sorted_list.h"
#include "model/text_util.h"

namespace quorvan {

namespace {

// Three-way comparisons of two elements by two text fields, a minus b, and of an element with a sought
// key, element minus key, in each array's order.
template <class T>
auto ComparePairs(QString T::*first, QString T::*second) {
    // Orders on `first`, and on `second` only when the first fields tie; used for the one sort of
    // a whole fill and, through PairCmp, for single insertions.
    return [first, second](const T& a, const T& b) { return CompareFields(a, b, first, second); };
}

template <class T>
auto PairCmp(QString T::*first, QString T::*second, const T& key) {
    // Binds the record being inserted as the right-hand side, giving the one-argument form that
    // InsertSorted takes.
    return Against(ComparePairs(first, second), key);
}

// Whether an element of `list` with `field` equal to `key` carries the course id: the run of the key
// is walked up from the element the search hits, then down.
template <class T>
bool RunHasCourse(const QList<T>& list, QString T::*field, const QString& key, const QString& id) {
    const int hit = ProbeSearch(list, ByField(field, key));
    if (hit < 0) return false;
    for (int i = hit; i < list.size() && list[i].*field == key; ++i) {
        if (list[i].id == id) return true;
    }
    // Starts one below the hit, because the upward walk has already tested the hit itself.
    for (int i = hit - 1; i >= 0 && list[i].*field == key; --i) {
        if (list[i].id == id) return true;
    }
    return false;
}

template <class T>
void RemoveCourseEntries(QList<T>& list, const QString& id) {
    // Walks from the end so removeAt never shifts an element still to be visited; every entry of
    // the id goes, however many there are.
    for (qsizetype i = list.size() - 1; i >= 0; --i) {
        if (list[i].id == id) list.removeAt(i);
    }
}

}  // namespace

void ResetZuhekeTable(ZuhekeTable& t, int /*n*/) {
    t.ids_.clear();
    t.classesById_.clear();
    t.classesByClass_.clear();
    t.byTeacher_.clear();
    t.bySubject_.clear();
    t.byId_.clear();
}

bool AddZuhekeCourse(ZuhekeTable& t, const jgzuheke& course) {
    // A present id makes the call a no-op, so the pieces of two courses with one id never mix.
    if (FindCombinedCourse(t.ids_, course.id) >= 0) return false;
    const jgzuheke_id record{course.num, course.id};
    InsertSorted(t.ids_, record, ByField(&jgzuheke_id::id, course.id), Tie::kBeforeEqual);
    for (const jgzuheke_banji& b : course.banji) {
        // Each class is stored under the course's id, whatever id the passed pair held, and goes
        // into both class arrays so either order can be searched.
        const jgzuheke_banji pair{b.banji, course.id};
        InsertSorted(t.classesById_, pair, PairCmp(&jgzuheke_banji::id, &jgzuheke_banji::banji, pair),
                     Tie::kBeforeEqual);
        InsertSorted(t.classesByClass_, pair, PairCmp(&jgzuheke_banji::banji, &jgzuheke_banji::id, pair),
                     Tie::kBeforeEqual);
    }
    // Members are taken by value so the id can be set without touching the caller's course; each
    // copy enters all three member arrays.
    for (jgzuheke_kecheng m : course.kecheng) {
        m.id = course.id;
        InsertSorted(t.byId_, m, PairCmp(&jgzuheke_kecheng::id, &jgzuheke_kecheng::subject, m),
                     Tie::kBeforeEqual);
        InsertSorted(t.byTeacher_, m, PairCmp(&jgzuheke_kecheng::teacher, &jgzuheke_kecheng::subject, m),
                     Tie::kBeforeEqual);
        InsertSorted(t.bySubject_, m, PairCmp(&jgzuheke_kecheng::subject, &jgzuheke_kecheng::id, m),
                     Tie::kBeforeEqual);
    }
    return true;
}

void AssignZuhekeCourses(ZuhekeTable& t, const QList<jgzuheke>& courses) {
    // `held` keeps the first course of each id and skips later ones, as AddZuhekeCourse would
    // refuse them; the arrays are gathered unsorted and sorted once below.
    QSet<QString> held;
    QList<jgzuheke_id> ids;
    QList<jgzuheke_banji> classes;
    QList<jgzuheke_kecheng> members;
    for (const jgzuheke& course : courses) {
        if (held.contains(course.id)) continue;
        held.insert(course.id);
        ids.append(jgzuheke_id{course.num, course.id});
        for (const jgzuheke_banji& b : course.banji) classes.append(jgzuheke_banji{b.banji, course.id});
        for (jgzuheke_kecheng m : course.kecheng) {
            m.id = course.id;
            members.append(m);
        }
    }
    // Equal keys keep the order they were gathered in, so a reader's fill keeps the file's order
    // among ties.
    t.ids_ = FileOrder(ids, [](const jgzuheke_id& a, const jgzuheke_id& b) {
        return CompareFields(a, b, &jgzuheke_id::id);
    });
    t.classesById_ = FileOrder(classes, ComparePairs(&jgzuheke_banji::id, &jgzuheke_banji::banji));
    t.classesByClass_ = FileOrder(classes, ComparePairs(&jgzuheke_banji::banji, &jgzuheke_banji::id));
    t.byId_ = FileOrder(members, ComparePairs(&jgzuheke_kecheng::id, &jgzuheke_kecheng::subject));
    t.byTeacher_ = FileOrder(members, ComparePairs(&jgzuheke_kecheng::teacher, &jgzuheke_kecheng::subject));
    t.bySubject_ =
        FileOrder(std::move(members), ComparePairs(&jgzuheke_kecheng::subject, &jgzuheke_kecheng::id));
}

bool RemoveZuhekeCourse(ZuhekeTable& t, const QString& id) {
    // The id array decides presence; the other five arrays are then purged of the id.
    const int k = FindCombinedCourse(t.ids_, id);
    if (k < 0) return false;
    t.ids_.removeAt(k);
    RemoveCourseEntries(t.classesById_, id);
    RemoveCourseEntries(t.classesByClass_, id);
    RemoveCourseEntries(t.byTeacher_, id);
    RemoveCourseEntries(t.bySubject_, id);
    RemoveCourseEntries(t.byId_, id);
    return true;
}

bool ReplaceZuhekeCourse(ZuhekeTable& t, const jgzuheke& course) {
    // A course without periods is refused before anything is removed, so a refused replace leaves
    // the table unchanged; after a successful removal the add cannot meet the id and returns true.
    if (course.num <= 0 || !RemoveZuhekeCourse(t, course.id)) return false;
    return AddZuhekeCourse(t, course);
}

int ReduceZuhekePeriods(ZuhekeTable& t, const jgzuheke& course, int n) {
    const int k = FindCombinedCourse(t.ids_, course.id);
    if (k < 0) return 0;
    // Example: with 3 periods, n = 2 leaves 1 and returns it; n = 3 or more removes the whole
    // course and returns 0.
    if (t.ids_[k].num - n <= 0) {
        RemoveZuhekeCourse(t, course.id);
        return 0;
    }
    t.ids_[k].num -= n;
    return t.ids_[k].num;
}

int WriteZuhekeStream(const ZuhekeTable& t, QByteArray& out, int& count) {
    BlockWriter w;
    // Courses go out in id order, each rebuilt from its runs in the classes by course and members
    // by course; unlike GetCombinedCourse, duplicates are written as stored.
    for (const jgzuheke_id& record : t.ids_) {
        jgzuheke course;
        course.num = record.num;
        course.id = record.id;
        course.banji =
            RunOf(t.classesById_, FindZuhekeClassesFirst(t, record.id), FindZuhekeClassesLast(t, record.id));
        course.kecheng =
            RunOf(t.byId_, FindZuhekeKechengFirst(t, record.id), FindZuhekeKechengLast(t, record.id));
        WriteZuhekeRecord(w, course);
    }
    count = static_cast<int>(t.ids_.size());
    out = w.Take();
    return static_cast<int>(out.size());
}

bool ReadZuhekeStream(const BlockSource& block, ZuhekeTable& t) {
    // Every record is read before the table is touched, and the table is then filled once from the
    // whole list.
    return ReadBlockSortedOnce<jgzuheke>(
        block, kZuhekeRecordMinBytes, &ReadZuhekeRecord,
        [&](const QList<jgzuheke>& courses) { AssignZuhekeCourses(t, courses); });
}

bool ZuhekeHasSubject(const ZuhekeTable& t, const QString& id, const QString& subject) {
    // The members by subject are ordered by subject then id, so the run of `subject` holds every
    // course with a member of it; likewise the run of a class in the classes by class.
    return RunHasCourse(t.MembersBySubject(), &jgzuheke_kecheng::subject, subject, id);
}

bool ZuhekeHasClass(const ZuhekeTable& t, const QString& id, const QString& banji) {
    return RunHasCourse(t.ClassesByClass(), &jgzuheke_banji::banji, banji, id);
}

int FindZuhekeClassesFirst(const ZuhekeTable& t, const QString& id) {
    return LowerBoundOf(t.ClassesById(), ByField(&jgzuheke_banji::id, id));
}

int FindZuhekeClassesLast(const ZuhekeTable& t, const QString& id) {
    return UpperBoundOf(t.ClassesById(), ByField(&jgzuheke_banji::id, id));
}

int FindZuhekeClass(const ZuhekeTable& t, const QString& banji) {
    return LowerBoundOf(t.ClassesByClass(), ByField(&jgzuheke_banji::banji, banji));
}

int FindZuhekeTeacherFirst(const ZuhekeTable& t, const QString& teacher) {
    return LowerBoundOf(t.MembersByTeacher(), ByField(&jgzuheke_kecheng::teacher, teacher));
}

int FindZuhekeTeacherLast(const ZuhekeTable& t, const QString& teacher) {
    return UpperBoundOf(t.MembersByTeacher(), ByField(&jgzuheke_kecheng::teacher, teacher));
}

int FindZuhekeKechengFirst(const ZuhekeTable& t, const QString& id) {
    return LowerBoundOf(t.MembersById(), ByField(&jgzuheke_kecheng::id, id));
}

int FindZuhekeKechengLast(const ZuhekeTable& t, const QString& id) {
    return UpperBoundOf(t.MembersById(), ByField(&jgzuheke_kecheng::id, id));
}

jgzuheke_kecheng GetZuhekeKechengByTeacherAt(const ZuhekeTable& t, int index) {
    return At(t.MembersByTeacher(), index);
}

jgzuheke_kecheng GetZuhekeKechengByIdAt(const ZuhekeTable& t, int index) {
    return At(t.MembersById(), index);
}

jgzuheke GetCombinedCourse(const ZuhekeTable& t, const QString& id) {
    // Presence is decided by the id array; the member and class runs are found separately.
    const int k = FindCombinedCourse(t, id);
    if (k < 0) return {};
    jgzuheke course;
    course.num = t.Ids()[k].num;
    course.id = t.Ids()[k].id;
    const int mf = FindZuhekeKechengFirst(t, id);
    const int ml = FindZuhekeKechengLast(t, id);
    // `mf >= 0` skips the walk when the course has no members; the run is ordered by subject,
    // which gives the result's order.
    for (int i = mf; mf >= 0 && i <= ml; ++i) {
        const jgzuheke_kecheng& m = t.MembersById()[i];
        // Repeats stored inside the course are dropped: two stored members with the same teacher
        // and subject yield one, the first met.
        if (!course.HasKecheng(m)) course.kecheng.append(m);
    }
    const int cf = FindZuhekeClassesFirst(t, id);
    const int cl = FindZuhekeClassesLast(t, id);
    for (int i = cf; cf >= 0 && i <= cl; ++i) {
        const jgzuheke_banji& b = t.ClassesById()[i];
        if (!course.HasBanji(b.banji)) course.banji.append(b);
    }
    return course;
}

int SumZuhekePeriods(const ZuhekeTable& t, const QString& banji, const QString& subject) {
    int sum = 0;
    for (const jgzuheke_id& record : t.Ids()) {
        // Example: course A (2 periods) includes 1班 and has a math member, course B (3 periods)
        // includes 1班 but no math: the sum for 1班 and math is 2.
        if (ZuhekeHasClass(t, record.id, banji) && ZuhekeHasSubject(t, record.id, subject)) sum += record.num;
    }
    return sum;
}

int GetZuhekeRenshu(const ZuhekeTable& t, const QString& id, const QString& teacher, const QString& subject) {
    // Only the teacher's run is scanned; the first member matching both course id and subject
    // gives its renshu.
    const int first = FindZuhekeTeacherFirst(t, teacher);
    if (first < 0) return 0;
    const QList<jgzuheke_kecheng>& list = t.MembersByTeacher();
    for (int i = first; i < list.size() && list[i].teacher == teacher; ++i) {
        if (list[i].id == id && list[i].subject == subject) return list[i].renshu;
    }
    return 0;
}

namespace {

// Fills `target` with the courses of `source` named by the `id` of the run of `key` in the array
// `list(table)`.
template <class List, class T>
void CollectCourses(const ZuhekeTable& source, List list, QString T::*field, const QString& key,
                    ZuhekeTable& target) {
    // An empty key returns before the reset, leaving `target` as it was.
    if (key.isEmpty()) return;
    const ZuhekeTable from = source;  // the target may be the source itself
    const QList<T>& run = list(from);
    // Resetting only after the copy lets `target` be `source` itself without emptying the run
    // being walked.
    ResetZuhekeTable(target, 0);
    const int first = LowerBoundOf(run, ByField(field, key));
    for (int i = first; first >= 0 && i < run.size() && run[i].*field == key; ++i) {
        // A course reached by several elements of the run, such as a teacher with two members in
        // it, is added once, in its deduplicated form.
        if (FindCombinedCourse(target, run[i].id) < 0)
            AddZuhekeCourse(target, GetCombinedCourse(from, run[i].id));
    }
}

}  // namespace

void CollectZuhekeOfClass(const ZuhekeTable& source, const QString& banji, ZuhekeTable& target) {
    CollectCourses(
        source, [](const ZuhekeTable& t) -> const QList<jgzuheke_banji>& { return t.ClassesByClass(); },
        &jgzuheke_banji::banji, banji, target);
}

void CollectZuhekeOfTeacher(const ZuhekeTable& source, const QString& teacher, ZuhekeTable& target) {
    CollectCourses(
        source, [](const ZuhekeTable& t) -> const QList<jgzuheke_kecheng>& { return t.MembersByTeacher(); },
        &jgzuheke_kecheng::teacher, teacher, target);
}

void WriteZuhekeRecord(BlockWriter& w, const jgzuheke& course) {
    WriteRuzFields(w, course);
    // The classes and the members, each list after its count: a count before a list is no field of a
    // table.
    w.Int32(static_cast<int32_t>(course.banji.size()));
    for (const jgzuheke_banji& b : course.banji) WriteRuzFields(w, b);
    w.Int32(static_cast<int32_t>(course.kecheng.size()));
    for (const jgzuheke_kecheng& m : course.kecheng) WriteRuzFields(w, m);
}

bool ReadZuhekeRecord(BlockReader& r, jgzuheke& course) {
    // Starts empty, so nothing from an earlier record stays when the same object is reused.
    course = jgzuheke{};
    int32_t classes = 0;
    if (!(ReadRuzFields(r, course) && r.Int32(classes)) || classes < 0) return false;
    for (int32_t i = 0; i < classes; ++i) {
        // The pair gets the course's id before its fields are read, so that id stands unless the
        // written fields set it; members below likewise.
        jgzuheke_banji pair{QString(), course.id};
        if (!ReadRuzFields(r, pair)) return false;
        course.banji.append(pair);
    }
    int32_t members = 0;
    if (!r.Int32(members) || members < 0) return false;
    for (int32_t i = 0; i < members; ++i) {
        jgzuheke_kecheng m;
        m.id = course.id;
        if (!ReadRuzFields(r, m)) return false;
        course.kecheng.append(m);
    }
    return true;
}

}  // namespace quorvan

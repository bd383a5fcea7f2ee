/*
 * Keeps the merged-class courses in four sorted arrays and answers lookups on them. Each change
 * touches a pair of arrays: a course record goes into or out of both the teacher order and the id
 * order, and each (course id, class) pair goes into or out of both the class order and the id
 * order. A position found in one array is turned into the matching position in the other by a
 * second search. The stream functions turn the id-ordered records, each with its run of pairs,
 * into block 21 and back. The read side replaces the whole table at once through
 * AssignHebankeCourses.
 */
#include "model/hebanke_table.h"

#include "model/block_fields.h"
#include "model/block_io.h"
#include "model/course_id_search.h"
#include "model/run_walk.h"
#include "model/sorted_list.h"
#include "model/text_util.h"

namespace quorvan {

namespace {

// Three-way comparisons of two elements, a minus b, in each array's order.
int CompareByTeacher(const jgHebankeT& a, const jgHebankeT& b) {
    // The later fields break ties, so each order is total over teacher, subject and id. That is
    // what lets FindHebankeByTeacherSubject narrow a teacher's run first by subject, then by id.
    return CompareFields(a, b, &jgHebankeT::teacher, &jgHebankeT::subject, &jgHebankeT::id);
}
int CompareById(const jgHebankeT& a, const jgHebankeT& b) {
    return CompareFields(a, b, &jgHebankeT::id, &jgHebankeT::subject, &jgHebankeT::teacher);
}
// Pairs by class group a class's pairs, ordered by course id inside the group;
// FindHebankeClassPair and SumHebankePeriods walk these groups.
int ComparePairsByClass(const jgHebankeB& a, const jgHebankeB& b) {
    return CompareFields(a, b, &jgHebankeB::banji, &jgHebankeB::id);
}
int ComparePairsById(const jgHebankeB& a, const jgHebankeB& b) {
    return CompareFields(a, b, &jgHebankeB::id, &jgHebankeB::banji);
}

}  // namespace

void ResetHebankeTable(HebankeTable& t, int /*n*/) {
    t.byTeacher_.clear();
    t.byId_.clear();
    t.pairsByClass_.clear();
    t.pairsById_.clear();
}

void InsertHebankeCourseRecord(HebankeTable& t, const jgHebankeT& record) {
    // Tie::kBeforeEqual puts a new record in front of an equal one already present.
    // AddHebankeCourse checks for no present id, so a repeated id leaves two records in each
    // course array.
    InsertSorted(t.byTeacher_, record, Against(&CompareByTeacher, record), Tie::kBeforeEqual);
    InsertSorted(t.byId_, record, Against(&CompareById, record), Tie::kBeforeEqual);
}

void InsertHebankeClass(HebankeTable& t, const QString& id, const QString& banji) {
    const jgHebankeB pair{id, banji};
    InsertSorted(t.pairsByClass_, pair, Against(&ComparePairsByClass, pair), Tie::kBeforeEqual);
    InsertSorted(t.pairsById_, pair, Against(&ComparePairsById, pair), Tie::kBeforeEqual);
}

void AddHebankeCourse(HebankeTable& t, const jghebanke& course) {
    InsertHebankeCourseRecord(t, course.course);
    // Each pair is keyed with the record's id, whatever id the list's own pairs carry.
    for (const jgHebankeB& b : course.banji) InsertHebankeClass(t, course.course.id, b.banji);
}

void AssignHebankeTable(HebankeTable& t, const QList<jgHebankeT>& records, const QList<jgHebankeB>& pairs) {
    // Each array is sorted from the given lists in one pass rather than by inserting element by
    // element. Elements with equal keys keep the given order, which inserting each before its
    // equals would reverse.
    t.byTeacher_ = FileOrder(records, &CompareByTeacher);
    t.byId_ = FileOrder(records, &CompareById);
    t.pairsByClass_ = FileOrder(pairs, &ComparePairsByClass);
    t.pairsById_ = FileOrder(pairs, &ComparePairsById);
}

void AssignHebankeCourses(HebankeTable& t, const QList<jghebanke>& courses) {
    QList<jgHebankeT> records;
    QList<jgHebankeB> pairs;
    records.reserve(courses.size());
    for (const jghebanke& course : courses) {
        records.append(course.course);
        // Pairs take the course's id, as in AddHebankeCourse; only the records list is reserved,
        // one slot per course.
        for (const jgHebankeB& b : course.banji) pairs.append(jgHebankeB{course.course.id, b.banji});
    }
    AssignHebankeTable(t, records, pairs);
}

bool RemoveHebankeCourse(HebankeTable& t, const QString& id) {
    const int k = FindHebankeIndex(t, id);
    if (k < 0) return false;
    // The record's teacher and subject locate it in the teacher order; every position is found
    // before anything is removed.
    const jgHebankeT record = t.byId_[k];
    const int j = FindHebankeByTeacherSubject(t, record.teacher, record.subject, id);
    const int first = FindHebankeClassesFirst(t, id);
    const int last = FindHebankeClassesLast(t, id);
    if (j >= 0) t.byTeacher_.removeAt(j);
    t.byId_.removeAt(k);
    // Pairs go from last to first, so removing position p leaves positions first to p-1, still to
    // be visited, where they were. Each pair is looked up in pairs by class before it is removed.
    // With no pairs, first is -1 and the loop does not run.
    for (int p = last; first >= 0 && p >= first; --p) {
        const int c = FindHebankeClassPair(t, id, t.pairsById_[p].banji);
        t.pairsById_.removeAt(p);
        if (c >= 0) t.pairsByClass_.removeAt(c);
    }
    return true;
}

int ReduceHebankePeriods(HebankeTable& t, int n, const QString& id) {
    const int k = FindHebankeIndex(t, id);
    if (k < 0) return 0;
    jgHebankeT& record = t.byId_[k];
    // Example: num 5 and n 2 leaves 3 in both arrays and returns 3, while n of 5 or more removes
    // the course and returns 0.
    if (record.num <= n) {
        RemoveHebankeCourse(t, id);
        return 0;
    }
    // j is found with the record's unchanged key; num is part of neither order, so changing it in
    // place keeps both arrays sorted.
    const int j = FindHebankeByTeacherSubject(t, record.teacher, record.subject, id);
    record.num -= n;
    if (j >= 0) t.byTeacher_[j].num = record.num;
    return record.num;
}

int WriteHebankeStream(const HebankeTable& t, QByteArray& out, int& count) {
    BlockWriter w;
    for (const jgHebankeT& c : t.byId_) {
        // Each course is written with its run from pairs by id, so its classes come out in class
        // order.
        WriteHebankeRecord(w, jghebanke{c, RunOf(t.pairsById_, FindHebankeClassesFirst(t, c.id),
                                                 FindHebankeClassesLast(t, c.id))});
    }
    count = static_cast<int>(t.byId_.size());
    out = w.Take();
    return static_cast<int>(out.size());
}

bool ReadHebankeStream(const BlockSource& block, HebankeTable& t) {
    // ReadBlockSortedOnce parses each course with ReadHebankeRecord, using kHebankeRecordMinBytes
    // as the least size of one course, and hands the whole list to AssignHebankeCourses.
    return ReadBlockSortedOnce<jghebanke>(
        block, kHebankeRecordMinBytes, &ReadHebankeRecord,
        [&](const QList<jghebanke>& courses) { AssignHebankeCourses(t, courses); });
}

int FindHebankeIndex(const HebankeTable& t, const QString& id) {
    return ProbeSearch(t.CoursesById(), ByField(&jgHebankeT::id, id));
}

int FindHebankeByTeacherSubject(const HebankeTable& t, const QString& teacher, const QString& subject,
                                const QString& id) {
    const QList<jgHebankeT>& list = t.CoursesByTeacher();
    // ProbeSearch lands on some element of the teacher's run, not necessarily the first. The walks
    // then move inside that run by subject, and inside the teacher-and-subject run by id; the
    // teacher, subject, id order keeps each narrower run contiguous.
    const int hit = ProbeSearch(list, ByField(&jgHebankeT::teacher, teacher));
    const int s = WalkRun(
        list, hit, [&](const jgHebankeT& e) { return e.teacher == teacher; },
        [&](const jgHebankeT& e) { return CompareOrdinal(e.subject, subject); });
    return WalkRun(
        list, s, [&](const jgHebankeT& e) { return e.teacher == teacher && e.subject == subject; },
        [&](const jgHebankeT& e) { return CompareOrdinal(e.id, id); });
}

int FindHebankeTeacherFirst(const HebankeTable& t, const QString& teacher) {
    // The first and last positions bound the run inclusively, and callers loop while p <= last.
    return LowerBoundOf(t.CoursesByTeacher(), ByField(&jgHebankeT::teacher, teacher));
}

int FindHebankeTeacherLast(const HebankeTable& t, const QString& teacher) {
    return UpperBoundOf(t.CoursesByTeacher(), ByField(&jgHebankeT::teacher, teacher));
}

int FindHebankeClassesFirst(const HebankeTable& t, const QString& id) {
    return LowerBoundOf(t.PairsById(), ByField(&jgHebankeB::id, id));
}

int FindHebankeClassesLast(const HebankeTable& t, const QString& id) {
    return UpperBoundOf(t.PairsById(), ByField(&jgHebankeB::id, id));
}

int FindHebankeClassFirst(const HebankeTable& t, const QString& banji) {
    return LowerBoundOf(t.PairsByClass(), ByField(&jgHebankeB::banji, banji));
}

int FindHebankeClassLast(const HebankeTable& t, const QString& banji) {
    return UpperBoundOf(t.PairsByClass(), ByField(&jgHebankeB::banji, banji));
}

int FindHebankeClassPair(const HebankeTable& t, const QString& id, const QString& banji) {
    const QList<jgHebankeB>& list = t.PairsByClass();
    // Pairs by class sort on class then id, so the hit on the class is walked by id within the
    // class's run.
    const int hit = ProbeSearch(list, ByField(&jgHebankeB::banji, banji));
    return WalkRun(
        list, hit, [&](const jgHebankeB& e) { return e.banji == banji; },
        [&](const jgHebankeB& e) { return CompareOrdinal(e.id, id); });
}

jgHebankeT GetHebankeAt(const HebankeTable& t, int index) { return At(t.CoursesByTeacher(), index); }

jgHebankeT GetHebankeByIdAt(const HebankeTable& t, int index) { return At(t.CoursesById(), index); }

// At gives a default element for any index outside the array, so the -1 of an absent id passes
// straight through.
jgHebankeT GetHebankeById(const HebankeTable& t, const QString& id) {
    return GetHebankeByIdAt(t, FindHebankeIndex(t, id));
}

jgHebankeB GetHebankeClassPairAt(const HebankeTable& t, int index) { return At(t.PairsById(), index); }

jgHebankeB GetHebankeClassAt(const HebankeTable& t, int index) { return At(t.PairsByClass(), index); }

jghebanke GetHebankeCourse(const HebankeTable& t, const QString& id) {
    const int k = FindHebankeIndex(t, id);
    if (k < 0) return {};
    jghebanke course;
    course.course = t.CoursesById()[k];
    const int first = FindHebankeClassesFirst(t, id);
    const int last = FindHebankeClassesLast(t, id);
    // Pairs by id sort on id then class, so the inclusive run from first to last lists the
    // course's classes in class order.
    for (int p = first; first >= 0 && p <= last; ++p) course.banji.append({id, t.PairsById()[p].banji});
    // A course with one class or none yields the default course.
    if (course.banji.size() < 2) return {};
    return course;
}

int SumHebankePeriods(const HebankeTable& t, const QString& banji, const QString& subject) {
    const int first = FindHebankeClassFirst(t, banji);
    if (first < 0) return 0;
    const int last = FindHebankeClassLast(t, banji);
    int sum = 0;
    // Example: class A in course X (math, 3 periods), course Y (math, 2) and course Z (art, 1)
    // sums to 5 for math.
    for (int p = first; p <= last; ++p) {
        // A pair names its course by id only, so subject and periods come from a search in courses
        // by id; a pair whose course is missing adds nothing.
        const int k = FindHebankeIndex(t, t.PairsByClass()[p].id);
        if (k >= 0 && t.CoursesById()[k].subject == subject) sum += t.CoursesById()[k].num;
    }
    return sum;
}

void WriteHebankeRecord(BlockWriter& w, const jghebanke& course) {
    WriteRuzFields(w, course.course);
    // The class list, its count first: a count before a list is no field of a table.
    w.Int32(static_cast<int32_t>(course.banji.size()));
    for (const jgHebankeB& b : course.banji) WriteRuzFields(w, b);
}

bool ReadHebankeRecord(BlockReader& r, jghebanke& course) {
    // The course is reset first, so a failed read carries no fields over from an earlier course. A
    // negative class count fails before any pair is read.
    course = jghebanke{};
    jgHebankeT& c = course.course;
    int32_t classes = 0;
    if (!(ReadRuzFields(r, c) && r.Int32(classes)) || classes < 0) return false;
    for (int32_t i = 0; i < classes; ++i) {
        // Each pair starts out with the course's id before its own fields are read from the block.
        jgHebankeB pair{c.id, QString()};
        if (!ReadRuzFields(r, pair)) return false;
        course.banji.append(pair);
    }
    return true;
}

}  // namespace quorvan

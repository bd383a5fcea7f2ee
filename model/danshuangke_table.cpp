/*
 * Keeps a timetable's alternate-week courses split across five sorted arrays, and moves them to
 * and from file blocks. Each class pair and each entry is held twice: once in a course-id order,
 * and once in a class order or a teacher order. So every change must touch both arrays of a pair.
 * Single inserts go through the Insert functions, whole fills go through AssignDanshuangkeTable,
 * and removal deletes the id's elements from each array. Lookups bound a course's run in the id
 * orders, and whole courses are rebuilt from those runs for reading back and for writing blocks.
 */
#include "model/danshuangke_table.h"

#include <QSet>

#include "model/block_io.h"
#include "model/course_id_search.h"
#include "model/run_walk.h"
#include "model/sorted_list.h"
#include "model/text_util.h"

namespace quorvan {

namespace {

// Three-way comparisons of two elements, a minus b, in each array's order.
int CompareIds(const jgDanshuangke_id& a, const jgDanshuangke_id& b) {
    return CompareFields(a, b, &jgDanshuangke_id::id);
}
// Id comes before class, so each course's pairs form one contiguous run that
// FindDanshuangkeClassByIdFirst/Last bound. Within that run FindDanshuangkeClassPair can walk by
// class. The by-class order reverses the keys for per-class lookups.
int CompareClassesById(const jgDanshuangKeB& a, const jgDanshuangKeB& b) {
    return CompareFields(a, b, &jgDanshuangKeB::id, &jgDanshuangKeB::banji);
}
int CompareClassesByClass(const jgDanshuangKeB& a, const jgDanshuangKeB& b) {
    return CompareFields(a, b, &jgDanshuangKeB::banji, &jgDanshuangKeB::id);
}
// Only id, subject and teacher form the keys, so two entries that differ only in ds, jintie,
// jiaoshi or renshu compare equal. The teacher order's key order (teacher, subject, id) is the
// order FindDanshuangkeTeacherEntry narrows in.
int CompareEntriesById(const jgDanshuangKeT& a, const jgDanshuangKeT& b) {
    return CompareFields(a, b, &jgDanshuangKeT::id, &jgDanshuangKeT::subject, &jgDanshuangKeT::teacher);
}
int CompareEntriesByTeacher(const jgDanshuangKeT& a, const jgDanshuangKeT& b) {
    return CompareFields(a, b, &jgDanshuangKeT::teacher, &jgDanshuangKeT::subject, &jgDanshuangKeT::id);
}

}  // namespace

void ResetDanshuangkeTable(DanshuangkeTable& t, int /*n*/) {
    t.ids_.clear();
    t.classesById_.clear();
    t.classesByClass_.clear();
    t.entriesById_.clear();
    t.entriesByTeacher_.clear();
}

void InsertDanshuangkeId(DanshuangkeTable& t, const jgDanshuangke_id& record) {
    // AddDanshuangkeCourse checks for a present id before calling this, since here a repeated id
    // would simply be stored a second time.
    InsertSorted(t.ids_, record, Against(&CompareIds, record), Tie::kBeforeEqual);
}

void InsertDanshuangkeClass(DanshuangkeTable& t, const jgDanshuangKeB& pair) {
    // Both class arrays must receive every pair, because RemoveDanshuangkeCourse deletes the id's
    // pairs from each array separately and the per-class lookups read pair ids to reach entries.
    InsertSorted(t.classesById_, pair, Against(&CompareClassesById, pair), Tie::kBeforeEqual);
    InsertSorted(t.classesByClass_, pair, Against(&CompareClassesByClass, pair), Tie::kBeforeEqual);
}

void InsertDanshuangkeEntry(DanshuangkeTable& t, const jgDanshuangKeT& entry) {
    InsertSorted(t.entriesById_, entry, Against(&CompareEntriesById, entry), Tie::kBeforeEqual);
    InsertSorted(t.entriesByTeacher_, entry, Against(&CompareEntriesByTeacher, entry), Tie::kBeforeEqual);
}

void AssignDanshuangkeTable(DanshuangkeTable& t, const QList<jgDanshuangke_id>& ids,
                            const QList<jgDanshuangKeB>& classes, const QList<jgDanshuangKeT>& entries) {
    // Paired arrays are ordered from the same input list, so they hold the same elements in their
    // two orders; the input order decides among equal keys.
    t.ids_ = FileOrder(ids, &CompareIds);
    t.classesById_ = FileOrder(classes, &CompareClassesById);
    t.classesByClass_ = FileOrder(classes, &CompareClassesByClass);
    t.entriesById_ = FileOrder(entries, &CompareEntriesById);
    t.entriesByTeacher_ = FileOrder(entries, &CompareEntriesByTeacher);
}

void AssignDanshuangkeCourses(DanshuangkeTable& t, const QList<jgdanshuangke>& courses) {
    QSet<QString> held;
    QList<jgDanshuangke_id> ids;
    QList<jgDanshuangKeB> classes;
    QList<jgDanshuangKeT> entries;
    // Classes are rebuilt from the course id and each pair's banji, and each entry's id is
    // overwritten. This means stored elements always carry their course's id, whatever the input
    // held. For courses A, A, B only the first A and B contribute, giving two id records.
    for (const jgdanshuangke& course : courses) {
        if (course.id.isEmpty() || held.contains(course.id)) continue;
        held.insert(course.id);
        ids.append(jgDanshuangke_id{course.num, course.id});
        for (const jgDanshuangKeB& b : course.banji) classes.append(jgDanshuangKeB{course.id, b.banji});
        for (jgDanshuangKeT e : course.kecheng) {
            e.id = course.id;
            entries.append(e);
        }
    }
    AssignDanshuangkeTable(t, ids, classes, entries);
}

int AddDanshuangkeCourse(DanshuangkeTable& t, const jgdanshuangke& course) {
    if (course.id.isEmpty()) return -1;
    // Keeps one id record per course id; a second course of the same id would otherwise have its
    // classes and entries merged into the first one's runs.
    const int present = FindCombinedCourse(t.ids_, course.id);
    if (present >= 0) return present;
    InsertDanshuangkeId(t, jgDanshuangke_id{course.num, course.id});
    for (const jgDanshuangKeB& b : course.banji)
        InsertDanshuangkeClass(t, jgDanshuangKeB{course.id, b.banji});
    for (jgDanshuangKeT e : course.kecheng) {
        e.id = course.id;
        InsertDanshuangkeEntry(t, e);
    }
    // Looked up again because the insertion index is not reported back; this is the index after
    // all inserts.
    return FindCombinedCourse(t.ids_, course.id);
}

bool RemoveDanshuangkeCourse(DanshuangkeTable& t, const QString& id) {
    const int k = FindCombinedCourse(t.ids_, id);
    if (k < 0) return false;
    t.ids_.removeAt(k);

    // The pairs of one id sit together in the by-id order, so they are removed as one run from the
    // back, which keeps lower indexes valid. cf < 0 means the course has no classes, and the loop
    // is skipped.
    const int cf = FindDanshuangkeClassByIdFirst(t, id);
    for (int i = FindDanshuangkeClassByIdLast(t, id); cf >= 0 && i >= cf; --i) t.classesById_.removeAt(i);
    // In the by-class order the id's pairs are spread across classes, so that array is scanned
    // whole from the end.
    for (qsizetype i = t.classesByClass_.size() - 1; i >= 0; --i) {
        if (t.classesByClass_[i].id == id) t.classesByClass_.removeAt(i);
    }

    // Each entry's twin in the teacher order is found by course, teacher and subject before the entry
    // leaves the course order; entries of one key are interchangeable, so any twin will do.
    const int ef = FindDanshuangkeEntryFirst(t, id);
    // Removing from the back leaves the lower indexes of the run unchanged. When no twin is found
    // (j < 0), only the by-id entry is removed.
    for (int i = FindDanshuangkeEntryLast(t, id); ef >= 0 && i >= ef; --i) {
        const jgDanshuangKeT e = t.entriesById_[i];
        const int j = FindDanshuangkeTeacherEntry(t, id, e.teacher, e.subject);
        t.entriesById_.removeAt(i);
        if (j >= 0) t.entriesByTeacher_.removeAt(j);
    }
    return true;
}

// After a successful removal the id is absent, so AddDanshuangkeCourse inserts rather than
// returning a present index; its result is not used.
bool ReplaceDanshuangkeCourse(DanshuangkeTable& t, const jgdanshuangke& course) {
    if (!RemoveDanshuangkeCourse(t, course.id)) return false;
    AddDanshuangkeCourse(t, course);
    return true;
}

jgdanshuangke GetDanshuangkeCourse(const DanshuangkeTable& t, const QString& id) {
    const int k = FindCombinedCourse(t.ids_, id);
    if (k < 0) return {};
    jgdanshuangke course;
    course.num = t.ids_[k].num;
    course.id = t.ids_[k].id;
    const int ef = FindDanshuangkeEntryFirst(t, id);
    // The walk stops at the first element of another id or at the array's end; ef < 0 skips it
    // entirely.
    for (int i = ef; ef >= 0 && i < t.entriesById_.size() && t.entriesById_[i].id == id; ++i) {
        course.kecheng.append(t.entriesById_[i]);
    }
    const int cf = FindDanshuangkeClassByIdFirst(t, id);
    for (int i = cf; cf >= 0 && i < t.classesById_.size() && t.classesById_[i].id == id; ++i) {
        course.banji.append(t.classesById_[i]);
    }
    if (course.kecheng.isEmpty() || course.banji.isEmpty()) return {};
    return course;
}

// Walks the class's run in the by-class array. For each course id there, it scans that course's
// entries and adds the course's num once, at the first entry of the subject. Example: pairs (c, A)
// and (c, B), where A has num 2 and a Math entry and B has none; asking for Math gives 2.
int CollectDanshuangkeOfClass(const DanshuangkeTable& t, const QString& banji, const QString& subject) {
    const int first = FindDanshuangkeClassFirst(t, banji);
    if (first < 0) return 0;
    const int last = FindDanshuangkeClassLast(t, banji);
    int sum = 0;
    for (int p = first; p <= last; ++p) {
        const QString& id = t.classesByClass_[p].id;
        const int ef = FindDanshuangkeEntryFirst(t, id);
        if (ef < 0) continue;
        const int el = FindDanshuangkeEntryLast(t, id);
        for (int i = ef; i <= el; ++i) {
            if (t.entriesById_[i].subject == subject) {
                const int k = FindCombinedCourse(t.ids_, id);
                if (k >= 0) sum += t.ids_[k].num;
                break;
            }
        }
    }
    return sum;
}

int GetDanshuangkeEntryNum(const DanshuangkeTable& t, const QString& id, const QString& teacher,
                           const QString& subject, int ds) {
    // The teacher order has no week side in its key and puts subject before id. So the teacher's
    // whole run is scanned for the first entry matching course, subject and ds, and that entry's
    // renshu is returned.
    const int first = FindDanshuangkeTeacherFirst(t, teacher);
    if (first < 0) return 0;
    for (int i = first; i < t.entriesByTeacher_.size() && t.entriesByTeacher_[i].teacher == teacher; ++i) {
        const jgDanshuangKeT& e = t.entriesByTeacher_[i];
        if (e.id == id && e.subject == subject && e.ds == ds) return e.renshu;
    }
    return 0;
}

int WriteDanshuangkeStream(const DanshuangkeTable& t, QByteArray& out, int& count) {
    BlockWriter w;
    // Courses are written in id order, each rebuilt from its id's runs in the two by-id arrays,
    // and always in the kCurrent layout.
    for (const jgDanshuangke_id& record : t.ids_) {
        jgdanshuangke course;
        course.num = record.num;
        course.id = record.id;
        course.banji = RunOf(t.classesById_, FindDanshuangkeClassByIdFirst(t, record.id),
                             FindDanshuangkeClassByIdLast(t, record.id));
        course.kecheng = RunOf(t.entriesById_, FindDanshuangkeEntryFirst(t, record.id),
                               FindDanshuangkeEntryLast(t, record.id));
        WriteDanshuangkeRecord(w, DanshuangkeBlockForm::kCurrent, course);
    }
    // count is the number of course records written; the return value is the block's byte length.
    count = static_cast<int>(t.ids_.size());
    out = w.Take();
    return static_cast<int>(out.size());
}

bool ReadDanshuangkeStream(const BlockSource& block, DanshuangkeTable& t) {
    // Passes the oldest layout's minimum record size and a per-record parser in that layout; the
    // last lambda turns the parsed courses into the whole table.
    return ReadBlockSortedOnce<jgdanshuangke>(
        block, DanshuangkeRecordMinBytes(DanshuangkeBlockForm::kOldest),
        [](BlockReader& r, jgdanshuangke& c) {
            return ReadDanshuangkeRecord(r, DanshuangkeBlockForm::kOldest, c);
        },
        [&](const QList<jgdanshuangke>& courses) {
            // A course id met again adds its class and entries to the course already read; the id
            // record stays single so that every course id names one course.
            QSet<QString> held;
            QList<jgDanshuangke_id> ids;
            QList<jgDanshuangKeB> classes;
            QList<jgDanshuangKeT> entries;
            // For a repeated id, the num of its first record is kept. Later records add only their
            // classes and entries, which already carry the id from ReadDanshuangkeRecord.
            for (const jgdanshuangke& c : courses) {
                classes.append(c.banji);
                if (!held.contains(c.id)) {
                    held.insert(c.id);
                    ids.append(jgDanshuangke_id{c.num, c.id});
                }
                entries.append(c.kecheng);
            }
            AssignDanshuangkeTable(t, ids, classes, entries);
        });
}

jgDanshuangke_id GetDanshuangkeIdAt(const DanshuangkeTable& t, int index) { return At(t.Ids(), index); }

int FindDanshuangkeClassFirst(const DanshuangkeTable& t, const QString& banji) {
    // Lower and upper bound on banji alone, so the run covers every course of the class whatever
    // its id.
    return LowerBoundOf(t.ClassesByClass(), ByField(&jgDanshuangKeB::banji, banji));
}

int FindDanshuangkeClassLast(const DanshuangkeTable& t, const QString& banji) {
    return UpperBoundOf(t.ClassesByClass(), ByField(&jgDanshuangKeB::banji, banji));
}

jgDanshuangKeB GetDanshuangkeClassAt(const DanshuangkeTable& t, int index) {
    return At(t.ClassesByClass(), index);
}

int FindDanshuangkeClassByIdFirst(const DanshuangkeTable& t, const QString& id) {
    return LowerBoundOf(t.ClassesById(), ByField(&jgDanshuangKeB::id, id));
}

int FindDanshuangkeClassByIdLast(const DanshuangkeTable& t, const QString& id) {
    return UpperBoundOf(t.ClassesById(), ByField(&jgDanshuangKeB::id, id));
}

int FindDanshuangkeClassPair(const DanshuangkeTable& t, const QString& id, const QString& banji) {
    const QList<jgDanshuangKeB>& list = t.ClassesById();
    // The probe lands somewhere among the id's pairs. The by-id order sorts a course's pairs by
    // banji, so the walk compares banji ordinally while staying inside elements of that id.
    const int hit = ProbeSearch(list, ByField(&jgDanshuangKeB::id, id));
    return WalkRun(
        list, hit, [&](const jgDanshuangKeB& e) { return e.id == id; },
        [&](const jgDanshuangKeB& e) { return CompareOrdinal(e.banji, banji); });
}

jgDanshuangKeB GetDanshuangkeClassByIdAt(const DanshuangkeTable& t, int index) {
    return At(t.ClassesById(), index);
}

int FindDanshuangkeTeacherFirst(const DanshuangkeTable& t, const QString& teacher) {
    return LowerBoundOf(t.EntriesByTeacher(), ByField(&jgDanshuangKeT::teacher, teacher));
}

int FindDanshuangkeTeacherLast(const DanshuangkeTable& t, const QString& teacher) {
    return UpperBoundOf(t.EntriesByTeacher(), ByField(&jgDanshuangKeT::teacher, teacher));
}

int FindDanshuangkeTeacherEntry(const DanshuangkeTable& t, const QString& id, const QString& teacher,
                                const QString& subject) {
    const QList<jgDanshuangKeT>& list = t.EntriesByTeacher();
    const int hit = ProbeSearch(list, ByField(&jgDanshuangKeT::teacher, teacher));
    // Two narrowing walks that follow the teacher order's key. The first finds the subject within
    // the teacher's run. The second finds the course id within the teacher-and-subject run,
    // starting where the first walk stopped.
    const int s = WalkRun(
        list, hit, [&](const jgDanshuangKeT& e) { return e.teacher == teacher; },
        [&](const jgDanshuangKeT& e) { return CompareOrdinal(e.subject, subject); });
    return WalkRun(
        list, s, [&](const jgDanshuangKeT& e) { return e.teacher == teacher && e.subject == subject; },
        [&](const jgDanshuangKeT& e) { return CompareOrdinal(e.id, id); });
}

jgDanshuangKeT GetDanshuangkeTeacherEntryAt(const DanshuangkeTable& t, int index) {
    return At(t.EntriesByTeacher(), index);
}

int FindDanshuangkeEntryFirst(const DanshuangkeTable& t, const QString& id) {
    return LowerBoundOf(t.EntriesById(), ByField(&jgDanshuangKeT::id, id));
}

int FindDanshuangkeEntryLast(const DanshuangkeTable& t, const QString& id) {
    return UpperBoundOf(t.EntriesById(), ByField(&jgDanshuangKeT::id, id));
}

jgDanshuangKeT GetDanshuangkeEntryAt(const DanshuangkeTable& t, int index) {
    return At(t.EntriesById(), index);
}

void WriteDanshuangkeRecord(BlockWriter& w, DanshuangkeBlockForm form, const jgdanshuangke& course) {
    // The oldest layout writes the first class's banji (empty text when there is none) before num.
    // The others write num, then a class count and every banji.
    w.Text(course.id);
    if (form == DanshuangkeBlockForm::kOldest) {
        w.Text(course.banji.isEmpty() ? QString() : course.banji.first().banji);
        w.Int32(course.num);
    } else {
        w.Int32(course.num);
        w.Int32(static_cast<int32_t>(course.banji.size()));
        for (const jgDanshuangKeB& b : course.banji) w.Text(b.banji);
    }
    // Per entry, kOldest writes teacher, subject, jintie and ds; kOlder adds jiaoshi before ds;
    // kCurrent also adds renshu and reserved after ds.
    w.Int32(static_cast<int32_t>(course.kecheng.size()));
    for (const jgDanshuangKeT& e : course.kecheng) {
        w.Text(e.teacher);
        w.Text(e.subject);
        w.Text(e.jintie);
        if (form != DanshuangkeBlockForm::kOldest) w.Text(e.jiaoshi);
        w.Int32(e.ds);
        if (form == DanshuangkeBlockForm::kCurrent) {
            w.Int32(e.renshu);
            w.Int32(e.reserved);
        }
    }
}

int DanshuangkeRecordMinBytes(DanshuangkeBlockForm form) {
    // Id, num, class count and entry count; the oldest layout has one class text and no class count.
    return form == DanshuangkeBlockForm::kOldest ? 8 + 8 + 4 + 4 : 8 + 4 + 4 + 4;
}

bool ReadDanshuangkeRecord(BlockReader& r, DanshuangkeBlockForm form, jgdanshuangke& course) {
    // The course is reset first, so a record cut short leaves only the fields read so far, never a
    // previous course's.
    course = jgdanshuangke{};
    if (!r.Text(course.id)) return false;
    if (form == DanshuangkeBlockForm::kOldest) {
        // The oldest layout always yields exactly one class pair, even when its text is empty.
        jgDanshuangKeB pair{course.id, QString()};
        if (!r.Text(pair.banji) || !r.Int32(course.num)) return false;
        course.banji.append(pair);
    } else {
        int32_t classes = 0;
        // A negative count ends the read; a count larger than the data remaining ends it when a
        // later read fails.
        if (!r.Int32(course.num) || !r.Int32(classes) || classes < 0) return false;
        for (int32_t i = 0; i < classes; ++i) {
            jgDanshuangKeB pair{course.id, QString()};
            if (!r.Text(pair.banji)) return false;
            course.banji.append(pair);
        }
    }
    int32_t entries = 0;
    if (!r.Int32(entries) || entries < 0) return false;
    for (int32_t i = 0; i < entries; ++i) {
        jgDanshuangKeT e;
        e.id = course.id;
        if (!r.Text(e.teacher) || !r.Text(e.subject) || !r.Text(e.jintie)) return false;
        if (form != DanshuangkeBlockForm::kOldest && !r.Text(e.jiaoshi)) return false;
        if (!r.Int32(e.ds)) return false;
        // Outside kCurrent, renshu and reserved keep the values a default-constructed entry has.
        if (form == DanshuangkeBlockForm::kCurrent && !(r.Int32(e.renshu) && r.Int32(e.reserved)))
            return false;
        course.kecheng.append(e);
    }
    return true;
}

}  // namespace quorvan

#pragma once
// The alternate-week courses (单双周课) of one copy of the timetable. A course is kept in pieces: its id
// record (period count and id) in the course array, its classes in two class arrays and its single- and
// double-week entries in two entry arrays, every array sorted (texts compared ordinally):
//   course array          id
//   class array by course id, banji            class array by class   banji, id
//   entry array by course id, subject, teacher entry array by teacher teacher, subject, id
// The week side takes no part in the entry orders. Every insertion goes before equal keys; a fill at once
// keeps the order given. A whole course is put together on demand (`GetDanshuangkeCourse`). The table is a
// value: construction, copy, assignment and destruction stand for its init, clone, copy and free operations.
//
// Absent ids and bad indexes never fail: finders give -1, getters a default record, removals of an
// absent id change nothing.

#include <QByteArray>
#include <QList>
#include <QString>

#include "model/course_id_search.h"
#include "model/records.h"

namespace quorvan {

class BlockReader;
class BlockWriter;
struct BlockSource;

// The layouts of an alternate-week course in a timetable file block.
enum class DanshuangkeBlockForm {
    kCurrent,  // block 57: id, num, classes, entries each with four texts and ds, renshu, reserved
    kOlder,    // block 20 of 1.3 and 1.5 files: as kCurrent, but each entry ends with ds alone
    kOldest,   // block 20 of 1.2 files: id, one class, num, entries of teacher, subject, jintie and ds
};

class DanshuangkeTable {
  public:
    DanshuangkeTable() = default;

    const QList<jgDanshuangke_id>& Ids() const { return ids_; }
    const QList<jgDanshuangKeB>& ClassesById() const { return classesById_; }
    const QList<jgDanshuangKeB>& ClassesByClass() const { return classesByClass_; }
    const QList<jgDanshuangKeT>& EntriesById() const { return entriesById_; }
    const QList<jgDanshuangKeT>& EntriesByTeacher() const { return entriesByTeacher_; }

    // Empties the five arrays; `n` courses are expected next (the arrays grow on their own).
    friend void ResetDanshuangkeTable(DanshuangkeTable& t, int n);

    // Each inserts before the first element whose key is not less (at the end when none); no checks.
    friend void InsertDanshuangkeId(DanshuangkeTable& t, const jgDanshuangke_id& record);
    friend void InsertDanshuangkeClass(DanshuangkeTable& t, const jgDanshuangKeB& pair);
    friend void InsertDanshuangkeEntry(DanshuangkeTable& t, const jgDanshuangKeT& entry);

    // The table filled at once (each order sorted once), elements of an equal key in the order given:
    // the readers' fill of a whole table, which keeps the file's order.
    friend void AssignDanshuangkeTable(DanshuangkeTable& t, const QList<jgDanshuangke_id>& ids,
                                       const QList<jgDanshuangKeB>& classes,
                                       const QList<jgDanshuangKeT>& entries);

    // Adds the id record, the classes and the entries (each carrying the course's id) and returns the
    // index of the id. A present id changes nothing and gives its index; an empty id changes nothing
    // and gives -1. Duplicates inside the course are stored as they come.
    friend int AddDanshuangkeCourse(DanshuangkeTable& t, const jgdanshuangke& course);
    // Removes the id record and every class and entry of the id; false (no change) when absent.
    friend bool RemoveDanshuangkeCourse(DanshuangkeTable& t, const QString& id);
    // When the course's id is present: removes the stored course and adds this one; else nothing.
    friend bool ReplaceDanshuangkeCourse(DanshuangkeTable& t, const jgdanshuangke& course);

    // The whole course: entries in the course's entry order (subject, then teacher), classes in class
    // order. An empty course when the id is absent or the course has no entry or no class.
    friend jgdanshuangke GetDanshuangkeCourse(const DanshuangkeTable& t, const QString& id);
    // Sum of `num` over the courses that include the class and have an entry of the subject, each
    // course once.
    friend int CollectDanshuangkeOfClass(const DanshuangkeTable& t, const QString& banji,
                                         const QString& subject);
    // `renshu` of the course's entry with that teacher (empty for self-study), subject and week
    // side; 0 when none.
    friend int GetDanshuangkeEntryNum(const DanshuangkeTable& t, const QString& id, const QString& teacher,
                                      const QString& subject, int ds);

    // Block 57: per course in id order, the course as kCurrent lays it out. Returns the bytes written.
    friend int WriteDanshuangkeStream(const DanshuangkeTable& t, QByteArray& out, int& count);
    // Block 20 of a 1.2 file, unchecked: the table is emptied and each record's id, class and entries
    // are inserted. True for a skipped block (inverted range, negative count); false when the block
    // lies outside the file, cannot hold its count or is cut short (what was read before stays).
    friend bool ReadDanshuangkeStream(const BlockSource& block, DanshuangkeTable& t);

  private:
    QList<jgDanshuangke_id> ids_;
    QList<jgDanshuangKeB> classesById_;
    QList<jgDanshuangKeB> classesByClass_;
    QList<jgDanshuangKeT> entriesById_;
    QList<jgDanshuangKeT> entriesByTeacher_;
};

// The table filled at once with the courses as adding each in turn keeps them (the first course of an
// id stays, a course without an id is left out), elements of an equal key in the order given.
void AssignDanshuangkeCourses(DanshuangkeTable& t, const QList<jgdanshuangke>& courses);

// Index of the course id in the course array, or -1.
inline int FindCombinedCourse(const DanshuangkeTable& t, const QString& id) {
    return FindCombinedCourse(t.Ids(), id);
}

// Copy of the course array's record at the index; a default record outside the array.
jgDanshuangke_id GetDanshuangkeIdAt(const DanshuangkeTable& t, int index);

// Lowest / highest index of the class in the class array by class, or -1.
int FindDanshuangkeClassFirst(const DanshuangkeTable& t, const QString& banji);
int FindDanshuangkeClassLast(const DanshuangkeTable& t, const QString& banji);
jgDanshuangKeB GetDanshuangkeClassAt(const DanshuangkeTable& t, int index);  // class array by class

// Lowest / highest index of the course's classes in the class array by course, or -1.
int FindDanshuangkeClassByIdFirst(const DanshuangkeTable& t, const QString& id);
int FindDanshuangkeClassByIdLast(const DanshuangkeTable& t, const QString& id);
// Index of the (course, class) pair in the class array by course, or -1.
int FindDanshuangkeClassPair(const DanshuangkeTable& t, const QString& id, const QString& banji);
jgDanshuangKeB GetDanshuangkeClassByIdAt(const DanshuangkeTable& t, int index);  // class array by course

// Lowest / highest index of the teacher in the entry array by teacher, or -1.
int FindDanshuangkeTeacherFirst(const DanshuangkeTable& t, const QString& teacher);
int FindDanshuangkeTeacherLast(const DanshuangkeTable& t, const QString& teacher);
// Index in the entry array by teacher of an entry of that course, teacher and subject, or -1.
int FindDanshuangkeTeacherEntry(const DanshuangkeTable& t, const QString& id, const QString& teacher,
                                const QString& subject);
jgDanshuangKeT GetDanshuangkeTeacherEntryAt(const DanshuangkeTable& t, int index);

// Lowest / highest index of the course's entries in the entry array by course, or -1.
int FindDanshuangkeEntryFirst(const DanshuangkeTable& t, const QString& id);
int FindDanshuangkeEntryLast(const DanshuangkeTable& t, const QString& id);
jgDanshuangKeT GetDanshuangkeEntryAt(const DanshuangkeTable& t, int index);

// One course of a block exactly as written, classes and entries carrying the course's id, for the
// readers that test every course against the other tables. False when the block ends inside the
// course or a class or entry count is negative.
bool ReadDanshuangkeRecord(BlockReader& r, DanshuangkeBlockForm form, jgdanshuangke& course);
// The course as a block of the layout lays it out, the inverse of ReadDanshuangkeRecord (the oldest
// layout holds the first class only).
void WriteDanshuangkeRecord(BlockWriter& w, DanshuangkeBlockForm form, const jgdanshuangke& course);
// The smallest number of bytes a course takes in a block of the given layout.
int DanshuangkeRecordMinBytes(DanshuangkeBlockForm form);

}  // namespace quorvan

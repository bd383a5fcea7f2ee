#pragma once
// The combined courses (组合课) of one copy of the timetable: a set of classes bound to member courses
// held in the same periods. A course is kept in pieces: its id record (period count and id), its
// classes in two arrays and its members in three, every array sorted (texts compared ordinally):
//   course array       id
//   classes by course  id, banji          classes by class   banji, id
//   members by teacher teacher, subject   members by subject subject, id   members by course id, subject
// Every insertion goes before equal keys; a fill at once keeps the order given. A whole course is put
// together on demand
// (`GetCombinedCourse`). The table is a value: construction, copy, assignment and destruction stand
// for its init, clone, copy and free operations.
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

class ZuhekeTable {
  public:
    ZuhekeTable() = default;

    const QList<jgzuheke_id>& Ids() const { return ids_; }
    const QList<jgzuheke_banji>& ClassesById() const { return classesById_; }
    const QList<jgzuheke_banji>& ClassesByClass() const { return classesByClass_; }
    const QList<jgzuheke_kecheng>& MembersByTeacher() const { return byTeacher_; }
    const QList<jgzuheke_kecheng>& MembersBySubject() const { return bySubject_; }
    const QList<jgzuheke_kecheng>& MembersById() const { return byId_; }

    // Empties the six arrays; `n` courses are expected next (the arrays grow on their own).
    friend void ResetZuhekeTable(ZuhekeTable& t, int n);

    // Adds the id record, the classes and the members (each carrying the course's id); nothing when
    // the id is present. Duplicates inside the course are stored as they come.
    friend bool AddZuhekeCourse(ZuhekeTable& t, const jgzuheke& course);
    // The table filled at once with the courses as adding each in turn keeps them (the first course of
    // an id stays), each order sorted once with elements of an equal key in the order given. The
    // readers' fill of a whole table: it keeps the file's order.
    friend void AssignZuhekeCourses(ZuhekeTable& t, const QList<jgzuheke>& courses);
    // Removes the id record and every class and member of the id; false (no change) when absent.
    friend bool RemoveZuhekeCourse(ZuhekeTable& t, const QString& id);
    // When the course has periods and its id is present: removes the stored course and adds this one.
    friend bool ReplaceZuhekeCourse(ZuhekeTable& t, const jgzuheke& course);
    // Lowers the periods of the course with the id of `course` by n and returns what is left; removes
    // it and returns 0 when nothing is left; 0 and no change when the id is absent.
    friend int ReduceZuhekePeriods(ZuhekeTable& t, const jgzuheke& course, int n);

    // Block 22: per course in id order its id, `num`, the number of its classes and each class, the
    // number of its members and each member's `teacher`, `subject`, `jiaoshi`, `jintie` and `renshu`.
    // Returns the bytes written.
    friend int WriteZuhekeStream(const ZuhekeTable& t, QByteArray& out, int& count);
    // Block 22 of a 1.2 file, unchecked: the table is emptied and every course read is added. True for
    // a skipped block (inverted range, negative count); false when the block lies outside the file,
    // cannot hold its count or is cut short (the courses added before stay).
    friend bool ReadZuhekeStream(const BlockSource& block, ZuhekeTable& t);

  private:
    QList<jgzuheke_id> ids_;
    QList<jgzuheke_banji> classesById_;
    QList<jgzuheke_banji> classesByClass_;
    QList<jgzuheke_kecheng> byTeacher_;
    QList<jgzuheke_kecheng> bySubject_;
    QList<jgzuheke_kecheng> byId_;
};

// Index of the course id in the course array, or -1.
inline int FindCombinedCourse(const ZuhekeTable& t, const QString& id) {
    return FindCombinedCourse(t.Ids(), id);
}
inline bool ZuhekeIdExists(const ZuhekeTable& t, const jgzuheke& course) {
    return FindCombinedCourse(t, course.id) >= 0;
}
// Whether the course has a member of the subject / has the class.
bool ZuhekeHasSubject(const ZuhekeTable& t, const QString& id, const QString& subject);
bool ZuhekeHasClass(const ZuhekeTable& t, const QString& id, const QString& banji);

// Lowest / highest index of the course's classes in the classes by course, or -1.
int FindZuhekeClassesFirst(const ZuhekeTable& t, const QString& id);
int FindZuhekeClassesLast(const ZuhekeTable& t, const QString& id);
// Lowest index of the class in the classes by class, or -1.
int FindZuhekeClass(const ZuhekeTable& t, const QString& banji);
// Lowest / highest index of the teacher in the members by teacher, or -1.
int FindZuhekeTeacherFirst(const ZuhekeTable& t, const QString& teacher);
int FindZuhekeTeacherLast(const ZuhekeTable& t, const QString& teacher);
// Lowest / highest index of the course's members in the members by course, or -1.
int FindZuhekeKechengFirst(const ZuhekeTable& t, const QString& id);
int FindZuhekeKechengLast(const ZuhekeTable& t, const QString& id);
// Copies; an empty member outside the array.
jgzuheke_kecheng GetZuhekeKechengByTeacherAt(const ZuhekeTable& t, int index);
jgzuheke_kecheng GetZuhekeKechengByIdAt(const ZuhekeTable& t, int index);

// The whole course: members in subject order and classes in class order, each teacher and subject
// pair and each class once; an empty course when the id is absent.
jgzuheke GetCombinedCourse(const ZuhekeTable& t, const QString& id);
// Sum of `num` over the courses that include the class and have a member of the subject.
int SumZuhekePeriods(const ZuhekeTable& t, const QString& banji, const QString& subject);
// `renshu` of the course's member with that teacher (empty for self-study) and subject; 0 when none.
int GetZuhekeRenshu(const ZuhekeTable& t, const QString& id, const QString& teacher, const QString& subject);
// Fill `target` (emptied first) with every course of `source` that includes the class, or in which the
// teacher teaches a member. An empty id leaves `target` as it was.
void CollectZuhekeOfClass(const ZuhekeTable& source, const QString& banji, ZuhekeTable& target);
void CollectZuhekeOfTeacher(const ZuhekeTable& source, const QString& teacher, ZuhekeTable& target);

// One course of block 22 exactly as written, classes and members carrying the course's id, for the
// readers that test every course against the other tables. False when the block ends inside the
// course or a class or member count is negative.
bool ReadZuhekeRecord(BlockReader& r, jgzuheke& course);
// The course as block 22 lays it out, the inverse of ReadZuhekeRecord.
void WriteZuhekeRecord(BlockWriter& w, const jgzuheke& course);
// The smallest number of bytes a course takes in block 22: its fields and the two counts.
constexpr int kZuhekeRecordMinBytes = RuzMinBytes<jgzuheke>() + 2 * 4;

}  // namespace quorvan

#pragma once
// The merged-class courses (合班课) of one copy of the timetable: one teacher teaching one subject to
// several classes together. Each course is one course record and one (course id, class) pair per class,
// each kind held in two sorted arrays (texts compared ordinally):
//   courses by teacher  teacher, subject, id     courses by id  id, subject, teacher
//   pairs by class      banji, id                pairs by id    id, banji
// Every insertion goes before equal keys; a fill at once keeps the order given. The table is a value:
// construction, copy, assignment and destruction stand for its init, clone, copy and free operations.
//
// Absent ids and bad positions never fail: finders give -1, getters a default record, removal or
// reduction of an absent course changes nothing.

#include <QByteArray>
#include <QList>
#include <QString>

#include "model/records.h"

namespace quorvan {

class BlockReader;
class BlockWriter;
struct BlockSource;

// One whole merged-class course: its record and one pair per class, each with the course's id.
struct jghebanke {
    jgHebankeT course;
    QList<jgHebankeB> banji;

    friend bool operator==(const jghebanke&, const jghebanke&) = default;
};

class HebankeTable {
  public:
    HebankeTable() = default;

    const QList<jgHebankeT>& CoursesByTeacher() const { return byTeacher_; }
    const QList<jgHebankeT>& CoursesById() const { return byId_; }
    const QList<jgHebankeB>& PairsByClass() const { return pairsByClass_; }
    const QList<jgHebankeB>& PairsById() const { return pairsById_; }

    // Empties the four arrays; `n` courses are expected next (the arrays grow on their own).
    friend void ResetHebankeTable(HebankeTable& t, int n);

    // Each inserts into both arrays of its kind, before the first element whose key is not less.
    friend void InsertHebankeCourseRecord(HebankeTable& t, const jgHebankeT& record);
    friend void InsertHebankeClass(HebankeTable& t, const QString& id, const QString& banji);
    // The course record, then a pair (course id, class) for each class of the list, in list order.
    // A present id is not refused.
    friend void AddHebankeCourse(HebankeTable& t, const jghebanke& course);
    // The table filled at once with the records and the pairs (each order sorted once), elements of an
    // equal key in the order given: the readers' fill of a whole table, which keeps the file's order.
    friend void AssignHebankeTable(HebankeTable& t, const QList<jgHebankeT>& records,
                                   const QList<jgHebankeB>& pairs);
    // Removes the course from both course arrays and its pairs from both pair arrays; false (no
    // change) when the id is absent.
    friend bool RemoveHebankeCourse(HebankeTable& t, const QString& id);
    // Lowers the course's periods by n in both course arrays and returns what is left; removes the
    // course and returns 0 when n is not less than its periods; 0 and no change for an absent id.
    friend int ReduceHebankePeriods(HebankeTable& t, int n, const QString& id);

    // Block 21: per course in id order the texts `id`, `teacher`, `subject`, `jiaoshi`, `jintie`,
    // `num` and `banjishu`, the number of its pairs and the class of each. Returns the bytes written.
    friend int WriteHebankeStream(const HebankeTable& t, QByteArray& out, int& count);
    // Block 21 of a 1.2 file, unchecked: the table is emptied and every course record and pair read
    // is inserted. True for a skipped block (inverted range, negative count); false when the block
    // lies outside the file, cannot hold its count or is cut short (what was read before stays).
    friend bool ReadHebankeStream(const BlockSource& block, HebankeTable& t);

  private:
    QList<jgHebankeT> byTeacher_;
    QList<jgHebankeT> byId_;
    QList<jgHebankeB> pairsByClass_;
    QList<jgHebankeB> pairsById_;
};

// The table filled at once with the courses, elements of an equal key in the order given.
void AssignHebankeCourses(HebankeTable& t, const QList<jghebanke>& courses);

// Position of the course id in courses by id, or -1.
int FindHebankeIndex(const HebankeTable& t, const QString& id);
// Position in courses by teacher of the course with that teacher, subject and id, or -1.
int FindHebankeByTeacherSubject(const HebankeTable& t, const QString& teacher, const QString& subject,
                                const QString& id);
// First / last position of the teacher's courses in courses by teacher, or -1.
int FindHebankeTeacherFirst(const HebankeTable& t, const QString& teacher);
int FindHebankeTeacherLast(const HebankeTable& t, const QString& teacher);
// First / last position of the course's pairs in pairs by id, or -1.
int FindHebankeClassesFirst(const HebankeTable& t, const QString& id);
int FindHebankeClassesLast(const HebankeTable& t, const QString& id);
// First / last position of the class's pairs in pairs by class, or -1.
int FindHebankeClassFirst(const HebankeTable& t, const QString& banji);
int FindHebankeClassLast(const HebankeTable& t, const QString& banji);
// Position of the (course id, class) pair in pairs by class, or -1.
int FindHebankeClassPair(const HebankeTable& t, const QString& id, const QString& banji);

// Copies; a default record for a position outside the array or an absent id.
jgHebankeT GetHebankeAt(const HebankeTable& t, int index);      // courses by teacher
jgHebankeT GetHebankeByIdAt(const HebankeTable& t, int index);  // courses by id
jgHebankeT GetHebankeById(const HebankeTable& t, const QString& id);
jgHebankeB GetHebankeClassPairAt(const HebankeTable& t, int index);  // pairs by id
jgHebankeB GetHebankeClassAt(const HebankeTable& t, int index);      // pairs by class

// The course with its classes in class order; the default course when the id is absent or the
// course has fewer than two classes.
jghebanke GetHebankeCourse(const HebankeTable& t, const QString& id);
// Total periods of the courses of the subject that include the class; 0 when none.
int SumHebankePeriods(const HebankeTable& t, const QString& banji, const QString& subject);

// One course of block 21 exactly as written, every pair carrying the course's id, for the readers
// that test every course against the other tables. False when the block ends inside the course or
// its class count is negative.
bool ReadHebankeRecord(BlockReader& r, jghebanke& course);
// The course as block 21 lays it out, the inverse of ReadHebankeRecord.
void WriteHebankeRecord(BlockWriter& w, const jghebanke& course);
// The smallest number of bytes a course takes in block 21: its fields and the class count.
constexpr int kHebankeRecordMinBytes = RuzMinBytes<jgHebankeT>() + 4;

}  // namespace quorvan

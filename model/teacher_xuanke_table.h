#pragma once
// The teacher assignments of the term (a teacher teaches a subject to a class for `num` periods a week),
// every assignment held in three orders (texts compared ordinally):
//   teacher order  teacher, subject, banji
//   class order    banji, subject, teacher
//   subject order  subject, teacher, banji
// An assignment is identified by (teacher, banji, subject); the table does not refuse a triple it
// holds: a new record goes before the records of an equal key. Removing an absent triple changes
// nothing and returns false; a getter outside an order returns a default record.

#include <QByteArray>
#include <QList>
#include <QString>
#include <tuple>

#include "model/keyed_list.h"
#include "model/records.h"

namespace quorvan {

class BanjiInfoSet;
struct BlockSource;

struct XuankeByTeacher {
    static auto Key(const jgTeacherXuanke& r) { return std::tie(r.teacher, r.subject, r.banji); }
};
struct XuankeByBanji {
    static auto Key(const jgTeacherXuanke& r) { return std::tie(r.banji, r.subject, r.teacher); }
};
struct XuankeBySubject {
    static auto Key(const jgTeacherXuanke& r) { return std::tie(r.subject, r.teacher, r.banji); }
};

// Block 19 per assignment: the texts `banji`, `subject`, `extra_text`, `teacher`, `jintie`, then `num`.
struct TeacherXuankeCodec {
    static bool Read(BlockReader& reader, jgTeacherXuanke& record);
    static void Write(BlockWriter& writer, const jgTeacherXuanke& record);
    static constexpr int MinBytes() { return RuzMinBytes<jgTeacherXuanke>(); }
};

class TeacherXuankeTable {
  public:
    int Count() const { return byTeacher_.Count(); }
    // Empties the three orders.
    void Reset(int growBy = 0);

    void Insert(const jgTeacherXuanke& record);
    // Replaces the assignments by these, each order sorted once: repeated triples in the order given (a
    // reader's fill, which keeps the file's order), or as inserting them in order would (Tie::kBeforeEqual).
    void Assign(const QList<jgTeacherXuanke>& records, Tie tie = kFileOrder);
    bool Contains(const jgTeacherXuanke& r) const { return Find(r.teacher, r.banji, r.subject) >= 0; }
    // Remove one assignment of the triple from the three orders; false, with no change, when none.
    bool RemoveRecord(const jgTeacherXuanke& r) { return Remove(r.teacher, r.banji, r.subject); }
    bool Remove(const QString& teacher, const QString& banji, const QString& subject);

    // Index of the triple in the teacher / class / subject order, or -1.
    int Find(const QString& teacher, const QString& banji, const QString& subject) const {
        return byTeacher_.FindKey(teacher, subject, banji);
    }
    int FindInBanjiOrder(const QString& teacher, const QString& banji, const QString& subject) const {
        return byBanji_.FindKey(banji, subject, teacher);
    }
    int FindInThirdOrder(const QString& teacher, const QString& banji, const QString& subject) const {
        return bySubject_.FindKey(subject, teacher, banji);
    }

    // Runs in the teacher order (by teacher; by teacher and subject) and in the class order (by class;
    // by class and subject): first / last index, or -1.
    int FindFirstByTeacher(const QString& teacher) const { return byTeacher_.FirstOfKey(teacher); }
    int FindLastByTeacher(const QString& teacher) const { return byTeacher_.LastOfKey(teacher); }
    int FindFirstByTeacherAnd(const QString& teacher, const QString& subject) const {
        return byTeacher_.FirstOfKey(teacher, subject);
    }
    int FindLastByTeacherAnd(const QString& teacher, const QString& subject) const {
        return byTeacher_.LastOfKey(teacher, subject);
    }
    int FindFirstByBanji(const QString& banji) const { return byBanji_.FirstOfKey(banji); }
    int FindLastByBanji(const QString& banji) const { return byBanji_.LastOfKey(banji); }
    int FindFirstByBanjiSubject(const QString& banji, const QString& subject) const {
        return byBanji_.FirstOfKey(banji, subject);
    }
    int FindLastByBanjiSubject(const QString& banji, const QString& subject) const {
        return byBanji_.LastOfKey(banji, subject);
    }

    jgTeacherXuanke GetAt(int index) const { return byTeacher_.GetAt(index); }
    jgTeacherXuanke GetAtInBanjiOrder(int index) const { return byBanji_.GetAt(index); }
    const QList<jgTeacherXuanke>& ByTeacher() const { return byTeacher_.Items(); }
    const QList<jgTeacherXuanke>& ByBanji() const { return byBanji_.Items(); }

    bool TeacherHasAssignmentWith(const QString& teacher, const QString& subject) const {
        return FindFirstByTeacherAnd(teacher, subject) >= 0;
    }
    // Whether the teacher teaches the subject in a class whose grade (in `classes`) is `grade`.
    bool ContainsMatch(const QString& teacher, const QString& grade, const QString& subject,
                       const BanjiInfoSet& classes) const;
    // Sum of `num` over the teacher's assignments / over the assignments of the class and subject,
    // whoever teaches them; 0 when there are none.
    int SumNumOfTeacher(const QString& teacher) const;
    int SumNumOfBanjiSubject(const QString& banji, const QString& subject) const;

    // Counts the assignment down by n and returns the periods left: at 0 or below the assignment leaves
    // the three orders and the result is 0. An absent assignment gives 0 and changes nothing.
    int SubtractNum(const QString& teacher, const QString& banji, const QString& subject, int n);
    int SubtractNumOfRecord(const jgTeacherXuanke& r, int n) {
        return SubtractNum(r.teacher, r.banji, r.subject, n);
    }

    // Block 19: every assignment in the class order. Returns the bytes written.
    int WriteStream(QByteArray& out, int& count) const { return byBanji_.WriteStream(out, count); }
    // Empties the table and inserts every assignment of the block. True for a skipped block (inverted
    // range, negative count); false when the block lies outside the file, cannot hold its count or is
    // cut short (the assignments read before stay).
    bool ReadStream(const BlockSource& block);

  private:
    KeyedList<jgTeacherXuanke, XuankeByTeacher, TeacherXuankeCodec> byTeacher_;
    KeyedList<jgTeacherXuanke, XuankeByBanji, TeacherXuankeCodec> byBanji_;
    KeyedList<jgTeacherXuanke, XuankeBySubject, TeacherXuankeCodec> bySubject_;
};

}  // namespace quorvan

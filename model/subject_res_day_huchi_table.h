#pragma once
// Daily mutual exclusion of two subjects in a class, held in three orders: by class (then first and
// second subject), by first subject (then class, second subject) and by second subject (then class,
// first subject), so that every pair naming a subject on either side is found. A new record goes
// before records of an equal key in each order; equal keys are not refused. The block is written from
// the class order and read back by inserting, so the orders are rebuilt.

#include <QByteArray>
#include <QString>
#include <tuple>

#include "model/constraint_records.h"
#include "model/keyed_list.h"

namespace quorvan {

struct BlockSource;

struct DayHuchiByClass {
    static auto Key(const jgSubjectResDayHuchi& r) { return std::tie(r.Grade, r.Subject1, r.Subject2); }
};
struct DayHuchiBySubject1 {
    static auto Key(const jgSubjectResDayHuchi& r) { return std::tie(r.Subject1, r.Grade, r.Subject2); }
};
struct DayHuchiBySubject2 {
    static auto Key(const jgSubjectResDayHuchi& r) { return std::tie(r.Subject2, r.Grade, r.Subject1); }
};

class SubjectResDayHuchiTable {
  public:
    int Count() const { return orders_.Count(); }

    void Insert(const jgSubjectResDayHuchi& record) { orders_.InsertAll(record, Tie::kBeforeEqual); }
    // Replaces the records by these, each order sorted once, records of an equal key in the order given (a
    // reader's fill keeps the file's order).
    void Assign(const QList<jgSubjectResDayHuchi>& records) { orders_.AssignAll(records, kFileOrder); }
    // The same, a record whose triple an earlier one holds dropped when `dropRepeated`, as inserting
    // only the records not contained would.
    void Assign(QList<jgSubjectResDayHuchi> records, bool dropRepeated) {
        if (dropRepeated)
            orders_.AssignFirstOfEachKey(std::move(records), kFileOrder);
        else
            orders_.AssignAll(records, kFileOrder);
    }
    // Removes the record's triple from the three orders; false, with no change, when it is not held.
    bool Remove(const jgSubjectResDayHuchi& record) { return orders_.RemoveAll(record); }
    void Clear(int growStep = 0) { orders_.Clear(growStep); }

    // Index in the class order of the triple, or -1.
    int Find(const QString& banji, const QString& subject1, const QString& subject2) const {
        return ByClass().FindKey(banji, subject1, subject2);
    }
    bool Contains(const jgSubjectResDayHuchi& r) const { return Find(r.Grade, r.Subject1, r.Subject2) >= 0; }
    int FindFirstByGrade(const QString& banji) const { return ByClass().FirstOfKey(banji); }
    int FindLastByGrade(const QString& banji) const { return ByClass().LastOfKey(banji); }
    jgSubjectResDayHuchi GetAt(int index) const { return ByClass().GetAt(index); }

    // The first-subject order.
    int FindInSecondOrder(const QString& banji, const QString& subject1, const QString& subject2) const {
        return BySubject1().FindKey(subject1, banji, subject2);
    }
    // First index of the records whose first subject is `subject` in the class.
    int FindFirstInSecondOrder(const QString& banji, const QString& subject) const {
        return BySubject1().FirstOfKey(subject, banji);
    }
    jgSubjectResDayHuchi GetAtInSecondOrder(int index) const { return BySubject1().GetAt(index); }

    // The second-subject order.
    int FindInThirdOrder(const QString& banji, const QString& subject1, const QString& subject2) const {
        return BySubject2().FindKey(subject2, banji, subject1);
    }
    // First index of the records whose second subject is `subject` in the class.
    int FindFirstInThirdOrder(const QString& banji, const QString& subject) const {
        return BySubject2().FirstOfKey(subject, banji);
    }
    jgSubjectResDayHuchi GetAtInThirdOrder(int index) const { return BySubject2().GetAt(index); }

    const QList<jgSubjectResDayHuchi>& Items() const { return ByClass().Items(); }

    int WriteStream(QByteArray& out, int& count) const { return ByClass().WriteStream(out, count); }
    // Empties the table and inserts every record of the block.
    bool ReadStream(const BlockSource& block);

  private:
    const KeyedList<jgSubjectResDayHuchi, DayHuchiByClass>& ByClass() const { return orders_.Order<0>(); }
    const KeyedList<jgSubjectResDayHuchi, DayHuchiBySubject1>& BySubject1() const {
        return orders_.Order<1>();
    }
    const KeyedList<jgSubjectResDayHuchi, DayHuchiBySubject2>& BySubject2() const {
        return orders_.Order<2>();
    }

    MultiOrderList<jgSubjectResDayHuchi, DayHuchiByClass, DayHuchiBySubject1, DayHuchiBySubject2> orders_;
};

}  // namespace quorvan

#pragma once
// Mutual exclusion of two teachers at a period position: each record is held in two orders, by first
// teacher (then second teacher, timeslice code) and by second teacher (then first teacher, code), so
// that the partners of a teacher are found by either side. A triple occurs at most once; (A, B) and
// (B, A) at one position are two records.

#include <QByteArray>
#include <QList>
#include <QString>
#include <tuple>

#include "model/keyed_list.h"
#include "model/teacher_constraint_records.h"

namespace quorvan {

struct BlockSource;

struct KejieHuchiByTeacher1 {
    static auto Key(const jgTeacherResKejieHuchi& r) {
        return std::tuple<const QString&, const QString&, int32_t>(r.Teacher1, r.Teacher2,
                                                                   r.Timeslice.Code());
    }
};
struct KejieHuchiByTeacher2 {
    static auto Key(const jgTeacherResKejieHuchi& r) {
        return std::tuple<const QString&, const QString&, int32_t>(r.Teacher2, r.Teacher1,
                                                                   r.Timeslice.Code());
    }
};

class TeacherResKejieHuchiTable {
  public:
    int Count() const { return orders_.Count(); }
    // Empties both orders.
    void Reset(int growStep = 0) { orders_.Clear(growStep); }

    // Adds the record to both orders before records of an equal key; false, with no change, when its
    // triple is already held.
    bool Insert(const jgTeacherResKejieHuchi& record);
    // Replaces the records by these (a triple met again is refused, as inserting them in order refuses
    // it), both orders sorted once.
    void Assign(QList<jgTeacherResKejieHuchi> records);
    // Removes the record's triple from both orders; false, with no change, when it is not held.
    bool Remove(const jgTeacherResKejieHuchi& record) { return orders_.RemoveAll(record); }

    // Index of the triple in the first-teacher order, or -1.
    int Find(const QString& teacher1, const QString& teacher2, const Timeslice& ts) const {
        return ByTeacher1().FindKey(teacher1, teacher2, ts.Code());
    }
    bool Contains(const jgTeacherResKejieHuchi& r) const {
        return Find(r.Teacher1, r.Teacher2, r.Timeslice) >= 0;
    }
    // Index of the triple in the second-teacher order, or -1.
    int FindInSecondOrder(const QString& teacher1, const QString& teacher2, const Timeslice& ts) const {
        return ByTeacher2().FindKey(teacher2, teacher1, ts.Code());
    }
    int FindRecordInSecondOrder(const jgTeacherResKejieHuchi& r) const {
        return FindInSecondOrder(r.Teacher1, r.Teacher2, r.Timeslice);
    }

    // The run of a teacher's records as first teacher (first-teacher order) and as second teacher
    // (second-teacher order), or -1.
    int FindFirstByTeacher1(const QString& teacher) const { return ByTeacher1().FirstOfKey(teacher); }
    int FindLastByTeacher1(const QString& teacher) const { return ByTeacher1().LastOfKey(teacher); }
    int FindFirstByTeacher2(const QString& teacher) const { return ByTeacher2().FirstOfKey(teacher); }
    int FindLastByTeacher2(const QString& teacher) const { return ByTeacher2().LastOfKey(teacher); }
    // Copies; a default record outside the order.
    jgTeacherResKejieHuchi GetAt(int index) const { return ByTeacher1().GetAt(index); }
    jgTeacherResKejieHuchi GetAtInTeacher2Order(int index) const { return ByTeacher2().GetAt(index); }
    const QList<jgTeacherResKejieHuchi>& Items() const { return ByTeacher1().Items(); }

    // The block: per record of the first-teacher order, the two teachers, then the timeslice.
    int WriteStream(QByteArray& out, int& count) const { return ByTeacher1().WriteStream(out, count); }
    // Empty both orders and insert every record of a block of the current layout / of the older
    // layout (the two teachers alone, timeslice (0, 0, -1)), so a triple met twice is kept once.
    bool ReadStream(const BlockSource& block);
    bool ReadStreamOld(const BlockSource& block);

  private:
    using Order1 = KeyedList<jgTeacherResKejieHuchi, KejieHuchiByTeacher1>;
    using Order2 = KeyedList<jgTeacherResKejieHuchi, KejieHuchiByTeacher2>;
    const Order1& ByTeacher1() const { return orders_.Order<0>(); }
    const Order2& ByTeacher2() const { return orders_.Order<1>(); }

    MultiOrderList<jgTeacherResKejieHuchi, KejieHuchiByTeacher1, KejieHuchiByTeacher2> orders_;
};

}  // namespace quorvan

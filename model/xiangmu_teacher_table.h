#pragma once
// The teachers who may invigilate each exam item, in two orders: by item then teacher and by teacher
// then item, a new record before the records of an equal pair (so equal pairs stand newest first). No
// duplicate is refused; the forms check first.
//
// The table is a value: construction, copy and assignment stand for its clone, copy and free
// operations. Absent pairs and bad positions never fail: finders give -1, getters a default record,
// a removal that finds nothing changes nothing and gives false.

#include <QByteArray>
#include <QList>
#include <QString>

#include "model/exam_lists.h"
#include "model/record_fields.h"

namespace quorvan {

class BlockReader;
class BlockWriter;
struct BlockSource;

struct jgXiangmu_Teacher {  // a teacher who may invigilate an exam item
    QString xiangmu;        // item id
    QString teacher;        // teacher id

    // The bytes of a record in its block at least (its table's block places).
    static const int kMinBlockBytes;
    static bool Read(BlockReader& r, jgXiangmu_Teacher& out);
    void Write(BlockWriter& w) const;

    friend bool operator==(const jgXiangmu_Teacher&, const jgXiangmu_Teacher&) = default;
};

template <>
struct RecordFields<jgXiangmu_Teacher> {
    using R = jgXiangmu_Teacher;
    static constexpr RecordField<R> kFields[] = {
        {"xiangmu", &R::xiangmu, Ruz(0)},
        {"teacher", &R::teacher, Ruz(1)},
    };
};
inline constexpr int jgXiangmu_Teacher::kMinBlockBytes = RuzMinBytes<jgXiangmu_Teacher>();

class XiangmuTeacherTable {
  public:
    int Count() const { return pairs_.Count(); }
    const QList<jgXiangmu_Teacher>& ItemsByItem() const { return pairs_.FirstOrder().Items(); }
    const QList<jgXiangmu_Teacher>& ItemsByTeacher() const { return pairs_.SecondOrder().Items(); }
    void Clear(int growStep = 0) { pairs_.Clear(growStep); }

    // Inserts into the by-item and the by-teacher order.
    friend void AddXiangmuTeacher(XiangmuTeacherTable& t, const jgXiangmu_Teacher& record);
    // Replaces the records by these, each order sorted once, records of an equal key in the order given (a
    // reader's fill keeps the file's order).
    friend void AssignXiangmuTeacher(XiangmuTeacherTable& t, const QList<jgXiangmu_Teacher>& records);
    // Finds the pair in both orders and removes it from each order where found; false, with no change,
    // when neither holds it.
    friend bool RemoveXiangmuTeacher(XiangmuTeacherTable& t, const jgXiangmu_Teacher& record);

    // Position of the (item, teacher) pair in the by-item / by-teacher order, or -1.
    friend int FindXiangmuTeacher(const XiangmuTeacherTable& t, const QString& xiangmu,
                                  const QString& teacher);
    friend int FindXiangmuTeacherByTeacher(const XiangmuTeacherTable& t, const QString& xiangmu,
                                           const QString& teacher);
    friend int FindXiangmuTeacherItemFirst(const XiangmuTeacherTable& t, const QString& xiangmu);
    friend int FindXiangmuTeacherItemLast(const XiangmuTeacherTable& t, const QString& xiangmu);
    friend int FindXiangmuTeacherTeacherFirst(const XiangmuTeacherTable& t, const QString& teacher);
    friend int FindXiangmuTeacherTeacherLast(const XiangmuTeacherTable& t, const QString& teacher);
    // Copies of the record at a position of the by-item / by-teacher order.
    friend jgXiangmu_Teacher GetXiangmuTeacherAt(const XiangmuTeacherTable& t, int index);
    friend jgXiangmu_Teacher GetXiangmuTeacherByTeacherAt(const XiangmuTeacherTable& t, int index);

    // The block: every record in by-item order. Returns the bytes written and sets `count`.
    friend int WriteXiangmuTeacherStream(const XiangmuTeacherTable& t, QByteArray& out, int& count);
    // Empties the table and adds every record of the block. True for a skipped block (inverted range,
    // negative count); false when the block lies outside the file, cannot hold its count or is cut
    // short (the records read before stay).
    friend bool ReadXiangmuTeacherStream(const BlockSource& block, XiangmuTeacherTable& t);

  private:
    // By item then teacher, and by teacher then item.
    exams::PairTable<jgXiangmu_Teacher, &jgXiangmu_Teacher::xiangmu, &jgXiangmu_Teacher::teacher> pairs_;
};

}  // namespace quorvan

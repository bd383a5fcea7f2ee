/*
 * Implements the item-teacher table's free functions as thin forwards to its PairTable member,
 * which keeps a by-item order (FirstOrder) and a by-teacher order (SecondOrder). Finders of a
 * whole pair use Find for a position in the first order and FindBySecond for the second, while the
 * first/last finders and getters address one order directly.
 */
#include "model/xiangmu_teacher_table.h"

#include "model/block_fields.h"

namespace quorvan {

bool jgXiangmu_Teacher::Read(BlockReader& r, jgXiangmu_Teacher& out) { return ReadRuzFields(r, out); }

void jgXiangmu_Teacher::Write(BlockWriter& w) const { WriteRuzFields(w, *this); }

void AssignXiangmuTeacher(XiangmuTeacherTable& t, const QList<jgXiangmu_Teacher>& records) {
    t.pairs_.Assign(records);
}

void AddXiangmuTeacher(XiangmuTeacherTable& t, const jgXiangmu_Teacher& record) { t.pairs_.Add(record); }

bool RemoveXiangmuTeacher(XiangmuTeacherTable& t, const jgXiangmu_Teacher& record) {
    // Takes both item and teacher from the record, so the pair decides what leaves, not either
    // field alone.
    return t.pairs_.Remove(record);
}

int FindXiangmuTeacher(const XiangmuTeacherTable& t, const QString& xiangmu, const QString& teacher) {
    return t.pairs_.Find(xiangmu, teacher);
}

int FindXiangmuTeacherByTeacher(const XiangmuTeacherTable& t, const QString& xiangmu,
                                const QString& teacher) {
    // Same pair as FindXiangmuTeacher, but the position returned is in the by-teacher order.
    return t.pairs_.FindBySecond(xiangmu, teacher);
}

int FindXiangmuTeacherItemFirst(const XiangmuTeacherTable& t, const QString& xiangmu) {
    return t.pairs_.FirstOrder().FirstOfKey(xiangmu);
}

int FindXiangmuTeacherItemLast(const XiangmuTeacherTable& t, const QString& xiangmu) {
    return t.pairs_.FirstOrder().LastOfKey(xiangmu);
}

int FindXiangmuTeacherTeacherFirst(const XiangmuTeacherTable& t, const QString& teacher) {
    return t.pairs_.SecondOrder().FirstOfKey(teacher);
}

int FindXiangmuTeacherTeacherLast(const XiangmuTeacherTable& t, const QString& teacher) {
    return t.pairs_.SecondOrder().LastOfKey(teacher);
}

jgXiangmu_Teacher GetXiangmuTeacherAt(const XiangmuTeacherTable& t, int index) {
    return t.pairs_.FirstOrder().GetAt(index);
}

jgXiangmu_Teacher GetXiangmuTeacherByTeacherAt(const XiangmuTeacherTable& t, int index) {
    return t.pairs_.SecondOrder().GetAt(index);
}

int WriteXiangmuTeacherStream(const XiangmuTeacherTable& t, QByteArray& out, int& count) {
    // Writes the by-item order, the one ItemsByItem exposes, so the block lists records grouped by
    // item.
    return t.pairs_.WriteStream<decltype(t.pairs_)::ByFirst>(out, count);
}

bool ReadXiangmuTeacherStream(const BlockSource& block, XiangmuTeacherTable& t) {
    return t.pairs_.ReadStream(block);
}

}  // namespace quorvan

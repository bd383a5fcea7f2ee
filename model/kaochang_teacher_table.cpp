/*
 * Implements the invigilation table over orders_, four sorted copies of the records. Adding and
 * assigning go straight to orders_. Lookups by record use the by-session order keyed on (session,
 * teacher). Removal finds the record there, copies the stored version, removes it at that
 * position, then removes the entry equal to that copy from the run of its room, teacher and item
 * in the other three orders. Each range finder returns positions valid only for the getter of the
 * same order.
 */
#include "model/kaochang_teacher_table.h"

#include "model/block_fields.h"

namespace quorvan {

bool jgKaochang_Teacher::Read(BlockReader& r, jgKaochang_Teacher& out) { return ReadRuzFields(r, out); }

void jgKaochang_Teacher::Write(BlockWriter& w) const { WriteRuzFields(w, *this); }

void AssignKaochangTeacher(KaochangTeacherTable& t, const QList<jgKaochang_Teacher>& records) {
    t.orders_.Assign(records);
}

void AddKaochangTeacher(KaochangTeacherTable& t, const jgKaochang_Teacher& record) { t.orders_.Add(record); }

bool RemoveKaochangTeacher(KaochangTeacherTable& t, const jgKaochang_Teacher& record) {
    using T = KaochangTeacherTable;
    // Only session and teacher are compared, so a record with another room or item still matches.
    const int at = FindKaochangTeacher(t, record);
    if (at < 0) return false;
    // The stored copy, not the argument, gives the room and item that locate the runs in the other
    // orders. It is taken before any removal.
    const jgKaochang_Teacher stored = GetKaochangTeacherAt(t, at);
    // Full equality picks the exact entry inside a run, where several records can share the run's
    // key.
    const auto same = [&stored](const jgKaochang_Teacher& r) { return r == stored; };
    // The position came from the by-session order, so it can be removed there directly.
    t.orders_.In<T::BySession>().RemoveAt(at);
    exams::RemoveFromRun(t.orders_.In<T::ByRoom>(), stored.kaochang, same);
    exams::RemoveFromRun(t.orders_.In<T::ByTeacher>(), stored.teacher, same);
    exams::RemoveFromRun(t.orders_.In<T::ByItem>(), stored.xiangmu, same);
    return true;
}

int FindKaochangTeacher(const KaochangTeacherTable& t, const jgKaochang_Teacher& record) {
    return exams::FindPair(t.orders_.In<KaochangTeacherTable::BySession>(), record.changci, record.teacher);
}

bool ContainsKaochangTeacher(const jgKaochang_Teacher& record, const KaochangTeacherTable& t) {
    return FindKaochangTeacher(t, record) >= 0;
}

bool IsTeacherBusyInSession(const KaochangTeacherTable& t, const QString& changci, const QString& teacher) {
    // The same search as FindKaochangTeacher, without first building a record.
    return exams::FindPair(t.orders_.In<KaochangTeacherTable::BySession>(), changci, teacher) >= 0;
}

int CountKaochangTeacherOfTeacher(const KaochangTeacherTable& t, const QString& teacher) {
    // The teacher is the first key field of the by-teacher order, so the teacher's records form
    // one run. For example, a teacher in sessions S1 and S2 has a run of two, giving 2.
    return exams::CountRun(t.orders_.In<KaochangTeacherTable::ByTeacher>(), teacher);
}

jgKaochang_Teacher GetKaochangTeacherAt(const KaochangTeacherTable& t, int index) {
    // Uses by-session positions, as FindKaochangTeacher returns.
    return t.orders_.In<KaochangTeacherTable::BySession>().GetAt(index);
}

int FindKaochangTeacherRoomFirst(const KaochangTeacherTable& t, const QString& kaochang) {
    return t.orders_.In<KaochangTeacherTable::ByRoom>().FirstOfKey(kaochang);
}

int FindKaochangTeacherRoomLast(const KaochangTeacherTable& t, const QString& kaochang) {
    return t.orders_.In<KaochangTeacherTable::ByRoom>().LastOfKey(kaochang);
}

jgKaochang_Teacher GetKaochangTeacherRoomAt(const KaochangTeacherTable& t, int index) {
    return t.orders_.In<KaochangTeacherTable::ByRoom>().GetAt(index);
}

int FindKaochangTeacherTeacherFirst(const KaochangTeacherTable& t, const QString& teacher) {
    return t.orders_.In<KaochangTeacherTable::ByTeacher>().FirstOfKey(teacher);
}

int FindKaochangTeacherTeacherLast(const KaochangTeacherTable& t, const QString& teacher) {
    return t.orders_.In<KaochangTeacherTable::ByTeacher>().LastOfKey(teacher);
}

jgKaochang_Teacher GetKaochangTeacherTeacherAt(const KaochangTeacherTable& t, int index) {
    return t.orders_.In<KaochangTeacherTable::ByTeacher>().GetAt(index);
}

int FindKaochangTeacherItemFirst(const KaochangTeacherTable& t, const QString& xiangmu) {
    return t.orders_.In<KaochangTeacherTable::ByItem>().FirstOfKey(xiangmu);
}

int FindKaochangTeacherItemLast(const KaochangTeacherTable& t, const QString& xiangmu) {
    return t.orders_.In<KaochangTeacherTable::ByItem>().LastOfKey(xiangmu);
}

jgKaochang_Teacher GetKaochangTeacherItemAt(const KaochangTeacherTable& t, int index) {
    return t.orders_.In<KaochangTeacherTable::ByItem>().GetAt(index);
}

int WriteKaochangTeacherStream(const KaochangTeacherTable& t, QByteArray& out, int& count) {
    // The block lists records in by-session order.
    return t.orders_.WriteStream<KaochangTeacherTable::BySession>(out, count);
}

bool ReadKaochangTeacherStream(const BlockSource& block, KaochangTeacherTable& t) {
    return t.orders_.ReadStream(block);
}

}  // namespace quorvan

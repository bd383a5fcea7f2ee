/*
 * Holds the invigilation records (session, room, item, teacher) in four sorted arrays of the same
 * records, ordered by session then teacher, by room, by item and by teacher; assignment and
 * insertion change all four together. A record is identified by its session and teacher alone,
 * because finding, containment and the busy test all run the same pair search on bySession_. A
 * position from a First/Last function belongs to the array it searched and must be read back with
 * the matching Get function. The stream is written in session order, and reading rebuilds all four
 * arrays.
 */
#include "exams/kaochang_teacher_table.h"

#include "exams/exam_lists.h"
#include "model/block_io.h"

namespace quorvan {

bool jgKaochang_Teacher::Read(BlockReader& r, jgKaochang_Teacher& out) {
    return r.Text(out.changci) && r.Text(out.kaochang) && r.Text(out.xiangmu) && r.Text(out.teacher);
}

void jgKaochang_Teacher::Write(BlockWriter& w) const {
    w.Text(changci);
    w.Text(kaochang);
    w.Text(xiangmu);
    w.Text(teacher);
}

void AssignKaochangTeacher(KaochangTeacherTable& t, const QList<jgKaochang_Teacher>& records) {
    t.bySession_.AssignRecords(records, Tie::kBeforeEqual);
    t.byRoom_.AssignRecords(records, Tie::kBeforeEqual);
    t.byItem_.AssignRecords(records, Tie::kBeforeEqual);
    t.byTeacher_.AssignRecords(records, Tie::kBeforeEqual);
}

void AddKaochangTeacher(KaochangTeacherTable& t, const jgKaochang_Teacher& record) {
    t.bySession_.InsertRecord(record, Tie::kBeforeEqual);
    t.byRoom_.InsertRecord(record, Tie::kBeforeEqual);
    t.byItem_.InsertRecord(record, Tie::kBeforeEqual);
    t.byTeacher_.InsertRecord(record, Tie::kBeforeEqual);
}

bool RemoveKaochangTeacher(KaochangTeacherTable& t, const jgKaochang_Teacher& record) {
    const int at = FindKaochangTeacher(t, record);
    if (at < 0) return false;
    // The stored record is copied before RemoveAt invalidates position `at`. Its fields, not those
    // of `record`, pick the runs, so a call that matches on session and teacher but differs in
    // room or item still removes the stored record.
    const jgKaochang_Teacher stored = t.bySession_.GetAt(at);
    const auto same = [&stored](const jgKaochang_Teacher& r) { return r == stored; };
    t.bySession_.RemoveAt(at);
    // Each run loses only the first record equal to the stored one, so of two identical records
    // just one leaves each array.
    exams::RemoveFromRun(t.byRoom_, stored.kaochang, same);
    exams::RemoveFromRun(t.byTeacher_, stored.teacher, same);
    exams::RemoveFromRun(t.byItem_, stored.xiangmu, same);
    return true;
}

int FindKaochangTeacher(const KaochangTeacherTable& t, const jgKaochang_Teacher& record) {
    return exams::FindPair(t.bySession_, record.changci, record.teacher);
}

bool ContainsKaochangTeacher(const jgKaochang_Teacher& record, const KaochangTeacherTable& t) {
    return FindKaochangTeacher(t, record) >= 0;
}

bool IsTeacherBusyInSession(const KaochangTeacherTable& t, const QString& changci, const QString& teacher) {
    return exams::FindPair(t.bySession_, changci, teacher) >= 0;
}

int CountKaochangTeacherOfTeacher(const KaochangTeacherTable& t, const QString& teacher) {
    // The length of the teacher's run in byTeacher_: e.g. 3 when the teacher has three records, 0
    // when none.
    return exams::CountRun(t.byTeacher_, teacher);
}

jgKaochang_Teacher GetKaochangTeacherAt(const KaochangTeacherTable& t, int index) {
    return t.bySession_.GetAt(index);
}

int FindKaochangTeacherRoomFirst(const KaochangTeacherTable& t, const QString& kaochang) {
    return t.byRoom_.FirstOfKey(kaochang);
}

int FindKaochangTeacherRoomLast(const KaochangTeacherTable& t, const QString& kaochang) {
    return t.byRoom_.LastOfKey(kaochang);
}

jgKaochang_Teacher GetKaochangTeacherRoomAt(const KaochangTeacherTable& t, int index) {
    return t.byRoom_.GetAt(index);
}

int FindKaochangTeacherTeacherFirst(const KaochangTeacherTable& t, const QString& teacher) {
    return t.byTeacher_.FirstOfKey(teacher);
}

int FindKaochangTeacherTeacherLast(const KaochangTeacherTable& t, const QString& teacher) {
    return t.byTeacher_.LastOfKey(teacher);
}

jgKaochang_Teacher GetKaochangTeacherTeacherAt(const KaochangTeacherTable& t, int index) {
    return t.byTeacher_.GetAt(index);
}

int FindKaochangTeacherItemFirst(const KaochangTeacherTable& t, const QString& xiangmu) {
    return t.byItem_.FirstOfKey(xiangmu);
}

int FindKaochangTeacherItemLast(const KaochangTeacherTable& t, const QString& xiangmu) {
    return t.byItem_.LastOfKey(xiangmu);
}

jgKaochang_Teacher GetKaochangTeacherItemAt(const KaochangTeacherTable& t, int index) {
    return t.byItem_.GetAt(index);
}

int WriteKaochangTeacherStream(const KaochangTeacherTable& t, QByteArray& out, int& count) {
    // Only the session order is written; the other three orders are rebuilt from it on reading.
    return WriteBlock(t.bySession_.Items(), out, count);
}

bool ReadKaochangTeacherStream(const BlockSource& block, KaochangTeacherTable& t) {
    return ReadBlockSortedOnce<jgKaochang_Teacher>(
        block, jgKaochang_Teacher::kMinBlockBytes, &jgKaochang_Teacher::Read,
        [&t](const QList<jgKaochang_Teacher>& records) { AssignKaochangTeacher(t, records); });
}

}  // namespace quorvan

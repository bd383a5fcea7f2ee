/*
 * Keeps records of item, session and room with a teacher count in three sorted lists holding the
 * same records: by room, by item and by session. Assign, add and remove touch all three so they
 * stay in step. Session and room lookups use the session list, item and room ranges use the other
 * two, and the stream writes the item order and rebuilds everything on reading.
 */
#include "exams/xiangmu_kaochang_table.h"

#include "exams/exam_lists.h"
#include "model/block_io.h"

namespace quorvan {

// Fields are read in Write's order; the && chain stops at the first failed read.
bool jgXiangmu_Kaochang::Read(BlockReader& r, jgXiangmu_Kaochang& out) {
    return r.Text(out.xiangmu) && r.Text(out.changci) && r.Text(out.kaochang) && r.Int32(out.teacher_num);
}

void jgXiangmu_Kaochang::Write(BlockWriter& w) const {
    w.Text(xiangmu);
    w.Text(changci);
    w.Text(kaochang);
    w.Int32(teacher_num);
}

// All three lists use the same tie rule, as AddXiangmuKaochang does, so assigned and added records
// order alike.
void AssignXiangmuKaochang(XiangmuKaochangTable& t, const QList<jgXiangmu_Kaochang>& records) {
    t.byRoom_.AssignRecords(records, Tie::kBeforeEqual);
    t.byItem_.AssignRecords(records, Tie::kBeforeEqual);
    t.bySession_.AssignRecords(records, Tie::kBeforeEqual);
}

void AddXiangmuKaochang(XiangmuKaochangTable& t, const jgXiangmu_Kaochang& record) {
    t.byRoom_.InsertRecord(record, Tie::kBeforeEqual);
    t.byItem_.InsertRecord(record, Tie::kBeforeEqual);
    t.bySession_.InsertRecord(record, Tie::kBeforeEqual);
}

bool RemoveXiangmuKaochang(XiangmuKaochangTable& t, jgXiangmu_Kaochang& record) {
    const int at = FindXiangmuKaochangSessionRoom(t, record.changci, record.kaochang);
    if (at < 0) return false;
    // The caller's record need only carry session and room; it is overwritten with the stored
    // record, whose item and room then locate the runs in the other two lists.
    record = t.bySession_.GetAt(at);
    t.bySession_.RemoveAt(at);
    const auto samePair = [&record](const jgXiangmu_Kaochang& r) {
        return r.changci == record.changci && r.kaochang == record.kaochang;
    };
    // Within each run the lambda matches session and room, so only the copy of this record is
    // removed.
    exams::RemoveFromRun(t.byItem_, record.xiangmu, samePair);
    exams::RemoveFromRun(t.byRoom_, record.kaochang, samePair);
    return true;
}

bool FindXiangmuKaochang(const jgXiangmu_Kaochang& record, const XiangmuKaochangTable& t) {
    return FindXiangmuKaochangSessionRoom(t, record.changci, record.kaochang) >= 0;
}

int FindXiangmuKaochangSessionRoom(const XiangmuKaochangTable& t, const QString& changci,
                                   const QString& kaochang) {
    return exams::FindPair(t.bySession_, changci, kaochang);
}

int FindXiangmuKaochangItemFirst(const XiangmuKaochangTable& t, const QString& xiangmu) {
    return t.byItem_.FirstOfKey(xiangmu);
}

int FindXiangmuKaochangItemLast(const XiangmuKaochangTable& t, const QString& xiangmu) {
    return t.byItem_.LastOfKey(xiangmu);
}

int FindXiangmuKaochangRoomFirst(const XiangmuKaochangTable& t, const QString& kaochang) {
    return t.byRoom_.FirstOfKey(kaochang);
}

int FindXiangmuKaochangRoomLast(const XiangmuKaochangTable& t, const QString& kaochang) {
    return t.byRoom_.LastOfKey(kaochang);
}

jgXiangmu_Kaochang GetXiangmuKaochangAt(const XiangmuKaochangTable& t, int index) {
    return t.byItem_.GetAt(index);
}

jgXiangmu_Kaochang GetXiangmuKaochangRoomAt(const XiangmuKaochangTable& t, int index) {
    return t.byRoom_.GetAt(index);
}

jgXiangmu_Kaochang GetXiangmuKaochangSessionAt(const XiangmuKaochangTable& t, int index) {
    return t.bySession_.GetAt(index);
}

// Only the item-ordered list is written; the other two orders are rebuilt from it when read.
int WriteXiangmuKaochangStream(const XiangmuKaochangTable& t, QByteArray& out, int& count) {
    return WriteBlock(t.byItem_.Items(), out, count);
}

// The records read go to AssignXiangmuKaochang, which rebuilds all three lists from them.
bool ReadXiangmuKaochangStream(const BlockSource& block, XiangmuKaochangTable& t) {
    return ReadBlockSortedOnce<jgXiangmu_Kaochang>(
        block, jgXiangmu_Kaochang::kMinBlockBytes, &jgXiangmu_Kaochang::Read,
        [&t](const QList<jgXiangmu_Kaochang>& records) { AssignXiangmuKaochang(t, records); });
}

}  // namespace quorvan

/*
 * Implements the exam-item room table's free functions by forwarding to one ExamOrders member that
 * keeps the by-item, by-room and by-session orders together. Adding, assigning and reading work on
 * orders_ as a whole, while finders and getters pick one order through In<>. Removal finds the
 * record by (session, room) in the by-session order. It then removes that record from the other
 * two orders by passing its item or room as the key and the same pair as the test.
 */
#include "model/xiangmu_kaochang_table.h"

#include "model/block_fields.h"

namespace quorvan {

bool jgXiangmu_Kaochang::Read(BlockReader& r, jgXiangmu_Kaochang& out) { return ReadRuzFields(r, out); }

void jgXiangmu_Kaochang::Write(BlockWriter& w) const { WriteRuzFields(w, *this); }

void AssignXiangmuKaochang(XiangmuKaochangTable& t, const QList<jgXiangmu_Kaochang>& records) {
    t.orders_.Assign(records);
}

void AddXiangmuKaochang(XiangmuKaochangTable& t, const jgXiangmu_Kaochang& record) { t.orders_.Add(record); }

bool RemoveXiangmuKaochang(XiangmuKaochangTable& t, jgXiangmu_Kaochang& record) {
    // The lookup uses only changci and kaochang, the by-session key, so the caller's xiangmu and
    // teacher_num play no part in choosing what leaves.
    const int at = FindXiangmuKaochangSessionRoom(t, record.changci, record.kaochang);
    if (at < 0) return false;
    // Overwrites the caller's record with the stored one before any removal, so the item and room
    // used below as keys come from the stored record, not from whatever the caller passed.
    record = GetXiangmuKaochangSessionAt(t, at);
    t.orders_.In<XiangmuKaochangTable::BySession>().RemoveAt(at);
    const auto samePair = [&record](const jgXiangmu_Kaochang& r) {
        return r.changci == record.changci && r.kaochang == record.kaochang;
    };
    // The item or room alone may fit several records, so samePair matches session and room to pick
    // the one record that left the by-session order.
    exams::RemoveFromRun(t.orders_.In<XiangmuKaochangTable::ByItem>(), record.xiangmu, samePair);
    exams::RemoveFromRun(t.orders_.In<XiangmuKaochangTable::ByRoom>(), record.kaochang, samePair);
    return true;
}

bool FindXiangmuKaochang(const jgXiangmu_Kaochang& record, const XiangmuKaochangTable& t) {
    return FindXiangmuKaochangSessionRoom(t, record.changci, record.kaochang) >= 0;
}

int FindXiangmuKaochangSessionRoom(const XiangmuKaochangTable& t, const QString& changci,
                                   const QString& kaochang) {
    return exams::FindPair(t.orders_.In<XiangmuKaochangTable::BySession>(), changci, kaochang);
}

int FindXiangmuKaochangItemFirst(const XiangmuKaochangTable& t, const QString& xiangmu) {
    return t.orders_.In<XiangmuKaochangTable::ByItem>().FirstOfKey(xiangmu);
}

int FindXiangmuKaochangItemLast(const XiangmuKaochangTable& t, const QString& xiangmu) {
    return t.orders_.In<XiangmuKaochangTable::ByItem>().LastOfKey(xiangmu);
}

int FindXiangmuKaochangRoomFirst(const XiangmuKaochangTable& t, const QString& kaochang) {
    return t.orders_.In<XiangmuKaochangTable::ByRoom>().FirstOfKey(kaochang);
}

int FindXiangmuKaochangRoomLast(const XiangmuKaochangTable& t, const QString& kaochang) {
    return t.orders_.In<XiangmuKaochangTable::ByRoom>().LastOfKey(kaochang);
}

jgXiangmu_Kaochang GetXiangmuKaochangAt(const XiangmuKaochangTable& t, int index) {
    return t.orders_.In<XiangmuKaochangTable::ByItem>().GetAt(index);
}

jgXiangmu_Kaochang GetXiangmuKaochangRoomAt(const XiangmuKaochangTable& t, int index) {
    return t.orders_.In<XiangmuKaochangTable::ByRoom>().GetAt(index);
}

jgXiangmu_Kaochang GetXiangmuKaochangSessionAt(const XiangmuKaochangTable& t, int index) {
    return t.orders_.In<XiangmuKaochangTable::BySession>().GetAt(index);
}

int WriteXiangmuKaochangStream(const XiangmuKaochangTable& t, QByteArray& out, int& count) {
    // Written in by-item order; the reader rebuilds all three orders from this one sequence.
    return t.orders_.WriteStream<XiangmuKaochangTable::ByItem>(out, count);
}

bool ReadXiangmuKaochangStream(const BlockSource& block, XiangmuKaochangTable& t) {
    return t.orders_.ReadStream(block);
}

}  // namespace quorvan

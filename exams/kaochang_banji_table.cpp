/*
 * Keeps the room–class seating records in two sorted arrays that hold the same records: byRoom_ is
 * ordered by room then class, byClass_ by class then room. Every assignment and insertion changes
 * both arrays. Each Find or First/Last function returns a position in one of the two arrays, and
 * only the Get function reading that same array may use it. Records are stored as class, room,
 * count; the stream is written in class order, and reading rebuilds both orders.
 */
#include "exams/kaochang_banji_table.h"

#include "exams/exam_lists.h"
#include "model/block_io.h"

namespace quorvan {

bool jgKaochang_Banji::Read(BlockReader& r, jgKaochang_Banji& out) {
    // The fields are read in the order Write emits them; && stops at the first failed read,
    // leaving the later fields of `out` untouched.
    return r.Text(out.banji) && r.Text(out.kaochang) && r.Int32(out.renshu);
}

void jgKaochang_Banji::Write(BlockWriter& w) const {
    w.Text(banji);
    w.Text(kaochang);
    w.Int32(renshu);
}

void AssignKaochangBanji(KaochangBanjiTable& t, const QList<jgKaochang_Banji>& records) {
    t.byClass_.AssignRecords(records, Tie::kBeforeEqual);
    t.byRoom_.AssignRecords(records, Tie::kBeforeEqual);
}

void AddKaochangBanji(KaochangBanjiTable& t, const jgKaochang_Banji& record) {
    t.byClass_.InsertRecord(record, Tie::kBeforeEqual);
    t.byRoom_.InsertRecord(record, Tie::kBeforeEqual);
}

// The two arrays are searched separately, so a record found in only one of them is still removed
// there and the result is true.
bool RemoveKaochangBanji(KaochangBanjiTable& t, const jgKaochang_Banji& record) {
    const int inRoom = FindKaochangBanji(t, record.kaochang, record.banji);
    const int inClass = FindKaochangBanjiByClass(t, record.kaochang, record.banji);
    if (inRoom >= 0) t.byRoom_.RemoveAt(inRoom);
    if (inClass >= 0) t.byClass_.RemoveAt(inClass);
    return inRoom >= 0 || inClass >= 0;
}

int FindKaochangBanji(const KaochangBanjiTable& t, const QString& kaochang, const QString& banji) {
    return exams::FindPair(t.byRoom_, kaochang, banji);
}

int FindKaochangBanjiByClass(const KaochangBanjiTable& t, const QString& kaochang, const QString& banji) {
    // The arguments arrive as (room, class), but byClass_ is keyed class first, so they are passed
    // in swapped order.
    return exams::FindPair(t.byClass_, banji, kaochang);
}

int FindKaochangInfoById(const KaochangBanjiTable& t, const QString& kaochang) {
    return t.byRoom_.FindKey(kaochang);
}

jgKaochang_Banji GetKaochangInfoAt(const KaochangBanjiTable& t, int index) { return t.byRoom_.GetAt(index); }

int FindKaochangBanjiRoomFirst(const KaochangBanjiTable& t, const QString& kaochang) {
    return t.byRoom_.FirstOfKey(kaochang);
}

int FindKaochangBanjiRoomLast(const KaochangBanjiTable& t, const QString& kaochang) {
    return t.byRoom_.LastOfKey(kaochang);
}

int FindKaochangBanjiClassFirst(const KaochangBanjiTable& t, const QString& banji) {
    return t.byClass_.FirstOfKey(banji);
}

int FindKaochangBanjiClassLast(const KaochangBanjiTable& t, const QString& banji) {
    return t.byClass_.LastOfKey(banji);
}

jgKaochang_Banji GetKaochangBanjiClassAt(const KaochangBanjiTable& t, int index) {
    return t.byClass_.GetAt(index);
}

int WriteKaochangBanjiStream(const KaochangBanjiTable& t, QByteArray& out, int& count) {
    return WriteBlock(t.byClass_.Items(), out, count);
}

bool ReadKaochangBanjiStream(const BlockSource& block, KaochangBanjiTable& t) {
    return ReadBlockSortedOnce<jgKaochang_Banji>(
        block, jgKaochang_Banji::kMinBlockBytes, &jgKaochang_Banji::Read,
        [&t](const QList<jgKaochang_Banji>& records) { AssignKaochangBanji(t, records); });
}

}  // namespace quorvan

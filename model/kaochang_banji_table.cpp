/*
 * Implements the room-class table by handing each operation to the pair table pairs_, which keeps
 * one copy of the records sorted by room then class and one sorted by class then room. Finders and
 * getters pick one of the two through FirstOrder or SecondOrder, so a position is only meaningful
 * in the order it came from. Records move to and from a block through the field list declared in
 * RecordFields.
 */
#include "model/kaochang_banji_table.h"

#include "model/block_fields.h"

namespace quorvan {

// Reads the fields in the order the field list gives; false when the reader cannot supply them.
bool jgKaochang_Banji::Read(BlockReader& r, jgKaochang_Banji& out) { return ReadRuzFields(r, out); }

void jgKaochang_Banji::Write(BlockWriter& w) const { WriteRuzFields(w, *this); }

void AssignKaochangBanji(KaochangBanjiTable& t, const QList<jgKaochang_Banji>& records) {
    t.pairs_.Assign(records);
}

void AddKaochangBanji(KaochangBanjiTable& t, const jgKaochang_Banji& record) { t.pairs_.Add(record); }

bool RemoveKaochangBanji(KaochangBanjiTable& t, const jgKaochang_Banji& record) {
    return t.pairs_.Remove(record);
}

int FindKaochangBanji(const KaochangBanjiTable& t, const QString& kaochang, const QString& banji) {
    return t.pairs_.Find(kaochang, banji);
}

// FindBySecond searches the by-class order, so the position suits GetKaochangBanjiClassAt, not
// GetKaochangInfoAt.
int FindKaochangBanjiByClass(const KaochangBanjiTable& t, const QString& kaochang, const QString& banji) {
    return t.pairs_.FindBySecond(kaochang, banji);
}

// Shares its name with the room table's finder; the table type picks the overload.
int FindKaochangInfoById(const KaochangBanjiTable& t, const QString& kaochang) {
    return t.pairs_.FirstOrder().FindKey(kaochang);
}

jgKaochang_Banji GetKaochangInfoAt(const KaochangBanjiTable& t, int index) {
    return t.pairs_.FirstOrder().GetAt(index);
}

// With the matching last finder, this gives an inclusive range of the room's records in the
// by-room order.
int FindKaochangBanjiRoomFirst(const KaochangBanjiTable& t, const QString& kaochang) {
    return t.pairs_.FirstOrder().FirstOfKey(kaochang);
}

int FindKaochangBanjiRoomLast(const KaochangBanjiTable& t, const QString& kaochang) {
    return t.pairs_.FirstOrder().LastOfKey(kaochang);
}

int FindKaochangBanjiClassFirst(const KaochangBanjiTable& t, const QString& banji) {
    return t.pairs_.SecondOrder().FirstOfKey(banji);
}

int FindKaochangBanjiClassLast(const KaochangBanjiTable& t, const QString& banji) {
    return t.pairs_.SecondOrder().LastOfKey(banji);
}

jgKaochang_Banji GetKaochangBanjiClassAt(const KaochangBanjiTable& t, int index) {
    return t.pairs_.SecondOrder().GetAt(index);
}

int WriteKaochangBanjiStream(const KaochangBanjiTable& t, QByteArray& out, int& count) {
    // The template argument picks the by-class order, so the block lists records class first.
    return t.pairs_.WriteStream<decltype(t.pairs_)::BySecond>(out, count);
}

bool ReadKaochangBanjiStream(const BlockSource& block, KaochangBanjiTable& t) {
    return t.pairs_.ReadStream(block);
}

}  // namespace quorvan

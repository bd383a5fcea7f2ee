/*
 * Implements the room table as two keyed lists, byId_ and byName_, holding the same rooms. Every
 * change goes to both lists, so they always hold the same set in different orders. Removal goes by
 * id: it finds the room in byId_, takes its stored name to reach the right run in byName_, and
 * removes the entry there whose id matches. Replacement is a removal followed by an add, and
 * reading a block gathers all rooms before one assignment.
 */
#include "model/kaochang_info_table.h"

#include "model/block_fields.h"
#include "model/block_io.h"
#include "model/exam_lists.h"

namespace quorvan {

bool jgKaochangInfo::Read(BlockReader& r, jgKaochangInfo& out) { return ReadRuzFields(r, out); }

void jgKaochangInfo::Write(BlockWriter& w) const { WriteRuzFields(w, *this); }

void AssignKaochangInfo(KaochangInfoTable& t, const QList<jgKaochangInfo>& records) {
    // kFileOrder keeps rooms of an equal key in the given order, which is where kAfterEqual in
    // AddKaochangInfo would put them.
    t.byId_.AssignRecords(records, kFileOrder);
    t.byName_.AssignRecords(records, kFileOrder);
}

bool AddKaochangInfo(KaochangInfoTable& t, const jgKaochangInfo& room) {
    t.byId_.InsertRecord(room, Tie::kAfterEqual);
    t.byName_.InsertRecord(room, Tie::kAfterEqual);
    return true;
}

bool RemoveKaochangInfo(KaochangInfoTable& t, const QString& id) {
    const int at = t.byId_.FindKey(id);
    if (at < 0) return false;
    // The name is copied first because byName_ can only be searched by name.
    const QString name = t.byId_.GetAt(at).name;
    // Rooms may share a name, so the run is searched for the entry with this id.
    exams::RemoveFromRun(t.byName_, name, [&id](const jgKaochangInfo& r) { return r.id == id; });
    t.byId_.RemoveAt(at);
    return true;
}

bool ReplaceKaochangInfo(KaochangInfoTable& t, const jgKaochangInfo& room) {
    // Removing first lets a changed name land at its new place in byName_.
    const bool replaced = RemoveKaochangInfo(t, room.id);
    AddKaochangInfo(t, room);
    return replaced;
}

int FindKaochangInfoById(const KaochangInfoTable& t, const QString& id) { return t.byId_.FindKey(id); }

jgKaochangInfo GetKaochangInfoAt(const KaochangInfoTable& t, int index) { return t.byId_.GetAt(index); }

jgKaochangInfo GetKaochangInfoById(const KaochangInfoTable& t, const QString& id) {
    // For an absent id FindKey gives -1, which GetAt turns into a default room.
    return t.byId_.GetAt(t.byId_.FindKey(id));
}

int FindKaochangInfoByName(const KaochangInfoTable& t, const QString& name) {
    return t.byName_.FirstOfKey(name);
}

int FindKaochangInfoByNameLast(const KaochangInfoTable& t, const QString& name) {
    return t.byName_.LastOfKey(name);
}

int WriteKaochangInfoStream(const KaochangInfoTable& t, QByteArray& out, int& count) {
    return WriteBlock(t.byId_.Items(), out, count);
}

bool ReadKaochangInfoStream(const BlockSource& block, KaochangInfoTable& t) {
    return ReadBlockSortedOnce<jgKaochangInfo>(
        block, jgKaochangInfo::kMinBlockBytes, &jgKaochangInfo::Read,
        [&t](const QList<jgKaochangInfo>& records) { AssignKaochangInfo(t, records); });
}

}  // namespace quorvan

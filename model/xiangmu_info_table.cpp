/*
 * Keeps the exam items in three KeyedList orders: by id, by name and by session. Every add, assign
 * and remove changes all three so they hold the same records. Lookups by id use byId_, and name
 * and session lookups use the other two. Writing emits the by-id order, and reading collects the
 * records and assigns them in one sorted pass.
 */
#include "model/xiangmu_info_table.h"

#include "model/block_fields.h"
#include "model/block_io.h"
#include "model/exam_lists.h"

namespace quorvan {

// Read and Write go through the field helpers driven by RecordFields<jgXiangmuInfo>.
bool jgXiangmuInfo::Read(BlockReader& r, jgXiangmuInfo& out) { return ReadRuzFields(r, out); }

void jgXiangmuInfo::Write(BlockWriter& w) const { WriteRuzFields(w, *this); }

void AssignXiangmuInfo(XiangmuInfoTable& t, const QList<jgXiangmuInfo>& records) {
    // kFileOrder keeps records with equal keys in the order given.
    t.byId_.AssignRecords(records, kFileOrder);
    t.byName_.AssignRecords(records, kFileOrder);
    t.bySession_.AssignRecords(records, kFileOrder);
}

bool AddXiangmuInfo(XiangmuInfoTable& t, const jgXiangmuInfo& item) {
    t.byId_.InsertRecord(item, Tie::kAfterEqual);
    t.byName_.InsertRecord(item, Tie::kAfterEqual);
    // Unlike the other two orders, a new item goes before existing items of an equal session.
    t.bySession_.InsertRecord(item, Tie::kBeforeEqual);
    return true;
}

bool RemoveXiangmuInfo(XiangmuInfoTable& t, const QString& id) {
    const int at = t.byId_.FindKey(id);
    if (at < 0) return false;
    // The name and session of the stored record locate its entries in the other two orders.
    const jgXiangmuInfo stored = t.byId_.GetAt(at);
    // Names and sessions can repeat, so within the run of an equal key only the entry with this id
    // is removed.
    const auto sameId = [&id](const jgXiangmuInfo& r) { return r.id == id; };
    exams::RemoveFromRun(t.byName_, stored.name, sameId);
    exams::RemoveFromRun(t.bySession_, stored.changci, sameId);
    // byId_ is changed last, after its index `at` has served the lookups above.
    t.byId_.RemoveAt(at);
    return true;
}

int FindXiangmuInfoById(const XiangmuInfoTable& t, const QString& id) { return t.byId_.FindKey(id); }

jgXiangmuInfo GetXiangmuInfoAt(const XiangmuInfoTable& t, int index) { return t.byId_.GetAt(index); }

jgXiangmuInfo GetXiangmuInfoById(const XiangmuInfoTable& t, const QString& id) {
    // An absent id gives FindKey -1, and GetAt then yields a default item.
    return t.byId_.GetAt(t.byId_.FindKey(id));
}

int FindXiangmuInfoNameFirst(const XiangmuInfoTable& t, const QString& name) {
    return t.byName_.FirstOfKey(name);
}

int FindXiangmuInfoNameLast(const XiangmuInfoTable& t, const QString& name) {
    return t.byName_.LastOfKey(name);
}

int FindXiangmuInfoSessionFirst(const XiangmuInfoTable& t, const QString& changci) {
    return t.bySession_.FirstOfKey(changci);
}

int FindXiangmuInfoSessionLast(const XiangmuInfoTable& t, const QString& changci) {
    return t.bySession_.LastOfKey(changci);
}

jgXiangmuInfo GetXiangmuInfoSessionAt(const XiangmuInfoTable& t, int index) {
    return t.bySession_.GetAt(index);
}

int WriteXiangmuInfoStream(const XiangmuInfoTable& t, QByteArray& out, int& count) {
    // Only the by-id order is written; reading rebuilds the other two.
    return WriteBlock(t.byId_.Items(), out, count);
}

bool ReadXiangmuInfoStream(const BlockSource& block, XiangmuInfoTable& t) {
    // Records are gathered first and handed to AssignXiangmuInfo, so each order is sorted once
    // rather than per insert.
    return ReadBlockSortedOnce<jgXiangmuInfo>(
        block, jgXiangmuInfo::kMinBlockBytes, &jgXiangmuInfo::Read,
        [&t](const QList<jgXiangmuInfo>& records) { AssignXiangmuInfo(t, records); });
}

}  // namespace quorvan

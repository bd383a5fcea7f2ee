#pragma once
// The allowance kinds: the three-order table of the grade shape keyed by `id` and by `name` (and the
// pinyin of `name`, the display order). Block 13: per kind in id order the marked texts `id`, `name`,
// `Jiancheng`, then `xishu` (8 bytes), `color` and `type` (4 bytes each).

#include <QByteArray>
#include <QString>

#include "model/block_io.h"
#include "model/named_table.h"
#include "model/records.h"

namespace quorvan {

struct JintieKeys {
    static const QString& Id(const jgjintie_info& r) { return r.id; }
    static const QString& Name(const jgjintie_info& r) { return r.name; }
};

using JintieInfoTable = NamedTable<jgjintie_info, JintieKeys>;

constexpr int kJintieMinBlockBytes = RuzMinBytes<jgjintie_info>();

void WriteJintieRecord(BlockWriter& w, const jgjintie_info& kind);
bool ReadJintieRecord(BlockReader& r, jgjintie_info& kind);

// Goes after the kinds with an equal key in each order; a repeated id is kept.
inline void InsertJintieInfo(JintieInfoTable& table, const jgjintie_info& kind) { table.Add(kind); }
// False, with no change, when no kind has the id.
inline bool RemoveJintieInfo(JintieInfoTable& table, const QString& id) { return table.Remove(id); }
inline void ResetJintieInfoTable(JintieInfoTable& table, int growStep) { table.Clear(growStep); }
inline void CopyJintieInfoTable(JintieInfoTable& target, const JintieInfoTable& source) {
    if (&target != &source) target = source;
}

inline bool JintieNameExists(const JintieInfoTable& table, const QString& name) {
    return table.LowerBoundByName(name) >= 0;
}
inline int FindJintieIndex(const JintieInfoTable& table, const QString& id) { return table.FindById(id); }
inline int FindJintieNameFirst(const JintieInfoTable& table, const QString& name) {
    return table.LowerBoundByName(name);
}
inline int FindJintieNameLast(const JintieInfoTable& table, const QString& name) {
    return table.UpperBoundByName(name);
}
// First and last position in the display order whose pinyin equals that of the name, -1 when none.
inline int FindJintiePinyinPos(const JintieInfoTable& table, const QString& name) {
    return table.LowerBoundByPinyin(name);
}
inline int FindJintiePinyinLast(const JintieInfoTable& table, const QString& name) {
    return table.UpperBoundByPinyin(name);
}

// Copies; a default kind (amount 1.0, colour 0x6464FF, hours kind 0, empty texts) for an absent id
// or an index outside the order.
inline jgjintie_info GetJintieAt(const JintieInfoTable& table, int index) { return table.GetAt(index); }
inline jgjintie_info GetJintieDisplayAt(const JintieInfoTable& table, int index) {
    return table.GetByPinyinAt(index);
}
inline jgjintie_info GetJintieById(const JintieInfoTable& table, const QString& id) {
    return table.GetById(id);
}

// Every kind in id order; returns the byte count and sets `count`.
int WriteJintieInfoStream(const JintieInfoTable& table, QByteArray& out, int& count);
// Empties the table and inserts every kind of the block, a repeated id included (the reader of the
// oldest files). False on a block that cannot hold its count or ends inside a record, keeping the
// kinds read before; an inverted range or a negative count reads nothing and succeeds.
bool ReadJintieInfoStream(const BlockSource& block, JintieInfoTable& table);

}  // namespace quorvan

#pragma once
// The professional titles are a name-keyed table of the head-teacher kind shape (ZhichengTable, a
// coefficient, an id and names in three orders). Block 16: per title in id order the marked texts `id`,
// `quancheng`, `Jiancheng`, then `xishu` as 8 bytes: 2 × (code units of the texts) + 32 bytes a title.
// These are the title table's own names for the shared operations.

#include <QByteArray>

#include "model/banzhuren_type_set.h"

namespace quorvan {

// Empties the three orders, reserving room for `growStep` titles.
inline void ResetZhichengTable(ZhichengTable& table, int growStep) { table.Clear(growStep); }

// Every title in id order; returns the byte count and sets `count`.
inline int WriteZhichengStream(const ZhichengTable& table, QByteArray& out, int& count) {
    return table.WriteStream(out, count);
}

}  // namespace quorvan

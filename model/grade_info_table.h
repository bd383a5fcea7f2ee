#pragma once
// The grade table and the two tables of the same shape, room kinds and research groups: records of one
// integer and three texts, held by id, by full name and by the pinyin of the full name, with one block
// layout (blocks 4, 11 and 14): the marked texts `id`, `quancheng`, `Jiancheng`, then the integer as
// 4 bytes. The table refuses no repeated id; callers look the id up first. Every operation below serves
// the three tables alike.

#include <QByteArray>
#include <QString>
#include <cstdint>

#include "model/block_fields.h"
#include "model/named_table.h"
#include "model/records.h"

namespace quorvan {

// Where a record of this shape keeps its integer.
template <class R>
struct GradeShape;
template <>
struct GradeShape<jgGradeInfo> {
    static constexpr auto kNumber = &jgGradeInfo::banjinum;
};
template <>
struct GradeShape<jgJiaoshiInfo> {
    static constexpr auto kNumber = &jgJiaoshiInfo::num;
};
template <>
struct GradeShape<jgJiaoyanInfo> {
    static constexpr auto kNumber = &jgJiaoyanInfo::type;
};

template <class R>
concept GradeShaped = requires {
    GradeShape<R>::kNumber;
};

template <class R>
using GradeShapeTable = NamedTable<R, QuanchengKeys<R>>;

using GradeInfoTable = GradeShapeTable<jgGradeInfo>;
using JiaoshiInfoTable = GradeShapeTable<jgJiaoshiInfo>;
using JiaoyanInfoTable = GradeShapeTable<jgJiaoyanInfo>;

// The bytes of a record in its block at least, alike for the three shapes.
constexpr int kGradeShapeMinBlockBytes = RuzMinBytes<jgGradeInfo>();
static_assert(RuzMinBytes<jgJiaoshiInfo>() == kGradeShapeMinBlockBytes);
static_assert(RuzMinBytes<jgJiaoyanInfo>() == kGradeShapeMinBlockBytes);

// A record in its block: its fields in their block order (its table's places).
template <GradeShaped R>
void WriteGradeShapeRecord(BlockWriter& w, const R& r) {
    WriteRuzFields(w, r);
}

template <GradeShaped R>
bool ReadGradeShapeRecord(BlockReader& r, R& out) {
    return ReadRuzFields(r, out);
}

// Inserting, removing, replacing -------------------------------------------------------------------

// Goes after the records with an equal key in each order; a repeated id is kept.
template <GradeShaped R>
void InsertGradeInfo(GradeShapeTable<R>& table, const R& record) {
    table.Add(record);
}

// False, with no change, when no record has the id.
template <GradeShaped R>
bool RemoveGradeInfo(GradeShapeTable<R>& table, const QString& id) {
    return table.Remove(id);
}

// Removes the record with the record's id and inserts the record; false, with no change, when the id
// is absent.
template <GradeShaped R>
bool ModifyGradeInfo(GradeShapeTable<R>& table, const R& record) {
    if (!table.Remove(record.id)) return false;
    table.Add(record);
    return true;
}

// Empties the three orders, reserving room for `growStep` records.
template <GradeShaped R>
void ResetJiaoshiInfoTable(GradeShapeTable<R>& table, int growStep) {
    table.Clear(growStep);
}

template <GradeShaped R>
void CopyGradeInfoTable(GradeShapeTable<R>& target, const GradeShapeTable<R>& source) {
    if (&target != &source) target = source;
}

template <GradeShaped R>
GradeShapeTable<R> CloneGradeInfoTable(const GradeShapeTable<R>& source) {
    return source;
}

// Lookups ------------------------------------------------------------------------------------------

// Position in the id order, -1 when absent.
template <GradeShaped R>
int FindGradeIndex(const GradeShapeTable<R>& table, const QString& id) {
    return table.FindById(id);
}

// The record with the id; a default record when absent.
template <GradeShaped R>
R GetGradeById(const GradeShapeTable<R>& table, const QString& id) {
    return table.GetById(id);
}

// Records at a position of the id, name and pinyin (display) orders; a default record outside.
template <GradeShaped R>
R GetGradeAt(const GradeShapeTable<R>& table, int index) {
    return table.GetAt(index);
}
template <GradeShaped R>
R GetJiaoshiByNameAt(const GradeShapeTable<R>& table, int index) {
    return table.GetByNameAt(index);
}
template <GradeShaped R>
R GetGradeDisplayAt(const GradeShapeTable<R>& table, int index) {
    return table.GetByPinyinAt(index);
}

// First and last position of the full name in the name order, -1 when none has it.
template <GradeShaped R>
int FindJiaoshiNameFirst(const GradeShapeTable<R>& table, const QString& name) {
    return table.LowerBoundByName(name);
}
template <GradeShaped R>
int FindJiaoshiNameLast(const GradeShapeTable<R>& table, const QString& name) {
    return table.UpperBoundByName(name);
}

// First and last position in the pinyin order whose pinyin equals that of the text, -1 when none.
template <GradeShaped R>
int FindJiaoyanPinyinPos(const GradeShapeTable<R>& table, const QString& text) {
    return table.LowerBoundByPinyin(text);
}
template <GradeShaped R>
int FindGradePinyinPos(const GradeShapeTable<R>& table, const QString& text) {
    return table.UpperBoundByPinyin(text);
}

// The block -----------------------------------------------------------------------------------------

// Every record in id order; returns the byte count and sets `count`.
template <GradeShaped R>
int WriteGradeInfoStream(const GradeShapeTable<R>& table, QByteArray& out, int& count) {
    return WriteBlockWith(table.ById(), &WriteGradeShapeRecord<R>, out, count);
}

// Empties the table and inserts every record of the block, a repeated id included (the reader of the
// oldest files). False on a block that cannot hold its count or ends inside a record; the records
// read before stay. An inverted range or a negative count reads nothing and succeeds.
template <GradeShaped R>
bool ReadGradeInfoStream(const BlockSource& block, GradeShapeTable<R>& table) {
    return ReadBlockSortedOnce<R>(block, kGradeShapeMinBlockBytes, &ReadGradeShapeRecord<R>,
                                  [&](QList<R> all) { table.Assign(std::move(all)); });
}

// The room-kind and research-group names of the same operations.

inline JiaoshiInfoTable CloneJiaoshiInfoTable(const JiaoshiInfoTable& source) { return source; }
inline bool ReadJiaoshiInfoStream(const BlockSource& block, JiaoshiInfoTable& table) {
    return ReadGradeInfoStream(block, table);
}

inline void InsertJiaoyan(JiaoyanInfoTable& table, const jgJiaoyanInfo& record) { table.Add(record); }
inline bool RemoveJiaoyan(JiaoyanInfoTable& table, const QString& id) { return table.Remove(id); }
inline bool ModifyJiaoyan(JiaoyanInfoTable& table, const jgJiaoyanInfo& record) {
    return ModifyGradeInfo(table, record);
}
inline void ResetJiaoyanTable(JiaoyanInfoTable& table, int growStep) { table.Clear(growStep); }
inline void CopyJiaoyanTable(JiaoyanInfoTable& target, const JiaoyanInfoTable& source) {
    CopyGradeInfoTable(target, source);
}
inline JiaoyanInfoTable CloneJiaoyanTable(const JiaoyanInfoTable& source) { return source; }
inline bool ReadJiaoyanStream(const BlockSource& block, JiaoyanInfoTable& table) {
    return ReadGradeInfoStream(block, table);
}

// The record with the id, for research groups and room kinds; a default record (for a group: type 1,
// empty texts) when absent.
template <GradeShaped R>
R GetJiaoyanById(const GradeShapeTable<R>& table, const QString& id) {
    return table.GetById(id);
}

}  // namespace quorvan

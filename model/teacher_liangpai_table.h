#pragma once
// The teachers' consecutive-period limits: for a teacher and a part of day, the most periods the teacher
// may teach in a row on one day (0 or less: no limit). One array sorted by teacher, then part of day;
// the table is the one the weekly per-part-of-day teacher counts use, so the finders below serve both.

#include <QString>
#include <cstdint>

#include "model/record_fields.h"
#include "model/teacher_constraint_tables.h"

namespace quorvan {

class BlockReader;
class BlockWriter;

struct jgteacher_res_liangpai {
    int32_t wubie = 0;  // part of day: 0 morning reading, 1 morning, 2 afternoon, 3 evening
    int32_t num = 0;    // most periods in a row
    QString teacher;

    // The bytes of a record in its block at least (its table's block places).
    static const int kMinBlockBytes;
    static bool Read(BlockReader& reader, jgteacher_res_liangpai& record);
    void Write(BlockWriter& writer) const;
    friend bool operator==(const jgteacher_res_liangpai&, const jgteacher_res_liangpai&) = default;
};

template <>
struct RecordFields<jgteacher_res_liangpai> {
    using R = jgteacher_res_liangpai;
    static constexpr RecordField<R> kFields[] = {
        {"teacher", &R::teacher, Ruz(0)},
        {"wubie", &R::wubie, Ruz(1)},
        {"num", &R::num, Ruz(2)},
    };
};
inline constexpr int jgteacher_res_liangpai::kMinBlockBytes = RuzMinBytes<jgteacher_res_liangpai>();

// Insert (before equal keys, result the index), Remove and Modify by (teacher, part of day), GetAt,
// Append, WriteStream and ReadStream (records placed in the block's order) are the table's own.
using TeacherLiangpaiTable = TeacherPartLimitTable<jgteacher_res_liangpai, &jgteacher_res_liangpai::wubie>;

// Index of the record of the teacher and part of day, or -1.
template <class R, int32_t R::*Part>
int FindTeacherConsecutiveLimit(const TeacherPartLimitTable<R, Part>& table, const QString& teacher,
                                int32_t part) {
    return table.Find(teacher, part);
}

// Index of / whether there is a record with the key (teacher, part of day) of the given record.
template <class R, int32_t R::*Part>
int FindTeacherLiangpaiRecord(const TeacherPartLimitTable<R, Part>& table, const R& record) {
    return table.Find(record.teacher, record.*Part);
}
template <class R, int32_t R::*Part>
bool FindTeacherLiangpaiOf(const TeacherPartLimitTable<R, Part>& table, const R& record) {
    return FindTeacherLiangpaiRecord(table, record) >= 0;
}

// Lowest / highest index of the teacher's records, or -1.
template <class R, int32_t R::*Part>
int FindTeacherLiangpaiFirst(const TeacherPartLimitTable<R, Part>& table, const QString& teacher) {
    return table.FindFirst(teacher);
}
template <class R, int32_t R::*Part>
int FindTeacherLiangpaiLast(const TeacherPartLimitTable<R, Part>& table, const QString& teacher) {
    return table.FindLast(teacher);
}

// Overwrites the record at the index; false, with no change, outside 0..count-1.
template <class R, int32_t R::*Part>
bool SetTeacherLiangpaiAt(int index, TeacherPartLimitTable<R, Part>& table, const R& record) {
    return table.SetAt(index, record);
}

}  // namespace quorvan

#pragma once
// The one-array teacher constraint tables. Each keeps its records sorted by teacher and a second key
// (a cell code, a day or a part of day), finds them by binary search, and writes its block in array
// order; reading a block places the records in the block's order. No Insert refuses an equal key: a
// new record goes before the records of an equal key, and callers that need unique keys test
// `Contains` first. Removing or modifying an absent key changes nothing and returns false.

#include <QString>
#include <cstdint>
#include <tuple>

#include "model/keyed_list.h"
#include "model/teacher_constraint_records.h"

namespace quorvan {

// What the teacher tables share beyond a subject table: the run of one teacher.
template <class R, class Order>
class TeacherRecordTable : public RecordTable<R, Order> {
  public:
    // First / last index of the teacher's records, or -1.
    int FindFirst(const QString& teacher) const { return this->FirstOfKey(teacher); }
    int FindLast(const QString& teacher) const { return this->LastOfKey(teacher); }
    // Puts the record after the last one, whatever its key: the timetable readers that test each
    // record of a block take the accepted ones in the block's order.
    void Append(const R& record) { this->items_.append(record); }
};

// Availability, keyed (teacher, timeslice code).
struct TeacherResKepaiOrder {
    static auto Key(const jgTeacherResKepai& r) {
        return std::tuple<const QString&, int32_t>(r.teacher, r.Timeslice.Code());
    }
    static auto Lookup(const jgTeacherResKepai& r) { return Key(r); }
    static constexpr Tie kTie = Tie::kBeforeEqual;
    static constexpr bool kRefusePresent = false;
};

class TeacherResKepaiTable : public TeacherRecordTable<jgTeacherResKepai, TeacherResKepaiOrder> {
  public:
    int Find(const QString& teacher, int32_t day, int32_t period, int32_t part) const {
        return FindKey(teacher, Timeslice(day, period, part).Code());
    }
    // The record of the cell; a default record (no teacher, state 0) when there is none.
    jgTeacherResKepai GetByKey(const QString& teacher, int32_t day, int32_t period, int32_t part) const {
        return GetAt(Find(teacher, day, period, part));
    }
};

// Per-day counts, keyed (teacher, day).
struct TeacherResDayNumOrder {
    static auto Key(const jgTeacherResDayNum& r) { return std::tie(r.teacher, r.Xingqi); }
    static auto Lookup(const jgTeacherResDayNum& r) { return Key(r); }
    static constexpr Tie kTie = Tie::kBeforeEqual;
    static constexpr bool kRefusePresent = false;
};

class TeacherResDayNumTable : public TeacherRecordTable<jgTeacherResDayNum, TeacherResDayNumOrder> {
  public:
    int Find(const QString& teacher, int32_t day) const { return FindKey(teacher, day); }
    // The limit of a part of day (1 morning, 2 afternoon, 3 evening); 0 (no limit) for any other part
    // of day and when there is no record. The whole-day limit is read from the record itself.
    int32_t GetLimit(const QString& teacher, int32_t day, int32_t part) const;
};

// Weekly count per period position, kept in (teacher, whole code) order and looked up by part of
// day * 10 + period against the stored whole code, so only records of day 0 are found.
struct TeacherResWeekKejieNumOrder {
    static auto Key(const jgTeacherResWeekKejieNum& r) {
        return std::tuple<const QString&, int32_t>(r.teacher, r.Timeslice.Code());
    }
    static auto Lookup(const jgTeacherResWeekKejieNum& r) {
        return std::tuple<const QString&, int32_t>(r.teacher, r.Timeslice.part * 10 + r.Timeslice.period);
    }
    static constexpr Tie kTie = Tie::kBeforeEqual;
    static constexpr bool kRefusePresent = false;
};

class TeacherResWeekKejieNumTable
    : public TeacherRecordTable<jgTeacherResWeekKejieNum, TeacherResWeekKejieNumOrder> {
  public:
    // The day is not looked at.
    int Find(const QString& teacher, int32_t /*day*/, int32_t period, int32_t part) const {
        return FindKey(teacher, part * 10 + period);
    }
};

// A limit per teacher and part of day, keyed (teacher, part of day). `Part` names the record's part of
// day field: the weekly counts per part of day and the consecutive-period limits share this table.
template <class R, int32_t R::*Part>
struct TeacherPartOrder {
    static auto Key(const R& r) { return std::tuple<const QString&, int32_t>(r.teacher, r.*Part); }
    static auto Lookup(const R& r) { return Key(r); }
    static constexpr Tie kTie = Tie::kBeforeEqual;
    static constexpr bool kRefusePresent = false;
};

template <class R, int32_t R::*Part>
class TeacherPartLimitTable : public TeacherRecordTable<R, TeacherPartOrder<R, Part>> {
  public:
    int Find(const QString& teacher, int32_t part) const { return this->FindKey(teacher, part); }
};

using TeacherResWeekWubieNumTable =
    TeacherPartLimitTable<jgTeacherResWeekWubieNum, &jgTeacherResWeekWubieNum::Wubie>;

}  // namespace quorvan

#pragma once
// The one-array subject constraint tables. Each keeps its records sorted by class, subject and a third
// key, finds them by binary search, and writes its block in array order; reading a block places the
// records in the block's order. The tables differ only in their keys, in where a record with an equal
// key goes, and in whether Insert refuses a key the table holds.

#include <QString>
#include <cstdint>
#include <tuple>

#include "model/constraint_records.h"
#include "model/keyed_list.h"
#include "model/records.h"

namespace quorvan {

// Consecutive periods, keyed (class, subject, periods per block); a new record goes before equal keys.
struct SubjectLiantangOrder {
    static auto Key(const jgSubjectLiantang& r) { return std::tie(r.Grade, r.Subject, r.num); }
    static auto Lookup(const jgSubjectLiantang& r) { return Key(r); }
    static constexpr Tie kTie = Tie::kBeforeEqual;
    static constexpr bool kRefusePresent = false;
};

class SubjectLiantangTable : public RecordTable<jgSubjectLiantang, SubjectLiantangOrder> {
  public:
    int Find(const QString& banji, const QString& subject, int32_t num) const {
        return FindKey(banji, subject, num);
    }
};

// Per-day counts, keyed (class, subject, day); a new record goes after equal keys.
struct SubjectResDayNumOrder {
    static auto Key(const jgSubjectResDayNum& r) { return std::tie(r.grade, r.subject, r.Xingqi); }
    static auto Lookup(const jgSubjectResDayNum& r) { return Key(r); }
    static constexpr Tie kTie = Tie::kAfterEqual;
    static constexpr bool kRefusePresent = false;
};

class SubjectResDayNumTable : public RecordTable<jgSubjectResDayNum, SubjectResDayNumOrder> {
  public:
    int Find(const QString& banji, const QString& subject, int32_t day) const {
        return FindKey(banji, subject, day);
    }
    // Empties the table, then fills it with `size` default records.
    void Reset(int size, int /*growStep*/) { RecordTable::Reset(size); }
};

// Availability, keyed (class, subject, timeslice code); a new record goes after equal keys.
struct SubjectResKepaiOrder {
    static auto Key(const jgSubjectResKepai& r) {
        return std::tuple<const QString&, const QString&, int32_t>(r.grade, r.subject, r.Timeslice.Code());
    }
    static auto Lookup(const jgSubjectResKepai& r) { return Key(r); }
    static constexpr Tie kTie = Tie::kAfterEqual;
    static constexpr bool kRefusePresent = false;
};

class SubjectResKepaiTable : public RecordTable<jgSubjectResKepai, SubjectResKepaiOrder> {
  public:
    int Find(const QString& banji, const QString& subject, int32_t day, int32_t period, int32_t part) const {
        return FindKey(banji, subject, Timeslice(day, period, part).Code());
    }
    int FindFirstByGrade(const QString& banji) const { return FirstOfKey(banji); }
    int FindLastByGrade(const QString& banji) const { return LastOfKey(banji); }
    // The restriction state of the cell; 0 when no record is stored for it.
    int32_t GetTag(const QString& banji, const QString& subject, int32_t day, int32_t period,
                   int32_t part) const {
        const int at = Find(banji, subject, day, period, part);
        return at < 0 ? 0 : items_[at].tag;
    }
};

// School-wide simultaneity, keyed by subject; a new record goes after equal keys.
struct SubjectResQuanxiaoOrder {
    static auto Key(const jgSubjectResQuanxiao& r) { return std::tie(r.Subject); }
    static auto Lookup(const jgSubjectResQuanxiao& r) { return Key(r); }
    static constexpr Tie kTie = Tie::kAfterEqual;
    static constexpr bool kRefusePresent = false;
};

struct SubjectResQuanxiaoCodec {
    static bool Read(BlockReader& reader, jgSubjectResQuanxiao& record);
    static void Write(BlockWriter& writer, const jgSubjectResQuanxiao& record);
    static constexpr int MinBytes() { return RuzMinBytes<jgSubjectResQuanxiao>(); }
};

class SubjectResQuanxiaoTable
    : public RecordTable<jgSubjectResQuanxiao, SubjectResQuanxiaoOrder, SubjectResQuanxiaoCodec> {
  public:
    int Find(const QString& subject) const { return FindKey(subject); }
};

// Weekly count per period position, kept in (class, subject, whole code) order; looked up by part of
// day * 10 + period against the stored whole code, so only records of day 0 are found. Insert refuses
// a key the table holds and puts a new record before equal keys.
struct SubjectResWeekKejieNumOrder {
    static auto Key(const jgSubjectResWeekKejieNum& r) {
        return std::tuple<const QString&, const QString&, int32_t>(r.grade, r.subject, r.Timeslice.Code());
    }
    static auto Lookup(const jgSubjectResWeekKejieNum& r) {
        return std::tuple<const QString&, const QString&, int32_t>(
            r.grade, r.subject, r.Timeslice.part * 10 + r.Timeslice.period);
    }
    static constexpr Tie kTie = Tie::kBeforeEqual;
    static constexpr bool kRefusePresent = true;
};

class SubjectResWeekKejieNumTable
    : public RecordTable<jgSubjectResWeekKejieNum, SubjectResWeekKejieNumOrder> {
  public:
    int Find(const QString& banji, const QString& subject, int32_t part, int32_t period) const {
        return FindKey(banji, subject, part * 10 + period);
    }
};

// Weekly count per part of day, keyed (class, subject, part of day); Insert refuses a key the table
// holds and puts a new record before equal keys.
struct SubjectResWeekWubieNumOrder {
    static auto Key(const jgSubjectResWeekWubieNum& r) { return std::tie(r.grade, r.subject, r.Wubie); }
    static auto Lookup(const jgSubjectResWeekWubieNum& r) { return Key(r); }
    static constexpr Tie kTie = Tie::kBeforeEqual;
    static constexpr bool kRefusePresent = true;
};

class SubjectResWeekWubieNumTable
    : public RecordTable<jgSubjectResWeekWubieNum, SubjectResWeekWubieNumOrder> {
  public:
    int Find(const QString& banji, const QString& subject, int32_t part) const {
        return FindKey(banji, subject, part);
    }
    // The limit of the part of day; 0 (no limit) when no record is stored for it.
    int32_t GetNum(const QString& banji, const QString& subject, int32_t part) const {
        const int at = Find(banji, subject, part);
        return at < 0 ? 0 : items_[at].num;
    }
};

// Spacing in days, kept in (class, subject, days) order and looked up by (class, subject) alone; a new
// record goes before equal keys.
struct SubjectResJiangeDaynumOrder {
    static auto Key(const jgsubject_res_jiange_daynum& r) { return std::tie(r.banji, r.subject, r.daynum); }
    static auto Lookup(const jgsubject_res_jiange_daynum& r) { return std::tie(r.banji, r.subject); }
    static constexpr Tie kTie = Tie::kBeforeEqual;
    static constexpr bool kRefusePresent = false;
};

class SubjectResJiangeDaynumTable
    : public RecordTable<jgsubject_res_jiange_daynum, SubjectResJiangeDaynumOrder> {
  public:
    int Find(const QString& banji, const QString& subject) const { return FindKey(banji, subject); }
};

}  // namespace quorvan

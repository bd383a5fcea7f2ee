#pragma once
// Records of the teachers' scheduling constraints. None has an id of its own: each is keyed by the
// teacher (or the two teachers) it names and a cell, a day or a part of day. Each record reads and
// writes itself in its table's block: its texts as marked texts, then its numbers as raw integers.

#include <QString>
#include <cstdint>

#include "model/record_fields.h"
#include "model/timeslice.h"

namespace quorvan {

class BlockReader;
class BlockWriter;

// Restriction state of a teacher at one cell: 1 preferably, 2 must (no fixed-lesson meaning for
// teachers), 3 preferably not, 4 must not. State 0 is never stored.
struct jgTeacherResKepai {
    quorvan::Timeslice Timeslice{0, 0, 0};
    int32_t tag = 0;
    QString teacher;

    // The bytes of a record in its block at least (its table's block places).
    static const int kMinBlockBytes;
    static bool Read(BlockReader& reader, jgTeacherResKepai& record);
    void Write(BlockWriter& writer) const;
    friend bool operator==(const jgTeacherResKepai&, const jgTeacherResKepai&) = default;
};

template <>
struct RecordFields<jgTeacherResKepai> {
    using R = jgTeacherResKepai;
    static constexpr RecordField<R> kFields[] = {
        {"teacher", &R::teacher, Ruz(0)},
        {"Timeslice", &R::Timeslice, Ruz(1), "ts"},
        {"tag", &R::tag, Ruz(2)},
    };
};
inline constexpr int jgTeacherResKepai::kMinBlockBytes = RuzMinBytes<jgTeacherResKepai>();

// Most periods of a teacher on one day of the cycle, per part of day and for the whole day; 0 sets no
// limit.
struct jgTeacherResDayNum {
    int32_t Xingqi = 0;  // day of the cycle
    int32_t morNum = 0;
    int32_t aftNum = 0;
    int32_t eveNum = 0;
    int32_t DayNum = 0;
    QString teacher;

    // The bytes of a record in its block at least (its table's block places).
    static const int kMinBlockBytes;
    static bool Read(BlockReader& reader, jgTeacherResDayNum& record);
    void Write(BlockWriter& writer) const;
    friend bool operator==(const jgTeacherResDayNum&, const jgTeacherResDayNum&) = default;
};

template <>
struct RecordFields<jgTeacherResDayNum> {
    using R = jgTeacherResDayNum;
    static constexpr RecordField<R> kFields[] = {
        {"teacher", &R::teacher, Ruz(0)},         {"Xingqi", &R::Xingqi, Ruz(1), "xingqi"},
        {"DayNum", &R::DayNum, Ruz(5), "daynum"}, {"morNum", &R::morNum, Ruz(2), "mornum"},
        {"aftNum", &R::aftNum, Ruz(3), "aftnum"}, {"eveNum", &R::eveNum, Ruz(4), "evenum"},
    };
};
inline constexpr int jgTeacherResDayNum::kMinBlockBytes = RuzMinBytes<jgTeacherResDayNum>();

// Most lessons of a teacher at one period position (day 0, period, part of day), summed over the day
// cycle; 0 sets no limit.
struct jgTeacherResWeekKejieNum {
    quorvan::Timeslice Timeslice{0, 0, 0};
    int32_t num = 0;
    QString teacher;

    // The bytes of a record in its block at least (its table's block places).
    static const int kMinBlockBytes;
    static bool Read(BlockReader& reader, jgTeacherResWeekKejieNum& record);
    void Write(BlockWriter& writer) const;
    friend bool operator==(const jgTeacherResWeekKejieNum&, const jgTeacherResWeekKejieNum&) = default;
};

template <>
struct RecordFields<jgTeacherResWeekKejieNum> {
    using R = jgTeacherResWeekKejieNum;
    static constexpr RecordField<R> kFields[] = {
        {"teacher", &R::teacher, Ruz(0)},
        {"Timeslice", &R::Timeslice, Ruz(1), "ts"},
        {"num", &R::num, Ruz(2)},
    };
};
inline constexpr int jgTeacherResWeekKejieNum::kMinBlockBytes = RuzMinBytes<jgTeacherResWeekKejieNum>();

// Most lessons of a teacher in one part of day, summed over the day cycle; 0 sets no limit.
struct jgTeacherResWeekWubieNum {
    int32_t Wubie = 0;  // part of day, 0 to 3
    int32_t num = 0;
    QString teacher;

    // The bytes of a record in its block at least (its table's block places).
    static const int kMinBlockBytes;
    static bool Read(BlockReader& reader, jgTeacherResWeekWubieNum& record);
    void Write(BlockWriter& writer) const;
    friend bool operator==(const jgTeacherResWeekWubieNum&, const jgTeacherResWeekWubieNum&) = default;
};

template <>
struct RecordFields<jgTeacherResWeekWubieNum> {
    using R = jgTeacherResWeekWubieNum;
    static constexpr RecordField<R> kFields[] = {
        {"teacher", &R::teacher, Ruz(0)},
        {"Wubie", &R::Wubie, Ruz(1), "wubie"},
        {"num", &R::num, Ruz(2)},
    };
};
inline constexpr int jgTeacherResWeekWubieNum::kMinBlockBytes = RuzMinBytes<jgTeacherResWeekWubieNum>();

// Two teachers who must not both teach at one period position; (A, B) and (B, A) are different
// records. The placement rules look at the part of day and the period only.
struct jgTeacherResKejieHuchi {
    quorvan::Timeslice Timeslice{0, 0, -1};
    QString Teacher1;
    QString Teacher2;

    // The bytes of a record in its block at least (its table's block places).
    static const int kMinBlockBytes;
    static bool Read(BlockReader& reader, jgTeacherResKejieHuchi& record);
    void Write(BlockWriter& writer) const;
    // Older layout: the fields before the timeslice, which keeps its default (0, 0, -1).
    static const int kMinOldBlockBytes;
    static bool ReadOld(BlockReader& reader, jgTeacherResKejieHuchi& record);

    friend bool operator==(const jgTeacherResKejieHuchi&, const jgTeacherResKejieHuchi&) = default;
};

// The period of a teacher pair is carried by neither the XML file nor the database: every pair read
// from them has the default one. The ".ruz" block carries it last, except in its older layout.
template <>
struct RecordFields<jgTeacherResKejieHuchi> {
    using R = jgTeacherResKejieHuchi;
    static constexpr RecordField<R> kFields[] = {
        {"Teacher1", &R::Teacher1, Ruz(0), "teacher1"},
        {"Teacher2", &R::Teacher2, Ruz(1), "teacher2"},
        {"Timeslice", &R::Timeslice, Ruz(2), kNotCarried, kNotCarried},
    };
};
inline constexpr int jgTeacherResKejieHuchi::kMinBlockBytes = RuzMinBytes<jgTeacherResKejieHuchi>();
inline constexpr int jgTeacherResKejieHuchi::kMinOldBlockBytes = RuzMinBytes<jgTeacherResKejieHuchi>(
    0, RuzPlaceOf<jgTeacherResKejieHuchi>(&jgTeacherResKejieHuchi::Timeslice));

}  // namespace quorvan

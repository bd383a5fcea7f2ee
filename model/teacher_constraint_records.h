#pragma once
// Records of the teachers' scheduling constraints. None has an id of its own: each is keyed by the
// teacher (or the two teachers) it names and a cell, a day or a part of day. Each record reads and
// writes itself in its table's block: its texts as marked texts, then its numbers as raw integers.

#include <QString>
#include <cstdint>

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

    static constexpr int kMinBlockBytes = 8 + 16;
    static bool Read(BlockReader& reader, jgTeacherResKepai& record);
    void Write(BlockWriter& writer) const;
    friend bool operator==(const jgTeacherResKepai&, const jgTeacherResKepai&) = default;
};

// Most periods of a teacher on one day of the cycle, per part of day and for the whole day; 0 sets no
// limit.
struct jgTeacherResDayNum {
    int32_t Xingqi = 0;  // day of the cycle
    int32_t morNum = 0;
    int32_t aftNum = 0;
    int32_t eveNum = 0;
    int32_t DayNum = 0;
    QString teacher;

    static constexpr int kMinBlockBytes = 8 + 20;
    static bool Read(BlockReader& reader, jgTeacherResDayNum& record);
    void Write(BlockWriter& writer) const;
    friend bool operator==(const jgTeacherResDayNum&, const jgTeacherResDayNum&) = default;
};

// Most lessons of a teacher at one period position (day 0, period, part of day), summed over the day
// cycle; 0 sets no limit.
struct jgTeacherResWeekKejieNum {
    quorvan::Timeslice Timeslice{0, 0, 0};
    int32_t num = 0;
    QString teacher;

    static constexpr int kMinBlockBytes = 8 + 16;
    static bool Read(BlockReader& reader, jgTeacherResWeekKejieNum& record);
    void Write(BlockWriter& writer) const;
    friend bool operator==(const jgTeacherResWeekKejieNum&, const jgTeacherResWeekKejieNum&) = default;
};

// Most lessons of a teacher in one part of day, summed over the day cycle; 0 sets no limit.
struct jgTeacherResWeekWubieNum {
    int32_t Wubie = 0;  // part of day, 0 to 3
    int32_t num = 0;
    QString teacher;

    static constexpr int kMinBlockBytes = 8 + 8;
    static bool Read(BlockReader& reader, jgTeacherResWeekWubieNum& record);
    void Write(BlockWriter& writer) const;
    friend bool operator==(const jgTeacherResWeekWubieNum&, const jgTeacherResWeekWubieNum&) = default;
};

// Two teachers who must not both teach at one period position; (A, B) and (B, A) are different
// records. The placement rules look at the part of day and the period only.
struct jgTeacherResKejieHuchi {
    quorvan::Timeslice Timeslice{0, 0, -1};
    QString Teacher1;
    QString Teacher2;

    // Current layout: the two teachers, then day, period and part of day.
    static constexpr int kMinBlockBytes = 2 * 8 + 12;
    static bool Read(BlockReader& reader, jgTeacherResKejieHuchi& record);
    void Write(BlockWriter& writer) const;
    // Older layout: the two teachers alone; the timeslice keeps its default (0, 0, -1).
    static constexpr int kMinOldBlockBytes = 2 * 8;
    static bool ReadOld(BlockReader& reader, jgTeacherResKejieHuchi& record);

    friend bool operator==(const jgTeacherResKejieHuchi&, const jgTeacherResKejieHuchi&) = default;
};

}  // namespace quorvan

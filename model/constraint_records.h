#pragma once
// Records of the subject constraints and of the invigilation limits. None has an id of its own: each is
// keyed by the ids it names and a day, part of day, timeslice or block length. Each record reads and
// writes itself in its table's block: its texts as marked texts, then its numbers as raw integers.

#include <QString>
#include <cstdint>

#include "model/timeslice.h"

namespace quorvan {

class BlockReader;
class BlockWriter;

// Consecutive periods: `cishu` blocks a week of `num` adjacent periods of a subject in a class.
struct jgSubjectLiantang {
    int32_t cishu = 0;
    int32_t num = 0;
    QString Grade;  // class id
    QString Subject;

    static constexpr int kMinBlockBytes = 2 * 8 + 8;
    static bool Read(BlockReader& reader, jgSubjectLiantang& record);
    void Write(BlockWriter& writer) const;
    friend bool operator==(const jgSubjectLiantang&, const jgSubjectLiantang&) = default;
};

// Two subjects that a class must not have on the same day; (A, B) and (B, A) are different records.
struct jgSubjectResDayHuchi {
    QString Grade;  // class id
    QString Subject1;
    QString Subject2;

    static constexpr int kMinBlockBytes = 3 * 8;
    static bool Read(BlockReader& reader, jgSubjectResDayHuchi& record);
    void Write(BlockWriter& writer) const;
    friend bool operator==(const jgSubjectResDayHuchi&, const jgSubjectResDayHuchi&) = default;
};

// Most periods of a subject in a class on one day of the cycle; a limit of 0 sets no limit.
struct jgSubjectResDayNum {
    int32_t Xingqi = 0;  // day of the cycle, from 1
    int32_t morNum = 0;
    int32_t aftNum = 0;
    int32_t eveNum = 0;
    int32_t DayNum = 0;
    QString grade;  // class id
    QString subject;

    static constexpr int kMinBlockBytes = 2 * 8 + 20;
    static bool Read(BlockReader& reader, jgSubjectResDayNum& record);
    void Write(BlockWriter& writer) const;
    friend bool operator==(const jgSubjectResDayNum&, const jgSubjectResDayNum&) = default;
};

// Restriction state of a subject in a class at one cell: 1 preferably, 2 must (a fixed lesson),
// 3 preferably not, 4 must not. State 0 is never stored.
struct jgSubjectResKepai {
    quorvan::Timeslice Timeslice{0, 0, 0};
    int32_t tag = 0;
    QString grade;  // class id
    QString subject;

    static constexpr int kMinBlockBytes = 2 * 8 + 16;
    static bool Read(BlockReader& reader, jgSubjectResKepai& record);
    void Write(BlockWriter& writer) const;
    friend bool operator==(const jgSubjectResKepai&, const jgSubjectResKepai&) = default;
};

// Most lessons of a subject in a class at one period position (day 0, period, part of day), summed over
// the day cycle; 0 sets no limit. The block writes the class before the subject.
struct jgSubjectResWeekKejieNum {
    quorvan::Timeslice Timeslice{0, 0, 0};
    int32_t num = 0;
    QString subject;
    QString grade;  // class id

    static constexpr int kMinBlockBytes = 2 * 8 + 16;
    static bool Read(BlockReader& reader, jgSubjectResWeekKejieNum& record);
    void Write(BlockWriter& writer) const;
    friend bool operator==(const jgSubjectResWeekKejieNum&, const jgSubjectResWeekKejieNum&) = default;
};

// Most lessons of a subject in a class in one part of day, summed over the day cycle; 0 sets no limit.
struct jgSubjectResWeekWubieNum {
    int32_t Wubie = 0;  // part of day, 0 to 3
    int32_t num = 0;
    QString grade;  // class id
    QString subject;

    static constexpr int kMinBlockBytes = 2 * 8 + 8;
    static bool Read(BlockReader& reader, jgSubjectResWeekWubieNum& record);
    void Write(BlockWriter& writer) const;
    friend bool operator==(const jgSubjectResWeekWubieNum&, const jgSubjectResWeekWubieNum&) = default;
};

// Days that must separate two days with lessons of a subject in a class.
struct jgsubject_res_jiange_daynum {
    int32_t daynum = 0;
    QString banji;
    QString subject;

    static constexpr int kMinBlockBytes = 2 * 8 + 4;
    static bool Read(BlockReader& reader, jgsubject_res_jiange_daynum& record);
    void Write(BlockWriter& writer) const;
    friend bool operator==(const jgsubject_res_jiange_daynum&, const jgsubject_res_jiange_daynum&) = default;
};

// Most and least invigilations of a teacher.
struct jgTeacherJiankaoCishu {
    int32_t zuiduo_num = 0;
    int32_t zhishao_num = 0;
    QString teacher;

    static constexpr int kMinBlockBytes = 8 + 8;
    static bool Read(BlockReader& reader, jgTeacherJiankaoCishu& record);
    void Write(BlockWriter& writer) const;
    friend bool operator==(const jgTeacherJiankaoCishu&, const jgTeacherJiankaoCishu&) = default;
};

}  // namespace quorvan

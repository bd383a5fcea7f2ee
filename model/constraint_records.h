#pragma once
// Records of the subject constraints and of the invigilation limits. None has an id of its own: each is
// keyed by the ids it names and a day, part of day, timeslice or block length. Each record reads and
// writes itself in its table's block: its texts as marked texts, then its numbers as raw integers.

#include <QString>
#include <cstdint>

#include "model/record_fields.h"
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

    // The bytes of a record in its block at least (its table's block places).
    static const int kMinBlockBytes;
    static bool Read(BlockReader& reader, jgSubjectLiantang& record);
    void Write(BlockWriter& writer) const;
    friend bool operator==(const jgSubjectLiantang&, const jgSubjectLiantang&) = default;
};

template <>
struct RecordFields<jgSubjectLiantang> {
    using R = jgSubjectLiantang;
    static constexpr RecordField<R> kFields[] = {
        {"Grade", &R::Grade, Ruz(0), "banji"},
        {"Subject", &R::Subject, Ruz(1), "subject"},
        {"cishu", &R::cishu, Ruz(2)},
        {"num", &R::num, Ruz(3)},
    };
};
inline constexpr int jgSubjectLiantang::kMinBlockBytes = RuzMinBytes<jgSubjectLiantang>();

// Two subjects that a class must not have on the same day; (A, B) and (B, A) are different records.
struct jgSubjectResDayHuchi {
    QString Grade;  // class id
    QString Subject1;
    QString Subject2;

    // The bytes of a record in its block at least (its table's block places).
    static const int kMinBlockBytes;
    static bool Read(BlockReader& reader, jgSubjectResDayHuchi& record);
    void Write(BlockWriter& writer) const;
    friend bool operator==(const jgSubjectResDayHuchi&, const jgSubjectResDayHuchi&) = default;
};

template <>
struct RecordFields<jgSubjectResDayHuchi> {
    using R = jgSubjectResDayHuchi;
    static constexpr RecordField<R> kFields[] = {
        {"Grade", &R::Grade, Ruz(0), "banji"},
        {"Subject1", &R::Subject1, Ruz(1), "subject1"},
        {"Subject2", &R::Subject2, Ruz(2), "subject2"},
    };
};
inline constexpr int jgSubjectResDayHuchi::kMinBlockBytes = RuzMinBytes<jgSubjectResDayHuchi>();

// Most periods of a subject in a class on one day of the cycle; a limit of 0 sets no limit.
struct jgSubjectResDayNum {
    int32_t Xingqi = 0;  // day of the cycle, from 1
    int32_t morNum = 0;
    int32_t aftNum = 0;
    int32_t eveNum = 0;
    int32_t DayNum = 0;
    QString grade;  // class id
    QString subject;

    // The bytes of a record in its block at least (its table's block places).
    static const int kMinBlockBytes;
    static bool Read(BlockReader& reader, jgSubjectResDayNum& record);
    void Write(BlockWriter& writer) const;
    friend bool operator==(const jgSubjectResDayNum&, const jgSubjectResDayNum&) = default;
};

template <>
struct RecordFields<jgSubjectResDayNum> {
    using R = jgSubjectResDayNum;
    static constexpr RecordField<R> kFields[] = {
        {"grade", &R::grade, Ruz(0), "banji"},    {"subject", &R::subject, Ruz(1)},
        {"Xingqi", &R::Xingqi, Ruz(2), "xingqi"}, {"DayNum", &R::DayNum, Ruz(6), "daynum"},
        {"morNum", &R::morNum, Ruz(3), "mornum"}, {"aftNum", &R::aftNum, Ruz(4), "aftnum"},
        {"eveNum", &R::eveNum, Ruz(5), "evenum"},
    };
};
inline constexpr int jgSubjectResDayNum::kMinBlockBytes = RuzMinBytes<jgSubjectResDayNum>();

// Restriction state of a subject in a class at one cell: 1 preferably, 2 must (a fixed lesson),
// 3 preferably not, 4 must not. State 0 is never stored.
struct jgSubjectResKepai {
    quorvan::Timeslice Timeslice{0, 0, 0};
    int32_t tag = 0;
    QString grade;  // class id
    QString subject;

    // The bytes of a record in its block at least (its table's block places).
    static const int kMinBlockBytes;
    static bool Read(BlockReader& reader, jgSubjectResKepai& record);
    void Write(BlockWriter& writer) const;
    friend bool operator==(const jgSubjectResKepai&, const jgSubjectResKepai&) = default;
};

template <>
struct RecordFields<jgSubjectResKepai> {
    using R = jgSubjectResKepai;
    static constexpr RecordField<R> kFields[] = {
        {"grade", &R::grade, Ruz(0), "banji"},
        {"subject", &R::subject, Ruz(1)},
        {"Timeslice", &R::Timeslice, Ruz(2), "ts"},
        {"tag", &R::tag, Ruz(3)},
    };
};
inline constexpr int jgSubjectResKepai::kMinBlockBytes = RuzMinBytes<jgSubjectResKepai>();

// Most lessons of a subject in a class at one period position (day 0, period, part of day), summed over
// the day cycle; 0 sets no limit. The block writes the class before the subject.
struct jgSubjectResWeekKejieNum {
    quorvan::Timeslice Timeslice{0, 0, 0};
    int32_t num = 0;
    QString subject;
    QString grade;  // class id

    // The bytes of a record in its block at least (its table's block places).
    static const int kMinBlockBytes;
    static bool Read(BlockReader& reader, jgSubjectResWeekKejieNum& record);
    void Write(BlockWriter& writer) const;
    friend bool operator==(const jgSubjectResWeekKejieNum&, const jgSubjectResWeekKejieNum&) = default;
};

template <>
struct RecordFields<jgSubjectResWeekKejieNum> {
    using R = jgSubjectResWeekKejieNum;
    static constexpr RecordField<R> kFields[] = {
        {"grade", &R::grade, Ruz(0), "banji"},
        {"subject", &R::subject, Ruz(1)},
        {"Timeslice", &R::Timeslice, Ruz(2), "ts"},
        {"num", &R::num, Ruz(3)},
    };
};
inline constexpr int jgSubjectResWeekKejieNum::kMinBlockBytes = RuzMinBytes<jgSubjectResWeekKejieNum>();

// Most lessons of a subject in a class in one part of day, summed over the day cycle; 0 sets no limit.
struct jgSubjectResWeekWubieNum {
    int32_t Wubie = 0;  // part of day, 0 to 3
    int32_t num = 0;
    QString grade;  // class id
    QString subject;

    // The bytes of a record in its block at least (its table's block places).
    static const int kMinBlockBytes;
    static bool Read(BlockReader& reader, jgSubjectResWeekWubieNum& record);
    void Write(BlockWriter& writer) const;
    friend bool operator==(const jgSubjectResWeekWubieNum&, const jgSubjectResWeekWubieNum&) = default;
};

template <>
struct RecordFields<jgSubjectResWeekWubieNum> {
    using R = jgSubjectResWeekWubieNum;
    static constexpr RecordField<R> kFields[] = {
        {"grade", &R::grade, Ruz(0), "banji"},
        {"subject", &R::subject, Ruz(1)},
        {"Wubie", &R::Wubie, Ruz(2), "wubie"},
        {"num", &R::num, Ruz(3)},
    };
};
inline constexpr int jgSubjectResWeekWubieNum::kMinBlockBytes = RuzMinBytes<jgSubjectResWeekWubieNum>();

// Days that must separate two days with lessons of a subject in a class.
struct jgsubject_res_jiange_daynum {
    int32_t daynum = 0;
    QString banji;
    QString subject;

    // The bytes of a record in its block at least (its table's block places).
    static const int kMinBlockBytes;
    static bool Read(BlockReader& reader, jgsubject_res_jiange_daynum& record);
    void Write(BlockWriter& writer) const;
    friend bool operator==(const jgsubject_res_jiange_daynum&, const jgsubject_res_jiange_daynum&) = default;
};

template <>
struct RecordFields<jgsubject_res_jiange_daynum> {
    using R = jgsubject_res_jiange_daynum;
    static constexpr RecordField<R> kFields[] = {
        {"banji", &R::banji, Ruz(0)},
        {"subject", &R::subject, Ruz(1)},
        {"daynum", &R::daynum, Ruz(2)},
    };
};
inline constexpr int jgsubject_res_jiange_daynum::kMinBlockBytes = RuzMinBytes<jgsubject_res_jiange_daynum>();

// Most and least invigilations of a teacher.
struct jgTeacherJiankaoCishu {
    int32_t zuiduo_num = 0;
    int32_t zhishao_num = 0;
    QString teacher;

    // The bytes of a record in its block at least (its table's block places).
    static const int kMinBlockBytes;
    static bool Read(BlockReader& reader, jgTeacherJiankaoCishu& record);
    void Write(BlockWriter& writer) const;
    friend bool operator==(const jgTeacherJiankaoCishu&, const jgTeacherJiankaoCishu&) = default;
};

template <>
struct RecordFields<jgTeacherJiankaoCishu> {
    using R = jgTeacherJiankaoCishu;
    static constexpr RecordField<R> kFields[] = {
        {"teacher", &R::teacher, Ruz(0)},
        {"zhishao_num", &R::zhishao_num, Ruz(2)},
        {"zuiduo_num", &R::zuiduo_num, Ruz(1)},
    };
};
inline constexpr int jgTeacherJiankaoCishu::kMinBlockBytes = RuzMinBytes<jgTeacherJiankaoCishu>();

}  // namespace quorvan

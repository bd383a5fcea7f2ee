#pragma once
// The school record: the frame of one timetable's school year. Its head holds the school's names, the
// first day of the term, the length of the day cycle and the periods of each part of day; the record
// adds its own copies of the weekday table, the school's teaching cells and the period times, which the
// document refreshes whenever those tables change. It turns calendar dates into cycle (week) numbers
// and days of the cycle, and cells into their display text.

#include <QByteArray>
#include <QString>
#include <cstdint>

#include "model/kejie_info_table.h"
#include "model/record_fields.h"
#include "model/timeslice.h"
#include "model/xingqi_info.h"
#include "platform/ole_date.h"

namespace quorvan {

class BlockReader;
class BlockWriter;
struct BlockSource;

struct jgSchoolInfoHead {
    // 2010-03-28 13:28:00
    static constexpr OleDate DefaultTermStart() {
        return {40265.0 + (13 * 60 + 28) / 1440.0, OleDate::kValid};
    }

    OleDate Kaixueriqi = DefaultTermStart();  // first day of the term
    int32_t WeekDayNum = 0;                   // length of the day cycle in days
    int32_t zaodunum = 0;                     // periods of morning reading (part of day 0)
    int32_t Mornum = 0;                       // morning periods (part 1)
    int32_t Aftnum = 0;                       // afternoon periods (part 2)
    int32_t Evenum = 0;                       // evening periods (part 3)
    QString SchoolName = QStringLiteral("测试学校");
    QString SchoolJiancheng;  // short name of the school
    QString CourseName;       // name of the timetable

    // The bytes of a record in its block at least (its table's block places).
    static const int kMinBlockBytes;
    void Write(BlockWriter& w) const;
    static bool Read(BlockReader& r, jgSchoolInfoHead& out);

    friend bool operator==(const jgSchoolInfoHead&, const jgSchoolInfoHead&) = default;
};

template <>
struct RecordFields<jgSchoolInfoHead> {
    using R = jgSchoolInfoHead;
    static constexpr RecordField<R> kFields[] = {
        {"SchoolName", &R::SchoolName, Ruz(0), "schoolname"},
        {"SchoolJiancheng", &R::SchoolJiancheng, Ruz(1), "schooljiancheng"},
        {"CourseName", &R::CourseName, Ruz(2), "coursename"},
        {"Kaixueriqi", &R::Kaixueriqi, Ruz(3), "kaixueriqi"},
        {"WeekDayNum", &R::WeekDayNum, Ruz(4), "weekdaynum"},
        {"zaodunum", &R::zaodunum, Ruz(5)},
        {"Mornum", &R::Mornum, Ruz(6), "mornum"},
        {"Aftnum", &R::Aftnum, Ruz(7), "aftnum"},
        {"Evenum", &R::Evenum, Ruz(8), "evenum"},
    };
};
inline constexpr int jgSchoolInfoHead::kMinBlockBytes = RuzMinBytes<jgSchoolInfoHead>();

struct jgSchoolInfo : jgSchoolInfoHead {
    XingqiInfoTable xingqi_info;  // the days of the cycle
    TimesliceSet timeslice_info;  // the cells in which lessons may be taught
    KejieInfoTable kejie_info;    // the period times and titles

    jgSchoolInfoHead& Head() { return *this; }
    const jgSchoolInfoHead& Head() const { return *this; }

    // `zaodunum`, `Mornum`, `Aftnum` or `Evenum` for parts of day 0 to 3; 0 for any other value.
    int32_t GetPeriodCount(int32_t part) const;
    // True when the cell lies in the school's week: day 1 to `WeekDayNum`, part of day 0 to 3, period 1
    // to that part's count (whether or not the cell is open for lessons).
    bool HoldsCell(const Timeslice& ts) const;

    // Calendar: dates count by calendar day only, and the term start is day 1 of cycle 1. Both give 0
    // when the cycle length is not positive, when either date is not valid, or when the date lies
    // before the term start.
    int WeekNumber(const OleDate& date) const;  // the cycle in which the date lies, from 1
    int DayInCycle(const OleDate& date) const;  // the day 1 to WeekDayNum of the date in its cycle
    // The date in the same cycle as `date` whose day in the cycle is `day`: `date` itself, time of day
    // included, when it is that day already; otherwise midnight of the day moved by the difference
    // (from a date outside any cycle, forward by `day` days). A date that is not valid comes back as is.
    OleDate DateOfDayInCycle(int day, const OleDate& date) const;

    // The school's teaching cells on that day in the evening (part of day 3).
    int CountEveningOnDay(int32_t day) const;

    // The display text of a cell: the weekday's full name (else "第%d天"), the part-of-day text and the
    // period's title (else "第%d节"), joined without separators; empty for code 0.
    QString TimesliceText(const Timeslice& ts) const;

    // The school block: the head alone, one record. Returns the bytes written; `count` is 1.
    int WriteStream(QByteArray& out, int& count) const;
    // Reads the school block into `head`; with several records the last one stays. False on a short or
    // damaged block, `head` then keeps the records read before it.
    static bool ReadStream(const BlockSource& block, jgSchoolInfoHead& head);

    friend bool operator==(const jgSchoolInfo&, const jgSchoolInfo&) = default;
};

// The display text of a cell for callers that hold a school record; the same as the member.
QString TimesliceText(Timeslice ts, const jgSchoolInfo& school);

}  // namespace quorvan

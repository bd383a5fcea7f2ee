#pragma once
// An OLE date: days since 1899-12-30 as a double (time of day as the fraction) with a status. This is
// how every date of the timetable is stored in memory and in files.

#include <QDateTime>
#include <cstdint>

namespace quorvan {

struct OleDate {
    enum Status : int32_t { kValid = 0, kInvalid = 1, kNull = 2 };

    double value = 0.0;
    int32_t status = kValid;

    static OleDate Null() { return {0.0, kNull}; }
    static OleDate Invalid() { return {0.0, kInvalid}; }
    static OleDate FromDateTime(const QDateTime& local);  // local time; an invalid QDateTime gives kInvalid
    static OleDate FromDate(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    bool IsValid() const { return status == kValid; }
    QDateTime ToDateTime() const;  // local time; invalid unless status is kValid
    QDate ToDate() const;          // calendar day of the value; invalid unless status is kValid

    // Equal when both have the same status and either both are null or both are valid and lie less
    // than half a second apart. An invalid date equals nothing, itself included.
    bool operator==(const OleDate& other) const;
    bool operator!=(const OleDate& other) const { return !(*this == other); }
    // A valid date is less than another when its value is smaller.
    bool operator<(const OleDate& other) const { return value < other.value; }

    // Same calendar day (both valid), the comparison used for the school calendar.
    bool SameDay(const OleDate& other) const;

    // Calendar arithmetic on the value alone (no time zone). A date that is not valid comes back
    // unchanged from each of the three.
    // The same moment rounded to the nearest whole second, as the calendar reads a date.
    OleDate WholeSeconds() const;
    // Midnight of the calendar day on which the date, rounded to whole seconds, falls.
    OleDate DayStart() const;
    // Moved by whole days along the time line (backwards for a negative count).
    OleDate AddDays(int64_t days) const;
    // Time of day to the millisecond; invalid unless status is kValid.
    QTime TimeOfDay() const;
};

}  // namespace quorvan

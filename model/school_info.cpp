/*
 * Calendar helpers of the school record, its cell labels and the codec of its head. The head's
 * fields are written and read in their block places, and the school block holds the head alone, so
 * the record's weekday, cell and period tables never enter it. DaysFromStart counts whole calendar
 * days from the term start. WeekNumber, DayInCycle and DateOfDayInCycle build on it, and
 * TimesliceText joins the weekday and period tables into a cell's label.
 */
#include "model/school_info.h"

#include <cmath>

#include "model/block_fields.h"
#include "model/code_texts.h"

namespace quorvan {

void jgSchoolInfoHead::Write(BlockWriter& w) const { WriteRuzFields(w, *this); }

bool jgSchoolInfoHead::Read(BlockReader& r, jgSchoolInfoHead& out) { return ReadRuzFields(r, out); }

namespace {

// Half a second in days, added away from zero before truncation, so a span a hair short of a whole
// day from floating error still counts whole: 2.9999999 becomes 3.
constexpr double kHalfSecondDays = 5.787037037037037e-6;

// Whole days from the term start's calendar day to the date's, rounded to the nearest day; false when
// either date is not valid.
bool DaysFromStart(const OleDate& start, const OleDate& date, long long& days) {
    if (!start.IsValid() || !date.IsValid()) return false;
    const double span = date.DayStart().value - start.DayStart().value;
    // Valid OLE dates lie within some three million days of the epoch; anything farther is damage.
    if (!std::isfinite(span) || std::fabs(span) > 1e8) return false;
    days = static_cast<long long>(span >= 0 ? span + kHalfSecondDays : span - kHalfSecondDays);
    return true;
}

}  // namespace

int32_t jgSchoolInfo::GetPeriodCount(int32_t part) const {
    switch (part) {
        case 0:
            return zaodunum;
        case 1:
            return Mornum;
        case 2:
            return Aftnum;
        case 3:
            return Evenum;
        default:
            return 0;
    }
}

bool jgSchoolInfo::HoldsCell(const Timeslice& ts) const {
    return ts.day >= 1 && ts.day <= WeekDayNum && ts.part >= 0 && ts.part <= 3 && ts.period >= 1 &&
           ts.period <= GetPeriodCount(ts.part);
}

int jgSchoolInfo::WeekNumber(const OleDate& date) const {
    long long days = 0;
    if (WeekDayNum <= 0 || !DaysFromStart(Kaixueriqi, date, days) || days < 0) return 0;
    // Days count from 1, and the week is the ceiling of d over the cycle length. With 7 days: days
    // 0 gives week 1, days 6 gives d 7 and week 1, days 7 gives d 8 and week 2.
    const long long d = days + 1;
    return static_cast<int>(d / WeekDayNum + (d % WeekDayNum != 0 ? 1 : 0));
}

int jgSchoolInfo::DayInCycle(const OleDate& date) const {
    long long days = 0;
    if (WeekDayNum <= 0 || !DaysFromStart(Kaixueriqi, date, days) || days < 0) return 0;
    // With a 7-day cycle, 8 days after the start is day 2.
    return static_cast<int>(days % WeekDayNum + 1);
}

OleDate jgSchoolInfo::DateOfDayInCycle(int day, const OleDate& date) const {
    const int current = DayInCycle(date);
    if (day == current || !date.IsValid()) return date;
    // Starting from midnight drops the time of day. From day 3 to day 5 is midnight plus 2 days,
    // and to day 1 it is minus 2.
    return date.DayStart().AddDays(static_cast<int64_t>(day) - current);
}

int jgSchoolInfo::CountEveningOnDay(int32_t day) const {
    int n = 0;
    for (const Timeslice& ts : timeslice_info.Items()) {
        if (ts.day == day && ts.part == 3) ++n;
    }
    return n;
}

QString jgSchoolInfo::TimesliceText(const Timeslice& ts) const {
    if (ts.Code() == 0) return {};
    QString dayText;
    const int dayAt = xingqi_info.FindByTian(ts.day);
    if (dayAt >= 0) dayText = xingqi_info.GetAtOrDefault(dayAt).quancheng;
    if (dayText.isEmpty() && ts.day > 0) dayText = QStringLiteral("第%1天").arg(ts.day);

    QString periodText = GetKejieInfoAt(FindKejieInfo(kejie_info, ts.part, ts.period), kejie_info).title;
    if (periodText.isEmpty() && ts.period > 0) periodText = QStringLiteral("第%1节").arg(ts.period);

    return dayText + HalfDayText(ts.part) + periodText;
}

int jgSchoolInfo::WriteStream(QByteArray& out, int& count) const {
    // The school block carries only the head's fields.
    BlockWriter w(100);
    Head().Write(w);
    count = 1;
    out = w.Take();
    return static_cast<int>(out.size());
}

bool jgSchoolInfo::ReadStream(const BlockSource& block, jgSchoolInfoHead& head) {
    return ReadBlock<jgSchoolInfoHead>(
        block, [](int32_t) {}, [&head](jgSchoolInfoHead&& record) { head = std::move(record); });
}

QString TimesliceText(Timeslice ts, const jgSchoolInfo& school) { return school.TimesliceText(ts); }

}  // namespace quorvan

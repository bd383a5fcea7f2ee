#include "platform/ole_date.h"

#include <cmath>

namespace quorvan {

namespace {
constexpr double kHalfSecond = 0.5 / 86400.0;
const QDate kEpoch(1899, 12, 30);

// The OLE encoding counts whole days from the epoch in the integer part, and for dates before the epoch
// the fraction still runs forward from midnight: -1.25 is 1899-12-29 06:00.
void SplitValue(double value, qint64& days, double& fraction) {
    double whole = std::trunc(value);
    days = static_cast<qint64>(whole);
    fraction = std::fabs(value - whole);
}
}  // namespace

OleDate OleDate::FromDateTime(const QDateTime& local) {
    if (!local.isValid()) return Invalid();
    const QDate d = local.date();
    const QTime t = local.time();
    const qint64 days = kEpoch.daysTo(d);
    const double fraction = (t.msecsSinceStartOfDay()) / 86400000.0;
    const double value = days >= 0 ? days + fraction : days - fraction;
    return {value, kValid};
}

OleDate OleDate::FromDate(int year, int month, int day, int hour, int minute, int second) {
    const QDate d(year, month, day);
    const QTime t(hour, minute, second);
    if (!d.isValid() || !t.isValid()) return Invalid();
    return FromDateTime(QDateTime(d, t));
}

QDate OleDate::ToDate() const {
    if (status != kValid || !std::isfinite(value) || std::fabs(value) > 3.0e6) return {};
    qint64 days;
    double fraction;
    SplitValue(value, days, fraction);
    return kEpoch.addDays(days);
}

QDateTime OleDate::ToDateTime() const {
    const QDate d = ToDate();
    if (!d.isValid()) return {};
    qint64 days;
    double fraction;
    SplitValue(value, days, fraction);
    qint64 msecs = std::llround(fraction * 86400000.0);
    QDateTime result(d, QTime(0, 0));
    return result.addMSecs(msecs);
}

bool OleDate::operator==(const OleDate& other) const {
    if (status != other.status) return false;
    if (status == kNull) return true;
    if (status != kValid) return false;
    return std::fabs(value - other.value) < kHalfSecond;
}

bool OleDate::SameDay(const OleDate& other) const {
    if (status != kValid || other.status != kValid) return false;
    return ToDate() == other.ToDate();
}

}  // namespace quorvan

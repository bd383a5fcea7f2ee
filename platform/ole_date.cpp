#include "platform/ole_date.h"

#include <algorithm>
#include <cmath>

namespace quorvan {

namespace {
constexpr double kHalfSecond = 0.5 / 86400.0;
// A function, not a global object, so that dates built while other globals initialise are right.
QDate Epoch() { return QDate(1899, 12, 30); }

// The OLE encoding counts whole days from the epoch in the integer part, and for dates before the epoch
// the fraction still runs forward from midnight: -1.25 is 1899-12-29 06:00.
void SplitValue(double value, qint64& days, double& fraction) {
    double whole = std::trunc(value);
    days = static_cast<qint64>(whole);
    fraction = std::fabs(value - whole);
}

// The encoding as a plain time line: before the epoch the fraction counts forward from midnight, so
// -1.25 (1899-12-29 06:00) lies at -0.75 on the line.
double ToLinear(double value) {
    if (value >= 0.0) return value;
    const double whole = std::trunc(value);
    return whole + (whole - value);
}

double FromLinear(double linear) {
    if (linear >= 0.0) return linear;
    const double whole = std::floor(linear);
    return whole - (linear - whole);
}
}  // namespace

OleDate OleDate::FromDateTime(const QDateTime& local) {
    if (!local.isValid()) return Invalid();
    const QDate d = local.date();
    const QTime t = local.time();
    const qint64 days = Epoch().daysTo(d);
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
    return Epoch().addDays(days);
}

QDateTime OleDate::ToDateTime() const {
    const QDate d = ToDate();
    if (!d.isValid()) return {};
    // The wall-clock time is set as it stands: adding milliseconds to midnight would shift it by the
    // clock change on the days when daylight saving time starts or ends.
    return QDateTime(d, TimeOfDay());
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

OleDate OleDate::WholeSeconds() const {
    if (status != kValid || !std::isfinite(value)) return *this;
    const double seconds = std::round(ToLinear(value) * 86400.0);
    return {FromLinear(seconds / 86400.0), kValid};
}

OleDate OleDate::DayStart() const {
    if (status != kValid || !std::isfinite(value)) return *this;
    const double seconds = std::round(ToLinear(value) * 86400.0);
    return {FromLinear(std::floor(seconds / 86400.0)), kValid};
}

OleDate OleDate::AddDays(int64_t days) const {
    if (status != kValid || !std::isfinite(value)) return *this;
    return {FromLinear(ToLinear(value) + static_cast<double>(days)), kValid};
}

QTime OleDate::TimeOfDay() const {
    if (!ToDate().isValid()) return {};
    qint64 days;
    double fraction;
    SplitValue(value, days, fraction);
    const qint64 msecs = std::min<qint64>(std::llround(fraction * 86400000.0), 86400000 - 1);
    return QTime::fromMSecsSinceStartOfDay(static_cast<int>(msecs));
}

}  // namespace quorvan

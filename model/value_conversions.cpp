#include "model/value_conversions.h"

#include <QRegularExpression>
#include <charconv>
#include <climits>
#include <cmath>
#include <string>

namespace quorvan {

namespace {

// OLE day counts of 0100-01-01 and of the day after 9999-12-31.
constexpr double kFirstOleDay = -657434.0;
constexpr double kEndOleDay = 2958466.0;

// Integral numbers below this magnitude are written as plain digits; beyond it a double no longer
// holds every integer exactly.
constexpr double kPlainDigitsLimit = 1e15;

int ClampToInt(double v) {
    if (std::isnan(v)) return 0;
    if (v >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (v <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(v);
}

bool IsDigit(QChar c) { return c >= u'0' && c <= u'9'; }

qsizetype SkipBlanks(const QString& text, qsizetype i) {
    while (i < text.size() && text[i].isSpace()) ++i;
    return i;
}

OleDate DateOf(int year, int month, int day, int hour, int minute, int second) {
    const QDate d(year, month, day);
    const QTime t(hour, minute, second);
    if (year < 100 || !d.isValid() || !t.isValid()) return OleDate::Invalid();
    // A UTC date-time carries the given fields unchanged: no local time-zone gap can move them.
    return OleDate::FromDateTime(QDateTime(d, t, Qt::UTC));
}

// A day count as a date: invalid outside the years 100 to 9999 and when not a number.
OleDate DayCountToDate(double v) {
    if (!(v >= kFirstOleDay && v < kEndOleDay)) return OleDate::Invalid();
    return OleDate{v, OleDate::kValid}.WholeSeconds();
}

}  // namespace

int TextToInt(const QString& text) {
    qsizetype i = SkipBlanks(text, 0);
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    long long v = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i) {
        v = v * 10 + (text[i].unicode() - u'0');
        if (v > static_cast<long long>(INT_MAX) + 1) v = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative) v = -v;
    if (v > INT_MAX) return INT_MAX;
    return static_cast<int>(v);
}

double TextToDouble(const QString& text) {
    qsizetype i = SkipBlanks(text, 0);
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    std::string number = "0";  // a leading zero keeps ".5" readable
    int digits = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i, ++digits) number += static_cast<char>(text[i].unicode());
    if (i < text.size() && text[i] == u'.') {
        std::string fraction = ".";
        for (++i; i < text.size() && IsDigit(text[i]); ++i, ++digits) {
            fraction += static_cast<char>(text[i].unicode());
        }
        if (fraction.size() > 1) number += fraction;
    }
    if (digits == 0) return 0.0;
    if (i < text.size() && (text[i] == u'e' || text[i] == u'E')) {
        qsizetype j = i + 1;
        std::string exponent = "e";
        if (j < text.size() && (text[j] == u'+' || text[j] == u'-')) {
            exponent += static_cast<char>(text[j++].unicode());
        }
        if (j < text.size() && IsDigit(text[j])) {
            for (; j < text.size() && IsDigit(text[j]); ++j) exponent += static_cast<char>(text[j].unicode());
            number += exponent;
        }
    }
    double v = 0.0;
    const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), v);
    if (ec != std::errc() || !std::isfinite(v)) return 0.0;
    return negative ? -v : v;
}

OleDate TextToDate(const QString& text) {
    static const QRegularExpression kDateTime(QStringLiteral(
        "^\\s*([0-9]{1,4})(?:[-/.]([0-9]{1,2})[-/.]([0-9]{1,2})|年([0-9]{1,2})月([0-9]{1,2})日?)"
        "(?:\\s+([0-9]{1,2}):([0-9]{1,2})(?::([0-9]{1,2}))?)?\\s*$"));
    static const QRegularExpression kTime(
        QStringLiteral("^\\s*([0-9]{1,2}):([0-9]{1,2})(?::([0-9]{1,2}))?\\s*$"));

    auto number = [](const QRegularExpressionMatch& m, int group) {
        return m.hasCaptured(group) ? m.captured(group).toInt() : 0;
    };
    QRegularExpressionMatch m = kDateTime.match(text);
    if (m.hasMatch()) {
        const bool dashed = m.hasCaptured(2);
        return DateOf(number(m, 1), number(m, dashed ? 2 : 4), number(m, dashed ? 3 : 5), number(m, 6),
                      number(m, 7), number(m, 8));
    }
    m = kTime.match(text);
    if (m.hasMatch()) return DateOf(1899, 12, 30, number(m, 1), number(m, 2), number(m, 3));
    return OleDate::Invalid();
}

int VariantToInt(const CellValue& value) {
    switch (value.GetType()) {
        case CellValue::Type::kNumber: {
            // A fraction has 0.5 added and is cut toward zero (-1.7 gives -1); a whole number is taken
            // as it is, so that -7 does not turn into -6.
            const double v = value.Number();
            return ClampToInt(std::trunc(v) == v ? v : std::trunc(v + 0.5));
        }
        case CellValue::Type::kText:
            return TextToInt(value.Text());
        case CellValue::Type::kBool:
            return value.Bool() ? -1 : 0;
        default:
            return 0;
    }
}

double VariantToDouble(const CellValue& value) {
    switch (value.GetType()) {
        case CellValue::Type::kNumber:
            // NaN or infinity from a file reads as no number, as such a text does.
            return std::isfinite(value.Number()) ? value.Number() : 0.0;
        case CellValue::Type::kText:
            return TextToDouble(value.Text());
        case CellValue::Type::kBool:
            return value.Bool() ? -1.0 : 0.0;
        default:
            return 0.0;
    }
}

QString VariantToText(const CellValue& value) {
    switch (value.GetType()) {
        case CellValue::Type::kEmpty:
            return {};
        case CellValue::Type::kNumber: {
            const double v = value.Number();
            if (std::trunc(v) == v && std::fabs(v) < kPlainDigitsLimit) {
                return QString::number(static_cast<long long>(v));
            }
            return QString::asprintf("%.8f", v);
        }
        case CellValue::Type::kText:
            return value.Text();
        case CellValue::Type::kBool:
            return value.Bool() ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
        case CellValue::Type::kDate: {
            const OleDate d = value.Date().WholeSeconds();
            const QDate date = d.ToDate();
            if (!date.isValid()) return {};
            return date.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral("    ") +
                   d.TimeOfDay().toString(QStringLiteral("HH:mm:ss"));
        }
        case CellValue::Type::kError:
            break;
    }
    return QStringLiteral("UN_KNOW");
}

OleDate VariantToDate(const CellValue& value) {
    switch (value.GetType()) {
        case CellValue::Type::kNumber:
            return DayCountToDate(value.Number());
        case CellValue::Type::kText:
            return TextToDate(value.Text());
        case CellValue::Type::kDate: {
            // A reader's date cell carries whatever day count the file held (NaN, 1e15, year 0): it gets
            // the same range check as a plain number; a null date stays null.
            const OleDate d = value.Date();
            return d.status == OleDate::kValid ? DayCountToDate(d.value) : d;
        }
        default:
            return OleDate::Invalid();
    }
}

}  // namespace quorvan

#pragma once
// The parameters of the teaching-hour count: the date range, whether holidays and absences reduce the
// count, and how merged-class and combined lessons are weighted. Each holder (the statistics view, the
// allowance tagging form, the fee statistics, the timetable printing) keeps its own copy; the weighting
// and the two factors are kept in section "keshitongji_canshu" of "course.ini" in the data folder,
// coefficients as hundredths. The dates and the leave kinds are never stored.

#include <QString>
#include <cstdint>

#include "model/banzhuren_type_set.h"
#include "platform/ole_date.h"

namespace quorvan {

// The weighting method codes of merged-class and combined lessons; the numbers are stored.
enum KeshiFangshi : int32_t {
    kFangshiExtraClasses = 2022,    // x * (n - 1) + 1
    kFangshiClassesPlusOne = 2023,  // x * n + 1
    kFangshiClasses = 2024,         // x * n
};

struct jgKeshiTongjiCanshu {
    static const QString kSection;  // "keshitongji_canshu"

    OleDate start_date = OleDate::FromDateTime(QDateTime::currentDateTime());
    OleDate end_date = OleDate::FromDateTime(QDateTime::currentDateTime());
    double heban_xishu = 0.0;  // the multiplier itself (0.5: half a period per extra class)
    int32_t heban_fangshi = kFangshiExtraClasses;
    double zuhe_xishu = 0.0;
    int32_t zuhe_fangshi = kFangshiExtraClasses;
    int32_t daike = 1;          // 1: lessons the teacher was recorded absent from do not count
    int32_t fangjia = 1;        // 1: lessons of classes on holiday do not count
    QingjiaXingzhiSet qingjia;  // the leave kinds, filled by the holder that needs them
};

// The defaults: both dates now, coefficients 0, methods 2022, both factors on, no leave kinds.
void InitKeshiTongjiCanshu(jgKeshiTongjiCanshu& canshu);
// Every field of the source into the target, the leave kinds replaced whole.
void CopyKeshiTongjiCanshu(const jgKeshiTongjiCanshu& source, jgKeshiTongjiCanshu& target);
// Writes "fangjia", "daike", "heban_xishu", "heban_fangshi", "zuhe_xishu", "zuhe_fangshi" of the section
// into the INI file at `path`, coefficients as hundredths. False when the file could not be written.
bool WriteKeshiTongjiCanshu(const QString& path, const jgKeshiTongjiCanshu& canshu);
// Reads the six keys back, each with the record's current value as its default (a coefficient therefore
// comes back cut to two decimals even when its key is missing). Dates and leave kinds are left alone.
void ReadKeshiTongjiCanshu(const QString& path, jgKeshiTongjiCanshu& canshu);
// "course.ini" in the data folder, the file every holder reads and writes the section in.
QString KeshiTongjiCanshuPath();

// The longest range the counts walk, day by day: twenty years. A longer one is refused before any work.
constexpr int kMaxKeshiRangeYears = 20;
// "" when the counts may walk the dates from `start` to `end`, else the refusal
// "统计的日期范围不能超过20年,请重新选择开始日期和结束日期!". A range ending before it starts, or
// with a date that is not one, walks no day and is not refused.
QString KeshiRangeRefusal(const OleDate& start, const OleDate& end);

// The coefficients of merged-class and combined lessons a school can mean, as the parameter dialog's spin
// box offers them: 0 to 100. Every holder that takes a typed coefficient (the dialog, the command line)
// refuses any other value, so that no count or amount grows beyond a number.
constexpr double kMaxKeshiXishu = 100.0;
bool KeshiXishuAccepted(double xishu);

// The weight of one merged-class or combined lesson of `banjiNum` classes under a method code and its
// coefficient: 2022 x * (n - 1) + 1, 2023 x * n + 1, 2024 x * n; any other code, and fewer than one
// class, weighs 0. Printing,
// counting and fees all weigh through this one function.
double KeshiFangshiWeight(int32_t fangshi, double xishu, int banjiNum);

}  // namespace quorvan

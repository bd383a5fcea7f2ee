#pragma once
// The parameters of the fee statistics: the teaching-hour parameters, the number of weeks of the range
// and the parts of the day whose lessons are counted (0 morning reading, 1 morning, 2 afternoon,
// 3 evening; no value twice, in the order they were added). Only the teaching-hour part is ever stored.

#include <QList>
#include <cstdint>

#include "statistics/keshi_tongji_canshu.h"

namespace quorvan {

struct jgTongjiFeiyongCanshu {
    jgKeshiTongjiCanshu keshi;
    double weeks = 0.0;
    QList<uint32_t> wubie{0, 2, 1, 3};
};

// The numbers of weeks a fee statistics can mean: 0 to 100 (a school year has about forty). The fee form
// and the command line refuse any other value before counting.
constexpr double kMaxTongjiWeeks = 100.0;
bool TongjiWeeksAccepted(double weeks);

// The defaults: InitKeshiTongjiCanshu's, weeks 0, parts of the day 0, 2, 1, 3.
void InitTongjiFeiyongCanshu(jgTongjiFeiyongCanshu& canshu);
void CopyTongjiFeiyongCanshu(const jgTongjiFeiyongCanshu& source, jgTongjiFeiyongCanshu& target);
// Appends the part of the day unless it is present.
void AddTongjiWubie(jgTongjiFeiyongCanshu& canshu, uint32_t wubie);
// Removes the part of the day; nothing when absent.
void RemoveTongjiWubie(uint32_t wubie, jgTongjiFeiyongCanshu& canshu);

}  // namespace quorvan

/*
 * The statistics parameters as plain functions on a jgTongjiFeiyongCanshu record. The parts-of-day
 * list is kept free of duplicates by AddTongjiWubie, which Init also uses to rebuild the defaults.
 */
#include "statistics/tongji_feiyong_canshu.h"

namespace quorvan {

// Both bounds are inclusive, so 0 and 100 pass and 100.5 fails; NaN fails both comparisons and is
// refused.
bool TongjiWeeksAccepted(double weeks) { return weeks >= 0.0 && weeks <= kMaxTongjiWeeks; }

void InitTongjiFeiyongCanshu(jgTongjiFeiyongCanshu& canshu) {
    InitKeshiTongjiCanshu(canshu.keshi);
    canshu.weeks = 0.0;
    canshu.wubie.clear();
    // The list is cleared and then refilled through AddTongjiWubie, so the defaults come out as
    // {0, 2, 1, 3} in that order.
    for (uint32_t w : {0u, 2u, 1u, 3u}) AddTongjiWubie(canshu, w);
}

void CopyTongjiFeiyongCanshu(const jgTongjiFeiyongCanshu& source, jgTongjiFeiyongCanshu& target) {
    // The address check skips assigning a record to itself.
    if (&source != &target) target = source;
}

void AddTongjiWubie(jgTongjiFeiyongCanshu& canshu, uint32_t wubie) {
    // New parts always go to the end, so the order is the order of adding: from {0, 2, 1, 3},
    // removing 2 and adding it again gives {0, 1, 3, 2}.
    if (!canshu.wubie.contains(wubie)) canshu.wubie.append(wubie);
}

// removeOne drops only the first match; in a list built through AddTongjiWubie that match is the
// only one.
void RemoveTongjiWubie(uint32_t wubie, jgTongjiFeiyongCanshu& canshu) { canshu.wubie.removeOne(wubie); }

}  // namespace quorvan

#pragma once
// Where a limit applies: a weekday (by its day number), a part of day, a period of it. Each form uses
// the fields its records hold.

namespace quorvan {

struct LimitPlace {
    int day = 0;
    int part = 0;
    int period = 0;
};

// How a form chooses the place: a weekday box with "每天一致", a part-of-day box and a period box, or a
// part-of-day box alone.
enum class LimitPlaceKind { kWeekday, kPartAndPeriod, kPart };

}  // namespace quorvan

#pragma once
// The walk that the teaching-hour count and the fees share: every date of the range, every period of
// the chosen parts of the day, the teacher's lessons there weighed by their lesson kind, lessons of
// classes on holiday and lessons the teacher was absent from left out.

#include <QList>
#include <cstdint>

#include "document/course_doc.h"
#include "statistics/keshi_tongji_canshu.h"

namespace quorvan {

// One counted timeslice of a teacher: its date (midnight) and cell, the teacher's lessons there (first
// and last index in the teacher order of the course set), the lesson that decided its kind and was
// last examined, the week side of the date and the weight.
struct KeshiWalkSlot {
    OleDate riqi;
    Timeslice ts{0, 0, 0};
    int first = -1;
    int last = -1;
    jgCourseAll lesson;
    int weekSide = 0;  // 1 in odd, 2 in even week numbers
    double weight = 0.0;
};

// Walks the dates of the range (calendar days of start and end, both included; none when the end lies
// before the start) and the periods of `wubie` in the order given, and calls `counted` for every
// timeslice at which the teacher has a lesson that is neither lost to a holiday nor to an absence.
class KeshiWalker {
  public:
    KeshiWalker(const DocData& data, const jgKeshiTongjiCanshu& canshu, QList<uint32_t> wubie);

    template <typename F>
    void Walk(const jgTeacherInfo& teacher, F&& counted) const;

    // The number of dates the range visits.
    int DayCount() const { return days_; }
    const DocData& Data() const { return data_; }
    bool HasHoliday(const QString& banji, const OleDate& riqi, Timeslice ts) const;

  private:
    bool Weigh(const jgTeacherInfo& teacher, KeshiWalkSlot& slot) const;

    const DocData& data_;
    const jgKeshiTongjiCanshu& canshu_;
    QList<uint32_t> wubie_;
    OleDate start_;
    int days_ = 0;
    mutable jgFangjia key_;  // reused, so a lookup builds no record
};

template <typename F>
void KeshiWalker::Walk(const jgTeacherInfo& teacher, F&& counted) const {
    const jgSchoolInfo& school = data_.SchoolInfo;
    for (int j = 0; j < days_; ++j) {
        KeshiWalkSlot slot;
        slot.riqi = start_.AddDays(j);
        const int day = school.DayInCycle(slot.riqi);
        if (day <= 0) continue;
        const int week = school.WeekNumber(slot.riqi);
        slot.weekSide = week % 2 == 1 ? 1 : 2;
        for (uint32_t h : wubie_) {
            const int periods = school.GetPeriodCount(static_cast<int32_t>(h));
            for (int p = 1; p <= periods; ++p) {
                slot.ts = Timeslice{day, p, static_cast<int32_t>(h)};
                if (Weigh(teacher, slot)) counted(static_cast<const KeshiWalkSlot&>(slot));
            }
        }
    }
}

}  // namespace quorvan

#pragma once
// Candidate lists of the placement passes. Cells are grouped by restriction marks (preferred, neutral,
// avoid), each group in random order; the day-sweep lists visit the days with a stride so that the
// lessons of one assignment (or course) spread over the cycle.

#include <QHash>
#include <QList>
#include <algorithm>
#include <vector>

#include "scheduler/course_paike.h"
#include "scheduler/paike_types.h"

namespace quorvan {

// Yes/no answers of a test per key (a class or a teacher, numbered from 0) and school cell, asked once
// each while the document stays as it is: -1 not asked yet, 0 no, 1 yes.
class CellAnswers {
  public:
    CellAnswers(qsizetype cells, int keys)
        : cells_(static_cast<size_t>(cells)),
          rows_(static_cast<size_t>(keys)),
          made_(static_cast<size_t>(keys)) {}
    // The answers of the key, one per cell; valid while the object lives. `fresh`, when given, tells
    // whether the key was new (all its answers unasked).
    int8_t* Of(int key, bool* fresh = nullptr) {
        const size_t k = static_cast<size_t>(key);
        if (fresh) *fresh = !made_[k];
        if (!made_[k]) {
            made_[k] = true;
            rows_[k].assign(cells_, int8_t(-1));
        }
        return rows_[k].data();
    }

  private:
    size_t cells_;
    std::vector<std::vector<int8_t>> rows_;
    std::vector<bool> made_;
};

// Three groups of candidates: 0 preferred, 1 neutral, 2 avoid.
struct MarkGroups {
    QList<TIMESLICE_INT> group[3];

    void Add(int g, const Timeslice& ts, int key) { group[g].append({ts, key}); }
    void Sort() {
        for (QList<TIMESLICE_INT>& g : group) SortByKeyDescending(g);
    }
    // Appends the groups in trial order: preferred, neutral, avoid.
    void AppendInTrialOrder(QList<TIMESLICE_INT>& trial) const { trial << group[0] << group[1] << group[2]; }
};

template <class Group>
void CoursePaike::BuildStrideList(int n, bool dayOrder, int parts, Group group, QList<TIMESLICE_INT>& list) {
    list.clear();
    const QList<jgXingqiInfo>& days = School().xingqi_info.ByTian();
    const int dayCount = static_cast<int>(days.size());
    QList<int> order;  // day-table indexes in visiting order
    QList<bool> visited(dayCount, false);
    if (dayOrder) {
        for (int i = 0; i < dayCount; ++i) {
            order.append(i);
            visited[i] = true;
        }
    } else if (dayCount > 0) {
        const int stride =
            std::max(1, static_cast<int>(static_cast<double>(dayCount) / std::max(n, 1) + 0.8));
        int at = NextRandom() % dayCount;
        for (int k = 0; k < dayCount; ++k) {
            if (!visited[at]) {
                visited[at] = true;
                order.append(at);
            }
            at = (at + stride) % dayCount;
        }
    }
    auto add = [&](MarkGroups& groups, const Timeslice& ts) {
        const int g = group(ts);
        if (g >= 0) groups.Add(g, ts, NextRandom());
    };
    QList<TIMESLICE_INT> trial;
    for (int index : order) {
        const int day = days[index].tian;
        MarkGroups groups;
        for (const Timeslice& ts : SchoolCells()) {
            if (ts.day == day && InParts(parts, ts)) add(groups, ts);
        }
        groups.Sort();
        groups.AppendInTrialOrder(trial);
    }
    MarkGroups rest;
    for (const Timeslice& ts : SchoolCells()) {
        if (!InParts(parts, ts)) continue;
        const int index = School().xingqi_info.FindByTian(ts.day);
        if (index >= 0 && !visited[index]) add(rest, ts);
    }
    rest.Sort();
    rest.AppendInTrialOrder(trial);
    list.reserve(trial.size());
    for (qsizetype i = trial.size() - 1; i >= 0; --i) list.append(trial[i]);
}

template <class Accept>
void CoursePaike::GrowBlock(const Timeslice& seed, int roundUp, int& left, Accept accept) {
    const int periods = PeriodCount(seed.part);
    const int pivot = (periods + roundUp) / 2;
    auto up = [&] {
        for (int k = seed.period + 1; k <= periods && left > 0; ++k) {
            if (!accept(Timeslice(seed.day, k, seed.part))) break;
            --left;
        }
    };
    auto down = [&] {
        for (int k = seed.period - 1; k >= 1 && left > 0; --k) {
            if (!accept(Timeslice(seed.day, k, seed.part))) break;
            --left;
        }
    };
    if (seed.period > pivot) {
        up();
        down();
    } else {
        down();
        up();
    }
}

}  // namespace quorvan

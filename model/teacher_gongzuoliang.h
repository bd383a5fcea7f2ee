#pragma once
// The workload row of the course assignment forms: the periods per week given out to one teacher (or
// to one class, or to the whole school), split by the way they were given out and by subject kind.
// The values are reals: an alternate-week period counts half.

#include <QString>

namespace quorvan {

struct jgteacher_gongzuoliang {
    // Position of a subject kind within each group of four values.
    enum Slot { kZaodu = 0, kZhengke = 1, kWanzixi = 2, kZixi = 3 };

    QString teacher;                 // the teacher's id; empty for a class or the school
    double xuanke_keshi[4] = {};     // ordinary teacher assignments
    double heban_keshi[4] = {};      // merged-class courses
    double zuhe_keshi[4] = {};       // combined courses
    double danshuang_keshi[4] = {};  // alternate-week courses
};

}  // namespace quorvan

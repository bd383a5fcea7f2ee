#pragma once
// The small pair records of the placement passes (a cell with a random key, an id with a key or a
// score) and the one sort every pass uses.

#include <QList>
#include <QString>
#include <cstdint>
#include <utility>

#include "model/course_all.h"
#include "model/records.h"
#include "model/timeslice.h"

namespace quorvan {

struct TIMESLICE_INT {  // a candidate cell and its random key
    Timeslice ts;
    int32_t key = 0;
};

struct STRING_INT {  // a course id (or a room id) and its score (or random key)
    QString id;
    int32_t key = 0;
};

struct STRING_DOUBLE {  // a course id and its score
    QString id;
    double score = 0.0;
};

struct TEACHERXUANKE_DOUBLE {  // an assignment and its score
    jgTeacherXuanke xuanke;
    double score = 0.0;
};

// The lesson under test of an assignment (or a self-study entry): its class, subject and teacher with
// the lesson kind; every other field empty.
inline jgCourseAll AssignmentLesson(const jgTeacherXuanke& xuanke, int32_t type) {
    jgCourseAll lesson;
    lesson.type = type;
    lesson.banji = xuanke.banji;
    lesson.subject = xuanke.subject;
    lesson.teacher = xuanke.teacher;
    return lesson;
}

// The exchange sort of the passes: for each position i from the first, every later entry that ranks
// strictly before the entry at i changes places with it. Entries that rank equal never exchange, so
// where they end up follows only from their exchanges with other entries.
template <class T, class RanksBefore>
void ExchangeSort(QList<T>& items, RanksBefore ranksBefore) {
    const qsizetype n = items.size();
    T* at = items.data();  // detached once, not at every access
    for (qsizetype i = 0; i < n; ++i) {
        for (qsizetype j = i + 1; j < n; ++j) {
            if (ranksBefore(at[j], at[i])) std::swap(at[i], at[j]);
        }
    }
}

// ExchangeSort of entries too large to exchange cheaply: the exchanges are made on their keys and
// positions, then the entries are moved once into the order found (the same order).
template <class T, class Key, class KeyOf, class RanksBefore>
void ExchangeSortByKey(QList<T>& items, KeyOf keyOf, RanksBefore ranksBefore) {
    struct Entry {
        Key key;
        qsizetype at;
    };
    QList<Entry> entries;
    entries.reserve(items.size());
    for (qsizetype i = 0; i < items.size(); ++i) entries.append({keyOf(items[i]), i});
    ExchangeSort(entries, [&](const Entry& a, const Entry& b) { return ranksBefore(a.key, b.key); });
    QList<T> sorted;
    sorted.reserve(items.size());
    for (const Entry& e : entries) sorted.append(std::move(items[e.at]));
    items = std::move(sorted);
}

// Greatest key (score) first.
inline void SortByKeyDescending(QList<TIMESLICE_INT>& items) {
    ExchangeSort(items, [](const TIMESLICE_INT& a, const TIMESLICE_INT& b) { return a.key > b.key; });
}
inline void SortByKeyDescending(QList<STRING_INT>& items) {
    ExchangeSort(items, [](const STRING_INT& a, const STRING_INT& b) { return a.key > b.key; });
}
inline void SortByKeyDescending(QList<STRING_DOUBLE>& items) {
    ExchangeSort(items, [](const STRING_DOUBLE& a, const STRING_DOUBLE& b) { return a.score > b.score; });
}
inline void SortByKeyDescending(QList<TEACHERXUANKE_DOUBLE>& items) {
    ExchangeSortByKey<TEACHERXUANKE_DOUBLE, double>(
        items, [](const TEACHERXUANKE_DOUBLE& e) { return e.score; },
        [](double a, double b) { return a > b; });
}

}  // namespace quorvan

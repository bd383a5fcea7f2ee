/*
 * Implements the membership tests of alternate-week and combined courses, plus the default date
 * for a new examination session. Each test is a linear scan over the record's class list or entry
 * list, using exact QString equality. IsValid relies on HasFlag to require entries in both weeks.
 */
#include "model/records.h"

#include <QDate>

namespace quorvan {

// Takes the current local date with the time set to 00:00, so every date of a new session falls on
// a day boundary rather than at the moment of creation.
OleDate TodayAtMidnight() { return OleDate::FromDateTime(QDateTime(QDate::currentDate(), QTime(0, 0))); }

bool jgdanshuangke::HasFlag(int32_t flag) const {
    for (const jgDanshuangKeT& e : kecheng) {
        if (e.ds == flag) return true;
    }
    return false;
}

bool jgdanshuangke::HasBanji(const QString& klass) const {
    for (const jgDanshuangKeB& b : banji) {
        if (b.banji == klass) return true;
    }
    return false;
}

bool jgdanshuangke::HasTeacherInWeek(const QString& teacher, int32_t flag) const {
    for (const jgDanshuangKeT& e : kecheng) {
        if (e.teacher == teacher && e.ds == flag) return true;
    }
    return false;
}

bool jgdanshuangke::HasSubjectInWeek(const QString& subject, int32_t flag) const {
    for (const jgDanshuangKeT& e : kecheng) {
        if (e.subject == subject && e.ds == flag) return true;
    }
    return false;
}

// Pairwise checks: two classes with the same id, or two entries with the same teacher and week
// flag, make the course invalid. Two self-study entries with empty teachers in one week count as
// the same teacher.
bool jgdanshuangke::IsValid() const {
    for (qsizetype i = 0; i < banji.size(); ++i) {
        for (qsizetype j = i + 1; j < banji.size(); ++j) {
            if (banji[i].banji == banji[j].banji) return false;
        }
    }
    for (qsizetype i = 0; i < kecheng.size(); ++i) {
        for (qsizetype j = i + 1; j < kecheng.size(); ++j) {
            if (kecheng[i].teacher == kecheng[j].teacher && kecheng[i].ds == kecheng[j].ds) return false;
        }
    }
    // For example, num 2 with two entries both flagged 1 fails, because HasFlag(2) is false.
    return num >= 1 && kecheng.size() >= 2 && HasFlag(1) && HasFlag(2);
}

bool jgzuheke::HasTeacher(const QString& teacher) const {
    for (const jgzuheke_kecheng& k : kecheng) {
        if (k.teacher == teacher) return true;
    }
    return false;
}

bool jgzuheke::HasKecheng(const jgzuheke_kecheng& member) const {
    for (const jgzuheke_kecheng& k : kecheng) {
        if (k.teacher == member.teacher && k.subject == member.subject) return true;
    }
    return false;
}

bool jgzuheke::HasBanji(const QString& klass) const {
    for (const jgzuheke_banji& b : banji) {
        if (b.banji == klass) return true;
    }
    return false;
}

}  // namespace quorvan

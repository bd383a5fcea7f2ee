#pragma once
// Checks of a scheduled timetable for the engine's tests: no class, teacher or room holds two lessons
// of different groups in one cell (alternate-week lessons of opposite week sides excepted), every
// per-day and consecutive-period limit holds, counted straight from the timetable, and every lesson
// passes the placement rules' move check of its own cell with every switch on.

#include <gtest/gtest.h>

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "document/course_doc.h"
#include "rules/course_check.h"

namespace quorvan::test {

// The group a lesson belongs to: lessons of one group may share a class, teacher or room cell.
inline QString GroupKey(const jgCourseAll& l) {
    switch (l.type) {
        case LessonKind::kMerged:
            return QStringLiteral("H") + l.hebanid;
        case LessonKind::kAlternate:
            return QStringLiteral("D") + l.DanshuangID;
        case LessonKind::kCombined:
            return QStringLiteral("Z") + l.other_id;
        default:
            return QStringLiteral("L") + l.id;
    }
}

inline QString Describe(const jgCourseAll& l) {
    return QStringLiteral("lesson %1 class %2 subject %3 teacher %4 room %5 cell %6 kind %7")
        .arg(l.id, l.banji, l.subject, l.teacher, l.JiaoshiBanji)
        .arg(l.ts.Code())
        .arg(l.type);
}

// Two lessons that may not stand in one cell of the same class, teacher or room.
inline bool Clash(const jgCourseAll& a, const jgCourseAll& b) {
    if (GroupKey(a) == GroupKey(b)) return false;
    // Alternate-week lessons of opposite week sides share teachers and rooms (not classes).
    return !(a.type == LessonKind::kAlternate && b.type == LessonKind::kAlternate && a.ds != b.ds);
}

inline void ExpectNoClashes(const CourseAllSet& lessons) {
    QHash<QString, QList<jgCourseAll>> byClass, byTeacher, byRoom;
    for (int i = 0; i < lessons.Count(); ++i) {
        const jgCourseAll l = lessons.GetAtInIdOrder(i);
        const QString cell = QString::number(l.ts.Code());
        byClass[l.banji + u'@' + cell].append(l);
        if (!l.teacher.isEmpty()) byTeacher[l.teacher + u'@' + cell].append(l);
        if (!l.JiaoshiBanji.isEmpty()) byRoom[l.JiaoshiBanji + u'@' + cell].append(l);
    }
    auto expectNone = [](const QHash<QString, QList<jgCourseAll>>& cells, bool classes) {
        for (const QList<jgCourseAll>& at : cells) {
            for (qsizetype i = 0; i < at.size(); ++i) {
                for (qsizetype j = i + 1; j < at.size(); ++j) {
                    const bool clash = classes ? GroupKey(at[i]) != GroupKey(at[j]) : Clash(at[i], at[j]);
                    EXPECT_FALSE(clash)
                        << Describe(at[i]).toStdString() << " / " << Describe(at[j]).toStdString();
                }
            }
        }
    };
    expectNone(byClass, true);
    expectNone(byTeacher, false);
    expectNone(byRoom, false);
}

// The cells a class's lessons of a subject (a teacher's lessons) take on a day, in each of the two
// weeks: an alternate-week lesson stands in its own week, every other lesson in both.
struct WeekCells {
    QSet<int32_t> weeks[2];

    void Add(const jgCourseAll& l) {
        for (int week = 1; week <= 2; ++week) {
            if (l.type != LessonKind::kAlternate || l.ds == week) weeks[week - 1].insert(l.ts.Code());
        }
    }
    // The count of the busier week, of the cells in the parts of day `parts` only.
    int Most(std::initializer_list<int> parts = {0, 1, 2, 3}) const {
        int most = 0;
        for (const QSet<int32_t>& cells : weeks) {
            int n = 0;
            for (int32_t code : cells)
                n += std::find(parts.begin(), parts.end(), code / 10 % 10) != parts.end();
            most = std::max(most, n);
        }
        return most;
    }
};

// Every per-day and consecutive-period limit of the tables holds in the timetable, counted straight from
// its cells, in the busier week: the cells of a class's subject on a day, in all and per part of day
// ("科目每天节数"); the cells a teacher teaches on a day (self-study left out), morning reading and
// evening left out of the whole day's count unless asked as the engine leaves them by default, and per
// part of day ("教师每天节数"); a teacher's longest run of adjacent periods in a part of day
// ("教师连排节数"). A limit of 0 sets none. `blocks` are the engine's blocks of consecutive periods, which it
// places without the subjects' per-day limits by default: a class's day may hold a block longer than the
// limit, and then nothing more of the subject. A failure names the rule, the class and subject or the
// teacher, and the day.
inline void ExpectLimitsHeld(const DocData& data, const CourseAllSet& blocks = CourseAllSet(),
                             bool teacherDayWithZaodu = false, bool teacherDayWithEvening = false) {
    const CourseAllSet& lessons = data.CourseAll;
    const DocTables& t = data.tables;
    auto subjectKey = [](const QString& banji, const QString& subject, int day) {
        return banji + u'|' + subject + u'|' + QString::number(day);
    };
    auto teacherKey = [](const QString& teacher, int day) { return teacher + u'|' + QString::number(day); };
    QHash<QString, WeekCells> subjectCells, blockCells, teacherCells;
    for (int i = 0; i < lessons.Count(); ++i) {
        const jgCourseAll& l = lessons.RefInBanjiOrder(i);
        subjectCells[subjectKey(l.banji, l.subject, l.ts.day)].Add(l);
        if (!l.teacher.isEmpty() && l.type != LessonKind::kSelfStudy)
            teacherCells[teacherKey(l.teacher, l.ts.day)].Add(l);
    }
    for (int i = 0; i < blocks.Count(); ++i) {
        const jgCourseAll& l = blocks.RefInBanjiOrder(i);
        blockCells[subjectKey(l.banji, l.subject, l.ts.day)].Add(l);
    }
    auto where = [](const char* rule, const QString& who, int day, int part = -1) {
        std::string text = std::string(rule) + ": " + who.toStdString() + " day " + std::to_string(day);
        if (part >= 0) text += " part " + std::to_string(part);
        return text;
    };

    for (const jgSubjectResDayNum& r : t.SubjectResDayNum.Items()) {
        const QString key = subjectKey(r.grade, r.subject, r.Xingqi);
        const WeekCells cells = subjectCells.value(key);
        const WeekCells block = blockCells.value(key);
        const QString who = r.grade + QStringLiteral(" subject ") + r.subject;
        if (r.DayNum > 0) {
            EXPECT_LE(cells.Most(), std::max(r.DayNum, block.Most())) << where("科目每天节数", who, r.Xingqi);
        }
        const int perPart[] = {0, r.morNum, r.aftNum, r.eveNum};
        for (int part = 1; part <= 3; ++part) {
            if (perPart[part] > 0) {
                EXPECT_LE(cells.Most({part}), std::max(perPart[part], block.Most({part})))
                    << where("科目每天节数", who, r.Xingqi, part);
            }
        }
    }
    for (const jgTeacherResDayNum& r : t.TeacherResDayNum.Items()) {
        const WeekCells cells = teacherCells.value(teacherKey(r.teacher, r.Xingqi));
        if (r.DayNum > 0) {
            const int zaodu = teacherDayWithZaodu ? 0 : 1;  // a part left out names part 1 again
            const int evening = teacherDayWithEvening ? 3 : 1;
            EXPECT_LE(cells.Most({zaodu, 1, 2, evening}), r.DayNum)
                << where("教师每天节数", r.teacher, r.Xingqi);
        }
        const int perPart[] = {0, r.morNum, r.aftNum, r.eveNum};
        for (int part = 1; part <= 3; ++part) {
            if (perPart[part] > 0) {
                EXPECT_LE(cells.Most({part}), perPart[part])
                    << where("教师每天节数", r.teacher, r.Xingqi, part);
            }
        }
    }
    QSet<int> days;
    for (const Timeslice& cell : data.SchoolInfo.timeslice_info.Items()) days.insert(cell.day);
    for (const jgteacher_res_liangpai& r : t.teacher_res_liangpai.Items()) {
        if (r.num <= 0) continue;
        const int periods = data.SchoolInfo.GetPeriodCount(r.wubie);
        for (int day : days) {
            int run = 0, longest = 0;
            for (int period = 1; period <= periods; ++period) {
                run = lessons.HasTeacherAt(r.teacher, Timeslice(day, period, r.wubie)) ? run + 1 : 0;
                longest = std::max(longest, run);
            }
            EXPECT_LE(longest, r.num) << where("教师连排节数", r.teacher, day, r.wubie);
        }
    }
}
// Every lesson of `placed` (each group once), taken out of `doc` with its group, may move back into
// its own cell under the move check with every switch on. `doc` is left as it was.
inline void ExpectEveryLessonPassesMoveCheck(CCourseDoc& doc, const CourseAllSet& placed) {
    CourseCheck check(&doc);
    QHash<QString, bool> seen;
    for (int i = 0; i < placed.Count(); ++i) {
        const jgCourseAll lesson = placed.GetAtInIdOrder(i);
        const QString key = GroupKey(lesson) + u'@' + QString::number(lesson.ts.Code());
        if (seen.contains(key)) continue;
        seen.insert(key, true);
        CourseAllSet removed;
        if (lesson.type == LessonKind::kOrdinary || lesson.type == LessonKind::kSelfStudy) {
            ASSERT_TRUE(doc.DeleteCourse(0, 1, lesson)) << Describe(lesson).toStdString();
            removed.Insert(lesson);
        } else {
            doc.DeleteCourseGroup(0, &removed, lesson);
        }
        jgCourseAll source = lesson;
        jgCourseAll cell;
        cell.ts = lesson.ts;
        const QString answer = check.CheckMoveInClassTimetable(source, 1, nullptr, cell);
        EXPECT_EQ(answer.toStdString(), "OK") << Describe(lesson).toStdString();
        for (int k = 0; k < removed.Count(); ++k) doc.AddCourse(0, 0, removed.GetAtInIdOrder(k));
    }
}

}  // namespace quorvan::test

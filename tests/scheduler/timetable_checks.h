#pragma once
// Checks of a scheduled timetable for the engine's tests: no class, teacher or room holds two lessons
// of different groups in one cell (alternate-week lessons of opposite week sides excepted), and every
// lesson passes the placement rules' move check of its own cell with every switch on.

#include <gtest/gtest.h>

#include <QHash>
#include <QList>
#include <QString>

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

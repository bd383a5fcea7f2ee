#pragma once

// What the benchmarks share: the one offscreen application of the benchmark program, sample schools
// built once and kept for the whole run, and a school's assignments laid out greedily.

#include <QApplication>
#include <QByteArray>
#include <QList>
#include <QString>

#include "document/course_doc.h"

namespace quorvan::bench {

// The benchmark program's QApplication, offscreen unless QT_QPA_PLATFORM says otherwise; made on first use
// (before the first widget).
inline QApplication& OffscreenApp() {
    static int argc = 1;
    static char name[] = "quorvan_bench";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

// A school filled once by `fill` and kept for the whole run. Each lambda is a type of its own, so every
// place that passes one keeps its own school.
template <typename Fill>
CCourseDoc& OnceSchool(Fill fill) {
    static CCourseDoc* doc = [&] {
        auto* d = new CCourseDoc;
        fill(*d);
        return d;
    }();
    return *doc;
}

// Each teacher assignment's periods, the assignments in class order, into the first cells of the school
// where the class and the teacher are free (with `dayPartsOnly` only morning and afternoon cells), as
// ordinary lessons numbered from 00001: a timetable without clashes.
inline void LayOutAssignments(CCourseDoc& doc, bool dayPartsOnly) {
    const QList<Timeslice>& cells = doc.current.SchoolInfo.timeslice_info.Items();
    int id = 0;
    for (const jgTeacherXuanke& a : doc.current.tables.TeacherXuanke.ByBanji()) {
        int left = a.num;
        for (const Timeslice& ts : cells) {
            if (left == 0) break;
            const CourseAllSet& all = doc.current.CourseAll;
            if (dayPartsOnly && ts.part != 1 && ts.part != 2) continue;
            if (all.HasBanjiAt(a.banji, ts) || all.HasTeacherAt(a.teacher, ts)) continue;
            jgCourseAll c;
            c.id = QString::number(++id).rightJustified(5, u'0');
            c.banji = a.banji;
            c.subject = a.subject;
            c.teacher = a.teacher;
            c.type = LessonKind::kOrdinary;
            c.ts = ts;
            doc.MutableCurrent().CourseAll.Insert(c);
            --left;
        }
    }
}

}  // namespace quorvan::bench

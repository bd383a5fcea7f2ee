#pragma once
// A sample school with its timetable scheduled by the engine (fixed seeds), for the screenshots and the
// benchmarks of the grids.

#include <QSet>

#include "document/course_doc.h"
#include "scheduler/course_paike.h"
#include "tools/sample_school/sample_school.h"

namespace quorvan::grids_testing {

inline void FillScheduledSample(CCourseDoc& doc, SampleSize size, uint32_t seed = 11) {
    FillSampleSchool(doc, size, seed);
    CoursePaike engine;
    engine.SetBanjiList(doc.current.tables.BanjiInfo);
    engine.LoadFromDocument(doc);
    engine.seed = seed;
    engine.StartRun();
    engine.Run();
    engine.SaveThisResult(doc);
}

// Takes off the timetable one ordinary lesson of each of `subjects` subjects of the first class (its last
// such lessons), leaving as many courses unplaced.
inline void TakeOffFirstClassSubjects(CCourseDoc& doc, int subjects) {
    const QString banji = doc.current.tables.BanjiInfo.GetAt(0).id;
    QSet<QString> taken;
    for (int i = doc.current.CourseAll.Count() - 1; i >= 0 && taken.size() < subjects; --i) {
        const jgCourseAll l = doc.current.CourseAll.GetAtInIdOrder(i);
        if (l.banji != banji || l.type != LessonKind::kOrdinary || taken.contains(l.subject)) continue;
        doc.DeleteCourse(0, 1, l);
        taken.insert(l.subject);
    }
}

}  // namespace quorvan::grids_testing

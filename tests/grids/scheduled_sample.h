#pragma once
// A sample school with its timetable scheduled by the engine (fixed seeds), for the screenshots and the
// benchmarks of the grids.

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

}  // namespace quorvan::grids_testing

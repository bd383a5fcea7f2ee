#pragma once
// A sample examination over a sample school: sessions on consecutive days, in each session one item per
// subject taken in turn, every item held in every exam room with a fixed number of invigilators, the
// classes of the school seated round the rooms, every teacher a possible invigilator of every item, and
// a maximum for some teachers. The same examination for the same sizes and seed. Records are added
// through the document's operations without announcements; the modified flag is left set.

#include <cstdint>

#include "document/course_doc.h"

namespace quorvan {

struct SampleExamSize {
    int sessions = 8;
    int rooms = 60;
    int invigilators = 2;  // per room of an item
    int teacherPool = 0;   // the first teachers (in id order) who may invigilate; 0: every teacher
};

void FillSampleExam(CCourseDoc& doc, const SampleExamSize& size, uint32_t seed);

}  // namespace quorvan

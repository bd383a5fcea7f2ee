#pragma once
// Sample schools: a plausible Chinese school of three sizes, generated into a document's current data
// and made the baseline, the same school for the same size and seed. Every generated school can be
// scheduled in principle: no class or teacher has more periods than it has open timeslices, no room
// kind has fewer rooms than the lessons that need it at once, and every period of a class's teaching
// hours is given out by exactly one assignment or special course. The week is a cycle of seven days
// holding the school's five or six school days (only those have weekday records and cells), and every
// regular subject of a class has a daily maximum of two periods (more only where its week needs it). The
// timetable itself is left unscheduled: the samples hold no lessons. The printed rows of the timetables
// are the workbench's default ones, their noon and activity rows with the times the school keeps.

#include <QString>
#include <QStringList>
#include <cstdint>

#include "document/course_doc.h"

namespace quorvan {

enum class SampleSize {
    kSmall,   // one grade of 6 classes, 5 days, no morning reading or evening, ordinary assignments only
    kMedium,  // 3 grades of 8 classes, 5 days, head teachers, special courses and some constraints
    kLarge,   // 80 classes in 6 grades, 6 days, 60 rooms, records in every constraint table
};

// "small", "medium" or "large"; false, leaving `size` alone, for any other text.
bool ParseSampleSize(const QString& text, SampleSize& size);
QString SampleSizeName(SampleSize size);

// The size and seed a sample command names ("--size NAME", "--seed N"; seed 1 unless given).
struct SampleChoice {
    SampleSize size = SampleSize::kSmall;
    bool haveSize = false;
    uint32_t seed = 1;
};

enum class SampleOption { kTaken, kBadValue, kNotOurs };

// Reads the option at `args[i]` into `choice` when it is "--size" or "--seed" with a value after it,
// moving `i` onto that value; a value that is no size or no whole number is kBadValue.
SampleOption TakeSampleOption(const QStringList& args, int& i, SampleChoice& choice);

// Clears the document, fills its current data with the sample school of that size drawn from the seed,
// then takes the baseline (the lessons' baseline included) and leaves the modified flag clear. With
// `heavyConstraints` the school further holds unavailable cells of teachers and subjects and a
// consecutive-period setting in every class; with `partOfDayLimits` a weekly afternoon limit of Chinese
// and a morning maximum per day of mathematics in every class; the school is otherwise the same.
void FillSampleSchool(CCourseDoc& doc, SampleSize size, uint32_t seed, bool heavyConstraints = false,
                      bool partOfDayLimits = false);

}  // namespace quorvan

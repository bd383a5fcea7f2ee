/*
 * Block codecs of the teacher constraint records: each record's fields are written and read in
 * their block places. Only the teacher pair has two read layouts. The older one stops before the
 * timeslice, and the current one is the older one followed by the timeslice.
 */
#include "model/teacher_constraint_records.h"

#include "model/block_fields.h"

namespace quorvan {

bool jgTeacherResKepai::Read(BlockReader& reader, jgTeacherResKepai& r) { return ReadRuzFields(reader, r); }

void jgTeacherResKepai::Write(BlockWriter& writer) const { WriteRuzFields(writer, *this); }

bool jgTeacherResDayNum::Read(BlockReader& reader, jgTeacherResDayNum& r) { return ReadRuzFields(reader, r); }

void jgTeacherResDayNum::Write(BlockWriter& writer) const { WriteRuzFields(writer, *this); }

bool jgTeacherResWeekKejieNum::Read(BlockReader& reader, jgTeacherResWeekKejieNum& r) {
    return ReadRuzFields(reader, r);
}

void jgTeacherResWeekKejieNum::Write(BlockWriter& writer) const { WriteRuzFields(writer, *this); }

bool jgTeacherResWeekWubieNum::Read(BlockReader& reader, jgTeacherResWeekWubieNum& r) {
    return ReadRuzFields(reader, r);
}

void jgTeacherResWeekWubieNum::Write(BlockWriter& writer) const { WriteRuzFields(writer, *this); }

namespace {
// The block places of the older layout: those before the timeslice.
constexpr int kPairOldPlaces = RuzPlaceOf<jgTeacherResKejieHuchi>(&jgTeacherResKejieHuchi::Timeslice);
}  // namespace

bool jgTeacherResKejieHuchi::Read(BlockReader& reader, jgTeacherResKejieHuchi& r) {
    // Reads the places before the timeslice, then the places from the timeslice on. The second
    // step runs only when the first succeeds, so the current layout is read as the older one plus
    // its last field.
    return ReadOld(reader, r) && ReadRuzFields<jgTeacherResKejieHuchi, kPairOldPlaces>(reader, r);
}

void jgTeacherResKejieHuchi::Write(BlockWriter& writer) const { WriteRuzFields(writer, *this); }

bool jgTeacherResKejieHuchi::ReadOld(BlockReader& reader, jgTeacherResKejieHuchi& r) {
    // Places 0 up to the timeslice; the timeslice keeps whatever value `r` already holds.
    return ReadRuzFields<jgTeacherResKejieHuchi, 0, kPairOldPlaces>(reader, r);
}

}  // namespace quorvan

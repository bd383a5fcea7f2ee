/*
 * Gives each constraint record its block reader and writer. All of them hand the work to the
 * generic field routines, which walk the record's RecordFields table in block-place order.
 */
#include "model/constraint_records.h"

#include "model/block_fields.h"

namespace quorvan {

// Read fills the given record and returns what the field reader returns; Write emits this record's
// fields.
bool jgSubjectLiantang::Read(BlockReader& reader, jgSubjectLiantang& r) { return ReadRuzFields(reader, r); }

void jgSubjectLiantang::Write(BlockWriter& writer) const { WriteRuzFields(writer, *this); }

// Every Read and Write pair below has this same shape and differs only in the record type.
bool jgSubjectResDayHuchi::Read(BlockReader& reader, jgSubjectResDayHuchi& r) {
    return ReadRuzFields(reader, r);
}

void jgSubjectResDayHuchi::Write(BlockWriter& writer) const { WriteRuzFields(writer, *this); }

bool jgSubjectResDayNum::Read(BlockReader& reader, jgSubjectResDayNum& r) { return ReadRuzFields(reader, r); }

void jgSubjectResDayNum::Write(BlockWriter& writer) const { WriteRuzFields(writer, *this); }

bool jgSubjectResKepai::Read(BlockReader& reader, jgSubjectResKepai& r) { return ReadRuzFields(reader, r); }

void jgSubjectResKepai::Write(BlockWriter& writer) const { WriteRuzFields(writer, *this); }

bool jgSubjectResWeekKejieNum::Read(BlockReader& reader, jgSubjectResWeekKejieNum& r) {
    return ReadRuzFields(reader, r);
}

void jgSubjectResWeekKejieNum::Write(BlockWriter& writer) const { WriteRuzFields(writer, *this); }

bool jgSubjectResWeekWubieNum::Read(BlockReader& reader, jgSubjectResWeekWubieNum& r) {
    return ReadRuzFields(reader, r);
}

void jgSubjectResWeekWubieNum::Write(BlockWriter& writer) const { WriteRuzFields(writer, *this); }

bool jgsubject_res_jiange_daynum::Read(BlockReader& reader, jgsubject_res_jiange_daynum& r) {
    return ReadRuzFields(reader, r);
}

void jgsubject_res_jiange_daynum::Write(BlockWriter& writer) const { WriteRuzFields(writer, *this); }

bool jgTeacherJiankaoCishu::Read(BlockReader& reader, jgTeacherJiankaoCishu& r) {
    return ReadRuzFields(reader, r);
}

void jgTeacherJiankaoCishu::Write(BlockWriter& writer) const { WriteRuzFields(writer, *this); }

}  // namespace quorvan

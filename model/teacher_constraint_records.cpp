#include "model/teacher_constraint_records.h"

#include "model/block_io.h"

namespace quorvan {

bool jgTeacherResKepai::Read(BlockReader& reader, jgTeacherResKepai& r) {
    return reader.Text(r.teacher) && reader.Ts(r.Timeslice) && reader.Int32(r.tag);
}

void jgTeacherResKepai::Write(BlockWriter& writer) const {
    writer.Text(teacher);
    writer.Ts(Timeslice);
    writer.Int32(tag);
}

bool jgTeacherResDayNum::Read(BlockReader& reader, jgTeacherResDayNum& r) {
    return reader.Text(r.teacher) && reader.Int32(r.Xingqi) && reader.Int32(r.morNum) &&
           reader.Int32(r.aftNum) && reader.Int32(r.eveNum) && reader.Int32(r.DayNum);
}

void jgTeacherResDayNum::Write(BlockWriter& writer) const {
    writer.Text(teacher);
    writer.Int32(Xingqi);
    writer.Int32(morNum);
    writer.Int32(aftNum);
    writer.Int32(eveNum);
    writer.Int32(DayNum);
}

bool jgTeacherResWeekKejieNum::Read(BlockReader& reader, jgTeacherResWeekKejieNum& r) {
    return reader.Text(r.teacher) && reader.Ts(r.Timeslice) && reader.Int32(r.num);
}

void jgTeacherResWeekKejieNum::Write(BlockWriter& writer) const {
    writer.Text(teacher);
    writer.Ts(Timeslice);
    writer.Int32(num);
}

bool jgTeacherResWeekWubieNum::Read(BlockReader& reader, jgTeacherResWeekWubieNum& r) {
    return reader.Text(r.teacher) && reader.Int32(r.Wubie) && reader.Int32(r.num);
}

void jgTeacherResWeekWubieNum::Write(BlockWriter& writer) const {
    writer.Text(teacher);
    writer.Int32(Wubie);
    writer.Int32(num);
}

bool jgTeacherResKejieHuchi::Read(BlockReader& reader, jgTeacherResKejieHuchi& r) {
    return ReadOld(reader, r) && reader.Ts(r.Timeslice);
}

void jgTeacherResKejieHuchi::Write(BlockWriter& writer) const {
    writer.Text(Teacher1);
    writer.Text(Teacher2);
    writer.Ts(Timeslice);
}

bool jgTeacherResKejieHuchi::ReadOld(BlockReader& reader, jgTeacherResKejieHuchi& r) {
    return reader.Text(r.Teacher1) && reader.Text(r.Teacher2);
}

}  // namespace quorvan

#include "model/constraint_records.h"

#include "model/block_io.h"

namespace quorvan {

bool jgSubjectLiantang::Read(BlockReader& reader, jgSubjectLiantang& r) {
    return reader.Text(r.Grade) && reader.Text(r.Subject) && reader.Int32(r.cishu) && reader.Int32(r.num);
}

void jgSubjectLiantang::Write(BlockWriter& writer) const {
    writer.Text(Grade);
    writer.Text(Subject);
    writer.Int32(cishu);
    writer.Int32(num);
}

bool jgSubjectResDayHuchi::Read(BlockReader& reader, jgSubjectResDayHuchi& r) {
    return reader.Text(r.Grade) && reader.Text(r.Subject1) && reader.Text(r.Subject2);
}

void jgSubjectResDayHuchi::Write(BlockWriter& writer) const {
    writer.Text(Grade);
    writer.Text(Subject1);
    writer.Text(Subject2);
}

bool jgSubjectResDayNum::Read(BlockReader& reader, jgSubjectResDayNum& r) {
    return reader.Text(r.grade) && reader.Text(r.subject) && reader.Int32(r.Xingqi) &&
           reader.Int32(r.morNum) && reader.Int32(r.aftNum) && reader.Int32(r.eveNum) &&
           reader.Int32(r.DayNum);
}

void jgSubjectResDayNum::Write(BlockWriter& writer) const {
    writer.Text(grade);
    writer.Text(subject);
    writer.Int32(Xingqi);
    writer.Int32(morNum);
    writer.Int32(aftNum);
    writer.Int32(eveNum);
    writer.Int32(DayNum);
}

bool jgSubjectResKepai::Read(BlockReader& reader, jgSubjectResKepai& r) {
    return reader.Text(r.grade) && reader.Text(r.subject) && reader.Ts(r.Timeslice) && reader.Int32(r.tag);
}

void jgSubjectResKepai::Write(BlockWriter& writer) const {
    writer.Text(grade);
    writer.Text(subject);
    writer.Ts(Timeslice);
    writer.Int32(tag);
}

bool jgSubjectResWeekKejieNum::Read(BlockReader& reader, jgSubjectResWeekKejieNum& r) {
    return reader.Text(r.grade) && reader.Text(r.subject) && reader.Ts(r.Timeslice) && reader.Int32(r.num);
}

void jgSubjectResWeekKejieNum::Write(BlockWriter& writer) const {
    writer.Text(grade);
    writer.Text(subject);
    writer.Ts(Timeslice);
    writer.Int32(num);
}

bool jgSubjectResWeekWubieNum::Read(BlockReader& reader, jgSubjectResWeekWubieNum& r) {
    return reader.Text(r.grade) && reader.Text(r.subject) && reader.Int32(r.Wubie) && reader.Int32(r.num);
}

void jgSubjectResWeekWubieNum::Write(BlockWriter& writer) const {
    writer.Text(grade);
    writer.Text(subject);
    writer.Int32(Wubie);
    writer.Int32(num);
}

bool jgsubject_res_jiange_daynum::Read(BlockReader& reader, jgsubject_res_jiange_daynum& r) {
    return reader.Text(r.banji) && reader.Text(r.subject) && reader.Int32(r.daynum);
}

void jgsubject_res_jiange_daynum::Write(BlockWriter& writer) const {
    writer.Text(banji);
    writer.Text(subject);
    writer.Int32(daynum);
}

bool jgTeacherJiankaoCishu::Read(BlockReader& reader, jgTeacherJiankaoCishu& r) {
    return reader.Text(r.teacher) && reader.Int32(r.zuiduo_num) && reader.Int32(r.zhishao_num);
}

void jgTeacherJiankaoCishu::Write(BlockWriter& writer) const {
    writer.Text(teacher);
    writer.Int32(zuiduo_num);
    writer.Int32(zhishao_num);
}

}  // namespace quorvan

#include "model/teacher_info_table.h"

#include "model/block_io.h"

namespace quorvan {
namespace {

// Eight texts of eight bytes of marks at least and the base number of periods.
constexpr int kMinTeacherBytes = TeacherInfoTable::kMinBlockBytes;

void WriteTeacher(BlockWriter& w, const jgTeacherInfo& r) {
    for (const QString* text :
         {&r.id, &r.quancheng, &r.Jiancheng, &r.jiaoyanzu, &r.phone, &r.grade, &r.zhicheng, &r.zhiwu}) {
        w.Text(*text);
    }
    w.Double(r.jiben_num);
}

bool ReadTeacher(BlockReader& r, jgTeacherInfo& out) {
    for (QString* text : {&out.id, &out.quancheng, &out.Jiancheng, &out.jiaoyanzu, &out.phone, &out.grade,
                          &out.zhicheng, &out.zhiwu}) {
        if (!r.Text(*text)) return false;
    }
    return r.Double(out.jiben_num);
}

}  // namespace

bool TeacherInfoTable::ReadRecord(BlockReader& r, jgTeacherInfo& out) { return ReadTeacher(r, out); }

int TeacherInfoTable::WriteStream(QByteArray& out, int& count) const {
    return WriteBlockWith(ById(), WriteTeacher, out, count);
}

bool TeacherInfoTable::ReadStream(const BlockSource& block) {
    return ReadBlockSortedOnce<jgTeacherInfo>(block, kMinTeacherBytes, ReadTeacher,
                                              [this](QList<jgTeacherInfo> all) { Assign(std::move(all)); });
}

}  // namespace quorvan

#include "model/teacher_liangpai_table.h"

#include "model/block_io.h"

namespace quorvan {

bool jgteacher_res_liangpai::Read(BlockReader& reader, jgteacher_res_liangpai& r) {
    return reader.Text(r.teacher) && reader.Int32(r.wubie) && reader.Int32(r.num);
}

void jgteacher_res_liangpai::Write(BlockWriter& writer) const {
    writer.Text(teacher);
    writer.Int32(wubie);
    writer.Int32(num);
}

}  // namespace quorvan

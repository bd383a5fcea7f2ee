#include "model/subject_constraint_tables.h"

#include "model/block_io.h"

namespace quorvan {

bool SubjectResQuanxiaoCodec::Read(BlockReader& reader, jgSubjectResQuanxiao& r) {
    return reader.Text(r.Subject) && reader.Int32(r.tongshinum);
}

void SubjectResQuanxiaoCodec::Write(BlockWriter& writer, const jgSubjectResQuanxiao& r) {
    writer.Text(r.Subject);
    writer.Int32(r.tongshinum);
}

}  // namespace quorvan

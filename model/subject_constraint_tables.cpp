/*
 * Block codec of the school-wide simultaneity records: each record's fields are read and written
 * in their block places.
 */
#include "model/subject_constraint_tables.h"

#include "model/block_fields.h"

namespace quorvan {

bool SubjectResQuanxiaoCodec::Read(BlockReader& reader, jgSubjectResQuanxiao& r) {
    return ReadRuzFields(reader, r);
}

void SubjectResQuanxiaoCodec::Write(BlockWriter& writer, const jgSubjectResQuanxiao& r) {
    WriteRuzFields(writer, r);
}

}  // namespace quorvan

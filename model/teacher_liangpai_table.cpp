/*
 * Reads and writes one consecutive-period limit record through the shared field helpers, in the
 * field order its RecordFields lists.
 */
#include "model/teacher_liangpai_table.h"

#include "model/block_fields.h"

namespace quorvan {

bool jgteacher_res_liangpai::Read(BlockReader& reader, jgteacher_res_liangpai& r) {
    return ReadRuzFields(reader, r);
}

void jgteacher_res_liangpai::Write(BlockWriter& writer) const { WriteRuzFields(writer, *this); }

}  // namespace quorvan

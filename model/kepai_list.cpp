/*
 * Reads and writes one restriction pair of a block through the shared field routines of its record
 * type.
 */
#include "model/kepai_list.h"

#include "model/block_fields.h"

namespace quorvan {

bool KepaiCodec::Read(BlockReader& reader, jgbanji_res_kepai& r) { return ReadRuzFields(reader, r); }

void KepaiCodec::Write(BlockWriter& writer, const jgbanji_res_kepai& r) { WriteRuzFields(writer, r); }

}  // namespace quorvan

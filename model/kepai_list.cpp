#include "model/kepai_list.h"

#include "model/block_io.h"

namespace quorvan {

bool KepaiCodec::Read(BlockReader& reader, jgbanji_res_kepai& r) {
    return reader.Text(r.owner) && reader.Ts(r.ts);
}

void KepaiCodec::Write(BlockWriter& writer, const jgbanji_res_kepai& r) {
    writer.Text(r.owner);
    writer.Ts(r.ts);
}

}  // namespace quorvan

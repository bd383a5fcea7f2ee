#include "model/subject_res_day_huchi_table.h"

#include "model/block_io.h"

namespace quorvan {

bool SubjectResDayHuchiTable::ReadStream(const BlockSource& block) {
    return ReadBlock<jgSubjectResDayHuchi>(
        block, [this](int32_t count) { Clear(count); },
        [this](jgSubjectResDayHuchi&& record) { Insert(record); });
}

}  // namespace quorvan

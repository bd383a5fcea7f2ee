/*
 * Fills the three orders from a block in one assignment, keeping records of an equal key in the
 * block's order.
 */
#include "model/subject_res_day_huchi_table.h"

#include "model/block_io.h"

namespace quorvan {

bool SubjectResDayHuchiTable::ReadStream(const BlockSource& block) {
    return ReadBlockSortedOnce<jgSubjectResDayHuchi>(
        block, jgSubjectResDayHuchi::kMinBlockBytes, &jgSubjectResDayHuchi::Read,
        [this](const QList<jgSubjectResDayHuchi>& all) { Assign(all); });
}

}  // namespace quorvan

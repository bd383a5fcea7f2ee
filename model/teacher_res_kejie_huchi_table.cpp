/*
 * Adds and loads exclusion records while keeping each (first teacher, second teacher, timeslice)
 * triple unique across both orders.
 */
#include "model/teacher_res_kejie_huchi_table.h"

#include "model/block_io.h"

namespace quorvan {

bool TeacherResKejieHuchiTable::Insert(const jgTeacherResKejieHuchi& record) {
    // One lookup in the first-teacher order is enough because both orders hold the same records.
    if (Contains(record)) return false;
    orders_.InsertAll(record, Tie::kBeforeEqual);
    return true;
}

void TeacherResKejieHuchiTable::Assign(QList<jgTeacherResKejieHuchi> records) {
    // Repeated triples are dropped before sorting, keeping the first one met, as successive Insert
    // calls would.
    KeepFirstOfEachKey(records, &Order1::CompareRecords);
    orders_.AssignAll(records, kFileOrder);
}

bool TeacherResKejieHuchiTable::ReadStream(const BlockSource& block) {
    return ReadBlockSortedOnce<jgTeacherResKejieHuchi>(
        block, jgTeacherResKejieHuchi::kMinBlockBytes, &jgTeacherResKejieHuchi::Read,
        [this](QList<jgTeacherResKejieHuchi> all) { Assign(std::move(all)); });
}

// Same as ReadStream but with the older, shorter record layout and its own minimum size.
bool TeacherResKejieHuchiTable::ReadStreamOld(const BlockSource& block) {
    return ReadBlockSortedOnce<jgTeacherResKejieHuchi>(
        block, jgTeacherResKejieHuchi::kMinOldBlockBytes, &jgTeacherResKejieHuchi::ReadOld,
        [this](QList<jgTeacherResKejieHuchi> all) { Assign(std::move(all)); });
}

}  // namespace quorvan

#include "model/teacher_res_kejie_huchi_table.h"

#include "model/block_io.h"

namespace quorvan {

bool TeacherResKejieHuchiTable::Insert(const jgTeacherResKejieHuchi& record) {
    if (Contains(record)) return false;
    orders_.InsertAll(record, Tie::kBeforeEqual);
    return true;
}

bool TeacherResKejieHuchiTable::ReadStream(const BlockSource& block) {
    return ReadBlock<jgTeacherResKejieHuchi>(
        block, [this](int32_t count) { Reset(count); },
        [this](const jgTeacherResKejieHuchi& r) { Insert(r); });
}

bool TeacherResKejieHuchiTable::ReadStreamOld(const BlockSource& block) {
    return ReadBlockWith<jgTeacherResKejieHuchi>(
        block, jgTeacherResKejieHuchi::kMinOldBlockBytes, &jgTeacherResKejieHuchi::ReadOld,
        [this](int32_t count) { Reset(count); }, [this](const jgTeacherResKejieHuchi& r) { Insert(r); });
}

}  // namespace quorvan

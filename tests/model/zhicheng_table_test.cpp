// The professional titles: block 16 and replacement by id.

#include "model/zhicheng_table.h"

#include <gtest/gtest.h>

#include "model/block_io.h"
#include "tests/model/store_test_util.h"

namespace quorvan {
namespace {

using testutil::S;

jgzhicheng_info Title(const char* id, const char* name, double fee) {
    return {fee, S(id), S(name), QString()};
}

// 25: Size trace: the three texts are 3, 2 and 0 UTF-16 units at 2 bytes each, plus 32 fixed
// bytes. The fee ends the record: 12.5 as a little-endian IEEE double is 0x4029000000000000.
TEST(ZhichengTable, ATitleTakesItsTextsAndThirtyTwoBytesWithTheFeeAsADouble) {
    ZhichengTable t;
    t.Add(Title("000", "高级", 12.5));
    QByteArray bytes;
    int count = 0;
    EXPECT_EQ(WriteZhichengStream(t, bytes, count), 2 * (3 + 2 + 0) + 32);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(bytes.right(8).toHex(), QByteArray("0000000000002940"));
}

TEST(ZhichengTable, ModifyOfAnAbsentIdInsertsAndResetEmpties) {
    ZhichengTable t;
    t.Add(Title("000", "高级", 1));
    // Replacing an absent id inserts it and replacing "000" swaps its name in place, so the table
    // holds two titles.
    t.Replace(Title("001", "中级", 2));
    t.Replace(Title("000", "特级", 3));
    EXPECT_EQ(t.Count(), 2);
    EXPECT_EQ(t.GetById(S("000")).quancheng, S("特级"));
    ResetZhichengTable(t, 10);
    EXPECT_EQ(t.Count(), 0);
}

TEST(ZhichengTable, CutBlockKeepsTheWholeTitlesBeforeIt) {
    ZhichengTable t;
    t.Add(Title("000", "高级", 1));
    t.Add(Title("001", "中级", 2));
    QByteArray bytes;
    int count = 0;
    WriteZhichengStream(t, bytes, count);
    // Dropping 3 bytes breaks only the second title. The read reports failure yet keeps the first
    // whole one. An empty source with count 0 then reads successfully and clears the table.
    const QByteArray cut = bytes.chopped(3);
    ZhichengTable back;
    EXPECT_FALSE(back.ReadStream(BlockSource::Of(cut, count)));
    EXPECT_EQ(back.Count(), 1);
    EXPECT_TRUE(back.ReadStream(BlockSource::Of(QByteArrayView(), 0)));
    EXPECT_EQ(back.Count(), 0);
}

}  // namespace
}  // namespace quorvan

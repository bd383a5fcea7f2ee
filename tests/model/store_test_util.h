#pragma once
// Helpers shared by the tests of the record stores: short texts, the shipped pinyin table, bitwise
// reals, and the damaged-block cases every block reader must refuse without crashing.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <climits>
#include <cstring>
#include <ostream>

#include "model/block_io.h"
#include "model/hanzi_table.h"
#include "quorvan_test_paths.h"
#include "test_text.h"

// Texts in failure messages as text.

namespace quorvan::testutil {

using ::quorvan::S;

// Pinyin orders are checked against the shipped table.
inline void LoadShippedPinyin() {
    ASSERT_TRUE(LoadHanziKu(QStringLiteral(QUORVAN_SOURCE_DIR "/resources/HanziKu.dat")));
}

using ::quorvan::Bits;

// `bytes` is the block of `filled`, holding `count` records (at least one). `read(table, source)` reads
// a block into a table; `write(table, count)` gives a table's block. Damaged blocks are refused,
// keeping at most the records before the damage; a block outside the file is refused; an inverted
// range and a negative count succeed and leave the table as it was.
template <class Table, class Read, class Write>
void ExpectDamagedBlocksRefused(const Table& filled, const QByteArray& bytes, int32_t count, Read read,
                                Write write) {
    ASSERT_GT(count, 0);
    struct Case {
        const char* name;
        qsizetype length;
        int32_t count;
        TextMarks marks;
        int keptAtMost;
    } cases[] = {
        {"cut inside the last record", bytes.size() - 1, count, TextMarks::Standard(), count - 1},
        {"cut inside the first text", 6, count, TextMarks::Standard(), 0},
        {"count one too large", bytes.size(), count + 1, TextMarks::Standard(), count},
        {"count far too large", bytes.size(), INT_MAX, TextMarks::Standard(), 0},
        {"text marks of the oldest files", bytes.size(), count, TextMarks::Legacy(), 0},
    };
    for (const Case& c : cases) {
        Table back;
        const QByteArray cut = bytes.left(c.length);
        EXPECT_FALSE(read(back, BlockSource::Of(cut, c.count, c.marks))) << c.name;
        int kept = -1;
        write(back, kept);
        EXPECT_LE(kept, c.keptAtMost) << c.name;
    }

    Table outside;
    EXPECT_FALSE(read(outside, BlockSource{bytes, 0, bytes.size(), count})) << "block past the file's end";

    const BlockSource nothingToRead[] = {BlockSource{bytes, 10, 9, count},
                                         BlockSource{bytes, 0, bytes.size() - 1, -1}};
    for (const BlockSource& source : nothingToRead) {
        Table same = filled;
        EXPECT_TRUE(read(same, source));
        int sameCount = 0;
        EXPECT_EQ(write(same, sameCount), bytes);
        EXPECT_EQ(sameCount, count);
    }
}

}  // namespace quorvan::testutil

// The records that describe what is drawn in a timetable cell start with the documented defaults.

#include "model/cell_layout.h"

#include <gtest/gtest.h>

namespace quorvan {
namespace {

// The three style flags and the three precision and quality fields are checked as sums, so any one
// of them turning nonzero fails the test.
TEST(CellLayout, DefaultFontIsBoldSongGb2312) {
    const LogFont& f = DefaultCellFont();
    EXPECT_EQ(f.height, 10);
    EXPECT_EQ(f.width, 0);
    EXPECT_EQ(f.escapement, 0);
    EXPECT_EQ(f.orientation, 0);
    EXPECT_EQ(f.weight, 700);
    EXPECT_EQ(f.italic + f.underline + f.strike_out, 0);
    EXPECT_EQ(f.char_set, 134);
    EXPECT_EQ(f.out_precision + f.clip_precision + f.quality, 0);
    EXPECT_EQ(f.pitch_and_family, 0x30);
    EXPECT_EQ(f.face_name, QStringLiteral("宋体"));
}

// Each rect must equal an empty Rect and each font the default font. The filled copy checks that
// equality looks at the changed fields: a copy with text0 and label.tag set equals its source and
// differs from a default.
TEST(CellLayout, NewRecordsHoldTheDefaults) {
    const STR_RCT r;
    EXPECT_EQ(r.id, 0);
    EXPECT_EQ(r.tag, 0);
    for (const Rect& rect : {r.rct, r.rct_alt, r.rct2}) EXPECT_EQ(rect, Rect{});
    EXPECT_TRUE(r.text.isEmpty());
    EXPECT_TRUE(r.text2.isEmpty());
    EXPECT_EQ(r.font, DefaultCellFont());
    EXPECT_EQ(r.font2, DefaultCellFont());

    const CellTextBlock b;
    for (const QString& t : {b.text0, b.text1, b.text2}) EXPECT_TRUE(t.isEmpty());
    for (const LogFont& f : {b.font0, b.font1, b.font2}) EXPECT_EQ(f, DefaultCellFont());
    for (const Rect& rect : {b.rct0, b.rct1, b.rct2}) EXPECT_EQ(rect, Rect{});

    const CourseCellContent c;
    EXPECT_EQ(c.block1, CellTextBlock{});
    EXPECT_EQ(c.block2, CellTextBlock{});
    EXPECT_EQ(c.label, STR_RCT{});

    CourseCellContent filled;
    filled.block1.text0 = QStringLiteral("语文");
    filled.label.tag = 0x6464FF;
    CourseCellContent copy = filled;
    EXPECT_EQ(copy, filled);
    EXPECT_NE(copy, c);
}

}  // namespace
}  // namespace quorvan

#include "print/layout/text_measurer.h"

#include <gtest/gtest.h>

#include "test_text.h"

namespace quorvan {
namespace {

// The program's Qt application (fonts) comes from layout_test.cpp.

LogFont FontOfHeight(int height, const char16_t* face = u"宋体") {
    LogFont font;
    font.height = height;
    font.face_name = QString::fromUtf16(face);
    return font;
}

TEST(TextMeasurerTest, FakeCountsHalfWidthAsciiAndFullWidthOthers) {
    const FakeTextMeasurer fake;
    EXPECT_EQ(fake.Extent(FontOfHeight(-20), Q("星期一")), QSize(60, 20));
    EXPECT_EQ(fake.Extent(FontOfHeight(21), Q("1A节")), QSize(10 + 10 + 21, 21));
    EXPECT_EQ(fake.Extent(FontOfHeight(0), QString()), QSize(0, 16));
}

TEST(TextMeasurerTest, FontMeasurerGrowsWithTextAndSize) {
    const FontTextMeasurer measurer;
    const QSize small = measurer.Extent(FontOfHeight(-16), Q("语文"));
    const QSize large = measurer.Extent(FontOfHeight(-32), Q("语文"));
    const QSize longer = measurer.Extent(FontOfHeight(-16), Q("语文数学"));
    EXPECT_GT(small.width(), 0);
    EXPECT_GE(small.height(), 16);
    EXPECT_GT(large.width(), small.width());
    EXPECT_GT(large.height(), small.height());
    EXPECT_GT(longer.width(), small.width());
    // A face the system lacks still measures through the substitutions.
    EXPECT_GT(measurer.Extent(FontOfHeight(-16, u"黑体"), Q("星期")).width(), 0);
}

// A measurer answers from what it measured before: in whichever order fonts and texts come, each extent
// is the one a measurer that never saw them gives, a font differing in one field included.
TEST(TextMeasurerTest, FontMeasurerKeepsEachExtentByFontAndText) {
    LogFont bold = FontOfHeight(-16);
    bold.weight = LogFont::kWeightBold;
    LogFont italic = FontOfHeight(-16);
    italic.italic = 1;
    LogFont wide = FontOfHeight(-16);
    wide.width = 16;
    const LogFont fonts[] = {FontOfHeight(-16),         FontOfHeight(-17), bold, italic, wide,
                             FontOfHeight(-16, u"黑体")};
    const QString texts[] = {Q("语文"), Q("语文 "), Q("Wm"), QString()};
    const FontTextMeasurer kept;
    for (int round = 0; round < 2; ++round) {
        for (const LogFont& font : fonts) {
            for (const QString& text : texts) {
                const FontTextMeasurer fresh;
                EXPECT_EQ(kept.Extent(font, text), fresh.Extent(font, text))
                    << "round " << round << " height " << font.height << " weight " << font.weight << " \""
                    << text.toStdString() << "\"";
            }
        }
    }
}

}  // namespace
}  // namespace quorvan

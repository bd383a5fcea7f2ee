#include "storage/xml_scrambler.h"

#include <gtest/gtest.h>

namespace quorvan {
namespace {

// By hand, for a file of 17 bytes (the marker and "A"): seed 17 -> 17 * 214013 + 2531011 = 6169232,
// draw (6169232 >> 16) & 0x7FFF = 94, which becomes the state. Next draws: 94 * 214013 + 2531011 =
// 22648233 -> 345, 345 mod 251 = 94; then 2261, 2261 mod 251 = 2. So 41 00 becomes 9F 02.
TEST(XmlScramblerTest, KnownOffsetsOfATinyFile) {
    QByteArray bytes = QByteArray::fromHex("4100");
    ScrambleXmlBytes(bytes, 17);
    EXPECT_EQ(bytes, QByteArray::fromHex("9f02"));
    UnscrambleXmlBytes(bytes, 17);
    EXPECT_EQ(bytes, QByteArray::fromHex("4100"));

    // "<>" in a file of 19 bytes: seed 100, draws 365, 1216, 5415, 16704, offsets 114, 212, 144, 138;
    // 0x3C + 114 and 0x00 + 212 wrap modulo 256 where they must.
    QByteArray two = QByteArray::fromHex("3c003e00");
    ScrambleXmlBytes(two, 19);
    EXPECT_EQ(two, QByteArray::fromHex("aed4ce8a"));
}

TEST(XmlScramblerTest, OffsetsDependOnTheFileLength) {
    const QByteArray plain = QByteArray("<qrvn_data visua=\"1.0.8\"></qrvn_data>");
    QByteArray a = plain;
    QByteArray b = plain;
    ScrambleXmlBytes(a, 15 + plain.size());
    ScrambleXmlBytes(b, 16 + plain.size());
    EXPECT_NE(a.left(1), b.left(1));
    QByteArray back = a;
    UnscrambleXmlBytes(back, 15 + plain.size());
    EXPECT_EQ(back, plain);
    UnscrambleXmlBytes(b, 15 + plain.size());  // read with the wrong length: garbage
    EXPECT_NE(b, plain);
}

TEST(XmlScramblerTest, Marker) {
    EXPECT_TRUE(HasXmlFileMarker("QRVN1.1.2_DATA0"));
    EXPECT_TRUE(HasXmlFileMarker("QRVN1.1.2_DATA0xyz"));
    EXPECT_FALSE(HasXmlFileMarker("QRVN1.1.2_DATA"));
    EXPECT_FALSE(HasXmlFileMarker("qrvn1.5-ruz\0\0\0\0"));
}

}  // namespace
}  // namespace quorvan

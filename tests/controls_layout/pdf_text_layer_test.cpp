#include "controls/layout/pdf_text_layer.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <algorithm>
#include <cstdio>

namespace quorvan {
namespace {

// A small PDF of the form Qt writes: a font whose ToUnicode map (object 3) lies before another object
// (4), then one classic cross-reference table.
QByteArray SmallPdf(const QByteArray& cmapStream, const QByteArray& streamDict) {
    QByteArray pdf = "%PDF-1.4\n";
    QList<qsizetype> offsets;
    const auto object = [&](const QByteArray& body) {
        offsets << pdf.size();
        pdf += QByteArray::number(offsets.size()) + " 0 obj\n" + body + "\nendobj\n";
    };
    object("<< /Type /Catalog /Pages 2 0 R >>");
    object("<< /Type /Font /Subtype /Type0 /ToUnicode 3 0 R >>");
    object(streamDict + "\nstream\n" + cmapStream + "\nendstream");
    object("<< /Type /Pages /Kids [] /Count 0 >>");
    const qsizetype xref = pdf.size();
    pdf += "xref\n0 5\n0000000000 65535 f \n";
    for (const qsizetype o : offsets) pdf += QByteArray::number(o).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<< /Size 5 /Root 1 0 R >>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    return pdf;
}

QByteArray CMap(const QByteArray& sections) {
    return "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
           "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
           "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n" +
           sections + "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
}

QByteArray Plain(const QByteArray& cmap) {
    return SmallPdf(cmap, "<< /Length " + QByteArray::number(cmap.size()) + " >>");
}

// Every object the table names starts where it says, and "startxref" names the table.
void ExpectSoundXref(const QByteArray& pdf) {
    const qsizetype at = pdf.lastIndexOf("startxref");
    const qsizetype xref = pdf.mid(at + 9).trimmed().split('\n').first().toLongLong();
    ASSERT_TRUE(pdf.mid(xref).startsWith("xref\n0 5\n"));
    const QList<QByteArray> lines = pdf.mid(xref).split('\n');
    for (int n = 1; n < 5; ++n) {
        const qsizetype offset = lines[2 + n].left(10).toLongLong();
        EXPECT_TRUE(pdf.mid(offset).startsWith(QByteArray::number(n) + " 0 obj")) << n;
    }
}

// The mapped texts of the map's bfchar entries, code -> hex text.
QMap<QByteArray, QByteArray> Entries(const QByteArray& pdf) {
    QMap<QByteArray, QByteArray> out;
    static const QRegularExpression kPair(QStringLiteral("<([0-9A-F]{4})> <([0-9A-F]+)>\\n"));
    const qsizetype from = pdf.indexOf("beginbfchar");
    for (auto it = kPair.globalMatch(QString::fromLatin1(pdf.mid(from, pdf.indexOf("endcmap") - from)));
         it.hasNext();) {
        const auto m = it.next();
        out.insert(m.captured(1).toLatin1(), m.captured(2).toLatin1());
    }
    return out;
}

TEST(PdfTextLayerTest, RadicalsBecomeTheirUnifiedIdeographs) {
    const struct {
        char32_t in, out;
    } cases[] = {
        {0x2F00, 0x4E00},   // 一
        {0x2F47, 0x65E5},   // 日
        {0x2F49, 0x6708},   // 月
        {0x2F8F, 0x884C},   // 行
        {0x2E85, 0x4EBB},   // 亻 of the supplement
        {0x2E87, 0x20628},  // beyond the basic plane
        {0x4E00, 0x4E00},  {U'A', U'A'}, {0x2FDF, 0x2FDF},
    };
    for (const auto& c : cases)
        EXPECT_EQ(uint32_t(RadicalIdeograph(c.in)), uint32_t(c.out)) << std::hex << uint32_t(c.in);
}

// Qt's three forms of entries (a range with an array, a counting range, single codes) all come out as
// single codes; radicals are mended, every other text is kept, and the table follows the longer object.
TEST(PdfTextLayerTest, MapsAreRewrittenAndTheTableFollows) {
    const QByteArray cmap = CMap(
        "2 beginbfrange\n<0000> <0000> <0000>\n<0001> <0004> [<661F> <671F> <2F00> <2F47>]\nendbfrange\n"
        "1 beginbfrange\n<0010> <0012> <2F48>\nendbfrange\n"
        "2 beginbfchar\n<0020> <2E87>\n<0021> <0041>\nendbfchar\n");
    const QByteArray pdf = Plain(cmap);
    const QByteArray mended = MendPdfTextLayer(pdf);
    ASSERT_NE(mended, pdf);
    ExpectSoundXref(mended);
    const QMap<QByteArray, QByteArray> e = Entries(mended);
    const QMap<QByteArray, QByteArray> expected{
        {"0000", "0000"}, {"0001", "661F"}, {"0002", "671F"}, {"0003", "4E00"},     {"0004", "65E5"},
        {"0010", "66F0"}, {"0011", "6708"}, {"0012", "6728"}, {"0020", "D841DE28"}, {"0021", "0041"},
    };
    EXPECT_EQ(e, expected);
    EXPECT_TRUE(mended.contains("endcmap\nCMapName currentdict"));
    // The new length is the stream's.
    const qsizetype stream = mended.indexOf("stream\n", mended.indexOf("3 0 obj")) + 7;
    const qsizetype length =
        mended.mid(mended.indexOf("/Length", mended.indexOf("3 0 obj")) + 8).split(' ').first().toLongLong();
    EXPECT_TRUE(mended.mid(stream + length).startsWith("\nendstream"));
    // Mended once is mended.
    EXPECT_EQ(MendPdfTextLayer(mended), mended);
}

TEST(PdfTextLayerTest, CompressedMapsAreMendedToo) {
    const QByteArray cmap = CMap("1 beginbfchar\n<0001> <2F00>\nendbfchar\n");
    const QByteArray deflated = qCompress(cmap).mid(4);  // zlib data without Qt's size prefix
    const QByteArray pdf =
        SmallPdf(deflated, "<< /Length " + QByteArray::number(deflated.size()) + " /Filter /FlateDecode >>");
    const QByteArray mended = MendPdfTextLayer(pdf);
    ExpectSoundXref(mended);
    EXPECT_EQ(Entries(mended).value("0001"), QByteArray("4E00"));
    EXPECT_FALSE(mended.contains("/FlateDecode"));
}

// What is not understood, or needs nothing, comes back as it is.
TEST(PdfTextLayerTest, OtherFilesAreLeftAsTheyAre) {
    const QByteArray plain = Plain(CMap("1 beginbfchar\n<0001> <4E00>\nendbfchar\n"));
    const QByteArray radical = Plain(CMap("1 beginbfchar\n<0001> <2F00>\nendbfchar\n"));
    QByteArray badLength = radical;
    badLength.replace("/Length ", "/Length 9");
    QByteArray noTable = radical;
    noTable.replace("startxref", "startxrex");
    const QByteArray cases[] = {
        QByteArray(),
        plain,
        badLength,
        noTable,
        radical.left(radical.size() / 2),
        Plain(CMap("1 beginbfchar\n<0001> <2F0>\nendbfchar\n")),              // an odd text
        Plain(CMap("1 beginbfrange\n<0001> <FFFF> [<2F00>]\nendbfrange\n")),  // a short array
        SmallPdf(CMap(""), "<< /Length 4 0 R >>"),
    };
    for (const QByteArray& c : cases) EXPECT_EQ(MendPdfTextLayer(c), c) << c.left(80).toStdString();
}

}  // namespace
}  // namespace quorvan

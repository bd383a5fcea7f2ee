/*
 * Checks the print row table and its block: the byte layout of one row, round trips in both
 * text-mark forms, and how reading rebuilds time texts, sorts rows by id and drops repeated ids.
 * It also checks the order per-day texts take as they are added, how damaged or odd blocks are
 * refused or read without crashing, and that font face names are cut on writing. The table tests
 * cover inserting, changing and removing by id, queries within one part of day that leave out the
 * gap rows between parts, and the kind texts and default values. Rows come from small helpers and
 * are written through WritePrintCourseHangStream or, to bypass the table's order, with each row's
 * own Write.
 */
#include "model/print_course_hang.h"

#include <gtest/gtest.h>

#include <QtEndian>

#include "model/block_io.h"
#include "stores_test_util.h"

namespace quorvan {
namespace {

using testing::ToLegacyMarks;

// The bytes an empty text is written as; a default row starts with two of these.
const QByteArray kEmptyText = QByteArray::fromHex("f6009e009c00e400");

// Rebuilds the time text after setting the keys, so a row read back, whose time text the reader
// recomputes, compares equal to the one written.
jgprint_course_hang Row(int32_t id, int32_t type, int32_t wubie, int32_t kejie = 0) {
    jgprint_course_hang r;
    r.id = id;
    r.type = type;
    r.wubie = wubie;
    r.kejie = kejie;
    r.hanggao_xishu = 1.0;
    r.RebuildTimeText();
    return r;
}

STR_INT DayText(int32_t day, const QString& text = QString()) {
    STR_INT t;
    t.value = day;
    t.text = text;
    return t;
}

// Goes through InsertPrintCourseHang, which keeps rows sorted by id and turns away an id already
// held.
PrintCourseHangTable TableOf(const QList<jgprint_course_hang>& rows) {
    PrintCourseHangTable t;
    for (const auto& r : rows) InsertPrintCourseHang(t, r);
    return t;
}

QList<int32_t> Ids(const PrintCourseHangTable& t) {
    QList<int32_t> ids;
    for (const auto& r : t.Rows()) ids << r.id;
    return ids;
}

// Writes rows in the order given, outside any table, so tests can hand the reader unsorted,
// repeated or damaged input.
QByteArray Block(const QList<jgprint_course_hang>& rows) {
    BlockWriter w;
    for (const auto& r : rows) r.Write(w);
    return w.Take();
}

// Reads a little-endian 32-bit value at a byte offset of the block.
int32_t Int32At(const QByteArray& b, qsizetype at) { return qFromLittleEndian<qint32>(b.constData() + at); }

TEST(PrintCourseHangBlock, DefaultRowIsThreeHundredSixteenBytesWithEmptyTexts) {
    PrintCourseHangTable t = TableOf({jgprint_course_hang{}});
    QByteArray bytes;
    // count starts at -1, so the check shows the writer sets it.
    int count = -1;
    EXPECT_EQ(WritePrintCourseHangStream(t, bytes, count), 316);
    EXPECT_EQ(count, 1);
    ASSERT_EQ(bytes.size(), 316);
    EXPECT_EQ(bytes.left(8), kEmptyText);
    EXPECT_EQ(bytes.mid(8, 8), kEmptyText);
}

TEST(PrintCourseHangBlock, FieldsStandAtTheirOffsets) {
    jgprint_course_hang r = Row(7, kHangCustom, 2, 0);
    r.title = QStringLiteral("班会");  // 2 units
    r.hanggao_xishu = 1.5;
    r.rct = {1, 2, 3, 4};
    r.start_time = OleDate::FromDate(2008, 1, 1, 8, 0);
    r.time_font.height = 21;
    r.time_font.italic = 1;
    r.time_font.pitch_and_family = 0x31;
    r.day_texts = {DayText(1, QStringLiteral("x"))};
    r.RebuildTimeText();  // "08:00--00:00", 12 units
    const QByteArray b = Block({r});
    // 8 + 4 is the title, the 8 bytes an empty text takes plus 2 bytes for each of its two units;
    // 8 + 24 is the time text with its twelve units.
    const qsizetype fixed = 8 + 4 + 8 + 24;  // where the fixed part begins
    // After the 300-byte fixed part comes the single day text: 8 + 2 for "x", 8 for the empty
    // text2, then its fixed bytes.
    ASSERT_EQ(b.size(), fixed + 300 + 16 + 2 + STR_INT::kFixedBytes);
    // Type, id and part of day lead the fixed part at offsets 0, 4 and 8; the row height factor is
    // a double at 16.
    EXPECT_EQ(Int32At(b, fixed + 0), kHangCustom);
    EXPECT_EQ(Int32At(b, fixed + 4), 7);
    EXPECT_EQ(Int32At(b, fixed + 8), 2);
    EXPECT_EQ(qFromLittleEndian<double>(b.constData() + fixed + 16), 1.5);
    EXPECT_EQ(Int32At(b, fixed + 24 + 12), 4);  // rct.bottom
    // The start date's value is at 56 and its status at 64.
    EXPECT_EQ(qFromLittleEndian<double>(b.constData() + fixed + 56), r.start_time.value);
    EXPECT_EQ(Int32At(b, fixed + 64), OleDate::kValid);
    // The title font begins at 96 and, left untouched, still has the default height 16.
    EXPECT_EQ(Int32At(b, fixed + 96), 16);  // title font height
    EXPECT_EQ(Int32At(b, fixed + 96 + 16), 400);
    EXPECT_EQ(b.mid(fixed + 96 + 20, 8), QByteArray::fromHex("0000008600000030"));
    EXPECT_EQ(b.mid(fixed + 96 + 28, 6), QByteArray::fromHex("ff4e8b5b0000"));  // 仿宋 and the zero
    // The time font begins at 204 and carries the height 21 set above.
    EXPECT_EQ(Int32At(b, fixed + 204), 21);
    EXPECT_EQ(b.mid(fixed + 204 + 20, 8), QByteArray::fromHex("0100008600000031"));
    // The last 4 bytes of the fixed part hold the number of day texts, here 1.
    EXPECT_EQ(Int32At(b, fixed + 296), 1);
    const qsizetype day = fixed + 300 + 8 + 2 + 8;  // after the marked "x" and the empty text2
    EXPECT_EQ(Int32At(b, day), 1);
    // The day text starts with its day value, followed by its first font's height, 120 by default.
    EXPECT_EQ(Int32At(b, day + 4), 120);
}

TEST(PrintCourseHangBlock, RoundTripKeepsEveryField) {
    // Row a sets rects with negative and large values and several title-font fields; row b carries
    // two day texts, the second with text2, its rect and font2 set, so the round trip covers every
    // part of a row.
    jgprint_course_hang a = Row(0, kHangPeriod, 1, 1);
    a.title = QStringLiteral("第1节");
    a.start_time = OleDate::FromDate(2008, 1, 1, 8, 0);
    a.end_time = OleDate::FromDate(2008, 1, 1, 8, 45);
    a.rct_body = {-5, 6, 70000, -8};
    a.title_font.face_name = QStringLiteral("黑体");
    a.title_font.weight = 700;
    a.title_font.strike_out = 1;
    a.RebuildTimeText();
    jgprint_course_hang b = Row(1, kHangCustom, 1);
    b.title = QStringLiteral("午 休");
    STR_INT d = DayText(2, QStringLiteral("扫除"));
    d.text2 = QStringLiteral("t2");
    d.text2_rct = {9, 8, 7, 6};
    d.font2.quality = 2;
    b.day_texts = {DayText(1, QStringLiteral("升旗")), d};
    const PrintCourseHangTable t = TableOf({a, b});

    QByteArray bytes;
    int count = 0;
    const int size = WritePrintCourseHangStream(t, bytes, count);
    EXPECT_EQ(size, bytes.size());
    // a's time text is built from its 08:00 start and 08:45 end.
    EXPECT_EQ(a.time_text, QStringLiteral("08:00--08:45"));

    // The target starts with an extra row; equality afterwards shows reading replaces it.
    PrintCourseHangTable back = TableOf({Row(5, kHangPeriod, 3, 1)});
    ASSERT_TRUE(ReadPrintCourseHangStream(BlockSource::Of(bytes, count), back));
    EXPECT_EQ(back, t);
    // The same block with its text marks turned into the legacy ones, read with legacy marks,
    // gives the same table.
    ASSERT_TRUE(
        ReadPrintCourseHangStream(BlockSource::Of(ToLegacyMarks(bytes), count, TextMarks::Legacy()), back));
    EXPECT_EQ(back, t);
}

TEST(PrintCourseHangBlock, ReadingRebuildsTimeTextSortsByIdAndDropsRepeatedIds) {
    jgprint_course_hang r2 = Row(2, kHangPeriod, 1, 2);
    r2.start_time = OleDate::FromDate(2008, 1, 1, 7, 50);
    r2.end_time = OleDate::FromDate(2008, 1, 1, 8, 35);
    // The stored time text disagrees with the dates, so the expected 07:50--08:35 can only come
    // from rebuilding it on reading.
    r2.time_text = QStringLiteral("09:00--09:45");
    jgprint_course_hang second2 = Row(2, kHangWubieGap, 0);
    second2.title = QStringLiteral("dropped");
    // Ids arrive as 2, 0, 1, 2; the table comes back as 0, 1, 2, and the second id 2, a
    // part-of-day gap row, is dropped while the first keeps its type.
    const QByteArray bytes = Block({r2, Row(0, kHangPeriod, 1, 1), Row(1, kHangPeriodGap, 1), second2});
    PrintCourseHangTable t;
    ASSERT_TRUE(ReadPrintCourseHangStream(BlockSource::Of(bytes, 4), t));
    EXPECT_EQ(Ids(t), (QList<int32_t>{0, 1, 2}));
    EXPECT_EQ(t.Rows()[2].time_text, QStringLiteral("07:50--08:35"));
    EXPECT_EQ(t.Rows()[2].type, kHangPeriod);
}

TEST(PrintCourseHangBlock, DayTextsGoInFrontOnlyBeforeAnEqualOrGreaterFirstDay) {
    jgprint_course_hang r = Row(0, kHangCustom, 1);
    // Trace: 3 gives [3]; 1 goes in front since 3 ≥ 1, giving [1, 3]; 2 is appended since the
    // first day 1 is below 2, giving [1, 3, 2].
    for (int day : {3, 1, 2}) AddPrintCourseHangDayText(r, DayText(day));
    QList<int32_t> days;
    for (const STR_INT& d : r.day_texts) days << d.value;
    EXPECT_EQ(days, (QList<int32_t>{1, 3, 2}));

    // The reader adds a row's texts the same way, whatever order the block has them in.
    jgprint_course_hang stored = Row(0, kHangCustom, 1);
    // Stored 2, 3, 1: [2], then 3 appended since 2 is below 3, then 1 in front since 2 ≥ 1, which
    // yields 1, 2, 3.
    stored.day_texts = {DayText(2), DayText(3), DayText(1)};
    PrintCourseHangTable t;
    ASSERT_TRUE(ReadPrintCourseHangStream(BlockSource::Of(Block({stored}), 1), t));
    days.clear();
    for (const STR_INT& d : t.Rows()[0].day_texts) days << d.value;
    EXPECT_EQ(days, (QList<int32_t>{1, 2, 3}));
}

TEST(PrintCourseHangBlock, EmptyListWritesNothing) {
    QByteArray bytes = "x";
    int count = -1;
    // An empty table writes nothing, clears the buffer that held "x" and sets count from -1 to 0.
    EXPECT_EQ(WritePrintCourseHangStream(PrintCourseHangTable{}, bytes, count), 0);
    EXPECT_EQ(count, 0);
    EXPECT_TRUE(bytes.isEmpty());
}

TEST(PrintCourseHangBlock, DamagedBlocksFailWithoutCrashing) {
    jgprint_course_hang withText = Row(1, kHangCustom, 1);
    withText.day_texts = {DayText(1, QStringLiteral("a"))};
    const QByteArray one = Block({Row(0, kHangPeriod, 1, 1)});
    const QByteArray two = one + Block({withText});
    // A row without day texts ends with its day-text count, so these last 4 bytes become a huge
    // count.
    QByteArray hugeDayCount = one;
    qToLittleEndian<qint32>(0x7fffffff, hugeDayCount.data() + hugeDayCount.size() - 4);
    // Cutting 10 bytes ends the block inside the second row's day text.
    const QByteArray twoCut = two.left(two.size() - 10);
    // 200 bytes is short of a whole row.
    const QByteArray oneCut = one.left(200);
    // Outcomes differ: a cut second row keeps the first row read; a short row, a count beyond the
    // block and a huge count leave the list as it was; a bad day-text count or legacy marks on a
    // standard block empty it; a negative count reads nothing, while count 0 empties the list.
    struct Case {
        const char* name;
        BlockSource source;
        bool ok;
        QList<int32_t> ids;  // rows afterwards; {99}: the list as it was
    } cases[] = {
        {"cut inside the second row's day text", BlockSource::Of(twoCut, 2), false, {0}},
        {"shorter than one row", BlockSource::Of(oneCut, 1), false, {99}},
        {"count beyond what the block holds", BlockSource::Of(one, 2), false, {99}},
        {"huge count", BlockSource::Of(one, 1 << 30), false, {99}},
        {"huge per-day text count", BlockSource::Of(hugeDayCount, 1), false, {}},
        {"standard block read with the oldest marks",
         BlockSource::Of(one, 1, TextMarks::Legacy()),
         false,
         {}},
        {"block outside the file", {one, 4, one.size() + 3, 1}, false, {99}},
        {"inverted range reads nothing", {one, 20, 10, 1}, true, {99}},
        {"negative count reads nothing", BlockSource::Of(one, -1), true, {99}},
        {"count 0 empties the list", BlockSource::Of(one, 0), true, {}},
    };
    // Each case starts from one row with id 99, which tells an untouched list, an emptied one and
    // a partly read one apart.
    for (const Case& c : cases) {
        PrintCourseHangTable t = TableOf({Row(99, kHangPeriod, 2, 1)});
        EXPECT_EQ(ReadPrintCourseHangStream(c.source, t), c.ok) << c.name;
        EXPECT_EQ(Ids(t), c.ids) << c.name;
    }
}

TEST(PrintCourseHangBlock, FaceNamesAreCutToThirtyOneUnits) {
    // A 40-unit face name comes back cut to 31 units; the font block keeps its fixed size and the
    // character set from PrintCourseHangFont survives.
    LogFont f = PrintCourseHangFont(16);
    f.face_name = QString(40, u'A');
    BlockWriter w;
    WriteLogFont(w, f);
    const QByteArray bytes = w.Take();
    ASSERT_EQ(bytes.size(), kLogFontBlockBytes);
    BlockReader r(bytes);
    LogFont back;
    ASSERT_TRUE(ReadLogFont(r, back));
    EXPECT_EQ(back.face_name, QString(31, u'A'));
    EXPECT_EQ(back.char_set, 134);
}

TEST(PrintCourseHangTable, EditsByIdAndAbsentIds) {
    PrintCourseHangTable t = TableOf({Row(0, kHangPeriod, 1, 1), Row(2, kHangPeriod, 1, 2)});
    // Insert returns true for a new id and false for one held; the held row with id 1 keeps its
    // type.
    EXPECT_TRUE(InsertPrintCourseHang(t, Row(1, kHangPeriodGap, 1)));
    EXPECT_FALSE(InsertPrintCourseHang(t, Row(1, kHangCustom, 3)));
    EXPECT_EQ(Ids(t), (QList<int32_t>{0, 1, 2}));
    EXPECT_EQ(t.Rows()[1].type, kHangPeriodGap);

    jgprint_course_hang changed = Row(2, kHangPeriod, 1, 3);
    // Modify finds the row by id and replaces it, so the period changes to 3 at the same position.
    EXPECT_TRUE(ModifyPrintCourseHang(t, changed));
    EXPECT_EQ(GetPrintCourseHangAt(t, 2).kejie, 3);
    EXPECT_EQ(FindPrintCourseHangById(t, changed), 2);

    const PrintCourseHangTable before = t;
    // Modify and remove with an absent id fail and leave the table equal to its copy.
    EXPECT_FALSE(ModifyPrintCourseHang(t, Row(9, kHangPeriod, 1)));
    EXPECT_FALSE(RemovePrintCourseHangById(t, Row(9, kHangPeriod, 1)));
    EXPECT_EQ(t, before);
    EXPECT_EQ(FindPrintCourseHangById(t, Row(9, 0, 0)), -1);
    // Out-of-range positions give a default row.
    EXPECT_EQ(GetPrintCourseHangAt(t, 3), jgprint_course_hang{});
    EXPECT_EQ(GetPrintCourseHangAt(t, -1), jgprint_course_hang{});

    // Removal matches on id alone: the other fields of the given row differ from row 0's.
    EXPECT_TRUE(RemovePrintCourseHangById(t, Row(0, 0, 0)));
    EXPECT_EQ(Ids(t), (QList<int32_t>{1, 2}));
}

TEST(PrintCourseHangTable, PartOfDayQueriesLeaveSeparatorsBetweenPartsOut) {
    jgprint_course_hang gap = Row(0, kHangWubieGap, 2);
    gap.rct = {0, 10, 100, 20};
    jgprint_course_hang p1 = Row(1, kHangPeriod, 2, 1);
    p1.rct = {0, 20, 100, 40};
    jgprint_course_hang sep = Row(2, kHangPeriodGap, 2);
    jgprint_course_hang p2 = Row(3, kHangPeriod, 2, 2);
    jgprint_course_hang p3 = Row(4, kHangPeriod, 2, 3);
    p3.rct = {0, 60, 100, 80};
    const PrintCourseHangTable t = TableOf({gap, p1, sep, p2, p3, Row(5, kHangPeriod, 3, 1)});

    // Of the five rows in part 2 the gap row between parts is left out, leaving four; a part with
    // no rows counts 0.
    EXPECT_EQ(CountPrintCourseHangInWubie(t, 2), 4);
    EXPECT_EQ(CountPrintCourseHangInWubie(t, 0), 0);
    int32_t top = -1, bottom = -2;
    // The span runs from p1's top, 20, to p3's bottom, 80; the gap row's top of 10 is not used.
    EXPECT_TRUE(GetPrintCourseHangWubieSpan(t, 2, top, bottom));
    EXPECT_EQ(top, 20);
    EXPECT_EQ(bottom, 80);
    top = -1;
    bottom = -2;
    // For a part with no rows the query fails and leaves top and bottom as they were.
    EXPECT_FALSE(GetPrintCourseHangWubieSpan(t, 1, top, bottom));
    EXPECT_EQ(top, -1);
    EXPECT_EQ(bottom, -2);

    EXPECT_TRUE(HasPrintCourseHangPeriod(t, 2, 3));
    EXPECT_FALSE(HasPrintCourseHangPeriod(t, 2, 0));  // the separators have period 0
    // Period 3 of part 2 is the row with id 4; a part with no such period gives a default row.
    EXPECT_EQ(FindPrintCourseHangPeriod(t, 2, 3).id, 4);
    EXPECT_EQ(FindPrintCourseHangPeriod(t, 1, 1), jgprint_course_hang{});
}

TEST(PrintCourseHangTable, KindTextsAndDefaults) {
    // Kinds 1 to 4 have texts; 0 and 5 give empty text.
    EXPECT_EQ(PrintCourseHangKindText(1), QStringLiteral("节次(具体的某节课)"));
    EXPECT_EQ(PrintCourseHangKindText(2), QStringLiteral("分隔(节次与节次之间)"));
    EXPECT_EQ(PrintCourseHangKindText(3), QStringLiteral("午别间隔(午别与午别之间)"));
    EXPECT_EQ(PrintCourseHangKindText(4), QStringLiteral("自定义课节"));
    EXPECT_TRUE(PrintCourseHangKindText(0).isEmpty());
    EXPECT_TRUE(PrintCourseHangKindText(5).isEmpty());

    const jgprint_course_hang r;
    // These defaults are the values the layout checks above expect from fields a test leaves
    // untouched.
    EXPECT_EQ(r.type, 0);
    EXPECT_EQ(r.start_time.ToDateTime(), QDateTime(QDate(2008, 1, 1), QTime(0, 0)));
    EXPECT_EQ(r.title_font.height, 16);
    EXPECT_EQ(r.title_font.face_name, QStringLiteral("仿宋"));
    EXPECT_EQ(STR_INT{}.font.height, 120);
    EXPECT_EQ(STR_INT{}.font2.pitch_and_family, 48);
}

}  // namespace
}  // namespace quorvan

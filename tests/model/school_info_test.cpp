// The school record: defaults, the calendar of the term, cell texts and the school block.

#include "model/school_info.h"

#include <gtest/gtest.h>

#include "model/block_io.h"
#include "test_text.h"

namespace quorvan {
namespace {

// Builds a day record with just the number, full name and xuhao set. An empty name tests the
// fallback day text in TimesliceText.
jgXingqiInfo Day(int32_t tian, const QString& name, int32_t xuhao = 0) {
    jgXingqiInfo d;
    d.tian = tian;
    d.xuhao = xuhao;
    d.quancheng = name;
    return d;
}

// Builds a period record for one part of day (wubie) and period (kejie). A non-empty title
// replaces the numbered "第N节" text in TimesliceText, and an empty one does not.
jgkejie_info SchoolPeriod(int32_t wubie, int32_t kejie, const QString& title) {
    jgkejie_info k;
    k.wubie = wubie;
    k.kejie = kejie;
    k.title = title;
    return k;
}

// Term from Monday 2024-09-02, 08:00 (a time of day, which the calendar ignores).
jgSchoolInfo Term(int weekDayNum) {
    // Every calendar case counts days from this start. The 08:00 time shows that only the date
    // counts: 01:00 on the start day is still week 1, day 1.
    jgSchoolInfo s;
    s.Kaixueriqi = OleDate::FromDate(2024, 9, 2, 8, 0, 0);
    s.WeekDayNum = weekDayNum;
    return s;
}

// A fresh record has the fixed school name, the OLE start date 2010-03-28 13:28 (which must
// convert to the same QDateTime), zero counts and empty tables.
TEST(SchoolInfo, NewRecordHasTheDefaults) {
    jgSchoolInfo s;
    EXPECT_EQ(s.SchoolName, QStringLiteral("测试学校"));
    EXPECT_TRUE(s.SchoolJiancheng.isEmpty());
    EXPECT_TRUE(s.CourseName.isEmpty());
    EXPECT_EQ(s.Kaixueriqi, OleDate::FromDate(2010, 3, 28, 13, 28, 0));
    EXPECT_EQ(s.Kaixueriqi.ToDateTime(), QDateTime(QDate(2010, 3, 28), QTime(13, 28)));
    for (int32_t n : {s.WeekDayNum, s.zaodunum, s.Mornum, s.Aftnum, s.Evenum}) EXPECT_EQ(n, 0);
    EXPECT_EQ(s.xingqi_info.Count(), 0);
    EXPECT_TRUE(s.timeslice_info.IsEmpty());
    EXPECT_TRUE(s.kejie_info.IsEmpty());
}

// GetPeriodCount maps part 0 to zaodunum, 1 to Mornum, 2 to Aftnum and 3 to Evenum. Parts -1 and 4
// lie outside that range and give 0 rather than reading past it.
TEST(SchoolInfo, PeriodCountOfEachPartOfDay) {
    jgSchoolInfo s;
    s.zaodunum = 1;
    s.Mornum = 4;
    s.Aftnum = 3;
    s.Evenum = 2;
    const int expected[] = {0, 1, 4, 3, 2, 0};  // parts -1 to 4
    for (int part = -1; part <= 4; ++part) EXPECT_EQ(s.GetPeriodCount(part), expected[part + 1]) << part;
}

// Week and day come from whole calendar days since the start, d. Week is d / WeekDayNum + 1 and
// day is d % WeekDayNum + 1. For a five-day cycle, 2024-09-12 is d = 10, giving week 3, day 1. The
// date 2025-09-01 is d = 364, giving week 53, day 1. Dates before the start, a cycle length of 0
// or less, and a null or invalid date all give 0 for both.
TEST(SchoolInfo, WeekAndDayOfCalendarDates) {
    struct Case {
        const char* name;
        int weekDayNum;
        OleDate date;
        int week, day;
    } cases[] = {
        {"the start date", 7, OleDate::FromDate(2024, 9, 2), 1, 1},
        {"earlier on the start day than the start's time", 7, OleDate::FromDate(2024, 9, 2, 1, 0, 0), 1, 1},
        {"the start day at 23:00", 7, OleDate::FromDate(2024, 9, 2, 23, 0, 0), 1, 1},
        {"six days later", 7, OleDate::FromDate(2024, 9, 8, 12, 0, 0), 1, 7},
        {"seven days later", 7, OleDate::FromDate(2024, 9, 9), 2, 1},
        {"the day before the start", 7, OleDate::FromDate(2024, 9, 1, 23, 59, 59), 0, 0},
        {"a five-day cycle counts every calendar day", 5, OleDate::FromDate(2024, 9, 12), 3, 1},
        {"a five-day cycle, ninth day", 5, OleDate::FromDate(2024, 9, 10), 2, 4},
        {"no cycle length", 0, OleDate::FromDate(2024, 9, 20), 0, 0},
        {"a negative cycle length", -7, OleDate::FromDate(2024, 9, 20), 0, 0},
        {"a null date", 7, OleDate::Null(), 0, 0},
        {"an invalid date", 7, OleDate{45600.0, OleDate::kInvalid}, 0, 0},
        // Half a second before midnight is read as the next day, as a whole-second calendar reads it.
        {"rounds to the next day", 7, OleDate{OleDate::FromDate(2024, 9, 9).value - 0.3 / 86400.0, 0}, 2, 1},
        {"a year later", 7, OleDate::FromDate(2025, 9, 1), 53, 1},
    };
    for (const Case& c : cases) {
        const jgSchoolInfo s = Term(c.weekDayNum);
        EXPECT_EQ(s.WeekNumber(c.date), c.week) << c.name;
        EXPECT_EQ(s.DayInCycle(c.date), c.day) << c.name;
    }

    // An invalid start date also gives week 0, even for a date that would be week 2 from a valid
    // start.
    jgSchoolInfo invalidStart = Term(7);
    invalidStart.Kaixueriqi = OleDate::Invalid();
    EXPECT_EQ(invalidStart.WeekNumber(OleDate::FromDate(2024, 9, 9)), 0);
}

// A date already on the wanted day keeps its time. Otherwise the result is midnight of the wanted
// day in the same cycle. For example, 2024-09-11 is day 3 of week 2, so wanting day 1 goes back to
// 09-09. With no cycle, or a date before the start, the date moves forward by the wanted number of
// days: 09-20 plus 3 is 09-23, and 08-30 plus 2 is 09-01.
TEST(SchoolInfo, DateOfDayInCycle) {
    struct Case {
        const char* name;
        int weekDayNum;
        int wanted;
        OleDate date;
        OleDate expected;
    } cases[] = {
        {"the same day keeps its time of day", 7, 3, OleDate::FromDate(2024, 9, 4, 15, 30, 0),
         OleDate::FromDate(2024, 9, 4, 15, 30, 0)},
        {"forward within the cycle, at midnight", 7, 5, OleDate::FromDate(2024, 9, 3, 15, 30, 0),
         OleDate::FromDate(2024, 9, 6)},
        {"back within the cycle", 7, 1, OleDate::FromDate(2024, 9, 11, 9, 0, 0),
         OleDate::FromDate(2024, 9, 9)},
        {"no cycle length moves forward by the day number", 0, 3, OleDate::FromDate(2024, 9, 20, 10, 0, 0),
         OleDate::FromDate(2024, 9, 23)},
        {"before the term start moves forward by the day number", 7, 2,
         OleDate::FromDate(2024, 8, 30, 10, 0, 0), OleDate::FromDate(2024, 9, 1)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Term(c.weekDayNum).DateOfDayInCycle(c.wanted, c.date), c.expected) << c.name;
    }
    const OleDate null = OleDate::Null();
    // A null date stays null instead of being moved.
    EXPECT_EQ(Term(7).DateOfDayInCycle(3, null).status, OleDate::kNull);
}

// Timeslice takes (day, period, part of day), and part 3 is the evening. Day 1 has two evening
// cells. Its afternoon cell (1, 1, 2) is not counted, and the cell of day 2 counts only for day 2.
TEST(SchoolInfo, CountEveningOnDayCountsOnlyThatDaysEveningCells) {
    jgSchoolInfo s;
    for (Timeslice ts : {Timeslice(1, 1, 3), Timeslice(1, 2, 3), Timeslice(1, 1, 2), Timeslice(2, 1, 3)}) {
        s.timeslice_info.Insert(ts);
    }
    EXPECT_EQ(s.CountEveningOnDay(1), 2);
    EXPECT_EQ(s.CountEveningOnDay(2), 1);
    EXPECT_EQ(s.CountEveningOnDay(3), 0);
}

// Both the member and the free function must give the same text for every case. The text is built
// as day text, then part-of-day text, then period text. Day 0 and an unknown part each leave their
// piece out, and period 0 reads as 早读 with no part or period.
TEST(SchoolInfo, TimesliceText) {
    jgSchoolInfo s;
    s.xingqi_info.Insert(Day(1, QStringLiteral("星期一")));
    s.xingqi_info.Insert(Day(2, QString()));
    InsertKejieInfo(s.kejie_info, SchoolPeriod(1, 1, QStringLiteral("第一节课")));
    InsertKejieInfo(s.kejie_info, SchoolPeriod(2, 1, QString()));
    struct Case {
        Timeslice ts;
        QString text;
    } cases[] = {
        {Timeslice(0, 0, 0), QString()},
        {Timeslice(1, 1, 1), QStringLiteral("星期一上午第一节课")},
        {Timeslice(1, 2, 1), QStringLiteral("星期一上午第2节")},
        {Timeslice(2, 1, 2), QStringLiteral("第2天下午第1节")},  // empty name, empty title
        {Timeslice(3, 1, 3), QStringLiteral("第3天晚上第1节")},  // neither record exists
        {Timeslice(0, 2, 1), QStringLiteral("上午第2节")},
        {Timeslice(1, 0, 0), QStringLiteral("星期一早读")},
        {Timeslice(1, 2, 5), QStringLiteral("星期一第2节")},  // no text for an unknown part of day
    };
    for (const Case& c : cases) {
        EXPECT_EQ(s.TimesliceText(c.ts), c.text) << c.ts.Code();
        EXPECT_EQ(TimesliceText(c.ts, s), c.text) << c.ts.Code();
    }
}

// Copy construction, assignment and self-assignment must all carry the day, cell and period tables
// along with the plain fields. The final insert shows that changing the copy's table leaves the
// source with its one cell.
TEST(SchoolInfo, CopiesCarryTheThreeTables) {
    jgSchoolInfo s = Term(7);
    s.CourseName = QStringLiteral("2024秋");
    s.xingqi_info.Insert(Day(1, QStringLiteral("星期一")));
    s.timeslice_info.Insert(Timeslice(1, 1, 1));
    InsertKejieInfo(s.kejie_info, SchoolPeriod(1, 1, QStringLiteral("一")));

    jgSchoolInfo copy(s);
    EXPECT_EQ(copy, s);
    jgSchoolInfo assigned;
    assigned = s;
    EXPECT_EQ(assigned, s);
    EXPECT_EQ(assigned.TimesliceText(Timeslice(1, 1, 1)), QStringLiteral("星期一上午一"));
    assigned = assigned;
    EXPECT_EQ(assigned, s);

    assigned.timeslice_info.Insert(Timeslice(1, 2, 1));
    EXPECT_NE(assigned, s);
    EXPECT_EQ(s.timeslice_info.Count(), 1);
}

// The school block: three marked texts, then the term start (day count, status) and five counts.
TEST(SchoolInfoBlock, ExactBytesAndRoundTrip) {
    // The day table is filled but not written, so the head read back must equal s.Head() and not
    // the whole record.
    jgSchoolInfo s;
    s.SchoolName = QStringLiteral("一中");
    s.SchoolJiancheng = QString();
    s.CourseName = QStringLiteral("A");
    s.Kaixueriqi = OleDate{40265.5, OleDate::kValid};
    s.WeekDayNum = 7;
    s.zaodunum = 1;
    s.Mornum = 4;
    s.Aftnum = 3;
    s.Evenum = -2;
    s.xingqi_info.Insert(Day(1, QStringLiteral("星期一")));  // not part of the block

    QByteArray block;
    int count = -1;
    const int bytes = s.WriteStream(block, count);
    EXPECT_EQ(count, 1);
    // Each text takes 8 bytes of marks plus 2 bytes per UTF-16 character, so 12 for two
    // characters, 8 for none and 10 for one. The tail is 32 bytes: an 8-byte day count, a 4-byte
    // status and five 4-byte counts. The negative Evenum is written as it is.
    EXPECT_EQ(bytes, (8 + 4) + 8 + (8 + 2) + 32);
    EXPECT_EQ(block, Hex("f6009e00004e2d4e9c00e400"  // 一中
                         "f6009e009c00e400"          // empty short name
                         "f6009e0041009c00e400"      // A
                         "0000000030a9e340"
                         "00000000"  // 40265.5, valid
                         "07000000"
                         "01000000"
                         "04000000"
                         "03000000"
                         "feffffff"));

    jgSchoolInfoHead head;
    ASSERT_TRUE(jgSchoolInfo::ReadStream(BlockSource::Of(block, 1), head));
    EXPECT_EQ(head, s.Head());
}

TEST(SchoolInfoBlock, ReadingKeepsTheLastRecordAndFailsOnShortBlocks) {
    // When a block holds several head records, each read overwrites the head, so the last one
    // wins. A cut block fails only at the record it cuts.
    jgSchoolInfoHead first;
    first.SchoolName = QStringLiteral("甲");
    jgSchoolInfoHead second;
    second.SchoolName = QStringLiteral("乙");
    second.Kaixueriqi = OleDate::Null();
    BlockWriter w;
    first.Write(w);
    second.Write(w);
    const QByteArray two = w.Take();

    jgSchoolInfoHead head;
    ASSERT_TRUE(jgSchoolInfo::ReadStream(BlockSource::Of(two, 2), head));
    EXPECT_EQ(head, second);

    jgSchoolInfoHead untouched;
    untouched.SchoolName = QStringLiteral("原");
    const QByteArray cut = two.left(two.size() - 1);
    EXPECT_FALSE(jgSchoolInfo::ReadStream(BlockSource::Of(cut, 2), untouched));
    EXPECT_EQ(untouched, first);  // the first record was read before the short one

    jgSchoolInfoHead skipped;
    // The range starts after it ends (10 to 5). Nothing is read, the read still succeeds, and the
    // head stays default.
    EXPECT_TRUE(jgSchoolInfo::ReadStream(BlockSource{two, 10, 5, 1}, skipped));  // inverted range
    EXPECT_EQ(skipped, jgSchoolInfoHead{});
}

TEST(SchoolInfoBlock, OldestFilesUseTheirOwnTextMarks) {
    // Only the text marks differ between the two layouts, so swapping them byte for byte and
    // reading with the legacy marks must give back the same head.
    jgSchoolInfoHead original;
    original.SchoolName = QStringLiteral("实验小学");
    original.CourseName = QStringLiteral("春");
    BlockWriter w;
    original.Write(w);
    QByteArray bytes = w.Take();
    // The same block as the oldest timetable files write it: "<*" and "*>" around each text.
    bytes.replace(Hex("f6009e00"), Hex("3c002a00"));
    bytes.replace(Hex("9c00e400"), Hex("2a003e00"));

    jgSchoolInfoHead head;
    ASSERT_TRUE(jgSchoolInfo::ReadStream(BlockSource::Of(bytes, 1, TextMarks::Legacy()), head));
    EXPECT_EQ(head, original);
}

}  // namespace
}  // namespace quorvan

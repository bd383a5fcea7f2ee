/*
 * Tests the lesson record: its default state, the text for each lesson kind, and its block layout.
 * The current layout is checked byte for byte and read back whole. The same bytes without the
 * trailing copy_flag are then read two ways: ReadOld accepts them and sets the flag to 0, while
 * Read fails because they are too short.
 */
#include "model/course_all.h"

#include <gtest/gtest.h>

#include "model/block_io.h"

namespace quorvan {
namespace {

// A default record is unplaced (timeslice code and part 0), of kind 0 with no kind text, unlocked,
// and every text field is empty.
TEST(LessonRecord, DefaultIsAnEmptyUnplacedLesson) {
    jgCourseAll l;
    EXPECT_EQ(l.ts.Code(), 0);
    EXPECT_EQ(l.ts.part, 0);
    EXPECT_EQ(l.type, 0);
    EXPECT_EQ(l.ds, 0);
    EXPECT_EQ(l.lock, 0);
    EXPECT_EQ(l.copy_flag, 0);
    for (const QString* s : {&l.id, &l.banji, &l.subject, &l.teacher, &l.hebanid, &l.DanshuangID,
                             &l.JiaoshiBanji, &l.other_id, &l.jintie}) {
        EXPECT_TRUE(s->isEmpty());
    }
    EXPECT_TRUE(LessonKindText(l.type).isEmpty());
}

TEST(LessonRecord, KindTexts) {
    struct Case {
        int type;
        const char16_t* text;
    } cases[] = {{0, u""},     {1, u"一般"}, {2, u"合班"}, {3, u"单双周"},
                 {4, u"自习"}, {5, u"组合"}, {6, u""},     {-1, u""}};
    for (const Case& c : cases) EXPECT_EQ(LessonKindText(c.type), QString::fromUtf16(c.text)) << c.type;
}

jgCourseAll SampleLesson() {
    jgCourseAll l;
    l.id = QStringLiteral("00001");
    l.banji = QStringLiteral("001");
    l.ts = Timeslice(1, 2, 1);
    l.type = LessonKind::kOrdinary;
    l.copy_flag = 1;
    return l;
}

TEST(LessonBlock, CurrentLayoutByteForByte) {
    BlockWriter w;
    SampleLesson().Write(w);
    // An empty text is its start and end marks alone. Each character adds one two-byte unit
    // between the marks.
    const QByteArray empty = "f6009e009c00e400";
    const QByteArray expected = QByteArray::fromHex(
        "f6009e00"
        "3000300030003000"
        "3100"
        "9c00e400"  // id 00001
        "f6009e00"
        "300030003100"
        "9c00e400"  // banji 001
        + empty + empty + empty + empty + empty + empty + empty +
        "01000000"
        "02000000"
        "01000000"  // day, period, part of day
        "00000000"
        "01000000"
        "00000000"    // ds, type, lock
        "01000000");  // copy_flag
    EXPECT_EQ(w.Take(), expected);
}

TEST(LessonBlock, CopyFlagSurvivesTheCurrentLayoutOnly) {
    BlockWriter w;
    const jgCourseAll in = SampleLesson();
    in.Write(w);
    const QByteArray bytes = w.Take();
    // The minimum size is the layout with every text empty. The id's 5 characters and banji's 3
    // add 2 * 8 = 16 bytes to it.
    ASSERT_EQ(bytes.size(), jgCourseAll::kMinBlockBytes + 2 * (5 + 3));

    BlockReader current(bytes);
    jgCourseAll out;
    ASSERT_TRUE(jgCourseAll::Read(current, out));
    EXPECT_EQ(out, in);
    EXPECT_TRUE(current.AtEnd());

    // The 1.2/1.3 layout has no trailing flag: the same bytes without it read with copy_flag 0.
    const QByteArray old = bytes.left(bytes.size() - 4);
    BlockReader oldReader(old);
    jgCourseAll oldOut;
    // Set to 7 first, so the check below shows that ReadOld writes 0 rather than leaving the field
    // untouched.
    oldOut.copy_flag = 7;
    ASSERT_TRUE(jgCourseAll::ReadOld(oldReader, oldOut));
    EXPECT_EQ(oldOut.copy_flag, 0);
    EXPECT_EQ(oldOut.id, in.id);
    EXPECT_EQ(oldOut.ts.Code(), in.ts.Code());
    EXPECT_TRUE(oldReader.AtEnd());

    // An old record read as current is short of its flag.
    BlockReader shortReader(old);
    // Read still expects the trailing flag, so it runs out of bytes and reports failure.
    EXPECT_FALSE(jgCourseAll::Read(shortReader, out));
}

}  // namespace
}  // namespace quorvan

// The texts of the data model's small codes, their parsers, the class lookup and the number routines.

#include "model/code_texts.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "model/banji_info_set.h"

namespace quorvan {
namespace {

// Each case pairs a text function with a code and the text it must give. Codes on either side of a
// table's listed range, such as -1 or one past the last, must give an empty text; CourseKindText
// also gives an empty text for 0.
TEST(CodeTexts, TextOfEveryCode) {
    struct Case {
        QString (*text)(int32_t);
        int32_t code;
        const char16_t* expected;
    } cases[] = {
        {HalfDayText, 0, u"早读"},      {HalfDayText, 1, u"上午"},    {HalfDayText, 2, u"下午"},
        {HalfDayText, 3, u"晚上"},      {HalfDayText, 4, u""},        {HalfDayText, -1, u""},
        {CourseKindText, 0, u""},       {CourseKindText, 1, u"正课"}, {CourseKindText, 2, u"早读"},
        {CourseKindText, 3, u"晚自习"}, {CourseKindText, 4, u"自习"}, {CourseKindText, 5, u""},
        {HoursKindText, -1, u""},       {HoursKindText, 0, u"基本"},  {HoursKindText, 1, u"超课时"},
        {HoursKindText, 2, u"其它"},    {HoursKindText, 3, u""},
    };
    for (const Case& c : cases) EXPECT_EQ(c.text(c.code), QString::fromUtf16(c.expected)) << c.code;
}

// Every parse starts with the variable at 77, so a refused text must leave it at 77. Each parser
// accepts only its own exact texts. A leading space, a trailing ideographic space, an empty text,
// the other table's text or a near synonym are all refused.
TEST(CodeTexts, ParsersTakeOnlyTheExactTexts) {
    struct Case {
        bool (*parse)(const QString&, int32_t&);
        const char16_t* text;
        bool ok;
        int32_t code;  // the variable after the call; it starts at 77
    } cases[] = {
        {ParseCourseKind, u"正课", true, 1},    {ParseCourseKind, u"早读", true, 2},
        {ParseCourseKind, u"晚自习", true, 3},  {ParseCourseKind, u"自习", true, 4},
        {ParseCourseKind, u" 正课", false, 77}, {ParseCourseKind, u"正课\u3000", false, 77},
        {ParseCourseKind, u"", false, 77},      {ParseCourseKind, u"基本", false, 77},
        {ParseHoursKind, u"基本", true, 0},     {ParseHoursKind, u"超课时", true, 1},
        {ParseHoursKind, u"其它", true, 2},     {ParseHoursKind, u"其他", false, 77},
    };
    for (const Case& c : cases) {
        int32_t code = 77;
        EXPECT_EQ(c.parse(QString::fromUtf16(c.text), code), c.ok)
            << QString::fromUtf16(c.text).toStdString();
        EXPECT_EQ(code, c.code) << QString::fromUtf16(c.text).toStdString();
    }
}

// The expected numbers match reading the digits after the first three characters up to the first
// non-digit. "001012" gives 12 and "00107a" gives 7. "001x7" gives 0, and so does any id of three
// characters or fewer, such as "001", "12" or an empty one.
TEST(CodeTexts, TrailingIdNumber) {
    struct Case {
        const char* id;
        int number;
    } cases[] = {
        {"001012", 12}, {"00101", 1}, {"12", 0}, {"00A", 0}, {"001", 0}, {"", 0}, {"001x7", 0}, {"00107a", 7},
    };
    for (const Case& c : cases) EXPECT_EQ(TrailingIdNumber(QString::fromLatin1(c.id)), c.number) << c.id;
}

// Halves go away from zero: 2.5 gives 3 and -2.5 gives -3. Magnitudes beyond the int range clamp
// to INT_MAX or INT_MIN, and NaN gives 0 rather than an arbitrary value.
TEST(CodeTexts, RoundToIntRoundsHalfAwayFromZero) {
    struct Case {
        double x;
        int rounded;
    } cases[] = {
        {2.5, 3},  {-2.5, -3},      {2.4999, 2},      {-2.4999, -2},     {0.0, 0},
        {-0.4, 0}, {1e12, INT_MAX}, {-1e12, INT_MIN}, {std::nan(""), 0},
    };
    for (const Case& c : cases) EXPECT_EQ(RoundToInt(c.x), c.rounded) << c.x;
}

// The lookup must return the class's grade ("001"), not its full name, and an empty text for an id
// the set does not hold.
TEST(CodeTexts, BanjiTextByIdGivesTheClassGrade) {
    BanjiInfoSet classes;
    jgBanjiInfo c;
    c.id = QStringLiteral("00101");
    c.quancheng = QStringLiteral("初一(1)班");
    c.grade = QStringLiteral("001");
    classes.Add(c);
    EXPECT_EQ(BanjiTextById(QStringLiteral("00101"), classes), QStringLiteral("001"));
    EXPECT_TRUE(BanjiTextById(QStringLiteral("00102"), classes).isEmpty());
}

}  // namespace
}  // namespace quorvan

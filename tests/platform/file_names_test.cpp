/*
 * Checks SafeFileName. Characters a file name can't hold become underscores and control characters
 * vanish. Leading dots and blanks and trailing dots and blanks are dropped, and an empty result
 * becomes "_". Long names are cut at whole characters within kMaxSafeFileNameBytes of UTF-8.
 */
#include "platform/file_names.h"

#include <gtest/gtest.h>
#include "test_text.h"

namespace quorvan {
namespace {

TEST(SafeFileNameTest, NamesLoseWhatAFileNameCannotHold) {
    struct Case {
        QString name;
        QString safe;
    } cases[] = {
        {Q("高一(1)班 课表"), Q("高一(1)班 课表")},
        {Q("a/b\\c:d*e?f\"g<h>i|j"), Q("a_b_c_d_e_f_g_h_i_j")},
        {Q("..\u3000.隐藏"), Q("隐藏")},
        {Q("../../etc/passwd"), Q("_.._etc_passwd")},
        {Q("制\t表\u0085\u007F\n"), Q("制表")},
        {Q("末尾. "), Q("末尾")},
        {Q(". . "), Q("_")},
        {QString(), Q("_")},
    };
    for (const Case& c : cases) EXPECT_EQ(SafeFileName(c.name), c.safe) << c.name.toStdString();
}

TEST(SafeFileNameTest, LongNamesAreCutBetweenCharactersWithinTheByteBound) {
    const QString chinese(100, u'班');  // 300 bytes of UTF-8
    // 66 characters make 198 bytes; a 67th would reach 201, past the bound.
    EXPECT_EQ(SafeFileName(chinese), QString(66, u'班'));
    // The pair would end at byte 201: it goes whole.
    const QString pair = QString(197, u'a') + QString::fromUtf16(u"\U00020000") + u'b';
    EXPECT_EQ(SafeFileName(pair), QString(197, u'a'));
    EXPECT_EQ(SafeFileName(QString(300, u'x')).size(), kMaxSafeFileNameBytes);
}

}  // namespace
}  // namespace quorvan

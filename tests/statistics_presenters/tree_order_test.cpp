// The trees of the statistics and holiday forms place their members among their siblings as the tree
// sorts texts, which a Chinese system does by pinyin.

#include <gtest/gtest.h>

#include "document/course_doc.h"
#include "model/hanzi_table.h"
#include "quorvan_test_paths.h"
#include "statistics/presenters/teacher_group_tree.h"
#include "test_text.h"

namespace quorvan {
namespace {

QStringList MemberTexts(const QList<CheckTreeGroup>& nodes) {
    QStringList texts;
    for (const CheckTreeMember& m : nodes.value(0).members) texts << m.text;
    return texts;
}

// Names whose code points and pinyin give different orders (张 before 陈 by code point).
TEST(TreeOrderTest, MembersStandInPinyinOrderUnderTheirGroup) {
    ASSERT_TRUE(LoadHanziKu(QStringLiteral(QUORVAN_SOURCE_DIR "/resources/HanziKu.dat")));
    CCourseDoc doc;
    doc.AddJiaoyanInfo({1, S("01"), S("语文组"), S("")}, 0);
    int id = 0;
    for (const char* name : {"张三", "李四", "王五", "赵六", "陈七"})
        doc.AddTeacherInfo({0.0, S("00%1").arg(++id), S(name), S(""), S("01"), S(""), S(""), S(""), S("")},
                           0);
    doc.AddGradeInfo(0, 0, {0, S("000"), S("初一"), S("初一")});
    id = 0;
    for (const char* name : {"一班", "三班", "二班", "四班"})
        doc.AddBanjiInfo(1, 0, {S("0000%1").arg(++id), S(name), S(name), S(""), 40, S("000")});
    const struct {
        const char* tree;
        QStringList shown;
        QStringList expected;
    } cases[] = {
        {"teachers",
         MemberTexts(TeacherGroupNodes(doc.current.tables)),
         {S("陈七"), S("李四"), S("王五"), S("张三"), S("赵六")}},
        {"classes",
         MemberTexts(GradeClassNodes(doc.current.tables)),
         {S("二班"), S("三班"), S("四班"), S("一班")}},
    };
    for (const auto& c : cases) EXPECT_EQ(c.shown, c.expected) << c.tree;
}

}  // namespace
}  // namespace quorvan

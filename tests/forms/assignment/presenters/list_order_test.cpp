// The order of the lists and boxes of the base-data and class teaching hours forms: a list that sorts
// its own entries by text sorts them by pinyin, as a Chinese system does; a box filled entry by entry at
// given places keeps the order its form gives.

#include <gtest/gtest.h>

#include "document/course_doc.h"
#include "forms/assignment/presenters/grade_xuanke_form.h"
#include "forms/basic/presenters/class_form.h"
#include "forms/basic/presenters/teacher_form.h"
#include "model/hanzi_table.h"
#include "model/pinyin_order.h"
#include "platform/scripted_prompt.h"
#include "quorvan_test_paths.h"
#include "test_text.h"

namespace quorvan {
namespace {

// The texts of a pick list's items or a box's entries, in their order.
template <class Entry>
QStringList OrderTexts(const QList<Entry>& entries) {
    QStringList texts;
    for (const Entry& entry : entries) texts << entry.text;
    return texts;
}

// Names whose code points, ids and pinyin give three different orders.
TEST(ListOrderTest, SortedListsGoByPinyinAndFilledBoxesByTheirForm) {
    ASSERT_TRUE(LoadHanziKu(QStringLiteral(QUORVAN_SOURCE_DIR "/resources/HanziKu.dat")));
    CCourseDoc doc;
    int id = 0;
    for (const char* name : {"六年级", "二年级", "五年级", "四年级"})
        doc.AddGradeInfo(0, 0, {0, S("00%1").arg(++id), S(name), S(name)});
    id = 0;
    for (const char* name : {"语文", "历史", "地理", "数学"})
        doc.AddSubjectInfo({0.0, 1, S("00%1").arg(++id), S(name), S("")}, 0);
    id = 0;
    for (const char* name : {"实验室", "操场", "机房", "多媒体教室"})
        doc.AddJiaoshiInfo({1, S("00%1").arg(++id), S(name), S("")}, 0);
    id = 0;
    for (const char* name : {"数学组", "语文组", "英语组"})
        doc.AddJiaoyanInfo({1, S("0%1").arg(++id), S(name), S("")}, 0);
    ScriptedPrompt prompt;
    GradeXuankeForm hours(doc, prompt);
    ClassFormPresenter classes(doc, prompt);
    TeacherFormPresenter teachers(doc, prompt);

    const struct {
        const char* list;
        QStringList shown;
        QStringList expected;
    } cases[] = {
        // Sorted by the list: pinyin, never code point (历 before 地, 实 before 操).
        {"班级课时设置 subjects",
         OrderTexts(hours.Subjects(QString())),
         {S("地理[正课]"), S("历史[正课]"), S("数学[正课]"), S("语文[正课]")}},
        {"班级课时设置 room kinds",
         OrderTexts(hours.RoomKinds()),
         {S("操场"), S("多媒体教室"), S("机房"), S("实验室")}},
        // Filled at the top in pinyin order: descending pinyin.
        {"班级信息 grades",
         OrderTexts(classes.GradeBox()),
         {S("五年级"), S("四年级"), S("六年级"), S("二年级")}},
        // Filled at the top in id order: descending id.
        {"教师信息 groups", OrderTexts(teachers.GroupBox()), {S("英语组"), S("语文组"), S("数学组")}},
    };
    for (const auto& c : cases) EXPECT_EQ(c.shown, c.expected) << c.list;
}

// The one sort of self-sorting lists: by pinyin, texts of equal pinyin (and equal texts) as they came.
TEST(ListOrderTest, SortByPinyinKeepsTiesInTheirOrder) {
    ASSERT_TRUE(LoadHanziKu(QStringLiteral(QUORVAN_SOURCE_DIR "/resources/HanziKu.dat")));
    QList<PickItem> items{
        {S("1"), S("数学")}, {S("2"), S("a")}, {S("3"), S("地理")}, {S("4"), S("数学")}, {S("5"), S("历史")}};
    SortByPinyin(items, [](const PickItem& item) { return item.text; });
    QStringList keys;
    for (const PickItem& item : items) keys << item.key;
    EXPECT_EQ(keys, (QStringList{S("2"), S("3"), S("5"), S("1"), S("4")}));
}

}  // namespace
}  // namespace quorvan

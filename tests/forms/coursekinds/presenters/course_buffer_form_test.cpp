// The buffer that the alternate-week and combined course forms share, tested on both: classes kept once
// under their class ids, the period maximum after every change of the buffer, and the refusals of an
// empty selection.

#include "forms/coursekinds/presenters/danshuangke_form.h"
#include "forms/coursekinds/presenters/zuheke_form.h"
#include "tests/forms/coursekinds/presenters/course_kind_school.h"

namespace quorvan {
namespace {

using testutil::S;

// An entry of the first or of the second week side (alternate-week), or a member course (combined).
bool AddBufferEntry(DanshuangkeForm& form, bool second, const char* subject, const char* teacher) {
    return form.AddEntry(second ? 2 : 1, true, S(subject), S(teacher), QString(), S("0"), S("0"));
}
bool AddBufferEntry(ZuhekeForm& form, bool, const char* subject, const char* teacher) {
    return form.AddMember(S(subject), S(teacher), QString(), S("0"), S("0"));
}

template <class Form>
class CourseBufferFormTest : public testutil::CourseKindSchoolTest {
  protected:
    Form form{doc, prompt};
};

using BufferForms = ::testing::Types<DanshuangkeForm, ZuhekeForm>;
TYPED_TEST_SUITE(CourseBufferFormTest, BufferForms);

TYPED_TEST(CourseBufferFormTest, ClassesAreBufferedOnceUnderTheirClassIds) {
    auto& form = this->form;
    ASSERT_TRUE(form.AddClasses({S("00002"), S("00001"), S("00002")}));
    ASSERT_EQ(form.Buffer().banji.size(), 2);
    EXPECT_EQ(form.Buffer().banji[0].banji, S("00002"));
    EXPECT_TRUE(form.Buffer().banji[0].id.isEmpty());  // the course id comes when it is stored
    EXPECT_EQ(form.Buffer().banji[1].banji, S("00001"));
    const QList<FormRow> rows = form.BufferedClassRows();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].key, S("0"));
    EXPECT_EQ(rows[0].cells, QStringList{S("初一(2)班")});
    ASSERT_TRUE(form.AddClasses({S("00001")}));
    EXPECT_EQ(form.Buffer().banji.size(), 2);
}

TYPED_TEST(CourseBufferFormTest, PeriodMaximumIsTheSmallestRemainingCount) {
    auto& form = this->form;
    auto& prompt = this->prompt;
    EXPECT_EQ(form.PeriodLimit(), 0);
    ASSERT_TRUE(form.AddClasses({S("00001")}));
    EXPECT_EQ(form.PeriodLimit(), 0);  // no entry yet
    ASSERT_TRUE(AddBufferEntry(form, false, "001", "001"));
    EXPECT_EQ(form.PeriodLimit(), 4);
    ASSERT_TRUE(AddBufferEntry(form, true, "002", "002"));
    EXPECT_EQ(form.PeriodLimit(), 3);
    EXPECT_EQ(form.Periods(), 3);
    ASSERT_TRUE(form.AddClasses({S("00002")}));
    EXPECT_EQ(form.PeriodLimit(), 0);  // 数学 has nothing left in 00002
    ASSERT_TRUE(form.RemoveClasses({1}));
    EXPECT_EQ(form.PeriodLimit(), 3);
    ASSERT_TRUE(form.RemoveEntries({1}));
    EXPECT_EQ(form.PeriodLimit(), 4);
    prompt.Clear();
    EXPECT_FALSE(form.RemoveEntries({}));
    EXPECT_FALSE(form.RemoveClasses({}));
    EXPECT_FALSE(form.AddClasses({}));
    EXPECT_EQ(prompt.Texts(), (std::vector<QString>{S("请在缓冲区的课程列表里,至少选中一条记录(课程).."),
                                                    S("请在缓冲区的班级列表里,至少选中一条记录(班级).."),
                                                    S("请在班级列表框里至少选中1个班级..")}));
    EXPECT_EQ(form.Buffer().banji.size(), 1);
    EXPECT_EQ(form.Buffer().kecheng.size(), 1);
}

}  // namespace
}  // namespace quorvan

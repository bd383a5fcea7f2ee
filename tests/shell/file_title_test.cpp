// The title of a file path and the main window's title made from it.

#include "shell/file_title.h"

#include <gtest/gtest.h>

#include "tests/shell/shell_harness.h"

namespace quorvan::shelltest {
namespace {

TEST(FileTitle, TheNameAfterTheLastSeparatorCutAtItsLastDot) {
    struct Case {
        const char* path;
        bool keep;
        const char* title;
    } cases[] = {
        {"D:\\课表\\2016.秋.ruz", false, "2016.秋"},
        {"D:\\课表\\2016.秋.ruz", true, "2016.秋.ruz"},
        {"/home/a/课表/一中.ruz", false, "一中"},
        {"/home/a.b/课表", false, "课表"},
        {"D:\\x/y\\z.qv", false, "z"},  // a backslash wins over a later slash
        {"课表", false, "课表"},
        {".ruz", false, ""},
        {"", false, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(FileTitleOf(Q(c.path), c.keep), Q(c.title)) << c.path;
    EXPECT_EQ(MainTitleFor(Q("/a/一中 2016.ruz")), Q("Quorvan系统 v1.6.0--一中 2016"));
    EXPECT_EQ(MainTitleFor(QString()), Q("Quorvan系统 v1.6.0--"));
}

}  // namespace
}  // namespace quorvan::shelltest

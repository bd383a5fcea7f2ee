// The command table as data and the ribbon built from it: ids and form titles are unique, forms and
// dialogs that are not registered stay out of the ribbon, registered ones appear in their category and
// panel; descriptions split into description and tooltip title; the program's filters as Qt's.

#include "shell/command_table.h"

#include <QAbstractButton>
#include <QSet>

#include "controls/zov_ribbon_bar.h"
#include "shell/main_client_area.h"
#include "tests/shell/shell_harness.h"

namespace quorvan::shelltest {
namespace {

using CommandTableTest = ShellTest;

TEST_F(CommandTableTest, IdsAndFormTitlesAreUnique) {
    QSet<int> ids;
    QSet<QString> titles;
    int forms = 0;
    for (const CommandRow& row : CommandTable()) {
        // Id 0 is exempt from the duplicate check, so any number of rows may carry it;
        // FindCommand(0) below returns null, so 0 names no command.
        if (row.id != 0) {
            EXPECT_FALSE(ids.contains(row.id)) << row.id;
        }
        ids.insert(row.id);
        // Only form rows need a title, and it must be non-empty and unlike every other form's.
        if (row.action != CommandAction::kForm) continue;
        ++forms;
        EXPECT_FALSE(row.FormTitle().isEmpty()) << row.id;
        EXPECT_FALSE(titles.contains(row.FormTitle())) << row.id;
        titles.insert(row.FormTitle());
    }
    // The number of form rows is pinned, so adding or dropping one must update this count.
    EXPECT_EQ(forms, 61);
    EXPECT_EQ(FindCommand(32895)->FormTitle(), Q("科目课节全周节数"));
    EXPECT_EQ(FindCommand(0), nullptr);
}

// One description yields both the status text and the tooltip title; a description without a title
// part, like 32889's, gives an empty TooltipTitle.
TEST_F(CommandTableTest, DescriptionsSplitAtTheLineBreak) {
    EXPECT_EQ(FindCommand(kIdAppExit)->Description(), Q("退出应用程序；提示保存文档"));
    EXPECT_EQ(FindCommand(kIdAppExit)->TooltipTitle(), Q("退出"));
    EXPECT_EQ(FindCommand(32889)->Description(), Q("设置教研组活动时间"));
    EXPECT_EQ(FindCommand(32889)->TooltipTitle(), QString());
    EXPECT_EQ(FindCommand(kIdOpenRuz)->KeyTip(), Q("G"));
}

// With nothing registered in handlers_, only the two built-in categories appear. IsCommandEnabled
// is checked apart from CommandButton: kIdWebView and 32771 get no button here, and 32771 gains
// one only once its form is registered, as the next test shows.
TEST_F(CommandTableTest, TheRibbonOffersOnlyWhatIsBuilt) {
    CMainFrame& frame = Start();
    CZovRibbonBar& ribbon = *frame.Ribbon();
    ASSERT_EQ(ribbon.CategoryCount(), 2);
    EXPECT_EQ(ribbon.CategoryName(0), Q("自动排课/人工调排课"));
    ASSERT_EQ(ribbon.PanelCount(0), 1);
    EXPECT_EQ(ribbon.PanelName(0, 0), Q("排课"));
    EXPECT_EQ(ribbon.ButtonCount(0, 0), 1);  // the scheduling dialog
    EXPECT_EQ(ribbon.CategoryName(1), Q("其它"));
    ASSERT_EQ(ribbon.PanelCount(1), 3);
    EXPECT_EQ(ribbon.PanelName(1, 0), Q("主题"));
    EXPECT_EQ(ribbon.ButtonCount(1, 0), 3);  // the two appearance dialogs and the look menu
    EXPECT_EQ(ribbon.PanelName(1, 1), Q("用户"));
    EXPECT_EQ(ribbon.ButtonCount(1, 1), 1);
    EXPECT_EQ(ribbon.PanelName(1, 2), Q("关于"));
    EXPECT_EQ(ribbon.ButtonCount(1, 2), 2);
    for (int id : std::initializer_list<int>{kIdNewRuz, kIdOpenRuz, kIdSaveRuz, kIdSaveAsRuz, kIdAppExit,
                                             kIdAppAbout, kIdSetZhuti, kIdSetCourseCtrlColor, kIdUserInfo,
                                             kIdSetWenjianGuanlian, kIdPaike, 219})
        EXPECT_TRUE(ribbon.IsCommandEnabled(id)) << id;
    EXPECT_EQ(ribbon.CommandButton(kIdWebView), nullptr);
    EXPECT_NE(ribbon.CommandButton(kIdPaike), nullptr);
    EXPECT_EQ(ribbon.CommandButton(32771), nullptr);
}

TEST_F(CommandTableTest, RegisteredFormsAndDialogsTakeTheirPlaces) {
    int dialogs = 0;
    // Registering two forms brings two categories ahead of the built-in ones, four in all, with
    // 32771's button labelled 科目信息.
    handlers_.RegisterForm(32771, FormBinding{[](CCourseDoc&) { return new QWidget; }, nullptr, nullptr});
    handlers_.RegisterForm(32865, FormBinding{[](CCourseDoc&) { return new QWidget; }, nullptr, nullptr});
    // The handler counts its calls and checks it gets a parent window, so ActivateCommand is shown
    // to run it exactly once.
    handlers_.RegisterDialog(kIdUserInfo, [&](QWidget* parent) {
        EXPECT_NE(parent, nullptr);
        ++dialogs;
    });
    CMainFrame& frame = Start();
    CZovRibbonBar& ribbon = *frame.Ribbon();
    ASSERT_EQ(ribbon.CategoryCount(), 4);
    EXPECT_EQ(ribbon.CategoryName(0), Q("基本信息管理"));
    EXPECT_EQ(ribbon.PanelName(0, 0), Q("科目"));
    EXPECT_EQ(ribbon.CategoryName(1), Q("约束限制设置"));
    EXPECT_EQ(ribbon.PanelName(1, 0), Q("班主任"));
    EXPECT_EQ(ribbon.CategoryName(2), Q("自动排课/人工调排课"));
    EXPECT_EQ(ribbon.CategoryName(3), Q("其它"));
    EXPECT_EQ(ribbon.PanelCount(3), 3);
    EXPECT_EQ(ribbon.PanelName(3, 1), Q("用户"));
    ASSERT_NE(ribbon.CommandButton(32771), nullptr);
    EXPECT_EQ(ribbon.CommandButton(32771)->text(), Q("科目信息"));

    EXPECT_TRUE(ribbon.ActivateCommand(kIdUserInfo));
    EXPECT_EQ(dialogs, 1);
    // Activating a registered form opens one sub-window in the client area.
    EXPECT_TRUE(ribbon.ActivateCommand(32771));
    EXPECT_EQ(frame.ClientArea()->subWindowList().size(), 1);
}

// The program's filters are "label|patterns|" pairs, and the list may close with a second "|".
// Each pair becomes the label with the patterns in brackets, in place of any bracketed part it
// had, ";" turning into a space and "*.*" into "*". So "图片|*.bmp;*.jpg|" gives "图片(*.bmp *.jpg)",
// and an empty string gives no filters.
TEST(CourseFileFilters, TheProgramsFiltersBecomeQtNameFilters) {
    struct Case {
        const char* program;
        QStringList qt;
    } cases[] = {
        {"课程文件(*.ruz)|*.ruz|", {Q("课程文件(*.ruz)")}},
        {"课程文件(*.qv;*.ruz)|*.qv;*.ruz|所有文件(*.*)|*.*||",
         {Q("课程文件(*.qv *.ruz)"), Q("所有文件(*)")}},
        {"图片|*.bmp;*.jpg|", {Q("图片(*.bmp *.jpg)")}},
        {"", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(QtNameFilters(Q(c.program)), c.qt) << c.program;
}

}  // namespace
}  // namespace quorvan::shelltest

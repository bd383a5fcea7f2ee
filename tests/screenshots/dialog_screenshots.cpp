// Not a check: the dialogs opened outside the main window (login, user management, the appearance
// dialogs, the scheduling dialog), each saved into <build>/screenshots.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "controls/zov_list_ctrl.h"
#include "document/course_doc.h"
#include "model/appearance_settings.h"
#include "platform/scripted_prompt.h"
#include "scheduler/dialog/paike_dlg.h"
#include "shell/appearance/set_course_btn_yangshi_dlg.h"
#include "shell/appearance/set_sys_color_dlg.h"
#include "shell/users/login_dialog.h"
#include "shell/users/presenters/remembered_names.h"
#include "shell/users/user_info_dialog.h"
#include "tests/screenshots/screenshot_dir.h"
#include "tests/users/users_test_util.h"
#include "tools/sample_school/sample_school.h"

namespace quorvan::screenshots {
namespace {

using userstest::Q;

// Users are added out of name order (c, a, b) with levels 4, 1 and 2, so the capture shows how the
// list orders them.
TEST(DialogScreenshots, UserManagement) {
    userstest::UsersFolder folder;
    auto store = folder.MakeStore();
    folder.AddUsers({{Q("c"), 4, Q("pc")}, {Q("a"), 1, Q("pa")}, {Q("b"), 2, Q("pb")}});
    ScriptedPrompt prompt;
    CUserInfoDlg dialog(*store, prompt);
    ASSERT_TRUE(dialog.OnInitDialog());
    dialog.show();
    // The dialog must be exposed on screen before a row is selected and the window is grabbed.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    dialog.UserList()->SelectRow(1);
    SaveShot(dialog, Q("user_management.png"));
}

TEST(DialogScreenshots, Login) {
    userstest::UsersFolder folder;
    auto store = folder.MakeStore();
    folder.AddUsers({{Q("教务处"), 0, Q("pw")}});
    // SaveRememberedNames returns an empty string on success, which is what this ASSERT_EQ checks.
    ASSERT_EQ(SaveRememberedNames(folder.NamesPath(), {Q("教务处"), Q("张老师")}), QString());
    ScriptedPrompt prompt;
    CUserDengluDlg dialog(*store, prompt, folder.NamesPath());
    // The expected opening is kAsk, with the name that was just stored as a user.
    ASSERT_EQ(dialog.OnInitDialog(), UserLogin::Opening::kAsk);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    dialog.NameBox()->setEditText(Q("教务处"));  // key clicks carry ASCII only
    QTest::keyClicks(dialog.PasswordBox(), Q("secret"));
    SaveShot(dialog, Q("login.png"));
}

// The appearance dialogs are never shown. adjustSize fits each one to its contents before it is
// saved.
TEST(DialogScreenshots, AppearanceDialogs) {
    InitThemeDefaults();
    set_course_btn_yangshi_dlg cells;
    cells.adjustSize();
    SaveShot(cells, Q("course_btn_yangshi.png"));
    CSetSYSColorDlg colors;
    colors.adjustSize();
    SaveShot(colors, Q("appearance.png"));
}

TEST(DialogScreenshots, SchedulingDialog) {
    CCourseDoc doc;
    FillSampleSchool(doc, SampleSize::kSmall, 1);
    ScriptedPrompt prompt;
    CPaikeDlg dialog(doc, prompt);
    // The result viewer is replaced with a callback that does nothing.
    dialog.SetResultViewer([](QWidget*, const CCourseDoc&) {});
    // The button is looked up by its object name, id1064, and the test stops if it is missing. It
    // is clicked before the dialog is shown.
    QAbstractButton* everyClass = dialog.findChild<QAbstractButton*>(Q("id1064"));
    ASSERT_NE(everyClass, nullptr);
    everyClass->click();
    dialog.show();
    SaveShot(dialog, Q("paike_dialog.png"));
}

}  // namespace
}  // namespace quorvan::screenshots

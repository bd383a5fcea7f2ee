// The login dialog on screen (offscreen platform): what exec() does before the dialog is seen, typing a
// name and a password and pressing "登陆" or Enter, the sorted name box, cancelling.

#include "shell/users/login_dialog.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QTest>

#include "controls/zov_button.h"
#include "platform/scripted_prompt.h"
#include "quorvan_test_paths.h"
#include "shell/users/presenters/remembered_names.h"
#include "shell/users/users_entry.h"
#include "tests/users/gui_app.h"
#include "tests/users/users_test_util.h"

namespace quorvan {
namespace {

using userstest::Q;

class LoginDialogTest : public ::testing::Test {
  protected:
    // SetUp makes the store once per test. Tests that overwrite the store file afterwards still
    // hand this same object to the login, and expect the damage to show up only when the login
    // runs.
    void SetUp() override { store_ = folder_.MakeStore(); }

    // A dialog opened on the store, shown as exec() would show it.
    std::unique_ptr<CUserDengluDlg> OpenDialog() {
        // OnInitDialog is called by hand, in the order exec() would use: initialise, then show.
        // kAsk is expected because every caller adds users first. With an empty store, exec() ends
        // without showing anything, as the first test checks.
        auto dialog = std::make_unique<CUserDengluDlg>(*store_, prompt_, folder_.NamesPath());
        EXPECT_EQ(dialog->OnInitDialog(), UserLogin::Opening::kAsk);
        dialog->show();
        // The offscreen window has to be exposed before QTest's key and mouse events reach its
        // widgets.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        return dialog;
    }
    // The dialog keeps the typed texts after a refused try, so both boxes are cleared first;
    // otherwise keyClicks would append to the previous case's text. clearEditText empties only the
    // editable text and keeps the combo box's items.
    void Type(CUserDengluDlg& dialog, const char* name, const char* password) {
        dialog.NameBox()->clearEditText();
        dialog.PasswordBox()->clear();
        QTest::keyClicks(dialog.NameBox(), Q(name));
        QTest::keyClicks(dialog.PasswordBox(), Q(password));
    }

    userstest::UsersFolder folder_;
    ScriptedPrompt prompt_;
    std::unique_ptr<UserStore> store_;
};

// Run on an empty store, exec() returns Accepted without the dialog ever becoming visible and logs
// in nobody. RunLogin then yields a value holding nobody, which is different from an empty
// optional.
TEST_F(LoginDialogTest, WithoutUsersExecPassesUnseen) {
    CUserDengluDlg dialog(*store_, prompt_, folder_.NamesPath());
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(dialog.LoggedIn().IsNobody());
    // No names file is written, because no name was typed.
    EXPECT_FALSE(QFile::exists(folder_.NamesPath()));

    const std::optional<SessionUser> who = RunLogin(*store_, prompt_, folder_.NamesPath());
    ASSERT_TRUE(who.has_value());
    EXPECT_TRUE(who->IsNobody());
}

// 4096 'x' bytes are not a database, so the store cannot be opened. RunLogin returns no value
// after two prompts: the fatal text with the path, then the path on its own.
TEST_F(LoginDialogTest, AnUnreadableStoreEndsExecWithCancel) {
    QFile file(folder_.StorePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(4096, 'x'));
    file.close();
    EXPECT_FALSE(RunLogin(*store_, prompt_, folder_.NamesPath()).has_value());
    EXPECT_EQ(prompt_.Calls().size(), 2u);
}

TEST_F(LoginDialogTest, TypingAndPressingLoginChecksTheUser) {
    // amy has type 1 and password "pw"; bob has type 4 and an empty password, which the last step
    // of this test logs in with.
    folder_.AddUsers({{Q("amy"), 1, Q("pw")}, {Q("bob"), 4, Q("")}});
    auto dialog = OpenDialog();
    EXPECT_EQ(dialog->windowTitle(), Q("用户登陆--Quorvan"));
    EXPECT_EQ(dialog->LoginButton()->text(), Q("登陆"));
    EXPECT_EQ(dialog->PasswordBox()->echoMode(), QLineEdit::Password);

    struct Case {
        const char* name;
        const char* password;
        const char* message;
    } cases[] = {{"", "pw", "请输入用户名!"}, {"amy ", "pw", "此用户不存在!"}, {"amy", "pW", "密码不正确!"}};
    for (const Case& c : cases) {
        // Cleared before each press, so Texts holds only that press's message.
        prompt_.Clear();
        Type(*dialog, c.name, c.password);
        QTest::mouseClick(dialog->LoginButton(), Qt::LeftButton);
        EXPECT_EQ(prompt_.Texts(), std::vector<QString>{Q(c.message)}) << c.name;
        EXPECT_TRUE(dialog->isVisible());
        // The typed texts stay for another try.
        EXPECT_EQ(dialog->NameBox()->currentText(), Q(c.name));
        EXPECT_EQ(dialog->PasswordBox()->text(), Q(c.password));
    }
    prompt_.Clear();
    Type(*dialog, "bob", "");
    // Return in the password box logs in like the button. bob's empty stored password matches the
    // empty typed one.
    QTest::keyClick(dialog->PasswordBox(), Qt::Key_Return);
    // A successful login shows no prompt and hides the dialog with Accepted. LoggedIn carries the
    // name and the type 4 taken from the store.
    EXPECT_TRUE(prompt_.Calls().empty());
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(dialog->LoggedIn().name, Q("bob"));
    EXPECT_EQ(dialog->LoggedIn().type, 4);
}

TEST_F(LoginDialogTest, TheNameBoxOffersTheRememberedNamesSortedAndStartsEmpty) {
    folder_.AddUsers({{Q("amy"), 1, Q("pw")}});
    // The names are saved unsorted. The box then lists them by code unit: "Amy" (0x41) before
    // "amy" (0x61) before "zoe" before "张" (0x5F20).
    ASSERT_EQ(SaveRememberedNames(folder_.NamesPath(), {Q("zoe"), Q("Amy"), Q("amy"), Q("张")}), QString());
    auto dialog = OpenDialog();
    QStringList items;
    for (int i = 0; i < dialog->NameBox()->count(); ++i) items.append(dialog->NameBox()->itemText(i));
    EXPECT_EQ(items, (QStringList{Q("Amy"), Q("amy"), Q("zoe"), Q("张")}));
    // The box starts with empty edit text, not with its first item.
    EXPECT_EQ(dialog->NameBox()->currentText(), QString());

    // A typed prefix is not completed, and Enter in the name box logs in with the text as typed.
    QTest::keyClicks(dialog->NameBox(), Q("am"));
    EXPECT_EQ(dialog->NameBox()->currentText(), Q("am"));
    QTest::keyClicks(dialog->NameBox(), Q("y"));
    QTest::keyClicks(dialog->PasswordBox(), Q("pw"));
    // Return in the name box logs in with "amy" as typed. amy is already remembered, so the box
    // still holds four items.
    QTest::keyClick(dialog->NameBox(), Qt::Key_Return);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(dialog->NameBox()->count(), 4);
}

TEST_F(LoginDialogTest, CancelAndEscapeEndTheDialog) {
    folder_.AddUsers({{Q("amy"), 1, Q("pw")}});
    auto dialog = OpenDialog();
    // The Cancel button and Escape each end the dialog with Rejected, show no prompt and leave
    // nobody logged in.
    QTest::mouseClick(dialog->CancelButton(), Qt::LeftButton);
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_FALSE(dialog->isVisible());

    // Assigning a new dialog destroys the first one before Escape is tried on a fresh window.
    dialog = OpenDialog();
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_TRUE(dialog->LoggedIn().IsNobody());
    EXPECT_TRUE(prompt_.Calls().empty());
}

}  // namespace
}  // namespace quorvan

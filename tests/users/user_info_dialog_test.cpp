// The user-management dialog on screen (offscreen platform): the list's columns and rows, adding through
// the boxes, removing the selected rows, saving; who may open it from the ribbon.

#include "shell/users/user_info_dialog.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "controls/zov_list_ctrl.h"
#include "platform/scripted_prompt.h"
#include "quorvan_test_paths.h"
#include "shell/users/presenters/password_hash.h"
#include "shell/users/users_entry.h"
#include "tests/users/gui_app.h"
#include "tests/users/users_test_util.h"

namespace quorvan {
namespace {

using userstest::NamesAndTypes;
using userstest::Q;
using Texts = std::vector<QString>;

// Users are added in the order c, a, b before the dialog is built, so OnInitDialog loads all
// three, and the list still has to show them ascending. The store is made first because the dialog
// takes it by reference.
class UserInfoDialogTest : public ::testing::Test {
  protected:
    void SetUp() override {
        store_ = folder_.MakeStore();
        folder_.AddUsers({{Q("c"), 4, Q("pc")}, {Q("a"), 1, Q("pa")}, {Q("b"), 2, Q("pb")}});
        dialog_ = std::make_unique<CUserInfoDlg>(*store_, prompt_);
        // In SetUp an ASSERT stops the test at once when OnInitDialog reports failure.
        ASSERT_TRUE(dialog_->OnInitDialog());
        dialog_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog_.get()));
    }
    // Every row's texts, "name|password|type", top to bottom.
    Texts Rows() const {
        Texts rows;
        const CZovListCtrl* list = dialog_->UserList();
        for (int row = 0; row < list->GetItemCount(); ++row) {
            rows.push_back(list->GetItemText(row, 0) + u'|' + list->GetItemText(row, 1) + u'|' +
                           list->GetItemText(row, 2));
        }
        return rows;
    }
    // The dialog keeps the box texts after Add, so all three line edits are cleared before typing.
    // typeRow is an index into the type box, not a type value. The choices map indexes to the
    // types 0, 1, 4, 3, 2, 5, so index 2 is type 4 and index 5 is type 5.
    void Fill(const char* name, const char* password, const char* confirmation, int typeRow) {
        for (QLineEdit* box : {dialog_->NameBox(), dialog_->PasswordBox(), dialog_->ConfirmBox()})
            box->clear();
        QTest::keyClicks(dialog_->NameBox(), Q(name));
        QTest::keyClicks(dialog_->PasswordBox(), Q(password));
        QTest::keyClicks(dialog_->ConfirmBox(), Q(confirmation));
        dialog_->TypeBox()->setCurrentIndex(typeRow);
    }
    void Click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

    userstest::UsersFolder folder_;
    ScriptedPrompt prompt_;
    std::unique_ptr<UserStore> store_;
    std::unique_ptr<CUserInfoDlg> dialog_;
};

// Every password shows as six asterisks whatever its length. Each column is 120 wide. The type box
// starts on its first choice, type 0, and holds six choices.
TEST_F(UserInfoDialogTest, TheListShowsTheUsersAscendingWithMaskedPasswords) {
    EXPECT_EQ(dialog_->windowTitle(), Q("用户管理"));
    const CZovListCtrl* list = dialog_->UserList();
    ASSERT_EQ(list->ColumnCount(), 3);
    Texts headings;
    for (int column = 0; column < 3; ++column) {
        headings.push_back(list->headerItem()->text(column));
        EXPECT_EQ(list->columnWidth(column), 120);
    }
    EXPECT_EQ(headings, (Texts{Q("用户名"), Q("密码"), Q("类型")}));
    EXPECT_EQ(Rows(), (Texts{Q("a|******|管理员"), Q("b|******|来宾"), Q("c|******|排课人员")}));
    EXPECT_EQ(dialog_->TypeBox()->currentText(), Q("超级管理员"));
    EXPECT_EQ(dialog_->TypeBox()->count(), 6);
    EXPECT_EQ(dialog_->PasswordBox()->echoMode(), QLineEdit::Password);
    EXPECT_EQ(dialog_->ConfirmBox()->echoMode(), QLineEdit::Password);
}

TEST_F(UserInfoDialogTest, AddingThroughTheBoxesAndSaving) {
    // A confirmation that differs from the password is refused with one prompt, and the list keeps
    // its three rows.
    Fill("d", "x", "y", 0);
    Click(dialog_->AddButton());
    EXPECT_EQ(prompt_.Texts(), Texts{Q("您两次输入的密码不一致")});
    EXPECT_EQ(Rows().size(), 3u);

    // Index 2 adds d with type 4, which the list shows with the same text as c's type 4.
    Fill("d", "x", "x", 2);  // "排课/调课人员"
    Click(dialog_->AddButton());
    // Adding the listed name "a" again replaces its row instead of adding a fifth one, and changes
    // its type to 5 through index 5.
    Fill("a", "new", "new", 5);  // "统计人员"
    Click(dialog_->AddButton());
    EXPECT_EQ(Rows(), (Texts{Q("a|******|统计人员"), Q("b|******|来宾"), Q("c|******|排课人员"),
                             Q("d|******|排课人员")}));
    // The boxes keep their texts; nothing is written before "保 存".
    EXPECT_EQ(dialog_->NameBox()->text(), Q("a"));
    // ReadUsers gives the store's rows in descending order. Before saving, the store still holds
    // the three original users with their original types.
    EXPECT_EQ(NamesAndTypes(folder_.ReadUsers()), (Texts{Q("c:4"), Q("b:2"), Q("a:1")}));

    // After the save, d (4) is stored and a's type is 5, and a's stored hash matches "new". The
    // dialog stays open. The one prompt counted is the earlier mismatch, so saving showed none.
    Click(dialog_->SaveButton());
    EXPECT_EQ(NamesAndTypes(folder_.ReadUsers()), (Texts{Q("d:4"), Q("c:4"), Q("b:2"), Q("a:5")}));
    EXPECT_TRUE(PasswordMatches(folder_.StoredParword(Q("a")), Q("new")));
    EXPECT_TRUE(dialog_->isVisible());
    EXPECT_EQ(prompt_.Calls().size(), 1u);
}

TEST_F(UserInfoDialogTest, RemovingTheSelectedRows) {
    // With no row selected, the delete button changes nothing.
    Click(dialog_->DeleteButton());  // nothing selected
    EXPECT_EQ(Rows().size(), 3u);
    CZovListCtrl* list = dialog_->UserList();
    list->SelectRow(0);
    // setSelected adds row 2, which is c, to the selection made by SelectRow, so both a and c are
    // removed at once. The deletions are listed in descending order, c then a.
    list->topLevelItem(2)->setSelected(true);
    Click(dialog_->DeleteButton());
    EXPECT_EQ(Rows(), Texts{Q("b|******|来宾")});
    EXPECT_EQ(NamesAndTypes(dialog_->Management().DeletedUsers()), (Texts{Q("c:4"), Q("a:1")}));
    // Closing drops the change without a question.
    dialog_->reject();
    EXPECT_TRUE(prompt_.Calls().empty());
    EXPECT_EQ(folder_.ReadUsers().size(), 3u);
}

TEST(UserManagementEntryTest, OnlyAdministratorsMayOpenItOnceUsersExist) {
    userstest::UsersFolder folder;
    auto store = folder.MakeStore();
    ScriptedPrompt prompt;
    // While the store holds no users, even nobody may open the dialog. Afterwards types 0 and 1
    // are let in without a prompt.
    EXPECT_TRUE(UserManagementAllowed(*store, SessionUser{}, prompt));
    folder.AddUsers({{Q("boss"), 0, Q("p")}, {Q("admin"), 1, Q("p")}, {Q("guest"), 2, Q("p")}});
    EXPECT_TRUE(UserManagementAllowed(*store, SessionUser{Q("boss"), 0}, prompt));
    EXPECT_TRUE(UserManagementAllowed(*store, SessionUser{Q("admin"), 1}, prompt));
    EXPECT_TRUE(prompt.Calls().empty());
    // A guest, nobody, and an administrator demoted since the login are refused without the dialog.
    ASSERT_TRUE(folder.MakeStore()->Save({}, {}, {{Q("admin"), 3, Q("p")}}).Ok());
    for (const SessionUser& who : {SessionUser{Q("guest"), 2}, SessionUser{}, SessionUser{Q("admin"), 1}}) {
        prompt.Clear();
        // Each refused user gets exactly one prompt and RunUserManagement returns false.
        EXPECT_FALSE(RunUserManagement(*store, who, prompt));
        ASSERT_EQ(prompt.Calls().size(), 1u);
        EXPECT_EQ(prompt.Calls()[0].text, Q("只有超级管理员和管理员才能管理登陆用户!"));
        EXPECT_EQ(prompt.Calls()[0].caption, Q("提示"));
    }
}

}  // namespace
}  // namespace quorvan

#pragma once
// The login dialog run at start-up ("用户登陆--Quorvan"). exec() reads the remembered names and the users
// first: with no user recorded it ends with Accepted before it is seen, and when the users store cannot be
// read it shows why and ends with Rejected, so the program closes. Otherwise the user picks or types a
// name (the names of earlier logins are offered, sorted) and the password; "登陆" and Enter check them,
// "取消", Esc and the close box end with Rejected. The decisions are UserLogin's.

#include <QString>

#include "controls/zov_dialog.h"
#include "shell/users/presenters/user_login.h"

class QComboBox;
class QLineEdit;

namespace quorvan {

class CZovButton;
class Prompt;
class UserStore;

class CUserDengluDlg : public CZovDialog {
  public:
    // `rememberedPath`: the remembered-names file, "old_user.xml" of the data folder when empty.
    CUserDengluDlg(UserStore& store, Prompt& prompt, const QString& rememberedPath = QString(),
                   QWidget* parent = nullptr);

    // OnInitDialog, then the modal loop unless the login is already decided.
    int exec() override;

    // Reads and fills the name box. kPassed and kFailed mean the dialog is done: exec() does not show it.
    UserLogin::Opening OnInitDialog();
    // Checks the typed name and password; ends the dialog with Accepted when the login passes.
    void OnOK();

    // The user who logged in; nobody when no user is recorded.
    const SessionUser& LoggedIn() const { return login_.LoggedIn(); }
    // How exec() found the users (kAsk until it ran).
    UserLogin::Opening Opened() const { return opened_; }

    QComboBox* NameBox() const { return nameBox_; }
    QLineEdit* PasswordBox() const { return passwordBox_; }
    CZovButton* LoginButton() const { return loginButton_; }
    CZovButton* CancelButton() const { return cancelButton_; }

  protected:
    void accept() override { OnOK(); }

  private:
    UserLogin login_;
    UserLogin::Opening opened_ = UserLogin::Opening::kAsk;
    QComboBox* nameBox_ = nullptr;
    QLineEdit* passwordBox_ = nullptr;
    CZovButton* loginButton_ = nullptr;
    CZovButton* cancelButton_ = nullptr;
};

}  // namespace quorvan

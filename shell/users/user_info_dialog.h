#pragma once
// The user-management dialog ("用户管理"), opened from the ribbon. It lists the users (ascending by name,
// passwords masked), adds a user or changes one (typing an existing name), removes the selected rows,
// and writes what changed only on "保 存", in one transaction; closing drops unsaved changes without a
// question. The decisions are UserManagement's; the rows carry the user's name as their key.

#include <QDialog>

#include "shell/users/presenters/user_management.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace quorvan {

class CZovListCtrl;
class Prompt;
class UserStore;

class CUserInfoDlg : public QDialog {
  public:
    CUserInfoDlg(UserStore& store, Prompt& prompt, QWidget* parent = nullptr);

    // OnInitDialog, then the modal loop unless reading the users failed (then Rejected at once).
    int exec() override;

    // Reads the users and fills the list; false when the dialog must close as if cancelled.
    bool OnInitDialog();
    void OnAddUser();
    void OnDeleteUser();
    void SaveUsers();
    // Rebuilds the rows from the shown users.
    void RefreshUserList();

    const UserManagement& Management() const { return manage_; }
    QLineEdit* NameBox() const { return nameBox_; }
    QLineEdit* PasswordBox() const { return passwordBox_; }
    QLineEdit* ConfirmBox() const { return confirmBox_; }
    QComboBox* TypeBox() const { return typeBox_; }
    CZovListCtrl* UserList() const { return list_; }
    QPushButton* AddButton() const { return addButton_; }
    QPushButton* DeleteButton() const { return deleteButton_; }
    QPushButton* SaveButton() const { return saveButton_; }

  private:
    UserManagement manage_;
    QLineEdit* nameBox_ = nullptr;
    QLineEdit* passwordBox_ = nullptr;
    QLineEdit* confirmBox_ = nullptr;
    QComboBox* typeBox_ = nullptr;
    CZovListCtrl* list_ = nullptr;
    QPushButton* addButton_ = nullptr;
    QPushButton* deleteButton_ = nullptr;
    QPushButton* saveButton_ = nullptr;
};

}  // namespace quorvan

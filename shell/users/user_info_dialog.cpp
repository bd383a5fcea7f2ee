/*
 * Builds the user-management dialog and connects its buttons to UserManagement, which holds the
 * users being edited and makes the decisions, while the dialog only reads its boxes and redraws
 * its list. exec runs OnInitDialog first: it adds the three columns, has the management load the
 * users, and fills the list and the type box; a failed load ends the dialog as Rejected without
 * showing it. Adding and deleting change only the management's rows, after which RefreshUserList
 * rebuilds every list row from them. Each list row keeps the user's name as its item data, which
 * is how deletion finds the chosen users.
 */
#include "shell/users/user_info_dialog.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "controls/zov_group_box.h"
#include "controls/zov_list_ctrl.h"
#include "shell/users/presenters/users_texts.h"

namespace quorvan {

namespace {

constexpr int kColumnWidth = 120;

}  // namespace

// The boxes, list and buttons are children of the dialog, so Qt deletes them with it; the layouts
// built below only place them.
CUserInfoDlg::CUserInfoDlg(UserStore& store, Prompt& prompt, QWidget* parent)
    : QDialog(parent),
      manage_(store, prompt),
      nameBox_(new QLineEdit(this)),
      passwordBox_(new QLineEdit(this)),
      confirmBox_(new QLineEdit(this)),
      typeBox_(new QComboBox(this)),
      list_(new CZovListCtrl(this)),
      addButton_(new QPushButton(users_text::AddUserButton(), this)),
      deleteButton_(new QPushButton(users_text::DeleteUserButton(), this)),
      saveButton_(new QPushButton(users_text::SaveButton(), this)) {
    setWindowTitle(users_text::ManagementCaption());
    passwordBox_->setEchoMode(QLineEdit::Password);
    confirmBox_->setEchoMode(QLineEdit::Password);
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The minimum width below is 3 × 120 = 360 pixels of columns plus the frame on both sides, the
    // scroll bar and 4 spare pixels; with a 1-pixel frame and a 16-pixel scroll bar that gives
    // 382.
    list_->setMinimumHeight(220);
    // Room for the three columns and a vertical scroll bar, so that no horizontal one is needed.
    list_->setMinimumWidth(3 * kColumnWidth + 2 * list_->frameWidth() +
                           list_->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 4);
    // Enter in a box must not close the dialog: it has no OK button.
    for (QPushButton* button : {addButton_, deleteButton_, saveButton_}) {
        button->setAutoDefault(false);
        button->setMinimumWidth(90);
    }

    auto* fields = new QGridLayout;
    fields->setHorizontalSpacing(8);
    fields->addWidget(new QLabel(users_text::NameLabel(), this), 0, 0);
    fields->addWidget(nameBox_, 0, 1);
    fields->addWidget(new QLabel(users_text::TypeLabel(), this), 0, 2);
    fields->addWidget(typeBox_, 0, 3);
    fields->addWidget(new QLabel(users_text::PasswordBoxLabel(), this), 1, 0);
    fields->addWidget(passwordBox_, 1, 1);
    fields->addWidget(new QLabel(users_text::ConfirmLabel(), this), 1, 2);
    fields->addWidget(confirmBox_, 1, 3);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(addButton_);
    buttons->addWidget(deleteButton_);
    buttons->addWidget(saveButton_);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    layout->addWidget(new CZovLineCtrl(this));
    layout->addWidget(list_);

    // Connecting with this as the context object means Qt drops these connections when the dialog
    // is destroyed.
    connect(addButton_, &QPushButton::clicked, this, [this] { OnAddUser(); });
    connect(deleteButton_, &QPushButton::clicked, this, [this] { OnDeleteUser(); });
    connect(saveButton_, &QPushButton::clicked, this, [this] { SaveUsers(); });
}

// The columns come first so that RefreshUserList can fill name, masked password and type into
// columns 0 to 2; when LoadUsers fails it returns before the list or the type box is filled.
bool CUserInfoDlg::OnInitDialog() {
    list_->InsertColumn(0, users_text::NameLabel(), kColumnWidth);
    list_->InsertColumn(1, users_text::PasswordBoxLabel(), kColumnWidth);
    list_->InsertColumn(2, users_text::TypeColumn(), kColumnWidth);
    if (!manage_.LoadUsers()) return false;
    RefreshUserList();
    // Each choice stores its type as item data, which OnAddUser reads back with toInt; index 0 is
    // selected so that a type is chosen whenever the box has items.
    for (const UserTypeChoice& choice : UserTypeChoices()) typeBox_->addItem(choice.text, choice.type);
    typeBox_->setCurrentIndex(0);
    return true;
}

int CUserInfoDlg::exec() {
    if (!OnInitDialog()) {
        // Recording Rejected keeps result() in step with the returned value, since the modal loop
        // never runs.
        setResult(QDialog::Rejected);
        return QDialog::Rejected;
    }
    return QDialog::exec();
}

void CUserInfoDlg::RefreshUserList() {
    list_->DeleteAllItems();
    for (const UserManagement::Row& row : manage_.Rows()) {
        // InsertItem at the current count appends, and its returned index places the other two
        // columns on the row just made.
        const int at = list_->InsertItem(list_->GetItemCount(), row.name);
        list_->SetItemText(at, 1, row.password);
        list_->SetItemText(at, 2, row.typeText);
        list_->SetItemData(at, row.name);
    }
}

void CUserInfoDlg::OnAddUser() {
    std::optional<int> type;
    // With no item chosen (index -1) the type is left empty for AddUser to handle; the list is
    // rebuilt only when AddUser reports success.
    if (typeBox_->currentIndex() >= 0) type = typeBox_->currentData().toInt();
    if (manage_.AddUser(nameBox_->text(), passwordBox_->text(), confirmBox_->text(), type)) RefreshUserList();
}

void CUserInfoDlg::OnDeleteUser() {
    QStringList names;
    // Names come from the item data, not the shown text; with no row selected nothing is asked of
    // the management.
    for (int row : list_->SelectedRows()) names.append(list_->GetItemData(row));
    if (names.isEmpty()) return;
    manage_.DeleteUsers(names);
    RefreshUserList();
}

// The list is not rebuilt after a save; the rows stay as they were.
void CUserInfoDlg::SaveUsers() { manage_.SaveUsers(); }

}  // namespace quorvan

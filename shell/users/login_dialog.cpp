/*
 * The dialog is the view of a UserLogin. The constructor builds the name box, the password box and
 * the two buttons, and exec decides through OnInitDialog whether they are ever shown. OnInitDialog
 * asks UserLogin to open the users and, only when it must ask, fills the name box with the
 * remembered names in pinyin order. The Login button, Enter and the accept override all lead to
 * OnOK. OnOK closes the dialog only when UserLogin's check passes, so a failed check leaves it
 * open for another try.
 */
#include "shell/users/login_dialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <algorithm>

#include "controls/zov_button.h"
#include "controls/zov_static.h"
#include "model/pinyin_order.h"
#include "shell/users/presenters/users_texts.h"

namespace quorvan {

CUserDengluDlg::CUserDengluDlg(UserStore& store, Prompt& prompt, const QString& rememberedPath,
                               QWidget* parent)
    : CZovDialog(parent),
      login_(store, prompt, rememberedPath),
      nameBox_(new QComboBox(this)),
      passwordBox_(new QLineEdit(this)),
      loginButton_(new CZovButton(users_text::LoginButton(), this)),
      cancelButton_(new CZovButton(users_text::CancelButton(), this)) {
    setWindowTitle(users_text::LoginCaption());

    // A name is typed as it is: no completion, and Enter does not add it to the list.
    nameBox_->setEditable(true);
    // An editable box gets a completer that would fill in a remembered name as it is typed;
    // removing it keeps typed text as typed.
    nameBox_->setCompleter(nullptr);
    nameBox_->setInsertPolicy(QComboBox::NoInsert);
    nameBox_->setMinimumWidth(180);
    passwordBox_->setEchoMode(QLineEdit::Password);
    // As the default button, Login is pressed by Enter in either field.
    loginButton_->setDefault(true);
    loginButton_->setMinimumSize(80, 28);
    cancelButton_->setMinimumSize(80, 28);

    auto* fields = new QGridLayout;
    fields->setHorizontalSpacing(12);
    fields->setVerticalSpacing(14);
    fields->addWidget(new CZovStatic(users_text::NameLabel(), this), 0, 0);
    fields->addWidget(nameBox_, 0, 1);
    fields->addWidget(new CZovStatic(users_text::PasswordLabel(), this), 1, 0);
    fields->addWidget(passwordBox_, 1, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(loginButton_);
    buttons->addSpacing(24);
    buttons->addWidget(cancelButton_);
    buttons->addStretch();

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(36, 28, 36, 22);
    layout->setVerticalSpacing(24);
    layout->addLayout(fields, 0, 0);
    layout->addLayout(buttons, 1, 0);
    // The size is fixed at the layout's size hint, so the dialog cannot be resized.
    setFixedSize(sizeHint());

    connect(loginButton_, &QPushButton::clicked, this, [this] { OnOK(); });
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
}

UserLogin::Opening CUserDengluDlg::OnInitDialog() {
    const UserLogin::Opening opening = login_.Open();
    // kPassed and kFailed return before the name box is touched, so it stays empty in those cases.
    if (opening != UserLogin::Opening::kAsk) return opening;
    // The box sorts its names, as a Chinese system does: by pinyin.
    QStringList names = login_.RememberedNames();
    // Each name is its own sort key.
    SortByPinyin(names, [](const QString& name) { return name; });
    nameBox_->addItems(names);
    // addItems selects the first name; resetting the index and the edit text leaves the box blank,
    // so no name is preselected.
    nameBox_->setCurrentIndex(-1);
    nameBox_->clearEditText();
    nameBox_->setFocus();
    return opening;
}

int CUserDengluDlg::exec() {
    opened_ = OnInitDialog();
    switch (opened_) {
        case UserLogin::Opening::kPassed:
            // setResult records the outcome for result() even though the modal loop never runs and
            // the dialog is never shown.
            setResult(QDialog::Accepted);
            return QDialog::Accepted;
        case UserLogin::Opening::kFailed:
            setResult(QDialog::Rejected);
            return QDialog::Rejected;
        case UserLogin::Opening::kAsk:
            break;
    }
    return CZovDialog::exec();
}

void CUserDengluDlg::OnOK() {
    // QDialog::accept is called directly, because this class's own accept override would call OnOK
    // and check the login a second time.
    if (login_.Check(nameBox_->currentText(), passwordBox_->text())) QDialog::accept();
}

}  // namespace quorvan

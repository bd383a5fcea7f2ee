#pragma once
// The two settings dialogs of the substitution form: "设置统计参数" (the coefficient and method of
// lessons of several classes) and "代课通知书参数设置" (title, signature lines and spacings of the
// notices, written to "course.ini" when confirmed).

#include <QDialog>

#include "controls/zov_dialog.h"
#include "substitute/presenters/daike_canshu.h"

class QLineEdit;
class QRadioButton;

namespace quorvan {

class Prompt;

class CDaikeStepTongjiDlg : public CZovDialog {
    Q_OBJECT

  public:
    CDaikeStepTongjiDlg(const DaikeTongjiCanshu& canshu, Prompt& prompt, QWidget* parent = nullptr);
    const DaikeTongjiCanshu& Canshu() const { return canshu_; }
    // OK: a coefficient that is no number is refused and the dialog stays.
    void OnOK();

  private:
    DaikeTongjiCanshu canshu_;
    Prompt& prompt_;
    QLineEdit* xishu_ = nullptr;
    QRadioButton* methods_[3];
};

class daike_canshu_dlg : public QDialog {
    Q_OBJECT

  public:
    daike_canshu_dlg(const jgDaikeNoticeCanshu& canshu, Prompt& prompt, QWidget* parent = nullptr);
    const jgDaikeNoticeCanshu& Canshu() const { return canshu_; }
    // OK: spacings that are no integers are refused and nothing is written; else the values are
    // written to "course.ini" and the dialog closes.
    void OnOK();

  private:
    jgDaikeNoticeCanshu canshu_;
    Prompt& prompt_;
    QLineEdit* title_ = nullptr;
    QLineEdit* school_ = nullptr;
    QLineEdit* date_ = nullptr;
    QLineEdit* rows_ = nullptr;
    QLineEdit* cols_ = nullptr;
};

}  // namespace quorvan

#pragma once
// The two parameter dialogs of the statistics: "设置课时统计参数" (the teaching-hour parameters: the
// holiday and substitution factors, the merged-class and combined coefficients with their methods)
// and the fee statistics' dialog, which adds the parts of the day to count. Both edit their own copy:
// the caller copies its record in, runs the dialog and takes the record back when it ended with OK.
// Escape does nothing; the close box cancels.

#include "controls/zov_dialog.h"
#include "statistics/tongji_feiyong_canshu.h"

class QButtonGroup;

namespace quorvan {

class CZovCheckBox;
class CZovSpinCtrl;
class Prompt;

class KeshiCanshuDialogBase : public CZovDialog {
    Q_OBJECT

  public:
    const jgTongjiFeiyongCanshu& Record() const { return record_; }
    // Takes the boxes into the record and ends with OK; a coefficient that is no number is refused
    // with "请输入一个数字。" and the dialog stays open.
    void OnOK();

  protected:
    KeshiCanshuDialogBase(const jgTongjiFeiyongCanshu& record, bool withParts, Prompt* prompt,
                          QWidget* parent);
    void keyPressEvent(QKeyEvent* event) override;

    jgTongjiFeiyongCanshu record_;

  private:
    void ShowRecord();

    Prompt& prompt_;
    CZovCheckBox* fangjia_ = nullptr;
    CZovCheckBox* daike_ = nullptr;
    CZovSpinCtrl* heban_ = nullptr;
    CZovSpinCtrl* zuhe_ = nullptr;
    QButtonGroup* hebanMethods_ = nullptr;
    QButtonGroup* zuheMethods_ = nullptr;
};

// Dialog 347.
class CKejieTongji_Canshu_Dlg : public KeshiCanshuDialogBase {
    Q_OBJECT

  public:
    explicit CKejieTongji_Canshu_Dlg(const jgKeshiTongjiCanshu& record, Prompt* prompt = nullptr,
                                     QWidget* parent = nullptr);
    const jgKeshiTongjiCanshu& Canshu() const { return record_.keshi; }
};

// Dialog 384.
class set_tongji_feiyong_canshu_dlg : public KeshiCanshuDialogBase {
    Q_OBJECT

  public:
    explicit set_tongji_feiyong_canshu_dlg(const jgTongjiFeiyongCanshu& record, Prompt* prompt = nullptr,
                                           QWidget* parent = nullptr);
};

// The record with the number the text holds, or false when it holds none.
bool ReadCanshuNumber(const QString& text, double& value);

}  // namespace quorvan

#pragma once
// The school-wide fixed lesson dialog ("全校固定课设置"): title, subtitle, where it shows and where it
// counts. OK with an empty title asks first; No keeps the dialog open.

#include "controls/zov_dialog.h"
#include "model/quanxiao_gudingke_table.h"

class QLineEdit;

namespace quorvan {

class CZovCheckBox;
class Prompt;

class quanxiao_gudingke_dlg : public CZovDialog {
    Q_OBJECT

  public:
    quanxiao_gudingke_dlg(const jgquanxiao_gudingke& input, Prompt& prompt, QWidget* parent = nullptr);

    // The record the dialog ended with OK on (flags, timeslice and texts of the input as edited).
    const jgquanxiao_gudingke& Result() const { return result_; }

    void accept() override;

  private:
    Prompt& prompt_;
    jgquanxiao_gudingke input_;
    jgquanxiao_gudingke result_;
    QLineEdit* title_ = nullptr;
    QLineEdit* subtitle_ = nullptr;
    CZovCheckBox* flags_[5];
};

}  // namespace quorvan

#pragma once
// The rule switches panel of the adjustment view: one box per switchable rule of the placement
// checker. Every tick or untick reports all 18 switches at once; the switches live only here and in
// the view's checker.

#include <QList>
#include <array>
#include <cstdint>

#include "adjust/folding_panel.h"
#include "controls/zov_check_box.h"
#include "rules/course_check.h"

namespace quorvan {

class CTiaokeCanshuDlg : public FoldingPanel {
    Q_OBJECT

  public:
    using Switches = std::array<int32_t, CourseCheck::kSwitchCount>;

    explicit CTiaokeCanshuDlg(QWidget* parent = nullptr);

    const Switches& CurrentSwitches() const { return switches_; }
    CZovCheckBox* Box(int index) const { return boxes_.value(index); }

  Q_SIGNALS:
    // A box changed: the 18 current switches.
    void SwitchesChanged(const quorvan::CTiaokeCanshuDlg::Switches& switches);

  private:
    Switches switches_;
    QList<CZovCheckBox*> boxes_;
};

}  // namespace quorvan

/*
 * Builds the rule switches panel as a 3 × 6 grid of check boxes inside a group box, one box per
 * checker switch, with box i showing SwitchCaption(i). Every switch starts on. Each toggle writes
 * 1 or 0 into its slot of switches_ and emits the whole array, so the receiver always gets every
 * switch.
 */
#include "adjust/tiaoke_canshu_dlg.h"

#include "controls/zov_group_box.h"

namespace quorvan {

namespace {

// The boxes' control ids, in the order of the checker's switches.
constexpr int kSwitchBoxIds[CourseCheck::kSwitchCount] = {1052, 1051, 1110, 1116, 1053, 1115,
                                                          1117, 1114, 1113, 1118, 1119, 1124,
                                                          1120, 1122, 1054, 1121, 1123, 1125};
constexpr int kSwitchColumns = 3;
constexpr int kSwitchRows = 6;
constexpr int kSwitchBoxWidth = 180;
constexpr int kSwitchBoxHeight = 24;

}  // namespace

// Unfolded size is 3 × 180 + 30 = 570 by 6 × 24 + 45 = 189.
CTiaokeCanshuDlg::CTiaokeCanshuDlg(QWidget* parent)
    : FoldingPanel(QSize(kSwitchColumns * kSwitchBoxWidth + 30, kSwitchRows * kSwitchBoxHeight + 45),
                   QSize(170, 25), QSize(60, 20), parent) {
    switches_.fill(1);
    auto* group = new CZovGroupBox(QStringLiteral("选择/取消各种限制"), this);
    group->setGeometry(5, 2, FullSize().width() - 10, FullSize().height() - 7);
    for (int i = 0; i < CourseCheck::kSwitchCount; ++i) {
        auto* box = new CZovCheckBox(CourseCheck::SwitchCaption(i), group);
        box->setObjectName(QString::number(kSwitchBoxIds[i]));
        // Box i goes to column i % 3 and row i / 3; for example, i = 4 lands at x = 190, y = 49.
        box->setGeometry(10 + (i % kSwitchColumns) * kSwitchBoxWidth,
                         25 + (i / kSwitchColumns) * kSwitchBoxHeight, kSwitchBoxWidth - 5,
                         kSwitchBoxHeight - 2);
        // Ticked to match the 1s filled in above, so boxes and array agree before any toggle.
        box->setChecked(true);
        connect(box, &QCheckBox::toggled, this, [this, i](bool on) {
            switches_[i] = on ? 1 : 0;
            Q_EMIT SwitchesChanged(switches_);
            setFocus();
        });
        boxes_.append(box);
    }
}

}  // namespace quorvan

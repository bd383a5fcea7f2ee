#include "adjust/tiaoke_gongneng_dlg.h"

#include "controls/zov_group_box.h"

namespace quorvan {

tiaoke_gongneng_dlg::tiaoke_gongneng_dlg(int showMini, int floatMini, QWidget* parent)
    : FoldingPanel(QSize(480, 130), QSize(100, 25), QSize(60, 20), parent) {
    auto* group = new CZovGroupBox(QStringLiteral("其它功能"), this);
    group->setGeometry(5, 2, FullSize().width() - 10, FullSize().height() - 7);
    const struct {
        int command;
        int id;
        const char* text;
        bool box;
    } rows[] = {
        {kShowBiandong, 1016, "查看变动", false},
        {kShowHeliCheck, 1018, "检测不合理的课", false},
        {kLockTimetable, 1015, "锁定当前课表", false},
        {kUnlockTimetable, 1019, "解锁当前课表", false},
        {kShowMiniTables, 1110, "显示小课表", true},
        {kFloatMiniTables, 1111, "小课表浮动显示", true},
        {kShowAllUnplaced, 1112, "显示所有未排的课", true},
        {kShowUnplaced, 1113, "显示当前班级/教师未排的课", true},
    };
    int buttonAt = 0, boxAt = 0;
    for (const auto& row : rows) {
        QAbstractButton* control = nullptr;
        if (row.box) {
            control = new CZovCheckBox(QString::fromUtf8(row.text), group);
            control->setGeometry(10 + (boxAt % 2) * 170, 65 + (boxAt / 2) * 26, boxAt % 2 ? 280 : 165, 24);
            ++boxAt;
        } else {
            control = new CZovButton(QString::fromUtf8(row.text), group);
            control->setGeometry(10 + buttonAt * 115, 25, 110, 32);
            ++buttonAt;
        }
        control->setObjectName(QString::number(row.id));
        const int command = row.command;
        const bool box = row.box;
        connect(control, &QAbstractButton::clicked, this, [this, command, box, control] {
            Q_EMIT FunctionCommand(command, box && control->isChecked() ? 1 : 0);
        });
        controls_.append({command, control});
    }
    Control(kShowMiniTables)->setChecked(showMini == 1);
    Control(kFloatMiniTables)->setEnabled(showMini == 1);
    Control(kFloatMiniTables)->setChecked(floatMini != 0);
    connect(Control(kShowMiniTables), &QAbstractButton::toggled, Control(kFloatMiniTables),
            &QWidget::setEnabled);
}

QAbstractButton* tiaoke_gongneng_dlg::Control(int command) const {
    for (const auto& [c, control] : controls_) {
        if (c == command) return control;
    }
    return nullptr;
}

}  // namespace quorvan

#pragma once
// The function panel of the adjustment view "其它功能": the change comparison, the soundness check,
// locking and unlocking the shown timetable, and the switches of the mini-timetable panel and of the
// two windows of unplaced lessons. Every control only reports its command to the view.

#include <QList>

#include "adjust/folding_panel.h"
#include "controls/zov_button.h"
#include "controls/zov_check_box.h"

namespace quorvan {

// The width a button needs to show its caption whole, and a check box its text.
int ButtonWidthFor(const QString& caption);
int CheckBoxWidthFor(const QString& text);

class tiaoke_gongneng_dlg : public FoldingPanel {
    Q_OBJECT

  public:
    // The commands.
    enum Command {
        kShowBiandong = 7082,
        kShowHeliCheck = 7083,
        kLockTimetable = 7084,
        kUnlockTimetable = 7085,
        kFloatMiniTables = 7086,
        kShowMiniTables = 7087,
        kShowAllUnplaced = 7088,
        kShowUnplaced = 7089,
    };

    // `showMini` and `floatMini`: the view's options when the panel is made.
    tiaoke_gongneng_dlg(int showMini, int floatMini, QWidget* parent = nullptr);

    // The button or check box of a command.
    QAbstractButton* Control(int command) const;

  Q_SIGNALS:
    // `value`: the check box's state (1 ticked), 0 for a button.
    void FunctionCommand(int command, int value);

  private:
    QList<std::pair<int, QAbstractButton*>> controls_;
};

}  // namespace quorvan

#pragma once
// The workbench's three small panels: printing, settings and export. They do nothing themselves: each
// button emits its command sub-code, which the workbench carries out. Closing a panel hides it.

#include "controls/zov_dialog.h"

class QCheckBox;

namespace quorvan {

class PrintCoursePanel : public CZovDialog {
    Q_OBJECT

  public:
    // The panel codes of the print (7084), settings (7184) and export (7284) panels.
    static constexpr int kPrintPanel = 7084;
    static constexpr int kSettingsPanel = 7184;
    static constexpr int kExportPanel = 7284;
    // Sub-codes.
    static constexpr int kPrintCurrent = 7085;
    static constexpr int kPrintAll = 7086;
    static constexpr int kPageSetup = 7185;
    static constexpr int kTableParameters = 7186;

    PrintCoursePanel(int panel, QWidget* owner);

    int Panel() const { return panel_; }
    // The export panel's options "输出教师名单" and "科目使用简称".
    int teacher_names = 1;
    int short_names = 0;

  Q_SIGNALS:
    void Command(int panel, int subCode);

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void AddButton(const QString& text, int subCode);
    int panel_;
};

}  // namespace quorvan

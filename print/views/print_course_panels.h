#pragma once
// The workbench's three small panels: printing, settings and export. They do nothing themselves: each
// button emits its command sub-code, which the workbench carries out. Closing a panel hides it.

#include "controls/zov_dialog.h"

class QBoxLayout;
class QCheckBox;
class QKeyEvent;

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
    // The export panel's sub-codes are those of ExportPanelCode (export/workbench_exports.h).
    static constexpr int kExportHtml = 7285;
    static constexpr int kExportFiles = 7286;
    static constexpr int kExportClasses = 7287;
    static constexpr int kExportTeachers = 7288;
    static constexpr int kExportRooms = 7289;
    static constexpr int kExportMasterAcross = 7290;
    static constexpr int kExportMasterDown = 7291;
    static constexpr int kExportAffairsLog = 7292;
    static constexpr int kExportTeacherMaster = 7293;

    PrintCoursePanel(int panel, QWidget* owner);

    int Panel() const { return panel_; }
    // The export panel's options "输出教师名单" and "科目使用简称" as its last notification carried them.
    int teacher_names = 1;
    int short_names = 0;

  public Q_SLOTS:
    void accept() override;

  Q_SIGNALS:
    void Command(int panel, int subCode);

  protected:
    void closeEvent(QCloseEvent* event) override;
    // Enter ends the panel as OK does (hides it); it never clicks the command last used.
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void BuildExportPanel();
    void AddButton(const QString& text, int subCode);
    // A button that notifies with its sub-code; with `readsOptions` it first stores the two boxes' states.
    void AddButton(const QString& text, int subCode, QBoxLayout* into, bool readsOptions = false);
    int panel_;
    QCheckBox* teacherNamesBox_ = nullptr;
    QCheckBox* shortNamesBox_ = nullptr;
};

}  // namespace quorvan

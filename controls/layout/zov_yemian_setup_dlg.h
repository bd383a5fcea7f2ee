#pragma once
// The page set-up dialog "页面设置": paper from a fixed list or a custom size, four margins edited in
// hundredths of a millimetre, and the orientation. The caller hands it a record with SetPageSetup, runs
// it with exec() and, after OK, takes Result(); after Cancel Result() is untouched.

#include <QDialog>
#include <QString>

#include "controls/layout/page_setup.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace quorvan {

class Prompt;

// What OK makes of the edited record (margins in hundredths of a millimetre): with the custom box
// checked paper code 256 and the size as entered, otherwise the code and size of the chosen paper
// (selectedPaperCode -1: none chosen); margins divided by 100. Without a paper and without the custom
// box the dialog stays open with `message`.
struct PageSetupOutcome {
    bool accepted = false;
    QString message;
    PageSetup result;
};
PageSetupOutcome FinishPageSetup(PageSetup edited, bool custom, int selectedPaperCode);

class zov_yemian_setup_dlg : public QDialog {
    Q_OBJECT

  public:
    // Messages go to prompt when given, else to a message box.
    explicit zov_yemian_setup_dlg(QWidget* parent = nullptr, Prompt* prompt = nullptr);
    ~zov_yemian_setup_dlg() override;

    // Takes the record to edit; the margins are edited in 0.01 mm.
    void SetPageSetup(const PageSetup& setup);
    const PageSetup& Result() const { return result_; }

    void accept() override;

  private:
    void ExchangeIntoControls();
    // Reads the edits into the edited record. A text that is no number stops the reading with a
    // message when report is set and is skipped silently otherwise.
    bool ExchangeFromControls(bool report);
    void ApplyCustomSize();
    void ShowPrinterProperties();
    void Tell(const QString& text);

    Prompt* prompt_ = nullptr;
    PageSetup edited_;
    PageSetup result_;

    QComboBox* paperList_ = nullptr;
    QCheckBox* customSize_ = nullptr;
    QLineEdit* widthEdit_ = nullptr;
    QLineEdit* heightEdit_ = nullptr;
    QLineEdit* topEdit_ = nullptr;
    QLineEdit* bottomEdit_ = nullptr;
    QLineEdit* leftEdit_ = nullptr;
    QLineEdit* rightEdit_ = nullptr;
    QRadioButton* landscape_ = nullptr;
    QRadioButton* portrait_ = nullptr;
    QComboBox* printerList_ = nullptr;
    QPushButton* printerProperties_ = nullptr;
};

}  // namespace quorvan

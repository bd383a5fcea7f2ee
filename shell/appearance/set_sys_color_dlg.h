#pragma once
// The appearance settings dialog "设置系统颜色": background colours and pictures of forms, dialogs and
// the main window, the look of the buttons, the text, help-text and group-box colours and the switch to
// the system's own look. It edits the process-wide ThemeSettings in place: every change shows at once in
// its previews and in every open window. OK writes the whole block to "ZodavoRar.ini"; closing it any
// other way keeps the changes in memory, unwritten. Esc does nothing.
//
// Run it with `CSetSYSColorDlg dlg(parent); dlg.exec();`.

#include <QString>
#include <cstdint>
#include <map>
#include <memory>

#include "controls/zov_dialog.h"

class QComboBox;
class QLineEdit;

namespace quorvan {

class ColorChooser;
class CourseFileChooser;
class CZovCheckBox;
class CZovColorStatic;
class CZovStatic;
class Prompt;
struct ThemeSettings;

class CSetSYSColorDlg : public CZovDialog {
    Q_OBJECT

  public:
    // Without choosers or prompt the platform's colour dialog, a picture file dialog and message boxes
    // are used. Each control's numeric id (the one the tests and the colour table use) is its object name
    // ("id1015", ...).
    explicit CSetSYSColorDlg(QWidget* parent = nullptr, ColorChooser* colors = nullptr,
                             CourseFileChooser* files = nullptr, Prompt* prompt = nullptr);
    ~CSetSYSColorDlg() override;

    // The main-window picture path shown in box 1078.
    QString mainPicturePath;

    // The fill-style list's values, top to bottom ("样式1" stores 3, "样式3" stores 1).
    static constexpr int kFillStyleValues[3] = {3, 2, 1};

    struct ColorButton;
    struct PictureButton;

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void BuildControls();
    void InitFromSettings();
    void ChooseColor(const ColorButton& button);
    void ChoosePicture(const PictureButton& button);
    void SetFlag(int32_t& field, bool checked);
    void FillStyleChanged(int index);
    void ShowColors();
    void Accept();
    void RedrawAll();
    void Tell(const QString& text);

    ColorChooser* colors_ = nullptr;
    CourseFileChooser* files_ = nullptr;
    Prompt* prompt_ = nullptr;
    std::unique_ptr<ColorChooser> ownColors_;
    std::unique_ptr<CourseFileChooser> ownFiles_;

    std::map<int, CZovColorStatic*> swatches_;  // by control id
    std::map<int, QLineEdit*> pictureBoxes_;    // by control id
    CZovStatic* helpSample_ = nullptr;
    CZovCheckBox* systemLook_ = nullptr;
    CZovCheckBox* rounded_ = nullptr;
    CZovCheckBox* pictureButtons_ = nullptr;
    QComboBox* fillStyle_ = nullptr;
};

}  // namespace quorvan

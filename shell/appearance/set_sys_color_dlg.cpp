/*
 * Implements the appearance settings dialog. Two static tables describe its colour buttons and
 * picture buttons by control id, together with an accessor to the ThemeSettings field each button
 * edits. BuildControls creates the widgets from those tables, and InitFromSettings then fills them
 * from the global settings. Colour choices, check boxes and the fill-style list write the global
 * settings at once and repaint, while a picture choice writes the field and the path box and
 * reloads the theme images. Accept copies the path boxes, which the user may also type into, back
 * into the settings and saves them; there is no cancel, and Esc is swallowed.
 */
#include "shell/appearance/set_sys_color_dlg.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QVBoxLayout>

#include "controls/control_name.h"
#include "controls/theme_images.h"
#include "controls/zov_button.h"
#include "controls/zov_check_box.h"
#include "controls/zov_fonts.h"
#include "controls/zov_group_box.h"
#include "controls/zov_static.h"
#include "model/appearance_settings.h"
#include "platform/prompt.h"
#include "shell/appearance/appearance_services.h"
#include "shell/appearance/appearance_texts.h"

namespace quorvan {

namespace text = appearance_text;

// A button that sets one colour of the settings.
struct CSetSYSColorDlg::ColorButton {
    // Control id of the button; EntryOf finds the entry by this id.
    int id;
    QString (*text)();
    // Returns the colour inside the settings that a choice overwrites.
    int32_t& (*field)(ThemeSettings&);
    bool formBackground;  // only the main window shows the change
};

// A button that chooses one picture, with the box that shows its path.
struct CSetSYSColorDlg::PictureButton {
    int id;
    int boxId;
    // Returns the path inside the settings that a choice or Accept overwrites.
    QString& (*field)(ThemeSettings&);
    // When this is false, only the other windows are redrawn after a choice, not this dialog.
    bool repaintsDialog;
};

namespace {

using ColorButton = CSetSYSColorDlg::ColorButton;
using PictureButton = CSetSYSColorDlg::PictureButton;

// Form, dialog and button backgrounds each have two colour buttons; the text, help text, group
// text and group line colours have one each.
const ColorButton kColorButtons[] = {
    {1015, text::Choose, [](ThemeSettings& t) -> int32_t& { return t.form.color1; }, true},
    {1064, text::Choose, [](ThemeSettings& t) -> int32_t& { return t.form.color2; }, true},
    {1011, text::Choose, [](ThemeSettings& t) -> int32_t& { return t.dialog.color1; }, false},
    {1010, text::Choose, [](ThemeSettings& t) -> int32_t& { return t.dialog.color2; }, false},
    {1063, text::Choose, [](ThemeSettings& t) -> int32_t& { return t.button.color1; }, false},
    {1016, text::Choose, [](ThemeSettings& t) -> int32_t& { return t.button.color2; }, false},
    {1065, text::TextColor, [](ThemeSettings& t) -> int32_t& { return t.text.value; }, false},
    {1068, text::HelpTextColor, [](ThemeSettings& t) -> int32_t& { return t.helpe_text_color; }, false},
    {1066, text::TextColor, [](ThemeSettings& t) -> int32_t& { return t.group_text_color; }, false},
    {1067, text::LineColor, [](ThemeSettings& t) -> int32_t& { return t.group_line_color; }, false},
};

// The first entry is the main window's background; its box, 1078, is also mirrored in
// mainPicturePath.
const PictureButton kPictureButtons[] = {
    {1017, 1078, [](ThemeSettings& t) -> QString& { return t.main_bk_bmp; }, false},
    {1018, 1079, [](ThemeSettings& t) -> QString& { return t.form.imagePath; }, false},
    {1019, 1080, [](ThemeSettings& t) -> QString& { return t.dialog.imagePath; }, true},
    {1020, 1081, [](ThemeSettings& t) -> QString& { return t.button.imageNormal; }, true},
    {1021, 1082, [](ThemeSettings& t) -> QString& { return t.button.imageHover; }, true},
    {1028, 1083, [](ThemeSettings& t) -> QString& { return t.button.imageDown; }, true},
    {1030, 1084, [](ThemeSettings& t) -> QString& { return t.button.imageDisabled; }, true},
};

// The entry of a table with that control id (every id asked for is in its table).
template <class Entry, size_t kCount>
const Entry& EntryOf(const Entry (&table)[kCount], int id) {
    for (const Entry& entry : table) {
        if (entry.id == id) return entry;
    }
    return table[0];
}


// Gives the widget its numeric id as its object name and returns it, so a widget can be built and
// named in one expression.
template <class W>
W* Named(W* widget, int id) {
    widget->setObjectName(ControlName(id));
    return widget;
}

}  // namespace

CSetSYSColorDlg::CSetSYSColorDlg(QWidget* parent, ColorChooser* colors, CourseFileChooser* files,
                                 Prompt* prompt)
    : CZovDialog(parent),
      mainPicturePath(GlobalThemeSettings().main_bk_bmp),
      colors_(colors),
      files_(files),
      prompt_(prompt) {
    // Missing collaborators are created and owned here. Given ones are only borrowed, so they must
    // outlive the dialog.
    if (colors_ == nullptr) {
        ownColors_ = std::make_unique<QtColorChooser>();
        colors_ = ownColors_.get();
    }
    if (files_ == nullptr) {
        ownFiles_ = std::make_unique<PictureFileDialog>(this);
        files_ = ownFiles_.get();
    }
    setWindowTitle(text::SysColorCaption());
    // The labels take the dialog's font: the library's "宋体" 12 points, as its buttons and check boxes.
    setFont(ZovDefaultFont());
    BuildControls();
    InitFromSettings();
}

CSetSYSColorDlg::~CSetSYSColorDlg() = default;

void CSetSYSColorDlg::BuildControls() {
    const auto colorButton = [this](int id) {
        const ColorButton& spec = EntryOf(kColorButtons, id);
        auto* button = Named(new CZovButton(spec.text()), id);
        // spec points into a static table, so the handler's reference stays valid.
        connect(button, &QPushButton::clicked, this, [this, &spec] { ChooseColor(spec); });
        return button;
    };
    const auto swatch = [this](int id) {
        auto* s = Named(new CZovColorStatic, id);
        s->setMinimumSize(90, 22);
        // Swatches are kept by id so that ShowColors can refresh each one.
        swatches_[id] = s;
        return s;
    };
    // A picture row: its label, the path box and the "选择..." button.
    const auto pictureRow = [this](QGridLayout* grid, int row, int column, const QString& label,
                                   int buttonId) {
        const PictureButton& spec = EntryOf(kPictureButtons, buttonId);
        auto* box = Named(new QLineEdit, spec.boxId);
        box->setMinimumWidth(160);
        // Boxes are kept by box id; InitFromSettings, ChoosePicture and Accept read and write them
        // through this map.
        pictureBoxes_[spec.boxId] = box;
        auto* button = Named(new CZovButton(text::ChooseFile()), buttonId);
        connect(button, &QPushButton::clicked, this, [this, &spec] { ChoosePicture(spec); });
        // The label goes at (row, column), with the box and the button to its right, so callers
        // can later rename the label through itemAtPosition(row, column).
        grid->addWidget(new CZovStatic(label), row, column);
        grid->addWidget(box, row, column + 1);
        grid->addWidget(button, row, column + 2);
    };
    const auto label = [](const QString& t, int id) { return Named(new CZovStatic(t), id); };

    systemLook_ = Named(new CZovCheckBox(text::SystemLook()), 1051);
    // Each check box writes its flag as 1 or 0 and repaints at once.
    connect(systemLook_, &QCheckBox::clicked, this,
            [this](bool checked) { SetFlag(GlobalThemeSettings().is_xitong, checked); });

    // Backgrounds of forms and dialogs.
    auto* backgrounds = new QGridLayout;
    backgrounds->addWidget(label(text::FormBackground(), 1003), 0, 0);
    backgrounds->addWidget(swatch(1004), 0, 1);
    backgrounds->addWidget(colorButton(1015), 0, 2);
    backgrounds->addWidget(colorButton(1064), 0, 3);
    pictureRow(backgrounds, 0, 4, text::BackgroundPicture(), 1018);
    backgrounds->addWidget(label(text::DialogBackground(), 1055), 1, 0);
    backgrounds->addWidget(swatch(1001), 1, 1);
    backgrounds->addWidget(colorButton(1011), 1, 2);
    backgrounds->addWidget(colorButton(1010), 1, 3);
    pictureRow(backgrounds, 1, 4, text::BackgroundPicture(), 1019);

    // Buttons.
    auto* buttonFrame = Named(new CZovGroupBox, 1159);
    auto* buttons = new QGridLayout(buttonFrame);
    buttons->addWidget(label(text::Button(), 1000), 0, 0);
    buttons->addWidget(swatch(1013), 0, 1);
    buttons->addWidget(colorButton(1063), 0, 2);
    buttons->addWidget(colorButton(1016), 0, 3);
    auto* options = new QHBoxLayout;
    options->addWidget(label(text::FillStyle(), 1140));
    fillStyle_ = Named(new QComboBox, 1053);
    // The items read 样式1 to 样式3 and carry the values of kFillStyleValues as item data, which
    // FillStyleChanged stores.
    for (int i = 0; i < 3; ++i) fillStyle_->addItem(text::FillStyleItem(i + 1), kFillStyleValues[i]);
    options->addWidget(fillStyle_);
    rounded_ = Named(new CZovCheckBox(text::RoundedButtons()), 1110);
    connect(rounded_, &QCheckBox::clicked, this,
            [this](bool checked) { SetFlag(GlobalThemeSettings().button.rounded, checked); });
    pictureButtons_ = Named(new CZovCheckBox(text::PictureButtons()), 1122);
    connect(pictureButtons_, &QCheckBox::clicked, this,
            [this](bool checked) { SetFlag(GlobalThemeSettings().button.isImage, checked); });
    options->addWidget(rounded_);
    options->addWidget(pictureButtons_);
    options->addStretch();
    // The options row spans columns 4 to 6 of the first grid row.
    buttons->addLayout(options, 0, 4, 1, 3);
    pictureRow(buttons, 1, 0, text::StateNormal(), 1020);
    pictureRow(buttons, 1, 4, text::StateHover(), 1021);
    pictureRow(buttons, 2, 0, text::StatePressed(), 1028);
    pictureRow(buttons, 2, 4, text::StateDisabled(), 1030);
    // These calls rename the state labels that pictureRow placed at column 0 or 4, so they must
    // come after the pictureRow calls.
    buttons->itemAtPosition(1, 0)->widget()->setObjectName(ControlName(1025));
    buttons->itemAtPosition(1, 4)->widget()->setObjectName(ControlName(1026));
    buttons->itemAtPosition(2, 0)->widget()->setObjectName(ControlName(1027));
    buttons->itemAtPosition(2, 4)->widget()->setObjectName(ControlName(1029));

    // Texts and group boxes.
    auto* texts = new QGridLayout;
    texts->addWidget(colorButton(1065), 0, 0);
    texts->addWidget(swatch(1014), 0, 1);
    texts->addWidget(colorButton(1068), 0, 2);
    helpSample_ = Named(new CZovStatic(text::HelpSample()), 1033);
    texts->addWidget(helpSample_, 0, 3);
    auto* groupSample = Named(new CZovGroupBox(text::GroupSample()), 1158);
    auto* groupRow = new QHBoxLayout(groupSample);
    groupRow->addWidget(colorButton(1066));
    groupRow->addWidget(swatch(1031));
    groupRow->addWidget(colorButton(1067));
    groupRow->addWidget(swatch(1032));
    texts->addWidget(groupSample, 1, 0, 1, 4);
    texts->setColumnStretch(3, 1);

    auto* main = new QGridLayout;
    pictureRow(main, 0, 0, text::MainBackground(), 1017);
    // Renames the main background row's label in the same way.
    main->itemAtPosition(0, 0)->widget()->setObjectName(ControlName(1022));
    main->setColumnStretch(1, 1);
    // The two picture labels of the background rows.
    backgrounds->itemAtPosition(0, 4)->widget()->setObjectName(ControlName(1023));
    backgrounds->itemAtPosition(1, 4)->widget()->setObjectName(ControlName(1024));

    auto* ok = Named(new CZovButton(text::Ok()), 1);
    ok->setDefault(true);
    // The click runs Accept rather than accept, so the path boxes are copied and the settings
    // saved before the dialog closes.
    connect(ok, &QPushButton::clicked, this, &CSetSYSColorDlg::Accept);
    auto* okRow = new QHBoxLayout;
    okRow->addStretch();
    okRow->addWidget(ok);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(systemLook_);
    layout->addWidget(Named(new CZovLineCtrl, 1160));
    layout->addLayout(backgrounds);
    layout->addWidget(buttonFrame);
    layout->addLayout(texts);
    layout->addWidget(Named(new CZovLineCtrl, 1128));
    layout->addLayout(main);
    layout->addLayout(okRow);
}

void CSetSYSColorDlg::InitFromSettings() {
    ThemeSettings& theme = GlobalThemeSettings();
    ShowColors();
    // Every path box shows its field. The main background's box is then set from mainPicturePath,
    // which was taken from the same setting when the dialog was built.
    for (const PictureButton& spec : kPictureButtons) pictureBoxes_[spec.boxId]->setText(spec.field(theme));
    pictureBoxes_[1078]->setText(mainPicturePath);
    systemLook_->setChecked(theme.is_xitong != 0);
    rounded_->setChecked(theme.button.rounded != 0);
    pictureButtons_->setChecked(theme.button.isImage != 0);
    // findData gives -1 for a fill mode that no item carries, and that leaves no item selected.
    fillStyle_->setCurrentIndex(fillStyle_->findData(theme.button.fillMode));
    // The signal is connected only after the initial selection, so filling the list writes no
    // setting and repaints nothing.
    connect(fillStyle_, &QComboBox::currentIndexChanged, this, &CSetSYSColorDlg::FillStyleChanged);
}

void CSetSYSColorDlg::ShowColors() {
    const ThemeSettings& theme = GlobalThemeSettings();
    swatches_[1004]->SetColors(theme.form.color1, theme.form.color2);
    swatches_[1013]->SetColors(theme.button.color1, theme.button.color2);
    swatches_[1001]->SetColors(theme.dialog.color1, theme.dialog.color2);
    // A single colour shows as a swatch with the same colour twice.
    swatches_[1014]->SetColors(theme.text.value, theme.text.value);
    swatches_[1031]->SetColors(theme.group_text_color, theme.group_text_color);
    swatches_[1032]->SetColors(theme.group_line_color, theme.group_line_color);
    // The help sample uses the help colour only when the settings' user-colour flag is set.
    helpSample_->SetCustomColor(theme.helpe_text_color_user != 0, theme.helpe_text_color);
}

void CSetSYSColorDlg::ChooseColor(const ColorButton& button) {
    int32_t& field = button.field(GlobalThemeSettings());
    // The chooser starts from the field's current colour; on cancel, nothing changes.
    const std::optional<int32_t> color = colors_->Choose(this, field);
    if (!color) return;
    field = *color;
    ShowColors();
    // A form background change shows only in the main window, so this dialog is not repainted.
    if (button.formBackground) {
        RedrawOpenWindows(this);
    } else {
        RedrawAll();
    }
}

void CSetSYSColorDlg::ChoosePicture(const PictureButton& button) {
    const std::optional<QString> path = files_->Choose(BackgroundPictureRequest());
    if (!path) return;
    // A chosen path that does not exist is reported, and nothing is changed.
    if (!QFileInfo::exists(*path)) {
        Tell(text::MissingFile(*path));
        return;
    }
    button.field(GlobalThemeSettings()) = *path;
    // Choosing the main background also updates mainPicturePath, which Accept writes back.
    if (button.boxId == 1078) mainPicturePath = *path;
    pictureBoxes_[button.boxId]->setText(*path);
    // The theme pictures are reloaded from the new paths before anything is repainted.
    ApplyThemeImages();
    if (button.repaintsDialog) {
        RedrawAll();
    } else {
        RedrawOpenWindows(this);
    }
}

void CSetSYSColorDlg::SetFlag(int32_t& field, bool checked) {
    field = checked ? 1 : 0;
    RedrawAll();
}

void CSetSYSColorDlg::FillStyleChanged(int index) {
    // -1 comes when the list has no current item, and then nothing is written.
    if (index < 0) return;
    GlobalThemeSettings().button.fillMode = fillStyle_->itemData(index).toInt();
    RedrawAll();
}

void CSetSYSColorDlg::Accept() {
    ThemeSettings& theme = GlobalThemeSettings();
    // Paths typed into the boxes count as much as chosen ones. Each box overwrites its field, and
    // main_bk_bmp gets box 1078's text through mainPicturePath.
    mainPicturePath = pictureBoxes_[1078]->text();
    for (const PictureButton& spec : kPictureButtons) spec.field(theme) = pictureBoxes_[spec.boxId]->text();
    theme.main_bk_bmp = mainPicturePath;
    SaveThemeSettings();
    // Images are reloaded from the saved paths and the other windows repainted before the dialog
    // closes.
    ApplyThemeImages();
    RedrawOpenWindows(this);
    accept();
}

void CSetSYSColorDlg::keyPressEvent(QKeyEvent* event) {
    // Esc does not close the dialog; the close box does.
    if (event->key() == Qt::Key_Escape) {
        // Returning before the base handler keeps Esc from the base dialog's handling, and
        // accepting the event stops it from reaching the parent.
        event->accept();
        return;
    }
    CZovDialog::keyPressEvent(event);
}

void CSetSYSColorDlg::RedrawAll() {
    // The other windows are repainted first, then this dialog's own controls.
    RedrawOpenWindows(this);
    RedrawWindowTree(this);
}

void CSetSYSColorDlg::Tell(const QString& message) {
    if (prompt_ != nullptr) {
        // A given prompt shows the message; otherwise a Qt information box appears, titled with
        // the application's display name.
        prompt_->Message(message, QString(), PromptIcon::kInformation);
    } else {
        QMessageBox::information(this, QApplication::applicationDisplayName(), message);
    }
}

}  // namespace quorvan

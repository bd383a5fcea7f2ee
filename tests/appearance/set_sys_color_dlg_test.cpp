/*
 * Tests the system colour dialog, which edits GlobalThemeSettings() at once on each click and
 * writes the file only on OK. Colour buttons take the scripted chooser's answer and repaint their
 * swatch, and check boxes and the fill list store their state. Picture buttons ask the scripted
 * file chooser, refuse a missing file through the scripted prompt, and load the picture into
 * GlobalThemeImages(). OK saves the whole theme, including paths typed into the edit boxes. Esc is
 * ignored, and the close box rejects the dialog without undoing changes.
 */
#include "shell/appearance/set_sys_color_dlg.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "appearance/appearance_fixture.h"
#include "controls/zov_static.h"
#include "platform/scripted_prompt.h"
#include "quorvan_test_paths.h"

namespace quorvan {
namespace {

using testing::ScriptedFiles;

class SysColorDialogTest : public testing::AppearanceTest {
  protected:
    template <class T = QWidget>
    T* Control(CSetSYSColorDlg& dialog, int id) {
        T* widget = dialog.findChild<T*>(QStringLiteral("id%1").arg(id));
        EXPECT_NE(widget, nullptr) << id;
        return widget;
    }
    // Buttons are clicked through the API, so most tests never show the window.
    void Click(CSetSYSColorDlg& dialog, int id) { Control<QAbstractButton>(dialog, id)->click(); }

    ScriptedFiles files_;
    ScriptedPrompt prompt_;
};

TEST_F(SysColorDialogTest, ColourButtonsStoreAtOnceAndUpdateTheirSwatch) {
    CSetSYSColorDlg dialog(nullptr, &colors_, &files_, &prompt_);
    // Five answers for five clicks; the third, nullopt, cancels.
    colors_.answers = {0x010203, 0x040506, std::nullopt, 0x0A0B0C, 0x0D0E0F};
    Click(dialog, 1063);  // BtnBKColor1
    Click(dialog, 1016);  // BtnBKColor2
    Click(dialog, 1015);  // cancelled: FormBKColor1 stays
    Click(dialog, 1065);  // text_color
    Click(dialog, 1068);  // helpe_text_color
    const ThemeSettings& theme = GlobalThemeSettings();
    EXPECT_EQ(theme.button.color1, 0x010203);
    EXPECT_EQ(theme.button.color2, 0x040506);
    EXPECT_EQ(theme.form.color1, ThemeSettings().form.color1);
    EXPECT_EQ(theme.text.value, 0x0A0B0C);
    EXPECT_EQ(theme.helpe_text_color, 0x0D0E0F);
    // Each chooser starts from the field's colour.
    EXPECT_EQ(colors_.offered,
              (std::vector<int32_t>{ThemeSettings().button.color1, ThemeSettings().button.color2,
                                    ThemeSettings().form.color1, 0xFFFFFF, 0xC8C8C8}));
    // Swatch 1013 shows the button gradient from color1 to color2; swatch 1014 ends on the text
    // colour.
    auto* buttonSwatch = Control<CZovColorStatic>(dialog, 1013);
    EXPECT_EQ(buttonSwatch->StartColor(), 0x010203);
    EXPECT_EQ(buttonSwatch->EndColor(), 0x040506);
    EXPECT_EQ(Control<CZovColorStatic>(dialog, 1014)->EndColor(), 0x0A0B0C);
    auto* sample = Control<CZovStatic>(dialog, 1033);
    // Sample 1033 switches to a custom colour once the help text colour is set.
    EXPECT_TRUE(sample->UsesCustomColor());
    EXPECT_EQ(sample->CustomColor(), 0x0D0E0F);
    EXPECT_FALSE(IniExists());  // nothing is written before OK
}

TEST_F(SysColorDialogTest, OpeningShowsTheSettingsHeld) {
    ThemeSettings& theme = GlobalThemeSettings();
    theme.is_xitong = 1;
    theme.button.rounded = 0;
    theme.button.isImage = 1;
    theme.form.color1 = 0x112233;
    theme.group_line_color = 0x445566;
    theme.dialog.imagePath = QStringLiteral("/pictures/dlg.png");
    theme.main_bk_bmp = QStringLiteral("/pictures/main.png");
    CSetSYSColorDlg dialog(nullptr, &colors_, &files_, &prompt_);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("设置系统颜色"));
    // Each check box reflects one setting: a value of 1 checks it and 0 leaves it unchecked.
    EXPECT_TRUE(Control<QCheckBox>(dialog, 1051)->isChecked());
    EXPECT_FALSE(Control<QCheckBox>(dialog, 1110)->isChecked());
    EXPECT_TRUE(Control<QCheckBox>(dialog, 1122)->isChecked());
    EXPECT_EQ(Control<CZovColorStatic>(dialog, 1004)->StartColor(), 0x112233);
    EXPECT_EQ(Control<CZovColorStatic>(dialog, 1032)->StartColor(), 0x445566);
    EXPECT_EQ(Control<QLineEdit>(dialog, 1080)->text(), QStringLiteral("/pictures/dlg.png"));
    EXPECT_EQ(Control<QLineEdit>(dialog, 1078)->text(), QStringLiteral("/pictures/main.png"));
    // The main picture path is held in the dialog's mainPicturePath as well as in edit box 1078.
    EXPECT_EQ(dialog.mainPicturePath, QStringLiteral("/pictures/main.png"));
    auto* fill = Control<QComboBox>(dialog, 1053);
    EXPECT_EQ(fill->currentText(), QStringLiteral("样式2"));
}

TEST_F(SysColorDialogTest, FillStyleListStoresReversedValuesAndShowsNoneForOthers) {
    GlobalThemeSettings().button.fillMode = 4;
    CSetSYSColorDlg dialog(nullptr, &colors_, &files_, &prompt_);
    auto* fill = Control<QComboBox>(dialog, 1053);
    // fillMode 4 matches no item, so nothing is selected and the stored value is left alone.
    EXPECT_EQ(fill->currentIndex(), -1);
    EXPECT_EQ(GlobalThemeSettings().button.fillMode, 4);
    ASSERT_EQ(fill->count(), 3);
    EXPECT_EQ(fill->itemText(0), QStringLiteral("样式1"));
    // Items run in reverse order: index 0 stores 3 and index 2 stores 1, so index 1 stores 2.
    fill->setCurrentIndex(0);
    EXPECT_EQ(GlobalThemeSettings().button.fillMode, 3);
    fill->setCurrentIndex(2);
    EXPECT_EQ(GlobalThemeSettings().button.fillMode, 1);
}

TEST_F(SysColorDialogTest, CheckBoxesStoreTheirState) {
    CSetSYSColorDlg dialog(nullptr, &colors_, &files_, &prompt_);
    // Each box starts from the defaults and one click flips it: is_xitong and isImage become 1,
    // and rounded becomes 0.
    Click(dialog, 1051);
    Click(dialog, 1110);
    Click(dialog, 1122);
    EXPECT_EQ(GlobalThemeSettings().is_xitong, 1);
    EXPECT_EQ(GlobalThemeSettings().button.rounded, 0);
    EXPECT_EQ(GlobalThemeSettings().button.isImage, 1);
}

TEST_F(SysColorDialogTest, PicturesMustExistAndAreLoadedAtOnce) {
    const QString picture = home_.filePath(QStringLiteral("face.png"));
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(picture));
    const QString missing = home_.filePath(QStringLiteral("none.bmp"));
    // One answer per picture click below: a missing file, a cancel, then the real picture twice.
    files_.answers = {missing, std::nullopt, picture, picture};
    CSetSYSColorDlg dialog(nullptr, &colors_, &files_, &prompt_);

    Click(dialog, 1020);  // missing file
    // A missing file is refused with one prompt that names the path and has an empty caption, and
    // nothing is stored.
    ASSERT_EQ(prompt_.Calls().size(), 1u);
    EXPECT_EQ(prompt_.Calls()[0].text, missing + QStringLiteral(" 不存在!"));
    EXPECT_EQ(prompt_.Calls()[0].caption, QString());
    EXPECT_TRUE(GlobalThemeSettings().button.imageNormal.isEmpty());
    Click(dialog, 1020);  // cancelled
    EXPECT_TRUE(GlobalThemeSettings().button.imageNormal.isEmpty());

    // A file that exists is stored, shown in edit box 1081 and loaded at once, so the image has
    // pixels before OK.
    Click(dialog, 1020);
    EXPECT_EQ(GlobalThemeSettings().button.imageNormal, picture);
    EXPECT_EQ(Control<QLineEdit>(dialog, 1081)->text(), picture);
    EXPECT_TRUE(GlobalThemeImages().buttonNormal.HasPixels());
    Click(dialog, 1017);  // the main window's picture goes through mainPicturePath
    EXPECT_EQ(dialog.mainPicturePath, picture);
    EXPECT_EQ(GlobalThemeSettings().main_bk_bmp, picture);
    EXPECT_TRUE(GlobalThemeImages().mainBackground.HasPixels());

    // Only the first request is checked; it asks to open a file with the picture filter.
    const CourseFileRequest& request = files_.requests.front();
    EXPECT_TRUE(request.open);
    EXPECT_EQ(request.title, QStringLiteral("选择背景图片"));
    EXPECT_EQ(request.okText, QStringLiteral("选择"));
    EXPECT_EQ(request.defaultExtension, QStringLiteral("*.bmp"));
    EXPECT_EQ(request.filter,
              QStringLiteral("支持的图片类型(bmp,jpg,jpegpng,gif)|*.bmp;*.jpg;*.jpeg;*.png;*.gif||"));
}

TEST_F(SysColorDialogTest, OkSavesTheWholeBlockWithTypedPaths) {
    colors_.answers = {0x00FF00};
    CSetSYSColorDlg dialog(nullptr, &colors_, &files_, &prompt_);
    Click(dialog, 1011);                                // DlgBKColor1
    GlobalThemeSettings().cells.jingtai.c1 = 0x123456;  // changed elsewhere, saved all the same
    // Typed paths are saved as they stand at OK, without the existence check the picture buttons
    // make, so no prompt appears.
    Control<QLineEdit>(dialog, 1079)->setText(QStringLiteral("/no/such/form.bmp"));
    Control<QLineEdit>(dialog, 1078)->setText(QStringLiteral("/no/such/main.bmp"));
    Control<QLineEdit>(dialog, 1084)->setText(QStringLiteral("/no/such/off.bmp"));
    Click(dialog, 1);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    const ThemeSettings saved = Saved();
    EXPECT_EQ(saved.dialog.color1, 0x00FF00);
    EXPECT_EQ(saved.form.imagePath, QStringLiteral("/no/such/form.bmp"));
    EXPECT_EQ(saved.main_bk_bmp, QStringLiteral("/no/such/main.bmp"));
    EXPECT_EQ(saved.button.imageDisabled, QStringLiteral("/no/such/off.bmp"));
    EXPECT_EQ(saved.cells.jingtai.c1, 0x123456);
    // The saved file equals the whole global settings, including the cell colour changed outside
    // the dialog.
    EXPECT_EQ(saved, GlobalThemeSettings());
    EXPECT_TRUE(prompt_.Calls().empty());
}

TEST_F(SysColorDialogTest, EscKeepsTheDialogOpenAndTheCloseBoxKeepsChangesUnsaved) {
    colors_.answers = {0x0000FF};
    {
        CSetSYSColorDlg dialog(nullptr, &colors_, &files_, &prompt_);
        dialog.show();
        // The window must be exposed before key presses can reach the dialog.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        Click(dialog, 1066);  // group_text_color
        // Esc does not reject the dialog: it stays visible.
        QTest::keyClick(&dialog, Qt::Key_Escape);
        EXPECT_TRUE(dialog.isVisible());
        // Closing through the close box rejects the dialog but keeps the colour already stored.
        dialog.close();
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
    }
    EXPECT_EQ(GlobalThemeSettings().group_text_color, 0x0000FF);
    EXPECT_FALSE(IniExists());
    // A dialog opened later reads the unsaved colour from the global settings.
    CSetSYSColorDlg again(nullptr, &colors_, &files_, &prompt_);
    EXPECT_EQ(Control<CZovColorStatic>(again, 1031)->StartColor(), 0x0000FF);
}

}  // namespace
}  // namespace quorvan

/*
 * Tests the page setup at four levels: its ini section, stored as whole hundredths of millimetres;
 * PageGeometryOf's turning and scaling of the paper; FinishPageSetup and the paper table; and the
 * zov_yemian_setup_dlg dialog. The dialog is driven through its named child widgets. A
 * ScriptedPrompt records its prompts so that none is shown.
 */
#include "controls/layout/page_setup.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>

#include "settings_file_test_util.h"

#include "controls/layout/zov_yemian_setup_dlg.h"
#include "controls_layout/gui_test_app.h"
#include "platform/scripted_prompt.h"

namespace quorvan {
namespace {

// Each test works on the settings file named course.ini that the base fixture provides.
class PageSetupIniTest : public testing::SettingsFileTest {
  protected:
    PageSetupIniTest() : SettingsFileTest("course.ini") {}
};

TEST_F(PageSetupIniTest, LoadsHundredthsOfMillimetresAndKeepsMissingKeys) {
    // The section and the Width key are written in other cases than they are read with, so both
    // names are expected to match regardless of case.
    WriteFile("[BIAO_YEMIAN]\nWidth=21000\nleft=1550\ndirection=1\ntype=256\n");
    PageSetup setup;
    setup.height = 100.0;
    setup.LoadFromIni(Path(), QStringLiteral("biao_yemian"));
    EXPECT_DOUBLE_EQ(setup.width, 210.0);
    EXPECT_DOUBLE_EQ(setup.left, 15.5);
    EXPECT_EQ(setup.direction, PageSetup::kPortrait);
    EXPECT_EQ(setup.type, PageSetup::kPaperCustom);
    // Keys missing from the section leave the values held before: the height set above, and the
    // defaults for top and is_size_zidingyi.
    EXPECT_DOUBLE_EQ(setup.height, 100.0);
    EXPECT_DOUBLE_EQ(setup.top, 20.0);
    EXPECT_EQ(setup.is_size_zidingyi, 0);
}

TEST_F(PageSetupIniTest, MissingFileOrSectionChangesOnlyBelowAHundredth) {
    PageSetup setup;
    setup.left = 12.3456;
    setup.type = PageSetup::kPaperA3;
    setup.LoadFromIni(Path(), QStringLiteral("biao_yemian"));
    // Even with no file, loading cuts 12.3456 down to 12.34, not up to 12.35. A later file without
    // the section changes nothing further.
    EXPECT_DOUBLE_EQ(setup.left, 12.34);
    EXPECT_EQ(setup.type, PageSetup::kPaperA3);
    WriteFile("[other]\nleft=1\n");
    setup.LoadFromIni(Path(), QStringLiteral("biao_yemian"));
    EXPECT_DOUBLE_EQ(setup.left, 12.34);
}

TEST_F(PageSetupIniTest, WritesEveryKeyInOrderAsHundredths) {
    PageSetup setup;
    setup.left = 12.345;
    setup.right = 0.29;
    setup.is_size_zidingyi = 1;
    // SaveToIni takes the section before the path, the reverse of LoadFromIni.
    ASSERT_TRUE(setup.SaveToIni(QStringLiteral("daiketongzhi_yemian"), Path()));
    // Every key is written in a fixed order under the section name as given. The unset fields show
    // the defaults: type 9, 210 × 297 mm, margins of 20 mm and direction 2.
    EXPECT_EQ(ReadFile(),
              QByteArray("[daiketongzhi_yemian]\ntype=9\nwidth=21000\nheight=29700\nleft=1234\nright=29\n"
                         "top=2000\nbottom=2000\ndirection=2\nis_size_zidingyi=1\n"));
    PageSetup again;
    again.LoadFromIni(Path(), QStringLiteral("daiketongzhi_yemian"));
    EXPECT_DOUBLE_EQ(again.left, 12.34);
    EXPECT_DOUBLE_EQ(again.right, 0.29);
    EXPECT_EQ(again.is_size_zidingyi, 1);
}

TEST(PageGeometryTest, LandscapeTurnsThePaperAndKeepsTheMarginsOnTheirSides) {
    PageSetup setup;
    setup.left = 10;
    setup.right = 5;
    setup.top = 20;
    setup.bottom = 1;
    setup.direction = PageSetup::kLandscape;
    // The first factor scales the left, right and height and the second the top, bottom and width.
    // With left 10 → 20, right 5 → 10, top 20 → 60 and bottom 1 → 3, the margins stay on their
    // sides. The landscape paper is the scaled portrait 420 × 891 with its sides swapped.
    const PageGeometry turned = PageGeometryOf(setup, 2.0, 3.0);
    EXPECT_DOUBLE_EQ(turned.pageWidth, 297.0 * 3.0);
    EXPECT_DOUBLE_EQ(turned.pageHeight, 210.0 * 2.0);
    EXPECT_DOUBLE_EQ(turned.left, 20.0);
    EXPECT_DOUBLE_EQ(turned.right, 10.0);
    EXPECT_DOUBLE_EQ(turned.top, 60.0);
    EXPECT_DOUBLE_EQ(turned.bottom, 3.0);
    // The printable width is the page width less both side margins: 891 − 20 − 10.
    EXPECT_DOUBLE_EQ(turned.PrintableWidth(), 297.0 * 3.0 - 30.0);
    setup.direction = PageSetup::kPortrait;
    const PageGeometry upright = PageGeometryOf(setup, 2.0, 3.0);
    EXPECT_DOUBLE_EQ(upright.pageWidth, 420.0);
    EXPECT_DOUBLE_EQ(upright.pageHeight, 891.0);
}

TEST(PageSetupOkTest, PaperListCustomSizeAndMargins) {
    PageSetup edited;
    edited.width = 123.0;
    edited.height = 77.0;
    // The edited margins are in hundredths, as the dialog shows them. The result divides all four
    // by 100: 1550 → 15.5, 1234 → 12.34 and the default right of 20 → 0.2.
    edited.left = 1550;
    edited.top = 1234;
    struct Case {
        bool custom;
        int selected;
        bool accepted;
        int type;
        double width;
        double height;
    };
    const Case cases[] = {
        {true, PageSetup::kPaperA3, true, PageSetup::kPaperCustom, 123.0, 77.0},  // the list is ignored
        {true, -1, true, PageSetup::kPaperCustom, 123.0, 77.0},
        {false, PageSetup::kPaperA3, true, PageSetup::kPaperA3, 297.0, 420.0},
        {false, PageSetup::kPaperA6, true, PageSetup::kPaperA6, 105.0, 148.0},
        {false, PageSetup::kPaperBig16k, true, PageSetup::kPaperBig16k, 210.0, 285.0},
        {false, PageSetup::kPaperPanorama6, true, PageSetup::kPaperPanorama6, 114.0, 152.0},
        {false, -1, false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.selected);
        const PageSetupOutcome outcome = FinishPageSetup(edited, c.custom, c.selected);
        ASSERT_EQ(outcome.accepted, c.accepted);
        if (!c.accepted) {
            EXPECT_EQ(outcome.message, QStringLiteral("请选择纸张类型!"));
            continue;
        }
        EXPECT_EQ(outcome.result.type, c.type);
        EXPECT_EQ(outcome.result.is_size_zidingyi, c.custom ? 1 : 0);
        EXPECT_DOUBLE_EQ(outcome.result.width, c.width);
        EXPECT_DOUBLE_EQ(outcome.result.height, c.height);
        EXPECT_DOUBLE_EQ(outcome.result.left, 15.5);
        EXPECT_DOUBLE_EQ(outcome.result.top, 12.34);
        EXPECT_DOUBLE_EQ(outcome.result.right, 0.2);
    }
}

TEST(PaperSizesTest, ListOrderTextsAndCodes) {
    const auto papers = PaperSizes();
    ASSERT_EQ(papers.size(), 8u);
    EXPECT_EQ(QString::fromUtf16(papers[0].text), QStringLiteral("全景6寸   114毫米×152毫米"));
    EXPECT_EQ(QString::fromUtf16(papers[6].text), QStringLiteral("A6照片   105毫米×148毫米"));
    // The custom code has no entry of its own in the table.
    const int codes[] = {259, 257, 258, 8, 9, 11, 70, 13};
    for (size_t i = 0; i < papers.size(); ++i) EXPECT_EQ(papers[i].code, codes[i]);
    EXPECT_EQ(FindPaperSize(PageSetup::kPaperCustom), nullptr);
}

class PageSetupDialogTest : public ::testing::Test {
  protected:
    template <class T>
    T* Child(const char* name) {
        // A child that is missing records a non-fatal failure naming it, and null is returned.
        T* child = dialog_.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }

    // Members are built in declaration order, so prompt_ exists before the dialog is given its
    // address.
    ScriptedPrompt prompt_;
    zov_yemian_setup_dlg dialog_{nullptr, &prompt_};
};

TEST_F(PageSetupDialogTest, CustomCodeOpensWithFirstPaperAndCustomBoxChecked) {
    PageSetup setup;
    setup.type = PageSetup::kPaperCustom;
    setup.is_size_zidingyi = 1;
    setup.width = 150.5;
    setup.top = 12.5;
    dialog_.SetPageSetup(setup);
    auto* paper = Child<QComboBox>("paperList");
    // The custom code is not in the list, so the first paper is selected and the list disabled.
    // The width is shown in millimetres, but the top margin is shown in hundredths: 12.5 → 1250.
    EXPECT_EQ(paper->currentIndex(), 0);
    EXPECT_FALSE(paper->isEnabled());
    EXPECT_TRUE(Child<QCheckBox>("customSize")->isChecked());
    EXPECT_TRUE(Child<QLineEdit>("widthEdit")->isEnabled());
    EXPECT_TRUE(Child<QLineEdit>("heightEdit")->isEnabled());
    EXPECT_EQ(Child<QLineEdit>("widthEdit")->text(), QStringLiteral("150.5"));
    EXPECT_EQ(Child<QLineEdit>("topEdit")->text(), QStringLiteral("1250"));
    // The direction is left at its default, which the dialog shows as landscape.
    EXPECT_TRUE(Child<QRadioButton>("landscape")->isChecked());
    EXPECT_FALSE(Child<QComboBox>("printerList")->isEnabled());
}

TEST_F(PageSetupDialogTest, UncheckingCustomEnablesTheListAndOkTakesThePaperSize) {
    PageSetup setup;
    setup.type = PageSetup::kPaperA5;
    setup.direction = PageSetup::kPortrait;
    dialog_.SetPageSetup(setup);
    auto* paper = Child<QComboBox>("paperList");
    EXPECT_EQ(paper->currentData().toInt(), PageSetup::kPaperA5);
    EXPECT_TRUE(Child<QRadioButton>("portrait")->isChecked());
    EXPECT_FALSE(Child<QLineEdit>("widthEdit")->isEnabled());

    // The first click checks the box because the setup is not custom. The second click unchecks it
    // and gives the list back.
    Child<QCheckBox>("customSize")->click();
    EXPECT_FALSE(paper->isEnabled());
    Child<QCheckBox>("customSize")->click();
    EXPECT_TRUE(paper->isEnabled());
    paper->setCurrentIndex(paper->findData(PageSetup::kPaperB5));
    Child<QLineEdit>("leftEdit")->setText(QStringLiteral("1550"));
    Child<QRadioButton>("landscape")->click();
    dialog_.accept();
    EXPECT_EQ(dialog_.result(), QDialog::Accepted);
    const PageSetup& result = dialog_.Result();
    EXPECT_EQ(result.type, PageSetup::kPaperB5);
    EXPECT_DOUBLE_EQ(result.width, 182.0);
    EXPECT_DOUBLE_EQ(result.height, 257.0);
    EXPECT_DOUBLE_EQ(result.left, 15.5);
    // The right margin was never edited, so the default of 20 mm comes back. An empty prompt log
    // shows that the dialog was accepted without a complaint.
    EXPECT_DOUBLE_EQ(result.right, 20.0);
    EXPECT_EQ(result.direction, PageSetup::kLandscape);
    EXPECT_TRUE(prompt_.Calls().empty());
}

TEST_F(PageSetupDialogTest, OkWithCustomSizeTakesTheEnteredSize) {
    dialog_.SetPageSetup(PageSetup());
    Child<QCheckBox>("customSize")->click();
    Child<QLineEdit>("widthEdit")->setText(QStringLiteral("100.25"));
    Child<QLineEdit>("heightEdit")->setText(QStringLiteral("80"));
    dialog_.accept();
    EXPECT_EQ(dialog_.Result().type, PageSetup::kPaperCustom);
    EXPECT_EQ(dialog_.Result().is_size_zidingyi, 1);
    EXPECT_DOUBLE_EQ(dialog_.Result().width, 100.25);
    EXPECT_DOUBLE_EQ(dialog_.Result().height, 80.0);
}

TEST_F(PageSetupDialogTest, ChangingThePaperShowsTheStoredValuesAgain) {
    dialog_.SetPageSetup(PageSetup());
    Child<QLineEdit>("topEdit")->setText(QStringLiteral("999"));
    auto* paper = Child<QComboBox>("paperList");
    paper->setCurrentIndex(3);
    // A program-made setCurrentIndex does not emit activated, so the signal is emitted by hand.
    // The stored top of 20 mm then replaces the typed 999 and is shown as 2000.
    Q_EMIT paper->activated(3);
    EXPECT_EQ(Child<QLineEdit>("topEdit")->text(), QStringLiteral("2000"));
}

TEST_F(PageSetupDialogTest, NoNumberKeepsTheDialogOpenAndCancelLeavesTheResult) {
    PageSetup setup;
    setup.left = 5.0;
    dialog_.SetPageSetup(setup);
    Child<QLineEdit>("bottomEdit")->setText(QStringLiteral("abc"));
    dialog_.accept();
    EXPECT_NE(dialog_.result(), QDialog::Accepted);
    ASSERT_EQ(prompt_.Calls().size(), 1u);
    EXPECT_EQ(prompt_.Calls()[0].text, QStringLiteral("请输入数字。"));
    EXPECT_EQ(prompt_.Calls()[0].caption, QStringLiteral("提示"));
    dialog_.reject();
    // Cancelling leaves Result as a default PageSetup, not the setup passed in with left 5.
    EXPECT_EQ(dialog_.Result(), PageSetup());
}

}  // namespace
}  // namespace quorvan

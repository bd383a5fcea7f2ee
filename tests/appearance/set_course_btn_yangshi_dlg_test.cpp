/*
 * Tests the cell colour dialog and its painting helpers. The dialog edits
 * GlobalThemeSettings().cells in place each time a colour button or fill radio is clicked, and
 * shows the result in its sample cells. Cancel restores the copy taken when the dialog opened, and
 * OK writes the whole theme to the settings file. Controls are found by their object names
 * id<number>, and colours come from the fixture's scripted chooser. The last two tests check the
 * gradient and text-size helpers on their own.
 */
#include "shell/appearance/set_course_btn_yangshi_dlg.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QPushButton>
#include <QRadioButton>

#include "appearance/appearance_fixture.h"
#include "shell/appearance/cell_style_sample.h"
#include "quorvan_test_paths.h"

namespace quorvan {
namespace {

class CellColorDialogTest : public testing::AppearanceTest {
  protected:
    template <class T = QAbstractButton>
    T* Control(set_course_btn_yangshi_dlg& dialog, int id) {
        // Looks the control up by its object name id<number>; a missing control fails the test and
        // reports its number.
        T* widget = dialog.findChild<T*>(QStringLiteral("id%1").arg(id));
        EXPECT_NE(widget, nullptr) << id;
        return widget;
    }
    void Click(set_course_btn_yangshi_dlg& dialog, int id) { Control(dialog, id)->click(); }
    CourseCellStyles& Styles() { return GlobalThemeSettings().cells; }
};

TEST_F(CellColorDialogTest, SamplesPaintWithTheStyleOfTheirState) {
    Styles().buttons.styles[CourseButtonStyles::kKetiao].c1 = 0x000111;
    Styles().restrictions.styles[ButtonStyle::kJinliangbupai].c2 = 0x000222;
    Styles().restrictions.fangshi = 1;
    set_course_btn_yangshi_dlg dialog(nullptr, &colors_);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("设置控件颜色"));
    // Sample 1070 shows the adjustable lesson state: mark 2, the kKetiao colours and the text 可调.
    EXPECT_EQ(dialog.Sample(1070)->Mark(), 2);
    EXPECT_EQ(dialog.Sample(1070)->PaintStyle().style.c1, 0x000111);
    EXPECT_EQ(dialog.Sample(1070)->Text(), QStringLiteral("可调"));
    EXPECT_EQ(dialog.Sample(1091)->PaintStyle().style.c2, 0x000222);
    // Restriction samples use the restriction group's fill mode, here 1.
    EXPECT_EQ(dialog.Sample(1091)->PaintStyle().fillMode, 1);
    // The disabled sample is drawn disabled but still uses the disabled lesson style.
    EXPECT_FALSE(dialog.Sample(1079)->isEnabled());
    EXPECT_EQ(dialog.Sample(1079)->PaintStyle().style, Styles().buttons.styles[CourseButtonStyles::kJinyong]);
    EXPECT_EQ(dialog.Sample(1000)->Text(), QStringLiteral("样例"));
    // Opening the dialog changes nothing, so its saved copy equals the settings.
    EXPECT_EQ(dialog.SavedStyles(), Styles());
}

TEST_F(CellColorDialogTest, FillRadiosShowTheStoredStylesAndNoneForOtherValues) {
    Styles().buttons.fangshi = 2;
    Styles().restrictions.fangshi = 7;
    set_course_btn_yangshi_dlg dialog(nullptr, &colors_);
    // Lesson fill radios 1097 to 1099 match modes 1 to 3: mode 2 checks 1098, and clicking 1099
    // stores 3.
    EXPECT_FALSE(Control(dialog, 1097)->isChecked());
    EXPECT_TRUE(Control(dialog, 1098)->isChecked());
    // Restriction mode 7 matches none of 1100 to 1102, so all three stay unchecked and the value
    // is left as it is.
    for (int id : {1100, 1101, 1102}) EXPECT_FALSE(Control(dialog, id)->isChecked()) << id;
    Click(dialog, 1099);
    EXPECT_EQ(Styles().buttons.fangshi, 3);
    // The value 3 here, and again in the next test, is what these fields hold after the fixture's
    // InitThemeDefaults.
    EXPECT_EQ(Styles().jingtai.xianshi_fangshi, 3);  // untouched by the lesson group
    EXPECT_EQ(Styles().restrictions.fangshi, 7);
}

TEST_F(CellColorDialogTest, MiddleGradientOfTheRestrictionGroupAlsoFillsTheLabels) {
    set_course_btn_yangshi_dlg dialog(nullptr, &colors_);
    // Radio 1101 is the middle one of the restriction group, mode 2. It also sets the label mode
    // that sample 1000 paints with.
    Click(dialog, 1101);
    EXPECT_EQ(Styles().restrictions.fangshi, 2);
    EXPECT_EQ(Styles().jingtai.xianshi_fangshi, 2);
    EXPECT_EQ(dialog.Sample(1000)->PaintStyle().fillMode, 2);
    EXPECT_EQ(Styles().buttons.fangshi, 3);
}

TEST_F(CellColorDialogTest, EveryColourButtonSetsItsRecordAndDisabledSetsBoth) {
    set_course_btn_yangshi_dlg dialog(nullptr, &colors_);
    struct Case {
        int button;
        CellStyle* record;
        int part;  // 0 c1, 1 c2, 2 text colour
    };
    auto& b = Styles().buttons.styles;
    auto& r = Styles().restrictions.styles;
    // Each colour button maps to one part of one record. There are three buttons each for the
    // label record, the five lesson records and the five restriction records.
    const Case cases[] = {
        {1015, &Styles().jingtai, 0},
        {1064, &Styles().jingtai, 1},
        {1065, &Styles().jingtai, 2},
        {1016, &b[0], 0},
        {1066, &b[0], 1},
        {1067, &b[0], 2},
        {1017, &b[1], 0},
        {1068, &b[1], 1},
        {1069, &b[1], 2},
        {1018, &b[2], 0},
        {1071, &b[2], 1},
        {1072, &b[2], 2},
        {1019, &b[3], 0},
        {1074, &b[3], 1},
        {1075, &b[3], 2},
        {1020, &b[4], 0},
        {1077, &b[4], 1},
        {1078, &b[4], 2},
        {1025, &r[0], 0},
        {1080, &r[0], 1},
        {1081, &r[0], 2},
        {1021, &r[1], 0},
        {1083, &r[1], 1},
        {1084, &r[1], 2},
        {1022, &r[2], 0},
        {1086, &r[2], 1},
        {1087, &r[2], 2},
        {1023, &r[3], 0},
        {1089, &r[3], 1},
        {1090, &r[3], 2},
        {1024, &r[4], 0},
        {1092, &r[4], 1},
        {1093, &r[4], 2},
    };
    const auto field = [](const CellStyle& style, int part) {
        return part == 0 ? style.c1 : part == 1 ? style.c2 : style.text_color;
    };
    // Every button gets its own colour (0x100001, then 0x100002 and so on), so each stored value
    // can be traced to one click.
    int32_t colour = 0x100000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        const int32_t before = field(*c.record, c.part);
        colors_.answers = {++colour};
        Click(dialog, c.button);
        EXPECT_EQ(colors_.offered.back(), before);  // the chooser starts from the field's colour
        EXPECT_EQ(field(*c.record, c.part), colour);
    }
    // The disabled row wrote the disabled restriction record too.
    EXPECT_EQ(r[ButtonStyle::kJingyong].c1, b[CourseButtonStyles::kJinyong].c1);
    EXPECT_EQ(r[ButtonStyle::kJingyong].c2, b[CourseButtonStyles::kJinyong].c2);
    EXPECT_EQ(r[ButtonStyle::kJingyong].text_color, b[CourseButtonStyles::kJinyong].text_color);
    // The paint style computed for a disabled restriction cell matches what sample 1079 paints.
    EXPECT_EQ(CellPaintStyleFor(Styles(), CellSampleKind::kRestriction, 2, false).style.c1,
              dialog.Sample(1079)->PaintStyle().style.c1);
    // No button reaches the kSeventh restriction record, so it keeps the value of a fresh
    // ButtonStyle.
    EXPECT_EQ(r[ButtonStyle::kSeventh], ButtonStyle().styles[ButtonStyle::kSeventh]);
}

TEST_F(CellColorDialogTest, CancelRestoresEveryChangeAndWritesNothing) {
    set_course_btn_yangshi_dlg dialog(nullptr, &colors_);
    const CourseCellStyles opened = Styles();
    // Three answers for the three colour clicks; the third, nullopt, cancels.
    colors_.answers = {0x111111, 0x222222, std::nullopt};
    Click(dialog, 1020);  // both disabled records
    Click(dialog, 1093);
    Click(dialog, 1016);  // cancelled colour dialog: no change
    Click(dialog, 1100);  // restriction and label fill
    Click(dialog, 1098);
    // This assertion proves there is something for Cancel to undo.
    ASSERT_NE(Styles(), opened);
    EXPECT_EQ(Styles().buttons.styles[0], opened.buttons.styles[0]);
    // Button 2 cancels, which puts back the copy of the cell styles taken when the dialog opened.
    Click(dialog, 2);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(Styles(), opened);
    // Cancel writes no file, so the temporary home still has no settings file.
    EXPECT_FALSE(IniExists());
}

TEST_F(CellColorDialogTest, OkWritesTheWholeBlockIncludingOtherUnsavedChanges) {
    GlobalThemeSettings().form.color2 = 0x0A0A0A;  // left unsaved by the appearance dialog
    set_course_btn_yangshi_dlg dialog(nullptr, &colors_);
    colors_.answers = {0x333333};
    Click(dialog, 1087);
    // Button 1 accepts and saves the whole ThemeSettings, not only the cell block, so form.color2
    // set before opening is saved too.
    Click(dialog, 1);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    const ThemeSettings saved = Saved();
    EXPECT_EQ(saved.cells.restrictions.styles[ButtonStyle::kYidingpai].text_color, 0x333333);
    EXPECT_EQ(saved.form.color2, 0x0A0A0A);
}

TEST(CellGradientFillTest, BandsAndTrianglesOfTheThreeModes) {
    const QRect rect(0, 0, 40, 90);  // L 0, T 0, R 40, B 90
    // Mode 1 splits the height of 90 into a top band of 36 and a lower band of 54, that is two
    // fifths and three fifths.
    const CellFill top = CellGradientFill(rect, 0xFFFFFF, 0x000000, 1);
    ASSERT_EQ(top.bands.size(), 2u);
    EXPECT_EQ(top.bands[0].top, 0xFFFFFF);  // lightening a white channel stays at 255
    EXPECT_EQ(top.bands[0].rect, QRect(0, 0, 40, 36));
    EXPECT_EQ(top.bands[1].rect, QRect(0, 36, 40, 54));
    // Mode 2 puts the second colour at the top of its first band. Its second band starts at row
    // 44, leaving 46 of the 90 rows below.
    const CellFill middle = CellGradientFill(rect, 0x0000FF, 0x00FF00, 2);
    ASSERT_EQ(middle.bands.size(), 2u);
    EXPECT_EQ(middle.bands[0].top, 0x00FF00);
    EXPECT_EQ(middle.bands[0].bottom, 0x0000FF);
    EXPECT_EQ(middle.bands[1].rect, QRect(0, 44, 40, 46));
    // Mode 3 draws four triangles, the first with its apex at the centre (20, 45) of the 40 by 90
    // rect; mode 0 also gives four.
    const CellFill triangles = CellGradientFill(rect, 0x0000FF, 0x00FF00, 3);
    ASSERT_EQ(triangles.triangles.size(), 4u);
    EXPECT_EQ(triangles.triangles[0].apex, QPoint(20, 45));
    EXPECT_EQ(CellGradientFill(rect, 1, 2, 0).triangles.size(), 4u);
}

TEST(CellTextSizeTest, NarrowCellsShrinkTheFont) {
    struct Case {
        int width;
        int height;
        double factor;
        int fontHeight;
        int charWidth;
    };
    const Case cases[] = {
        {200, 30, 0.6, 18, 7},     // 8 * 7 + 8 = 64 fits
        {40, 30, 0.6, 10, 4},      // C = 7 - trunc((64 - 40) / 8) = 4, H = 10
        {64, 36, 1 / 1.5, 17, 7},  // H 24, C 9: 80 > 64, C = 9 - 2
    };
    for (const Case& c : cases) {
        // The font shrinks only when eight characters plus 8 px are wider than the cell, as the
        // case comments work out.
        const CellTextSize size = CellTextSizeFor(c.width, c.height, c.factor);
        EXPECT_EQ(size.height, c.fontHeight) << c.width;
        EXPECT_EQ(size.charWidth, c.charWidth) << c.width;
    }
}

}  // namespace
}  // namespace quorvan

/*
 * Checks how the theme block is loaded from and saved to an INI file. Loading a file that does not
 * exist returns false and leaves every default, while saving writes each key in decimal in a fixed
 * section and key order. A save followed by a load restores every stored field. Missing keys leave
 * integer fields as they were but clear image paths, paths are cut to 260 characters on load, and
 * a save keeps keys it does not own. The parameterless overloads work on the global block in the
 * folder named by QUORVAN_HOME.
 */
#include "model/appearance_settings.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "settings_file_test_util.h"

#include "platform/ini_file.h"

namespace quorvan {
namespace {

class AppearanceSettingsTest : public testing::SettingsFileTest {
  protected:
    AppearanceSettingsTest() : SettingsFileTest("ZodavoRar.ini") {}
};

// Each spot check pins one default from a different part of the block, so a changed default fails
// here even if equality stops comparing that field.
TEST_F(AppearanceSettingsTest, MissingFileKeepsEveryDefault) {
    ThemeSettings theme;
    EXPECT_FALSE(LoadThemeSettings(theme, Path()));
    EXPECT_EQ(theme, ThemeSettings());
    EXPECT_EQ(theme.button.rounded, 1);
    EXPECT_EQ(theme.text.value, 0xFFFFFF);
    EXPECT_EQ(theme.form.color1, 3939840);
    EXPECT_EQ(theme.cells.restrictions.styles[ButtonStyle::kJinliangbupai].c1, 0x960596);
}

// Only the first two sections are spelled out key by key; the rest are checked by their headers
// below. Integers go out in decimal, so the text colour 0xFFFFFF checked above appears as
// 16777215, and an empty image path still gets a key with no value.
TEST_F(AppearanceSettingsTest, WritesEveryKeyInDecimalInTableOrder) {
    ASSERT_TRUE(SaveThemeSettings(ThemeSettings(), Path()));
    const QByteArray text = ReadFile();
    EXPECT_TRUE(
        text.startsWith("[Zhuti]\n"
                        "is_xitong=0\n"
                        "FormBKColor1=3939840\n"
                        "FormBKColor2=655360\n"
                        "helpe_text_color=13158600\n"
                        "helpe_text_color_user=1\n"
                        "frame_bk_bmp=\n"
                        "DlgBKColor1=11520\n"
                        "DlgBKColor2=1310720\n"
                        "dlg_bk_bmp=\n"
                        "group_text_color=16776960\n"
                        "group_line_color=12632256\n"
                        "group_line_width=1\n"
                        "group_line_type=0\n"
                        "BtnBKColor1=16435280\n"
                        "BtnBKColor2=3932160\n"
                        "btn_tianchong_fangshi=2\n"
                        "btn_is_image=0\n"
                        "btn_is_yuanjiao=1\n"
                        "btn_textcolor=0\n"
                        "btn_bmp_down=\n"
                        "btn_bmp_in=\n"
                        "btn_bmp_zhengchang=\n"
                        "btn_bmp_jinyong=\n"
                        "text_color=16777215\n"
                        "main_bk_bmp=\n"
                        "\n"
                        "[course_jingtai_yangshi]\n"
                        "c1=6566400\n"
                        "c2=6566400\n"
                        "text_color=16777215\n"
                        "xianshi_fangshi=3\n"))
        << text.toStdString();
    // The sections in file order; the seventh restriction style has none.
    QList<QByteArray> sections;
    for (const QByteArray& line : text.split('\n')) {
        if (line.startsWith('[')) sections.append(line);
    }
    // Fifteen headers: the theme section, the static cell style, five course button styles and
    // their table's own section, then six restriction styles and theirs.
    EXPECT_EQ(sections,
              (QList<QByteArray>{"[Zhuti]", "[course_jingtai_yangshi]", "[course_btn_yangshi_zhengchang]",
                                 "[course_btn_yangshi_ketiao]", "[course_btn_yangshi_buketiao]",
                                 "[course_btn_yangshi_xuanzhong]", "[course_btn_yangshi_jinyong]",
                                 "[course_btn_yangshi]", "[course_rbtn_yangshi_kepai]",
                                 "[course_rbtn_yangshi_jinliangpai]", "[course_rbtn_yangshi_yidingpai]",
                                 "[course_rbtn_yangshi_jinliangbupai]", "[course_rbtn_yangshi_bukepai]",
                                 "[course_rbtn_yangshi_jingyong]", "[course_rbtn_yangshi]"}));
    EXPECT_TRUE(text.endsWith("[course_rbtn_yangshi]\nfangshi=3\n"));
}

// A block in which every stored value differs from its default.
ThemeSettings Changed() {
    ThemeSettings t;
    // Each bumped field gets its own value counting up from 100, so a value loaded into the wrong
    // field breaks the final comparison.
    int next = 100;
    auto bump = [&](int32_t& v) { v = next++; };
    bump(t.is_xitong);
    bump(t.form.color1);
    bump(t.form.color2);
    bump(t.dialog.color1);
    bump(t.dialog.color2);
    bump(t.text.value);
    bump(t.helpe_text_color);
    bump(t.helpe_text_color_user);
    bump(t.group_text_color);
    bump(t.group_line_color);
    bump(t.group_line_width);
    bump(t.group_line_type);
    bump(t.button.color1);
    bump(t.button.color2);
    bump(t.button.textColor);
    bump(t.button.fillMode);
    bump(t.button.rounded);
    bump(t.button.isImage);
    t.form.imagePath = QStringLiteral("/pictures/窗体.bmp");
    t.dialog.imagePath = QStringLiteral("/pictures/dlg.bmp");
    t.main_bk_bmp = QStringLiteral("/pictures/main.bmp");
    t.button.imageNormal = QStringLiteral("/b/normal.bmp");
    t.button.imageHover = QStringLiteral("/b/in.bmp");
    t.button.imageDown = QStringLiteral("/b/down.bmp");
    t.button.imageDisabled = QStringLiteral("/b/off.bmp");
    auto bumpStyle = [&](CellStyle& s) {
        bump(s.c1);
        bump(s.c2);
        bump(s.text_color);
        bump(s.xianshi_fangshi);
    };
    bumpStyle(t.cells.jingtai);
    for (CellStyle& s : t.cells.buttons.styles) bumpStyle(s);
    bump(t.cells.buttons.fangshi);
    // Only restriction styles with index below kSeventh are changed, since the seventh one is not
    // written to the file.
    for (int i = 0; i < ButtonStyle::kSeventh; ++i) bumpStyle(t.cells.restrictions.styles[i]);
    bump(t.cells.restrictions.fangshi);
    return t;
}

// The seventh restriction style gets a non-default value, yet after loading it still equals the
// ButtonStyle default; copying it across lets one whole-block comparison cover every other field.
TEST_F(AppearanceSettingsTest, SavingAndLoadingRestoresEveryStoredValue) {
    ThemeSettings saved = Changed();
    saved.cells.restrictions.styles[ButtonStyle::kSeventh] = CellStyle{1, 2, 3, 4};  // not stored
    ASSERT_TRUE(SaveThemeSettings(saved, Path()));

    ThemeSettings loaded;
    ASSERT_TRUE(LoadThemeSettings(loaded, Path()));
    EXPECT_EQ(loaded.cells.restrictions.styles[ButtonStyle::kKepai].xianshi_fangshi,
              saved.cells.restrictions.styles[ButtonStyle::kKepai].xianshi_fangshi);
    EXPECT_EQ(loaded.cells.restrictions.styles[ButtonStyle::kJinliangbupai].xianshi_fangshi,
              saved.cells.restrictions.styles[ButtonStyle::kJinliangbupai].xianshi_fangshi);
    EXPECT_EQ(loaded.cells.restrictions.styles[ButtonStyle::kSeventh],
              ButtonStyle().styles[ButtonStyle::kSeventh]);
    loaded.cells.restrictions.styles[ButtonStyle::kSeventh] =
        saved.cells.restrictions.styles[ButtonStyle::kSeventh];
    EXPECT_EQ(loaded, saved);
}

// The two keys sit in sections in the reverse of the save order and both are read. Missing integer
// keys keep what the block held before loading (jinyong's c2 stays 0x696464, group_line_width
// stays the 4 set here), while the missing path key turns /old.bmp into an empty string.
TEST_F(AppearanceSettingsTest, MissingKeysKeepTheCurrentValueAndPathsBecomeEmpty) {
    WriteFile("[course_btn_yangshi_jinyong]\nc1=255\n[Zhuti]\ntext_color=65280\n");
    ThemeSettings theme;
    theme.main_bk_bmp = QStringLiteral("/old.bmp");
    theme.group_line_width = 4;
    ASSERT_TRUE(LoadThemeSettings(theme, Path()));
    const CellStyle& jinyong = theme.cells.buttons.styles[CourseButtonStyles::kJinyong];
    EXPECT_EQ(jinyong.c1, 255);
    EXPECT_EQ(jinyong.c2, 0x696464);
    EXPECT_EQ(theme.text.value, 65280);
    EXPECT_EQ(theme.group_line_width, 4);  // the value held is the default
    EXPECT_EQ(theme.main_bk_bmp, QString());
}

// The stored path is a slash and 299 letters, 300 characters in all; only the first 260 come back.
TEST_F(AppearanceSettingsTest, PathsAreReadUpTo260Characters) {
    const QString longPath = QStringLiteral("/") + QString(299, u'p');
    WriteFile("[Zhuti]\nmain_bk_bmp=" + longPath.toUtf8() + "\n");
    ThemeSettings theme;
    LoadThemeSettings(theme, Path());
    EXPECT_EQ(theme.main_bk_bmp, longPath.left(260));
}

// The file already holds FormBKColor1=5, a key the block does not own and a foreign section; after
// saving, FormBKColor1 holds the default 3939840 while mine=1 and [extra] k=v remain.
TEST_F(AppearanceSettingsTest, SavingKeepsWhatElseTheFileHolds) {
    WriteFile("[Zhuti]\nFormBKColor1=5\nmine=1\n[extra]\nk=v\n");
    ASSERT_TRUE(SaveThemeSettings(ThemeSettings(), Path()));
    IniFile ini(Path());
    EXPECT_EQ(ini.ReadInt(QStringLiteral("Zhuti"), QStringLiteral("FormBKColor1"), 0), 3939840);
    EXPECT_EQ(ini.ReadInt(QStringLiteral("Zhuti"), QStringLiteral("mine"), 0), 1);
    EXPECT_EQ(ini.ReadText(QStringLiteral("extra"), QStringLiteral("k")), QStringLiteral("v"));
}

// Points QUORVAN_HOME at the fixture's temporary folder, keeping the old value to restore. The
// global block is changed, saved, reset to rounded 1, then loaded back as 0; ReadFile seeing
// btn_is_yuanjiao=0 shows the global save wrote the fixture's file.
TEST_F(AppearanceSettingsTest, GlobalBlockUsesTheDataFolder) {
    const QByteArray oldHome = qgetenv("QUORVAN_HOME");
    qputenv("QUORVAN_HOME", dir_.path().toUtf8());
    InitThemeDefaults();
    GlobalThemeSettings().button.rounded = 0;
    EXPECT_TRUE(SaveThemeSettings());
    InitThemeDefaults();
    EXPECT_EQ(GlobalThemeSettings().button.rounded, 1);
    EXPECT_TRUE(LoadThemeSettings());
    EXPECT_EQ(GlobalThemeSettings().button.rounded, 0);
    EXPECT_TRUE(ReadFile().contains("btn_is_yuanjiao=0\n"));
    // Resets the global block so later tests do not see the changed rounding.
    InitThemeDefaults();
    qputenv("QUORVAN_HOME", oldHome);
}

}  // namespace
}  // namespace quorvan

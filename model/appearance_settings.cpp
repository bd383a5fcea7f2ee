/*
 * Keeps the process-wide theme block and moves it to and from an ini file. Loading and saving
 * share one walk, VisitTheme, over every section and key, so each key is read and written under
 * one name and in one order. The load callbacks read each number with the value held as its
 * default and each picture path with an empty default. The save callbacks set each value in the
 * file, which is then saved once.
 */
#include "model/appearance_settings.h"

#include "platform/ini_file.h"
#include "platform/paths.h"

namespace quorvan {

namespace {

// The section of every general key; each cell style has a section of its own.
const QString kZhuti = QStringLiteral("Zhuti");

// Indexed by CourseButtonStyles::Index, so the entries must keep that enum's order.
const char16_t* const kButtonSections[CourseButtonStyles::kCount] = {
    u"course_btn_yangshi_zhengchang", u"course_btn_yangshi_ketiao",  u"course_btn_yangshi_buketiao",
    u"course_btn_yangshi_xuanzhong",  u"course_btn_yangshi_jinyong",
};

// The seventh restriction style has no section: it is neither read nor written.
constexpr int kStoredRestrictionStyles = ButtonStyle::kJingyong + 1;
// Indexed by ButtonStyle::Index up to kJingyong; kSeventh has no entry and keeps whatever value
// the block holds.
const char16_t* const kRestrictionSections[kStoredRestrictionStyles] = {
    u"course_rbtn_yangshi_kepai",     u"course_rbtn_yangshi_jinliangpai",
    u"course_rbtn_yangshi_yidingpai", u"course_rbtn_yangshi_jinliangbupai",
    u"course_rbtn_yangshi_bukepai",   u"course_rbtn_yangshi_jingyong",
};

// Calls onInt(section, key, int&) for every number and onPath(section, key, QString&) for every picture
// path, in the order in which the file is written. Theme is ThemeSettings or const ThemeSettings.
template <class Theme, class IntFn, class PathFn>
void VisitTheme(Theme& t, IntFn onInt, PathFn onPath) {
    // The value is bound by reference so that a load callback can write into it and a save
    // callback can read it.
    auto zhutiInt = [&](const char16_t* key, auto& value) { onInt(kZhuti, QString::fromUtf16(key), value); };
    auto zhutiPath = [&](const char16_t* key, auto& value) {
        onPath(kZhuti, QString::fromUtf16(key), value);
    };
    zhutiInt(u"is_xitong", t.is_xitong);
    zhutiInt(u"FormBKColor1", t.form.color1);
    zhutiInt(u"FormBKColor2", t.form.color2);
    zhutiInt(u"helpe_text_color", t.helpe_text_color);
    zhutiInt(u"helpe_text_color_user", t.helpe_text_color_user);
    // Picture paths go through onPath, so loading gives them an empty default, not the path held
    // before.
    zhutiPath(u"frame_bk_bmp", t.form.imagePath);
    zhutiInt(u"DlgBKColor1", t.dialog.color1);
    zhutiInt(u"DlgBKColor2", t.dialog.color2);
    zhutiPath(u"dlg_bk_bmp", t.dialog.imagePath);
    zhutiInt(u"group_text_color", t.group_text_color);
    zhutiInt(u"group_line_color", t.group_line_color);
    zhutiInt(u"group_line_width", t.group_line_width);
    zhutiInt(u"group_line_type", t.group_line_type);
    zhutiInt(u"BtnBKColor1", t.button.color1);
    zhutiInt(u"BtnBKColor2", t.button.color2);
    zhutiInt(u"btn_tianchong_fangshi", t.button.fillMode);
    zhutiInt(u"btn_is_image", t.button.isImage);
    zhutiInt(u"btn_is_yuanjiao", t.button.rounded);
    zhutiInt(u"btn_textcolor", t.button.textColor);
    zhutiPath(u"btn_bmp_down", t.button.imageDown);
    zhutiPath(u"btn_bmp_in", t.button.imageHover);
    zhutiPath(u"btn_bmp_zhengchang", t.button.imageNormal);
    zhutiPath(u"btn_bmp_jinyong", t.button.imageDisabled);
    // Only the value field of the text fill is stored; its two colours and picture are neither
    // read nor written.
    zhutiInt(u"text_color", t.text.value);
    zhutiPath(u"main_bk_bmp", t.main_bk_bmp);

    // Each style stores c1, c2, text_color and xianshi_fangshi under its own section.
    auto style = [&](const char16_t* sectionName, auto& s) {
        const QString section = QString::fromUtf16(sectionName);
        onInt(section, QStringLiteral("c1"), s.c1);
        onInt(section, QStringLiteral("c2"), s.c2);
        onInt(section, QStringLiteral("text_color"), s.text_color);
        onInt(section, QStringLiteral("xianshi_fangshi"), s.xianshi_fangshi);
    };
    style(u"course_jingtai_yangshi", t.cells.jingtai);
    for (int i = 0; i < CourseButtonStyles::kCount; ++i) style(kButtonSections[i], t.cells.buttons.styles[i]);
    // The lesson buttons' fill mode has its own section, apart from the five styles.
    onInt(QStringLiteral("course_btn_yangshi"), QStringLiteral("fangshi"), t.cells.buttons.fangshi);
    for (int i = 0; i < kStoredRestrictionStyles; ++i)
        style(kRestrictionSections[i], t.cells.restrictions.styles[i]);
    onInt(QStringLiteral("course_rbtn_yangshi"), QStringLiteral("fangshi"), t.cells.restrictions.fangshi);
}

QString ThemeFilePath() { return DataFilePath(QString::fromUtf16(kThemeFileName)); }

}  // namespace

ThemeSettings& GlobalThemeSettings() {
    // A function-local static, built with its defaults on the first call and the same object on
    // every later one.
    static ThemeSettings theme;
    return theme;
}

// Assigning a default-constructed block resets every field, cell styles included.
void InitThemeDefaults() { GlobalThemeSettings() = ThemeSettings(); }

bool LoadThemeSettings(ThemeSettings& theme, const QString& path) {
    const IniFile ini(path);
    VisitTheme(
        theme,
        [&](const QString& section, const QString& key, int32_t& value) {
            // The held value is the default, so a key missing from the file keeps what was set
            // before.
            value = ini.ReadInt(section, key, value);
        },
        [&](const QString& section, const QString& key, QString& value) {
            // A missing path key gives the empty text, replacing any path held before.
            value = ini.ReadText(section, key, QString(), kThemePathLength);
        });
    // A lossy read counts as loaded as well; the values were taken from whatever the file gave.
    return ini.State() == IniFile::LoadState::kLoaded || ini.State() == IniFile::LoadState::kLossy;
}

bool SaveThemeSettings(const ThemeSettings& theme, const QString& path) {
    IniFile ini(path);
    VisitTheme(
        theme,
        [&](const QString& section, const QString& key, const int32_t& value) {
            ini.SetInt(section, key, value);
        },
        [&](const QString& section, const QString& key, const QString& value) {
            ini.SetText(section, key, value);
        });
    // The result is that of Save alone.
    return ini.Save();
}

bool LoadThemeSettings() { return LoadThemeSettings(GlobalThemeSettings(), ThemeFilePath()); }

bool SaveThemeSettings() { return SaveThemeSettings(GlobalThemeSettings(), ThemeFilePath()); }

}  // namespace quorvan

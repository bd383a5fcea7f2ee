#pragma once
// The look of the program: background colours and pictures of the main window, forms and dialogs,
// button fills, group boxes, help texts and the colours of the lesson cells and restriction cells of
// the timetable grids. One process-wide block starts from the built-in defaults, is read from
// "ZodavoRar.ini" in the data folder at start-up and written back when an appearance dialog is
// confirmed. Colours are Windows colour values 0x00BBGGRR held as 32-bit ints; the file stores every
// number in decimal. The pictures themselves are loaded by the window layer from the paths kept here.

#include <QString>
#include <array>
#include <cstdint>

namespace quorvan {

// A background: two colours, a third value and a picture path.
struct ThemeFill {
    int32_t color1 = 0xCCAAAA;
    int32_t color2 = 0xFFEEEE;
    int32_t value = 0;
    QString imagePath;

    bool operator==(const ThemeFill&) const = default;
};

// The fill of the in-house buttons.
struct ThemeButtonFill {
    int32_t color1 = 0xFAC850;  // "BtnBKColor1"
    int32_t color2 = 0x3C0000;  // "BtnBKColor2"
    int32_t textColor = 0;      // "btn_textcolor"
    int32_t fillMode = 2;       // "btn_tianchong_fangshi"
    QString imageNormal;        // "btn_bmp_zhengchang"
    QString imageHover;         // "btn_bmp_in"
    QString imageDown;          // "btn_bmp_down"
    QString imageDisabled;      // "btn_bmp_jinyong"
    int32_t rounded = 1;        // "btn_is_yuanjiao"
    int32_t isImage = 0;        // "btn_is_image"

    bool operator==(const ThemeButtonFill&) const = default;
};

// The style of one kind of grid cell: the two colours of its fill, its text colour and a display mode
// that the cell painters interpret.
struct CellStyle {
    int32_t c1 = 0;
    int32_t c2 = 0;
    int32_t text_color = 0;
    int32_t xianshi_fangshi = 3;

    bool operator==(const CellStyle&) const = default;
};

// The styles of the lesson buttons and their fill mode.
struct CourseButtonStyles {
    enum Index { kZhengchang, kKetiao, kBuketiao, kXuanzhong, kJinyong, kCount };  // normal ... disabled

    std::array<CellStyle, kCount> styles{{
        {0xC8BEBE, 0xC8BEBE, 0, 3},
        {0x05F005, 0x05F005, 0, 3},
        {0x050596, 0x050596, 0, 3},
        {0xC8B405, 0xC8B405, 0, 3},
        {0x696464, 0x696464, 0, 3},
    }};
    int32_t fangshi = 3;

    bool operator==(const CourseButtonStyles&) const = default;
};

// The styles of the restriction cells (states 0 to 4, then the disabled cell, then one more style that is
// not stored in the file) and their fill mode.
struct ButtonStyle {
    enum Index { kKepai, kJinliangpai, kYidingpai, kJinliangbupai, kBukepai, kJingyong, kSeventh, kCount };

    std::array<CellStyle, kCount> styles{{
        {0xC8BEBE, 0xC8BEBE, 0, 3},
        {0x05F005, 0x05F005, 0, 3},
        {0xC8C805, 0xC8C805, 0, 3},
        {0x960596, 0x960596, 0, 3},
        {0x050596, 0x050596, 0, 3},
        {0x696464, 0x696464, 0, 3},
        {0xC8B405, 0xC8B405, 0, 3},
    }};
    int32_t fangshi = 3;

    bool operator==(const ButtonStyle&) const = default;
};

// The cell-style part of the settings; a default-constructed one holds the defaults, which the
// appearance dialog uses to go back to them.
struct CourseCellStyles {
    CellStyle jingtai{0x643200, 0x643200, 0xFFFFFF, 3};  // the static cells (row and column labels)
    CourseButtonStyles buttons;
    ButtonStyle restrictions;

    bool operator==(const CourseCellStyles&) const = default;
};

// The whole block; a default-constructed one holds every default.
struct ThemeSettings {
    int32_t is_xitong = 0;
    ThemeFill form{0x3C1E00, 0x0A0000, 0, QString()};    // "FormBKColor1", "FormBKColor2", "frame_bk_bmp"
    ThemeFill dialog{0x002D00, 0x140000, 0, QString()};  // "DlgBKColor1", "DlgBKColor2", "dlg_bk_bmp"
    ThemeFill text{0xCCAAAA, 0xFFEEEE, 0xFFFFFF, QString()};  // value: "text_color"
    int32_t helpe_text_color = 0xC8C8C8;
    int32_t helpe_text_color_user = 1;
    int32_t group_text_color = 0xFFFF00;
    int32_t group_line_color = 0xC0C0C0;
    int32_t group_line_width = 1;
    int32_t group_line_type = 0;
    ThemeButtonFill button;
    QString main_bk_bmp;
    CourseCellStyles cells;

    bool operator==(const ThemeSettings&) const = default;
};

// The name of the settings file in the data folder.
inline constexpr char16_t kThemeFileName[] = u"ZodavoRar.ini";
// Picture paths are read up to this many characters.
constexpr int kThemePathLength = 260;

// The process-wide block, built with its defaults on first use.
ThemeSettings& GlobalThemeSettings();
// Sets every value of the process-wide block to its default.
void InitThemeDefaults();

// Reads every key from the file at path, each number with the value currently held as its default (a
// missing file or key leaves it), each picture path with the empty text as its default. False when the
// file was missing or unreadable.
bool LoadThemeSettings(ThemeSettings& theme, const QString& path);
// Writes every key to the file at path in one atomic rewrite, numbers in decimal, paths as they are,
// keeping whatever else the file holds. False when the file could not be written.
bool SaveThemeSettings(const ThemeSettings& theme, const QString& path);

// The same for the process-wide block and "ZodavoRar.ini" in the data folder.
bool LoadThemeSettings();
bool SaveThemeSettings();

}  // namespace quorvan

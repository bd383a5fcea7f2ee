#pragma once
// What is drawn in one timetable cell, on screen and on paper: texts with their font descriptions and
// rectangles. The grid cells, the print layouts and the lesson-button style dialog keep these records
// and fill them; the records themselves only carry values (fonts as descriptions, never handles).

#include <QString>
#include <cstdint>

namespace quorvan {

// A rectangle in device units (left, top, right, bottom); all 0 is the empty rectangle.
struct Rect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;

    friend bool operator==(const Rect&, const Rect&) = default;
};

// A font description with the fields of a Windows LOGFONT.
struct LogFont {
    static constexpr int32_t kWeightBold = 700;
    static constexpr uint8_t kCharsetGb2312 = 134;
    static constexpr uint8_t kFamilyModern = 0x30;  // FF_MODERN
    // The longest face name the settings keep (the stored fields hold 32 characters with the terminator).
    static constexpr int kFaceNameLength = 31;

    int32_t height = 0;
    int32_t width = 0;
    int32_t escapement = 0;
    int32_t orientation = 0;
    int32_t weight = 0;
    uint8_t italic = 0;
    uint8_t underline = 0;
    uint8_t strike_out = 0;
    uint8_t char_set = 0;
    uint8_t out_precision = 0;   // 0: default
    uint8_t clip_precision = 0;  // 0: default
    uint8_t quality = 0;         // 0: default
    uint8_t pitch_and_family = 0;
    QString face_name;

    friend bool operator==(const LogFont&, const LogFont&) = default;
};

// The font every cell record starts with: "宋体", height 10, bold, GB2312, FF_MODERN, the rest default.
const LogFont& DefaultCellFont();

// A text in a rectangle with a second text. The grid cells use `text` as the cell's corner text and
// `tag` as its colour (0x00BBGGRR); the print layouts use the rest.
struct STR_RCT {
    int32_t id = 0;
    Rect rct;      // rectangle of the main text
    Rect rct_alt;  // an alternative rectangle of the main text
    LogFont font = DefaultCellFont();
    QString text;
    Rect rct2;  // rectangle of the second text
    LogFont font2 = DefaultCellFont();
    QString text2;
    int32_t tag = 0;

    friend bool operator==(const STR_RCT&, const STR_RCT&) = default;
};

// The three text lines of one part of a cell, with their fonts and rectangles.
struct CellTextBlock {
    QString text0;
    QString text1;
    QString text2;
    LogFont font0 = DefaultCellFont();
    LogFont font1 = DefaultCellFont();
    LogFont font2 = DefaultCellFont();
    Rect rct0;
    Rect rct1;
    Rect rct2;

    friend bool operator==(const CellTextBlock&, const CellTextBlock&) = default;
};

// The whole content of a cell: two text blocks (the second serves alternate-week cells) and a label.
struct CourseCellContent {
    CellTextBlock block1;
    CellTextBlock block2;
    STR_RCT label;

    friend bool operator==(const CourseCellContent&, const CourseCellContent&) = default;
};

}  // namespace quorvan

#pragma once
// The settings a timetable printout is made with: the size and margins of one timetable, the spacing
// between timetables on a sheet, the title texts, the relative sizes of the table's parts, the display
// switches, the five fonts, the remark, the separator rows' texts, the sizing mode and the unit's logo.
// A record is filled from "course.ini" (and the remark from "biao_beizhu.txt" beside it), changed by the
// timetable parameter dialog and stored back when that dialog ends with OK.

#include <QString>
#include <QStringList>

#include "model/cell_layout.h"
#include "model/ole_picture.h"

namespace quorvan {

// The automatic font sizing switch and the five fonts of a printed timetable.
struct BIAO_FONT {
    int zidong = 1;                        // 1: font sizes are fitted to the cells
    LogFont zhulf = DefaultCellFont();     // main title
    LogFont kejiezhu = DefaultCellFont();  // first line of a period cell
    LogFont kejiefu = DefaultCellFont();   // second line
    LogFont kejiefu2 = DefaultCellFont();  // third line
    LogFont beizhu = DefaultCellFont();    // remark band

    friend bool operator==(const BIAO_FONT&, const BIAO_FONT&) = default;
};

struct jgPrintCanshu {
    // The section every caller stores the sizes and texts under, and the remark file's name.
    static const QString kSection;
    static const QString kRemarkFileName;

    // Millimetres on paper.
    double left = 0.0, top = 0.0, right = 0.0, bottom = 0.0;
    double width = 257.0, height = 170.0;  // one timetable, when is_wh_auto is 0
    double jianju_row = 5.0, jianju_col = 5.0;
    QString zhutitle_text = QStringLiteral("课程表");
    QString riqi_text = QStringLiteral("   年    月     日");
    // Relative sizes of the table's parts.
    double zhutitleHeight = 0.8;
    double futitleHeight = 0.6;
    double headHeight = 0.8;
    double headWidth = 0.9;
    double wubieWidth = 0.35;
    double fengeHeight = 0.6;
    double kejieHeight = 1.0;
    double xingqiWidth = 1.0;
    double line_width = 1.0;
    double line_biankuang_width = 3.0;
    double beizhu_height = 0.8;
    // Display switches (0/1).
    int onlysubject = 0;
    int zongjieshu = 1;
    int renjiaoxueke = 1;
    int wanzixiteacher = 0;
    int kejie_time = 1;
    int jintie = 0;
    int display_jintie = 0;
    BIAO_FONT fonts;
    QString beizhu_text;
    QString wujian_text = QStringLiteral("午　　间　　休　　息");
    QString kewai_text = QStringLiteral("课　　外　　活　　动");
    int is_wh_auto = 1;  // 1: each timetable's size follows from the page and page_size
    int page_size = 1;   // timetables on one sheet
    QString logo_str;    // path of the logo picture
    OlePicture logo;
    // Share of a period cell's height its first line takes, by the cell's number of lines.
    double kejie_zhu_rct_bili_3 = 0.5;
    double kejie_zhu_rct_bili_2 = 0.7;
    double kejie_zhu_rct_bili_1 = 0.7;

    // Writes the remark file beside the settings file (one CR LF for each line break; skipped silently
    // when it cannot be made), then every key. False when the settings file could not be written.
    bool SaveToIni(const QString& path, const QString& section) const;
    // Reads every key back with the current values as defaults, the remark file when it exists, and the
    // logo file when one is named (a missing logo leaves the picture empty). Of the remark file no more
    // than a longest remark takes is read: a longer remark is cut to kMaxRemarkLength characters, and the
    // message saying so, naming the file, is returned ("" when nothing was cut).
    QString LoadFromIni(const QString& path, const QString& section);

    // The longest remark in characters, a line break counting as one: far more than the remark band of a
    // printed timetable can show on its few lines.
    static constexpr int kMaxRemarkLength = 2000;
    // The length of a remark in those characters.
    static qsizetype RemarkLength(const QString& remark);
    // The refusal of a remark set longer than kMaxRemarkLength; "" for one that is not.
    static QString RemarkLengthRefusal(const QString& remark);

    // The remark file's bytes for a remark (code page 936, one CR LF for each line break) and the remark
    // read back from them (its lines joined by CR LF, the break the parameter dialog hands back). Bytes
    // that are valid UTF-8 holding more than ASCII (a file written by hand in a UTF-8 editor) are read
    // as UTF-8, any others as code page 936. `head` tells that the bytes are the head of a longer file,
    // whose end may cut a UTF-8 character short; that character is left out.
    static QByteArray EncodeRemark(const QString& remark);
    static QString DecodeRemark(const QByteArray& bytes, bool head = false);
};

// The lines of a remark, without their breaks. A break is CR LF, LF, CR, or CR CR LF (what earlier saves
// wrote for one CR LF); a break at the end leaves an empty last line.
QStringList RemarkLines(const QString& remark);

}  // namespace quorvan

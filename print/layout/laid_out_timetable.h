#pragma once
// A timetable laid out for printing, in its two forms: CPrintCourseDoc, one timetable on a plain weekday
// x period grid (the single-timetable preview and the workbook export), and print_course_yuansu, one
// timetable element of a printed sheet, laid out along the document's printed rows. Every text gets a
// rectangle (layout), then a font fitted for a measurer (fitting), and is then drawn. Units are the
// pixels of a device of the dpi the layout was given (the model's 96 dpi for the workbench).

#include <QList>
#include <QString>
#include <array>

#include "model/cell_layout.h"
#include "model/course_all.h"
#include "model/jg_print_canshu.h"
#include "model/kejie_info_table.h"
#include "model/print_course_hang.h"
#include "model/school_info.h"
#include "platform/ole_date.h"

namespace quorvan {

class CCourseDoc;
class TextMeasurer;

// The printed label fonts' default: "仿宋" height 10 bold GB2312.
LogFont FangsongLabelFont();

// "总节数:%d节", or with two decimals when the total is not whole.
QString TotalPeriodsText(double total);

// One printed cell, one per timeslice of the school.
struct COURSEBIAOKEJIE {
    CellTextBlock
        block1;  // subject, classes or teacher, room; the single-week lesson of an alternate-week cell
    CellTextBlock block2;  // the double-week lesson of an alternate-week cell
    int day = 0;
    int period = 0;
    int wubie = -1;
    Rect rct;
    jgCourseAll course;  // element only
    int kind = 0;        // lesson kind of the cell, 0 to 5; selects the inner layout
    STR_RCT label;       // element only: allowance label (`text` name, `tag` colour)

    int32_t Code() const { return day * 100 + wubie * 10 + period; }
};

// One part of the day: its label column and its period headers (`text` title, `text2` time).
struct WUBIE_RCT {
    LogFont font = FangsongLabelFont();
    QList<STR_RCT> kejie;
    Rect rct;
};

// The sub-title band under the title.
struct FUTITLE_RCT {
    QString text1;                   // owner line
    QString text2;                   // head teacher or subjects taught
    OleDate date = OleDate::Null();  // the execution date; the single timetable takes the term start
    QString date_text;
    double zongjieshu = 0.0;
    QString zongjieshu_text;
    LogFont font1 = DefaultCellFont();
    LogFont font2 = DefaultCellFont();
    LogFont date_font = DefaultCellFont();
    LogFont zongjieshu_font = DefaultCellFont();
    Rect rct;
    Rect rct1;
    Rect rct2;
    Rect date_rct;
    Rect zongjieshu_rct;
};

// The separator rows of a laid-out timetable, from the number of periods of each part of the day: the noon
// row lies between morning and afternoon, the activity row before the evening, each only when periods lie on
// both of its sides. Layout, font fitting and drawing all ask these.
bool HasNoonRow(int zaodu, int morning, int afternoon);
bool HasActivityRow(int zaodu, int morning, int afternoon, int evening);

// Members shared by both models: the school, the texts of the grid and the cells.
struct LaidOutTimetable {
    jgSchoolInfo school;
    Rect rct;
    QString owner_id;
    STR_RCT zhutitle;
    FUTITLE_RCT futitle;
    STR_RCT head;
    QList<STR_RCT> xingqi;
    std::array<WUBIE_RCT, 4> wubie;
    STR_RCT wujian;
    STR_RCT kewai;
    QList<COURSEBIAOKEJIE> kejie;

    // Index of the cell of the timeslice, or -1.
    int FindKejie(int day, int period, int part) const;
    // Copy of that cell; a default cell when there is none.
    COURSEBIAOKEJIE GetKejie(int day, int period, int part) const;
    // The separator rows by the period headers laid out in each part of the day.
    bool HasNoonRow() const;
    bool HasActivityRow() const;

  protected:
    // Empties and sizes the weekday headers, period headers and cells for the school, numbers the cells
    // and sets the title and weekday texts.
    void BuildArrays(const jgSchoolInfo& source);
    // Sub-title band split of both models.
    void SplitFutitle();
};

class CPrintCourseDoc : public LaidOutTimetable {
  public:
    // The parameters whose eleven size ratios (and line widths) the grid is laid out and drawn with.
    jgPrintCanshu ratios;
    int onlysubject = 0;
    int zongjieshu = 1;
    int renjiaoxueke = 1;
    int wanzixiteacher = 0;
    int kejie_time = 1;
    int jintie = 0;
    int display_jintie = 0;
    BIAO_FONT font;

    // Copies the ratios, switches and fonts of the print parameters.
    void TakeParameters(const jgPrintCanshu& canshu);

    void Build(const CCourseDoc& doc, int left, int top, int right, int bottom);
    // Period labels take their titles and printed time spans (PrintedTimeSpan) from the period table.
    void SetKejieTimes(const KejieInfoTable& times);
    void LayoutGrid(int left, int top, int right, int bottom);
    void SplitKejieHeads();
    void CalcLayout();
    // Keeps the two blocks and the kind of the content at the cell of the timeslice.
    void SetKejie(int day, int period, int part, const CourseCellContent& content, int kind);
    // Chooses the font of every text for the measurer.
    void FitFonts(const TextMeasurer& measurer);
};

class print_course_yuansu : public LaidOutTimetable {
  public:
    Rect logo_rct;
    int owner_kind = 0;  // 1 class, 2 teacher, 3 room
    double scale_x = 0.0;
    double scale_y = 0.0;
    double pos_x = 0.0;
    double pos_y = 0.0;
    const CCourseDoc* doc = nullptr;
    Rect frame_rct;
    STR_RCT beizhu;
    PrintCourseHangTable hang;
    jgPrintCanshu canshu;

    print_course_yuansu() = default;
    print_course_yuansu(const print_course_yuansu& other) { *this = other; }
    // Copies everything but the logo and frame rectangles, which every row layout recomputes.
    print_course_yuansu& operator=(const print_course_yuansu& other);

    void Build(const CCourseDoc* source, int left, int top, int right, int bottom);
    // Lays the element out for the parameters on a device of dpiX x dpiY dots per inch and fits its
    // fonts with the measurer.
    void Layout(const jgPrintCanshu& parameters, const TextMeasurer& measurer, double dpiX, double dpiY);
    void SetPosition(double x, double y);
    void LayoutRows(int left, int top, int right, int bottom);
    // Every row's time text becomes the printed span of its two times (PrintedTimeSpan), also for rows
    // read from a file, whose stored text has the file's own form.
    void SetHangTimes();
    void SetHangSplit();
    void CalcLayout();
    void SetKejie(int day, int period, int part, const CourseCellContent& content, int kind,
                  const jgCourseAll& lesson);
    STR_RCT GetXingqiHead(int day) const;
    void FitFonts(const TextMeasurer& measurer);

  private:
    Rect InnerRect() const;
    void PlaceRect();
};

}  // namespace quorvan

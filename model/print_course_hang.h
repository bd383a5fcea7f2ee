#pragma once
// The printed row layout of timetables: the rows a printed timetable is drawn along, top to bottom
// (period rows, separators between periods and between parts of the day, custom rows with a text per
// day), with their titles, times, height factors and fonts. The document keeps one list of rows in
// ascending `id` order and stores it as one block of the timetable file; the row editor edits it and
// every laid-out timetable copies it.

#include <QByteArray>
#include <QList>
#include <QString>
#include <cstdint>

#include "model/cell_layout.h"
#include "model/record_fields.h"
#include "platform/ole_date.h"

namespace quorvan {

class BlockReader;
class BlockWriter;
struct BlockSource;

// Row kinds (`jgprint_course_hang::type`).
enum PrintCourseHangKind : int32_t {
    kHangPeriod = 1,     // one period of one part of the day
    kHangPeriodGap = 2,  // a separator between two periods
    kHangWubieGap = 3,   // a separator between two parts of the day
    kHangCustom = 4,     // a custom row with a text per day
};

// The editor's text of a row kind; empty for any other value.
QString PrintCourseHangKindText(int32_t kind);

// The time of day of a date as "HH:MM"; empty for a date that is not valid.
QString HourMinuteText(const OleDate& date);

// The time span printed beside a row or period of a timetable (sheets, preview, workbooks, web pages):
// "HH:MM-HH:MM"; empty when neither time is set (both at 00:00 or not valid), so that a row without
// times prints none.
QString PrintedTimeSpan(const OleDate& start, const OleDate& end);

// The fonts rows and per-day texts start with: "仿宋", weight 400, GB2312, FF_MODERN, the given height.
LogFont PrintCourseHangFont(int32_t height);

// A LOGFONT as the block stores it: five int32, eight bytes, the face name in 32 UTF-16 units ending
// with a zero unit (92 bytes). A longer face name is cut to 31 units.
constexpr int kLogFontBlockBytes = 92;
void WriteLogFont(BlockWriter& w, const LogFont& font);
bool ReadLogFont(BlockReader& r, LogFont& font);

void WriteRect(BlockWriter& w, const Rect& rect);
bool ReadRect(BlockReader& r, Rect& rect);

// One per-day text of a custom row.
struct STR_INT {
    int32_t value = 0;  // the day, 1 to the school's number of days
    LogFont font = PrintCourseHangFont(120);
    Rect rct;        // frame of the day's cell, set by the layout
    Rect text_rct;   // rectangle of `text`
    Rect text2_rct;  // rectangle of `text2`
    LogFont font2 = PrintCourseHangFont(120);
    QString text2;  // the editor leaves it empty
    QString text;   // printed in the day's cell

    // Marked `text` and `text2`, then `value`, `font`, the three rectangles and `font2` (236 bytes).
    static constexpr int kFixedBytes = 236;
    static constexpr int kMinBlockBytes = 2 * 8 + kFixedBytes;
    static bool Read(BlockReader& r, STR_INT& out);
    void Write(BlockWriter& w) const;

    friend bool operator==(const STR_INT&, const STR_INT&) = default;
};

// A day's text of a printed row: its day and texts.
template <>
struct RecordFields<STR_INT> {
    using R = STR_INT;
    static constexpr RecordField<R> kFields[] = {
        {"value", &R::value, Ruz(2)},
        {"text2", &R::text2, Ruz(1)},
        {"text", &R::text, Ruz(0)},
    };
};

// One printed row.
struct jgprint_course_hang {
    int32_t type = 0;            // PrintCourseHangKind; 0 until filled
    int32_t id = 0;              // position of the row in the list, from 0
    int32_t wubie = 0;           // part of the day
    int32_t kejie = 0;           // period within the part of the day for a period row, else 0
    double hanggao_xishu = 0.0;  // height factor
    Rect rct;                    // frame, set by the layout
    Rect rct_body;               // second frame of a custom row, set by the layout
    OleDate start_time = OleDate::FromDate(2008, 1, 1);  // only hour and minute matter
    OleDate end_time = OleDate::FromDate(2008, 1, 1);
    Rect title_rct;
    LogFont title_font = PrintCourseHangFont(16);
    Rect time_rct;
    LogFont time_font = PrintCourseHangFont(16);
    QString time_text;  // "HH:MM--HH:MM" of the two times, see RebuildTimeText
    QString title;
    QList<STR_INT> day_texts;

    // Sets `time_text` to the start time as "%H:%M--" followed by the end time as "%H:%M"; a time
    // that is not valid gives an empty half.
    void RebuildTimeText();

    // Marked `title` and `time_text`, the 296 fixed bytes, the per-day text count n, then n per-day
    // texts.
    static constexpr int kFixedBytes = 296;
    static constexpr int kMinBlockBytes = 2 * 8 + kFixedBytes + 4;
    // Reads one row as stored (per-day texts added with AddPrintCourseHangDayText, `time_text` as
    // stored); false when the block ends inside the row. A negative per-day text count reads none.
    static bool Read(BlockReader& r, jgprint_course_hang& out);
    void Write(BlockWriter& w) const;

    friend bool operator==(const jgprint_course_hang&, const jgprint_course_hang&) = default;
};

// A printed row; its day texts are a nested list, its rectangles and fonts are left out.
template <>
struct RecordFields<jgprint_course_hang> {
    using R = jgprint_course_hang;
    static constexpr RecordField<R> kFields[] = {
        {"type", &R::type, Ruz(2)},
        {"id", &R::id, Ruz(3)},
        {"wubie", &R::wubie, Ruz(4)},
        {"kejie", &R::kejie, Ruz(5)},
        {"hanggao_xishu", &R::hanggao_xishu, Ruz(6)},
        {"start_time", &R::start_time, Ruz(7)},
        {"end_time", &R::end_time, Ruz(8)},
        {"time_text", &R::time_text, Ruz(1)},
        {"title", &R::title, Ruz(0)},
    };
};

// Puts the per-day text in front of the row's texts when there are texts and the first one's `value`
// is greater than or equal to the new `value`; otherwise appends it.
void AddPrintCourseHangDayText(jgprint_course_hang& row, const STR_INT& text);

// The document's list of printed rows in ascending `id` order (the ids are kept equal to the
// positions by the document's edits). A value: copying copies every row with its per-day texts.
// Absent ids and bad indexes never fail: finders give -1, getters a default row, and an insertion,
// change or removal that finds nothing to do changes nothing and gives false.
class PrintCourseHangTable {
  public:
    int Count() const { return static_cast<int>(rows_.size()); }
    const QList<jgprint_course_hang>& Rows() const { return rows_; }
    void Clear() { rows_.clear(); }

    // Position of the first row with the row's `id`, or -1.
    friend int FindPrintCourseHangById(const PrintCourseHangTable& t, const jgprint_course_hang& row);
    // Copy of the row at the position; a default row outside the list.
    friend jgprint_course_hang GetPrintCourseHangAt(const PrintCourseHangTable& t, int index);
    // Inserts before the first row whose `id` is greater (at the end when none); false, with no
    // change, when a row with the same `id` is present.
    friend bool InsertPrintCourseHang(PrintCourseHangTable& t, const jgprint_course_hang& row);
    // Replaces the first row with the same `id`; false when there is none.
    friend bool ModifyPrintCourseHang(PrintCourseHangTable& t, const jgprint_course_hang& row);
    // Removes the first row with the same `id`; false when there is none.
    friend bool RemovePrintCourseHangById(PrintCourseHangTable& t, const jgprint_course_hang& row);

    // Whether a period row (kind 1) of that part of the day and period exists.
    friend bool HasPrintCourseHangPeriod(const PrintCourseHangTable& t, int32_t wubie, int32_t kejie);
    // Copy of the first such period row; a default row when there is none.
    friend jgprint_course_hang FindPrintCourseHangPeriod(const PrintCourseHangTable& t, int32_t wubie,
                                                         int32_t kejie);
    // Number of rows of that part of the day whose kind is not 3.
    friend int CountPrintCourseHangInWubie(const PrintCourseHangTable& t, int32_t wubie);
    // Over the rows of that part of the day whose kind is not 3: `top` of the first one's frame and
    // `bottom` of the last one's. False, with the outputs untouched, when there is no such row.
    friend bool GetPrintCourseHangWubieSpan(const PrintCourseHangTable& t, int32_t wubie, int32_t& top,
                                            int32_t& bottom);

    // The block: every row in list order. Returns the bytes written and sets `count`.
    friend int WritePrintCourseHangStream(const PrintCourseHangTable& t, QByteArray& out, int& count);
    // Empties the list and reads the block's rows, rebuilding each `time_text` from the times and
    // inserting each with InsertPrintCourseHang (a second row with a present `id` is dropped). True for
    // a skipped block (inverted range, negative count); false when the block lies outside the file,
    // cannot hold its count or is cut short, the rows read before staying in the list.
    friend bool ReadPrintCourseHangStream(const BlockSource& block, PrintCourseHangTable& t);

    friend bool operator==(const PrintCourseHangTable&, const PrintCourseHangTable&) = default;

  private:
    QList<jgprint_course_hang> rows_;
};

}  // namespace quorvan

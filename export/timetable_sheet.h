#pragma once
// One laid-out timetable written into a worksheet, as the print workbench's preview shows it with
// "显示导出到Excel效果": the frame (title, header and weekday rows, part-of-day and period labels,
// widths, heights, merges and lines) and the lesson cells with a font run for every text. Widths and
// heights follow from the layout's pixels; font heights become points through the points per pixel.

#include <QStringList>

#include "print/layout/laid_out_timetable.h"
#include "sheet/sheet_model.h"

namespace quorvan {

// Spreadsheet character units per layout pixel, and points per layout pixel for row heights.
inline constexpr double kColumnWidthPerPixel = 0.11573061557752311;
inline constexpr double kRowHeightPerPixel = 0.7324195833333333;

// 72 divided by the layout's dots per inch, or 1 for a resolution of 0.
double PointsPerPixel(int dpi);

// The run font of a layout font: size (height x points per pixel, 1 to 409 points), bold from weight
// 600, the face name.
SheetFont SheetFontOf(const LogFont& font, double pointsPerPixel);

// The rows of a timetable block starting at row `top`: the weekday header row and the first rows of
// the parts of day (0 when the part has no periods), the noon and activity rows (0 when absent) and the
// block's last row.
struct TimetableBlockRows {
    int top = 1;
    int weekdayRow = 3;
    std::array<int, 4> partFirst{};
    std::array<int, 4> partCount{};
    int noonRow = 0;
    int activityRow = 0;
    int lastRow = 3;
    int lastColumn = 2;
};
TimetableBlockRows BlockRows(const LaidOutTimetable& layout, int top);

// Writes the frame of the layout's timetable into the block starting at row `top`.
void WriteTimetableFrame(SheetModel& sheet, const CPrintCourseDoc& layout, int top, double pointsPerPixel);

// Writes a printed cell into (row, column): its texts joined in the order of the cell's kind, each with
// its own font. Returns the warnings about unusable title font heights.
QStringList WriteLessonCell(SheetModel& sheet, int row, int column, const COURSEBIAOKEJIE& cell,
                            double pointsPerPixel);

}  // namespace quorvan

#pragma once
// The shape shared by every grid that shows one cell per timeslice of the school week: a header row
// with one column per weekday, a label column (part-of-day labels beside period labels), the cells, and
// separators between morning and afternoon and between afternoon and evening. One pure function
// computes every rectangle from the school record, the client size, the scroll position and the
// grid's variant; the widgets only place their pieces where it says.

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include "model/school_info.h"

namespace quorvan {

// What a school record gives the grid: the periods of the four parts of day, the weekday columns in
// display order (ascending `xuhao`, records of equal `xuhao` in the order they were added) and the
// timeslices of the cells in creation order (day by day, then part of day, then period).
struct GridShape {
    int periods[4] = {0, 0, 0, 0};  // morning reading, morning, afternoon, evening
    QList<jgXingqiInfo> days;
    QList<Timeslice> cells;

    int PeriodTotal() const { return periods[0] + periods[1] + periods[2] + periods[3]; }
    bool HasNoonSeparator() const {
        return periods[0] + periods[1] > 0 && (periods[2] > 0 || periods[3] > 0);
    }
    bool HasEveningSeparator() const { return periods[2] > 0 && periods[3] > 0; }
    // Part labels exist for a part with periods; period labels exist for every period, except the one
    // period of a morning reading of one period.
    int PeriodLabelCount(int part) const;
};
GridShape GridShapeOf(const jgSchoolInfo& school);

// The part-of-day labels ("早  读" reads on one line, the others one character under the other).
QString PartLabelText(int part);
bool PartLabelHorizontal(int part);
// "第%d节".
QString PeriodLabelText(int period);
// The name a weekday header shows where its full name does not fit: the record's short name, else the
// full name without a leading "星期" or "周" ("星期一" gives "一"), else none.
QString WeekdayShortName(const jgXingqiInfo& day);

// How a grid sizes its content. The scrolling grids never go below a minimum cell size and scroll
// beyond it; the fixed grids (restriction and school timeslice grids) fill their client exactly, with
// a header row half a pixel taller before rounding. A scrolling grid may ask for period labels at least
// `periodLabelWidth` wide (the width their text needs at a readable size): the label column widens and
// the day columns share what is left.
struct GridVariant {
    int minColumnWidth = 80;
    int minRowHeight = 30;
    bool fixed = false;
    int periodLabelWidth = 0;

    static GridVariant Course() { return {80, 30, false}; }
    static GridVariant Week() { return {60, 40, false}; }
    static GridVariant Mini(int columnWidth = 40, int rowHeight = 20) {
        return {columnWidth, rowHeight, false};
    }
    static GridVariant Fixed() { return {0, 0, true}; }
};

// Every rectangle of a grid, in client coordinates (right and bottom exclusive). In a scrolling grid
// the day columns and the period rows take whole pixels of equal size and the label column and the
// header row take what is left, so that the last column and the last row end at the content's edges.
struct GridRects {
    QSize content;  // what the scrolling base is told (the client size for fixed grids)
    QRect corner;
    QList<QRect> headers;          // one per weekday column, in display order
    QRect partLabels[4];           // empty when the part has no label
    QList<QRect> periodLabels[4];  // per part, period 1 upwards
    QRect noonSeparator;           // empty when there is none
    QRect eveningSeparator;
    QList<QRect> cells;  // in the shape's cell order
};

// The layout ratios of the timetable grids.
inline constexpr double kPartLabelRatio = 0.3;
inline constexpr double kDayColumnRatio = 1.0;
inline constexpr double kLabelColumnRatio = 0.6;
inline constexpr double kHeaderRowRatio = 0.6;
inline constexpr double kPeriodRowRatio = 1.0;
inline constexpr double kSeparatorRatio = 0.2;

// The pixel height a grid needs for period rows of `rowHeight`: P rows, the header row, and one
// separator height for each separator that exists (`built`: a grid that has not been built yet has
// no separator windows).
int GridHeightFor(const GridShape& shape, int rowHeight, bool built);
// Minimum content size of a scrolling variant (zero for fixed grids).
QSize GridMinimumSize(const GridShape& shape, const GridVariant& variant, bool built = true);

GridRects LayoutGrid(const GridShape& shape, QSize client, QPoint scroll, const GridVariant& variant);

// Index of the first cell whose code equals the timeslice's, -1 when none.
int FindCellIndex(const QList<Timeslice>& cells, Timeslice ts);

}  // namespace quorvan

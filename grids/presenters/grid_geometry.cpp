/*
 * Builds a grid shape from a school record and lays out every rectangle of a timetable grid from
 * that shape, the client size, the scroll and the variant. The shape holds the period counts of
 * the four parts, the weekday columns and the cell timeslices ordered day, then part, then period.
 * LayoutGrid measures the content in ratio units: across, 0.6 for the label column plus 1 per day;
 * down, 0.6 for the header plus 1 per period plus 0.2 per separator. It places the header, label
 * and separator rectangles first, then builds each cell from its day's header column and its
 * period's label row. GridMinimumSize and GridHeightFor give scrolling variants the floor that
 * LayoutGrid grows the content to.
 */
#include "grids/presenters/grid_geometry.h"

#include <algorithm>
#include <cmath>

#include "grids/presenters/grid_math.h"

namespace quorvan {

namespace {

// To the nearest integer, halves away from zero.
int Rnd(double v) { return static_cast<int>(std::lround(v)); }

// A rectangle from its edges, right and bottom exclusive.
QRect GridRect(int left, int top, int right, int bottom) {
    return QRect(left, top, right - left, bottom - top);
}

}  // namespace

int GridShape::PeriodLabelCount(int part) const {
    if (part < 0 || part > 3) return 0;
    // A one-period morning reading gets no period label: LayoutGrid stretches its part label
    // across the whole label column instead.
    if (part == 0 && periods[0] == 1) return 0;
    return periods[part];
}

GridShape GridShapeOf(const jgSchoolInfo& school) {
    GridShape shape;
    // Negative counts from the record become zero, so totals and the period loops below never go
    // negative.
    for (int part = 0; part < 4; ++part) shape.periods[part] = std::max(0, school.GetPeriodCount(part));
    const int n = school.xingqi_info.Count();
    shape.days.reserve(n);
    for (int i = 0; i < n; ++i) shape.days.append(school.xingqi_info.GetAtInFourthOrder(i));
    shape.cells.reserve(n * shape.PeriodTotal());
    // LayoutGrid assumes exactly PeriodTotal cells per day in this order when it steps from one
    // day column to the next.
    for (const jgXingqiInfo& day : shape.days)
        for (int part = 0; part < 4; ++part)
            for (int period = 1; period <= shape.periods[part]; ++period)
                shape.cells.append(Timeslice(day.tian, period, part));
    return shape;
}

QString PartLabelText(int part) {
    switch (part) {
        case 0:
            return QStringLiteral("早  读");
        case 1:
            return QStringLiteral("上午");
        case 2:
            return QStringLiteral("下午");
        case 3:
            return QStringLiteral("晚自习");
        default:
            return QString();
    }
}

bool PartLabelHorizontal(int part) { return part == 0; }

QString PeriodLabelText(int period) { return QStringLiteral("第%1节").arg(period); }

QString WeekdayShortName(const jgXingqiInfo& day) {
    if (!day.Jiancheng.trimmed().isEmpty()) return day.Jiancheng;
    for (const QString& prefix : {QStringLiteral("星期"), QStringLiteral("周")}) {
        const QString name = day.quancheng.trimmed();
        if (name.startsWith(prefix) && name.size() > prefix.size()) return name.mid(prefix.size());
    }
    return QString();
}

int GridHeightFor(const GridShape& shape, int rowHeight, bool built) {
    // Example: rowHeight 30 with 8 periods gives 240 plus a header of Trunc(30 * 0.6) = 18, so
    // 258.
    int height = shape.PeriodTotal() * rowHeight + Trunc(rowHeight * kHeaderRowRatio / kPeriodRowRatio);
    if (built) {
        const int separators = (shape.HasNoonSeparator() ? 1 : 0) + (shape.HasEveningSeparator() ? 1 : 0);
        // Each separator adds Trunc(30 * 0.2) = 6, so both separators turn 258 into 270.
        height += separators * Trunc(rowHeight * kSeparatorRatio / kPeriodRowRatio);
    }
    return height;
}

QSize GridMinimumSize(const GridShape& shape, const GridVariant& variant, bool built) {
    if (variant.fixed) return QSize(0, 0);
    const int n = static_cast<int>(shape.days.size());
    // Example: Course (80 wide, no period label width) gives max(48, 0) = 48, so five days need
    // 448 pixels. With periodLabelWidth 60 the second term is Rnd(24) + 60 = 84.
    const int labelWidth = std::max(
        Trunc(variant.minColumnWidth * kLabelColumnRatio / kDayColumnRatio),
        variant.periodLabelWidth > 0
            ? Rnd(variant.minColumnWidth * kPartLabelRatio / kDayColumnRatio) + variant.periodLabelWidth
            : 0);
    return QSize(variant.minColumnWidth * n + labelWidth, GridHeightFor(shape, variant.minRowHeight, built));
}

GridRects LayoutGrid(const GridShape& shape, QSize client, QPoint scroll, const GridVariant& variant) {
    GridRects out;
    const int n = static_cast<int>(shape.days.size());
    const int* p = shape.periods;
    int sx = scroll.x();
    int sy = scroll.y();
    QSize content = client;
    if (variant.fixed) {
        // Fixed grids ignore the scroll and fill the client exactly.
        sx = sy = 0;
    } else {
        const QSize minimum = GridMinimumSize(shape, variant);
        // Each direction takes the larger of client and minimum; the excess is what the scroll
        // bars cover.
        content =
            QSize(std::max(client.width(), minimum.width()), std::max(client.height(), minimum.height()));
    }
    out.content = content;

    const double s = n * kDayColumnRatio + kLabelColumnRatio;
    double t = shape.PeriodTotal() * kPeriodRowRatio + kHeaderRowRatio;
    // These are the same tests as HasNoonSeparator and HasEveningSeparator. Example: five days
    // give s = 5.6; periods {1, 4, 4, 2} give t = 11 + 0.6 + 0.2 + 0.2 = 12.
    if (p[0] + p[1] >= 1 && (p[2] >= 1 || p[3] >= 1)) t += kSeparatorRatio;
    if (p[2] >= 1 && p[3] >= 1) t += kSeparatorRatio;
    // Pixels per unit: a 560 × 480 content with the example above gives u = 100 and v = 40.
    const double u = content.width() / s;
    const double v = content.height() / t;

    const int x0 = -sx;
    const int y0 = -sy;
    const int xP = x0 + Rnd(u * kPartLabelRatio);
    int y1 = 0;
    int xL = 0;
    int columnWidth = 0;
    int rowHeight = 0;
    int separatorHeight = 0;
    if (variant.fixed) {
        // The extra half unit plus lround makes the header a pixel taller on ties: v = 40 gives
        // Rnd(24.5) = 25.
        y1 = y0 + Rnd(v * kHeaderRowRatio + 0.5);
        xL = x0 + Rnd(u * kLabelColumnRatio);
        columnWidth = Rnd(u * kDayColumnRatio);
        rowHeight = Rnd(v * kPeriodRowRatio);
        separatorHeight = Rnd(v * kSeparatorRatio);
    } else {
        // Rounded one by one, the columns and rows would run past the content by up to half a pixel
        // each: cut down to whole pixels, the label column and the header row take the remainder.
        columnWidth = Trunc(u * kDayColumnRatio);
        const int partWidth = xP - x0;
        int labelWidth = content.width() - n * columnWidth;
        // When the label column minus the part strip cannot hold periodLabelWidth, the day columns
        // shrink evenly. Example: content 500, five days, 60 requested gives u ≈ 89.3, columns 89,
        // part strip 27 and label 55. Since 55 − 27 < 60, columns become (500 − 27 − 60) / 5 = 82
        // and the label column becomes 90.
        if (n > 0 && labelWidth - partWidth < variant.periodLabelWidth) {
            columnWidth = std::max(0, (content.width() - partWidth - variant.periodLabelWidth) / n);
            labelWidth = content.width() - n * columnWidth;
        }
        xL = x0 + labelWidth;
        rowHeight = Trunc(v * kPeriodRowRatio);
        separatorHeight = Trunc(v * kSeparatorRatio);
        const int separators = (shape.HasNoonSeparator() ? 1 : 0) + (shape.HasEveningSeparator() ? 1 : 0);
        // The header takes the leftover height so the last row ends at the content's bottom.
        // Example: content 480, 11 periods of 40 and two separators of 8 give a header of 480 −
        // 440 − 16 = 24.
        y1 = y0 + content.height() - shape.PeriodTotal() * rowHeight - separators * separatorHeight;
    }

    out.corner = GridRect(x0, y0, xL, y1);
    int x = xL;
    for (int i = 0; i < n; ++i) {
        out.headers.append(GridRect(x, y0, x + columnWidth, y1));
        x += columnWidth;
    }
    // QRect::right() is left + width − 1, hence the + 1. Separators run from the part label to
    // past the last column, or only to the label column when there are no days.
    const int rightEdge = n > 0 ? out.headers.last().right() + 1 : xL;

    // One part: its period labels stacked from `top`, its label beside them; returns the part's bottom.
    auto placePart = [&](int part, int top) {
        // A part without periods leaves its label rectangle empty and gives back `top` unchanged.
        if (p[part] <= 0) return top;
        // The single morning-reading row spans both label strips and adds no entry to
        // periodLabels[0].
        if (part == 0 && p[0] == 1) {
            out.partLabels[0] = GridRect(x0, top, xL, top + rowHeight);
            return top + rowHeight;
        }
        int y = top;
        for (int i = 0; i < p[part]; ++i) {
            out.periodLabels[part].append(GridRect(xP, y, xL, y + rowHeight));
            y += rowHeight;
        }
        out.partLabels[part] = GridRect(x0, top, xP, y);
        return y;
    };
    // This is the exclusive bottom; QRect::bottom() would be one pixel short.
    auto bottomOf = [](const QRect& r) { return r.top() + r.height(); };

    int y = placePart(0, y1);
    // Part 1 starts under part 0's label when part 0 has periods, otherwise directly under the
    // header.
    if (p[1] >= 1) y = placePart(1, p[0] >= 1 ? bottomOf(out.partLabels[0]) : y1);
    if (shape.HasNoonSeparator()) {
        const int top = p[1] >= 1 ? bottomOf(out.partLabels[1]) : bottomOf(out.partLabels[0]);
        out.noonSeparator = GridRect(x0, top, rightEdge, top + separatorHeight);
    }
    // The afternoon starts below the noon separator when any morning period exists above it,
    // otherwise under the header.
    if (p[2] >= 1) placePart(2, p[0] + p[1] >= 1 ? bottomOf(out.noonSeparator) : y1);
    if (shape.HasEveningSeparator()) {
        const int top = bottomOf(out.partLabels[2]);
        out.eveningSeparator = GridRect(x0, top, rightEdge, top + separatorHeight);
    }
    if (p[3] >= 1) {
        // The evening stacks under the nearest separator that exists, else under the header.
        const int top = p[2] >= 1          ? bottomOf(out.eveningSeparator)
                        : p[0] + p[1] >= 1 ? bottomOf(out.noonSeparator)
                                           : y1;
        placePart(3, top);
    }
    (void)y;

    out.cells.reserve(shape.cells.size());
    int day = 0;
    int inDay = 0;
    const int perDay = shape.PeriodTotal();
    // Every PeriodTotal cells the walk moves one day column to the right. Each cell takes its
    // column's x and width and its row's y and height.
    for (const Timeslice& ts : shape.cells) {
        const QRect& column = out.headers[day];
        const QRect row =
            (ts.part == 0 && p[0] == 1) ? out.partLabels[0] : out.periodLabels[ts.part][ts.period - 1];
        out.cells.append(QRect(column.left(), row.top(), column.width(), row.height()));
        if (++inDay == perDay) {
            inDay = 0;
            ++day;
        }
    }
    return out;
}

// A linear search in which equal codes count as the same cell, so the earliest match wins.
int FindCellIndex(const QList<Timeslice>& cells, Timeslice ts) {
    const int32_t code = ts.Code();
    for (int i = 0; i < cells.size(); ++i)
        if (cells[i].Code() == code) return i;
    return -1;
}

}  // namespace quorvan

/*
 * Writes one laid-out timetable into a SheetModel. BlockRows plans the rows of a block that starts
 * at `top`: two title rows, the header row, then the periods of the four parts of day, with an
 * optional separator row before parts 2 and 3. WriteTimetableFrame uses that plan to set widths,
 * heights, merges, borders and label texts. WriteLessonCell then fills one lesson cell by joining
 * its texts and giving each text a font run built by SheetFontOf. Character positions given to
 * FormatCharacters are 1-based, so a run that covers a whole text starts at 1.
 */
#include "export/timetable_sheet.h"

#include <algorithm>
#include <vector>

namespace quorvan {

namespace {

// Upper limit of the clamp that SheetFontOf applies to run sizes in points; the lower limit is 1.
constexpr double kTimetableMaxPoints = 409.0;

// Extents of a layout rectangle in pixels. WriteLessonCell treats a zero extent as an absent text.
int RectWidth(const Rect& r) { return r.right - r.left; }
int RectHeight(const Rect& r) { return r.bottom - r.top; }

void SetTimetableFont(SheetModel& sheet, int row, int column, int start, int length, const LogFont& font,
                      double pointsPerPixel) {
    sheet.FormatCharacters(row, column, start, length, SheetFontOf(font, pointsPerPixel));
}

// Writes a text and gives all of it the font.
void WriteTimetableText(SheetModel& sheet, int row, int column, const QString& text, const LogFont& font,
                        double pointsPerPixel) {
    sheet.SetText(row, column, text);
    // Start 1 is the first character, so the run covers the whole text.
    SetTimetableFont(sheet, row, column, 1, int(text.size()), font, pointsPerPixel);
}

SheetFormat CentredTimetable() {
    SheetFormat f;
    f.horizontal = SheetHAlign::kCenter;
    return f;
}

// A period label: the main text, and with the times shown a line break and the time text in its font.
void WritePeriodLabel(SheetModel& sheet, int row, int column, const STR_RCT& label, bool withTime,
                      double pointsPerPixel) {
    if (!withTime) {
        WriteTimetableText(sheet, row, column, label.text, label.font, pointsPerPixel);
        return;
    }
    // Writes the main text, a line break, then the time text. The break is counted when the
    // positions of the second run are worked out.
    sheet.SetText(row, column, label.text + u'\n' + label.text2);
    SetTimetableFont(sheet, row, column, 1, int(label.text.size()), label.font, pointsPerPixel);
    // The time run starts after the main text and the break. For a main text of 3 characters, the
    // break sits at position 4 and text2 starts at 5, which is size + 2. An empty text2 gets no
    // run.
    if (!label.text2.isEmpty())
        SetTimetableFont(sheet, row, column, int(label.text.size()) + 2, int(label.text2.size()), label.font2,
                         pointsPerPixel);
}

// Stacked labels for parts 0 to 3, placed in the merged first column. `part` indexes the array
// directly, so it must lie in 0 to 3.
const QString& PartOfDayLabel(int part) {
    static const QString labels[4] = {QStringLiteral("早\n\n读"), QStringLiteral("上\n\n午"),
                                      QStringLiteral("下\n\n午"), QStringLiteral("晚\n\n上")};
    return labels[part];
}

}  // namespace

// At 96 dpi this gives 72 / 96 = 0.75 points per pixel; a resolution of 0 gives 1.
double PointsPerPixel(int dpi) { return dpi == 0 ? 1.0 : 72.0 / dpi; }

SheetFont SheetFontOf(const LogFont& font, double pointsPerPixel) {
    SheetFont f;
    // For example, a height of 16 pixels at 0.75 becomes 12 points. Zero or negative heights clamp
    // up to 1.
    f.size = std::clamp(font.height * pointsPerPixel, 1.0, kTimetableMaxPoints);
    // Weights of 600 and above count as bold, anything lighter as regular.
    f.bold = font.weight >= 600;
    f.name = font.face_name;
    return f;
}

// Worked example: top 1, part counts 1, 4, 4 and 2, with both separators. The titles take rows 1
// and 2 and the header row is 3. Part 0 takes row 4 and part 1 rows 5 to 8. The noon row is 9,
// part 2 takes rows 10 to 13, the activity row is 14, and part 3 takes rows 15 to 16, so lastRow
// is 16. lastColumn is the number of xingqi entries plus 2: two label columns come first, so 5
// entries give column 7.
TimetableBlockRows BlockRows(const LaidOutTimetable& layout, int top) {
    TimetableBlockRows rows;
    rows.top = top;
    rows.weekdayRow = top + 2;
    rows.lastColumn = int(layout.xingqi.size()) + 2;
    int next = top + 3;
    for (int part = 0; part < 4; ++part) {
        const int count = int(layout.wubie[part].kejie.size());
        // The separator rows follow the printed timetable's rule.
        if (part == 2 && layout.HasNoonRow()) rows.noonRow = next++;
        if (part == 3 && layout.HasActivityRow()) rows.activityRow = next++;
        rows.partCount[part] = count;
        // A part without periods gets first row 0. The writers skip such parts by their count, not
        // by this row.
        rows.partFirst[part] = count > 0 ? next : 0;
        next += count;
    }
    rows.lastRow = next - 1;
    return rows;
}

void WriteTimetableFrame(SheetModel& sheet, const CPrintCourseDoc& layout, int top, double pointsPerPixel) {
    const TimetableBlockRows rows = BlockRows(layout, top);
    const int lastColumn = rows.lastColumn;
    const bool withTime = layout.kejie_time != 0;
    const std::array<WUBIE_RCT, 4>& parts = layout.wubie;

    // Widths.
    if (!layout.xingqi.isEmpty())
        sheet.SetColumnWidth(3, lastColumn, RectWidth(layout.xingqi.first().rct) * kColumnWidthPerPixel);
    // Every xingqi column takes the width of the first xingqi rectangle. Column 1 takes part 1's
    // width and column 2 the rest of the header cell, so the two label columns together span the
    // header's width.
    sheet.SetColumnWidth(1, 1, RectWidth(parts[1].rct) * kColumnWidthPerPixel);
    sheet.SetColumnWidth(2, 2, (RectWidth(layout.head.rct) - RectWidth(parts[1].rct)) * kColumnWidthPerPixel);

    // Heights.
    auto height = [&sheet](int row, int pixels) {
        sheet.SetRowHeight(row, row, pixels * kRowHeightPerPixel);
    };
    height(top, RectHeight(layout.zhutitle.rct));
    height(top + 1, RectHeight(layout.futitle.rct));
    height(rows.weekdayRow, RectHeight(layout.head.rct));
    for (int part = 0; part < 4; ++part) {
        for (int i = 0; i < rows.partCount[part]; ++i) {
            const STR_RCT& label = parts[part].kejie[i];
            int pixels = RectHeight(label.rct);
            // A lone part-0 period spans both label columns, so its row takes part 0's whole
            // rectangle height. In parts 1 to 3 with times shown, the time rectangle's height is
            // added to the label's. Part 0 with several periods uses the label height only.
            if (part == 0 && rows.partCount[0] == 1)
                pixels = RectHeight(parts[0].rct);
            else if (part > 0 && withTime)
                pixels += RectHeight(label.rct2);
            height(rows.partFirst[part] + i, pixels);
        }
    }
    if (rows.noonRow) height(rows.noonRow, RectHeight(layout.wujian.rct));
    if (rows.activityRow) height(rows.activityRow, RectHeight(layout.kewai.rct));

    // Merges.
    sheet.Merge({top, 1, top, lastColumn});
    // Row top + 1 gets its height and merge here but no text.
    sheet.Merge({top + 1, 1, top + 1, lastColumn});
    sheet.Merge({rows.weekdayRow, 1, rows.weekdayRow, 2});
    for (int part = 0; part < 4; ++part) {
        const int first = rows.partFirst[part];
        if (rows.partCount[part] == 0) continue;
        // A lone part-0 period merges its row across columns 1 and 2. Otherwise column 1 merges
        // down over the part's rows to hold the part-of-day label, and column 2 keeps one period
        // label per row.
        if (part == 0 && rows.partCount[0] == 1)
            sheet.Merge({first, 1, first, 2});
        else
            sheet.Merge({first, 1, first + rows.partCount[part] - 1, 1});
    }
    if (rows.noonRow) sheet.Merge({rows.noonRow, 1, rows.noonRow, lastColumn});
    if (rows.activityRow) sheet.Merge({rows.activityRow, 1, rows.activityRow, lastColumn});

    // Lines, centring and the corner's diagonal.
    sheet.FormatRange({top, 1, top, lastColumn}, CentredTimetable());
    SheetFormat grid = CentredTimetable();
    grid.border = SheetBorderWeight::kThin;
    sheet.FormatRange({rows.weekdayRow, 1, rows.lastRow, lastColumn}, grid);
    SheetFormat corner;
    corner.diagonalDown = SheetBorderWeight::kThin;
    sheet.FormatRange({rows.weekdayRow, 1, rows.weekdayRow, 2}, corner);
    SheetFormat left;
    left.horizontal = SheetHAlign::kLeft;
    sheet.FormatCell(rows.weekdayRow, 1, left);

    // Texts.
    WriteTimetableText(sheet, top, 1, layout.zhutitle.text, layout.zhutitle.font, pointsPerPixel);
    WriteTimetableText(sheet, rows.weekdayRow, 1, QStringLiteral("          星期\r\n课节"), layout.head.font,
                       pointsPerPixel);
    for (int d = 0; d < layout.xingqi.size(); ++d)
        WriteTimetableText(sheet, rows.weekdayRow, 3 + d, layout.xingqi[d].text, layout.xingqi[d].font,
                           pointsPerPixel);
    for (int part = 0; part < 4; ++part) {
        const int first = rows.partFirst[part];
        if (rows.partCount[part] == 0) continue;
        if (part == 0 && rows.partCount[0] == 1) {
            WritePeriodLabel(sheet, first, 1, parts[0].kejie[0], withTime, pointsPerPixel);
            continue;
        }
        WriteTimetableText(sheet, first, 1, PartOfDayLabel(part), parts[part].font, pointsPerPixel);
        for (int i = 0; i < rows.partCount[part]; ++i)
            WritePeriodLabel(sheet, first + i, 2, parts[part].kejie[i], withTime, pointsPerPixel);
    }
    if (rows.noonRow)
        WriteTimetableText(sheet, rows.noonRow, 1, layout.wujian.text, layout.wujian.font, pointsPerPixel);
    if (rows.activityRow)
        WriteTimetableText(sheet, rows.activityRow, 1, layout.kewai.text, layout.kewai.font, pointsPerPixel);
}

// The cell's kind chooses which texts are used and in what order. Kind 3 interleaves block 1 and
// block 2 line by line; a kind outside 0 to 5 writes an empty text. Example for kind 3 with texts
// "语文", "数学", "张" and "李": the result is "语文 数学\n张 李", because block 2's pieces join with a space
// and block 1's with a line break.
QStringList WriteLessonCell(SheetModel& sheet, int row, int column, const COURSEBIAOKEJIE& cell,
                            double pointsPerPixel) {
    SheetFormat wrap;
    wrap.wrapText = true;
    sheet.FormatCell(row, column, wrap);

    struct Part {
        const QString* text;
        const LogFont* font;
        const Rect* rect;
        int block;  // 1 or 2
        int line;   // 0 to 2
    };
    const CellTextBlock& a = cell.block1;
    const CellTextBlock& b = cell.block2;
    const Part a1{&a.text0, &a.font0, &a.rct0, 1, 0}, a2{&a.text1, &a.font1, &a.rct1, 1, 1},
        a3{&a.text2, &a.font2, &a.rct2, 1, 2};
    const Part b1{&b.text0, &b.font0, &b.rct0, 2, 0}, b2{&b.text1, &b.font1, &b.rct1, 2, 1},
        b3{&b.text2, &b.font2, &b.rct2, 2, 2};
    std::vector<Part> order;
    switch (cell.kind) {
        case 0:
        case 4:
            order = {a1, a3};
            break;
        case 1:
        case 2:
        case 5:
            order = {a1, a2, a3};
            break;
        case 3:
            order = {a1, b1, a2, b2, a3, b3};
            break;
        default:
            break;
    }
    auto present = [](const Part& p) {
        // A piece counts only when its text is non-empty and its rectangle has a non-zero width
        // and height.
        return !p.text->isEmpty() && RectWidth(*p.rect) != 0 && RectHeight(*p.rect) != 0;
    };

    QString text;
    QStringList warnings;
    struct Run {
        int start, length;
        const LogFont* font;
    };
    std::vector<Run> runs;
    for (const Part& p : order) {
        if (!present(p)) continue;
        const QString before = text;
        QString piece = *p.text;
        if (!text.isEmpty()) {
            QChar separator = u'\n';
            if (p.block == 2 && p.line == 0) separator = u' ';
            if (p.block == 2 && p.line == 1 && !a.text1.isEmpty()) separator = u' ';
            if (p.block == 2 && p.line == 2 && !a.text2.isEmpty()) separator = u' ';
            piece.prepend(separator);
        }
        // The run includes the separator, so the separator takes the piece's font. For example,
        // after "语文" the piece " 数学" runs from 3 with length 3.
        runs.push_back({int(text.size()) + 1, int(piece.size()), p.font});
        text += piece;
        const bool checked = (p.block == 1 && p.line == 0 && (cell.kind == 1 || cell.kind == 5)) ||
                             (p.block == 1 && p.line == 1 && cell.kind == 5);
        if (checked && (p.font->height < 1 || p.font->height > 1000)) {
            const QString title = p.line == 0 ? QStringLiteral("不能设置课节主标题的字体:")
                                              : QStringLiteral("不能设置课节副标题的字体:");
            warnings << title + QString::asprintf("%f", double(p.font->height)) + u'\n' +
                            (p.line == 0 ? text : before);
        }
    }
    sheet.SetText(row, column, text);
    for (const Run& run : runs)
        sheet.FormatCharacters(row, column, run.start, run.length, SheetFontOf(*run.font, pointsPerPixel));
    // A kind-3 cell holding only block 1's first text is aligned left, and one holding only block
    // 2's is aligned right. With neither or both present, no alignment is applied.
    if (cell.kind == 3) {
        SheetFormat side;
        if (present(a1) && !present(b1)) side.horizontal = SheetHAlign::kLeft;
        if (!present(a1) && present(b1)) side.horizontal = SheetHAlign::kRight;
        if (side.horizontal) sheet.FormatCell(row, column, side);
    }
    return warnings;
}

}  // namespace quorvan

/*
 * Builds and draws the daily timetable sheet: a title, an effective-date line, a header row and up
 * to three blocks of timed items for morning, afternoon and evening, with a noon row and an
 * activity row between the blocks. The constructor sets the fonts and takes the two separator
 * texts from the print settings in course.ini. Refill sorts the document's items into the blocks,
 * and Layout turns a frame into cell rectangles. Draw scales those rectangles by sx and sy and
 * fits each text into its cell, and PrintZuoxiSheet drives Draw on a printer. Refill lays out
 * again within frame_, so it keeps the frame from the last page setup.
 */
#include "forms/basic/views/zuoxi_sheet.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <QPrinter>
#include <cmath>

#include "controls/layout/page_printer.h"
#include "controls/layout/pdf_text_layer.h"
#include "document/course_doc.h"
#include "forms/basic/presenters/zuoxi_form.h"
#include "model/jg_print_canshu.h"
#include "platform/paths.h"

namespace quorvan {

namespace {

// Truncates toward zero, so negative values move up: -2.7 gives -2.
int Trunc(double value) { return static_cast<int>(std::trunc(value)); }

const ZuoxiSheetFont kHeaderFont{QStringLiteral("宋体"), 16, true};
const ZuoxiSheetFont kItemFont{QStringLiteral("仿宋"), 16, false};

QFont MakeFont(const QString& face, int height, bool bold) {
    QFont font(face);
    // A pixel size below 1 is raised to 1.
    font.setPixelSize(std::max(height, 1));
    font.setBold(bold);
    return font;
}

QRect Scaled(const QRect& r, double sx, double sy) {
    const int left = Trunc(r.left() * sx);
    const int top = Trunc(r.top() * sy);
    // The edges are scaled separately and the size is taken from them, so neighbouring cells still
    // meet. Left 3 and width 3 at 1.5 give left 4, right 9 and width 5, where scaling the width
    // alone would give 4.
    const int right = Trunc((r.left() + r.width()) * sx);
    const int bottom = Trunc((r.top() + r.height()) * sy);
    return QRect(left, top, right - left, bottom - top);
}

// A rectangle from its four edges (right and bottom exclusive, as the layout counts them).
QRect Edges(int left, int top, int right, int bottom) { return QRect(left, top, right - left, bottom - top); }

// The font height that makes a text of `n` characters, `width` wide at `height`, take `room` pixels;
// `height` unchanged when the text has no width.
int ShrunkHeight(double room, double width, int n, int height) {
    // The result is room times height over width: a text 200 pixels wide at height 20, with 100
    // pixels of room, gives 10. n cancels out, and no caller passes an empty text.
    const double perCharacter = width / n / height;
    if (perCharacter * n <= 0) return height;
    return Trunc(room / (perCharacter * n));
}

}  // namespace

QRect ZuoxiSheetFrame(const PageSetup& page, double dpiX, double dpiY) {
    // Pixels per millimetre; at 96 dpi that is about 3.78.
    const double px = dpiX / 25.4;
    const double py = dpiY / 25.4;
    double width = page.width - page.left - page.right;
    double height = page.height - page.top - page.bottom;
    // Landscape swaps only the printable width and height; the left and top margins are used as
    // given.
    if (page.direction == PageSetup::kLandscape) std::swap(width, height);
    const int x0 = Trunc(page.left * px);
    // The frame starts at the top margin.
    const int y0 = Trunc(page.top * py);
    // Example: a page 210 mm wide with 10 mm side margins at 96 dpi gives x0 = 37 and a width of
    // trunc(3.78 × 190) = 718 pixels.
    return Edges(x0, y0, x0 + Trunc(px * width), y0 + Trunc(py * height));
}

ZuoxiShijianSheet::ZuoxiShijianSheet() {
    jgPrintCanshu canshu;
    canshu.LoadFromIni(DataFilePath(QStringLiteral("course.ini")), jgPrintCanshu::kSection);
    // The loop needs the header cells to lie in one run from kHalfHeader to kTimeHeader in the
    // Cell order.
    for (int c = kHalfHeader; c <= kTimeHeader; ++c) cells_[c].font = kHeaderFont;
    cells_[kTitle].font = {QStringLiteral("宋体"), 24, true};
    cells_[kDate].font = {QStringLiteral("宋体"), 12, false};
    cells_[kDate].text = ZuoxiEffectiveText(QDate::currentDate());
    // The noon and activity rows take their texts from the settings loaded above; Layout sets
    // their rectangles later.
    cells_[kNoonRow] = {canshu.wujian_text, QRect(), {QStringLiteral("宋体"), 20, false}};
    cells_[kActivityRow] = {canshu.kewai_text, QRect(), {QStringLiteral("宋体"), 20, false}};
}

void ZuoxiShijianSheet::SetHeaders() {
    cells_[kHalfHeader].text = QStringLiteral("午 別");
    cells_[kItemHeader].text = QStringLiteral("项 目");
    cells_[kMinutesHeader].text = QStringLiteral("分 钟");
    cells_[kTimeHeader].text = QStringLiteral("起 止 时 间");
    cells_[kTitle].text = QStringLiteral("作息时间表");
    // The date line is also reset to today, replacing any date set earlier.
    SetEffectiveDate(QDate::currentDate());
}

void ZuoxiShijianSheet::SetEffectiveDate(const QDate& date) { cells_[kDate].text = ZuoxiEffectiveText(date); }

void ZuoxiShijianSheet::ApplyPageSetup(const PageSetup& page, double dpiX, double dpiY) {
    page_ = page;
    // Layout keeps this frame in frame_, which Refill reuses.
    Layout(ZuoxiSheetFrame(page, dpiX, dpiY));
}

void ZuoxiShijianSheet::Refill(const CCourseDoc& doc) {
    for (ZuoxiSheetBlock& block : blocks_) block.items.clear();
    for (const jgZuoxiShijian& item : doc.current.tables.ZuoxiShijian.Items()) {
        // Only parts 1 to 3 are kept, going to blocks 0 to 2; an item with any other part number
        // is dropped.
        if (item.wubie < 1 || item.wubie > 3) continue;
        blocks_[item.wubie - 1].items.append({item.xiangmu, QRect(), item.dt_start, item.dt_end});
    }
    Layout(frame_);
}

void ZuoxiShijianSheet::Layout(const QRect& frame) {
    frame_ = frame;
    const int x0 = frame.left();
    const int y0 = frame.top();
    const int x1 = frame.left() + frame.width();
    const int y1 = frame.top() + frame.height();
    const int nM = static_cast<int>(blocks_[0].items.size());
    const int nA = static_cast<int>(blocks_[1].items.size());
    const int nE = static_cast<int>(blocks_[2].items.size());
    // The height is counted in row units: one per item, one for the header row, 1.5 for the title
    // and 0.8 for the date line.
    double units = (nM + nA + nE) * 1.0 + 1.0 + 1.5 + 0.8;
    if (nA > 0) units += 1.5;
    // A 1.5-unit noon row is counted only when there are afternoon items, and an activity row only
    // when there are evening items.
    if (nE > 0) units += 1.5;
    const double a = (y1 - y0) / units;
    // The width is counted in column units: 0.8 for the part column, 1 for items, 3 for times and
    // 1 for minutes, left to right.
    const double b = (x1 - x0) / (0.8 + 1.0 + 1.0 + 3.0);
    const int t1 = y0 + Trunc(1.5 * a);
    const int t2 = t1 + Trunc(0.8 * a);
    cells_[kTitle].rect = Edges(x0, y0, x1, t1);
    cells_[kDate].rect = Edges(x0, t1, x1, t2);
    const int c = x0 + Trunc(b * 0.8);
    const int e1 = c + Trunc(1.0 * b);
    const int e2 = e1 + Trunc(b * 3.0);
    const int e3 = e2 + Trunc(b * 1.0);
    // The time and minutes edges are kept for DrawItems, which builds those cells for each item.
    timeLeft_ = e1;
    minutesLeft_ = e2;
    minutesRight_ = e3;
    const int d = t2 + Trunc(a * 1.0);
    cells_[kHalfHeader].rect = Edges(x0, t2, c, d);
    cells_[kItemHeader].rect = Edges(c, t2, e1, d);
    cells_[kTimeHeader].rect = Edges(e1, t2, e2, d);
    cells_[kMinutesHeader].rect = Edges(e2, t2, e3, d);
    // The row height is truncated once, so every row is the same height and the last may end short
    // of the frame's bottom.
    const int row = Trunc(a * 1.0);
    auto place = [&](ZuoxiSheetBlock& block, int top) {
        int y = top;
        for (ZuoxiSheetItem& item : block.items) {
            item.rect = Edges(c, y, e1, y + row);
            y += row;
        }
        // A block's rectangle is the part column beside its items; an empty block gets zero height
        // at its top.
        block.rect = Edges(x0, top, c, y);
        return y;
    };
    int y = place(blocks_[0], d);
    // With no afternoon items the noon row has zero height, and Draw skips it.
    const int noon = nA > 0 ? Trunc(a * 1.5) : 0;
    cells_[kNoonRow].rect = Edges(x0, y, e3, y + noon);
    y = place(blocks_[1], y + noon);
    const int activity = nE > 0 ? Trunc(a * 1.5) : 0;
    cells_[kActivityRow].rect = Edges(x0, y, e3, y + activity);
    place(blocks_[2], y + activity);
}

void DrawFittedText(QPainter& painter, const QRect& rect, const QString& text, const ZuoxiSheetFont& font,
                    double sy, int flags) {
    if (text.isEmpty()) return;
    const int n = static_cast<int>(text.size());
    // Text may take up to 60% of the cell in each direction.
    const double roomW = 0.6 * rect.width();
    const double roomH = 0.6 * rect.height();
    // The font height is scaled like the cell's height; abs keeps a negative scale from giving a
    // negative size.
    int h = std::abs(Trunc(sy * font.height));
    QFont chosen;
    if (h >= 1) {
        chosen = MakeFont(font.face, h, font.bold);
        QFontMetricsF metrics(chosen, painter.device());
        double w = metrics.horizontalAdvance(text);
        // A line taller than the room sets the pixel height to the room's height.
        if (metrics.height() > roomH) {
            h = Trunc(roomH);
            chosen = MakeFont(font.face, h, font.bold);
            w = QFontMetricsF(chosen, painter.device()).horizontalAdvance(text);
        }
        if (w > roomW && h >= 1) {
            // Text that is too wide shrinks in proportion. In a 100-by-40 cell the room is 60 by
            // 24, so a text 90 wide at height 24 drops to trunc(60 × 24 / 90) = 16.
            h = ShrunkHeight(roomW, w, n, h);
            chosen = MakeFont(font.face, h, font.bold);
        }
    }
    // A height that scaled or shrank below 1 falls back to 黑体, not bold, sized from the room's
    // height and shrunk again for width.
    if (h < 1) {
        int h2 = Trunc(roomH);
        chosen = MakeFont(QStringLiteral("黑体"), h2, false);
        if (h2 > 0) {
            const double w = QFontMetricsF(chosen, painter.device()).horizontalAdvance(text);
            if (w > Trunc(roomW))
                chosen = MakeFont(QStringLiteral("黑体"), ShrunkHeight(roomW, w, n, h2), false);
        }
    }
    painter.setFont(chosen);
    painter.drawText(rect, flags, text);
}

void ZuoxiShijianSheet::DrawItems(QPainter& painter, const ZuoxiSheetBlock& block, double sx,
                                  double sy) const {
    for (const ZuoxiSheetItem& item : block.items) {
        const QRect cell = Scaled(item.rect, sx, sy);
        painter.drawRect(cell);
        DrawFittedText(painter, cell, item.text, kItemFont, sy, Qt::AlignCenter);
        const QRect time =
            Scaled(Edges(timeLeft_, item.rect.top(), minutesLeft_, item.rect.bottom() + 1), sx, sy);
        painter.drawRect(time);
        DrawFittedText(painter, time,
                       ZuoxiTimeText(item.start) + QStringLiteral(" - ") + ZuoxiTimeText(item.end), kItemFont,
                       sy, Qt::AlignCenter);
        const QRect minutes =
            Scaled(Edges(minutesLeft_, item.rect.top(), minutesRight_, item.rect.bottom() + 1), sx, sy);
        painter.drawRect(minutes);
        DrawFittedText(painter, minutes, QString::number(ZuoxiMinutes(item.start, item.end)), kItemFont, sy,
                       Qt::AlignCenter);
    }
}

void ZuoxiShijianSheet::Draw(QPainter& painter, double sx, double sy) const {
    painter.save();
    painter.setBackgroundMode(Qt::TransparentMode);
    QPen pen(Qt::black);
    // Lines thicken with the horizontal scale but are never under 1 pixel.
    pen.setWidth(std::max(1, Trunc(sx)));
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    auto text = [&](Cell c, const QRect& rect, int flags) {
        DrawFittedText(painter, rect, cells_[c].text, cells_[c].font, sy, flags);
    };
    // The title and date are written without a frame.
    text(kTitle, Scaled(cells_[kTitle].rect, sx, sy), Qt::AlignHCenter | Qt::AlignTop);
    QRect date = cells_[kDate].rect;
    // The date's right edge is pulled in by a tenth of its width before the text is right-aligned.
    date.setRight(date.right() - Trunc(0.1 * date.width()));
    text(kDate, Scaled(date, sx, sy), Qt::AlignRight | Qt::AlignTop);
    for (Cell c : {kHalfHeader, kItemHeader, kMinutesHeader, kTimeHeader}) {
        const QRect rect = Scaled(cells_[c].rect, sx, sy);
        painter.drawRect(rect);
        text(c, rect, Qt::AlignCenter);
    }
    // The part-of-day column: two characters, one in each half (the evening's second lower down).
    auto block = [&](int index, const QString& upper, const QString& lower, double lowerFrom) {
        if (blocks_[index].items.isEmpty()) return;
        painter.drawRect(Scaled(blocks_[index].rect, sx, sy));
        const QRect whole = blocks_[index].rect;
        const int middle = whole.top() + (index == 2 ? Trunc(0.5 * whole.height()) : whole.height() / 2);
        DrawFittedText(painter, Scaled(Edges(whole.left(), whole.top(), whole.right() + 1, middle), sx, sy),
                       upper, kItemFont, sy, Qt::AlignCenter);
        // The lower character's cell starts at the block's height divided by lowerFrom. For 2.0
        // that is the lower half; for the evening's 3.5 a 70-pixel block gives a cell from 20 to
        // the bottom.
        const int from = whole.top() + Trunc(whole.height() / lowerFrom);
        DrawFittedText(painter,
                       Scaled(Edges(whole.left(), from, whole.right() + 1, whole.bottom() + 1), sx, sy),
                       lower, kItemFont, sy, Qt::AlignCenter);
        DrawItems(painter, blocks_[index], sx, sy);
    };
    auto separator = [&](Cell c) {
        // Skips the zero-height separators that Layout makes when the block after them is empty.
        if (cells_[c].rect.height() <= 0) return;
        const QRect rect = Scaled(cells_[c].rect, sx, sy);
        painter.drawRect(rect);
        text(c, rect, Qt::AlignCenter);
    };
    block(0, QStringLiteral("上"), QStringLiteral("午"), 2.0);
    separator(kNoonRow);
    block(1, QStringLiteral("下"), QStringLiteral("午"), 2.0);
    separator(kActivityRow);
    block(2, QStringLiteral("晚"), QStringLiteral("上"), 3.5);
    painter.restore();
}

bool PrintZuoxiSheet(const ZuoxiShijianSheet& sheet, QPrinter& printer, double screenDpiY) {
    printer.setDocName(QStringLiteral("作息时间表"));
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    // Only the vertical factor is used, for both axes, so the sheet keeps its proportions; the
    // return value comes from EndPrinting.
    const double scale = PrinterScale(printer, screenDpiY).y();
    sheet.Draw(painter, scale, scale);
    return EndPrinting(painter, printer);
}

}  // namespace quorvan

/*
 * Draws laid-out timetables onto a QPainter through SheetPainter, which maps stored coordinates by
 * a horizontal and a vertical factor, truncating toward zero. DrawCourseDoc uses factors of 1 and
 * scales only font heights and the pen width itself. DrawYuansu and DrawPrintCourseHang scale
 * every coordinate. DrawCourseDoc and DrawYuansu save the painter state first and restore it at
 * the end. DrawPrintCourseHang draws with the caller's pen and leaves the last text's font set.
 */
#include "print/layout/laid_out_drawing.h"

#include <QPainter>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

#include "controls/layout/qt_font.h"
#include "controls/ole_picture.h"
#include "document/course_doc.h"
#include "print/layout/laid_out_timetable.h"
#include "print/layout/print_texts.h"

namespace quorvan {

namespace {

// Truncation, not rounding: 10 at 1.5 is 15, 7 at 0.5 is 3, and negative values move toward zero.
int Scaled(double v, double s) { return static_cast<int>(std::trunc(v * s)); }

// Draws on a painter with the scales of both axes: fonts by the vertical scale, pens by the horizontal.
class SheetPainter {
  public:
    SheetPainter(QPainter& p, double sx, double sy) : p_(p), sx_(sx), sy_(sy) {}

    // Both corners are scaled and the size is taken from their difference, so rectangles sharing
    // an edge map to the same pixel. For example, left 3 and right 7 at 1.5 give 4 and 10, width
    // 6.
    QRect Map(const Rect& r) const {
        const int l = Scaled(r.left, sx_), t = Scaled(r.top, sy_);
        return QRect(l, t, Scaled(r.right, sx_) - l, Scaled(r.bottom, sy_) - t);
    }

    // Callers pass at least 1 or 2. Miter joins keep the corners of frames and borders square.
    void SetPen(int width) {
        QPen pen(Qt::black);
        pen.setWidth(width);
        pen.setStyle(Qt::SolidLine);
        pen.setJoinStyle(Qt::MiterJoin);
        p_.setPen(pen);
    }

    // A white rectangle with its border; right and bottom edges exclusive.
    void Rectangle(const Rect& r) {
        const QRect q = Map(r);
        // A rectangle that collapses to nothing after scaling draws neither fill nor border.
        if (q.width() <= 0 || q.height() <= 0) return;
        p_.fillRect(q, Qt::white);
        // The outline is one pixel smaller than the fill, so with a one-pixel pen it lands on the
        // fill's own last row and column, matching the exclusive right and bottom edges.
        p_.drawRect(QRect(q.left(), q.top(), q.width() - 1, q.height() - 1));
    }

    void Line(int x0, int y0, int x1, int y1) {
        p_.drawLine(QPoint(Scaled(x0, sx_), Scaled(y0, sy_)), QPoint(Scaled(x1, sx_), Scaled(y1, sy_)));
    }

    // A font from the description with its height scaled (keeping its sign unless `absolute`).
    QFont FontOf(const LogFont& f, bool absolute) const {
        // Width 0 lets the face keep its own proportions. The pixel size passed on is the
        // magnitude, so a negative height still gives a positive size.
        LogFont scaled = f;
        scaled.width = 0;
        const int h = absolute ? std::abs(f.height) : f.height;
        scaled.height = Scaled(h, sy_);
        return QFontFromLogFont(scaled, std::abs(scaled.height));
    }

    void Text(const QString& text, const Rect& r, const LogFont& font, int format, bool absolute = false,
              const QColor* colour = nullptr) {
        // Empty texts and rectangles that vanish once scaled draw nothing.
        if (text.isEmpty()) return;
        const QRect q = Map(r);
        if (q.width() <= 0 || q.height() <= 0) return;
        p_.setFont(FontOf(font, absolute));
        // The pen is swapped for the text colour and put back afterwards, so later borders keep
        // the width set by SetPen.
        const QPen keep = p_.pen();
        p_.setPen(colour != nullptr ? *colour : QColor(Qt::black));
        if (format & kDtSingleLine) {
            // The clip is saved and restored, so single-line text cannot spill outside its
            // rectangle and later drawing is not clipped by it.
            p_.save();
            p_.setClipRect(q, Qt::IntersectClip);
            p_.drawText(q, QtTextFlags(format), text);
            p_.restore();
        } else {
            // Lines broken at CR, LF or CR LF, never wrapped, from the top.
            static const QRegularExpression kBreak(QStringLiteral("\r\n|\r|\n"));
            // Each CR LF, lone CR or LF becomes one LF, which drawText treats as a line break.
            // Word breaking is removed from the format, so lines are never wrapped.
            const QString lines = text.split(kBreak).join(QLatin1Char('\n'));
            p_.drawText(q, QtTextFlags(format & ~kDtWordBreak), lines);
        }
        p_.setPen(keep);
    }

    double sx() const { return sx_; }
    double sy() const { return sy_; }

  private:
    QPainter& p_;
    double sx_;
    double sy_;
};

// Format presets: centred both ways, left-aligned, and right-aligned, all vertically centred on a
// single line.
constexpr int kCentred = kDtCenter | kDtVCenter | kDtSingleLine;
constexpr int kLeft = kDtVCenter | kDtSingleLine;
constexpr int kRight = kDtRight | kDtVCenter | kDtSingleLine;

// The title and date are always drawn; the second band line and the total only when asked for.
void DrawBand(SheetPainter& sp, const LaidOutTimetable& t, bool second, bool total) {
    sp.Text(t.zhutitle.text, t.zhutitle.rct, t.zhutitle.font, kCentred);
    const FUTITLE_RCT& b = t.futitle;
    sp.Text(b.text1, b.rct1, b.font1, kLeft);
    if (second) sp.Text(b.text2, b.rct2, b.font2, kLeft);
    if (total) sp.Text(b.zongjieshu_text, b.zongjieshu_rct, b.zongjieshu_font, kLeft);
    sp.Text(b.date_text, b.date_rct, b.date_font, kRight);
}

// The corner header is split by a diagonal from its top-left to one unit above its exclusive
// bottom-right. The first text sits in the upper-right quarter and the second in the lower-left,
// each moved in from the border by the insets.
void DrawCorner(SheetPainter& sp, const STR_RCT& head, int topInset, int leftInset, int bottomInset) {
    const Rect& r = head.rct;
    sp.Rectangle(r);
    sp.Line(r.left, r.top, r.right, r.bottom - 1);
    const int mx = r.left + (r.right - r.left) / 2;
    const int my = r.top + (r.bottom - r.top) / 2;
    sp.Text(PrintText(PrintTextId::kCorner1), Rect{mx, r.top + topInset, r.right, my}, head.font, kCentred);
    sp.Text(PrintText(PrintTextId::kCorner2), Rect{r.left + leftInset, my, mx, r.bottom - bottomInset},
            head.font, kCentred);
}

// Two characters stacked in a part-of-day label.
void DrawLabel(SheetPainter& sp, const WUBIE_RCT& block, const char16_t* first, const char16_t* second) {
    const Rect& r = block.rct;
    // The label rectangle is halved at its vertical middle, one character per half.
    const int m = r.top + (r.bottom - r.top) / 2;
    sp.Text(QString::fromUtf16(first), Rect{r.left, r.top, r.right, m}, block.font, kCentred);
    sp.Text(QString::fromUtf16(second), Rect{r.left, m, r.right, r.bottom}, block.font, kCentred);
}

// Fonts are taken by absolute height, so a negative stored height draws at the same size as its
// positive.
void DrawLines(SheetPainter& sp, const CellTextBlock& b, bool secondLine) {
    sp.Text(b.text0, b.rct0, b.font0, kCentred, true);
    if (secondLine) sp.Text(b.text1, b.rct1, b.font1, kCentred, true);
    sp.Text(b.text2, b.rct2, b.font2, kCentred, true);
}

// The kind picks the blocks and lines drawn. Kind 0 draws the middle line only when `element` is
// set, kind 4 never does, and kinds 1, 2 and 5 always do. Kind 3 draws two full blocks, and any
// other kind draws no text.
void DrawCellTexts(SheetPainter& sp, const COURSEBIAOKEJIE& cell, bool element) {
    switch (cell.kind) {
        case 0:
            DrawLines(sp, cell.block1, element);
            break;
        case 4:
            DrawLines(sp, cell.block1, false);
            break;
        case 1:
        case 2:
        case 5:
            DrawLines(sp, cell.block1, true);
            break;
        case 3:
            DrawLines(sp, cell.block1, true);
            DrawLines(sp, cell.block2, true);
            break;
        default:
            break;
    }
}

// All three line rectangles of a block move vertically by the same amount, keeping their heights.
void ShiftBlock(CellTextBlock& b, int dy) {
    for (Rect* r : {&b.rct0, &b.rct1, &b.rct2}) {
        r->top += dy;
        r->bottom += dy;
    }
}

void DrawHangRow(SheetPainter& sp, const jgprint_course_hang& row) {
    // A text whose rectangle has no height once scaled is skipped. For example, top 10 and bottom
    // 11 at 0.5 both map to 5.
    const auto rowText = [&sp](const QString& text, const Rect& r, const LogFont& font) {
        if (Scaled(r.bottom, sp.sy()) <= Scaled(r.top, sp.sy())) return;
        sp.Text(text, r, font, kCentred);
    };
    switch (row.type) {
        // Custom rows also draw a body rectangle first and their per-day boxes after the title.
        // The other three listed types draw only the row frame with title and time, and any other
        // type draws nothing.
        case kHangCustom:
            sp.Rectangle(row.rct_body);
            [[fallthrough]];
        case kHangPeriod:
        case kHangPeriodGap:
        case kHangWubieGap:
            sp.Rectangle(row.rct);
            rowText(row.title, row.title_rct, row.title_font);
            rowText(row.time_text, row.time_rct, row.time_font);
            if (row.type == kHangCustom) {
                for (const STR_INT& t : row.day_texts) {
                    sp.Rectangle(t.rct);
                    rowText(t.text, t.text_rct, t.font);
                    rowText(t.text2, t.text2_rct, t.font2);
                }
            }
            break;
        default:
            break;
    }
}

}  // namespace

// Draws one row by itself with whatever pen the painter already holds.
void DrawPrintCourseHang(QPainter& painter, const jgprint_course_hang& row, double sx, double sy) {
    SheetPainter sp(painter, sx, sy);
    DrawHangRow(sp, row);
}

void DrawCourseDoc(QPainter& painter, const CPrintCourseDoc& doc, double scale, const PreviewFlags& flags) {
    painter.save();
    // Rectangles as stored; only fonts and the line width follow the scale.
    SheetPainter g(painter, 1.0, 1.0);
    const auto text = [&](const QString& s, const Rect& r, const LogFont& f, int format,
                          bool absolute = false) {
        LogFont scaled = f;
        // The height is scaled and truncated, keeping its sign unless `absolute` is set; for
        // example, -20 at 0.75 becomes -15. The sign is settled here, so SheetPainter always
        // receives false.
        scaled.height = static_cast<int>(std::trunc((absolute ? std::abs(f.height) : f.height) * scale));
        g.Text(s, r, scaled, format, false);
    };
    // The pen is at least 1 even when truncation takes the configured width to 0, as width 1 at
    // 0.5 would.
    g.SetPen(std::max(1, static_cast<int>(std::trunc(doc.ratios.line_width * scale))));
    text(doc.zhutitle.text, doc.zhutitle.rct, doc.zhutitle.font, kCentred);
    const FUTITLE_RCT& b = doc.futitle;
    text(b.text1, b.rct1, b.font1, kLeft);
    if (flags.renjiaoxueke) text(b.text2, b.rct2, b.font2, kLeft);
    if (flags.zongjieshu) text(b.zongjieshu_text, b.zongjieshu_rct, b.zongjieshu_font, kLeft);
    text(b.date_text, b.date_rct, b.date_font, kRight);

    const Rect& r = doc.head.rct;
    g.Rectangle(r);
    // The same diagonal and quarters as DrawCorner, with unscaled insets of 5.
    g.Line(r.left, r.top, r.right, r.bottom - 1);
    const int mx = r.left + (r.right - r.left) / 2;
    const int my = r.top + (r.bottom - r.top) / 2;
    text(PrintText(PrintTextId::kCorner1), Rect{mx, r.top + 5, r.right, my}, doc.head.font, kCentred);
    text(PrintText(PrintTextId::kCorner2), Rect{r.left + 5, my, mx, r.bottom - 5}, doc.head.font, kCentred);
    for (const STR_RCT& x : doc.xingqi) {
        g.Rectangle(x.rct);
        text(x.text, x.rct, x.font, kCentred);
    }
    const auto label = [&](const WUBIE_RCT& block, const char16_t* first, const char16_t* second) {
        const Rect& lr = block.rct;
        const int m = lr.top + (lr.bottom - lr.top) / 2;
        text(QString::fromUtf16(first), Rect{lr.left, lr.top, lr.right, m}, block.font, kCentred);
        text(QString::fromUtf16(second), Rect{lr.left, m, lr.right, lr.bottom}, block.font, kCentred);
    };
    const auto periods = [&](const WUBIE_RCT& block) {
        for (const STR_RCT& h : block.kejie) {
            g.Rectangle(h.rct);
            text(h.text, h.rct, h.font, kCentred);
            g.Rectangle(h.rct2);
            if (flags.kejie_time) text(h.text2, h.rct2, h.font2, kCentred);
        }
    };
    const auto separator = [&](const STR_RCT& row) {
        g.Rectangle(row.rct);
        text(row.text, row.rct, row.font, kCentred);
    };
    // A part of the day with no periods gets neither label nor rows. The early block is labelled
    // only when it has more than one period. The noon and activity rows sit between the blocks in
    // the order of the day.
    const bool p0 = !doc.wubie[0].kejie.isEmpty(), p1 = !doc.wubie[1].kejie.isEmpty();
    const bool p2 = !doc.wubie[2].kejie.isEmpty(), p3 = !doc.wubie[3].kejie.isEmpty();
    if (p0) {
        if (doc.wubie[0].kejie.size() > 1) label(doc.wubie[0], u" 早 ", u" 读 ");
        periods(doc.wubie[0]);
    }
    if (p1) {
        label(doc.wubie[1], u" 上 ", u" 午 ");
        periods(doc.wubie[1]);
    }
    if (doc.HasNoonRow()) separator(doc.wujian);
    if (p2) {
        label(doc.wubie[2], u" 下 ", u" 午 ");
        periods(doc.wubie[2]);
    }
    if (doc.HasActivityRow()) separator(doc.kewai);
    if (p3) {
        label(doc.wubie[3], u" 晚 ", u" 上 ");
        periods(doc.wubie[3]);
    }
    // Each cell's text fonts are scaled on a copy by absolute height, so the document stays
    // unchanged. With `element` false, kind 0 cells lose their middle line.
    for (const COURSEBIAOKEJIE& cell : doc.kejie) {
        g.Rectangle(cell.rct);
        COURSEBIAOKEJIE scaled = cell;
        for (CellTextBlock* blk : {&scaled.block1, &scaled.block2}) {
            for (LogFont* f : {&blk->font0, &blk->font1, &blk->font2}) {
                f->height = static_cast<int>(std::trunc(std::abs(f->height) * scale));
            }
        }
        DrawCellTexts(g, scaled, false);
    }
    painter.restore();
}

void DrawYuansu(QPainter& painter, const print_course_yuansu& e, double sx, double sy) {
    painter.save();
    SheetPainter sp(painter, sx, sy);
    const jgPrintCanshu& c = e.canshu;
    // The logo rectangle goes to DrawOlePicture unscaled, together with both factors.
    DrawOlePicture(e.canshu.logo, painter,
                   QRect(e.logo_rct.left, e.logo_rct.top, e.logo_rct.right - e.logo_rct.left,
                         e.logo_rct.bottom - e.logo_rct.top),
                   sx, sy);
    DrawBand(sp, e, c.renjiaoxueke != 0, c.zongjieshu != 0);
    sp.SetPen(std::max(1, Scaled(c.line_width, sx)));
    DrawCorner(sp, e.head, Scaled(5, sy), 5, Scaled(5, sy));
    for (const STR_RCT& x : e.xingqi) {
        sp.Rectangle(x.rct);
        sp.Text(x.text, x.rct, x.font, kCentred);
    }
    // Rows are drawn before the labels and the period cells, so those later white-filled
    // rectangles cover whatever a row drew beneath them.
    for (const jgprint_course_hang& row : e.hang.Rows()) DrawHangRow(sp, row);
    static const char16_t* const kLabels[4][2] = {
        {u" 早 ", u" 晨 "}, {u" 上 ", u" 午 "}, {u" 下 ", u" 午 "}, {u" 晚 ", u" 上 "}};
    // A part of the day is labelled only when its rectangle has positive height.
    for (int p = 0; p < 4; ++p) {
        if (e.wubie[p].rct.bottom - e.wubie[p].rct.top > 0)
            DrawLabel(sp, e.wubie[p], kLabels[p][0], kLabels[p][1]);
    }
    // The remark block: each text takes the other's lower height when the other is not empty.
    const STR_RCT& b = e.beizhu;
    LogFont summaryFont = b.font, remarkFont = b.font2;
    // Each remark text takes the other's smaller height when the other text is present. For
    // example, heights 18 and 14 with both texts give 14 to each.
    if (!b.text2.isEmpty() && b.font2.height < summaryFont.height) summaryFont.height = b.font2.height;
    if (!b.text.isEmpty() && b.font.height < remarkFont.height) remarkFont.height = b.font.height;
    // The first text is drawn only when jintie is set, in rct_alt. Both texts lack kDtSingleLine,
    // so their CR and LF breaks start new lines.
    if (c.jintie) sp.Text(b.text, b.rct_alt, summaryFont, kDtVCenter);
    sp.Text(b.text2, b.rct2, remarkFont, kDtVCenter);

    // Without a document no period cells are drawn. For each period row and each day in the
    // table's fourth order, FindKejie gives the index of that day's cell for the row's period and
    // part of the day; a negative index means there is none.
    if (e.doc != nullptr) {
        const XingqiInfoTable& days = e.doc->current.tables.XingqiInfo;
        for (const jgprint_course_hang& row : e.hang.Rows()) {
            if (row.type != kHangPeriod) continue;
            for (int d = 0; d < days.Count(); ++d) {
                const int at = e.FindKejie(days.GetAtInFourthOrder(d).tian, row.kejie, row.wubie);
                if (at < 0) continue;
                COURSEBIAOKEJIE cell = e.kejie[at];
                // The cell is copied and moved so that its top meets the row's top, its text
                // rectangles moving with it. For example, cell top 300 under row top 420 gives dy
                // 120.
                const int dy = row.rct.top - cell.rct.top;
                cell.rct.top += dy;
                cell.rct.bottom += dy;
                ShiftBlock(cell.block1, dy);
                ShiftBlock(cell.block2, dy);
                sp.Rectangle(cell.rct);
                DrawCellTexts(sp, cell, true);
                if (c.display_jintie && !cell.label.text.isEmpty()) {
                    // The label is right-aligned in the colour held in its tag.
                    const QColor colour = ColorFromColorRef(cell.label.tag);
                    sp.Text(cell.label.text, cell.label.rct, cell.label.font, kDtRight | kDtVCenter, false,
                            &colour);
                }
            }
        }
    }
    // The outer frame goes on last with a pen of at least 2, drawn over every border along the
    // edges.
    sp.SetPen(std::max(2, Scaled(c.line_biankuang_width, sx)));
    const Rect& f = e.frame_rct;
    sp.Line(f.left, f.top, f.right, f.top);
    sp.Line(f.right, f.top, f.right, f.bottom);
    sp.Line(f.right, f.bottom, f.left, f.bottom);
    sp.Line(f.left, f.bottom, f.left, f.top);
    painter.restore();
}

}  // namespace quorvan

// Font fitting of both laid-out timetable models: one pass, every text measured whole at a starting
// height and shrunk in proportion when it is too wide (or, for a configured font, too tall), then
// measured again until it fits.
#include <algorithm>
#include <cmath>
#include <optional>

#include "print/layout/laid_out_timetable.h"
#include "print/layout/print_settings.h"
#include "print/layout/print_texts.h"
#include "print/layout/text_measurer.h"

namespace quorvan {

namespace {

// Truncation toward zero, so a computed height never rounds up past its limit.
int TruncHeight(double x) { return static_cast<int>(std::trunc(x)); }
int WidthOf(const Rect& r) { return r.right - r.left; }
int HeightOf(const Rect& r) { return r.bottom - r.top; }

// Weight 400 is the normal weight. The caller chooses the character set and family: Margin passes
// 1 and 0, Automatic passes the GB2312 and modern constants.
LogFont CreatedFont(const QString& face, int height, uint8_t charSet, uint8_t family) {
    LogFont f;
    f.height = height;
    f.weight = 400;
    f.char_set = charSet;
    f.pitch_and_family = family;
    f.face_name = face;
    return f;
}

class FontFitter {
  public:
    // Holds references only, so the measurer and the font settings must outlive the fitter.
    FontFitter(const TextMeasurer& m, const BIAO_FONT& fonts) : m_(m), fonts_(fonts) {}

    // Keeps a margin of two average characters (one less in the test when `looser`); the text itself
    // always fits the width.
    LogFont Margin(const QString& text, const QString& face, int s, int width, bool looser = false) const {
        LogFont f = CreatedFont(face, s, 1, 0);
        if (s > 0) {
            const int n = static_cast<int>(text.size());
            const int w = m_.Extent(f, text).width();
            const int slack = looser ? n + 1 : n + 2;
            // Example: a 10-character text 200 wide at height 20, for width 220. The slack of 12
            // gives 240 > 220, so the height becomes trunc(220·10·20 / (200·12)) = 18. The
            // `looser` test uses n + 1, while the new height always uses n + 2.
            if (n > 0 && w > 0 && static_cast<double>(w) * slack / n > width) {
                // The average width per pixel of height, unrounded, gives the height of n + 2 of them.
                f.height =
                    TruncHeight(static_cast<double>(width) * n * s / (static_cast<double>(w) * (n + 2)));
            }
            // Narrowed then lowers the height while the text still measures wider than the whole
            // width. A start of 0 or less comes back unmeasured.
            if (f.height > 0) f.height = Narrowed(f, text, width);
        }
        return f;
    }

    LogFont Automatic(const QString& text, const QString& face, const Rect& rect) const {
        // Starts at 80% of the rectangle's height (50 gives 40), then shrinks to fit 80% of its
        // width.
        const int h = TruncHeight(0.8 * HeightOf(rect));
        LogFont f = CreatedFont(face, h, LogFont::kCharsetGb2312, LogFont::kFamilyModern);
        if (h > 0) ShrinkToWidth(f, text, TruncHeight(0.8 * WidthOf(rect)));
        return f;
    }

    // Uses the configured height's magnitude. A line measuring taller than 80% of the rectangle
    // drops straight to that height before the width check.
    LogFont Configured(const QString& text, const LogFont& configured, const Rect& rect) const {
        LogFont f = configured;
        f.width = 0;
        int h = std::abs(configured.height);
        f.height = h;
        if (h > 0) {
            if (m_.Extent(f, text).height() > 0.8 * HeightOf(rect))
                f.height = TruncHeight(0.8 * HeightOf(rect));
            if (f.height > 0) ShrinkToWidth(f, text, TruncHeight(0.8 * WidthOf(rect)));
        }
        return f;
    }

    LogFont ConfiguredOrAutomatic(const QString& text, const LogFont& configured, const QString& face,
                                  const Rect& rect) const {
        // A configured font is used only when automatic fonts are off and its height is non-zero;
        // otherwise the caller's face is sized from the rectangle.
        if (fonts_.zidong == 0 && configured.height != 0) return Configured(text, configured, rect);
        return Automatic(text, face, rect);
    }

  private:
    // Shrinks the font in proportion when the text is wider than `limit`, then further until the
    // measured text fits: measured widths do not scale exactly with the height.
    void ShrinkToWidth(LogFont& f, const QString& text, int limit) const {
        const int w = m_.Extent(f, text).width();
        // Example: limit 160 and a text 200 wide at height 20 give trunc(160·20/200) = 16.
        // Narrowed goes lower if the measurement still exceeds 160.
        if (text.isEmpty() || w <= limit) return;
        // A text that fits at no height keeps 0, which the workbook writer refuses by name.
        f.height = TruncHeight(static_cast<double>(limit) * f.height / w);
        if (f.height > 0) f.height = Narrowed(f, text, limit);
    }

    // The largest height from the font's (at least 1) down at which the text is at most `limit` wide.
    int Narrowed(LogFont f, const QString& text, int limit) const {
        while (f.height > 1 && m_.Extent(f, text).width() > limit) --f.height;
        return f.height;
    }

  private:
    const TextMeasurer& m_;
    const BIAO_FONT& fonts_;
};

const QString kHei = QStringLiteral("黑体");
const QString kFang = QStringLiteral("仿宋");
const QString kSong = QStringLiteral("宋体");

// The parts shared by both models, up to the weekday headers; returns nothing, fills the fonts.
void FitHeading(LaidOutTimetable& t, const FontFitter& fit, const BIAO_FONT& fonts) {
    if (!t.zhutitle.text.isEmpty()) {
        t.zhutitle.font = fit.ConfiguredOrAutomatic(t.zhutitle.text, fonts.zhulf, kHei, t.zhutitle.rct);
    }
    FUTITLE_RCT& band = t.futitle;
    // The cap starts at the first line's own limit (height 39 gives 30). Once line one is fitted,
    // the other band texts are capped at 80% of its height so they stay smaller than it.
    int cap = TruncHeight(HeightOf(band.rct1) / 1.3);
    if (!band.text1.isEmpty()) {
        band.font1 = fit.Margin(band.text1, kHei, TruncHeight(HeightOf(band.rct1) / 1.3), WidthOf(band.rct1));
        cap = TruncHeight(0.8 * band.font1.height);
    }
    const auto capped = [cap](const Rect& r) { return std::min(TruncHeight(HeightOf(r) / 1.3), cap); };
    if (!band.text2.isEmpty()) {
        band.font2 = fit.Margin(band.text2, kFang, capped(band.rct2), WidthOf(band.rct2), true);
    }
    if (!band.zongjieshu_text.isEmpty()) {
        band.zongjieshu_font = fit.Margin(band.zongjieshu_text, kFang, capped(band.zongjieshu_rct),
                                          WidthOf(band.zongjieshu_rct));
    }
    if (!band.date_text.isEmpty()) {
        band.date_font = fit.Margin(band.date_text, kFang, capped(band.date_rct), WidthOf(band.date_rct));
    }
    const Rect& c = t.head.rct;
    const int mx = c.left + (c.right - c.left) / 2;
    const int my = c.top + (c.bottom - c.top) / 2;
    // The corner font is sized on the first corner text for the upper-right quarter, with the same
    // inset of 5 the drawing uses. It serves both corner texts.
    t.head.font = fit.Margin(PrintText(PrintTextId::kCorner1), kFang, my - (c.top + 5), c.right - mx);
    for (STR_RCT& x : t.xingqi) {
        if (!x.text.isEmpty())
            x.font = fit.Margin(x.text, kFang, TruncHeight(HeightOf(x.rct) / 1.8), WidthOf(x.rct));
    }
}

void FitPartsOfDay(LaidOutTimetable& t, const FontFitter& fit, bool withTimes) {
    // One text per part of the day is measured at a quarter of the block's height, half of each
    // stacked half. For example, height 90 gives 22.
    static const char16_t* const kLabels[4] = {u"早", u" 上 ", u" 下 ", u" 晚 "};
    const auto fitBlock = [&](int p) {
        WUBIE_RCT& block = t.wubie[p];
        if (block.kejie.isEmpty()) return;
        block.font = fit.Margin(QString::fromUtf16(kLabels[p]), kFang, (HeightOf(block.rct) / 2) / 2,
                                WidthOf(block.rct));
        for (STR_RCT& h : block.kejie) {
            if (!h.text.isEmpty()) {
                // Period names start at 90% of their box when times are shown, half otherwise:
                // height 40 gives 36 or 20.
                const int s = withTimes ? TruncHeight(0.9 * HeightOf(h.rct)) : HeightOf(h.rct) / 2;
                h.font = fit.Margin(h.text, kFang, s, WidthOf(h.rct));
            }
            if (!h.text2.isEmpty()) {
                h.font2 = fit.Margin(h.text2, kFang, TruncHeight(0.9 * HeightOf(h.rct2)), WidthOf(h.rct2));
            }
        }
    };
    const auto fitRow = [&](STR_RCT& row) {
        if (!row.text.isEmpty()) {
            // The noon and activity rows start at their height divided by 1.5.
            row.font = fit.Margin(row.text, kFang, TruncHeight(HeightOf(row.rct) / 1.5), WidthOf(row.rct));
        }
    };
    fitBlock(0);
    fitBlock(1);
    if (t.HasNoonRow()) fitRow(t.wujian);
    fitBlock(2);
    if (t.HasActivityRow()) fitRow(t.kewai);
    fitBlock(3);
}

void FitLine(const FontFitter& fit, const QString& text, const Rect& rect, LogFont& font,
             const LogFont& configured) {
    // An empty text or a rectangle with no width or height leaves the font as it was.
    if (text.isEmpty() || WidthOf(rect) == 0 || HeightOf(rect) == 0) return;
    font = fit.ConfiguredOrAutomatic(text, configured, kHei, rect);
}

// The remark's font: with several lines, each line is fitted to its share of the band's height and the
// smallest font of them serves all, so that every line stands inside the band.
LogFont FitRemark(const FontFitter& fit, const QString& text, const LogFont& configured, const Rect& rect) {
    const QStringList lines = RemarkLines(text);
    // For example, three lines in a band 90 high are each fitted into the top 30, and the smallest
    // by absolute height serves all. Empty lines are skipped. If every line is empty, the whole
    // text is fitted to one share.
    if (lines.size() == 1) return fit.ConfiguredOrAutomatic(text, configured, kSong, rect);
    const Rect share{rect.left, rect.top, rect.right,
                     rect.top + HeightOf(rect) / static_cast<int>(lines.size())};
    std::optional<LogFont> smallest;
    for (const QString& line : lines) {
        if (line.isEmpty()) continue;
        const LogFont f = fit.ConfiguredOrAutomatic(line, configured, kSong, share);
        if (!smallest || std::abs(f.height) < std::abs(smallest->height)) smallest = f;
    }
    return smallest ? *smallest : fit.ConfiguredOrAutomatic(text, configured, kSong, share);
}

// kejiezhu sizes the first line, kejiefu the middle one and kejiefu2 the last. The middle line is
// fitted only when `secondLine` is set.
void FitBlock(const FontFitter& fit, CellTextBlock& b, const BIAO_FONT& fonts, bool secondLine) {
    FitLine(fit, b.text0, b.rct0, b.font0, fonts.kejiezhu);
    if (secondLine) FitLine(fit, b.text1, b.rct1, b.font1, fonts.kejiefu);
    FitLine(fit, b.text2, b.rct2, b.font2, fonts.kejiefu2);
}

void FitCell(const FontFitter& fit, COURSEBIAOKEJIE& cell, const BIAO_FONT& fonts) {
    // Kinds 0 and 4 leave the middle line unfitted, kinds 1, 2 and 5 fit one full block, and kind
    // 3 fits two. Any other kind fits nothing.
    switch (cell.kind) {
        case 0:
        case 4:
            FitBlock(fit, cell.block1, fonts, false);
            break;
        case 1:
        case 2:
        case 5:
            FitBlock(fit, cell.block1, fonts, true);
            break;
        case 3:
            FitBlock(fit, cell.block1, fonts, true);
            FitBlock(fit, cell.block2, fonts, true);
            break;
        default:
            break;
    }
}

}  // namespace

QString TotalPeriodsText(double v) {
    // A fractional total is written with two decimals, a whole one as an integer: 12.5 gives 12.50
    // and 12.0 gives 12.
    if (std::trunc(v) < v) return PrintText(PrintTextId::kTotalWhole).arg(QString::number(v, 'f', 2));
    return PrintText(PrintTextId::kTotalWhole).arg(static_cast<int>(std::trunc(v)));
}

void CPrintCourseDoc::FitFonts(const TextMeasurer& measurer) {
    const FontFitter fit(measurer, font);
    // The band's generated texts are set before fitting, so they are measured as they will be
    // printed.
    futitle.zongjieshu_text = TotalPeriodsText(futitle.zongjieshu);
    futitle.date_text = ExecutionDateLine(futitle.date);
    FitHeading(*this, fit, font);
    FitPartsOfDay(*this, fit, kejie_time != 0);
    for (COURSEBIAOKEJIE& cell : kejie) FitCell(fit, cell, font);
}

void print_course_yuansu::FitFonts(const TextMeasurer& measurer) {
    const FontFitter fit(measurer, canshu.fonts);
    futitle.zongjieshu_text = TotalPeriodsText(futitle.zongjieshu);
    FitHeading(*this, fit, canshu.fonts);
    const QList<jgprint_course_hang> rows = hang.Rows();
    // Rows are taken by value from a copy of the list. Each fitted row is written back through
    // ModifyPrintCourseHang, otherwise its new fonts would be lost with the copy.
    for (jgprint_course_hang row : rows) {
        if (!row.title.isEmpty() && HeightOf(row.title_rct) > 0) {
            // The row's current font serves as the configured one, so it is refitted from its own
            // height unless automatic fonts are on.
            row.title_font = fit.ConfiguredOrAutomatic(row.title, row.title_font, kFang, row.title_rct);
        }
        if (!row.time_text.isEmpty() && HeightOf(row.time_rct) > 0) {
            row.time_font = fit.ConfiguredOrAutomatic(row.time_text, row.time_font, kFang, row.time_rct);
        }
        if (row.type == kHangCustom) {
            for (STR_INT& t : row.day_texts) {
                if (!t.text.isEmpty() && HeightOf(t.text_rct) > 0) {
                    t.font = fit.ConfiguredOrAutomatic(t.text, t.font, kHei, t.text_rct);
                }
            }
        }
        ModifyPrintCourseHang(hang, row);
    }
    FitPartsOfDay(*this, fit, canshu.kejie_time != 0);
    // rct_alt holds the first remark text, which is fitted whenever it has text and height even
    // though the drawing shows it only with jintie.
    if (!beizhu.text.isEmpty() && HeightOf(beizhu.rct_alt) > 0) {
        beizhu.font = fit.ConfiguredOrAutomatic(beizhu.text, canshu.fonts.beizhu, kSong, beizhu.rct_alt);
    }
    if (!beizhu.text2.isEmpty() && HeightOf(beizhu.rct2) > 0) {
        beizhu.font2 = FitRemark(fit, beizhu.text2, canshu.fonts.beizhu, beizhu.rct2);
    }
    for (COURSEBIAOKEJIE& cell : kejie) {
        // Cell labels always take an automatic font, whatever the settings.
        if (!cell.label.text.isEmpty())
            cell.label.font = fit.Automatic(cell.label.text, kHei, cell.label.rct);
        FitCell(fit, cell, canshu.fonts);
    }
}

}  // namespace quorvan

/*
 * Sets a text whose characters carry their own fonts into lines and pages, and draws it. AddText
 * measures each UTF-16 unit as it is appended, using the measure function chosen at construction
 * (screen font metrics by default). Layout rebuilds lines from the characters, then pages from the
 * lines. It then writes positions, line numbers and page numbers back into the characters and
 * lines, so these are current only after a layout. SetPageSetup recomputes the margins and
 * printable area and lays out existing text again. PageGlyphs and DrawPage read the placed
 * characters back at a scale.
 */
#include "controls/layout/rich_text_layout.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "controls/layout/qt_font.h"

namespace quorvan {

namespace {

bool IsLineBreak(char16_t ch) { return ch == u'\r' || ch == u'\n'; }

// Width is the glyph's advance and height is the font's full line height, both at the font's own
// pixel height.
QSizeF MeasureOnScreen(const LogFont& font, const QString& glyph) {
    const QFontMetricsF metrics(QFontFromLogFont(font, LogFontPixelHeight(font)));
    return QSizeF(metrics.horizontalAdvance(glyph), metrics.height());
}

}  // namespace

RichTextLayout::RichTextLayout() : RichTextLayout(MeasureOnScreen) {}

// Applying a default PageSetup gives the printable size a value before any text exists; with no
// characters it lays nothing out.
RichTextLayout::RichTextLayout(Measure measure) : measure_(std::move(measure)) { SetPageSetup(PageSetup()); }

void RichTextLayout::AddText(const LogFont& font, const QString& text, bool relayout) {
    // Grown geometrically: a text appended run by run stays linear in its length.
    if (chars_.capacity() < chars_.size() + text.size())
        chars_.reserve(
            std::max<size_t>(chars_.size() + static_cast<size_t>(text.size()), chars_.capacity() * 2));
    for (int i = 0; i < text.size(); ++i) {
        RichTextChar c;
        c.ch = text[i].unicode();
        c.font = font;
        // A surrogate pair is measured whole on its first unit; the second unit takes no width.
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            const QSizeF size = measure_(font, text.mid(i, 2));
            c.width = size.width();
            c.height = size.height();
        } else if (text[i].isLowSurrogate() && i > 0 && text[i - 1].isHighSurrogate()) {
            // The low half keeps width 0 and takes the pair's height, so it never makes its line
            // taller than the pair.
            c.height = chars_.back().height;
        } else {
            const QSizeF size = measure_(font, QString(text[i]));
            c.width = size.width();
            c.height = size.height();
        }
        chars_.push_back(c);
    }
    // With relayout false, lines and pages still describe the earlier text until Layout or
    // SetPageSetup runs.
    if (relayout && !text.isEmpty()) Layout();
}

void RichTextLayout::Clear() {
    chars_.clear();
    lines_.clear();
    pages_.clear();
}

void RichTextLayout::SetPageSetup(const PageSetup& setup) {
    setup_ = setup;
    // Both axes use kPixelsPerMm, 96/25.4, the 96-per-inch scale the whole layout works in.
    const PageGeometry g = PageGeometryOf(setup, kPixelsPerMm, kPixelsPerMm);
    leftMargin_ = g.left;
    rightMargin_ = g.right;
    topMargin_ = g.top;
    bottomMargin_ = g.bottom;
    pageWidth_ = g.pageWidth;
    pageHeight_ = g.pageHeight;
    printableWidth_ = g.PrintableWidth();
    printableHeight_ = g.PrintableHeight();
    // Placement starts at the top-left corner of the printable area.
    originX_ = leftMargin_;
    originY_ = topMargin_;
    if (!chars_.empty()) Layout();
}

void RichTextLayout::Layout() {
    lines_.clear();
    pages_.clear();
    LayOutLines();
    LayOutPages();
    PlaceCharacters();
}

void RichTextLayout::LayOutLines() {
    bool open = false;
    bool overfull = false;  // the open line holds one character wider than the printable width
    RichTextLine line;
    // Closing numbers the line from 1 and clears the overfull flag for the next line.
    const auto close = [&] {
        line.number = static_cast<int>(lines_.size()) + 1;
        lines_.push_back(line);
        open = false;
        overfull = false;
    };
    const auto start = [&](int i) {
        // A line starts with one character's width, with no spacing; each joined character adds
        // its width plus charSpacing.
        line = RichTextLine{chars_[i].width, chars_[i].height, i, i, 0, 0};
        open = true;
    };
    const auto join = [&](int i) {
        line.width += chars_[i].width + charSpacing;
        line.height = std::max(line.height, chars_[i].height);
        line.lastChar = i;
    };
    for (int i = 0; i < static_cast<int>(chars_.size()); ++i) {
        const RichTextChar& c = chars_[i];
        // A line break joins the open line, or starts a line of its own, and always closes it:
        // "a\n\nb" gives the lines "a\n", "\n" and "b".
        if (IsLineBreak(c.ch)) {
            if (open) {
                join(i);
            } else {
                start(i);
            }
            close();
            continue;
        }
        // Printable width 100, line width 90, a 12-wide character, no spacing: 90 + 12 = 102 >
        // 100, so a new line starts. A line begun by a character wider than the printable width
        // takes nothing more.
        if (open && !overfull && line.width + c.width + charSpacing <= printableWidth_) {
            join(i);
            continue;
        }
        if (open) close();
        start(i);
        overfull = c.width > printableWidth_;
    }
    if (open) close();
}

void RichTextLayout::LayOutPages() {
    bool open = false;
    bool overfull = false;
    double y = 0.0;
    RichTextPage page;
    const auto close = [&] {
        page.number = static_cast<int>(pages_.size()) + 1;
        pages_.push_back(page);
        open = false;
    };
    for (int i = 0; i < static_cast<int>(lines_.size()); ++i) {
        const double height = lines_[i].height;
        if (open && !overfull && y + lineSpacing + height <= printableHeight_) {
            y += lineSpacing + height;
            page.lastLine = i;
            continue;
        }
        if (open) close();
        page = RichTextPage{i, i, 0};
        open = true;
        y = height;
        overfull = height > printableHeight_;
    }
    if (open) close();
}

void RichTextLayout::PlaceCharacters() {
    for (const RichTextPage& page : pages_) {
        // Each page restarts at the origin, while line numbers keep running across pages.
        double y = originY_;
        for (int l = page.firstLine; l <= page.lastLine; ++l) {
            RichTextLine& line = lines_[l];
            line.page = page.number;
            double x = originX_;
            for (int i = line.firstChar; i <= line.lastChar; ++i) {
                RichTextChar& c = chars_[i];
                c.x = x;
                c.y = y;
                c.line = line.number;
                c.page = page.number;
                x += c.width + charSpacing;
            }
            y += line.height + lineSpacing;
        }
    }
}

std::vector<RichTextGlyph> RichTextLayout::PageGlyphs(int pageNumber, double sx, double sy) const {
    std::vector<RichTextGlyph> glyphs;
    // Empty before any layout, since PageCount is then 0.
    if (pageNumber < 1 || pageNumber > PageCount()) return glyphs;
    const RichTextPage& page = pages_[pageNumber - 1];
    // Pages cover consecutive lines and lines cover consecutive characters, so one index range
    // holds the page's characters.
    const int first = lines_[page.firstLine].firstChar;
    const int last = lines_[page.lastLine].lastChar;
    for (int i = first; i <= last; ++i) {
        const RichTextChar& c = chars_[i];
        const QChar unit(c.ch);
        if (IsLineBreak(c.ch) ||
            (unit.isLowSurrogate() && i > 0 && QChar(chars_[i - 1].ch).isHighSurrogate())) {
            continue;
        }
        RichTextGlyph g;
        // Scaled and truncated toward zero: x 10.7 at sx 2 gives 21.
        g.topLeft = QPointF(std::trunc(sx * c.x), std::trunc(sy * c.y));
        g.text = QString(unit);
        if (unit.isHighSurrogate() && i + 1 < static_cast<int>(chars_.size()) &&
            QChar(chars_[i + 1].ch).isLowSurrogate()) {
            g.text += QChar(chars_[i + 1].ch);
        }
        g.font = c.font;
        // Only sy scales the height, truncated: -16 at sy 1.5 gives -24, and at sy 0.3 it gives
        // -4.
        g.font.height = static_cast<int32_t>(std::trunc(c.font.height * sy));
        g.color = c.color;
        glyphs.push_back(g);
    }
    return glyphs;
}

void RichTextLayout::DrawPage(int page, double sx, double sy, QPainter* dc) const {
    if (dc == nullptr) return;
    const std::vector<RichTextGlyph> glyphs = PageGlyphs(page, sx, sy);
    if (glyphs.empty()) return;
    dc->save();
    dc->setBackgroundMode(Qt::TransparentMode);
    for (const RichTextGlyph& g : glyphs) {
        const QFont font = QFontFromLogFont(g.font, LogFontPixelHeight(g.font));
        dc->setFont(font);
        dc->setPen(ColorFromColorRef(g.color));
        // The position is the glyph's top-left corner; Qt draws from the baseline.
        const QFontMetricsF metrics(font, dc->device());
        dc->drawText(QPointF(g.topLeft.x(), g.topLeft.y() + metrics.ascent()), g.text);
    }
    dc->restore();
}

QString RichTextLayout::GetText() const {
    QString text;
    text.reserve(static_cast<qsizetype>(chars_.size()));
    for (const RichTextChar& c : chars_) {
        if (IsLineBreak(c.ch)) {
            // Each carriage return and each line feed becomes "\r\n" separately, so an added
            // "\r\n" comes back as "\r\n\r\n".
            text += QStringLiteral("\r\n");
        } else {
            text += QChar(c.ch);
        }
    }
    return text;
}

}  // namespace quorvan

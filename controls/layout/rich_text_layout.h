#pragma once
// A text whose characters may each carry their own font, set onto printed pages: every character is
// measured once when added, the text is broken into lines at line-break characters and where the
// printable width is used up, the lines are filled into pages up to the printable height, and any page
// can be drawn at a scale. Positions are screen pixels at 96 per inch; the page geometry comes from a
// PageSetup.

#include <QPointF>
#include <QSizeF>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

#include "controls/layout/page_setup.h"
#include "model/cell_layout.h"

class QPainter;

namespace quorvan {

struct RichTextChar {
    double x = 0.0;  // set by the layout
    double y = 0.0;
    double width = 0.0;  // extent in its font on the screen
    double height = 0.0;
    int32_t color = 0;  // 0x00BBGGRR
    char16_t ch = 0;
    LogFont font;
    int line = 0;  // from 1, set by the layout
    int page = 0;
};

struct RichTextLine {
    double width = 0.0;   // sum of the character widths
    double height = 0.0;  // the tallest character
    int firstChar = 0;    // indexes into the characters
    int lastChar = 0;
    int number = 0;  // from 1, running on across pages
    int page = 0;
};

struct RichTextPage {
    int firstLine = 0;  // indexes into the lines
    int lastLine = 0;
    int number = 0;  // from 1
};

// One character as a page draws it: the text (a surrogate pair is drawn whole from its first unit), the
// top-left corner in device pixels, the font with its height scaled, and the colour.
struct RichTextGlyph {
    QPointF topLeft;
    QString text;
    LogFont font;
    int32_t color = 0;
};

class RichTextLayout {
  public:
    static constexpr double kPixelsPerMm = 96.0 / 25.4;

    // The extent of a glyph (one character or one surrogate pair) in a font.
    using Measure = std::function<QSizeF(const LogFont& font, const QString& glyph)>;

    // Measures with the screen's font metrics.
    RichTextLayout();
    // Measures with the given function (a layout without a screen).
    explicit RichTextLayout(Measure measure);

    // Appends one character per UTF-16 unit of text, in that font and black, each measured; lays out
    // again when relayout is set and the text is not empty.
    void AddText(const LogFont& font, const QString& text, bool relayout);
    // Drops all characters, lines and pages.
    void Clear();
    // Stores the page set-up and derives margins, page and printable size; lays out again when
    // characters exist.
    void SetPageSetup(const PageSetup& setup);
    // Breaks the characters into lines and pages and places them.
    void Layout();
    // The glyphs of page 1..PageCount() at scale sx, sy, without line-break characters; none for any
    // other number.
    std::vector<RichTextGlyph> PageGlyphs(int page, double sx, double sy) const;
    // Draws the glyphs of a page in their fonts and colours on a transparent background.
    void DrawPage(int page, double sx, double sy, QPainter* dc) const;
    // The plain text, each carriage return or line feed given as "\r\n".
    QString GetText() const;

    int PageCount() const { return static_cast<int>(pages_.size()); }
    const std::vector<RichTextChar>& Chars() const { return chars_; }
    const std::vector<RichTextLine>& Lines() const { return lines_; }
    const std::vector<RichTextPage>& Pages() const { return pages_; }
    const PageSetup& Setup() const { return setup_; }
    double PrintableWidth() const { return printableWidth_; }
    double PrintableHeight() const { return printableHeight_; }
    QPointF Origin() const { return QPointF(originX_, originY_); }

    // Spacing between lines and between characters of a line, pixels; the next layout uses them.
    double lineSpacing = 0.0;
    double charSpacing = 0.0;

  private:
    void LayOutLines();
    void LayOutPages();
    void PlaceCharacters();

    Measure measure_;
    std::vector<RichTextChar> chars_;
    std::vector<RichTextLine> lines_;
    std::vector<RichTextPage> pages_;
    PageSetup setup_;
    double leftMargin_ = 0.0;
    double rightMargin_ = 0.0;
    double topMargin_ = 0.0;
    double bottomMargin_ = 0.0;
    double pageWidth_ = 0.0;
    double pageHeight_ = 0.0;
    double printableWidth_ = 0.0;
    double printableHeight_ = 0.0;
    double originX_ = 0.0;
    double originY_ = 0.0;
};

}  // namespace quorvan

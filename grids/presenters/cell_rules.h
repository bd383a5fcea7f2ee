#pragma once
// The paint rules of a lesson cell as plain arithmetic: which text goes in which band for each cell
// kind, which colour group a cell takes, where the yellow frame and the corner text go. The widget
// only draws what these say.

#include <QList>
#include <QRect>
#include <functional>

namespace quorvan {

// One line of a lesson cell: the text (block 0 or 1, line 0 to 2), its band, bold for the first line of
// a block, and whether it is a top line (centred horizontally from the band's top, breaking at line
// breaks) or a single line centred both ways.
struct TextBand {
    int block = 0;
    int line = 0;
    QRect rect;
    bool bold = false;
    bool topLine = false;

    bool operator==(const TextBand&) const = default;
};

// The bands of a cell of `kind` in the client rectangle `rect`; `t3Empty` and `u3Empty` tell whether
// the third text of each block is empty. Kinds other than 1 to 5 draw nothing.
QList<TextBand> LessonCellBands(int kind, const QRect& rect, bool t3Empty, bool u3Empty);

// The least distance of a lesson cell's text from the cell's top: below its black edge line.
inline constexpr int kLessonTextTop = 2;

// The bands of a cell whose lines each need a band at least `room(line)` pixels high (to show their
// glyphs whole at the least size): a block with a lower band keeps its first lines, as many as its
// height holds at what each needs, and shares the height left over equally among them; the last lines
// go first, and a block too low for its first line shows none. Such a block may reach up to `top` (a
// margin above its first band gives way before a line does).
QList<TextBand> ReadableBands(const QList<TextBand>& bands, const std::function<int(const TextBand&)>& room,
                              int top);

// Where a lesson cell's icons go and the part of it left to the texts. Each icon is a square of 32
// pixels, smaller in a cell too low or narrow for it (the cell's height less 2 pixels above and below,
// at most a quarter of its width), 2 pixels below the cell's top: the padlock 2 pixels in from the left
// edge (from the right edge with `padlockAtRight`), the copy icon 2 pixels in from the right edge. The
// texts lie beside the icons, one pixel clear of them, so no icon covers a text.
struct LessonCellIcons {
    QRect padlock;  // empty when the lesson is not locked
    QRect copy;     // empty when the lesson is no copy
    QRect text;
};
LessonCellIcons LessonIconLayout(const QRect& rect, bool locked, bool copied, bool padlockAtRight);

// The colour group of a lesson cell (the index of the lesson-cell styles): disabled → disabled group;
// selected → selected group; otherwise by mark (0 normal, 2 may be a target, 3 may not, 4 selected).
int LessonStyleGroup(bool enabled, int selected, int mark);
// The colour group of an enabled, unselected cell with the mark.
int LessonMarkGroup(int mark);
// A disabled cell never shows the frame; otherwise hover or selection show it.
bool LessonShowsFrame(bool enabled, bool hover, int selected);
// The four bands of the three-pixel frame inside the rectangle.
QList<QRect> FrameBands(const QRect& rect);
// Where the corner text goes.
QRect CornerTextRect(const QRect& rect);

}  // namespace quorvan

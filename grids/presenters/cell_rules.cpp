/*
 * Turns a lesson cell's rectangle and state into the geometry and style numbers the drawing code
 * follows. LessonCellBands splits a cell into text bands by kind. ReadableBands may then re-space
 * those bands when a line lacks the height it needs. LessonIconLayout places the icons and narrows
 * the text area around them. No state is kept between calls.
 */
#include "grids/presenters/cell_rules.h"

#include <algorithm>
#include <cmath>

#include "grids/presenters/grid_math.h"
#include "model/appearance_settings.h"

namespace quorvan {

namespace {

// Builds a rectangle from its left, top, right and bottom edges, with right and bottom exclusive,
// matching the callers' r = left + width and b = top + height.
QRect Edges(int l, int t, int r, int b) { return QRect(l, t, r - l, b - t); }

// Bands of one column for a block: band 1 from `top`, then band 2 and, with a third text, band 3.
void Column(QList<TextBand>& out, int block, int l, int r, int top, int t, int b, int h, bool thirdEmpty,
            bool topFirst, bool skipSecond = false) {
    // Band 1 ends at a share of the height measured from t, not from `top`. With h = 100 and a
    // third text, band 1 ends at t + Trunc(40), band 2 at t + 40 + Trunc(30) and band 3 at b - 1.
    // Without a third text, band 2 runs on to b - 1.
    const int end1 = thirdEmpty ? t + Trunc(11.0 * h / 18.0) : t + Trunc(0.4 * h);
    out.append({block, 0, Edges(l, top, r, end1), true, topFirst});
    const int end2 = thirdEmpty ? b - 1 : end1 + Trunc(0.3 * h);
    if (!skipSecond) out.append({block, 1, Edges(l, end1, r, end2), false, false});
    if (!thirdEmpty) out.append({block, 2, Edges(l, end2, r, b - 1), false, false});
}

}  // namespace

QList<TextBand> LessonCellBands(int kind, const QRect& rect, bool t3Empty, bool u3Empty) {
    const int l = rect.left();
    const int t = rect.top();
    const int r = rect.left() + rect.width();
    const int b = rect.top() + rect.height();
    const int w = r - l;
    const int h = b - t;
    QList<TextBand> out;
    switch (kind) {
        case 1:
        case 5:
            Column(out, 0, l, r, t + 5, t, b, h, t3Empty, true);
            break;
        case 2:
            Column(out, 0, l, r, t + 2, t, b, h, t3Empty, false);
            break;
        case 3:
            // Kind 3 is two columns: block 0 on the left and block 1 on the right, each with its
            // own third-text flag.
            Column(out, 0, l, r - w / 2, t, t, b, h, t3Empty, false);
            Column(out, 1, l + w / 2, r, t, t, b, h, u3Empty, false);
            break;
        case 4: {
            const int end1 = t3Empty ? b - 2 : t + Trunc(11.0 * h / 18.0);
            out.append({0, 0, Edges(l + 2, t + 2, r - 2, end1), true, false});
            if (!t3Empty) out.append({0, 2, Edges(l + 2, end1, r - 2, b - 1), false, false});
            break;
        }
        // Any other kind yields an empty list, so nothing is drawn.
        default:
            break;
    }
    return out;
}

QList<TextBand> ReadableBands(const QList<TextBand>& bands, const std::function<int(const TextBand&)>& room,
                              int top) {
    QList<TextBand> out;
    // Bands of any block other than 0 and 1 are dropped from the result.
    for (int block = 0; block < 2; ++block) {
        QList<TextBand> lines;
        QList<int> rooms;
        for (const TextBand& band : bands) {
            if (band.block != block) continue;
            lines.append(band);
            rooms.append(std::max(room(band), 1));
        }
        if (lines.isEmpty()) continue;
        bool squeezed = false;
        for (int i = 0; i < lines.size(); ++i) squeezed = squeezed || lines[i].rect.height() < rooms[i];
        // A block whose bands are all tall enough keeps its original geometry.
        if (!squeezed) {
            out.append(lines);
            continue;
        }
        const int from = std::min(top, lines.first().rect.top());
        const int height = lines.last().rect.top() + lines.last().rect.height() - from;
        // The most first lines whose needs the height holds; none in a block too low for its first line.
        int kept = 0;
        int need = 0;
        while (kept < lines.size() && need + rooms[kept] <= height) need += rooms[kept++];
        const int spare = height - need;
        int y = from;
        for (int i = 0; i < kept; ++i) {
            TextBand band = lines[i];
            // Integer shares of the spare height that add up to exactly `spare`: with needs of 20
            // and 20 and a spare of 7, the lines get 23 and 24. With kept at 0 this loop never
            // runs, so there is no division by zero.
            const int h = rooms[i] + spare * (i + 1) / kept - spare * i / kept;
            band.rect = Edges(band.rect.left(), y, band.rect.left() + band.rect.width(), y + h);
            out.append(band);
            y += h;
        }
    }
    return out;
}

LessonCellIcons LessonIconLayout(const QRect& rect, bool locked, bool copied, bool padlockAtRight) {
    constexpr int kIcon = 32;
    constexpr int kInset = 2;
    const int l = rect.left();
    const int t = rect.top();
    const int r = rect.left() + rect.width();
    const int b = rect.top() + rect.height();
    // The icon side is the least of 32, the height less 4, and a quarter of the width. A 100 by 20
    // cell gets 16-pixel icons; a cell 4 pixels high gets none.
    const int side = std::max(0, std::min({kIcon, rect.height() - 2 * kInset, rect.width() / 4}));
    LessonCellIcons icons;
    int textLeft = l;
    int textRight = r;
    if (locked && side > 0) {
        const int x = padlockAtRight ? r - kInset - side : l + kInset;
        icons.padlock = QRect(x, t + kInset, side, side);
        if (padlockAtRight)
            textRight = std::min(textRight, x - 1);
        else
            textLeft = x + side + 1;
    }
    if (copied && side > 0) {
        // Next to a right-hand padlock at x, textRight is x - 1, so the copy icon starts at x - 2
        // - side.
        const int x = std::min(r - kInset, textRight - 1) - side;
        icons.copy = QRect(x, t + kInset, side, side);
        textRight = std::min(textRight, x - 1);
    }
    // When the icons leave no room, the text rectangle collapses to zero width at textLeft.
    icons.text = Edges(textLeft, t, std::max(textLeft, textRight), b);
    return icons;
}

int LessonStyleGroup(bool enabled, int selected, int mark) {
    // Disabled wins over selection, and selection wins over the mark.
    if (!enabled) return CourseButtonStyles::kJinyong;
    if (selected == 1) return CourseButtonStyles::kXuanzhong;
    return LessonMarkGroup(mark);
}

int LessonMarkGroup(int mark) {
    switch (mark) {
        case 2:
            return CourseButtonStyles::kKetiao;
        case 3:
            return CourseButtonStyles::kBuketiao;
        case 4:
            return CourseButtonStyles::kXuanzhong;
        default:
            return CourseButtonStyles::kZhengchang;
    }
}

bool LessonShowsFrame(bool enabled, bool hover, int selected) { return enabled && (hover || selected == 1); }

QList<QRect> FrameBands(const QRect& rect) {
    const int l = rect.left();
    const int t = rect.top();
    const int r = rect.left() + rect.width();
    const int b = rect.top() + rect.height();
    return {Edges(l, t, r, t + 3), Edges(r - 3, t, r, b), Edges(l, t, l + 3, b), Edges(l, b - 3, r, b)};
}

QRect CornerTextRect(const QRect& rect) {
    const int t = rect.top();
    const int r = rect.left() + rect.width();
    const int w = rect.width();
    const int h = rect.height();
    // For a 90 by 60 cell, x runs from r - 30 to r - 9 and y from t + 6 to t + 26.
    return Edges(r - w / 3, t + h / 10, r - w / 10, t + h / 10 + h / 3);
}

}  // namespace quorvan

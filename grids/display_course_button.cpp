/*
 * A grid cell that shows one lesson. It keeps the content and kind it is given and paints its own
 * fill, icons, text lines, hover frame and corner label. It reports gestures by emitting Notify
 * with one CourseButtonNotify that it owns and refills on each Send. The style is read from the
 * global appearance settings on every paint, according to the cell's enabled state, selection and
 * mark. CAddDaikeCourseButton paints the same cell with another face and gives focus back to its
 * parent when the hover ends.
 */
#include "grids/display_course_button.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "grids/cell_paint.h"
#include "grids/presenters/cell_rules.h"

namespace quorvan {

CDisplayCourseButton::CDisplayCourseButton(Timeslice ts, QWidget* parent)
    : GestureCell(
          ts, kLessonCellId,
          {GridCode::kLessonLeftDown, GridCode::kLessonLeftUp, GridCode::kLessonHover, GridCode::kLessonLeave,
           GridCode::kLessonRightDown, GridCode::kLessonRightUp, GridCode::kLessonDoubleClick},
          parent),
      notify_(std::make_unique<CourseButtonNotify>()) {
    // notify_ is made once and refilled by every Send, so each Notify carries a pointer to the
    // same struct and receivers see the fields of the latest send.
    notify_->idFrom = kLessonCellId;
    course.ts = ts;
}

CDisplayCourseButton::~CDisplayCourseButton() = default;

void CDisplayCourseButton::SetCell(const CourseCellContent& content, int kind, bool repaint) {
    content_ = content;
    kind_ = kind;
    if (repaint) update();
}

QString CDisplayCourseButton::Face() const { return QStringLiteral("仿宋"); }

// x and y are overwritten only when a position is passed; otherwise they keep the earlier values.
// state likewise keeps whatever RecordDoubleClickState last stored.
void CDisplayCourseButton::Send(int code, const QPoint* pos) {
    CourseButtonNotify& n = *notify_;
    n.code = code;
    n.hwndFrom = this;
    n.idFrom = kLessonCellId;
    n.ts = ts_;
    n.button = this;
    if (pos) {
        n.x = pos->x();
        n.y = pos->y();
    }
    Q_EMIT Notify(&n);
}

// Only cells that toggle selection respond. selected flips between 0 and 1, and repaint() paints
// at once instead of queueing the paint as update() does.
void CDisplayCourseButton::OnLeftPress() {
    if (!TogglesSelection()) return;
    selected = selected ? 0 : 1;
    repaint();
}

void CDisplayCourseButton::RecordDoubleClickState(int state) { notify_->state = state; }

void CDisplayCourseButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    Paint(painter, rect());
}

void CDisplayCourseButton::Paint(QPainter& painter, const QRect& rect) const {
    const CourseButtonStyles& styles = GlobalThemeSettings().cells.buttons;
    const int l = rect.left();
    const int t = rect.top();
    const int r = rect.left() + rect.width();
    const int b = rect.top() + rect.height();

    // A black edge along the left and top; the fill inside it.
    painter.fillRect(rect, Qt::black);
    // Filling the whole rect black and then painting the fill from l + 1, t + 1 to the exclusive r
    // and b leaves a one-pixel black edge on the left and top only.
    const bool enabled = IsCellEnabled();
    const CellStyle& style = styles.styles[LessonStyleGroup(enabled, selected, mark)];
    PaintCellFill(painter, WinRect(l + 1, t + 1, r, b), style.c1, style.c2, styles.fangshi);

    // The icons beside the texts, never over them.
    const LessonCellIcons icons = LessonIconLayout(
        rect, course.lock != 0, course.copy_flag != 0 && !TogglesSelection(), TogglesSelection());
    if (!icons.padlock.isEmpty()) PaintPadlockIcon(painter, icons.padlock);
    if (!icons.copy.isEmpty()) PaintCopyIcon(painter, icons.copy);

    painter.setPen(ToQColor(style.text_color));
    const QString face = Face();
    const CellTextBlock* blocks[2] = {&content_.block1, &content_.block2};
    auto textOf = [&](int block, int line) -> const QString& {
        const CellTextBlock& k = *blocks[block];
        return line == 0 ? k.text0 : line == 1 ? k.text1 : k.text2;
    };
    // Each line 0.9 of its band high; a cell too low for its lines' glyphs whole at the least size
    // shows fewer, dropping the last ones.
    constexpr double kLineFill = 0.9;
    // leastRoom = ceil(9 / 0.9) = 10, the smallest band in which a line at 0.9 of the band reaches
    // the least size.
    const int leastRoom = static_cast<int>(std::ceil(kLeastTextPixels / kLineFill));
    // Each band needs whichever is more: 10 pixels, or the ink height of its own text at size 9 in
    // its weight.
    const QList<TextBand> bands = ReadableBands(
        LessonCellBands(kind_, icons.text, content_.block1.text2.isEmpty(), content_.block2.text2.isEmpty()),
        [&](const TextBand& band) {
            return std::max(leastRoom, LeastLineRoom(face, band.bold ? QFont::Bold : QFont::Normal,
                                                     textOf(band.block, band.line)));
        },
        t + kLessonTextTop);
    for (const TextBand& band : bands) {
        const QString& text = textOf(band.block, band.line);
        // Example: a band 20 high starts from height trunc(18.0) = 18 before fitting.
        const int height = static_cast<int>(std::trunc(kLineFill * band.rect.height()));
        DrawCellLine(
            painter, band.rect, text, face, band.bold ? QFont::Bold : QFont::Normal, height,
            band.topLine ? int(Qt::AlignHCenter | Qt::AlignTop) : int(Qt::AlignCenter | Qt::TextSingleLine));
    }

    // The yellow frame is painted after the text, so it lies over the text where the two meet.
    if (LessonShowsFrame(enabled, IsHovered(), selected))
        for (const QRect& band : FrameBands(rect)) painter.fillRect(band, QColor(255, 255, 0));

    // The corner label takes its colour from the label's tag and is drawn at 0.9 of the corner's
    // height.
    if (!content_.label.text.isEmpty()) {
        const QRect corner = CornerTextRect(rect);
        painter.setPen(ToQColor(content_.label.tag));
        DrawCellLine(painter, corner, content_.label.text, QStringLiteral("仿宋"), QFont::Normal,
                     static_cast<int>(std::trunc(0.9 * corner.height())));
    }
}

CAddDaikeCourseButton::CAddDaikeCourseButton(Timeslice ts, QWidget* parent)
    : CDisplayCourseButton(ts, parent) {}

QString CAddDaikeCourseButton::Face() const { return QStringLiteral("宋体"); }

// The base class's handling runs first; then focus goes back to the parent widget, if there is
// one.
void CAddDaikeCourseButton::OnHoverEnd() {
    GestureCell::OnHoverEnd();
    if (parentWidget()) parentWidget()->setFocus();
}

}  // namespace quorvan

/*
 * Implements the school timeslice cells and their grid. A cell shows 要排 for state 1, 不排 for state
 * 0 and, for any other state, the text the host gave it. Cells never change their own state: a
 * left press and a right release are reported with the cell's current state, timeslice and
 * position in one record the cell refills each time. The host decides and writes the result back
 * through SetButtonState or SetTimesliceState. The grid relays only those two codes, on direct
 * connections.
 */
#include "grids/school_ts_ctrl.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "grids/cell_paint.h"

namespace quorvan {

CSchoolTSButton::CSchoolTSButton(Timeslice ts, QWidget* parent)
    : GridCell(ts, kSchoolTsCellId, parent), notify_(std::make_unique<SchoolTSNotify>()) {
    notify_->idFrom = kSchoolTsCellId;
}

CSchoolTSButton::~CSchoolTSButton() = default;

QString CSchoolTSButton::ShownText() const {
    switch (state_) {
        case 1:
            return QStringLiteral("要排");
        case 0:
            return QStringLiteral("不排");
        default:
            // Any state other than 0 or 1 shows the text the host set with SetText.
            return text_;
    }
}

void CSchoolTSButton::Send(int code, QPoint pos) {
    SchoolTSNotify& n = *notify_;
    n.code = code;
    n.hwndFrom = this;
    n.idFrom = kSchoolTsCellId;
    n.x = pos.x();
    n.y = pos.y();
    n.ts = ts_;
    n.button = this;
    n.state = state_;
    Q_EMIT Notify(&n);
}

void CSchoolTSButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    // The cell is repainted before the report, so the host handler runs on a cell already
    // scheduled for painting.
    update();
    Send(GridCode::kSchoolTsLeftDown, event->position().toPoint());
}

void CSchoolTSButton::mouseReleaseEvent(QMouseEvent* event) {
    // Right clicks report on release, while left clicks report on press.
    if (event->button() == Qt::RightButton) Send(GridCode::kSchoolTsRightUp, event->position().toPoint());
}

void CSchoolTSButton::mouseDoubleClickEvent(QMouseEvent* event) {
    // The press that began the double click was reported; reporting this one too would let the host
    // toggle the cell twice.
    event->accept();
}

void CSchoolTSButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect r = rect();
    painter.fillRect(r, Qt::black);
    const ButtonStyle& styles = GlobalThemeSettings().cells.restrictions;
    // The cell reuses the restriction palette: state 1 takes kKepai, 0 takes kBukepai and any
    // other state takes kYidingpai.
    const int group = state_ == 1   ? ButtonStyle::kKepai
                      : state_ == 0 ? ButtonStyle::kBukepai
                                    : ButtonStyle::kYidingpai;
    const CellStyle& style = styles.styles[group];
    const QRect fill = r.adjusted(1, 1, 0, 0);
    PaintCellFill(painter, fill, style.c1, style.c2, styles.fangshi);

    const QString text = ShownText();
    // The text box is inset by a tenth of the fill on every side.
    const int dx = static_cast<int>(0.1 * fill.width());
    const int dy = static_cast<int>(0.1 * fill.height());
    const QRect box = fill.adjusted(dx, dy, -dx, -dy);
    // The starting line height is the box height over 1.3.
    int lh = static_cast<int>(box.height() / 1.3);
    if (!text.isEmpty() && lh > 0) {
        const QString face = QStringLiteral("黑体");
        const int n = static_cast<int>(text.size());
        const int textWidth = QFontMetrics(CellFont(face, lh)).horizontalAdvance(text);
        // a is the average character advance per pixel of line height, taken after integer
        // division by the character count. The line height shrinks so that n + 2 such characters
        // fit. Example: a box of 100 × 50 gives lh = 38; two characters 76 wide give a = 1, and 38
        // × 4 > 100, so lh becomes 25.
        const double a = static_cast<double>(textWidth / n) / lh;
        if (a > 0 && lh * (n + 2) * a > box.width())
            lh = static_cast<int>(std::trunc(box.width() / (a * (n + 2))));
        if (lh > 0) {
            painter.setPen(ToQColor(style.text_color));
            // The font never goes below kLeastTextPixels, even after shrinking.
            painter.setFont(CellFont(face, std::max(lh, kLeastTextPixels)));
            DrawElidedText(painter, box, Qt::AlignCenter | Qt::TextSingleLine, text);
        }
    }
    // The hover frame is yellow here, unlike the white one of restriction cells.
    if (IsHovered()) PaintInnerFrame(painter, r, QColor(255, 255, 0));
}

CSchoolTSCtrl::CSchoolTSCtrl(QWidget* parent) : TimesliceGrid(parent) {
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

QWidget* CSchoolTSCtrl::CreateCell(Timeslice ts, QWidget* parent) {
    auto* cell = new CSchoolTSButton(ts, parent);
    connect(
        cell, &CSchoolTSButton::Notify, this,
        [this](SchoolTSNotify* record) {
            if (record->idFrom == kSchoolTsCellId &&
                (record->code == GridCode::kSchoolTsLeftDown || record->code == GridCode::kSchoolTsRightUp))
                Q_EMIT Notify(record);
        },
        Qt::DirectConnection);
    return cell;
}

void CSchoolTSCtrl::SetButtonState(int index, int state, const QString& text, int repaint) {
    CSchoolTSButton* cell = Cell(index);
    // An index without a cell changes nothing.
    if (!cell) return;
    cell->SetState(state);
    cell->SetText(text);
    // A non-zero `repaint` schedules a paint here; otherwise the new state and text show at the
    // cell's next paint.
    if (repaint) cell->update();
}

void CSchoolTSCtrl::SetTimesliceState(int day, int period, int part, int state, const QString& text,
                                      int repaint) {
    SetButtonState(FindButton(day, period, part), state, text, repaint);
}

Timeslice CSchoolTSCtrl::GetTimesliceAt(int index) const {
    const CSchoolTSButton* cell = Cell(index);
    // An index without a cell gives a default-constructed Timeslice.
    return cell ? cell->GetTimeslice() : Timeslice();
}

}  // namespace quorvan

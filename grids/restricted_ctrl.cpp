/*
 * Implements the restriction cells and their grid. Each CRestrictedButton keeps a state from 0 to
 * 4 and one notify record that it refills for every report. A left press advances the state with
 * NextRestrictionState and reports the change (10041), then the press (10034); the menu sets a
 * state directly. The grid copies its two-state mode into each cell it creates and relays only
 * those two codes. It uses direct connections, so the host receives the cell's record
 * synchronously.
 */
#include "grids/restricted_ctrl.h"

#include <QMouseEvent>
#include <QPainter>

#include "grids/cell_paint.h"

namespace quorvan {

QString RestrictionStateText(int state) {
    switch (state) {
        case 0:
            return QStringLiteral("可排");
        case 1:
            return QStringLiteral("尽量排");
        case 2:
            return QStringLiteral("一定排");
        case 3:
            return QStringLiteral("尽量不排");
        case 4:
            return QStringLiteral("不可排");
        default:
            return QString();
    }
}

CRestrictedButton::CRestrictedButton(Timeslice ts, QWidget* parent)
    : GridCell(ts, kRestrictionCellId, parent),
      notify_(std::make_unique<CourseButtonNotify>()),
      menu_(std::make_unique<QMenu>()) {
    notify_->idFrom = kRestrictionCellId;
    // These are the menu's command ids; OnMenuCommand maps each one to its state.
    const struct {
        const char16_t* text;
        int command;
    } items[] = {
        {u"可排", 4245}, {u"不可排", 4247}, {u"一定排", 4248}, {u"尽量排", 4249}, {u"尽量不排", 4246}};
    for (const auto& item : items) {
        QAction* action = menu_->addAction(QString::fromUtf16(item.text));
        action->setData(item.command);
        const int command = item.command;
        // The command is captured by value, so each action delivers its own id.
        connect(action, &QAction::triggered, this, [this, command] { OnMenuCommand(command); });
    }
}

CRestrictedButton::~CRestrictedButton() = default;

void CRestrictedButton::SetState(int value) {
    state = value;
    update();
}

void CRestrictedButton::OnMenuCommand(int command) {
    switch (command) {
        case 4245:
            ChangeTo(0);
            break;
        case 4249:
            ChangeTo(1);
            break;
        case 4248:
            ChangeTo(2);
            break;
        case 4246:
            ChangeTo(3);
            break;
        case 4247:
            ChangeTo(4);
            break;
        default:
            break;
    }
}

void CRestrictedButton::ChangeTo(int value) {
    state = value;
    // repaint is immediate, so the cell shows its new state before any host handler runs on the
    // notification.
    repaint();
    notify_->state = state;
    // No position is given, so x and y keep the values of the last gesture that wrote them.
    Send(GridCode::kRestrictionChanged, nullptr);
}

void CRestrictedButton::Send(int code, const QPoint* pos) {
    CourseButtonNotify& n = *notify_;
    n.code = code;
    n.hwndFrom = this;
    n.idFrom = kRestrictionCellId;
    n.ts = ts_;
    n.button = this;
    n.state = state;
    if (pos) {
        n.x = pos->x();
        n.y = pos->y();
    }
    Q_EMIT Notify(&n);
}

void CRestrictedButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        // Example: in five-state mode a press on 0 reports state 4 with 10041, then 10034 with the
        // press position, both in the same record. In two-state mode 0 goes to 2 and any other
        // state goes to 0.
        ChangeTo(NextRestrictionState(state, twoState != 0));
        const QPoint pos = event->position().toPoint();
        Send(GridCode::kRestrictionLeftDown, &pos);
    } else if (event->button() == Qt::RightButton && !twoState) {
        menu_->exec(event->globalPosition().toPoint());
    }
}

void CRestrictedButton::mouseDoubleClickEvent(QMouseEvent* event) {
    // Qt delivers the second press of a double click here instead of to mousePressEvent, so a
    // double click advances the state twice in all, but only the first press reports 10034.
    if (event->button() == Qt::LeftButton) ChangeTo(NextRestrictionState(state, twoState != 0));
}

void CRestrictedButton::OnHoverEnd() {
    // When the hover ends, keyboard focus goes back to the grid holding the cell.
    if (parentWidget()) parentWidget()->setFocus();
}

void CRestrictedButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect r = rect();
    painter.fillRect(r, Qt::black);
    const bool enabled = isEnabled();
    // The colours depend on the state and on whether the cell is enabled. Disabled cells get only
    // the fill, with no text.
    const CellPaintStyle paint =
        CellPaintStyleFor(GlobalThemeSettings().cells, CellSampleKind::kRestriction, state, enabled);
    PaintCellFill(painter, r.adjusted(1, 1, 0, 0), paint.style.c1, paint.style.c2, paint.fillMode);
    if (enabled) {
        // The text size scales with the cell, and a zero height skips the text.
        const CellTextSize size = CellTextSizeFor(width(), height(), 1 / 1.5);
        if (size.height > 0) {
            painter.setPen(ToQColor(paint.style.text_color));
            const QString text = RestrictionStateText(state);
            // The font is narrowed until the text fits the cell width minus the 1-pixel border.
            painter.setFont(NarrowCellFont(QStringLiteral("仿宋"), size, text, width() - 2));
            DrawElidedText(painter, r, Qt::AlignCenter | Qt::TextSingleLine, text);
        }
    }
    if (IsHovered()) PaintInnerFrame(painter, r, Qt::white);
}

CRestrictedCtrl::CRestrictedCtrl(QWidget* parent) : TimesliceGrid(parent) {
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void CRestrictedCtrl::Build(const jgSchoolInfo& school, int twoState) {
    // CreateCell copies twoState_ into each new cell, so the mode must be stored before the cells
    // are built.
    twoState_ = twoState;
    TimesliceGrid::Build(school);
}

QWidget* CRestrictedCtrl::CreateCell(Timeslice ts, QWidget* parent) {
    auto* cell = new CRestrictedButton(ts, parent);
    cell->twoState = twoState_;
    connect(
        cell, &CRestrictedButton::Notify, this,
        [this](CourseButtonNotify* record) {
            // Only change and press reports go on to the host.
            if (record->idFrom == kRestrictionCellId && (record->code == GridCode::kRestrictionChanged ||
                                                         record->code == GridCode::kRestrictionLeftDown))
                Q_EMIT Notify(record);
        },
        Qt::DirectConnection);
    return cell;
}

void CRestrictedCtrl::SetState(int day, int period, int part, int state) {
    if (CRestrictedButton* cell = Cell(FindButton(day, period, part))) cell->SetState(state);
}

}  // namespace quorvan

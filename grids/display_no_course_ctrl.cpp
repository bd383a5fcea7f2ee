/*
 * Paints and manages the buttons of unplaced lessons. Each button shows one or two text blocks,
 * with the lesson count appended, in one of four layouts. It shrinks each line's font until the
 * text fits 0.9 of the line's width, and reports gestures through one reused UnplacedNotify.
 * CDisplayNoCourseCtrl creates the buttons in a scrolled viewport, names each with the lowest free
 * number, relays their records to the host, and lays them out again on resize and scroll. The
 * whole-school variant skips lessons it already shows and tags its records with kSchoolListMark.
 * Emptying the list during a relay defers the deletion of the buttons.
 */
#include "grids/display_no_course_ctrl.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "grids/cell_paint.h"
#include "grids/presenters/grid_math.h"
#include "platform/prompt.h"

namespace quorvan {

namespace {

const QString kHei = QStringLiteral("黑体");
const QString kFang = QStringLiteral("仿宋");

// One line of an unplaced button: a single centred line at a height shrunk to 0.9 of the line's width.
void DrawUnplacedLine(QPainter& painter, const QRect& line, const QString& text, const QString& face,
                      int height) {
    // An empty text or a height of zero or less draws nothing.
    if (text.isEmpty() || height <= 0) return;
    const int n = static_cast<int>(text.size());
    const int width = QFontMetrics(CellFont(face, height)).horizontalAdvance(text);
    // The width is measured at the asked height. When it passes 0.9 of the line width, the height
    // is scaled down in proportion. For a line width of 100 and height 20, a 5-character text
    // measuring 150 gives an average of 30 and a new height of Trunc(90 / (30/20*5)) = 12.
    if (width > Trunc(0.9 * line.width())) {
        const double average = static_cast<double>(width / n);
        if (average > 0) height = Trunc(0.9 * line.width() / (average / height * n));
    }
    if (height <= 0) return;
    // The height never goes below kLeastTextPixels; at that floor the text is handed to
    // DrawElidedText as it is.
    painter.setFont(CellFont(face, std::max(height, kLeastTextPixels)));
    DrawElidedText(painter, line, Qt::AlignCenter | Qt::TextSingleLine, text);
}

}  // namespace

CDisplayNoCourseButton::CDisplayNoCourseButton(const QString& name, int count, QWidget* parent)
    : GestureCell(Timeslice(0, 0, -1), kUnplacedCellId,
                  {GridCode::kUnplacedLeftDown, GridCode::kUnplacedLeftUp, GridCode::kUnplacedHover,
                   GridCode::kUnplacedLeave, GridCode::kUnplacedRightDown, GridCode::kUnplacedRightUp,
                   GridCode::kUnplacedDoubleClick, true, true},
                  parent),
      notify_(std::make_unique<UnplacedNotify>()),
      name_(name),
      count_(count) {
    notify_->idFrom = kUnplacedCellId;
    course_.ts = Timeslice(0, 0, -1);
}

CDisplayNoCourseButton::~CDisplayNoCourseButton() = default;

void CDisplayNoCourseButton::SetContent(int layout, const UnplacedCellText& text, const jgCourseAll& lesson) {
    layout_ = layout;
    text_ = text;
    course_ = lesson;
    // The lesson's own timeslice is replaced, so a lesson held by this button never carries a grid
    // position.
    course_.ts = Timeslice(0, 0, -1);
    update();
}

void CDisplayNoCourseButton::Send(int code, const QPoint* pos) {
    // One record per button is refilled on every send, so a receiver must read it during the emit.
    // x and y keep their last values when no position is given, and list_mark starts at 0 for
    // Relay to set.
    UnplacedNotify& n = *notify_;
    n.code = code;
    n.hwndFrom = this;
    n.idFrom = kUnplacedCellId;
    n.ts = ts_;
    n.button = this;
    n.name = name_;
    n.list_mark = 0;
    if (pos) {
        n.x = pos->x();
        n.y = pos->y();
    }
    Q_EMIT Notify(&n);
}

void CDisplayNoCourseButton::RecordDoubleClickState(int state) { notify_->state = state; }

void CDisplayNoCourseButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const CourseButtonStyles& styles = GlobalThemeSettings().cells.buttons;
    // A selected button takes the kXuanzhong style; every other button takes kZhengchang.
    const CellStyle& style =
        styles.styles[selected ? CourseButtonStyles::kXuanzhong : CourseButtonStyles::kZhengchang];
    const QRect r = rect();
    PaintCellFill(painter, r, style.c1, style.c2, styles.fangshi);

    painter.setPen(ToQColor(style.text_color));
    const int L = 0, T = 0, R = width(), B = height();
    const int h = B - T;
    // The height is split 40%, 30% and the rest among the three lines. A 50-pixel button gives t1
    // = 20 and t2 = 15, so the lines span 0–20, 20–35 and 35–49 (layout 1 starts its first line at
    // 5).
    const int t1 = Trunc(0.4 * h);
    const int t2 = Trunc(0.3 * h);
    const QString countText = QStringLiteral("(%1节)").arg(count_);
    const CellTextBlock& a = text_.block1;
    const CellTextBlock& b = text_.block2;
    auto line = [&](int l, int top, int rr, int bottom, const QString& text, const QString& face,
                    double factor) {
        const QRect rect = WinRect(l, top, rr, bottom);
        DrawUnplacedLine(painter, rect, text, face, Trunc(rect.height() * factor));
    };
    // Layouts 1 and 2 show one block in three lines. Layout 3 puts block 1 on the left half and
    // block 2 on the right. Layout 4 shows text0 and then text2 with the count. Any other value
    // paints only the fill and the frame.
    switch (layout_) {
        case 1:
            line(L, T + 5, R, T + t1, a.text0, kHei, 0.9);
            line(L, T + t1, R, T + t1 + t2, a.text1, kFang, 1 / 1.2);
            line(L, T + t1 + t2, R, B - 1, a.text2 + countText, kFang, 1 / 1.2);
            break;
        case 2:
            line(L, T + 2, R, T + t1, a.text0, kHei, 1 / 1.3);
            line(L, T + t1, R, T + t1 + t2, a.text1, kFang, 0.9);
            line(L, T + t1 + t2, R, B - 1, a.text2 + countText, kFang, 1 / 1.2);
            break;
        case 3: {
            const int mid = (R - L) / 2;
            const CellTextBlock* blocks[2] = {&a, &b};
            for (int c = 0; c < 2; ++c) {
                const int l = c == 0 ? L : L + mid;
                const int rr = c == 0 ? R - mid : R;
                line(l, T, rr, T + t1, blocks[c]->text0, kHei, 1 / 1.25);
                line(l, T + t1, rr, T + t1 + t2, blocks[c]->text1, kFang, 1 / 1.25);
                line(l, T + t1 + t2, rr, B - 1, blocks[c]->text2 + countText, kFang, 1 / 1.2);
            }
            break;
        }
        case 4: {
            // With h = 36, Trunc(0.6111111111111112 * 36) = 22, so split = 14: text0 takes the top
            // 14 pixels and the rest holds text2 with the count.
            const int split = B - Trunc(0.6111111111111112 * h);
            line(L + 2, T + 2, R - 2, split, a.text0, kHei, 0.9);
            line(L, split, R, B - 1, a.text2 + countText, kFang, 1 / 1.2);
            break;
        }
        default:
            break;
    }

    // A hovered or selected button gets a yellow inner frame; otherwise a raised bevel is drawn,
    // white at top-left and black at bottom-right.
    if (IsHovered() || selected) {
        PaintInnerFrame(painter, r, QColor(255, 255, 0));
    } else {
        painter.setPen(Qt::white);
        painter.drawLine(L, T, R, T);
        painter.drawLine(L, T, L, B - 1);
        painter.setPen(Qt::black);
        painter.drawLine(R - 1, T + 1, R - 1, B);
        painter.drawLine(L, B - 1, R, B - 1);
    }
}

CDisplayNoCourseCtrl::CDisplayNoCourseCtrl(QWidget* parent) : CDisplayNoCourseCtrl(false, parent) {}

CDisplayNoCourseCtrl::CDisplayNoCourseCtrl(bool wholeSchool, QWidget* parent)
    : ZovScrollWnd(parent), wholeSchool_(wholeSchool) {
    setFrameShape(QFrame::NoFrame);
}

// Destruction goes through RemoveAllButtons, so a button still inside a relay is deleted later
// rather than at once.
CDisplayNoCourseCtrl::~CDisplayNoCourseCtrl() { RemoveAllButtons(); }

bool CDisplayNoCourseCtrl::Create(const QString& title, QWidget* host, const QRect& rect) {
    // Until Create has set host_, Relay drops every record.
    host_ = host;
    const bool ok = ZovScrollWnd::Create(title, host, rect);
    ResetScrollSizes();
    return ok;
}

int CDisplayNoCourseCtrl::AddCourseButton(int count, int layout, const UnplacedCellText& text,
                                          const jgCourseAll& lesson) {
    // The whole-school list shows each lesson once; a lesson already shown returns 0 without
    // adding a button.
    if (wholeSchool_ && shown_.Contains(lesson)) return 0;
    // Names are numbers, the lowest not yet in names_, below the list's limit and searched from
    // freeFrom_. A negative result means no name was free.
    const int name =
        LowestFreeName(names_, wholeSchool_ ? kSchoolListNameLimit : kClassListNameLimit, freeFrom_);
    if (name < 0) {
        // With a prompt set, the error goes through it; otherwise a message box shows it, with
        // CRLF turned into "\n".
        if (prompt_)
            prompt_->Message(UnplacedListFullText(), QString(), PromptIcon::kError);
        else
            QMessageBox::critical(
                this, QString(),
                UnplacedListFullText().replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        return -1;
    }
    auto* button = new CDisplayNoCourseButton(QString::number(name), count, viewport());
    button->SetContent(layout, text, lesson);
    connect(button, &CDisplayNoCourseButton::Notify, this, &CDisplayNoCourseCtrl::Relay,
            Qt::DirectConnection);
    button->show();
    names_.insert(name);
    // freeFrom_ advances only past the name just taken. Names are released only all at once, by
    // RemoveAllButtons.
    if (name == freeFrom_) ++freeFrom_;
    if (wholeSchool_) shown_.Insert(lesson);
    buttons_.append(button);
    // The button's index is returned; the button gets its place only when LayoutButtons runs.
    return static_cast<int>(buttons_.size()) - 1;
}

void CDisplayNoCourseCtrl::LayoutButtons() {
    // This turns painting back on after RemoveAllButtons turned it off, so a refill shows once it
    // is laid out.
    viewport()->setUpdatesEnabled(true);
    const UnplacedLayout layout =
        LayoutUnplaced(static_cast<int>(buttons_.size()), viewport()->size(), ScrollPosition());
    for (int i = 0; i < buttons_.size(); ++i)
        if (buttons_[i]->geometry() != layout.buttons[i]) buttons_[i]->setGeometry(layout.buttons[i]);
    const QPoint before = ScrollPosition();
    SetScrollSizes(layout.content.width(), layout.content.height());
    if (ScrollPosition() != before) {
        const UnplacedLayout again =
            LayoutUnplaced(static_cast<int>(buttons_.size()), viewport()->size(), ScrollPosition());
        for (int i = 0; i < buttons_.size(); ++i) buttons_[i]->setGeometry(again.buttons[i]);
    }
}

void CDisplayNoCourseCtrl::RemoveAllButtons() {
    // A refill follows: the list repaints once, when its buttons are laid out.
    viewport()->setUpdatesEnabled(false);
    while (!buttons_.isEmpty()) {
        CDisplayNoCourseButton* button = buttons_.takeLast();
        // relaying_ is non-zero while Relay is emitting, so the sender may still be on the stack.
        if (relaying_) {
            // The sending button is still in its handler: it goes once the notification has returned.
            button->hide();
            // Disconnected, a deferred button can send nothing more before it is deleted.
            button->disconnect();
            button->deleteLater();
        } else {
            delete button;
        }
    }
    names_.clear();
    freeFrom_ = 0;
    shown_.Clear();
    // The whole-school list keeps its scroll sizes.
    if (!wholeSchool_) ResetScrollSizes();
}

void CDisplayNoCourseCtrl::Relay(UnplacedNotify* record) {
    if (record->idFrom != kUnplacedCellId) return;
    // Only codes from kUnplacedLeftDown to kUnplacedRightUp pass, with 6036 excepted.
    if (record->code < GridCode::kUnplacedLeftDown || record->code > GridCode::kUnplacedRightUp ||
        record->code == 6036)
        return;
    if (!host_) return;
    // The whole-school tag goes both into the record and into the signal's second argument; the
    // class list sends 0.
    if (wholeSchool_) record->list_mark = kSchoolListMark;
    // The counter allows nested relays, so a handler that empties the list, even from within
    // another relay, still defers the deletion of the sender.
    ++relaying_;
    Q_EMIT Notify(record, wholeSchool_ ? kSchoolListMark : 0);
    --relaying_;
}

void CDisplayNoCourseCtrl::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    // Only the background is painted here; the buttons paint themselves.
    PaintGridBackground(painter, viewport()->rect());
}

void CDisplayNoCourseCtrl::resizeEvent(QResizeEvent* event) {
    ZovScrollWnd::resizeEvent(event);
    viewport()->update();
    // A new viewport size changes the layout, so the buttons are placed again.
    LayoutButtons();
}

// The buttons are placed from the scroll position, so scrolling lays them out again instead of
// shifting the viewport's pixels.
void CDisplayNoCourseCtrl::scrollContentsBy(int, int) {
    LayoutButtons();
    viewport()->update();
}

void CDisplayNoCourseCtrl::closeEvent(QCloseEvent* event) {
    // Closing only hides the list; its buttons stay.
    event->ignore();
    hide();
}

// The whole-school list skips lessons it already shows and tags what it relays with
// kSchoolListMark.
CDisplayNoCourseCtrl_all::CDisplayNoCourseCtrl_all(QWidget* parent) : CDisplayNoCourseCtrl(true, parent) {}

}  // namespace quorvan

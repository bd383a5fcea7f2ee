#include "controls/zov_form_view.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHeaderView>
#include <QLayout>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QTimer>
#include <QTreeView>
#include <QWheelEvent>
#include <algorithm>

#include "controls/theme_images.h"
#include "controls/zov_dialog.h"
#include "model/appearance_settings.h"

namespace quorvan {

namespace {

constexpr int kFormScrollStep = 20;
constexpr int kLeastListRows = 4;

// The height of a list that shows `kLeastListRows` rows below its header, whatever its scroll bars do.
int LeastListHeight(const QAbstractItemView& list) {
    int row = std::max(list.sizeHintForRow(0), list.fontMetrics().lineSpacing() + 6);
    int header = 0;
    if (const auto* tree = qobject_cast<const QTreeView*>(&list)) {
        if (!tree->isHeaderHidden()) header = tree->header()->sizeHint().height();
    } else if (const auto* table = qobject_cast<const QTableView*>(&list)) {
        row = std::max(row, table->verticalHeader()->defaultSectionSize());
        if (!table->horizontalHeader()->isHidden()) header = table->horizontalHeader()->sizeHint().height();
    }
    const int bar = list.horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff
                        ? 0
                        : list.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &list);
    return 2 * list.frameWidth() + header + kLeastListRows * row + bar;
}

}  // namespace

CZovFormView::CZovFormView(QWidget* parent) : QWidget(parent), toolTip_(this) {
    // With the system look the platform's window colour shows; the themed paint covers it otherwise.
    setAutoFillBackground(true);
    // The scroll bars are no part of the form's layout: they lie over its right and bottom edges.
    hBar_ = new QScrollBar(Qt::Horizontal, this);
    vBar_ = new QScrollBar(Qt::Vertical, this);
    for (QScrollBar* bar : {hBar_, vBar_}) {
        bar->hide();
        bar->setFocusPolicy(Qt::NoFocus);
        bar->setSingleStep(kFormScrollStep);
        connect(bar, &QScrollBar::valueChanged, this, [this] { PlaceLayoutArea(); });
    }
}

CZovFormView::~CZovFormView() { StopEventRelay(); }

void CZovFormView::StopEventRelay() {
    if (!relaying_) return;
    qApp->removeEventFilter(this);
    relaying_ = false;
}

QPoint CZovFormView::ScrollPosition() const { return QPoint(hBar_->value(), vBar_->value()); }

QSize CZovFormView::sizeHint() const {
    const QLayout* laid = AreaLayout();
    const QSize own = laid != nullptr ? laid->sizeHint() : QWidget::sizeHint();
    return own.isValid() ? own.expandedTo(minimumArea_) : minimumArea_;
}

QLayout* CZovFormView::AreaLayout() const { return content_ != nullptr ? content_->layout() : layout(); }

void CZovFormView::AdoptLayout() {
    if (content_ != nullptr || layout() == nullptr) return;
    // The layout and the controls it holds move onto the layout area, a transparent child that the
    // scroll bars move; controls the form placed itself stay where they are.
    content_ = new QWidget(this);
    content_->setObjectName(QStringLiteral("layoutArea"));
    content_->setLayout(layout());
    content_->lower();
    content_->show();
    placed_ = QRect();
}

QSize CZovFormView::minimumSizeHint() const {
    const int extent = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    return QSize(3 * extent, 3 * extent);
}

void CZovFormView::TakeMinimumSize() {
    const QSize asked = minimumSize();
    if (asked.isNull()) return;
    minimumArea_ = asked;
    setMinimumSize(0, 0);
    updateGeometry();
}

void CZovFormView::KeepListsTall() {
    if (content_ == nullptr) return;
    // A list in the form's layout is never squeezed below a few rows: the form scrolls instead. Lists
    // of popups (a combo box's) belong to other windows and are left alone, as are the lists' headers.
    for (QAbstractItemView* list : content_->findChildren<QAbstractItemView*>()) {
        if (qobject_cast<QHeaderView*>(list) != nullptr || list->window() != window()) continue;
        const int least = LeastListHeight(*list);
        if (list->minimumHeight() < least && list->maximumHeight() >= least) list->setMinimumHeight(least);
    }
}

void CZovFormView::UpdateScrolling() {
    if (updating_) return;
    updating_ = true;
    TakeMinimumSize();
    AdoptLayout();
    KeepListsTall();
    QSize least = minimumArea_;
    if (content_ != nullptr) least = least.expandedTo(content_->minimumSizeHint());
    // Lines that wrap (the help lines) take more height the narrower the area: the height the area
    // needs is the least its layout takes at the width it is given.
    const QLayout* laid = content_ != nullptr ? content_->layout() : nullptr;
    auto needAt = [&](int visibleWidth) {
        QSize need = least;
        if (laid != nullptr && laid->hasHeightForWidth())
            need.setHeight(std::max(need.height(),
                                    laid->totalMinimumHeightForWidth(std::max(need.width(), visibleWidth))));
        return need;
    };
    const int extent = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    // A bar along one edge narrows the other direction's visible part: two passes settle both.
    bool horizontal = false;
    bool vertical = false;
    for (int pass = 0; pass < 2; ++pass) {
        horizontal = least.width() > width() - (vertical ? extent : 0);
        vertical = needAt(width() - (vertical ? extent : 0)).height() > height() - (horizontal ? extent : 0);
    }
    const QSize visible(std::max(0, width() - (vertical ? extent : 0)),
                        std::max(0, height() - (horizontal ? extent : 0)));
    area_ = needAt(visible.width()).expandedTo(visible);
    hBar_->setRange(0, area_.width() - visible.width());
    hBar_->setPageStep(std::max(1, visible.width()));
    vBar_->setRange(0, area_.height() - visible.height());
    vBar_->setPageStep(std::max(1, visible.height()));
    hBar_->setGeometry(0, height() - extent, visible.width(), extent);
    vBar_->setGeometry(width() - extent, 0, extent, visible.height());
    hBar_->setVisible(horizontal);
    vBar_->setVisible(vertical);
    hBar_->raise();
    vBar_->raise();
    updating_ = false;
    PlaceLayoutArea();
}

void CZovFormView::PlaceLayoutArea() {
    if (updating_) return;
    const QRect placed(QPoint(-hBar_->value(), -vBar_->value()), area_);
    if (placed == placed_) return;
    placed_ = placed;
    if (content_ != nullptr) content_->setGeometry(placed);
    LayoutAreaMoved();
}

void CZovFormView::SetMinimumLayoutArea(QSize size) {
    if (size == minimumArea_) return;
    minimumArea_ = size;
    UpdateScrolling();
}

void CZovFormView::EnsureVisible(const QWidget* descendant) {
    if (descendant == nullptr || !isAncestorOf(descendant)) return;
    const QRect r(descendant->mapTo(this, QPoint(0, 0)), descendant->size());
    const int visibleWidth = hBar_->pageStep();
    const int visibleHeight = vBar_->pageStep();
    auto scroll = [](QScrollBar* bar, int from, int to, int visible) {
        if (to > visible)
            bar->setValue(bar->value() + std::min(to - visible, from));
        else if (from < 0)
            bar->setValue(bar->value() + from);
    };
    if (hBar_->isVisible()) scroll(hBar_, r.left(), r.right() + 1, visibleWidth);
    if (vBar_->isVisible()) scroll(vBar_, r.top(), r.bottom() + 1, visibleHeight);
}

bool CZovFormView::event(QEvent* event) {
    switch (event->type()) {
        case QEvent::Resize:
        case QEvent::Polish:
        case QEvent::ParentChange:
            // Before the form's own handling, so that a form placing its controls on a resize finds
            // the layout area set.
            UpdateScrolling();
            break;
        case QEvent::Show:
            UpdateScrolling();
            // The form fills its lists after it is shown; their rows then set the lists' least heights.
            QTimer::singleShot(0, this, [this] { UpdateScrolling(); });
            // Events of every widget pass the application's filter while the form shows; those of this
            // form and its descendants are relayed to the tooltip. Installed only now, so a subclass's
            // eventFilter never runs before the subclass is complete.
            if (!relaying_) {
                qApp->installEventFilter(this);
                relaying_ = true;
            }
            break;
        case QEvent::Hide:
            StopEventRelay();
            break;
        default:
            break;
    }
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::LayoutRequest) UpdateScrolling();
    return handled;
}

void CZovFormView::paintEvent(QPaintEvent* event) {
    const ThemeSettings& theme = GlobalThemeSettings();
    if (theme.is_xitong != 0) {
        QWidget::paintEvent(event);
        return;
    }
    // The widget is painted off-screen by the backing store: white first, then the background.
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    PaintThemedClient(painter, rect(), GlobalThemeImages().formBackground, theme.form.color1,
                      theme.form.color2);
}

void CZovFormView::wheelEvent(QWheelEvent* event) {
    // A wheel turn that no control took scrolls the form: vertically when it can, else sideways.
    const bool sideways = event->angleDelta().x() != 0 || !vBar_->isVisible();
    QScrollBar* bar = sideways ? hBar_ : vBar_;
    if (bar->isVisible()) {
        QApplication::sendEvent(bar, event);
        return;
    }
    QWidget::wheelEvent(event);
}

bool CZovFormView::focusNextPrevChild(bool next) {
    const bool moved = QWidget::focusNextPrevChild(next);
    if (moved) EnsureVisible(focusWidget());
    return moved;
}

bool CZovFormView::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseMove:
        case QEvent::Enter:
        case QEvent::Leave:
        case QEvent::MouseButtonPress:
            if (watched->isWidgetType()) {
                auto* widget = static_cast<QWidget*>(watched);
                if (widget == this || isAncestorOf(widget)) toolTip_.RelayEvent(watched, event);
            }
            break;
        default:
            break;
    }
    return false;
}

}  // namespace quorvan

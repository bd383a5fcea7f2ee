/*
 * Builds, places and tears down the pieces of a timeslice grid. Build copies the school record,
 * destroys any earlier pieces, derives the shape and creates every piece as a child of the
 * viewport, asking the derived grid for each cell. Layout then places all of them from one
 * computed set of rectangles, and resize and scroll events call it again while built_ is set.
 * DestroyCells deletes labels at once but cells with deleteLater, and clears built_ so later
 * layouts and scrolls place nothing until the next Build.
 */
#include "grids/timeslice_grid.h"

#include <QApplication>
#include <QFontInfo>
#include <QPainter>
#include <algorithm>

#include "grids/cell_paint.h"
#include "grids/grid_headers.h"
#include "grids/presenters/grid_math.h"

namespace quorvan {

namespace {

// Deletes the piece and nulls the member, so a second DestroyCells, and the null checks in Build
// and Layout, see it gone.
template <class W>
void Forget(W*& widget) {
    delete widget;
    widget = nullptr;
}

// Deletes from the back until the list is empty, leaving it ready for the next Build's appends.
template <class W>
void ForgetAll(QList<W*>& widgets) {
    while (!widgets.isEmpty()) delete widgets.takeLast();
}

}  // namespace

TimesliceGrid::TimesliceGrid(QWidget* parent) : ZovScrollWnd(parent) {
    setFrameShape(QFrame::NoFrame);
    // The viewport is not filled automatically; paintEvent paints its background through
    // PaintBackground.
    viewport()->setAutoFillBackground(false);
}

TimesliceGrid::~TimesliceGrid() { DestroyCells(); }

void TimesliceGrid::Build(const jgSchoolInfo& school) {
    school_ = school;
    // Destroying first also clears shape_.cells and built_, so only the shape computed next is
    // followed by the new pieces.
    DestroyCells();
    shape_ = GridShapeOf(school);
    QWidget* host = viewport();
    corner_ = new CHeadStatic(host);
    for (const jgXingqiInfo& day : shape_.days) {
        headers_.append(new CRestrictedStatic(day.quancheng, true, host));
        headers_.last()->SetShortText(WeekdayShortName(day));
    }
    for (int part = 0; part < 4; ++part) {
        // A part with no periods gets no part label and no period labels; its slot stays null and
        // its list empty, which Layout and the show loop rely on.
        if (shape_.periods[part] <= 0) continue;
        partLabels_[part] = new CRestrictedStatic(PartLabelText(part), PartLabelHorizontal(part), host);
        for (int i = 1; i <= shape_.PeriodLabelCount(part); ++i) {
            auto* label = new CRestrictedStatic(PeriodLabelText(i), true, host);
            label->SetLeastTextHeight(PeriodLabelTextHeight());
            periodLabels_[part].append(label);
        }
    }
    if (shape_.HasNoonSeparator()) noonSeparator_ = new CRestrictedStatic(QString(), true, host);
    if (shape_.HasEveningSeparator()) eveningSeparator_ = new CRestrictedStatic(QString(), true, host);
    cells_.reserve(shape_.cells.size());
    const TimesliceSet& open = school.timeslice_info;
    for (const Timeslice& ts : shape_.cells) {
        QWidget* cell = CreateCell(ts, host);
        // A cell is disabled only when the grid does not enable every cell and the school's set
        // lacks its timeslice. cells_ keeps the order of shape_.cells, which is the order of
        // rects.cells and of FindButton's indices.
        if (!EnablesEveryCell() && !open.Contains(ts)) cell->setEnabled(false);
        cells_.append(cell);
    }
    // Set before Layout, which returns at once while it is false.
    built_ = true;
    Layout();
    // Shown once placed, so the first paint sees every piece where it belongs.
    corner_->show();
    for (QWidget* w : headers_) w->show();
    for (int part = 0; part < 4; ++part) {
        if (partLabels_[part]) partLabels_[part]->show();
        for (QWidget* w : periodLabels_[part]) w->show();
    }
    if (noonSeparator_) noonSeparator_->show();
    if (eveningSeparator_) eveningSeparator_->show();
    for (QWidget* w : cells_) w->show();
}

void TimesliceGrid::Layout() {
    if (!built_) return;
    const GridVariant variant = Variant();
    GridRects rects;
    // The bars the content needs may take room from the viewport or give it back, and move the position
    // (the content shrank): place from what they leave, once it holds still.
    for (int pass = 0; pass < 3; ++pass) {
        const QSize client = viewport()->size();
        const QPoint at = variant.fixed ? QPoint() : ScrollPosition();
        rects = LayoutGrid(shape_, client, at, variant);
        // A fixed grid is placed at the origin in the viewport as it is, with no scroll sizes set,
        // so one pass does.
        if (variant.fixed) break;
        SetScrollSizes(rects.content.width(), rects.content.height());
        // Stops once setting the scroll sizes left viewport size and position unchanged; otherwise
        // the third pass's rectangles are used as they are.
        if (viewport()->size() == client && ScrollPosition() == at) break;
    }
    corner_->setGeometry(rects.corner);
    // headers_ and rects.headers both follow shape_.days, so their indices match.
    for (int i = 0; i < headers_.size(); ++i) headers_[i]->setGeometry(rects.headers[i]);
    for (int part = 0; part < 4; ++part) {
        if (partLabels_[part]) partLabels_[part]->setGeometry(rects.partLabels[part]);
        for (int i = 0; i < periodLabels_[part].size(); ++i)
            periodLabels_[part][i]->setGeometry(rects.periodLabels[part][i]);
    }
    if (noonSeparator_) noonSeparator_->setGeometry(rects.noonSeparator);
    if (eveningSeparator_) eveningSeparator_->setGeometry(rects.eveningSeparator);
    for (int i = 0; i < cells_.size(); ++i) cells_[i]->setGeometry(rects.cells[i]);
    AfterLayout();
}

QSize TimesliceGrid::MinimumContentSize() const { return GridMinimumSize(shape_, Variant(), built_); }

int TimesliceGrid::ReadableLabelTextHeight(int rowHeight) {
    // With a 14-pixel program font, rows of 20 give min(14, 12) = 12 and rows of 40 give min(14,
    // 24) = 14.
    return std::min(QFontInfo(QApplication::font()).pixelSize(), Trunc(rowHeight * 0.6));
}

GridVariant TimesliceGrid::WithReadablePeriodLabels(GridVariant variant) const {
    // The widest label belongs to the largest period count of any part; the 1 makes a grid with no
    // periods measure the label of period 1.
    const int periods =
        std::max({shape_.periods[0], shape_.periods[1], shape_.periods[2], shape_.periods[3], 1});
    variant.periodLabelWidth = LabelWidthFor(PeriodLabelText(periods), PeriodLabelTextHeight());
    return variant;
}

int TimesliceGrid::CalcHeight(const jgSchoolInfo& school, int rowHeight) const {
    GridShape shape = GridShapeOf(school);
    int height = GridHeightFor(shape, rowHeight, false);
    // The shape comes from the given record, but separators are counted from this grid's pieces as
    // built now. Each adds rowHeight scaled by kSeparatorRatio / kPeriodRowRatio, truncated by the
    // cast.
    const int separators = (noonSeparator_ ? 1 : 0) + (eveningSeparator_ ? 1 : 0);
    return height + separators * static_cast<int>(rowHeight * kSeparatorRatio / kPeriodRowRatio);
}

int TimesliceGrid::FindButton(int day, int period, int part) const {
    // The index is into shape_.cells, which is also the index into cells_ and CellWidget.
    return FindCellIndex(shape_.cells, Timeslice(day, period, part));
}

void TimesliceGrid::DestroyCells() {
    Forget(corner_);
    ForgetAll(headers_);
    for (int part = 0; part < 4; ++part) {
        Forget(partLabels_[part]);
        ForgetAll(periodLabels_[part]);
    }
    Forget(noonSeparator_);
    Forget(eveningSeparator_);
    while (!cells_.isEmpty()) {
        QWidget* cell = cells_.takeLast();
        // Hidden and disconnected at once, so the host gets no further notifications, but deleted
        // later, so a cell whose own signal led here is not deleted inside its running handler.
        cell->hide();
        cell->disconnect();
        cell->deleteLater();
    }
    // Clearing the shape's cells stops FindButton from returning indices of cells that are gone.
    shape_.cells.clear();
    built_ = false;
}

void TimesliceGrid::PaintBackground(QPainter& painter) { PaintGridBackground(painter, viewport()->rect()); }

void TimesliceGrid::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    PaintBackground(painter);
}

void TimesliceGrid::resizeEvent(QResizeEvent* event) {
    ZovScrollWnd::resizeEvent(event);
    if (built_) {
        Layout();
        viewport()->update();
    }
}

void TimesliceGrid::scrollContentsBy(int, int) {
    // Scrolling moves the children by placing them again from the new position, then repaints the
    // background.
    if (built_) Layout();
    viewport()->update();
}

}  // namespace quorvan

#pragma once
// The base of the grids with one cell per timeslice of the school week: it builds the corner, weekday
// headers, part-of-day and period labels, separators and cells from a school record (cells of
// timeslices outside the school's set are disabled unless the grid enables them all), places them by
// the shared geometry on every size change and scroll, and paints the grid background. Derived grids
// say which cells they create and how their content is sized.

#include <QList>

#include "controls/zov_scroll_wnd.h"
#include "grids/presenters/grid_geometry.h"

namespace quorvan {

class CHeadStatic;
class CRestrictedStatic;

class TimesliceGrid : public ZovScrollWnd {
    Q_OBJECT

  public:
    explicit TimesliceGrid(QWidget* parent = nullptr);
    ~TimesliceGrid() override;

    // Destroys the previous pieces, creates those of the record and lays them out.
    void Build(const jgSchoolInfo& school);
    void Layout();
    // The least size of the built grid's content (columns and rows at their least), below which it scrolls.
    QSize MinimumContentSize() const;
    // The height the grid needs for period rows of `rowHeight`.
    int CalcHeight(const jgSchoolInfo& school, int rowHeight) const;
    // Index of the first cell whose timeslice code equals that of the arguments, -1 when none.
    int FindButton(int day, int period, int part) const;
    // Destroys every piece; may run any number of times. Cells go with deleteLater, so a host may
    // rebuild the grid while it handles one of the cells' notifications.
    void DestroyCells();

    bool IsBuilt() const { return built_; }
    const jgSchoolInfo& School() const { return school_; }
    int CellCount() const { return static_cast<int>(cells_.size()); }
    QWidget* CellWidget(int index) const {
        return index >= 0 && index < cells_.size() ? cells_[index] : nullptr;
    }
    const GridShape& Shape() const { return shape_; }
    // The pieces, for hosts and tests.
    CHeadStatic* Corner() const { return corner_; }
    const QList<CRestrictedStatic*>& Headers() const { return headers_; }
    CRestrictedStatic* PartLabel(int part) const { return partLabels_[part]; }
    const QList<CRestrictedStatic*>& PeriodLabels(int part) const { return periodLabels_[part]; }
    CRestrictedStatic* NoonSeparator() const { return noonSeparator_; }
    CRestrictedStatic* EveningSeparator() const { return eveningSeparator_; }

  protected:
    // A new cell of the grid's kind, a child of `parent`.
    virtual QWidget* CreateCell(Timeslice ts, QWidget* parent) = 0;
    // Whether a cell outside the school's timeslice set is enabled.
    virtual bool EnablesEveryCell() const { return false; }
    virtual GridVariant Variant() const = 0;
    // The least height of the period labels' text (0: as the cell rule fits it).
    virtual int PeriodLabelTextHeight() const { return 0; }
    // For grids whose period labels stay readable: the program font's size, as high as rows of
    // `rowHeight` allow; and `variant` with its period labels as wide as their text needs at
    // PeriodLabelTextHeight (the day columns give up the width).
    static int ReadableLabelTextHeight(int rowHeight);
    GridVariant WithReadablePeriodLabels(GridVariant variant) const;
    // Called after the pieces were placed.
    virtual void AfterLayout() {}
    virtual void PaintBackground(QPainter& painter);

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

    QList<QWidget*> cells_;

  private:
    jgSchoolInfo school_;
    GridShape shape_;
    bool built_ = false;
    CHeadStatic* corner_ = nullptr;
    QList<CRestrictedStatic*> headers_;
    CRestrictedStatic* partLabels_[4] = {nullptr, nullptr, nullptr, nullptr};
    QList<CRestrictedStatic*> periodLabels_[4];
    CRestrictedStatic* noonSeparator_ = nullptr;
    CRestrictedStatic* eveningSeparator_ = nullptr;
};

}  // namespace quorvan

#pragma once
// The restriction grid: one cell per timeslice in one of the restriction states (0 可排, 1 尽量排,
// 2 一定排, 3 尽量不排, 4 不可排), changed by clicks, double clicks or the cell's menu; every change is
// reported (10041, then 10034 for a press) and relayed to the host. The two-state mode knows only 可排
// and 一定排. Cells of timeslices the school does not schedule are disabled.

#include <QMenu>
#include <memory>

#include "grids/grid_cell.h"
#include "grids/presenters/grid_notify.h"
#include "grids/timeslice_grid.h"

namespace quorvan {

// The name of a restriction state ("可排" … "不可排"), empty outside 0 to 4.
QString RestrictionStateText(int state);

class CRestrictedButton : public GridCell {
    Q_OBJECT

  public:
    CRestrictedButton(Timeslice ts, QWidget* parent);
    ~CRestrictedButton() override;

    int state = 0;
    int twoState = 0;

    // Sets the state and repaints; no notification.
    void SetState(int value);
    // A command of the cell's menu (4245 可排, 4249 尽量排, 4248 一定排, 4246 尽量不排, 4247 不可排).
    void OnMenuCommand(int command);
    QMenu* Menu() const { return menu_.get(); }

  Q_SIGNALS:
    void Notify(quorvan::CourseButtonNotify* record);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void OnHoverEnd() override;

  private:
    void ChangeTo(int value);
    void Send(int code, const QPoint* pos);

    std::unique_ptr<CourseButtonNotify> notify_;
    std::unique_ptr<QMenu> menu_;
};

class CRestrictedCtrl : public TimesliceGrid {
    Q_OBJECT

  public:
    explicit CRestrictedCtrl(QWidget* parent = nullptr);

    void Build(const jgSchoolInfo& school, int twoState);
    CRestrictedButton* Cell(int index) const { return static_cast<CRestrictedButton*>(CellWidget(index)); }
    // Sets the state of the first cell of the timeslice and repaints it; nothing without a cell.
    void SetState(int day, int period, int part, int state);

  Q_SIGNALS:
    void Notify(quorvan::CourseButtonNotify* record);

  protected:
    QWidget* CreateCell(Timeslice ts, QWidget* parent) override;
    GridVariant Variant() const override { return GridVariant::Fixed(); }

  private:
    int twoState_ = 0;
};

}  // namespace quorvan

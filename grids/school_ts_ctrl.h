#pragma once
// The school timeslice grid: one cell per timeslice of the school's day structure, each showing "要排"
// (state 1), "不排" (state 0) or a text of the host's (state 2). A left press (5455) and a right release
// (5456) are relayed to the host, which decides what they change and sets the cells back; the cells
// never change their own state. The second press of a double click is no new press: a double click
// reports one left press. No cell is disabled.

#include <memory>

#include "grids/grid_cell.h"
#include "grids/presenters/grid_notify.h"
#include "grids/timeslice_grid.h"

namespace quorvan {

class CSchoolTSButton : public GridCell {
    Q_OBJECT

  public:
    CSchoolTSButton(Timeslice ts, QWidget* parent);
    ~CSchoolTSButton() override;

    int State() const { return state_; }
    QString Text() const { return text_; }
    void SetState(int state) { state_ = state; }
    void SetText(const QString& text) { text_ = text; }
    // What the cell shows: "要排", "不排" or its own text.
    QString ShownText() const;

  Q_SIGNALS:
    void Notify(quorvan::SchoolTSNotify* record);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    void Send(int code, QPoint pos);

    std::unique_ptr<SchoolTSNotify> notify_;
    int state_ = 1;
    QString text_ = QStringLiteral("要排");
};

class CSchoolTSCtrl : public TimesliceGrid {
    Q_OBJECT

  public:
    explicit CSchoolTSCtrl(QWidget* parent = nullptr);

    CSchoolTSButton* Cell(int index) const { return static_cast<CSchoolTSButton*>(CellWidget(index)); }
    void LayoutCells() { Layout(); }
    // Sets a cell's state and text, repainting when asked; an invalid index changes nothing.
    void SetButtonState(int index, int state, const QString& text, int repaint);
    void SetTimesliceState(int day, int period, int part, int state, const QString& text, int repaint);
    // The timeslice of the cell at an index (the default timeslice outside the cells).
    Timeslice GetTimesliceAt(int index) const;

  Q_SIGNALS:
    void Notify(quorvan::SchoolTSNotify* record);

  protected:
    QWidget* CreateCell(Timeslice ts, QWidget* parent) override;
    bool EnablesEveryCell() const override { return true; }
    GridVariant Variant() const override { return GridVariant::Fixed(); }
};

}  // namespace quorvan

#pragma once
// What the constraint windows share: the grids shown from and read into their presenters' cells, the
// class tree bound to its presenter, and a number box with its arrows.

#include <QObject>
#include <QString>
#include <functional>

class QLineEdit;
class QSpinBox;
class QTreeWidgetItem;
class QWidget;
class QHBoxLayout;

class QListWidget;

namespace quorvan {

class CRestrictedCtrl;
class CSchoolTSCtrl;
class ConstraintClassTree;
class GridCells;
class Prompt;
class zov_tree_ctrl;

// Sets every cell whose state differs from the presenter's.
void ShowRestrictionCells(CRestrictedCtrl* grid, const GridCells& cells);
// Takes the grid's states into the presenter's cells.
void ReadRestrictionCells(const CRestrictedCtrl* grid, GridCells& cells);
// Cells of state 1 show "要排", others "不排".
void ShowAvailabilityCells(CSchoolTSCtrl* grid, const GridCells& cells);
// Selects every item of the list or none, without a selection-change signal.
void SelectAllItems(QListWidget* list, bool select);

// The tree with check boxes over a class tree presenter: a click on a box goes to the presenter and
// the boxes are shown again; `changed` runs after every click.
class ClassTreeBinder : public QObject {
  public:
    ClassTreeBinder(zov_tree_ctrl* tree, ConstraintClassTree& model, std::function<void()> changed = {});
    // Rebuilds the items from the presenter.
    void Rebuild();
    // Shows the presenter's check states on the items.
    void ShowChecks();

  private:
    void OnItemChanged(QTreeWidgetItem* item);

    zov_tree_ctrl* tree_ = nullptr;
    ConstraintClassTree& model_;
    std::function<void()> changed_;
    bool filling_ = false;
};

// An edit box bound to an integer with an up-down control: the arrows step within the range (wrapping
// when asked) and a typed number is taken as typed.
class ConstraintNumberBox : public QObject {
  public:
    ConstraintNumberBox(QWidget* parent, int editId, int spinId, int low, int high, bool wraps);
    void AddTo(QHBoxLayout* layout);
    // The typed number into `value`; a text that is no integer is told ("请输入一个整数。"), shows the
    // value read last again and gives false, `value` unchanged: the command stores nothing.
    bool Read(int& value, Prompt& prompt);
    QLineEdit* Edit() const { return edit_; }

  private:
    QLineEdit* edit_ = nullptr;
    QSpinBox* spin_ = nullptr;
    int value_ = 0;
};

}  // namespace quorvan

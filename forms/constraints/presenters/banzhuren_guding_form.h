#pragma once
// The head teachers' fixed periods form without a window (设置班主任规定课节必须有课): a two-state grid
// whose chosen cells (一定排) are the periods in which every class has its head teacher; a click writes
// the whole grid and announces 231 once.

#include <QList>

#include "forms/constraints/presenters/grid_template.h"

namespace quorvan {

class CCourseDoc;

class BanzhurenGudingForm {
  public:
    enum Refresh { kGrid = 1, kShowStates = 2 };
    static int RefreshOn(int hint, bool fromThisForm);

    explicit BanzhurenGudingForm(CCourseDoc& doc) : doc_(doc) {}

    void RebuildCells();
    GridCells& Cells() { return cells_; }
    void ShowStoredStates();
    // The hints announced: 231 when a period was added or removed, else none.
    QList<int> StoreGridStates(const void* sender);

  private:
    CCourseDoc& doc_;
    GridCells cells_;
};

}  // namespace quorvan

#pragma once
// The class and venue availability forms without a window (班级课节是否可排, 场地课节是否可排): the
// filter box (grades, or room kinds), the list of classes or rooms, the grid of one of them (1 要排,
// 0 不排) and the click that toggles a cell and writes the whole grid into every selected class or room.

#include <QList>
#include <QString>
#include <QStringList>

#include "forms/constraints/presenters/constraint_picks.h"
#include "forms/constraints/presenters/grid_template.h"

namespace quorvan {

class CCourseDoc;
class KepaiList;

class AvailabilityForm {
  public:
    enum class Kind { kClass, kVenue };
    enum Refresh { kList = 1, kFilterBox = 2 };
    int RefreshOn(int hint) const;

    AvailabilityForm(CCourseDoc& doc, Kind kind) : doc_(doc), kind_(kind) {}
    Kind FormKind() const { return kind_; }
    // The select-all button's caption for the flag (1: the next press selects every item).
    QString SelectAllCaption(int flag) const;

    // "全部", then the grades (classes) or room kinds (venues) in descending pinyin order.
    QList<PickItem> FilterChoices() const;
    // The classes or rooms in id order, of the filter's grade or kind (empty: all).
    QList<PickItem> Items(const QString& filter) const;

    void Select(const QStringList& ids) { selected_ = ids; }
    void RebuildCells();
    GridCells& Cells() { return cells_; }
    // The availability of the selected class or room with the lowest id (every cell 要排 with none).
    void ShowStoredStates();
    // A press on a cell whose state was `before`: 0 becomes 1, 1 becomes 0, then the grid is written;
    // the hints announced.
    QList<int> Click(const Timeslice& ts, int before, const void* sender);
    QList<int> StoreGridStates(const void* sender);

  private:
    QStringList SelectedById() const;
    const KepaiList& Table() const;

    CCourseDoc& doc_;
    Kind kind_;
    GridCells cells_;
    QStringList selected_;
};

}  // namespace quorvan

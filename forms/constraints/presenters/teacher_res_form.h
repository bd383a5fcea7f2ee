#pragma once
// The teacher period form without a window (教师限制): the research-group box and teacher list, the
// grid of one teacher, and the click that writes the whole grid into every selected teacher.

#include <QList>
#include <QString>
#include <QStringList>

#include "forms/constraints/presenters/constraint_picks.h"
#include "forms/constraints/presenters/grid_template.h"

namespace quorvan {

class CCourseDoc;

class TeacherResForm {
  public:
    enum Refresh { kGrid = 1, kShowStates = 2, kGroupBox = 4 };
    static int RefreshOn(int hint, bool fromThisForm);

    explicit TeacherResForm(CCourseDoc& doc);

    QList<PickItem> GroupChoices() const;
    // The teachers in pinyin order of their names, of the group (empty: all), passing the typed filter.
    QList<PickItem> Teachers(const QString& group, const QString& typed) const;

    void Select(const QStringList& teachers) { teachers_ = teachers; }
    void RebuildCells();
    GridCells& Cells() { return cells_; }
    // The marks of the first selected teacher in pinyin order; false, cells unchanged, with none.
    bool ShowStoredStates();
    // Writes the grid into every selected teacher; the hints announced (93, 94, 95 as they apply).
    QList<int> StoreGridStates(const void* sender);

  private:
    QStringList SelectedById() const;

    CCourseDoc& doc_;
    GridCells cells_;
    QStringList teachers_;
};

}  // namespace quorvan

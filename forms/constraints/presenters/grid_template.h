#pragma once
// A timeslice grid used as a template: the states of the school's cells as the form shows them, and
// the one writer that stores the whole grid into every chosen owner at once. Presence is judged on the
// table as it stood when the click arrived; the edits go out without their own announcements, and the
// caller then announces each kind of change once, additions, deletions and modifications in that order.

#include <QList>
#include <QString>
#include <functional>

#include "model/timeslice.h"

namespace quorvan {

class CCourseDoc;

struct TemplateCell {
    Timeslice ts;
    int state = 0;
};

// The cells of the school's timeslice set, in the set's order.
class GridCells {
  public:
    void Build(const TimesliceSet& set, int initial);
    const QList<TemplateCell>& Cells() const { return cells_; }
    int Count() const { return static_cast<int>(cells_.size()); }
    // -1 when the timeslice has no cell.
    int Find(const Timeslice& ts) const;
    int State(const Timeslice& ts) const;
    // False, with no change, when the timeslice has no cell.
    bool SetState(const Timeslice& ts, int state);

  private:
    QList<TemplateCell> cells_;
};

// Whom a template writes to: a class, teacher, room or a pair of class and subject.
struct TemplateOwner {
    QString id;
    QString subject;
};

// How the writer reads and changes one table. `stored` gives the value held for the owner at the
// timeslice, -1 when there is no record; a value of 0 in a cell means "no record". `modify` is null for
// tables that hold no value beyond presence.
struct TemplateTable {
    std::function<int(const TemplateOwner&, const Timeslice&)> stored;
    std::function<void(const TemplateOwner&, const Timeslice&, int value)> add;
    std::function<void(const TemplateOwner&, const Timeslice&)> remove;
    std::function<void(const TemplateOwner&, const Timeslice&, int value)> modify;
};

struct TemplateChanges {
    bool added = false;
    bool deleted = false;
    bool modified = false;
    bool Any() const { return added || deleted || modified; }
};

// Writes the values (cell state mapped by `valueOf`) of every cell to every owner, in owner order.
TemplateChanges WriteGridTemplate(const TemplateTable& table, const QList<TemplateOwner>& owners,
                                  const QList<TemplateCell>& cells, const std::function<int(int)>& valueOf);

// Announces the hint of each kind of change that took place, in the order added, deleted, modified,
// naming the sender; returns the hints announced. A hint of 0 is not announced.
QList<int> AnnounceTemplateChanges(const CCourseDoc& doc, const TemplateChanges& changes, int addHint,
                                   int deleteHint, int modifyHint, const void* sender);

}  // namespace quorvan

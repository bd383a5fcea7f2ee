/*
 * Holds a form's grid of timeslice states and writes it as a template into a table through
 * TemplateTable's callbacks. WriteGridTemplate plans every owner-and-cell step against the table's
 * current state before it makes any edit. It then removes, adds or modifies records. The returned
 * TemplateChanges flags feed AnnounceTemplateChanges, which sends each kind's hint at most once.
 */
#include "forms/constraints/presenters/grid_template.h"

#include "document/course_doc.h"

namespace quorvan {

// Replaces any earlier cells, giving one cell per timeslice in the set's order, each starting at
// `initial`.
void GridCells::Build(const TimesliceSet& set, int initial) {
    cells_.clear();
    cells_.reserve(set.Count());
    for (const Timeslice& ts : set.Items()) cells_.append({ts, initial});
}

// Linear search by timeslice equality.
int GridCells::Find(const Timeslice& ts) const {
    for (int i = 0; i < cells_.size(); ++i) {
        if (cells_[i].ts == ts) return i;
    }
    return -1;
}

int GridCells::State(const Timeslice& ts) const {
    const int at = Find(ts);
    // A timeslice without a cell reads as state 0, the same as a cell holding 0.
    return at < 0 ? 0 : cells_[at].state;
}

bool GridCells::SetState(const Timeslice& ts, int state) {
    const int at = Find(ts);
    if (at < 0) return false;
    cells_[at].state = state;
    return true;
}

TemplateChanges WriteGridTemplate(const TemplateTable& table, const QList<TemplateOwner>& owners,
                                  const QList<TemplateCell>& cells, const std::function<int(int)>& valueOf) {
    // Every test first, against the table as it stands, then the edits.
    struct Step {
        int owner;
        int cell;
        int value;
        int stored;
    };
    std::vector<Step> steps;
    // Up to owners × cells steps; for example, 2 owners and 3 cells plan at most 6.
    steps.reserve(static_cast<size_t>(owners.size()) * cells.size());
    for (int o = 0; o < owners.size(); ++o) {
        for (int c = 0; c < cells.size(); ++c) {
            const int value = valueOf(cells[c].state);
            const int stored = table.stored(owners[o], cells[c].ts);
            // A value of 0 where no record exists needs nothing.
            if (value == 0 && stored < 0) continue;
            // A table without modify holds only presence, so an existing record already satisfies
            // any nonzero value.
            if (value != 0 && stored >= 0 && !table.modify) continue;
            steps.push_back({o, c, value, stored});
        }
    }
    TemplateChanges changes;
    for (const Step& step : steps) {
        const TemplateOwner& owner = owners[step.owner];
        const Timeslice& ts = cells[step.cell].ts;
        // A planned step with value 0 always has a stored record, so it is a removal.
        if (step.value == 0) {
            table.remove(owner, ts);
            changes.deleted = true;
        } else if (step.stored < 0) {
            table.add(owner, ts, step.value);
            changes.added = true;
        } else {
            table.modify(owner, ts, step.value);
            changes.modified = true;
        }
    }
    return changes;
}

QList<int> AnnounceTemplateChanges(const CCourseDoc& doc, const TemplateChanges& changes, int addHint,
                                   int deleteHint, int modifyHint, const void* sender) {
    QList<int> hints;
    // Only kinds that happened and have a nonzero hint are announced, in the order add, delete,
    // modify.
    if (changes.added && addHint) hints << addHint;
    if (changes.deleted && deleteHint) hints << deleteHint;
    if (changes.modified && modifyHint) hints << modifyHint;
    for (int hint : hints) doc.UpdateAllViews(hint, sender);
    return hints;
}

}  // namespace quorvan

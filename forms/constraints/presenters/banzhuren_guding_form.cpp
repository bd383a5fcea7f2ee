/*
 * Backs the head teachers' fixed-period grid. It shows each stored timeslice as state 2 and any
 * other timeslice as 0. StoreGridStates writes the grid against a single empty owner and announces
 * one hint only when something changed.
 */
#include "forms/constraints/presenters/banzhuren_guding_form.h"

#include "document/course_doc.h"
#include "document/view_hints.h"

namespace quorvan {

int BanzhurenGudingForm::RefreshOn(int hint, bool fromThisForm) {
    // These three hints only reload the states, and only when this form did not send them, since
    // its own grid already shows its changes.
    if (hint == 230 || hint == kHintBanzhurenGudingDeleted || hint == 232)
        return fromThisForm ? 0 : kShowStates;
    // These hints rebuild the grid's cells before the states are shown again.
    if (hint == 40 || hint == 41 || hint == 42) return kGrid | kShowStates;
    return 0;
}

void BanzhurenGudingForm::RebuildCells() { cells_.Build(doc_.current.SchoolInfo.timeslice_info, 0); }

void BanzhurenGudingForm::ShowStoredStates() {
    const TimesliceSet& chosen = doc_.current.tables.Banzhuren_guding_timeslice;
    for (const TemplateCell& cell : QList<TemplateCell>(cells_.Cells()))
        cells_.SetState(cell.ts, chosen.Contains(cell.ts) ? 2 : 0);
}

QList<int> BanzhurenGudingForm::StoreGridStates(const void* sender) {
    TemplateTable table;
    table.stored = [this](const TemplateOwner&, const Timeslice& ts) {
        return doc_.current.tables.Banzhuren_guding_timeslice.Contains(ts) ? 1 : -1;
    };
    table.add = [this](const TemplateOwner&, const Timeslice& ts, int) {
        doc_.AddBanzhurenGudingTimeslice(ts);
    };
    table.remove = [this](const TemplateOwner&, const Timeslice& ts) {
        doc_.DeleteBanzhurenGudingTimeslice(ts, 0);
    };
    const TemplateChanges changes = WriteGridTemplate(table, {TemplateOwner{}}, cells_.Cells(),
                                                      [](int state) { return state == 2 ? 1 : 0; });
    if (!changes.Any()) return {};
    // The same hint is announced whether periods were added or removed.
    doc_.UpdateAllViews(kHintBanzhurenGudingDeleted, sender);
    return {kHintBanzhurenGudingDeleted};
}

}  // namespace quorvan

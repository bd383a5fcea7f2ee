/*
 * Backs the class and venue availability forms, choosing the class or the room tables by kind_ in
 * every method. Items and the filter choices fill the lists. Select stores the chosen ids, and
 * SelectedById keeps those still present in id order. ShowStoredStates shows the first selected
 * id's entries. Click toggles a cell, and StoreGridStates writes the whole grid to every selected
 * owner and returns the announced hints.
 */
#include "forms/constraints/presenters/availability_form.h"

#include "document/course_doc.h"
#include "document/view_hints.h"

namespace quorvan {

// Changes to the listed records refresh the list, changes to the filter's records refresh the
// filter box, and other hints return 0.
int AvailabilityForm::RefreshOn(int hint) const {
    if (kind_ == Kind::kClass) {
        if (hint == kHintClassAdded || hint == kHintClassDeleted || hint == kHintClassModified) return kList;
        if (hint == kHintGradeAdded || hint == kHintGradeDeleted || hint == kHintGradeModified)
            return kFilterBox;
        return 0;
    }
    if (hint == kHintRoomAdded || hint == kHintRoomDeleted || hint == kHintRoomModified) return kList;
    if (hint == kHintJiaoshiKindAdded || hint == kHintJiaoshiKindDeleted || hint == kHintJiaoshiKindModified)
        return kFilterBox;
    return 0;
}

QString AvailabilityForm::SelectAllCaption(int flag) const {
    if (kind_ == Kind::kClass) return flag ? QStringLiteral("选中所有班级") : QStringLiteral("取消所有班级");
    return flag ? QStringLiteral("选中所有场地") : QStringLiteral("取消所有场地");
}

QList<PickItem> AvailabilityForm::FilterChoices() const {
    return kind_ == Kind::kClass ? GradeFilterChoices(doc_) : RoomKindFilterChoices(doc_);
}

QList<PickItem> AvailabilityForm::Items(const QString& filter) const {
    QList<PickItem> items;
    const DocTables& t = doc_.current.tables;
    if (kind_ == Kind::kClass) {
        for (const jgBanjiInfo& banji : t.BanjiInfo.ById()) {
            if (filter.isEmpty() || banji.grade == filter) items.append({banji.id, banji.quancheng});
        }
    } else {
        for (const jgJiaoshiBanjiInfo& room : t.JiaoshiBanjiInfo.ById()) {
            if (filter.isEmpty() || room.jiaoshi == filter) items.append({room.id, room.quancheng});
        }
    }
    return items;
}

void AvailabilityForm::RebuildCells() { cells_.Build(doc_.current.SchoolInfo.timeslice_info, 1); }

const KepaiList& AvailabilityForm::Table() const {
    return kind_ == Kind::kClass ? doc_.current.tables.banji_res_kepai
                                 : doc_.current.tables.changdi_res_kepai;
}

QStringList AvailabilityForm::SelectedById() const {
    const DocTables& t = doc_.current.tables;
    return PresentIdsAscending(selected_, [&](const QString& id) {
        return kind_ == Kind::kClass ? t.BanjiInfo.FindById(id) >= 0 : t.JiaoshiBanjiInfo.FindById(id) >= 0;
    });
}

// A stored entry is shown as 0 and its absence as 1. The loop walks a copy of the cells because
// SetState changes cells_.
void AvailabilityForm::ShowStoredStates() {
    const QStringList selected = SelectedById();
    const QString owner = selected.isEmpty() ? QString() : selected.first();
    const KepaiList& table = Table();
    for (const TemplateCell& cell : QList<TemplateCell>(cells_.Cells()))
        cells_.SetState(cell.ts, table.Contains(owner, cell.ts.day, cell.ts.period, cell.ts.part) ? 0 : 1);
}

QList<int> AvailabilityForm::Click(const Timeslice& ts, int before, const void* sender) {
    // A before value other than 0 or 1 leaves the cell as it is, but the grid is still written.
    if (before == 0) cells_.SetState(ts, 1);
    if (before == 1) cells_.SetState(ts, 0);
    return StoreGridStates(sender);
}

QList<int> AvailabilityForm::StoreGridStates(const void* sender) {
    QList<TemplateOwner> owners;
    for (const QString& id : SelectedById()) owners.append({id, QString()});
    // With no selected owner still present, nothing is written and no hint is returned.
    if (owners.isEmpty()) return {};
    const bool classes = kind_ == Kind::kClass;
    TemplateTable table;
    table.stored = [this](const TemplateOwner& o, const Timeslice& ts) {
        return Table().Contains(o.id, ts.day, ts.period, ts.part) ? 1 : -1;
    };
    table.add = [this, classes](const TemplateOwner& o, const Timeslice& ts, int) {
        if (classes) {
            doc_.AddBanjiResKepai({ts, o.id}, 0);
        } else {
            doc_.AddChangdiResKepai({ts, o.id}, 0);
        }
    };
    table.remove = [this, classes](const TemplateOwner& o, const Timeslice& ts) {
        if (classes) {
            doc_.DeleteBanjiResKepai({ts, o.id}, 0);
        } else {
            doc_.DeleteChangdiResKepai({ts, o.id}, 0);
        }
    };
    const TemplateChanges changes =
        WriteGridTemplate(table, owners, cells_.Cells(), [](int state) { return state == 1 ? 0 : 1; });
    // Classes announce separate hints for additions and deletions, while venues announce
    // kHintChangdiKepaiChanged for both.
    if (classes)
        return AnnounceTemplateChanges(doc_, changes, kHintBanjiResKepaiAdded, kHintBanjiKepaiDeleted, 0,
                                       sender);
    return AnnounceTemplateChanges(doc_, changes, kHintChangdiKepaiChanged, kHintChangdiKepaiChanged, 0,
                                   sender);
}

}  // namespace quorvan

/*
 * Backs the teacher period grid with no window of its own. It maps document hints to refresh flags
 * and offers the research-group and teacher pick lists. It also moves marks between one grid of
 * cells and the teacher marks table. The caller picks teachers with Select and rebuilds the cells
 * from the school's timeslices. It then either shows the stored marks of one selected teacher or
 * writes the grid into every selected teacher through the document's add, delete and modify calls,
 * getting back the hints announced.
 */
#include "forms/constraints/presenters/teacher_res_form.h"

#include <algorithm>

#include "document/course_doc.h"
#include "document/view_hints.h"

namespace quorvan {

int TeacherResForm::RefreshOn(int hint, bool fromThisForm) {
    auto in = [hint](std::initializer_list<int> hints) {
        return std::find(hints.begin(), hints.end(), hint) != hints.end();
    };
    if (in({kHintTeacherResKepaiAdded, kHintTeacherKepaiDeleted, kHintTeacherResKepaiModified}))
        return fromThisForm ? 0 : kShowStates;
    // These hints rebuild the cells and then reload the marks, so marks are laid over a grid that
    // matches the current school setup.
    if (in({35, 36, 37, 40, 41, 42, 28, 29, 30, 31})) return kGrid | kShowStates;
    if (in({kHintJiaoyanAdded, kHintJiaoyanDeleted, kHintJiaoyanModified})) return kGroupBox;
    return 0;
}

TeacherResForm::TeacherResForm(CCourseDoc& doc) : doc_(doc) {}

QList<PickItem> TeacherResForm::GroupChoices() const { return GroupFilterChoices(doc_); }

QList<PickItem> TeacherResForm::Teachers(const QString& group, const QString& typed) const {
    return GroupTeacherPicks(doc_, group, TypedFilterText(typed));
}

void TeacherResForm::RebuildCells() { cells_.Build(doc_.current.SchoolInfo.timeslice_info, 0); }

QStringList TeacherResForm::SelectedById() const {
    return StoredIdsAscending(doc_.current.tables.TeacherInfo, teachers_);
}

bool TeacherResForm::ShowStoredStates() {
    const QStringList teachers = SelectedById();
    if (teachers.isEmpty()) return false;
    QList<QString> pinyin;
    const TeacherInfoTable& table = doc_.current.tables.TeacherInfo;
    // Teacher ids in pinyin order of names, so FirstSelectedIn picks the selected teacher that
    // comes first by pinyin, not the one first in the selection.
    for (int i = 0; i < table.Count(); ++i) pinyin << table.GetAtInPinyinOrder(i).id;
    const QString teacher = FirstSelectedIn(teachers, pinyin);
    const TeacherResKepaiTable& marks = doc_.current.tables.TeacherResKepai;
    // Loops over a copy because SetState changes cells_ during the loop; a cell with no stored
    // mark shows state 0.
    for (const TemplateCell& cell : QList<TemplateCell>(cells_.Cells())) {
        const int at = marks.Find(teacher, cell.ts.day, cell.ts.period, cell.ts.part);
        cells_.SetState(cell.ts, at < 0 ? 0 : marks.GetAt(at).tag);
    }
    return true;
}

QList<int> TeacherResForm::StoreGridStates(const void* sender) {
    QList<TemplateOwner> owners;
    for (const QString& id : SelectedById()) owners.append({id, QString()});
    // With no teacher selected, nothing is written and no hint is announced.
    if (owners.isEmpty()) return {};
    auto record = [](const TemplateOwner& owner, const Timeslice& ts, int tag) {
        jgTeacherResKepai r;
        r.Timeslice = ts;
        r.tag = tag;
        r.teacher = owner.id;
        return r;
    };
    TemplateTable table;
    table.stored = [this](const TemplateOwner& owner, const Timeslice& ts) {
        const TeacherResKepaiTable& marks = doc_.current.tables.TeacherResKepai;
        const int at = marks.Find(owner.id, ts.day, ts.period, ts.part);
        // A missing record is reported as -1, kept apart from a stored tag of 0.
        return at < 0 ? -1 : marks.GetAt(at).tag;
    };
    // These lambdas capture locals by reference; they are only called inside the WriteGridTemplate
    // call below, while record and this frame are alive.
    table.add = [&](const TemplateOwner& o, const Timeslice& ts, int v) {
        doc_.AddTeacherResKepai(record(o, ts, v), 0);
    };
    table.remove = [&](const TemplateOwner& o, const Timeslice& ts) {
        doc_.DeleteTeacherResKepai(record(o, ts, 0), 0);
    };
    table.modify = [&](const TemplateOwner& o, const Timeslice& ts, int v) {
        doc_.ModifyTeacherResKepai(record(o, ts, v), 0);
    };
    const TemplateChanges changes = WriteGridTemplate(
        table, owners, cells_.Cells(), [](int state) { return state >= 1 && state <= 4 ? state : 0; });
    // The sender travels with the hints so the view that clicked can pass fromThisForm to
    // RefreshOn and skip reloading its own write.
    return AnnounceTemplateChanges(doc_, changes, kHintTeacherResKepaiAdded, kHintTeacherKepaiDeleted,
                                   kHintTeacherResKepaiModified, sender);
}

}  // namespace quorvan

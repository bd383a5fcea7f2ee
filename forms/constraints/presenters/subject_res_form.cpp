/*
 * Implements the subject period grid form: the chooser lists, the selection kept in subjects_ and
 * classes_, and the GridCells grid. Select must come before ShowStoredStates and StoreGridStates,
 * since both read the saved selection instead of taking it as arguments; RebuildCells lays out the
 * grid for the school's timeslices. ShowStoredStates copies one class's marks for one subject into
 * the grid. StoreGridStates writes the whole grid into every selected pair of class and subject
 * through WriteGridTemplate and returns the hints it announced.
 */
#include "forms/constraints/presenters/subject_res_form.h"

#include <algorithm>

#include "document/course_doc.h"
#include "document/view_hints.h"

namespace quorvan {

namespace {

bool SubjectResFormHintIn(int hint, std::initializer_list<int> hints) {
    return std::find(hints.begin(), hints.end(), hint) != hints.end();
}

}  // namespace

int SubjectResForm::RefreshOn(int hint, bool fromThisForm) {
    // A change to the marks refreshes the shown states unless this form sent it, since after its
    // own write the grid already shows what was stored.
    if (SubjectResFormHintIn(
            hint, {kHintSubjectResKepaiAdded, kHintSubjectResKepaiDeleted, kHintSubjectResKepaiModified}))
        return fromThisForm ? 0 : kShowStates;
    // The listed hint numbers refresh both the grid layout and the shown states.
    if (SubjectResFormHintIn(hint, {35, 36, 37, 40, 41, 42, 28, 29, 30, 31})) return kGrid | kShowStates;
    if (SubjectResFormHintIn(hint, {kHintSubjectAdded, kHintSubjectDeleted, kHintSubjectModified}))
        return kSubjectList;
    if (SubjectResFormHintIn(hint, {kHintGradeAdded, kHintGradeDeleted, kHintGradeModified}))
        return kGradeBox;
    return 0;
}

SubjectResForm::SubjectResForm(CCourseDoc& doc) : doc_(doc) {}

QList<PickItem> SubjectResForm::Subjects(int kind, const QString& typed) const {
    return ConstraintSubjectPicks(doc_, kind, typed, SubjectKindStyle::kJoined,
                                  SubjectFilterStyle::kInitialsOrContained);
}

QList<PickItem> SubjectResForm::GradeChoices() const { return GradeFilterChoices(doc_); }

QList<PickItem> SubjectResForm::Classes(const QStringList& subjects, const QString& grade) const {
    QList<PickItem> items;
    // With no subject chosen the class list is empty, because no class can take none of them.
    if (subjects.isEmpty()) return items;
    for (const jgBanjiInfo& banji : doc_.current.tables.BanjiInfo.ById()) {
        if (!grade.isEmpty() && banji.grade != grade) continue;
        // A class is listed when it takes any one of the chosen subjects, not all of them.
        const bool takes = std::any_of(subjects.begin(), subjects.end(), [&](const QString& subject) {
            return ClassTakesSubject(doc_, banji.id, subject);
        });
        if (takes) items.append({banji.id, banji.quancheng});
    }
    return items;
}

void SubjectResForm::Select(const QStringList& subjects, const QStringList& classes) {
    subjects_ = subjects;
    classes_ = classes;
}

void SubjectResForm::RebuildCells() { cells_.Build(doc_.current.SchoolInfo.timeslice_info, 0); }

QStringList SubjectResForm::SelectedSubjectsById() const {
    return StoredIdsAscending(doc_.current.tables.SubjectInfo, subjects_);
}

QStringList SubjectResForm::SelectedClassesById() const {
    return StoredIdsAscending(doc_.current.tables.BanjiInfo, classes_);
}

bool SubjectResForm::ShowStoredStates() {
    const QStringList subjects = SelectedSubjectsById();
    if (subjects.isEmpty()) return false;
    QList<QString> pinyin;
    const SubjectInfoTable& table = doc_.current.tables.SubjectInfo;
    for (int i = 0; i < table.Count(); ++i) pinyin << table.GetAtInPinyinOrder(i).id;
    // The subject shown is the selected one first in pinyin order; the pinyin list holds every
    // subject id in that order.
    const QString subject = FirstSelectedIn(subjects, pinyin);
    const QStringList classes = SelectedClassesById();
    const QString banji = classes.isEmpty() ? QString() : classes.first();
    const SubjectResKepaiTable& marks = doc_.current.tables.SubjectResKepai;
    // The loop runs over a copy of the cells because SetState changes cells_ while the loop walks
    // them.
    for (const TemplateCell& cell : QList<TemplateCell>(cells_.Cells())) {
        cells_.SetState(cell.ts, marks.GetTag(banji, subject, cell.ts.day, cell.ts.period, cell.ts.part));
    }
    return true;
}

QList<int> SubjectResForm::StoreGridStates(const void* sender) {
    const QStringList subjects = SelectedSubjectsById();
    const QStringList classes = SelectedClassesById();
    // Both a subject and a class are needed; otherwise nothing is written and no hint is returned.
    if (subjects.isEmpty() || classes.isEmpty()) return {};
    QList<TemplateOwner> owners;
    for (const QString& subject : subjects) {
        for (const QString& banji : classes) {
            // Only the pairs whose class takes the subject become owners, so each is written with
            // the whole grid.
            if (ClassTakesSubject(doc_, banji, subject)) owners.append({banji, subject});
        }
    }
    auto record = [](const TemplateOwner& owner, const Timeslice& ts, int tag) {
        jgSubjectResKepai r;
        r.Timeslice = ts;
        r.tag = tag;
        r.grade = owner.id;
        r.subject = owner.subject;
        return r;
    };
    TemplateTable table;
    table.stored = [this](const TemplateOwner& owner, const Timeslice& ts) {
        const SubjectResKepaiTable& marks = doc_.current.tables.SubjectResKepai;
        const int at = marks.Find(owner.id, owner.subject, ts.day, ts.period, ts.part);
        // -1 marks a timeslice with no stored record for the owner.
        return at < 0 ? -1 : marks.GetAt(at).tag;
    };
    // The callbacks take the document and record by reference; they are used only inside the
    // WriteGridTemplate call below.
    table.add = [&](const TemplateOwner& o, const Timeslice& ts, int v) {
        doc_.AddSubjectResKepai(record(o, ts, v), 0);
    };
    table.remove = [&](const TemplateOwner& o, const Timeslice& ts) {
        doc_.DeleteSubjectResKepai(record(o, ts, 0), 0);
    };
    table.modify = [&](const TemplateOwner& o, const Timeslice& ts, int v) {
        doc_.ModifySubjectResKepai(record(o, ts, v), 0);
    };
    const TemplateChanges changes = WriteGridTemplate(
        table, owners, cells_.Cells(), [](int state) { return state >= 1 && state <= 4 ? state : 0; });
    return AnnounceTemplateChanges(doc_, changes, kHintSubjectResKepaiAdded, kHintSubjectResKepaiDeleted,
                                   kHintSubjectResKepaiModified, sender);
}

}  // namespace quorvan

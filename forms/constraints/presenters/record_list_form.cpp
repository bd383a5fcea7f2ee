/*
 * Gives the subject constraint forms their shared row keys, sorting and deletion.
 * ConstraintRecordList runs the subclass's DeleteRecord for each key, then sends one DeleteHint.
 * SubjectTreeForm keeps subjects_, subjectRow_ and tree_ in step.
 */
#include "forms/constraints/presenters/record_list_form.h"

#include "document/course_doc.h"
#include "platform/prompt.h"

namespace quorvan {

namespace {
// The ASCII unit separator. A field holding this character would split into extra fields, and an
// empty key splits into one empty field.
constexpr QChar kRowKeySeparator(0x1F);
}

QString JoinRowKey(const QStringList& fields) { return fields.join(kRowKeySeparator); }
QStringList SplitRowKey(const QString& key) { return key.split(kRowKeySeparator); }

void ConstraintRecordList::Tell(const QString& text) const { prompt_.Message(text, QString()); }

void ConstraintRecordList::SortBy(int column) { sorter_.Sort(rows_, column, SortKind::kNumber); }

bool ConstraintRecordList::DeleteSelected(const QStringList& keys) {
    if (keys.isEmpty()) {
        Tell(QStringLiteral("请在列表中至少选中一条记录!"));
        return false;
    }
    // The results of DeleteRecord are not checked, so the hint goes out once whenever keys were
    // given.
    for (const QString& key : keys) DeleteRecord(key);
    doc_.UpdateAllViews(DeleteHint(), this);
    return true;
}

void SubjectTreeForm::FillSubjectList(int kind) {
    subjects_ = ConstraintSubjectPicks(doc_, kind, QString(), SubjectKindStyle::kJoined,
                                       SubjectFilterStyle::kInitials);
    // Row 0 is always "全 部" with an empty key, which FillClassTree and SubjectsToHandle rely on.
    subjects_.prepend({QString(), QStringLiteral("全 部")});
    tree_.SetFlag(1);
    SelectSubjectRow(-1);
}

void SubjectTreeForm::SelectSubjectRow(int row) {
    subjectRow_ = row >= 0 && row < subjects_.size() ? row : -1;
    FillClassTree();
    if (subjectRow_ < 0) return;
    tree_.SetFlag(1);
    tree_.ToggleAll();
}

void SubjectTreeForm::FillClassTree() {
    if (subjectRow_ < 0) {
        tree_.Clear();
        return;
    }
    const QString subject = subjectRow_ == 0 ? QString() : subjects_[subjectRow_].key;
    tree_.Fill(doc_, [this, &subject](const QString& banji) {
        return subject.isEmpty() || ClassTakesSubject(doc_, banji, subject);
    });
}

QStringList SubjectTreeForm::SubjectsToHandle() const {
    QStringList ids;
    if (subjectRow_ < 0) return ids;
    // Example: with four entries and row 0 selected, indices 1 to 3 are taken; with row 2
    // selected, only index 2. Subjects removed since the list was filled are skipped.
    const int first = subjectRow_ == 0 ? 1 : subjectRow_;
    const int last = subjectRow_ == 0 ? static_cast<int>(subjects_.size()) - 1 : subjectRow_;
    for (int i = first; i <= last; ++i) {
        if (doc_.current.tables.SubjectInfo.FindById(subjects_[i].key) >= 0) ids << subjects_[i].key;
    }
    return ids;
}

}  // namespace quorvan

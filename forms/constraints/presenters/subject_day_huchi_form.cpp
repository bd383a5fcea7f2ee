/*
 * Backs the subject same-day exclusion form, where the ticked classes of a tree drive both the
 * subject choices and the classes an addition writes to. Subjects and Add read the ticks on each
 * call. Add writes one record for each class that qualifies and then announces once. BuildRows and
 * DeleteRecord, called through ConstraintRecordList, share a three-field key of class, subject1
 * and subject2.
 */
#include "forms/constraints/presenters/subject_day_huchi_form.h"

#include "document/course_doc.h"
#include "document/view_hints.h"

namespace quorvan {

int SubjectDayHuchiForm::RefreshOn(int hint) {
    // Record-table hints ask for the record list; subject hints ask only for the subject lists.
    if (hint == kHintSubjectResDayHuchiAdded || hint == kHintSubjectResDayHuchiDeleted || hint == 91)
        return kRecordList;
    if (hint == kHintSubjectAdded || hint == kHintSubjectDeleted || hint == kHintSubjectModified)
        return kSubjectLists;
    return 0;
}

QList<FormColumn> SubjectDayHuchiForm::Columns() {
    return {{QStringLiteral("班级"), 120, SortKind::kNumber},
            {QStringLiteral("科目1"), 120, SortKind::kNumber},
            {QStringLiteral("科目2"), 120, SortKind::kNumber}};
}

void SubjectDayHuchiForm::FillClassTree() {
    // The filter accepts every class, unlike SubjectTreeForm, which keeps only the classes taking
    // the selected subject.
    tree_.Fill(doc_, [](const QString&) { return true; });
}

QList<PickItem> SubjectDayHuchiForm::Subjects() const {
    QList<PickItem> items;
    const QStringList classes = tree_.CheckedClasses(doc_);
    if (classes.isEmpty()) return items;
    // A subject is kept once, at its place in ConstraintSubjectPicks, as soon as one ticked class
    // takes it; the break stops it from being added again.
    for (const PickItem& item : ConstraintSubjectPicks(doc_, kAllKinds, QString(), SubjectKindStyle::kJoined,
                                                       SubjectFilterStyle::kInitials)) {
        for (const QString& banji : classes) {
            if (ClassTakesSubject(doc_, banji, item.key)) {
                items << item;
                break;
            }
        }
    }
    return items;
}

bool SubjectDayHuchiForm::Add(const QString& subject1, const QString& subject2) {
    if (subject1.isEmpty()) {
        Tell(QStringLiteral("请选择一门科目1."));
        return false;
    }
    if (subject2.isEmpty()) {
        Tell(QStringLiteral("请选择一门科目2."));
        return false;
    }
    if (subject1 == subject2) {
        Tell(QStringLiteral("请选择两个不同的科目."));
        return false;
    }
    const QStringList classes = tree_.CheckedClasses(doc_);
    if (classes.isEmpty()) {
        Tell(QStringLiteral("请至少选择一个班级."));
        return false;
    }
    const DocTables& t = doc_.current.tables;
    // An unknown subject id returns false without a notice.
    if (t.SubjectInfo.FindById(subject1) < 0 || t.SubjectInfo.FindById(subject2) < 0) return false;
    bool changed = false;
    for (const QString& banji : classes) {
        // Example: classes A and B are ticked and B lacks subject2, so only A is considered. If A
        // already holds (subject2, subject1), nothing is written and false is returned.
        if (!ClassTakesSubject(doc_, banji, subject1) || !ClassTakesSubject(doc_, banji, subject2)) continue;
        const SubjectResDayHuchiTable& pairs = doc_.current.tables.SubjectResDayHuchi;
        if (pairs.Find(banji, subject1, subject2) >= 0 || pairs.Find(banji, subject2, subject1) >= 0)
            continue;
        doc_.AddSubjectResDayHuchi({banji, subject1, subject2}, 0);
        changed = true;
    }
    if (changed) doc_.UpdateAllViews(kHintSubjectResDayHuchiAdded, this);
    return changed;
}

QList<FormRow> SubjectDayHuchiForm::BuildRows() const {
    QList<FormRow> rows;
    const DocTables& t = doc_.current.tables;
    auto subjectText = [&t](const QString& id) {
        const jgSubjectInfo subject = t.SubjectInfo.GetById(id);
        return subject.id.isEmpty() ? QString() : SubjectKindItemText(subject, SubjectKindStyle::kJoined);
    };
    for (const jgSubjectResDayHuchi& r : t.SubjectResDayHuchi.Items()) {
        FormRow row;
        // The key's field order must match the arguments of Find and Delete in DeleteRecord. Grade
        // holds a class id, which is looked up in BanjiInfo.
        row.key = JoinRowKey({r.Grade, r.Subject1, r.Subject2});
        row.cells << t.BanjiInfo.GetById(r.Grade).quancheng << subjectText(r.Subject1)
                  << subjectText(r.Subject2);
        row.sortKeys << r.Grade << r.Subject1 << r.Subject2;
        rows << row;
    }
    return rows;
}

bool SubjectDayHuchiForm::DeleteRecord(const QString& key) {
    const QStringList fields = SplitRowKey(key);
    // A key with other than three fields, or whose record has already gone, deletes nothing.
    if (fields.size() != 3) return false;
    if (doc_.current.tables.SubjectResDayHuchi.Find(fields[0], fields[1], fields[2]) < 0) return false;
    return doc_.DeleteSubjectResDayHuchi({fields[0], fields[1], fields[2]}, 0);
}

int SubjectDayHuchiForm::DeleteHint() const { return kHintSubjectResDayHuchiDeleted; }

}  // namespace quorvan

/*
 * Backs the consecutive-period form on top of SubjectTreeForm. For each handled subject and each
 * ticked class taking it, Add writes a record of the periods per block and the blocks per week.
 * Records are keyed by class, subject and periods, so one class and subject can hold several block
 * sizes.
 */
#include "forms/constraints/presenters/subject_liantang_form.h"

#include "document/course_doc.h"
#include "document/view_hints.h"

namespace quorvan {

int SubjectLiantangForm::RefreshOn(int hint) {
    if (hint == kHintSubjectLiantangAdded || hint == kHintSubjectLiantangDeleted ||
        hint == kHintSubjectLiantangModified)
        return kRecordList;
    // Subject hints refresh only the subject list, not the record list.
    if (hint == kHintSubjectAdded || hint == kHintSubjectDeleted || hint == kHintSubjectModified)
        return kSubjectList;
    return 0;
}

QList<FormColumn> SubjectLiantangForm::Columns() {
    return {{QStringLiteral("班级"), 120, SortKind::kNumber},
            {QStringLiteral("科目"), 120, SortKind::kNumber},
            {QStringLiteral("每次连堂节数"), 120, SortKind::kNumber},
            {QStringLiteral("一周连堂次数"), 120, SortKind::kNumber}};
}

bool SubjectLiantangForm::Add(int periods, int blocks) {
    if (subjectRow_ < 0) return false;
    // Example: periods 1 or blocks 0 gets the notice; periods 2 with blocks 3 passes.
    if (periods < 2 || blocks < 1) {
        Tell(QStringLiteral("节数必须大于等于2,次数必须大于0"));
        return false;
    }
    const QStringList classes = tree_.CheckedClasses(doc_);
    bool written = false;
    for (const QString& subject : SubjectsToHandle()) {
        for (const QString& banji : classes) {
            if (!ClassTakesSubject(doc_, banji, subject)) continue;
            jgSubjectLiantang record;
            record.cishu = blocks;
            record.num = periods;
            record.Grade = banji;
            record.Subject = subject;
            // An existing record with the same class, subject and periods has its weekly count
            // replaced. A different periods value adds a new record.
            if (doc_.current.tables.SubjectLiantang.Find(banji, subject, periods) >= 0) {
                doc_.ModifySubjectLiantang(record, 0);
            } else {
                doc_.AddSubjectLiantang(record, 0);
            }
            written = true;
        }
    }
    if (written) doc_.UpdateAllViews(kHintSubjectLiantangAdded, this);
    return written;
}

QList<FormRow> SubjectLiantangForm::BuildRows() const {
    QList<FormRow> rows;
    const DocTables& t = doc_.current.tables;
    for (const jgSubjectLiantang& r : t.SubjectLiantang.Items()) {
        FormRow row;
        // The periods value goes into the key as decimal text, which DeleteRecord turns back with
        // toInt for Find.
        row.key = JoinRowKey({r.Grade, r.Subject, QString::number(r.num)});
        const jgSubjectInfo subject = t.SubjectInfo.GetById(r.Subject);
        row.cells << t.BanjiInfo.GetById(r.Grade).quancheng
                  << (subject.id.isEmpty() ? QString()
                                           : SubjectKindItemText(subject, SubjectKindStyle::kJoined))
                  << QString::number(r.num) << QString::number(r.cishu);
        row.sortKeys << r.Grade << r.Subject << QString::number(r.num) << QString::number(r.cishu);
        rows << row;
    }
    return rows;
}

bool SubjectLiantangForm::DeleteRecord(const QString& key) {
    const QStringList fields = SplitRowKey(key);
    if (fields.size() != 3) return false;
    const SubjectLiantangTable& table = doc_.current.tables.SubjectLiantang;
    const int at = table.Find(fields[0], fields[1], fields[2].toInt());
    if (at < 0) return false;
    // The stored record that Find located is passed to the delete.
    return doc_.DeleteSubjectLiantang(table.GetAt(at), 0);
}

int SubjectLiantangForm::DeleteHint() const { return kHintSubjectLiantangDeleted; }

}  // namespace quorvan

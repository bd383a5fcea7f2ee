/*
 * Backs the subject spacing form on top of SubjectTreeForm. The selected subject row, or every
 * subject under "全 部", together with the ticked classes, decides which class-subject pairs Set
 * writes. Each pair holds one day count, so Set modifies an existing record and adds one
 * otherwise. Rows are keyed on class and subject alone.
 */
#include "forms/constraints/presenters/subject_jiange_form.h"

#include "document/course_doc.h"
#include "document/view_hints.h"

namespace quorvan {

int SubjectJiangeForm::RefreshOn(int hint) {
    switch (hint) {
        case kHintSubjectResJiangeDaynumAdded:
        case kHintSubjectResJiangeDaynumDeleted:
        case kHintSubjectResJiangeDaynumModified:
            return kRecordList;
        case kHintSubjectAdded:
        case kHintSubjectDeleted:
        case kHintSubjectModified:
            // Subject and class hints also rebuild the record list, since its cells show names
            // looked up in those tables.
            return kSubjectList | kRecordList;
        case kHintGradeAdded:
        case kHintGradeDeleted:
        case kHintGradeModified:
        case kHintClassAdded:
        case kHintClassDeleted:
        case kHintClassModified:
            return kClassTree | kRecordList;
        default:
            return 0;
    }
}

QList<FormColumn> SubjectJiangeForm::Columns() {
    return {{QStringLiteral("班级"), 120, SortKind::kNumber},
            {QStringLiteral("科目"), 120, SortKind::kNumber},
            {QStringLiteral("间隔天数"), 120, SortKind::kNumber}};
}

QString SubjectJiangeForm::HelpText() {
    return QStringLiteral("间隔天数:比如周三与周一间隔应该为1天(周二),而不是3-1=2天。");
}

bool SubjectJiangeForm::Set(int days) {
    // With no selection Set returns false without a notice. With no ticked class, or no ticked
    // class taking the subject, nothing is written and false is returned.
    if (subjectRow_ < 0) return false;
    const QStringList classes = tree_.CheckedClasses(doc_);
    bool written = false;
    for (const QString& subject : SubjectsToHandle()) {
        for (const QString& banji : classes) {
            if (!ClassTakesSubject(doc_, banji, subject)) continue;
            jgsubject_res_jiange_daynum record;
            record.daynum = days;
            record.banji = banji;
            record.subject = subject;
            // Find on (class, subject) decides between modify and add. Example: if class A already
            // has 2 days and Set(1) is called, A is left with one record of 1.
            if (doc_.current.tables.subject_res_jiange_daynum.Find(banji, subject) >= 0) {
                doc_.ModifySubjectResJiangeDaynum(record, 0);
            } else {
                doc_.AddSubjectResJiangeDaynum(record, 0);
            }
            written = true;
        }
    }
    // The Added hint is sent once for the whole call, even when every write was a modification.
    if (written) doc_.UpdateAllViews(kHintSubjectResJiangeDaynumAdded, this);
    return written;
}

QList<FormRow> SubjectJiangeForm::BuildRows() const {
    QList<FormRow> rows;
    const DocTables& t = doc_.current.tables;
    for (const jgsubject_res_jiange_daynum& r : t.subject_res_jiange_daynum.Items()) {
        FormRow row;
        row.key = JoinRowKey({r.banji, r.subject});
        const jgSubjectInfo subject = t.SubjectInfo.GetById(r.subject);
        row.cells << t.BanjiInfo.GetById(r.banji).quancheng
                  << (subject.id.isEmpty() ? QString()
                                           : SubjectKindItemText(subject, SubjectKindStyle::kJoined))
                  << QString::number(r.daynum);
        row.sortKeys << r.banji << r.subject << QString::number(r.daynum);
        rows << row;
    }
    return rows;
}

bool SubjectJiangeForm::DeleteRecord(const QString& key) {
    const QStringList fields = SplitRowKey(key);
    if (fields.size() != 2) return false;
    const SubjectResJiangeDaynumTable& table = doc_.current.tables.subject_res_jiange_daynum;
    const int at = table.Find(fields[0], fields[1]);
    if (at < 0) return false;
    // The stored record is passed, because the key does not carry the day count.
    return doc_.DeleteSubjectResJiangeDaynum(table.GetAt(at), 0);
}

int SubjectJiangeForm::DeleteHint() const { return kHintSubjectResJiangeDaynumDeleted; }

}  // namespace quorvan

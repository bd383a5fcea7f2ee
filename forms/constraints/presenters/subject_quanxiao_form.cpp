/*
 * Implements the school-wide simultaneous-classes form over the SubjectResQuanxiao table, which
 * holds at most one record per subject id. Add and Modify check their input in order and tell the
 * user why they refuse before writing through the document. BuildRows and DeleteRecord serve the
 * list and deleting that ConstraintRecordList runs.
 */
#include "forms/constraints/presenters/subject_quanxiao_form.h"

#include "document/course_doc.h"
#include "document/view_hints.h"
#include "forms/constraints/presenters/constraint_picks.h"
#include "model/code_texts.h"

namespace quorvan {

int SubjectQuanxiaoForm::RefreshOn(int hint) {
    // The delete hint checked here is kHintQuanxiaoDeleted, the same one DeleteHint returns.
    if (hint == kHintSubjectResQuanxiaoAdded || hint == kHintQuanxiaoDeleted ||
        hint == kHintSubjectResQuanxiaoModified)
        return kRecordList;
    if (hint == kHintSubjectAdded || hint == kHintSubjectDeleted || hint == kHintSubjectModified)
        return kSubjectList;
    return 0;
}

QList<FormColumn> SubjectQuanxiaoForm::Columns() {
    return {{QStringLiteral("科目名称"), 120, SortKind::kNumber},
            {QStringLiteral("同时节数"), 120, SortKind::kNumber}};
}

QStringList SubjectQuanxiaoForm::HelpLines() {
    return {QStringLiteral("是某个科目全校范围的限制,目前只有同时上课班级数."),
            QStringLiteral("同时上课班级数是:比如体育设置为 5 ,则每一节课同时上体育课的班级不会超过5班。")};
}

QList<PickItem> SubjectQuanxiaoForm::Subjects(int kind, const QString& typed) const {
    return ConstraintSubjectPicks(doc_, kind, typed, SubjectKindStyle::kBracketed,
                                  SubjectFilterStyle::kInitials);
}

bool SubjectQuanxiaoForm::Add(const QString& subject, int number) {
    // Checks run in order: a chosen subject that still exists, then a number of at least 1, then
    // no existing record. A subject with number 0 stops at the second check.
    if (subject.isEmpty() || doc_.current.tables.SubjectInfo.FindById(subject) < 0) {
        Tell(QStringLiteral("请选择一个科目.."));
        return false;
    }
    if (number < 1) {
        Tell(QStringLiteral("同时节数不能小于1节..."));
        return false;
    }
    if (doc_.current.tables.SubjectResQuanxiao.Find(subject) >= 0) {
        Tell(QStringLiteral("你要添加的项目已经存在..."));
        return false;
    }
    doc_.AddSubjectResQuanxiao(1, number, subject);
    return true;
}

bool SubjectQuanxiaoForm::Modify(const QString& rowKey, int number) {
    if (rowKey.isEmpty()) {
        Tell(QStringLiteral("请在列表中选中一个行!"));
        return false;
    }
    if (number < 1) {
        Tell(QStringLiteral("同时节数不能小于1节..."));
        return false;
    }
    // A row whose record has since gone fails without a message.
    if (doc_.current.tables.SubjectResQuanxiao.Find(rowKey) < 0) return false;
    return doc_.ModifySubjectResQuanxiao(1, number, rowKey);
}

QList<FormRow> SubjectQuanxiaoForm::BuildRows() const {
    QList<FormRow> rows;
    const DocTables& t = doc_.current.tables;
    for (const jgSubjectResQuanxiao& r : t.SubjectResQuanxiao.Items()) {
        const jgSubjectInfo subject = t.SubjectInfo.GetById(r.Subject);
        FormRow row;
        row.key = r.Subject;
        // A record whose subject has been removed shows an empty name cell.
        row.cells << (subject.id.isEmpty() ? QString()
                                           : SubjectKindItemText(subject, SubjectKindStyle::kTagged))
                  << QString::number(r.tongshinum);
        // Prepending reverses the table order, so the last record in the table comes first.
        rows.prepend(row);
    }
    return rows;
}

bool SubjectQuanxiaoForm::DeleteRecord(const QString& key) {
    const SubjectResQuanxiaoTable& table = doc_.current.tables.SubjectResQuanxiao;
    const int at = table.Find(key);
    if (at < 0) return false;
    // Deletion passes the stored number along with the subject key.
    return doc_.DeleteSubjectResQuanxiao(0, table.GetAt(at).tongshinum, key);
}

int SubjectQuanxiaoForm::DeleteHint() const { return kHintQuanxiaoDeleted; }

}  // namespace quorvan

/*
 * Backs the form that links main courses to morning readings. It maps hints to list refreshes and
 * lists subjects of kind 1 and 2 through a typed initials filter. It checks and adds a link,
 * builds the link rows, and deletes a row by its key. Each row key joins both subject ids;
 * DeleteRecord splits it back and checks it against the stored link before deleting.
 */
#include "forms/constraints/presenters/zhengke_zaodu_form.h"

#include "document/course_doc.h"
#include "document/view_hints.h"

namespace quorvan {

int ZhengkeZaoduForm::RefreshOn(int hint) {
    if (hint == kHintZhengkeZaoduAdded || hint == kHintZhengkeZaoduDeleted || hint == 143) return kLinkList;
    if (hint == kHintSubjectAdded || hint == kHintSubjectDeleted || hint == kHintSubjectModified)
        return kSubjectLists;
    return 0;
}

QList<FormColumn> ZhengkeZaoduForm::Columns() {
    return {{QStringLiteral("正课"), 120, SortKind::kPinyin},
            {QStringLiteral("早读"), 120, SortKind::kPinyin}};
}

QStringList ZhengkeZaoduForm::HelpLines() {
    return {QStringLiteral("此功能主要是软件自动排课需要,比如“语文”与“语文早读”设置了关联，那么"),
            QStringLiteral("软件在自动排课时，某天上午第一节是“语文”，则这天的早读优先安排“语文早读”。")};
}

QList<PickItem> ZhengkeZaoduForm::MainCourses(const QString& typed) const {
    return ConstraintSubjectPicks(doc_, 1, typed, SubjectKindStyle::kBracketed,
                                  SubjectFilterStyle::kInitials);
}

QList<PickItem> ZhengkeZaoduForm::MorningReadings(const QString& typed) const {
    return ConstraintSubjectPicks(doc_, 2, typed, SubjectKindStyle::kBracketed,
                                  SubjectFilterStyle::kInitials);
}

bool ZhengkeZaoduForm::Add(const QString& zhengke, const QString& zaodu) {
    const SubjectInfoTable& subjects = doc_.current.tables.SubjectInfo;
    // An id that is no longer in the subject table is refused in the same way as no selection at
    // all.
    if (zhengke.isEmpty() || subjects.FindById(zhengke) < 0) {
        Tell(QStringLiteral("请选择一门科目1."));
        return false;
    }
    if (zaodu.isEmpty() || subjects.FindById(zaodu) < 0) {
        Tell(QStringLiteral("请选择一门科目2."));
        return false;
    }
    const ZhengkeZaoduTable& links = doc_.current.tables.ZhengkeZaodu;
    // Both sides are checked, so each main course and each morning reading belongs to at most one
    // link; linking "语文" again fails even when the reading differs.
    if (FindZhengkeZaoduByZhengke(links, zhengke) >= 0) {
        Tell(QStringLiteral("您要添加的正课已经存在!\r\n一门正课只能关联一门早读."));
        return false;
    }
    if (FindZhengkeZaoduByZaodu(links, zaodu) >= 0) {
        Tell(QStringLiteral("您要添加的早读已经存在!\r\n一门早读只能关联一门正课."));
        return false;
    }
    doc_.AddZhengkeZaodu(1, zhengke, zaodu);
    return true;
}

QList<FormRow> ZhengkeZaoduForm::BuildRows() const {
    QList<FormRow> rows;
    const DocTables& t = doc_.current.tables;
    const ZhengkeZaoduTable links = t.ZhengkeZaodu;
    // Rows come out in the order ByZhengke returns the links.
    for (const jgZhengkeZaodu& link : links.ByZhengke()) {
        const jgSubjectInfo zhengke = t.SubjectInfo.GetById(link.zhengke);
        const jgSubjectInfo zaodu = t.SubjectInfo.GetById(link.zaodu);
        FormRow row;
        row.key = JoinRowKey({link.zhengke, link.zaodu});
        // A link whose subject is gone from the subject table shows an empty cell instead of a
        // labelled name.
        row.cells << (zhengke.id.isEmpty() ? QString() : zhengke.quancheng + QStringLiteral("[正课]"))
                  << (zaodu.id.isEmpty() ? QString() : zaodu.quancheng + QStringLiteral("[早读]"));
        rows << row;
    }
    return rows;
}

bool ZhengkeZaoduForm::DeleteRecord(const QString& key) {
    const QStringList fields = SplitRowKey(key);
    // A key that does not split into exactly two fields deletes nothing.
    if (fields.size() != 2) return false;
    const ZhengkeZaoduTable& links = doc_.current.tables.ZhengkeZaodu;
    const int at = FindZhengkeZaoduByZhengke(links, fields[0]);
    // Deletes only while the stored link for that main course still has the same morning reading,
    // so a row left over from an earlier state returns false.
    if (at < 0 || GetZhengkeZaoduAt(links, at).zaodu != fields[1]) return false;
    return doc_.DeleteZhengkeZaodu(0, fields[0], fields[1]);
}

int ZhengkeZaoduForm::DeleteHint() const { return kHintZhengkeZaoduDeleted; }

}  // namespace quorvan

/*
 * Backs the exam item form. It lists items in id order, with each item's date taken from its
 * session, and offers its session box and a subject box of regular-lesson subjects. Add checks a
 * new item against its session and against the other items' names, then gives it the lowest free
 * id. Delete removes the chosen items once the user confirms, then sends one view update.
 */
#include "exams/presenters/xiangmu_form.h"

#include "document/course_doc.h"

namespace quorvan {

namespace {

// True only when a is strictly later than b; equal times give false.
bool ItemLater(const OleDate& a, const OleDate& b) { return a != b && b < a; }

}  // namespace

QList<FormColumn> XiangmuFormPresenter::Columns() const {
    QList<FormColumn> columns;
    for (const char16_t* heading :
         {u"ID", u"名称", u"所属场次", u"考试科目", u"考试日期", u"开始时间", u"结束时间", u"分钟"})
        columns.append({QString::fromUtf16(heading), 100, SortKind::kPinyin});
    return columns;
}

QList<FormRow> XiangmuFormPresenter::BuildRows() const {
    const DocTables& t = Doc().current.tables;
    QList<FormRow> rows;
    for (const jgXiangmuInfo& x : t.XiangmuInfo.ItemsById()) {
        // An item stores only times, so the date shown is its session's.
        const jgChangciInfo session = t.ChangciInfo.GetById(x.changci);
        // An item with no subject shows an empty cell and does not look up an empty id.
        const QString subject = x.subject.isEmpty() ? QString() : t.SubjectInfo.GetById(x.subject).quancheng;
        rows.append({x.id,
                     {x.id, x.name, session.name, subject, ExamDateText(session.riqi), ExamTimeText(x.sdt),
                      ExamTimeText(x.edt), ExamMinutesText(x.sdt, x.edt)},
                     {}});
    }
    return rows;
}

QList<ExamEntry> XiangmuFormPresenter::SessionEntries() const {
    QList<ExamEntry> out = SessionBoxEntries(Doc());
    // removeFirst needs a non-empty list, so this relies on SessionBoxEntries always leading with
    // its all-sessions entry.
    out.removeFirst();  // this box has no "全部"
    return out;
}

QList<ExamEntry> XiangmuFormPresenter::SubjectEntries() const {
    const SubjectInfoTable& subjects = Doc().current.tables.SubjectInfo;
    QList<ExamEntry> out;
    for (int i = 0; i < subjects.Count(); ++i) {
        const jgSubjectInfo s = subjects.GetAtInPinyinOrder(i);
        // The entries are listed in pinyin order but carry the subject's id-order position, which
        // Add turns back into a subject through GetAt. Only subjects of type 1 are offered.
        if (s.type == 1) out.append({s.quancheng + QStringLiteral(" (正课)"), subjects.FindById(s.id)});
    }
    return out;
}

jgChangciInfo XiangmuFormPresenter::SessionAt(int sessionData) const {
    return Doc().current.tables.ChangciInfo.GetAt(sessionData);
}

bool XiangmuFormPresenter::Add(std::optional<int> sessionData, const QString& name, const QTime& start,
                               const QTime& end, std::optional<int> subjectData) {
    const DocTables& t = Doc().current.tables;
    if (!sessionData) {
        Tell(QStringLiteral("请选择一个场次!"));
        return false;
    }
    const jgChangciInfo session = t.ChangciInfo.GetAt(*sessionData);
    jgXiangmuInfo x;
    x.name = name;
    x.sdt = ExamTimeOfDay(start.hour(), start.minute());
    x.edt = ExamTimeOfDay(end.hour(), end.minute());
    x.changci = session.id;
    const char* refusal = nullptr;
    // Only the first rule that fails is reported. For example, with a session from 08:00 to 10:00,
    // an item from 08:00 to 09:30 passes, one ending at 10:30 fails the last time rule, and one
    // starting at 08:30 fails the start rule.
    if (name.isEmpty())
        refusal = "项目名称不能为空!";
    else if (FindXiangmuInfoNameFirst(t.XiangmuInfo, name) >= 0)
        refusal = "项目名称已经存在!";
    else if (!ItemLater(x.edt, x.sdt))
        refusal = "结束时间必须大于开始时间!";
    else if (x.sdt != session.sdt)
        refusal = "项目的开始时间必须等于所属场次的开始时间!";
    else if (ItemLater(x.edt, session.edt))
        refusal = "项目的结束时间必须小于等于所属场次的结束时间!";
    else if (!subjectData)
        refusal = "请选择一门科目.";
    if (refusal != nullptr) {
        Tell(QString::fromUtf8(refusal));
        return false;
    }
    x.subject = t.SubjectInfo.GetAt(*subjectData).id;
    // Picks an id that no existing item uses; an empty id means none was free within the limit.
    x.id = AllocateId(999, [&](const QString& id) { return FindXiangmuInfoById(t.XiangmuInfo, id) >= 0; });
    if (x.id.isEmpty()) {
        Tell(ExamText::kIdLimit);
        return false;
    }
    Doc().AddXiangmuInfo(1, x);
    return true;
}

bool XiangmuFormPresenter::Delete(const QStringList& selected) {
    if (selected.isEmpty()) {
        Tell(ExamText::kSelectRows);
        return false;
    }
    if (!Warn(QStringLiteral("删除项目会删除与之相关的项目--考场、项目--教师 、 排好的监考表等!\n是否继续?")))
        return false;
    // Each selected id is deleted in turn, and the views are updated once afterwards.
    for (const QString& id : selected)
        Doc().DeleteXiangmuInfo(0, GetXiangmuInfoById(Doc().current.tables.XiangmuInfo, id));
    Doc().UpdateAllViews(204);
    return true;
}

}  // namespace quorvan

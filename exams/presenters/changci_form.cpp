/*
 * Presents the exam sessions: rows in date order under six fixed pinyin-sorted columns, plus Add
 * and Delete, which report refusals through Tell and change the document only after every check
 * passes.
 */
#include "exams/presenters/changci_form.h"

#include "document/course_doc.h"

namespace quorvan {

namespace {

// Later by half a second or more.
bool ExamLater(const OleDate& a, const OleDate& b) { return a != b && b < a; }

}  // namespace

QList<FormColumn> ChangciFormPresenter::Columns() const {
    QList<FormColumn> columns;
    for (const char16_t* heading : {u"ID", u"名称", u"考试日期", u"开始时间", u"结束时间", u"分钟"})
        columns.append({QString::fromUtf16(heading), 100, SortKind::kPinyin});
    return columns;
}

QList<FormRow> ChangciFormPresenter::BuildRows() const {
    QList<FormRow> rows;
    for (const jgChangciInfo& s : Doc().current.tables.ChangciInfo.ByDate()) {
        rows.append({s.id,
                     {s.id, s.name, ExamDateText(s.riqi), ExamTimeText(s.sdt), ExamTimeText(s.edt),
                      ExamMinutesText(s.sdt, s.edt)},
                     {}});
    }
    return rows;
}

// The record is built first. The checks then run in order: empty name, exact duplicate name, end
// not later than start, overlap with a session on the same date. The first failure is reported and
// returns false.
bool ChangciFormPresenter::Add(const QString& name, const QDate& date, const QTime& start, const QTime& end) {
    const ChangciInfoSet& sessions = Doc().current.tables.ChangciInfo;
    jgChangciInfo r;
    r.name = name;
    r.riqi = OleDate::FromDate(date.year(), date.month(), date.day());
    r.sdt = ExamTimeOfDay(start.hour(), start.minute());
    r.edt = ExamTimeOfDay(end.hour(), end.minute());
    r.beizhu.clear();
    if (name.isEmpty()) {
        Tell(QStringLiteral("场次名称不能为空!"));
        return false;
    }
    for (const jgChangciInfo& s : sessions.ByName()) {
        if (s.name == name) {
            Tell(QStringLiteral("场次名称已经存在!"));
            return false;
        }
    }
    if (!ExamLater(r.edt, r.sdt)) {
        Tell(ExamText::kEndAfterStart);
        return false;
    }
    for (const jgChangciInfo& s : sessions.ByDate()) {
        if (s.riqi != r.riqi) continue;
        // Spans overlap unless one starts strictly after the other ends, so touching spans are
        // refused: with 08:00–10:00 on that day, a new 10:00–11:00 fails both tests.
        if (!ExamLater(r.sdt, s.edt) && !ExamLater(s.sdt, r.edt)) {
            Tell(QStringLiteral(
                "您要添加的场次的考试时间与当天的其它场次的考试时间有重叠,请重新设置开始时间与结束时间!"));
            return false;
        }
    }
    // An empty id from AllocateId is reported as the id limit.
    r.id = AllocateId(999, [&](const QString& id) { return sessions.FindById(id) >= 0; });
    if (r.id.isEmpty()) {
        Tell(ExamText::kIdLimit);
        return false;
    }
    Doc().AddChangciInfo(1, r);
    return true;
}

bool ChangciFormPresenter::Delete(const QStringList& selected) {
    if (selected.isEmpty()) {
        Tell(ExamText::kSelectRows);
        return false;
    }
    if (!Warn(QStringLiteral("删除场次会删除与之相关的项目、 排好的监考表等!\n是否继续?"))) return false;
    for (const QString& id : selected)
        Doc().DeleteChangciInfo(0, Doc().current.tables.ChangciInfo.GetById(id));
    // One view update after all the deletions, rather than one per session.
    Doc().UpdateAllViews(201);
    return true;
}

}  // namespace quorvan

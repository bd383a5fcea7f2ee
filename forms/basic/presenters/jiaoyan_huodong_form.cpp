/*
 * Builds the activity-slot list and the weekday, part-of-day, period and group choices for the
 * form, and turns its add and delete requests into document calls. BuildRows and Delete both key
 * slots with SlotKey, so a list row is matched to its record by group id and cell code. Add
 * validates its inputs in a fixed order, writes one slot per distinct existing group, and then
 * refreshes views once.
 */
#include "forms/basic/presenters/jiaoyan_huodong_form.h"

#include <algorithm>

#include "document/course_doc.h"
#include "document/view_hints.h"
#include "model/code_texts.h"
#include "model/text_util.h"

namespace quorvan {

namespace {
// A slot's key: its group id and its cell.
QString SlotKey(const jgjiaoyan_huodong_ts& slot) {
    // Example: group "003" at a cell whose code is 42 gives "003@42". Two slots of one group in
    // the same cell share a key.
    return slot.jiaoyanzu + QLatin1Char('@') + QString::number(slot.ts.Code());
}
}  // namespace

QList<FormColumn> JiaoyanHuodongFormPresenter::Columns() const {
    return {
        {QStringLiteral("教研组"), 100}, {QStringLiteral("课节"), 100}, {QStringLiteral("显示标题"), 100}};
}

bool JiaoyanHuodongFormPresenter::RefillsBoxesOn(int hint) const {
    return (hint >= kHintJiaoyanAdded && hint <= kHintJiaoyanModified) ||
           (hint >= kHintHintXingqiAdded && hint <= kHintHintXingqiModified) ||
           (hint >= kHintHintPeriodCountBase && hint <= kHintHintPeriodCountBase + 3);
}

QList<FormRow> JiaoyanHuodongFormPresenter::BuildRows() const {
    const DocData& data = Doc().current;
    QList<FormRow> rows;
    for (const jgjiaoyan_huodong_ts& slot : data.tables.jiaoyan_huodong_ts.Items()) {
        rows.append({SlotKey(slot),
                     {data.tables.JiaoyanzuInfo.GetById(slot.jiaoyanzu).quancheng,
                      TimesliceText(slot.ts, data.SchoolInfo), slot.title},
                     {}});
    }
    return rows;
}

QList<BoxEntry> JiaoyanHuodongFormPresenter::WeekdayBox() const {
    const XingqiInfoTable& days = Doc().current.SchoolInfo.xingqi_info;
    QList<BoxEntry> entries;
    for (int i = 0; i < days.Count(); ++i) {
        // Display order is whatever GetAtInFourthOrder yields; the key is the day number that Add
        // later receives as day.
        const jgXingqiInfo day = days.GetAtInFourthOrder(i);
        entries.append({QString::number(day.tian), day.quancheng});
    }
    return entries;
}

QList<BoxEntry> JiaoyanHuodongFormPresenter::PartBox() const {
    QList<BoxEntry> entries;
    // Parts 0 to 3 are offered only when they have at least one period, so a part without periods
    // cannot be chosen.
    for (int part = 0; part < 4; ++part) {
        if (Doc().current.SchoolInfo.GetPeriodCount(part) > 0)
            entries.append({QString::number(part), HalfDayText(part)});
    }
    return entries;
}

QList<BoxEntry> JiaoyanHuodongFormPresenter::PeriodBox(int part) const {
    QList<BoxEntry> entries;
    // part is -1 when no part is selected, which yields an empty period box.
    if (part < 0) return entries;
    for (int period = 1; period <= Doc().current.SchoolInfo.GetPeriodCount(part); ++period)
        entries.append({QString::number(period), QStringLiteral("第%1节").arg(period)});
    return entries;
}

QList<BoxEntry> JiaoyanHuodongFormPresenter::GroupList() const {
    QList<BoxEntry> entries;
    const auto& groups = Doc().current.tables.JiaoyanzuInfo.ById();
    for (auto it = groups.rbegin(); it != groups.rend(); ++it) entries.append({it->id, it->quancheng});
    return entries;
}

bool JiaoyanHuodongFormPresenter::Add(const QStringList& groups, int day, int part, int period,
                                      const QString& title) {
    QStringList held;
    for (const QString& id : groups) {
        // Ids missing from the group table and repeated ids are dropped, so a stale or doubled
        // selection adds no slot.
        if (Doc().current.tables.JiaoyanzuInfo.FindById(id) >= 0 && !held.contains(id)) held << id;
    }
    if (held.isEmpty()) {
        Tell(QStringLiteral("请至少选择一个教研组."));
        return false;
    }
    if (day < 0) {
        Tell(QStringLiteral("请选择星期."));
        return false;
    }
    // A day that the weekday table no longer holds is refused with its own message.
    if (!Doc().current.SchoolInfo.xingqi_info.Contains(day)) {
        Tell(QStringLiteral("获取星期失败"));
        return false;
    }
    if (part < 0) {
        Tell(QStringLiteral("请选择午别."));
        return false;
    }
    if (period < 0) {
        Tell(QStringLiteral("请选择课节."));
        return false;
    }
    // Groups are added in ordinal id order, whatever order the list gave them in.
    std::sort(held.begin(), held.end(),
              [](const QString& a, const QString& b) { return CompareOrdinal(a, b) < 0; });
    for (const QString& id : held) {
        jgjiaoyan_huodong_ts slot;
        // Timeslice takes day, period and part in that order.
        slot.ts = Timeslice(day, period, part);
        slot.jiaoyanzu = id;
        slot.title = StripC1(title);
        Doc().AddJiaoyanHuodongTs(slot, 0);
    }
    // A single UpdateAllViews call follows all the additions.
    Doc().UpdateAllViews(281);
    return true;
}

void JiaoyanHuodongFormPresenter::Delete(const QStringList& selected) {
    QList<jgjiaoyan_huodong_ts> doomed;
    for (const jgjiaoyan_huodong_ts& slot : Doc().current.tables.jiaoyan_huodong_ts.Items()) {
        // Every slot's key is compared, so one selected key removes all slots that share it.
        if (selected.contains(SlotKey(slot))) doomed << slot;
    }
    // Slots are collected first and deleted afterwards in reverse order, so deleting never happens
    // while Items() is being iterated.
    for (auto it = doomed.rbegin(); it != doomed.rend(); ++it) Doc().DeleteJiaoyanHuodongTs(*it, 1);
    Doc().UpdateAllViews(282);
}

}  // namespace quorvan

/*
 * Holds the state of the substitution list: four filters (substitute, absent teacher, a leave-type
 * set, a date range) live in members, and every setter ends in ApplyFilters. ApplyFilters rebuilds
 * listed_ from the document's Daike table and the eight texts of each row. Each row keeps a
 * position in listed_'s substitute-teacher order, so SortBy only reorders rows_ and RecordsOfRows
 * maps rows back to records. The Follow methods match the filters to the document again after its
 * teachers, leave types or substitutions change. FollowDaike compares with known_, the snapshot
 * taken by the last ApplyFilters, to find records added since then.
 */
#include "substitute/presenters/daike_list.h"

#include <QHash>
#include <algorithm>

#include "document/course_doc.h"
#include "document/view_hints.h"
#include "model/hanzi_table.h"
#include "model/text_util.h"

namespace quorvan {

namespace {

// One date earlier than another: both valid and a smaller value.
bool DaikeDateEarlier(const OleDate& a, const OleDate& b) {
    // An invalid date is neither earlier nor later than anything, so an invalid start_ or end_
    // leaves that side of the range open, and a record with an invalid date passes both date
    // tests.
    return a.IsValid() && b.IsValid() && a.value < b.value;
}

QString TeacherName(const CCourseDoc& doc, const QString& id) {
    return doc.current.tables.TeacherInfo.GetById(id).quancheng;
}

}  // namespace

QString DaikeDateText(const OleDate& date) {
    if (!date.IsValid()) return QString();
    return date.ToDate().toString(QStringLiteral("yyyy-MM-dd"));
}

QString QingjiaName(const CCourseDoc& doc, const QString& id) {
    const QingjiaXingzhiSet& kinds = doc.current.tables.QingjiaXingzhi;
    // The FindById guard makes an id the table lacks give an empty name, so GetById is only
    // reached for a held id.
    return kinds.FindById(id) >= 0 ? kinds.GetById(id).quancheng : QString();
}

QString DaikeLessonText(const CCourseDoc& doc, const jgDaike& record) {
    return doc.current.SchoolInfo.TimesliceText(record.ts) + u' ' + record.banji + u' ' + record.subject;
}

DaikeListPresenter::DaikeListPresenter(CCourseDoc& doc) : doc_(doc) {}

void DaikeListPresenter::InitialUpdate(const QDateTime& opened) {
    // The set matches the "全部" choice set on the next line: every leave type the document returns
    // at opening.
    qingjia_ = doc_.GetQingjiaXingzhi();
    qingjiaChoice_ = kDaikeFilterAll;
    start_ = doc_.current.SchoolInfo.Kaixueriqi;
    end_ = OleDate::FromDateTime(opened);
    substitute_.clear();
    absent_.clear();
    ApplyFilters();
}

QList<FormColumn> DaikeListPresenter::Columns() {
    return {{QStringLiteral("代课教师"), 80},  {QStringLiteral("请假教师"), 80},
            {QStringLiteral("课程内容"), 245}, {QStringLiteral("原因"), 200},
            {QStringLiteral("日期"), 90},      {QStringLiteral("性质"), 50},
            {QStringLiteral("周次"), 65},      {QStringLiteral("备注"), 245}};
}

QList<BoxEntry> DaikeListPresenter::TeacherEntries() const {
    QList<BoxEntry> entries{{QString(), QStringLiteral("全部")}};
    const TeacherInfoTable& teachers = doc_.current.tables.TeacherInfo;
    for (int i = 0; i < teachers.Count(); ++i) {
        const jgTeacherInfo t = teachers.GetAtInPinyinOrder(i);
        entries.append({t.id, t.quancheng});
    }
    return entries;
}

QList<BoxEntry> DaikeListPresenter::QingjiaEntries() const {
    QList<BoxEntry> entries{{kDaikeFilterCustom, QStringLiteral("自定义...")},
                            {kDaikeFilterAll, QStringLiteral("全部")}};
    const QingjiaXingzhiSet& kinds = doc_.current.tables.QingjiaXingzhi;
    // Walking the pinyin order backwards puts the leave types in descending pinyin order after the
    // two fixed entries.
    for (int i = kinds.Count() - 1; i >= 0; --i) {
        const jgQingjiaXingzhi k = kinds.GetByPinyinAt(i);
        entries.append({k.id, k.quancheng});
    }
    return entries;
}

void DaikeListPresenter::SetTeacherFilters(const QString& substitute, const QString& absent) {
    substitute_ = substitute;
    absent_ = absent;
    ApplyFilters();
}

// "全部" takes a fresh copy of the document's leave types, so a type added later is only taken in
// when this runs again, as FollowQingjia does.
void DaikeListPresenter::SetQingjiaAll() { SetQingjia(kDaikeFilterAll, doc_.GetQingjiaXingzhi()); }

void DaikeListPresenter::SetQingjiaOne(const QString& id) {
    QingjiaXingzhiSet one;
    const QingjiaXingzhiSet& kinds = doc_.current.tables.QingjiaXingzhi;
    // An id the table lacks gives an empty set, so no record passes, while the choice still keeps
    // the id.
    if (kinds.FindById(id) >= 0) one.Add(kinds.GetById(id));
    SetQingjia(id, one);
}

void DaikeListPresenter::SetQingjiaFilter(const QingjiaXingzhiSet& kinds) {
    SetQingjia(kDaikeFilterCustom, kinds);
}

void DaikeListPresenter::SetQingjia(const QString& choice, const QingjiaXingzhiSet& kinds) {
    qingjiaChoice_ = choice;
    qingjia_ = kinds;
    ApplyFilters();
}

void DaikeListPresenter::FollowQingjia() {
    const QingjiaXingzhiSet& kinds = doc_.current.tables.QingjiaXingzhi;
    if (qingjiaChoice_ == kDaikeFilterCustom) {
        QingjiaXingzhiSet held;
        // The ticked types still in the table are taken again from the table, with their current
        // data; removed types drop out, and when all are gone the set is empty and nothing is
        // listed.
        for (const jgQingjiaXingzhi& k : qingjia_.ById()) {
            if (kinds.FindById(k.id) >= 0) held.Add(kinds.GetById(k.id));
        }
        SetQingjiaFilter(held);
    } else if (qingjiaChoice_ != kDaikeFilterAll && kinds.FindById(qingjiaChoice_) >= 0) {
        SetQingjiaOne(qingjiaChoice_);
    } else {
        SetQingjiaAll();
    }
}

void DaikeListPresenter::FollowTeachers() {
    const TeacherInfoTable& teachers = doc_.current.tables.TeacherInfo;
    // An id the teacher table no longer holds becomes empty, which the filters read as any
    // teacher.
    const auto held = [&](const QString& id) { return teachers.FindById(id) >= 0 ? id : QString(); };
    SetTeacherFilters(held(substitute_), held(absent_));
}

void DaikeListPresenter::FollowDaike(int hint) {
    if (hint == kHintHintDaikeAdded) {
        const ChoiceTest chosen = Choice();
        // Only records absent from known_ can move the dates. Example: the range runs from day 10
        // to day 20; a new record dated day 25 moves end_ to day 25, and one dated day 5 moves
        // start_ to day 5. Records with invalid dates move nothing. Because ApplyFilters below
        // takes a new snapshot, a second call with the same hint finds nothing new.
        for (const jgDaike& r : doc_.current.tables.Daike.ByQingjia()) {
            // A record held when the list was last built is not new; one the other filters refuse
            // would not be listed at any date.
            if (known_.Contains(r) || !chosen(r)) continue;
            if (DaikeDateEarlier(end_, r.riqi)) end_ = r.riqi;
            if (DaikeDateEarlier(r.riqi, start_)) start_ = r.riqi;
        }
    }
    ApplyFilters();
}

void DaikeListPresenter::SetStartDate(const QDate& day) {
    start_ = OleDate::FromDate(day.year(), day.month(), day.day());
    ApplyFilters();
}

void DaikeListPresenter::SetEndDate(const QDate& day) {
    end_ = OleDate::FromDate(day.year(), day.month(), day.day());
    ApplyFilters();
}

DaikeListPresenter::ChoiceTest DaikeListPresenter::Choice() const {
    // The test compares full names, because ChoiceTest matches them against the records' dteacher
    // and qteacher; an empty id skips that test.
    return {substitute_.isEmpty(), substitute_.isEmpty() ? QString() : TeacherName(doc_, substitute_),
            absent_.isEmpty(), absent_.isEmpty() ? QString() : TeacherName(doc_, absent_), qingjia_};
}

void DaikeListPresenter::ApplyFilters() {
    known_ = doc_.current.tables.Daike;  // shares the document's lists until they change
    const ChoiceTest chosen = Choice();
    // A record is listed when it passes the teacher and leave-type test and its date lies between
    // start_ and end_, both included.
    listed_ = doc_.current.tables.Daike.Subset([&](const jgDaike& r) {
        return chosen(r) && !DaikeDateEarlier(r.riqi, start_) && !DaikeDateEarlier(end_, r.riqi);
    });
    rows_.clear();
    rows_.reserve(listed_.Count());
    const QList<jgDaike>& byDaike = listed_.ByDaike();
    // The texts of a timeslice and of a leave type, made once per list.
    QHash<int, QString> cells;
    QHash<QString, QString> kinds;
    for (int i = 0; i < byDaike.size(); ++i) {
        const jgDaike& r = byDaike[i];
        auto cell = cells.constFind(r.ts.Code());
        if (cell == cells.constEnd())
            cell = cells.insert(r.ts.Code(), doc_.current.SchoolInfo.TimesliceText(r.ts));
        auto kind = kinds.constFind(r.xingzhi);
        if (kind == kinds.constEnd()) kind = kinds.insert(r.xingzhi, QingjiaName(doc_, r.xingzhi));
        // The row keeps i, its position in listed_'s ByDaike order, and its cells in the order of
        // Columns(). The lesson text is built as DaikeLessonText builds it, but from the cached
        // timeslice text.
        rows_.append({i,
                      {r.dteacher, r.qteacher, *cell + u' ' + r.banji + u' ' + r.subject, r.yuanyin,
                       DaikeDateText(r.riqi), *kind, QString::asprintf("第%d周", r.zhouci), r.beizhu}});
    }
}

DaikeSet DaikeListPresenter::RecordsOfRows(const QList<int>& rows) const {
    DaikeSet set;
    for (int row : rows) {
        // Positions outside rows_ are passed over without notice.
        if (row >= 0 && row < rows_.size()) set.Add(listed_.GetAtByDaike(rows_[row].index));
    }
    return set;
}

void DaikeListPresenter::SortBy(int column) {
    // The flag starts true, so the first click sorts ascending; every later click reverses the
    // direction, even on another column.
    descending_ = !descending_;
    const QList<jgDaike>& records = listed_.ByDaike();
    // The teachers' names in pinyin, made once per record rather than at every comparison.
    QStringList pinyin;
    if (column == 0 || column == 1) {
        pinyin.reserve(records.size());
        // The pinyin list is indexed by record position, the same index each row carries, so the
        // lambda can use x.index directly.
        for (const jgDaike& r : records) pinyin.append(StringToPinyin(column == 0 ? r.dteacher : r.qteacher));
    }
    // A strict comparison of the column's keys; columns without a key keep the order.
    auto less = [&](const DaikeListRow& x, const DaikeListRow& y) -> bool {
        const jgDaike& a = records[x.index];
        const jgDaike& b = records[y.index];
        switch (column) {
            case 0:
            case 1:
                // Columns 2 and 7 (lesson and remark) reach the default case, so stable_sort
                // leaves their rows in their current order.
                return CompareOrdinal(pinyin[x.index], pinyin[y.index]) < 0;
            case 3:
                return CompareOrdinal(a.yuanyin, b.yuanyin) < 0;
            case 4:
                return DaikeDateEarlier(a.riqi, b.riqi) && !(a.riqi == b.riqi);
            case 5:
                return CompareOrdinal(a.xingzhi, b.xingzhi) < 0;
            case 6:
                return a.zhouci < b.zhouci;
            default:
                return false;
        }
    };
    if (descending_) {
        // Descending order swaps the arguments rather than negating the result, so equal keys keep
        // their relative order in both directions.
        std::stable_sort(rows_.begin(), rows_.end(),
                         [&](const auto& x, const auto& y) { return less(y, x); });
    } else {
        std::stable_sort(rows_.begin(), rows_.end(), less);
    }
}

bool DaikeListPresenter::Delete(const QList<int>& rows) {
    if (rows.isEmpty()) return false;
    const DaikeSet chosen = RecordsOfRows(rows);
    const QList<jgDaike>& byDaike = chosen.ByDaike();
    // The records are deleted from the last of the chosen set's substitute-teacher order to the
    // first, with a single announcement after all of them. listed_ and rows_ are not rebuilt here;
    // they change only when ApplyFilters runs again, for example through FollowDaike for hint 134.
    for (auto it = byDaike.rbegin(); it != byDaike.rend(); ++it) doc_.DeleteDaike(0, *it);
    doc_.UpdateAllViews(kHintDaikeDeleted);
    return true;
}

}  // namespace quorvan

/*
 * Drives the holiday form: lists the document's holiday table, adds holidays for each chosen
 * period and class, and deletes the picked rows. BuildRows copies the listed records into shown_
 * and keys each row by its index there. Delete reads those keys back, so it acts on the records of
 * the last list filled even if the table has changed since.
 */
#include "statistics/presenters/fangjia_form.h"

#include <algorithm>

#include "document/course_doc.h"

namespace quorvan {

QList<FormColumn> FangjiaFormPresenter::Columns() const {
    return {{QStringLiteral("日期"), 100},
            {QStringLiteral("课节"), 150},
            {QStringLiteral("班级"), 150},
            {QStringLiteral("原因"), 200},
            {QStringLiteral("备注"), 150}};
}

QList<FormRow> FangjiaFormPresenter::BuildRows() const {
    const DocData& data = Doc().current;
    shown_ = data.tables.Fangjia.Items();
    QList<FormRow> rows;
    for (int i = 0; i < shown_.size(); ++i) {
        const jgFangjia& f = shown_[i];
        // An invalid date shows the fixed text -1--1--1.
        const QDate d = f.riqi.IsValid() ? f.riqi.ToDate() : QDate();
        const QString date = d.isValid() ? QString::asprintf("%d-%d-%d", d.year(), d.month(), d.day())
                                         : QStringLiteral("-1--1--1");
        rows.append({QString::number(i),
                     {date, data.SchoolInfo.TimesliceText(f.ts),
                      data.tables.BanjiInfo.GetById(f.banji).quancheng, f.yuanyin, f.beizhu},
                     {}});
    }
    return rows;
}

int FangjiaFormPresenter::Add(const QStringList& classIds, const QList<Timeslice>& periods,
                              const QDate& picked, const QString& reason, const QString& remark) {
    CCourseDoc& doc = Doc();
    int added = 0;
    if (classIds.isEmpty()) {
        Tell(QStringLiteral("请至少选中一个班级."));
    } else {
        QList<Timeslice> sorted = periods;
        std::stable_sort(sorted.begin(), sorted.end(),
                         [](const Timeslice& a, const Timeslice& b) { return a.Code() < b.Code(); });
        // Each holiday's date comes from DateOfDayInCycle with the period's day and this date, so
        // periods on different days of the cycle get different dates.
        const OleDate day = OleDate::FromDate(picked.year(), picked.month(), picked.day());
        // Collecting into a FangjiaTable first orders the new records by class, date and period
        // code, so they reach the document in table order.
        FangjiaTable batch;
        for (const Timeslice& ts : sorted) {
            for (const QString& banji : classIds) {
                jgFangjia f;
                f.riqi = doc.current.SchoolInfo.DateOfDayInCycle(ts.day, day);
                f.ts = ts;
                f.yuanyin = reason;
                f.banji = banji;
                f.beizhu = remark;
                AddFangjia(batch, f);
            }
        }
        for (const jgFangjia& f : batch.Items()) {
            // A holiday already in the document with the same class, date and period code is
            // skipped and not counted.
            if (FindFangjia(doc.current.tables.Fangjia, f) >= 0) continue;
            doc.AddFangjia(f, 0);
            ++added;
        }
    }
    // The hint is announced even when no class was chosen or nothing was added.
    doc.UpdateAllViews(137);
    return added;
}

int FangjiaFormPresenter::Delete(const QStringList& selected) {
    FangjiaTable batch;
    for (const QString& key : selected) {
        bool ok = false;
        const int at = key.toInt(&ok);
        // Keys that are not numbers or fall outside shown_ are ignored.
        if (ok && at >= 0 && at < shown_.size()) AddFangjia(batch, shown_[at]);
    }
    // Without a valid key nothing is deleted and no hint is announced.
    if (batch.Count() == 0) return 0;
    int deleted = 0;
    // Only deletions the document reports as done are counted.
    for (int i = batch.Count() - 1; i >= 0; --i)
        if (Doc().DeleteFangjia(GetFangjiaAt(batch, i), 0)) ++deleted;
    Doc().UpdateAllViews(138);
    return deleted;
}

}  // namespace quorvan

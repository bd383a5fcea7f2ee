/*
 * Backs the range-coefficient form. BuildRows fills the grid and RangeOf fills the edit fields.
 * Add, Modify and Delete change the current ranges through the document; Add also checks the saved
 * ranges before it picks an id.
 */
#include "statistics/presenters/rentoufei_fanwei_form.h"

#include "document/course_doc.h"

namespace quorvan {

namespace {

const QString kPickOneRange = QStringLiteral("请选中一个范围.");
const QString kPickOnlyOneRange = QStringLiteral("只能选中一个范围.");

}  // namespace

QList<FormColumn> RentoufeiFanweiFormPresenter::Columns() const {
    return {{QStringLiteral("ID"), 120, SortKind::kNumber},
            {QStringLiteral("最人数范围"), 120, SortKind::kPinyin},
            {QStringLiteral("系数"), 120, SortKind::kDecimal}};
}

QList<FormRow> RentoufeiFanweiFormPresenter::BuildRows() const {
    QList<FormRow> rows;
    // Prepending each row reverses the table's item order. The second cell shows the bounds as
    // "min ─ max", so 10 and 30 give "10 ─ 30", and a coefficient of 1.5 shows as "1.50".
    for (const jgrentoufei_fanwei& r : Doc().current.tables.rentoufei_fanwei.Items())
        rows.prepend({r.id,
                      {r.id, QString::asprintf("%d ─ %d", r.min_renshu, r.max_renshu),
                       QString::asprintf("%.2f", r.xishu)},
                      {}});
    return rows;
}

jgrentoufei_fanwei RentoufeiFanweiFormPresenter::RangeOf(const QString& id) const {
    return GetRentoufeiFanweiById(id, Doc().current.tables.rentoufei_fanwei);
}

QString RentoufeiFanweiFormPresenter::Add(int minRenshu, int maxRenshu, double xishu) {
    // A candidate id is taken when it exists in either the current or the saved ranges, so a new
    // range never reuses an id still held by the saved ranges.
    const QString id = AllocateId(999, [this](const QString& candidate) {
        return FindRentoufeiFanweiById(Doc().current.tables.rentoufei_fanwei, candidate) >= 0 ||
               FindRentoufeiFanweiById(Doc().saved.tables.rentoufei_fanwei, candidate) >= 0;
    });
    if (id.isEmpty()) return id;
    jgrentoufei_fanwei range;
    range.id = id;
    range.min_renshu = minRenshu;
    range.max_renshu = maxRenshu;
    range.xishu = xishu;
    Doc().AddRentoufeiFanwei(range, 1);
    return id;
}

bool RentoufeiFanweiFormPresenter::Modify(const QStringList& selected, int minRenshu, int maxRenshu,
                                          double xishu) {
    QString id;
    if (!RequireOne(selected, kPickOneRange, kPickOnlyOneRange, id)) return false;
    // An id that is no longer among the current ranges fails without any prompt.
    if (FindRentoufeiFanweiById(Doc().current.tables.rentoufei_fanwei, id) < 0) return false;
    jgrentoufei_fanwei range;
    range.id = id;
    range.min_renshu = minRenshu;
    range.max_renshu = maxRenshu;
    range.xishu = xishu;
    return Doc().ModifyRentoufeiFanwei(range, 1);
}

bool RentoufeiFanweiFormPresenter::Delete(const QStringList& selected) {
    if (selected.isEmpty()) {
        Tell(kPickOneRange);
        return false;
    }
    if (!Warn(QStringLiteral("确定要删除选中数据吗?"))) return false;
    QList<jgrentoufei_fanwei> ranges;
    // All copies are gathered before any deletion, so each id is looked up while the table is
    // still whole. Ids that are not found are skipped.
    for (const QString& id : selected)
        if (FindRentoufeiFanweiById(Doc().current.tables.rentoufei_fanwei, id) >= 0) ranges << RangeOf(id);
    for (const jgrentoufei_fanwei& r : ranges) Doc().DeleteRentoufeiFanwei(1, r);
    // Hint 262 lies in the 261 to 263 range that RefillsListOn accepts, so the list is rebuilt
    // once, after all the deletions.
    Doc().UpdateAllViews(262);
    return true;
}

}  // namespace quorvan

/*
 * Shows the document's daily schedule table as rows for one part of the day, and edits that table
 * through the document. Each item belongs to a part (wubie 1 to 3) and has a position (xuhao) in
 * it, and that position is also the row key. When an item is inserted or deleted in the middle,
 * Renumber shifts the positions behind it by removing and re-adding each moved item, working from
 * a copy of the table. Every change goes through CCourseDoc's add, delete and modify calls.
 */
#include "forms/basic/presenters/zuoxi_form.h"

#include <cmath>

#include "document/course_doc.h"
#include "document/view_hints.h"

namespace quorvan {

int ZuoxiMinutes(const OleDate& start, const OleDate& end) {
    double span = end.value - start.value;
    const double halfSecond = 0.5 / 86400.0;
    span += span >= 0 ? halfSecond : -halfSecond;
    const long long minutes = static_cast<long long>(std::trunc(span * 1440.0)) % 60;
    const long long hours = static_cast<long long>(std::trunc(span * 24.0)) % 24;
    return static_cast<int>(minutes + hours * 60);
}

QString ZuoxiTimeText(const OleDate& time) { return time.ToDateTime().toString(QStringLiteral("HH:mm")); }

QString ZuoxiEffectiveText(const QDate& date) {
    return QString::asprintf("%04d年%02d月%02d日 起执行", date.year(), date.month(), date.day());
}

ZuoxiForm::ZuoxiForm(CCourseDoc& doc, Prompt& prompt) : doc_(doc), prompt_(prompt) {}

QList<std::pair<const char*, int>> ZuoxiForm::Columns() {
    return {{"项目", 100}, {"起始时间", 100}, {"终止时间", 100}, {"分钟", 100}};
}

QList<std::pair<QString, int>> ZuoxiForm::Halves() {
    return {{QStringLiteral("上午"), 1}, {QStringLiteral("下午"), 2}, {QStringLiteral("晚上"), 3}};
}

QList<FormRow> ZuoxiForm::Rows(int half) const {
    QList<FormRow> rows;
    // Part 0 means none is chosen and gives an empty list.
    if (half == 0) return rows;
    const ZuoxiShijianTable& table = doc_.current.tables.ZuoxiShijian;
    const int first = table.FindHalfFirst(half);
    // FindHalfFirst is negative when the part has no items, which ends the loop before any GetAt.
    for (int i = first; first >= 0 && i <= table.FindHalfLast(half); ++i) {
        const jgZuoxiShijian item = table.GetAt(i);
        // The key is the item's position in its part, which ItemOf turns back into the stored
        // item.
        rows.append({QString::number(item.xuhao),
                     {item.xiangmu, ZuoxiTimeText(item.dt_start), ZuoxiTimeText(item.dt_end),
                      QStringLiteral("%1 分钟").arg(ZuoxiMinutes(item.dt_start, item.dt_end))},
                     {}});
    }
    return rows;
}

jgZuoxiShijian ZuoxiForm::ItemOf(int half, const QString& key) const {
    jgZuoxiShijian probe;
    probe.wubie = half;
    probe.xuhao = key.toInt();
    const ZuoxiShijianTable& table = doc_.current.tables.ZuoxiShijian;
    // An empty key means no selection and skips the search.
    const int at = key.isEmpty() ? -1 : table.Find(probe);
    // A miss returns an item with wubie 0, which Insert, Modify and Delete take as nothing
    // selected.
    return at < 0 ? jgZuoxiShijian{OleDate::Null(), OleDate::Null(), 0, 0, QString()} : table.GetAt(at);
}

void ZuoxiForm::Renumber(int half, int from, int by) {
    // A working copy: the document's table changes under the walk.
    const ZuoxiShijianTable copy = doc_.current.tables.ZuoxiShijian;
    const int first = copy.FindHalfFirst(half);
    if (first < 0) return;
    const int last = copy.FindHalfLast(half);
    auto move = [&](int j) {
        jgZuoxiShijian item = copy.GetAt(j);
        // Items in front of `from` keep their place.
        if (item.xuhao < from) return;
        // An item is moved by deleting it under its old position and adding it back under the new
        // one.
        doc_.DeleteZuoxiShijian(item, 0);
        item.xuhao += by;
        doc_.AddZuoxiShijian(item, 0);
    };
    // Moving down starts at the last item, moving up at the first, so no two items share a place.
    if (by > 0) {
        // Example with items 0, 1, 2, from 1 and by 1: item 2 becomes 3 first, then 1 becomes 2,
        // and 0 stays, which leaves position 1 free.
        for (int j = last; j >= first; --j) move(j);
    } else {
        for (int j = first; j <= last; ++j) move(j);
    }
}

bool ZuoxiForm::Insert(int half, const QString& name, const OleDate& start, const OleDate& end,
                       const QString& selected, bool before) {
    // Both a part and a name are required; otherwise nothing is stored.
    if (half == 0 || name.isEmpty()) return false;
    jgZuoxiShijian item{start, end, half, 0, name};
    const jgZuoxiShijian at = ItemOf(half, selected);
    // Without a selection the new item goes behind the others. Its position is the count of items
    // in the part: table indexes 4 to 6 give 3, and an empty part gives 0.
    if (at.wubie == 0) {
        const ZuoxiShijianTable& table = doc_.current.tables.ZuoxiShijian;
        const int first = table.FindHalfFirst(half);
        item.xuhao = first < 0 ? 0 : table.FindHalfLast(half) - first + 1;
    } else {
        // "Before" takes the selected item's position and "after" the one behind it. Renumber
        // frees that position before the new item is added.
        item.xuhao = before ? at.xuhao : at.xuhao + 1;
        Renumber(half, item.xuhao, 1);
    }
    doc_.AddZuoxiShijian(item, 1);
    return true;
}

bool ZuoxiForm::Modify(int half, const QString& name, const OleDate& start, const OleDate& end,
                       const QString& selected) {
    if (half == 0 || name.isEmpty()) return false;
    // The stored item keeps its part and position; only the name and the two times are replaced.
    jgZuoxiShijian item = ItemOf(half, selected);
    if (item.wubie == 0) {
        prompt_.Message(QStringLiteral("请在列表中选中一个项目."), QString());
        return false;
    }
    item.dt_start = start;
    item.dt_end = end;
    item.xiangmu = name;
    doc_.ModifyZuoxiShijian(item, 1);
    return true;
}

bool ZuoxiForm::Delete(int half, const QString& selected) {
    const jgZuoxiShijian item = ItemOf(half, selected);
    if (item.wubie == 0) {
        prompt_.Message(QStringLiteral("请再列表中选中一个项目."), QString());
    } else {
        doc_.DeleteZuoxiShijian(item, 0);
        // Closes the gap: deleting position 1 of 0 to 3 moves 2 to 1 and 3 to 2, walking from the
        // first item.
        Renumber(half, item.xuhao + 1, -1);
    }
    // The hint is sent whether or not an item was deleted.
    doc_.UpdateAllViews(kHintHintZuoxiAdded);
    return item.wubie != 0;
}

bool ZuoxiForm::Shift(int half, int minutes) {
    // The limit is checked before the part, so a value that is too large is reported even when no
    // part is chosen.
    if (std::abs(minutes) > 360) {
        prompt_.Message(QStringLiteral("您设置的提前量有误,数值太大了."), QString());
        return false;
    }
    if (half == 0) return false;
    // A copy is used because each ModifyZuoxiShijian changes the document's table during the walk.
    const ZuoxiShijianTable copy = doc_.current.tables.ZuoxiShijian;
    const int first = copy.FindHalfFirst(half);
    // Minutes become a fraction of a day: −15 gives −15 / 1440 ≈ −0.0104 days.
    const double days = minutes / 1440.0;
    for (int j = first; first >= 0 && j <= copy.FindHalfLast(half); ++j) {
        jgZuoxiShijian item = copy.GetAt(j);
        item.dt_end.value += days;
        item.dt_start.value += days;
        // Both ends move by the same amount and are passed through WholeSeconds after the
        // addition.
        item.dt_end = item.dt_end.WholeSeconds();
        item.dt_start = item.dt_start.WholeSeconds();
        doc_.ModifyZuoxiShijian(item, 0);
    }
    // One hint is sent for the whole part, even when the part has no items.
    doc_.UpdateAllViews(kHintHintZuoxiModified);
    return true;
}

}  // namespace quorvan

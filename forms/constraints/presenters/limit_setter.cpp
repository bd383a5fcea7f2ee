/*
 * Provides the shared pieces of the limit forms outside the templates. It announces what a write
 * changed, builds row keys and typed cells with their sort keys, and sorts the record list by a
 * column.
 */
#include "forms/constraints/presenters/limit_setter.h"

#include "model/code_texts.h"

namespace quorvan {

void LimitWrites::Announce(const CCourseDoc& doc, const LimitHints& hints, const void* sender) const {
    // Announced in the fixed order added, deleted, modified, each at most once.
    if (added) doc.UpdateAllViews(hints.added, sender);
    if (deleted) doc.UpdateAllViews(hints.deleted, sender);
    if (modified) doc.UpdateAllViews(hints.modified, sender);
}

// Joining with U+001F keeps ("a","bc") and ("ab","c") distinct, provided no part contains that
// character.
QString LimitRowKey(std::initializer_list<QString> parts) { return QStringList(parts).join(QChar(0x1f)); }

QString NoRowChosenText() { return QStringLiteral("请在列表中至少选中一条记录!"); }

void AddLimitNumber(FormRow& row, int value) {
    row.cells << QString::number(value);
    row.sortKeys << QString::number(value);
}

void AddLimitPart(FormRow& row, int part) {
    row.cells << HalfDayText(part);
    row.sortKeys << QString::number(part);
}

void AddLimitDay(FormRow& row, const CCourseDoc& doc, int day) {
    const XingqiInfoTable& days = doc.current.tables.XingqiInfo;
    const int at = days.FindByTian(day);
    row.cells << (at < 0 ? QString() : days.GetAtOrDefault(at).quancheng);
    // The sort key is the day's xuhao, so rows sort by place in the week; a missing day gets 0.
    row.sortKeys << QString::number(at < 0 ? 0 : days.GetAtOrDefault(at).xuhao);
}

void LimitRecordList::SortBy(int column, const QList<FormColumn>& columns) {
    // An out-of-range column leaves the rows unsorted.
    if (column < 0 || column >= columns.size()) return;
    sorter_.Sort(rows_, column, columns[column].sort);
}

}  // namespace quorvan

/*
 * Keeps the cycle's days in four sorted QLists that must hold the same days: byTian_ (each tian
 * once), byName_, byPinyin_ (the pinyin cached beside each day) and byXuhao_. Insert checks the
 * tian, then adds the day to each list after the days of equal key. RemoveByTian takes the stored
 * day from byTian_ and removes its copies by searching the run of its name or pinyin, or by
 * scanning the sequence list. Modify is a removal followed by Insert, while Assign and ReadStream
 * rebuild all four lists at once with stable sorts.
 */
#include "model/xingqi_info.h"

#include <algorithm>
#include <unordered_set>

#include "model/block_fields.h"
#include "model/hanzi_table.h"
#include "model/sorted_list.h"
#include "model/text_util.h"

namespace quorvan {

void jgXingqiInfo::Write(BlockWriter& w) const { WriteRuzFields(w, *this); }

bool jgXingqiInfo::Read(BlockReader& r, jgXingqiInfo& out) { return ReadRuzFields(r, out); }

namespace {

template <class T>
T AtOrDefault(const QList<T>& list, int index) {
    // Indexes outside 0..size-1, including -1 from a failed find, yield a value-initialized T
    // without touching the list.
    return index >= 0 && index < list.size() ? list[index] : T{};
}

// Removes from list[first..last] the first element whose day number is `tian`.
template <class T, class Get>
void RemoveFromRun(QList<T>& list, int first, int last, int32_t tian, Get get) {
    // Several days may share a name or pinyin, so the run is scanned for the unique day number; a
    // negative first index removes nothing.
    if (first < 0) return;
    for (int i = first; i <= last; ++i) {
        if (get(list[i]).tian == tian) {
            list.removeAt(i);
            return;
        }
    }
}

}  // namespace

int XingqiInfoTable::FindByTian(int32_t tian) const {
    // Compares only tian, and since byTian_ holds each tian once, the index found is the only
    // match.
    return ProbeSearch(byTian_, [tian](const jgXingqiInfo& d) { return Sign(d.tian, tian); });
}

bool XingqiInfoTable::Insert(const jgXingqiInfo& day) {
    // The day-number check comes first so that a duplicate leaves all four lists untouched; the
    // other lists accept equal keys, and Tie::kAfterEqual puts the newcomer after them.
    if (FindByTian(day.tian) >= 0) return false;
    InsertSorted(
        byTian_, day, [&](const jgXingqiInfo& d) { return Sign(d.tian, day.tian); }, Tie::kAfterEqual);
    InsertSorted(
        byName_, day, [&](const jgXingqiInfo& d) { return CompareOrdinal(d.quancheng, day.quancheng); },
        Tie::kAfterEqual);
    // Pinyin is computed once and stored with the day; it is copied out before the entry is moved
    // into the list because the comparator still needs it.
    PinyinEntry entry{StringToPinyin(day.quancheng), day};
    const QString pinyin = entry.pinyin;
    InsertSorted(
        byPinyin_, std::move(entry), [&](const PinyinEntry& e) { return CompareOrdinal(e.pinyin, pinyin); },
        Tie::kAfterEqual);
    InsertSorted(
        byXuhao_, day, [&](const jgXingqiInfo& d) { return Sign(d.xuhao, day.xuhao); }, Tie::kAfterEqual);
    return true;
}

bool XingqiInfoTable::RemoveByTian(int32_t tian) {
    const int at = FindByTian(tian);
    if (at < 0) return false;
    // Copied before any removal, because the name needed to find the other copies comes from the
    // stored day, not from an argument.
    const jgXingqiInfo stored = byTian_[at];

    auto nameCmp = [&](const jgXingqiInfo& d) { return CompareOrdinal(d.quancheng, stored.quancheng); };
    RemoveFromRun(byName_, LowerBoundOf(byName_, nameCmp), UpperBoundOf(byName_, nameCmp), tian,
                  [](const jgXingqiInfo& d) -> const jgXingqiInfo& { return d; });

    // Recomputed from the stored name to locate the pinyin run; it must equal the text Insert
    // cached for the day to be found there.
    const QString pinyin = StringToPinyin(stored.quancheng);
    auto pinyinCmp = [&](const PinyinEntry& e) { return CompareOrdinal(e.pinyin, pinyin); };
    RemoveFromRun(byPinyin_, LowerBoundOf(byPinyin_, pinyinCmp), UpperBoundOf(byPinyin_, pinyinCmp), tian,
                  [](const PinyinEntry& e) -> const jgXingqiInfo& { return e.day; });

    byTian_.removeAt(at);

    // Scanned by day number rather than by sequence run; the first match is the only one, since
    // tian is unique.
    for (qsizetype i = 0; i < byXuhao_.size(); ++i) {
        if (byXuhao_[i].tian == tian) {
            byXuhao_.removeAt(i);
            break;
        }
    }
    return true;
}

bool XingqiInfoTable::Modify(const jgXingqiInfo& day) {
    // Keys on tian only: name, short name and sequence may all change, and the day is re-sorted
    // into each order. Insert cannot refuse here because that tian was just removed.
    if (!RemoveByTian(day.tian)) return false;
    Insert(day);
    return true;
}

jgXingqiInfo XingqiInfoTable::GetAtOrDefault(int index) const { return AtOrDefault(byTian_, index); }

jgXingqiInfo XingqiInfoTable::GetAtInFourthOrder(int index) const { return AtOrDefault(byXuhao_, index); }

jgXingqiInfo XingqiInfoTable::GetByNameAt(int index) const { return AtOrDefault(byName_, index); }

jgXingqiInfo XingqiInfoTable::GetByPinyinAt(int index) const { return AtOrDefault(byPinyin_, index).day; }

void XingqiInfoTable::Reset(int count) {
    byTian_.clear();
    byName_.clear();
    byPinyin_.clear();
    byXuhao_.clear();
    if (count > 0) {
        byTian_.reserve(count);
        byName_.reserve(count);
        byPinyin_.reserve(count);
        byXuhao_.reserve(count);
    }
}

int XingqiInfoTable::WriteStream(QByteArray& out, int& count) const {
    return WriteBlock(byTian_, out, count);
}

void XingqiInfoTable::Assign(const QList<jgXingqiInfo>& days) {
    Reset();
    // A repeated tian keeps its first occurrence, as Insert's refusal of a held tian would when
    // the days are inserted in order.
    std::unordered_set<int32_t> held;
    held.reserve(static_cast<size_t>(days.size()));
    for (const jgXingqiInfo& day : days) {
        if (held.insert(day.tian).second) byTian_.append(day);
    }
    // Stable sorts keep days of equal keys in the order given, where Insert puts each after its equals.
    byName_ = byTian_;
    byXuhao_ = byTian_;
    byPinyin_.reserve(byTian_.size());
    for (const jgXingqiInfo& day : byTian_) byPinyin_.append(PinyinEntry{StringToPinyin(day.quancheng), day});
    std::stable_sort(byTian_.begin(), byTian_.end(),
                     [](const jgXingqiInfo& a, const jgXingqiInfo& b) { return a.tian < b.tian; });
    std::stable_sort(byName_.begin(), byName_.end(), [](const jgXingqiInfo& a, const jgXingqiInfo& b) {
        return CompareOrdinal(a.quancheng, b.quancheng) < 0;
    });
    std::stable_sort(byPinyin_.begin(), byPinyin_.end(), [](const PinyinEntry& a, const PinyinEntry& b) {
        return CompareOrdinal(a.pinyin, b.pinyin) < 0;
    });
    std::stable_sort(byXuhao_.begin(), byXuhao_.end(),
                     [](const jgXingqiInfo& a, const jgXingqiInfo& b) { return a.xuhao < b.xuhao; });
}

bool XingqiInfoTable::ReadStream(const BlockSource& block) {
    QList<jgXingqiInfo> days;
    const bool read = ReadBlock<jgXingqiInfo>(
        block,
        [this, &days](int32_t count) {
            days.reserve(count);
            Reset();
        },
        [&days](jgXingqiInfo&& day) { days.append(std::move(day)); });
    // The count callback has already reset the table, so the days gathered so far, even from a
    // block cut short, replace its contents; with none, the table stays as that reset left it.
    if (!days.isEmpty()) Assign(days);
    return read;
}

bool operator==(const XingqiInfoTable& a, const XingqiInfoTable& b) {
    // Compares all four lists in order, so tables with the same days but equal-key days in a
    // different sequence are unequal.
    return a.byTian_ == b.byTian_ && a.byName_ == b.byName_ && a.byPinyin_ == b.byPinyin_ &&
           a.byXuhao_ == b.byXuhao_;
}

}  // namespace quorvan

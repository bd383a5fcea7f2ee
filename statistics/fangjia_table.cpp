#include "statistics/fangjia_table.h"

#include <cmath>

#include "model/block_io.h"
#include "model/sorted_list.h"
#include "model/text_util.h"

namespace quorvan {
namespace {

// An OLE date as a position on the time line: before 1899-12-30 the fraction counts forward from
// midnight, so -1.25 (1899-12-29 06:00) lies at -0.75.
double CalendarPosition(double value) {
    if (value >= 0.0) return value;
    const double whole = std::trunc(value);
    return whole + (whole - value);
}

bool Earlier(const OleDate& a, const OleDate& b) {
    return a.IsValid() && b.IsValid() && CalendarPosition(a.value) < CalendarPosition(b.value);
}

auto ClassCmp(const QString& banji) {
    return [&banji](const jgFangjia& r) { return CompareOrdinal(r.banji, banji); };
}

}  // namespace

bool jgFangjia::Read(BlockReader& r, jgFangjia& out) {
    return r.Text(out.banji) && r.Text(out.yuanyin) && r.Text(out.beizhu) && r.Date(out.riqi) && r.Ts(out.ts);
}

void jgFangjia::Write(BlockWriter& w) const {
    w.Text(banji);
    w.Text(yuanyin);
    w.Text(beizhu);
    w.Date(riqi);
    w.Ts(ts);
}

void AddFangjia(FangjiaTable& t, const jgFangjia& record) {
    QList<jgFangjia>& items = t.items_;
    const int n = t.Count();
    const int code = record.ts.Code();
    // Binary search on the class alone, remembering the last probe.
    int low = 0;
    int high = n - 1;
    int m = 0;
    int c = 1;
    while (low <= high) {
        m = (low + high) / 2;
        c = CompareOrdinal(items[m].banji, record.banji);
        if (c == 0) break;
        if (c < 0)
            low = m + 1;
        else
            high = m - 1;
    }
    if (n == 0) {
        items.insert(0, record);
        return;
    }
    if (c != 0) {
        items.insert(c < 0 ? m + 1 : m, record);
        return;
    }
    const auto sameClass = [&](int i) { return items[i].banji == record.banji; };
    const auto sameDate = [&](int i) { return items[i].riqi == record.riqi; };
    int i = m;
    if (Earlier(record.riqi, items[m].riqi)) {
        // The record at m is later: back over the later dates, then over the equal date's greater codes.
        while (i >= 0 && sameClass(i) && Earlier(record.riqi, items[i].riqi)) --i;
        while (i >= 0 && sameClass(i) && sameDate(i) && items[i].ts.Code() > code) --i;
        items.insert(i + 1, record);
    } else if (sameDate(m)) {
        const int atM = items[m].ts.Code();
        if (code < atM) {
            while (i >= 0 && sameClass(i) && sameDate(i) && items[i].ts.Code() > code) --i;
            items.insert(i + 1, record);
        } else if (code > atM) {
            while (i < n && sameClass(i) && sameDate(i) && items[i].ts.Code() < code) ++i;
            items.insert(i, record);
        } else {
            items.insert(m, record);
        }
    } else {
        // The record at m is earlier (or the dates do not compare): forward over the earlier dates,
        // then over the equal date's smaller codes.
        while (i < n && sameClass(i) && Earlier(items[i].riqi, record.riqi)) ++i;
        while (i < n && sameClass(i) && sameDate(i) && items[i].ts.Code() < code) ++i;
        items.insert(i, record);
    }
}

int FindFangjia(const FangjiaTable& t, const jgFangjia& key) {
    const QList<jgFangjia>& items = t.items_;
    const int n = t.Count();
    const int m = ProbeSearch(items, ClassCmp(key.banji));
    if (m < 0) return -1;
    const int code = key.ts.Code();
    const auto sameClass = [&](int i) { return i >= 0 && i < n && items[i].banji == key.banji; };
    const auto sameDate = [&](int i) { return items[i].riqi == key.riqi; };

    int i = m;
    if (!sameDate(m)) {
        int step = 0;
        if (Earlier(items[m].riqi, key.riqi))
            step = 1;
        else if (Earlier(key.riqi, items[m].riqi))
            step = -1;
        if (step == 0) {
            // Dates that do not compare (a null or invalid one): they have no place in the order, so
            // the whole run of the class is searched.
            for (int k = LowerBoundOf(items, ClassCmp(key.banji)); sameClass(k); ++k) {
                if (sameDate(k) && items[k].ts.Code() == code) return k;
            }
            return -1;
        }
        for (i = m + step; sameClass(i) && !sameDate(i); i += step) {
        }
        if (!sameClass(i)) return -1;
    }
    const int atI = items[i].ts.Code();
    if (atI == code) return i;
    const int step = code > atI ? 1 : -1;
    for (int k = i + step; sameClass(k) && sameDate(k); k += step) {
        if (items[k].ts.Code() == code) return k;
    }
    return -1;
}

int FindFangjiaClassFirst(const FangjiaTable& t, const QString& banji) {
    return LowerBoundOf(t.items_, ClassCmp(banji));
}

int FindFangjiaClassLast(const FangjiaTable& t, const QString& banji) {
    return UpperBoundOf(t.items_, ClassCmp(banji));
}

jgFangjia GetFangjiaAt(const FangjiaTable& t, int index) {
    return index >= 0 && index < t.Count() ? t.items_[index] : jgFangjia{};
}

bool RemoveFangjiaAt(FangjiaTable& t, int index) {
    if (index < 0 || index >= t.Count()) return false;
    t.items_.removeAt(index);
    return true;
}

int WriteFangjiaStream(const FangjiaTable& t, QByteArray& out, int& count) {
    return WriteBlock(t.items_, out, count);
}

bool ReadFangjiaStream(const BlockSource& block, FangjiaTable& t) {
    qsizetype next = 0;
    return ReadBlock<jgFangjia>(
        block, [&t](int32_t count) { t.items_ = QList<jgFangjia>(count); },
        [&t, &next](jgFangjia&& record) { t.items_[next++] = std::move(record); });
}

}  // namespace quorvan

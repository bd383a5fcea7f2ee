#include "model/fangjia_table.h"

#include "model/block_fields.h"
#include "model/date_order.h"
#include "model/sorted_list.h"
#include "model/text_util.h"

namespace quorvan {
namespace {

auto ClassCmp(const QString& banji) {
    return [&banji](const jgFangjia& r) { return CompareOrdinal(r.banji, banji); };
}

// Sign of the class, date and (for a placed date, or with `anyCode` for any) timeslice code of a minus
// those of b. Dates stand by their calendar position (model/date_order.h).
int CompareHolidays(const jgFangjia& a, const jgFangjia& b, bool anyCode) {
    if (const int c = CompareOrdinal(a.banji, b.banji)) return c;
    const DatePlace pa = PlaceOnCalendar(a.riqi);
    if (const int c = pa.Compare(PlaceOnCalendar(b.riqi))) return c;
    return pa.placed || anyCode ? Sign(a.ts.Code(), b.ts.Code()) : 0;
}

int CompareHolidayPlaces(const jgFangjia& a, const jgFangjia& b) { return CompareHolidays(a, b, false); }
int CompareHolidayLookups(const jgFangjia& a, const jgFangjia& b) { return CompareHolidays(a, b, true); }

// A new holiday goes after the stored ones of an equal key.
bool HolidayNewestFirst(const jgFangjia&) { return false; }

}  // namespace

bool jgFangjia::Read(BlockReader& r, jgFangjia& out) { return ReadRuzFields(r, out); }

void jgFangjia::Write(BlockWriter& w) const { WriteRuzFields(w, *this); }

void AddFangjia(FangjiaTable& t, const jgFangjia& record) {
    t.items_.insert(InsertPosByDate(t.items_, record, &CompareHolidayPlaces, &HolidayNewestFirst), record);
}

void AssignFangjia(FangjiaTable& t, QList<jgFangjia> records, bool refusePresent) {
    if (refusePresent) {
        KeepFirstOfEachFoundKey(records, &CompareHolidayLookups,
                                [](const jgFangjia& r) { return FindableDate(r.riqi, &PlaceOnCalendar); });
    }
    SortInFileOrder(records, &CompareHolidayPlaces);
    t.items_ = std::move(records);
}

int FindFangjia(const FangjiaTable& t, const jgFangjia& key) {
    const QList<jgFangjia>& items = t.items_;
    // The run of records standing where the key stands: for a date that is not valid, every such record
    // of the class.
    const qsizetype first =
        std::partition_point(items.begin(), items.end(),
                             [&](const jgFangjia& r) { return CompareHolidayPlaces(r, key) < 0; }) -
        items.begin();
    const int code = key.ts.Code();
    for (qsizetype i = first; i < items.size() && CompareHolidayPlaces(items[i], key) == 0; ++i) {
        if (items[i].ts.Code() == code && SameDatePlace(items[i].riqi, key.riqi, &PlaceOnCalendar))
            return static_cast<int>(i);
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

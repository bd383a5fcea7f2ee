#pragma once
// The school-wide fixed lessons: entries with a title at timeslices the school does not schedule, in
// one array ordered by timeslice code. The table does not refuse a second entry at a timeslice (a new
// one goes before the held one); every caller looks the timeslice up first. Block 54: per entry in
// table order the marked `biaoti` and `fubiaoti`, then the five flags and the timeslice's day, period
// and part of day as 4 bytes each.

#include <QByteArray>
#include <QList>
#include <QString>
#include <cstdint>

#include "model/block_io.h"
#include "model/record_fields.h"
#include "model/timeslice.h"

namespace quorvan {

struct jgquanxiao_gudingke {      // a school-wide fixed lesson
    int32_t teacher_xianshi = 1;  // shown in teacher timetables
    int32_t banji_xianshi = 1;    // shown in class timetables
    int32_t jiaoshi_xianshi = 1;  // shown in room timetables
    int32_t banji_keshi = 1;      // counted in the class's periods
    int32_t teacher_keshi = 0;    // counted in the teacher's periods
    Timeslice ts{0, 0, 0};
    QString biaoti;    // title
    QString fubiaoti;  // subtitle

    // The bytes of a record in its block at least (its table's block places).
    static const int kMinBlockBytes;
    void Write(BlockWriter& w) const;
    static bool Read(BlockReader& r, jgquanxiao_gudingke& out);
};

template <>
struct RecordFields<jgquanxiao_gudingke> {
    using R = jgquanxiao_gudingke;
    static constexpr RecordField<R> kFields[] = {
        {"teacher_xianshi", &R::teacher_xianshi, Ruz(2)},
        {"banji_xianshi", &R::banji_xianshi, Ruz(3)},
        {"jiaoshi_xianshi", &R::jiaoshi_xianshi, Ruz(4)},
        {"banji_keshi", &R::banji_keshi, Ruz(5)},
        {"teacher_keshi", &R::teacher_keshi, Ruz(6)},
        {"ts", &R::ts, Ruz(7)},
        {"biaoti", &R::biaoti, Ruz(0)},
        {"fubiaoti", &R::fubiaoti, Ruz(1)},
    };
};
inline constexpr int jgquanxiao_gudingke::kMinBlockBytes = RuzMinBytes<jgquanxiao_gudingke>();

class QuanxiaoGudingkeTable {
  public:
    void Reset(int growStep = 100);
    int Count() const { return static_cast<int>(items_.size()); }
    const QList<jgquanxiao_gudingke>& Items() const { return items_; }

    // Before the first entry whose code is not less than the entry's.
    void Insert(const jgquanxiao_gudingke& entry);
    // Replaces the entries by these, sorted once, entries of an equal key in the order given (a reader's
    // fill keeps the file's order).
    void Assign(QList<jgquanxiao_gudingke> entries);
    // Index of the entry at the timeslice, -1 when none.
    int Find(const Timeslice& ts) const;
    bool Has(const Timeslice& ts) const { return Find(ts) >= 0; }
    // A copy; a default entry outside the array.
    jgquanxiao_gudingke GetAt(int index) const;
    // Overwrite / remove the entry at the entry's timeslice; false, with no change, when there is none.
    bool Update(const jgquanxiao_gudingke& entry);
    bool Remove(const Timeslice& ts);

    // Every entry in table order; returns the byte count and sets `count`.
    int WriteStream(QByteArray& out, int& count) const;
    // The reader of the oldest files: empties the table and takes the entries of the block without a
    // test, in the block's order (a block written out of code order is put back into it, equal codes
    // keeping the block's order). False on a block that cannot hold its count or ends inside a record,
    // keeping the entries read before; an inverted range or a negative count reads nothing and
    // succeeds.
    bool ReadStream(const BlockSource& block);

  private:
    QList<jgquanxiao_gudingke> items_;
};

// The operations under the names the document, the school form and the file readers use.

inline void InsertQuanxiaoGudingke(QuanxiaoGudingkeTable& table, const jgquanxiao_gudingke& entry) {
    table.Insert(entry);
}
inline bool HasQuanxiaoGudingkeOf(const QuanxiaoGudingkeTable& table, const jgquanxiao_gudingke& entry) {
    return table.Has(entry.ts);
}
inline bool HasQuanxiaoGudingke(const QuanxiaoGudingkeTable& table, int day, int period, int part) {
    return table.Has(Timeslice(day, period, part));
}
inline int FindQuanxiaoGudingkeOf(const QuanxiaoGudingkeTable& table, const jgquanxiao_gudingke& entry) {
    return table.Find(entry.ts);
}
inline int FindQuanxiaoGudingke(const QuanxiaoGudingkeTable& table, int day, int period, int part) {
    return table.Find(Timeslice(day, period, part));
}
inline jgquanxiao_gudingke GetQuanxiaoGudingkeAt(const QuanxiaoGudingkeTable& table, int index) {
    return table.GetAt(index);
}
inline bool UpdateQuanxiaoGudingke(QuanxiaoGudingkeTable& table, const jgquanxiao_gudingke& entry) {
    return table.Update(entry);
}
inline bool RemoveQuanxiaoGudingke(QuanxiaoGudingkeTable& table, const jgquanxiao_gudingke& entry) {
    return table.Remove(entry.ts);
}
inline void CloneQuanxiaoGudingkeTable(QuanxiaoGudingkeTable& target, const QuanxiaoGudingkeTable& source) {
    if (&target != &source) target = source;
}
inline int WriteQuanxiaoGudingkeStream(const QuanxiaoGudingkeTable& table, QByteArray& out, int& count) {
    return table.WriteStream(out, count);
}
inline bool ReadQuanxiaoGudingkeStream(QuanxiaoGudingkeTable& table, const BlockSource& block) {
    return table.ReadStream(block);
}

}  // namespace quorvan

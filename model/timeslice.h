#pragma once
// One cell of the weekly timetable (day, period, part of day) and the sorted, duplicate-free set of
// cells. Cells are ordered and identified by their code: day*100 + part*10 + period.

#include <QByteArray>
#include <QList>
#include <cstdint>

namespace quorvan {

class BlockReader;
class BlockWriter;
struct BlockSource;

struct Timeslice {
    int32_t day = 0;
    int32_t period = 0;
    int32_t part = -1;  // 0 morning reading, 1 morning, 2 afternoon, 3 evening

    constexpr Timeslice() = default;
    constexpr Timeslice(int32_t d, int32_t p, int32_t w) : day(d), period(p), part(w) {}

    // Computed modulo 2^32, so that the cells of a damaged file, whose numbers may be anything, still
    // get a code (the cells of a real timetable are far from wrapping).
    constexpr int32_t Code() const {
        return static_cast<int32_t>(static_cast<uint32_t>(day) * 100u + static_cast<uint32_t>(part) * 10u +
                                    static_cast<uint32_t>(period));
    }
    static constexpr Timeslice FromCode(int32_t code) {
        return Timeslice(code / 100, code % 10, (code % 100) / 10);
    }
    constexpr bool IsEmpty() const { return Code() == 0; }

    friend constexpr bool operator==(const Timeslice& a, const Timeslice& b) { return a.Code() == b.Code(); }
    friend constexpr auto operator<=>(const Timeslice& a, const Timeslice& b) {
        return a.Code() <=> b.Code();
    }
};

// Ascending by code, no two elements with the same code; only Insert and Assign add elements.
class TimesliceSet {
  public:
    static constexpr int kRecordBytes = 12;

    void Insert(const Timeslice& ts);
    // Replaces the cells by these, as inserting them one by one in order would (a repeated code is
    // dropped), sorted once: linear-logarithmic however many cells a file holds.
    void Assign(QList<Timeslice> cells);
    bool Contains(const Timeslice& ts) const { return Find(ts) >= 0; }
    int Find(const Timeslice& ts) const;
    bool Remove(const Timeslice& ts);  // false (and no change) when the code is absent
    // Inserts into `target` every element whose day is `day`.
    void CollectDay(int day, TimesliceSet& target) const;
    void Clear() { items_.clear(); }

    int Count() const { return static_cast<int>(items_.size()); }
    bool IsEmpty() const { return items_.isEmpty(); }
    Timeslice At(int index) const;  // default timeslice outside 0..count-1
    const QList<Timeslice>& Items() const { return items_; }

    // The block of a timeslice list: 12 bytes per cell (day, period, part), in the set's order.
    int WriteStream(QByteArray& out, int& count) const;
    // Takes the cells in file order, trusting the stored order.
    bool ReadStream(const BlockSource& block);

    friend bool operator==(const TimesliceSet& a, const TimesliceSet& b) { return a.items_ == b.items_; }

  private:
    QList<Timeslice> items_;
};

}  // namespace quorvan

#pragma once
// The named days of the school's day cycle (the "weekdays", though a cycle need not have seven days).
// XingqiInfoTable holds every day four times: by day number `tian` (the key, held once), by full name,
// by the pinyin of the full name and by display sequence `xuhao`; a new day goes after the days with an
// equal name, pinyin or sequence number.

#include <QByteArray>
#include <QList>
#include <QString>
#include <cstdint>

#include "model/record_fields.h"

namespace quorvan {

class BlockReader;
class BlockWriter;
struct BlockSource;

struct jgXingqiInfo {
    int32_t xuhao = 0;  // display sequence number
    int32_t tian = 0;   // day number within the cycle, the key
    QString quancheng;  // full name
    QString Jiancheng;  // short name

    // The bytes of a record in its block at least (its table's block places).
    static const int kMinBlockBytes;
    void Write(BlockWriter& w) const;
    static bool Read(BlockReader& r, jgXingqiInfo& out);

    friend bool operator==(const jgXingqiInfo&, const jgXingqiInfo&) = default;
};

template <>
struct RecordFields<jgXingqiInfo> {
    using R = jgXingqiInfo;
    static constexpr RecordField<R> kFields[] = {
        {"tian", &R::tian, Ruz(3), "day"},
        {"quancheng", &R::quancheng, Ruz(0), "name"},
        {"Jiancheng", &R::Jiancheng, Ruz(1), "jiancheng"},
        {"xuhao", &R::xuhao, Ruz(2)},
    };
};
inline constexpr int jgXingqiInfo::kMinBlockBytes = RuzMinBytes<jgXingqiInfo>();

class XingqiInfoTable {
  public:
    // Adds the day to the four orders; false, with no change, when its `tian` is held.
    bool Insert(const jgXingqiInfo& day);
    // Replaces the days by these, as inserting them one by one in order would (a repeated `tian` is
    // dropped), with each order sorted once: linear-logarithmic however many days a file holds.
    void Assign(const QList<jgXingqiInfo>& days);
    // Removes the day with that number from the four orders; false, with no change, when it is absent.
    bool RemoveByTian(int32_t tian);
    // Replaces the held day with the record's `tian`; false, with no change, when it is absent.
    bool Modify(const jgXingqiInfo& day);

    int FindByTian(int32_t tian) const;  // index in the day-number order, -1 when absent
    bool Contains(int32_t tian) const { return FindByTian(tian) >= 0; }
    int Count() const { return static_cast<int>(byTian_.size()); }

    // The day at an index of the day-number order; a default day outside the table.
    jgXingqiInfo GetAtOrDefault(int index) const;
    // The day at an index of the sequence order; a default day outside the table.
    jgXingqiInfo GetAtInFourthOrder(int index) const;
    // The day at an index of the full-name and of the pinyin order; a default day outside the table.
    jgXingqiInfo GetByNameAt(int index) const;
    jgXingqiInfo GetByPinyinAt(int index) const;

    const QList<jgXingqiInfo>& ByTian() const { return byTian_; }

    // Empties the four orders, making room for `count` days.
    void Reset(int count = 0);

    // The block: every day in day-number order. Returns the bytes written and sets `count`.
    int WriteStream(QByteArray& out, int& count) const;
    // Replaces the days by those of the block, each added as Insert does (a repeated day number is
    // dropped). False on a short or damaged block; the days read before it stay.
    bool ReadStream(const BlockSource& block);

    friend bool operator==(const XingqiInfoTable& a, const XingqiInfoTable& b);

  private:
    struct PinyinEntry {
        QString pinyin;  // of `day.quancheng`, computed when the day is added
        jgXingqiInfo day;
        friend bool operator==(const PinyinEntry&, const PinyinEntry&) = default;
    };

    QList<jgXingqiInfo> byTian_;
    QList<jgXingqiInfo> byName_;
    QList<PinyinEntry> byPinyin_;
    QList<jgXingqiInfo> byXuhao_;
};

}  // namespace quorvan

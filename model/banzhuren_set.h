#pragma once
// The head teachers of a timetable: which teacher heads which class, of which kind, with how many
// allowance periods. Held in two orders, by class then teacher and by teacher then class; the pair
// (class, teacher) identifies a record. The table does not refuse a second record of a present pair;
// such records stand before the ones already held, in both orders alike.

#include <QByteArray>
#include <QList>
#include <QString>

#include "model/records.h"

namespace quorvan {

class BlockReader;
struct BlockSource;

class BanzhurenSet {
  public:
    BanzhurenSet() = default;

    // Empties both orders; `growStep` is the room reserved for what comes next.
    void Clear(int growStep = 100);
    int Count() const { return static_cast<int>(byBanji_.size()); }

    void Add(const jgBanzhuren& record);
    // Replaces the records by these, with each order sorted once, records of an equal key in the order given
    // (a reader's fill keeps the file's order): linear-logarithmic however many records a file holds.
    void Assign(QList<jgBanzhuren> records);
    // Three-way comparison of two records' (class, teacher) pairs, the key that identifies a record.
    static int ComparePairs(const jgBanzhuren& a, const jgBanzhuren& b);
    // Removes the record of the same class and teacher from both orders; false, with no change, when
    // there is none.
    bool Remove(const jgBanzhuren& record);
    // Removes the record of the same class and teacher and adds `record` (its kind and allowance
    // periods); a pair without a record is simply added. True when a record was replaced.
    bool Replace(const jgBanzhuren& record);
    bool Contains(const jgBanzhuren& record) const { return FindByBanji(record.banji, record.teacher) >= 0; }

    // Index of the pair in the by-class / by-teacher order, -1 when absent.
    int FindByBanji(const QString& banji, const QString& teacher) const;
    int FindByTeacher(const QString& teacher, const QString& banji) const;
    // First / last index of the class's (teacher's) records in its order, -1 when it has none.
    int LowerBoundByBanji(const QString& banji) const;
    int UpperBoundByBanji(const QString& banji) const;
    int LowerBoundByTeacher(const QString& teacher) const;
    int UpperBoundByTeacher(const QString& teacher) const;

    // Copies; a default record for an index outside the order.
    jgBanzhuren GetAt(int index) const;  // by-class order
    jgBanzhuren GetByTeacherAt(int index) const;

    const QList<jgBanzhuren>& ByBanji() const { return byBanji_; }
    const QList<jgBanzhuren>& ByTeacher() const { return byTeacher_; }

    // Block of the timetable file: every record in by-class order, its fields in their block order.
    int WriteStream(QByteArray& out, int& count) const;
    bool ReadStream(const BlockSource& block);
    // One record of the block, for the timetable readers that test each record before taking it.
    static constexpr int kMinBlockBytes = RuzMinBytes<jgBanzhuren>();
    static bool ReadRecord(BlockReader& r, jgBanzhuren& out);

  private:
    QList<jgBanzhuren> byBanji_;
    QList<jgBanzhuren> byTeacher_;
};

}  // namespace quorvan

#pragma once
// The most and the least number of invigilations per teacher: one array sorted by teacher, a new record
// going after the records of the same teacher (teachers are not checked for duplicates). A block read
// back is placed in the block's order.

#include <QByteArray>
#include <QList>
#include <QString>
#include <tuple>

#include "model/constraint_records.h"
#include "model/keyed_list.h"

namespace quorvan {

struct JiankaoCishuOrder {
    static auto Key(const jgTeacherJiankaoCishu& r) { return std::tie(r.teacher); }
};

class TeacherJiankaoCishuTable {
  public:
    int Count() const { return list_.Count(); }
    const QList<jgTeacherJiankaoCishu>& Items() const { return list_.Items(); }
    // A default record outside 0..count-1.
    jgTeacherJiankaoCishu GetAt(int index) const { return list_.GetAt(index); }

    void Insert(const jgTeacherJiankaoCishu& record) { list_.InsertRecord(record, Tie::kAfterEqual); }
    // Replaces the records by these, as inserting them one by one in order would, sorted once.
    void Assign(QList<jgTeacherJiankaoCishu> records) { list_.AssignRecords(std::move(records), kFileOrder); }
    // Removes the record found by `Find`; false, with no change, when the teacher has none.
    bool Remove(const QString& teacher) { return list_.RemoveAt(Find(teacher)); }
    bool Contains(const QString& teacher) const { return Find(teacher) >= 0; }
    // Index of a record of the teacher, or -1.
    int Find(const QString& teacher) const { return list_.FindKey(teacher); }
    void Clear() { list_.Clear(); }

    // Per record, the teacher, then the most and the least number.
    int WriteStream(QByteArray& out, int& count) const { return list_.WriteStream(out, count); }
    // Places the records in the block's order.
    bool ReadStream(const BlockSource& block) { return list_.ReadStream(block); }

  private:
    KeyedList<jgTeacherJiankaoCishu, JiankaoCishuOrder> list_;
};

}  // namespace quorvan

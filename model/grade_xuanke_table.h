#pragma once
// The class teaching hours: one record per class and subject, held in two orders, by class then
// subject and by subject then class. A record whose pair is already held goes before the held one in
// both orders; the table refuses no repeated pair (the document looks the pair up first). Block 18: per
// record in class order the marked texts `grade` (the class id), `subject`, `jiaoshi`, then `num`
// (4 bytes) and `rentoufei_xishu` (8 bytes).

#include <QByteArray>
#include <QList>
#include <QString>

#include "model/block_io.h"
#include "model/records.h"

namespace quorvan {

class GradeXuankeTable {
  public:
    static constexpr int kMinBlockBytes = RuzMinBytes<jgGradeXuanke>();

    static void WriteRecord(BlockWriter& w, const jgGradeXuanke& record);
    static bool ReadRecord(BlockReader& r, jgGradeXuanke& record);

    void Reset(int growStep = 100);
    int Count() const { return static_cast<int>(byClass_.size()); }
    const QList<jgGradeXuanke>& ByClass() const { return byClass_; }
    const QList<jgGradeXuanke>& BySubject() const { return bySubject_; }

    void Insert(const jgGradeXuanke& record);
    // Replaces the records by these, each order sorted once, records of an equal key in the order given (a
    // reader's fill keeps the file's order).
    void Assign(const QList<jgGradeXuanke>& records);
    // Replaces the record of the record's class and subject; false, with no change, when none is held.
    bool Replace(const jgGradeXuanke& record);
    // Removes the record of the pair; false, with no change, when none is held.
    bool Remove(const QString& banji, const QString& subject);

    bool Has(const QString& banji, const QString& subject) const { return Find(banji, subject) >= 0; }
    // Index of the pair in the class order / in the subject order, -1 when absent.
    int Find(const QString& banji, const QString& subject) const;
    int FindBySubject(const QString& banji, const QString& subject) const;
    // First and last index of a class in the class order, of a subject in the subject order; -1 when
    // absent.
    int FindClassFirst(const QString& banji) const;
    int FindClassLast(const QString& banji) const;
    int FindSubjectFirst(const QString& subject) const;
    int FindSubjectLast(const QString& subject) const;

    // Copies; a default record for an index outside the order or an absent pair.
    jgGradeXuanke GetAt(int index) const;
    jgGradeXuanke GetBySubjectAt(int index) const;
    jgGradeXuanke Get(const QString& banji, const QString& subject) const {
        return GetAt(Find(banji, subject));
    }

    // Every record in class order; returns the byte count and sets `count`.
    int WriteStream(QByteArray& out, int& count) const;
    // Empties the table and inserts every record of the block (the reader of the oldest files). False
    // on a block that cannot hold its count or ends inside a record, keeping the records read before;
    // an inverted range or a negative count reads nothing and succeeds.
    bool ReadStream(const BlockSource& block);

  private:
    QList<jgGradeXuanke> byClass_;
    QList<jgGradeXuanke> bySubject_;
};

// The operations under the names the document, the forms and the file readers use.

inline void InsertGradeXuanke(GradeXuankeTable& table, const jgGradeXuanke& record) { table.Insert(record); }
inline bool HasGradeXuanke(const GradeXuankeTable& table, const QString& banji, const QString& subject) {
    return table.Has(banji, subject);
}
inline int FindGradeXuanke(const GradeXuankeTable& table, const QString& banji, const QString& subject) {
    return table.Find(banji, subject);
}
inline int FindGradeXuankeBySubject(const GradeXuankeTable& table, const QString& banji,
                                    const QString& subject) {
    return table.FindBySubject(banji, subject);
}
inline int FindGradeXuankeClassFirst(const GradeXuankeTable& table, const QString& banji) {
    return table.FindClassFirst(banji);
}
inline int FindGradeXuankeClassLast(const GradeXuankeTable& table, const QString& banji) {
    return table.FindClassLast(banji);
}
inline int FindGradeXuankeSubjectFirst(const GradeXuankeTable& table, const QString& subject) {
    return table.FindSubjectFirst(subject);
}
inline int FindGradeXuankeSubjectLast(const GradeXuankeTable& table, const QString& subject) {
    return table.FindSubjectLast(subject);
}
inline jgGradeXuanke GetGradeXuankeAt(const GradeXuankeTable& table, int index) { return table.GetAt(index); }
inline jgGradeXuanke GetGradeXuankeBySubjectAt(const GradeXuankeTable& table, int index) {
    return table.GetBySubjectAt(index);
}
inline jgGradeXuanke GetGradeXuankeOrDefault(const GradeXuankeTable& table, const QString& banji,
                                             const QString& subject) {
    return table.Get(banji, subject);
}
inline jgGradeXuanke GetGradeXuanke(const GradeXuankeTable& table, const QString& banji,
                                    const QString& subject) {
    return table.Get(banji, subject);
}
inline bool ReplaceGradeXuanke(GradeXuankeTable& table, const jgGradeXuanke& record) {
    return table.Replace(record);
}
inline void ResetGradeXuankeTable(GradeXuankeTable& table, int growStep) { table.Reset(growStep); }
inline void CopyGradeXuankeTable(GradeXuankeTable& target, const GradeXuankeTable& source) {
    if (&target != &source) target = source;
}
inline int WriteGradeXuankeStream(const GradeXuankeTable& table, QByteArray& out, int& count) {
    return table.WriteStream(out, count);
}
inline bool ReadGradeXuankeStream(GradeXuankeTable& table, const BlockSource& block) {
    return table.ReadStream(block);
}

}  // namespace quorvan

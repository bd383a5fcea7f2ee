#pragma once
// The open periods of a run's teacher assignments (or self-study entries): the assignments fixed at
// preparation, each with a counter of the periods still to place. An assignment whose counter falls to
// 0 or below is closed and keeps its place; every query and walk passes over closed assignments, so the
// table answers as an assignment table would from which they had been removed. Orders and ties are
// those of `TeacherXuankeTable`: the teacher order (teacher, subject, class) and the class order
// (class, subject, teacher); equal keys stand newest first in both and name one record.

#include <QList>
#include <QString>
#include <cstdint>
#include <vector>

#include "model/records.h"
#include "model/teacher_xuanke_table.h"

namespace quorvan {

class OpenXuankeTable {
  public:
    // Empties the table.
    void Reset();
    // Takes every assignment of `table`, all open, in its orders.
    void Assign(const TeacherXuankeTable& table);
    // Open assignments.
    int Count() const { return openCount_; }

    // Index (in the teacher order) of the first open assignment of the triple, -1 when none.
    int Find(const QString& teacher, const QString& banji, const QString& subject) const;
    // The assignment at an index of the teacher order, with its open periods.
    const jgTeacherXuanke& GetAt(int index) const { return records_[static_cast<size_t>(index)]; }
    bool IsOpen(int index) const { return open_[static_cast<size_t>(index)] != 0; }
    // Whether the class and subject have an open assignment, whoever teaches it.
    bool HasBanjiSubject(const QString& banji, const QString& subject) const;

    // Calls fn(record) for each open assignment of the teacher (teacher order), of the class and subject
    // (class order), or of the whole table (teacher order). fn may return false to stop the walk.
    template <class Fn>
    void ForEachOfTeacher(const QString& teacher, Fn fn) const {
        for (size_t i = LowerBoundTeacher(teacher); i < records_.size(); ++i) {
            if (records_[i].teacher != teacher) break;
            if (open_[i] && !fn(records_[i])) return;
        }
    }
    template <class Fn>
    void ForEachOfBanjiSubject(const QString& banji, const QString& subject, Fn fn) const {
        for (size_t k = LowerBoundBanjiSubject(banji, subject); k < byBanji_.size(); ++k) {
            const jgTeacherXuanke& r = records_[static_cast<size_t>(byBanji_[k])];
            if (r.banji != banji || r.subject != subject) break;
            if (open_[static_cast<size_t>(byBanji_[k])] && !fn(r)) return;
        }
    }
    template <class Fn>
    void ForEachOpen(Fn fn) const {
        for (size_t i = 0; i < records_.size(); ++i) {
            if (open_[i]) fn(records_[i]);
        }
    }
    // The open assignments in the teacher order.
    QList<jgTeacherXuanke> OpenByTeacher() const;
    // An assignment table of the open assignments, in the same orders.
    TeacherXuankeTable ToTable() const;

    // Counts the first open assignment of the triple down by n and returns the periods left: at 0 or
    // below it closes and the result is 0. An absent assignment gives 0 and changes nothing.
    int SubtractNum(const QString& teacher, const QString& banji, const QString& subject, int n);

  private:
    size_t LowerBoundTeacher(const QString& teacher) const;
    size_t LowerBoundBanjiSubject(const QString& banji, const QString& subject) const;

    std::vector<jgTeacherXuanke> records_;  // the teacher order
    std::vector<uint8_t> open_;             // per record of `records_`
    std::vector<int32_t> byBanji_;          // the class order, as indexes into `records_`
    int openCount_ = 0;
};

}  // namespace quorvan

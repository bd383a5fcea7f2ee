#pragma once
// The assignments an ordinary pass still has to place, in the teacher order of the assignment table
// (teacher, subject, class). An assignment that leaves the pass keeps its place and is only marked
// closed, so the sweeps never move records about; walks skip closed assignments.

#include <QList>

#include "model/records.h"
#include "model/text_util.h"

namespace quorvan {

class XuankePassList {
  public:
    void Fill(const QList<jgTeacherXuanke>& byTeacher) {
        items_ = byTeacher;
        open_ = QList<bool>(items_.size(), true);
        openCount_ = static_cast<int>(items_.size());
    }
    int Count() const { return openCount_; }

    // Every assignment the pass began with, by index; closed ones have left it.
    qsizetype Size() const { return items_.size(); }
    bool IsOpen(qsizetype i) const { return open_[i]; }
    const jgTeacherXuanke& At(qsizetype i) const { return items_[i]; }

    // Counts the assignment down by n; at 0 or below it leaves the pass.
    void SubtractNum(const jgTeacherXuanke& r, int n) {
        const qsizetype at = FindOpen(r);
        if (at < 0) return;
        if (items_[at].num - n <= 0)
            Close(at);
        else
            items_[at].num -= n;
    }
    void Remove(const jgTeacherXuanke& r) {
        const qsizetype at = FindOpen(r);
        if (at >= 0) Close(at);
    }

  private:
    static int CompareKey(const jgTeacherXuanke& a, const jgTeacherXuanke& b) {
        if (const int c = CompareOrdinal(a.teacher, b.teacher)) return c;
        if (const int c = CompareOrdinal(a.subject, b.subject)) return c;
        return CompareOrdinal(a.banji, b.banji);
    }
    // The first open assignment of the triple, or -1.
    qsizetype FindOpen(const jgTeacherXuanke& r) const {
        qsizetype lo = 0, hi = items_.size();
        while (lo < hi) {
            const qsizetype mid = lo + (hi - lo) / 2;
            if (CompareKey(items_[mid], r) < 0)
                lo = mid + 1;
            else
                hi = mid;
        }
        for (; lo < items_.size() && CompareKey(items_[lo], r) == 0; ++lo) {
            if (open_[lo]) return lo;
        }
        return -1;
    }
    void Close(qsizetype at) {
        open_[at] = false;
        --openCount_;
    }

    QList<jgTeacherXuanke> items_;
    QList<bool> open_;
    int openCount_ = 0;
};

}  // namespace quorvan

#include "scheduler/open_xuanke_table.h"

#include "model/text_util.h"

namespace quorvan {

namespace {

int CompareTeacherKey(const jgTeacherXuanke& r, const QString& teacher, const QString& subject,
                      const QString& banji) {
    if (const int c = CompareOrdinal(r.teacher, teacher)) return c;
    if (const int c = CompareOrdinal(r.subject, subject)) return c;
    return CompareOrdinal(r.banji, banji);
}

int CompareBanjiSubjectKey(const jgTeacherXuanke& r, const QString& banji, const QString& subject) {
    if (const int c = CompareOrdinal(r.banji, banji)) return c;
    return CompareOrdinal(r.subject, subject);
}

// The first index in [0, n) whose element does not rank below the searched key (below(i) true).
template <class Below>
size_t FirstNotBelow(size_t n, Below below) {
    size_t lo = 0, hi = n;
    while (lo < hi) {
        const size_t mid = lo + (hi - lo) / 2;
        if (below(mid))
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo;
}

}  // namespace

void OpenXuankeTable::Reset() {
    records_.clear();
    open_.clear();
    byBanji_.clear();
    openCount_ = 0;
}

void OpenXuankeTable::Assign(const TeacherXuankeTable& table) {
    Reset();
    const QList<jgTeacherXuanke>& byTeacher = table.ByTeacher();
    records_.assign(byTeacher.begin(), byTeacher.end());
    open_.assign(records_.size(), 1);
    openCount_ = static_cast<int>(records_.size());
    // Each record of the class order names the first record of the teacher order that is equal in
    // every field and not yet named: equal records stand in the same order in both.
    std::vector<uint8_t> named(records_.size(), 0);
    byBanji_.reserve(records_.size());
    for (const jgTeacherXuanke& r : table.ByBanji()) {
        size_t i = LowerBoundTeacher(r.teacher);
        i += FirstNotBelow(records_.size() - i, [&](size_t k) {
            return CompareTeacherKey(records_[i + k], r.teacher, r.subject, r.banji) < 0;
        });
        while (i < records_.size() && (named[i] || !(records_[i] == r))) ++i;
        if (i >= records_.size()) continue;  // cannot happen: both orders hold the same records
        named[i] = 1;
        byBanji_.push_back(static_cast<int32_t>(i));
    }
}

size_t OpenXuankeTable::LowerBoundTeacher(const QString& teacher) const {
    return FirstNotBelow(records_.size(),
                         [&](size_t i) { return CompareOrdinal(records_[i].teacher, teacher) < 0; });
}

size_t OpenXuankeTable::LowerBoundBanjiSubject(const QString& banji, const QString& subject) const {
    return FirstNotBelow(byBanji_.size(), [&](size_t k) {
        return CompareBanjiSubjectKey(records_[static_cast<size_t>(byBanji_[k])], banji, subject) < 0;
    });
}

int OpenXuankeTable::Find(const QString& teacher, const QString& banji, const QString& subject) const {
    size_t i = FirstNotBelow(records_.size(), [&](size_t k) {
        return CompareTeacherKey(records_[k], teacher, subject, banji) < 0;
    });
    for (; i < records_.size() && CompareTeacherKey(records_[i], teacher, subject, banji) == 0; ++i) {
        if (open_[i]) return static_cast<int>(i);
    }
    return -1;
}

bool OpenXuankeTable::HasBanjiSubject(const QString& banji, const QString& subject) const {
    bool any = false;
    ForEachOfBanjiSubject(banji, subject, [&](const jgTeacherXuanke&) {
        any = true;
        return false;
    });
    return any;
}

QList<jgTeacherXuanke> OpenXuankeTable::OpenByTeacher() const {
    QList<jgTeacherXuanke> out;
    out.reserve(openCount_);
    ForEachOpen([&](const jgTeacherXuanke& r) { out.append(r); });
    return out;
}

TeacherXuankeTable OpenXuankeTable::ToTable() const {
    // Inserted from the last: each goes before the equal keys inserted already, so equal records keep
    // their order in all three orders.
    TeacherXuankeTable table;
    for (size_t i = records_.size(); i-- > 0;) {
        if (open_[i]) table.Insert(records_[i]);
    }
    return table;
}

int OpenXuankeTable::SubtractNum(const QString& teacher, const QString& banji, const QString& subject,
                                 int n) {
    const int at = Find(teacher, banji, subject);
    if (at < 0) return 0;
    jgTeacherXuanke& r = records_[static_cast<size_t>(at)];
    if (r.num - n <= 0) {
        r.num = 0;
        open_[static_cast<size_t>(at)] = 0;
        --openCount_;
        return 0;
    }
    r.num -= n;
    return r.num;
}

}  // namespace quorvan

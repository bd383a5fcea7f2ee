/*
 * Holds lessons in the slots of a vector and keeps five orders of slot numbers over them: by
 * class, teacher, subject and room, each with the cell code next in the key, and by id ascending.
 * Key texts are interned as small integers whose ranks follow ordinal text order, so the orders
 * compare integers. Per-cell counters for classes, teachers, rooms and subjects, and a per-day
 * table of class and subject pairs, are changed by TallyCells on every insert and removal, which
 * lets queries on counted cells skip the searches. Removed slots go on a free list, and Store
 * reuses them.
 */
#include "model/course_all_set.h"

#include <algorithm>
#include <cstring>

#include "model/block_io.h"
#include "model/sorted_list.h"
#include "model/text_util.h"

namespace quorvan {

namespace {

using Lessons = std::vector<jgCourseAll>;

inline int Cmp(const QString& a, const QString& b) { return CompareOrdinal(a, b); }
// Gives -1, 0 or 1 without subtracting, so there is no overflow.
inline int Cmp(int32_t a, int32_t b) { return (a > b) - (a < b); }

// Half-open range [lo, hi) of order indexes.
struct Range {
    int lo = 0;
    int hi = 0;
    bool Empty() const { return lo >= hi; }
    // First and Last give -1 for an empty range, and the Find methods pass that on unchanged.
    int First() const { return Empty() ? -1 : lo; }
    int Last() const { return Empty() ? -1 : hi - 1; }
};

// The run of elements in [lo, hi) for which `cmp(i)` (sign of element key minus searched key) is 0:
// bisect until a probe hits the run, then bound it on both sides of the probe.
template <class Cmp3>
Range EqualRange(int lo, int hi, Cmp3 cmp) {
    // Three-way bisection: a probe below the key moves lo up, a probe above moves hi down, and an
    // equal probe ends the search.
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        const int c = cmp(mid);
        if (c < 0) {
            lo = mid + 1;
        } else if (c > 0) {
            hi = mid;
        } else {
            // Left bound: mid is known to be equal, so the first equal index lies between lo and
            // mid.
            int a = lo, b = mid;  // first index with cmp == 0 lies in [a, b]
            while (a < b) {
                const int m = a + (b - a) / 2;
                if (cmp(m) < 0)
                    a = m + 1;
                else
                    b = m;
            }
            // Right bound: the first index above the key. For example, keys 1 2 2 2 3 searched for
            // 2 probe index 2 first, then the two searches give {1, 4}.
            int c2 = mid + 1, d = hi;  // first index with cmp > 0 lies in [c2, d]
            while (c2 < d) {
                const int m = c2 + (d - c2) / 2;
                if (cmp(m) > 0)
                    d = m;
                else
                    c2 = m + 1;
            }
            return {a, c2};
        }
    }
    // No probe hit the key: an empty range at the place where the key would stand.
    return {lo, lo};
}

// Inserting into or removing from an order moves the shorter side of it: the elements before the
// place move one towards the front (the list keeps room before its first element, as prepending
// leaves it), or the elements after it one towards the back, as a plain insert or remove does.
void OrderInsertAt(QList<int32_t>& order, qsizetype at, int32_t slot) {
    // In the back half a plain insert shifts the tail. Otherwise the code prepends and slides the
    // head forward: with size 10 and at 3, the prepend makes 11 elements, old indexes 0 to 2 move
    // from 1..3 to 0..2, and the slot lands at 3.
    if (at * 2 >= order.size()) {
        order.insert(at, slot);
        return;
    }
    order.prepend(slot);
    int32_t* d = order.data();
    // memmove, because the source and destination overlap.
    std::memmove(d, d + 1, static_cast<size_t>(at) * sizeof(int32_t));
    d[at] = slot;
}

void OrderRemoveAt(QList<int32_t>& order, qsizetype at) {
    // Mirror of the insert: the `at` elements before the place move one step back over it, and the
    // now-duplicated first element is dropped.
    if (at * 2 >= order.size()) {
        order.removeAt(at);
        return;
    }
    int32_t* d = order.data();
    std::memmove(d + 1, d, static_cast<size_t>(at) * sizeof(int32_t));
    order.removeFirst();
}

}  // namespace

// The comparisons and searches of the orders over the slots' keys.
struct CourseAllSet::OrderKeys {
    // Holds a reference to the set, so Keyed() builds a fresh one for each use, and it must not
    // outlive the set.
    const CourseAllSet& set;

    // A rank is a text's position in ordinal order. Ranks shift as new texts are interned, so
    // comparisons always read the current rank, never the key itself.
    int R(int32_t key) const { return set.texts_.Rank(key); }
    const SlotKeys& K(int32_t slot) const { return set.K(slot); }

    // The full keys of the four keyed orders, the texts compared by rank (their ordinal order); each
    // is a strict order, and ties keep insertion order.
    int Banji(const SlotKeys& a, const SlotKeys& b) const {
        // Class, then cell code, then subject and teacher. One class's lessons therefore stand
        // grouped by cell in code order, which CodeRun, CountCells and the tallies rely on.
        if (int c = Cmp(R(a.banji), R(b.banji))) return c;
        if (int c = Cmp(a.code, b.code)) return c;
        if (int c = Cmp(R(a.subject), R(b.subject))) return c;
        return Cmp(R(a.teacher), R(b.teacher));
    }
    int Teacher(const SlotKeys& a, const SlotKeys& b) const {
        if (int c = Cmp(R(a.teacher), R(b.teacher))) return c;
        if (int c = Cmp(a.code, b.code)) return c;
        if (int c = Cmp(R(a.subject), R(b.subject))) return c;
        return Cmp(R(a.banji), R(b.banji));
    }
    int Subject(const SlotKeys& a, const SlotKeys& b) const {
        if (int c = Cmp(R(a.subject), R(b.subject))) return c;
        if (int c = Cmp(a.code, b.code)) return c;
        if (int c = Cmp(R(a.banji), R(b.banji))) return c;
        return Cmp(R(a.teacher), R(b.teacher));
    }
    // Room and cell only, so lessons that share both tie whatever their class or subject.
    int Room(const SlotKeys& a, const SlotKeys& b) const {
        if (int c = Cmp(R(a.room), R(b.room))) return c;
        return Cmp(a.code, b.code);
    }

    // A key's run in an order whose first key is `field`; empty for a text no lesson has.
    Range KeyRun(const Order& order, KeyField field, int32_t key) const {
        // A negative key is a text never interned, so no lesson carries it.
        if (key < 0) return {};
        const int rank = R(key);
        // The order is sorted by this field's rank first, so all lessons with this key form one
        // contiguous run.
        return EqualRange(0, static_cast<int>(order.size()),
                          [&](int i) { return Cmp(R(K(order[i]).*field), rank); });
    }
    Range KeyRun(const Order& order, KeyField field, const QString& text) const {
        return KeyRun(order, field, set.texts_.Find(text));
    }

    // The part of a key's run whose cells have codes in [codeLo, codeHi]; the run is sorted by code.
    Range CodeRun(const Order& order, Range run, int32_t codeLo, int32_t codeHi) const {
        // Two lower-bound searches inside the run: the first code not below codeLo, then the first
        // code above codeHi. For example, codes 101 101 205 310 with [200, 299] give {2, 3},
        // holding only 205.
        auto code = [&](int i) { return K(order[i]).code; };
        auto first = [&](int lo, int hi, auto below) {
            while (lo < hi) {
                const int m = lo + (hi - lo) / 2;
                if (below(code(m)))
                    lo = m + 1;
                else
                    hi = m;
            }
            return lo;
        };
        const int lo = first(run.lo, run.hi, [&](int32_t c) { return c < codeLo; });
        const int hi = first(lo, run.hi, [&](int32_t c) { return c <= codeHi; });
        return {lo, hi};
    }

    Range CellRun(const Order& order, KeyField field, int32_t key, Timeslice ts) const {
        // A cell is a single code, so the code range is [code, code].
        const int32_t code = ts.Code();
        return CodeRun(order, KeyRun(order, field, key), code, code);
    }
    Range CellRun(const Order& order, KeyField field, const QString& text, Timeslice ts) const {
        return CellRun(order, field, set.texts_.Find(text), ts);
    }

    // The first element of the lesson's key and cell that carries the lesson's id.
    int Locate(const Order& order, KeyField field, const QString& text, const jgCourseAll& lesson) const {
        // Several lessons can share a key and a cell; the id picks among them, and the result is
        // -1 when none matches.
        const Range cell = CellRun(order, field, text, lesson.ts);
        for (int i = cell.lo; i < cell.hi; ++i) {
            if (set.L(order[i]).id == lesson.id) return i;
        }
        return -1;
    }
};

namespace {

// Cell codes of one day and of one part of day on a day (periods and parts of day stay within 0 to 9).
int32_t DayFirstCode(int day) { return day * 100; }
// Day 2 spans codes 200 to 299. Part 1 of that day spans 210 to 219, as the part bands below
// compute.
int32_t DayLastCode(int day) { return day * 100 + 99; }

// The weighing of the class and subject queries: ordinary, merged and self-study lessons one each,
// alternate-week and (unless `combinedBySide` is false) combined lessons by their week side, and the
// combined lessons' markers counted by the caller.
struct SubjectTally {
    // `n` counts the kinds that always count, and `s` and `d` count the single-week and
    // double-week sides, of which only the larger counts. For example, n 1, s 2, d 1 and one
    // marker give 1 + 2 + 1 = 4.
    int n = 0;
    int s = 0;
    int d = 0;
    int markers = 0;

    // Any `ds` other than 1 counts as the double side.
    void Side(int32_t ds) { ds == 1 ? ++s : ++d; }
    int Result() const { return n + std::max(s, d) + markers; }
};

// The weighing of the teacher queries: merged and combined lessons by their distinct cells, one marker
// for combined lessons, self-study not at all. Cells arrive in ascending code order, so a cell is new
// exactly when its code differs from the last one taken.
struct TeacherTally {
    int n = 0;
    int s = 0;
    int d = 0;
    int cells = 0;
    bool anyCell = false;
    int32_t lastCell = 0;
    bool marker = false;

    // A repeat of the previous cell is skipped, so merged or combined lessons of several classes
    // in one cell count once for the teacher.
    void Cell(int32_t code) {
        if (anyCell && code == lastCell) return;
        anyCell = true;
        lastCell = code;
        ++cells;
    }
    // Self-study and unknown kinds fall to default and add nothing.
    void Add(const jgCourseAll& l) {
        switch (l.type) {
            case LessonKind::kOrdinary:
                ++n;
                break;
            case LessonKind::kAlternate:
                l.ds == 1 ? ++s : ++d;
                break;
            case LessonKind::kMerged:
                Cell(l.ts.Code());
                break;
            case LessonKind::kCombined:
                marker = true;
                Cell(l.ts.Code());
                break;
            default:
                break;
        }
    }
    // For example, two ordinary lessons, one single-week lesson, merged lessons in two cells and a
    // combined lesson in a third cell give 2 + 1 + 3 + 1 = 7.
    int Result() const { return n + std::max(s, d) + cells + (marker ? 1 : 0); }
};

// Adds one lesson of a class and subject query whose combined lessons all share one marker (the
// query's cell).
void AddWithQueryMarker(SubjectTally& t, const jgCourseAll& l) {
    // Combined lessons set `markers` to 1 instead of adding to it, so any number of them give one
    // marker, and each one also counts by its week side.
    switch (l.type) {
        case LessonKind::kOrdinary:
        case LessonKind::kMerged:
        case LessonKind::kSelfStudy:
            ++t.n;
            break;
        case LessonKind::kAlternate:
            t.Side(l.ds);
            break;
        case LessonKind::kCombined:
            t.markers = 1;
            t.Side(l.ds);
            break;
        default:
            break;
    }
}

}  // namespace

// ---- Keys ----

void CourseAllSet::KeyTexts::Clear() {
    numbers_.Clear();
    rank_.clear();
    byRank_.clear();
}

// numbers_.Add gives the existing key for a known text, and a key below Count() means there is
// nothing new to rank.
int32_t CourseAllSet::KeyTexts::Intern(const QString& text) {
    const int32_t key = numbers_.Add(text);
    if (key < Count()) return key;
    rank_.push_back(0);
    // Binary search over byRank_, which lists keys in ordinal text order, for the new text's
    // place.
    const auto at = std::partition_point(byRank_.begin(), byRank_.end(),
                                         [&](int32_t k) { return Cmp(numbers_.Text(k), text) < 0; });
    const size_t from = static_cast<size_t>(at - byRank_.begin());
    byRank_.insert(at, key);
    // Every key from the insert place on moves up one rank, so their ranks are rewritten. For
    // example, byRank_ A C with B inserted at 1 gives ranks A 0, B 1, C 2.
    for (size_t r = from; r < byRank_.size(); ++r)
        rank_[static_cast<size_t>(byRank_[r])] = static_cast<int32_t>(r);
    return key;
}

CourseAllSet::OrderKeys CourseAllSet::Keyed() const { return OrderKeys{*this}; }

void CourseAllSet::KeyCells::Add(int32_t key, int32_t cell, int by) {
    // The key's row is made on first use: the vector grows to the key, and the row gets kCells
    // zeros.
    const size_t k = static_cast<size_t>(key);
    if (k >= counts_.size()) counts_.resize(k + 1);
    std::vector<int32_t>& cells = counts_[k];
    if (cells.empty()) cells.assign(static_cast<size_t>(kCells), 0);
    // `by` is +1 on insert and -1 on removal, so a count goes back to 0 when its lessons leave.
    cells[static_cast<size_t>(cell)] += by;
}

void CourseAllSet::SubjectCells::Add(int32_t subject, int32_t cell, int32_t type, int32_t ds, int by) {
    // Column 0 counts the kinds that always count, columns 1 and 2 the single-week and double-week
    // sides of alternate lessons, and column 3 the combined lessons. Other kinds are not tallied.
    int at = -1;
    switch (type) {
        case LessonKind::kOrdinary:
        case LessonKind::kMerged:
        case LessonKind::kSelfStudy:
            at = 0;
            break;
        case LessonKind::kAlternate:
            at = ds == 1 ? 1 : 2;
            break;
        case LessonKind::kCombined:
            at = 3;
            break;
        default:
            return;
    }
    const size_t k = static_cast<size_t>(subject);
    if (k >= counts_.size()) counts_.resize(k + 1);
    auto& cells = counts_[k];
    if (cells.empty()) cells.resize(static_cast<size_t>(KeyCells::kCells));
    cells[static_cast<size_t>(cell)][static_cast<size_t>(at)] += by;
}

int CourseAllSet::SubjectCells::Count(int32_t subject, int32_t cell) const {
    const size_t k = static_cast<size_t>(subject);
    // An unknown subject (a negative key) or a subject that has no row counts 0.
    if (subject < 0 || k >= counts_.size() || counts_[k].empty()) return 0;
    // For example, columns {1, 2, 1, 3} give 1 + 2 + 1 = 4.
    const std::array<int32_t, 4>& c = counts_[k][static_cast<size_t>(cell)];
    // Combined lessons in one cell give one marker, whatever their week side.
    return c[0] + std::max(c[1], c[2]) + (c[3] > 0 ? 1 : 0);
}

void CourseAllSet::PairDays::Add(const SlotKeys& k, int32_t day, int by) {
    // A pair seen for the first time gets a value-initialised day array.
    auto it = days_.find(Pair(k.banji, k.subject));
    if (it == days_.end()) it = days_.insert(Pair(k.banji, k.subject), {});
    (*it)[static_cast<size_t>(day)] += by;
}

bool CourseAllSet::PairDays::Has(int32_t banji, int32_t subject, int day) const {
    // An unknown text has a negative key and never has a pair.
    if (banji < 0 || subject < 0) return false;
    const auto it = days_.constFind(Pair(banji, subject));
    return it != days_.cend() && (*it)[static_cast<size_t>(day)] != 0;
}

void CourseAllSet::TallyCells(int32_t slot, int by) {
    // Called with +1 after a lesson is stored and with -1 before its slot is blanked, while L and
    // K still describe the lesson.
    const SlotKeys& k = K(slot);
    const int32_t code = k.code;
    const int day = L(slot).ts.day;
    // Only a day below kDays whose code lies in that day's own band (day*100 to day*100+99) goes
    // into the day table.
    if (day >= 0 && day < PairDays::kDays && code >= DayFirstCode(day) && code <= DayLastCode(day))
        pairDays_.Add(k, day, by);
    const int32_t cell = KeyCells::CellOf(code);
    // A code without a counted cell (CellOf gives -1) is left to the order searches.
    if (cell < 0) return;
    banjiCells_.Add(k.banji, cell, by);
    teacherCells_.Add(k.teacher, cell, by);
    roomCells_.Add(k.room, cell, by);
    subjectCells_.Add(k.subject, cell, L(slot).type, L(slot).ds, by);
}

// ---- Changing the set ----

void CourseAllSet::RemoveAll() {
    lessons_.clear();
    keys_.clear();
    free_.clear();
    // texts_ is cleared too, so keys and ranks start again. Every structure that holds keys must
    // be cleared together with it.
    texts_.Clear();
    banji_.clear();
    teacher_.clear();
    subject_.clear();
    id_.clear();
    room_.clear();
    banjiCells_.Clear();
    teacherCells_.Clear();
    roomCells_.Clear();
    subjectCells_.Clear();
    pairDays_.Clear();
}

void CourseAllSet::Reset(int growStep) {
    RemoveAll();
    // A step of 0 or less only empties the set.
    if (growStep <= 0) return;
    lessons_.reserve(static_cast<size_t>(growStep));
    keys_.reserve(static_cast<size_t>(growStep));
    for (Order* o : {&banji_, &teacher_, &subject_, &id_, &room_}) o->reserve(growStep);
}

CourseAllSet::SlotKeys CourseAllSet::KeysOf(const jgCourseAll& lesson) {
    SlotKeys k;
    // An empty teacher or room text is interned like any other text, so every slot gets a key for
    // each field.
    k.banji = texts_.Intern(lesson.banji);
    k.teacher = texts_.Intern(lesson.teacher);
    k.subject = texts_.Intern(lesson.subject);
    k.room = texts_.Intern(lesson.JiaoshiBanji);
    k.code = lesson.ts.Code();
    return k;
}

int32_t CourseAllSet::Store(const jgCourseAll& lesson) {
    const SlotKeys keys = KeysOf(lesson);
    // A freed slot is reused before the vectors grow.
    if (!free_.empty()) {
        const int32_t slot = free_.back();
        free_.pop_back();
        lessons_[static_cast<size_t>(slot)] = lesson;
        keys_[static_cast<size_t>(slot)] = keys;
        return slot;
    }
    lessons_.push_back(lesson);
    keys_.push_back(keys);
    return static_cast<int32_t>(lessons_.size() - 1);
}

void CourseAllSet::Insert(const jgCourseAll& lesson) {
    // Stored first, because the counters and comparators read the new lesson through L and K by
    // its slot.
    const int32_t slot = Store(lesson);
    const jgCourseAll& l = L(slot);
    const SlotKeys& k = K(slot);
    const OrderKeys o = Keyed();
    TallyCells(slot, 1);
    // `id_` holds the id order backwards: going before equal ids there puts the new lesson after them
    // in the descending order.
    auto insert = [&](Order& order, auto compare) {
        OrderInsertAt(order, InsertPos(order, compare, Tie::kBeforeEqual), slot);
    };
    insert(id_, [&](int32_t e) { return Cmp(L(e).id, l.id); });
    insert(room_, [&](int32_t e) { return o.Room(K(e), k); });
    insert(banji_, [&](int32_t e) { return o.Banji(K(e), k); });
    insert(teacher_, [&](int32_t e) { return o.Teacher(K(e), k); });
    insert(subject_, [&](int32_t e) { return o.Subject(K(e), k); });
}

void CourseAllSet::Assign(std::vector<jgCourseAll> lessons) {
    // RemoveAll empties texts_, so the keys are interned again from these lessons alone.
    RemoveAll();
    lessons_ = std::move(lessons);
    // Slot i holds lessons[i], and there are no free slots.
    keys_.reserve(lessons_.size());
    for (const jgCourseAll& l : lessons_) keys_.push_back(KeysOf(l));
    const int32_t n = static_cast<int32_t>(lessons_.size());
    for (int32_t slot = 0; slot < n; ++slot) TallyCells(slot, 1);
    Order newestFirst(n);
    // The last lesson given counts as the newest, so equal keys end up as if the lessons were
    // inserted one by one in the given order.
    for (int32_t i = 0; i < n; ++i) newestFirst[i] = n - 1 - i;
    MergeIntoOrders(newestFirst);
}

void CourseAllSet::InsertMany(const std::vector<jgCourseAll>& lessons) {
    const qsizetype n = static_cast<qsizetype>(lessons.size());
    if (n == 0) return;
    Order newestFirst(n);
    // Each lesson takes a slot (free slots first) and is counted at once; its places in the orders
    // come from one merge.
    for (qsizetype i = 0; i < n; ++i) {
        const int32_t slot = Store(lessons[static_cast<size_t>(i)]);
        TallyCells(slot, 1);
        // Filled from the back, so index 0 holds the last lesson stored.
        newestFirst[n - 1 - i] = slot;
    }
    MergeIntoOrders(newestFirst);
}

void CourseAllSet::MergeIntoOrders(const Order& newestFirst) {
    const OrderKeys o = Keyed();
    // Insert puts a lesson before its equals in every order: equal keys stand newest first, which a
    // stable sort of the new slots taken newest first gives, merged in before the equal keys held.
    auto merge = [&](Order& order, auto compare) {
        // Only the added slots are sorted and then merged, so each order costs one sort of the new
        // slots plus one pass over the held ones.
        Order added = newestFirst;
        auto less = [&](int32_t a, int32_t b) { return compare(a, b) < 0; };
        std::stable_sort(added.begin(), added.end(), less);
        if (order.isEmpty()) {
            order = std::move(added);
            return;
        }
        Order merged(order.size() + added.size());
        // std::merge takes from its first range on ties, and `added` is given first, so new slots
        // go before equal keys already held.
        std::merge(added.cbegin(), added.cend(), order.cbegin(), order.cend(), merged.begin(), less);
        order = std::move(merged);
    };
    // id_ is ascending by id with equal ids newest first. Public id-order index i is
    // id_[Count()-1-i], so that order is descending with equal ids oldest first.
    merge(id_, [&](int32_t a, int32_t b) { return Cmp(L(a).id, L(b).id); });
    merge(room_, [&](int32_t a, int32_t b) { return o.Room(K(a), K(b)); });
    merge(banji_, [&](int32_t a, int32_t b) { return o.Banji(K(a), K(b)); });
    merge(teacher_, [&](int32_t a, int32_t b) { return o.Teacher(K(a), K(b)); });
    merge(subject_, [&](int32_t a, int32_t b) { return o.Subject(K(a), K(b)); });
}

int CourseAllSet::FindIdSlotIndex(const QString& id) const {
    const int n = Count();
    // Probed over the descending order, so that among equal ids the same one answers as FindById.
    const int desc = ProbeSearch(n, [&](int i) { return Cmp(id, L(id_[n - 1 - i]).id); });
    // Maps the descending position back to an index in id_, or -1 when no lesson has the id.
    return desc < 0 ? -1 : n - 1 - desc;
}

bool CourseAllSet::RemoveById(const jgCourseAll& lesson) {
    // Only the argument's id is used; the stored lesson's own keys locate it in the other orders.
    const int at = FindIdSlotIndex(lesson.id);
    if (at < 0) return false;
    // Taken out of id_ by index first; the other orders are searched with the slot's keys, which
    // are still intact.
    const int32_t slot = id_[at];
    OrderRemoveAt(id_, at);
    // The same stored lesson leaves every order, even when another lesson shares its id and its cell.
    const SlotKeys& k = K(slot);
    const OrderKeys o = Keyed();
    auto drop = [&](Order& order, auto compare) {
        // Starts at the first element with equal keys and walks to this exact slot. When the slot
        // is not there, that order is left unchanged.
        qsizetype i = InsertPos(
            order, [&](int32_t e) { return compare(K(e), k); }, Tie::kBeforeEqual);
        while (i < order.size() && order[i] != slot) ++i;
        if (i < order.size()) OrderRemoveAt(order, i);
    };
    drop(banji_, [&](const SlotKeys& a, const SlotKeys& b) { return o.Banji(a, b); });
    drop(teacher_, [&](const SlotKeys& a, const SlotKeys& b) { return o.Teacher(a, b); });
    drop(subject_, [&](const SlotKeys& a, const SlotKeys& b) { return o.Subject(a, b); });
    drop(room_, [&](const SlotKeys& a, const SlotKeys& b) { return o.Room(a, b); });
    // The counters drop before the slot is blanked, because TallyCells reads the slot's keys and
    // lesson.
    TallyCells(slot, -1);
    // The blanked slot keeps the vectors' size, and free_ hands it to the next Store; the texts
    // stay interned.
    lessons_[static_cast<size_t>(slot)] = jgCourseAll();
    keys_[static_cast<size_t>(slot)] = SlotKeys();
    free_.push_back(slot);
    return true;
}

bool CourseAllSet::Update(const jgCourseAll& lesson) {
    // Returns false and inserts nothing when no lesson has the id. Otherwise the new lesson takes
    // its places by its own keys, possibly in the slot just freed.
    if (!RemoveById(lesson)) return false;
    Insert(lesson);
    return true;
}

// ---- Blocks ----

bool CourseAllSet::ReadStream(const BlockSource& block) {
    Lessons read;
    bool cleared = false;
    // Records are read in the older layout, with copy_flag 0 and the older minimum size.
    const bool complete = ReadBlockWith<jgCourseAll>(
        block, jgCourseAll::kMinOldBlockBytes, &jgCourseAll::ReadOld,
        [&](int32_t count) {
            // Set when the count is read. From then on the set is replaced by what was read,
            // whatever `complete` says.
            cleared = true;
            read.reserve(static_cast<size_t>(count));
        },
        [&](jgCourseAll lesson) { read.push_back(std::move(lesson)); });
    // With no count read the set keeps its lessons; `complete` only tells the caller whether the
    // block was read in full.
    if (cleared) Assign(std::move(read));
    return complete;
}

int CourseAllSet::WriteStream(QByteArray& out, int& count) const {
    // 128 bytes per lesson is only the starting capacity of the writer.
    BlockWriter w(static_cast<qsizetype>(Count()) * 128);
    // Walks id_ backwards, which is the public id order: descending ids, with equal ids oldest
    // first.
    for (int i = Count() - 1; i >= 0; --i) L(id_[i]).Write(w);
    count = Count();
    out = w.Take();
    return static_cast<int>(out.size());
}

// ---- Lookups ----

jgCourseAll CourseAllSet::At(const Order& order, int index) const {
    // An index out of range gives a default lesson of type 0.
    if (index < 0 || index >= order.size()) return jgCourseAll();
    return L(order[index]);
}

jgCourseAll CourseAllSet::GetAtInIdOrder(int index) const {
    if (index < 0 || index >= Count()) return jgCourseAll();
    // Public index 0 is the last entry of id_, the largest id.
    return L(id_[Count() - 1 - index]);
}

int CourseAllSet::FindById(const QString& id) const {
    const int at = FindIdSlotIndex(id);
    // Converts the id_ index to the public id-order index.
    return at < 0 ? -1 : Count() - 1 - at;
}

int CourseAllSet::FindFirstBanji(const QString& banji) const {
    // The Find methods give indexes into their own order, and -1 through Range::First or Last when
    // the run is empty.
    return Keyed().KeyRun(banji_, &SlotKeys::banji, banji).First();
}
int CourseAllSet::FindLastBanji(const QString& banji) const {
    return Keyed().KeyRun(banji_, &SlotKeys::banji, banji).Last();
}
int CourseAllSet::FindFirstBanjiAt(const QString& banji, Timeslice ts) const {
    // The class run is narrowed to the one code of the cell.
    return Keyed().CellRun(banji_, &SlotKeys::banji, banji, ts).First();
}
int CourseAllSet::FindLastBanjiAt(const QString& banji, Timeslice ts) const {
    return Keyed().CellRun(banji_, &SlotKeys::banji, banji, ts).Last();
}
int CourseAllSet::FindFirstTeacher(const QString& teacher) const {
    return Keyed().KeyRun(teacher_, &SlotKeys::teacher, teacher).First();
}
int CourseAllSet::FindLastTeacher(const QString& teacher) const {
    return Keyed().KeyRun(teacher_, &SlotKeys::teacher, teacher).Last();
}
int CourseAllSet::FindFirstTeacherAt(const QString& teacher, Timeslice ts) const {
    return Keyed().CellRun(teacher_, &SlotKeys::teacher, teacher, ts).First();
}
int CourseAllSet::FindLastTeacherAt(const QString& teacher, Timeslice ts) const {
    return Keyed().CellRun(teacher_, &SlotKeys::teacher, teacher, ts).Last();
}
int CourseAllSet::FindFirstSubjectAt(const QString& subject, Timeslice ts) const {
    return Keyed().CellRun(subject_, &SlotKeys::subject, subject, ts).First();
}
int CourseAllSet::FindLastSubjectAt(const QString& subject, Timeslice ts) const {
    return Keyed().CellRun(subject_, &SlotKeys::subject, subject, ts).Last();
}
int CourseAllSet::FindFirstJiaoshiBanji(const QString& room) const {
    return Keyed().KeyRun(room_, &SlotKeys::room, room).First();
}
int CourseAllSet::FindLastJiaoshiBanji(const QString& room) const {
    return Keyed().KeyRun(room_, &SlotKeys::room, room).Last();
}
int CourseAllSet::FindFirstJiaoshiBanjiAt(const QString& room, Timeslice ts) const {
    return Keyed().CellRun(room_, &SlotKeys::room, room, ts).First();
}
int CourseAllSet::FindLastJiaoshiBanjiAt(const QString& room, Timeslice ts) const {
    return Keyed().CellRun(room_, &SlotKeys::room, room, ts).Last();
}

int CourseAllSet::LocateInBanjiOrder(const jgCourseAll& lesson) const {
    // Found by the lesson's class text, cell and id; -1 when the lesson is not there. The three
    // methods below work the same way in their orders.
    return Keyed().Locate(banji_, &SlotKeys::banji, lesson.banji, lesson);
}
int CourseAllSet::LocateInTeacherOrder(const jgCourseAll& lesson) const {
    return Keyed().Locate(teacher_, &SlotKeys::teacher, lesson.teacher, lesson);
}
int CourseAllSet::LocateInSubjectOrder(const jgCourseAll& lesson) const {
    return Keyed().Locate(subject_, &SlotKeys::subject, lesson.subject, lesson);
}
int CourseAllSet::LocateInJiaoshiBanjiOrder(const jgCourseAll& lesson) const {
    return Keyed().Locate(room_, &SlotKeys::room, lesson.JiaoshiBanji, lesson);
}

bool CourseAllSet::HasBanjiAt(const QString& banji, Timeslice ts) const {
    // A counted cell is answered from the counters without a search; any other code searches the
    // class order.
    const int32_t cell = KeyCells::CellOf(ts.Code());
    if (cell >= 0) return banjiCells_.Has(texts_.Find(banji), cell);
    return !Keyed().CellRun(banji_, &SlotKeys::banji, banji, ts).Empty();
}
bool CourseAllSet::HasTeacherAt(const QString& teacher, Timeslice ts) const {
    return HasTeacherKeyAt(texts_.Find(teacher), ts);
}
// Takes a key the caller already interned, which saves the text lookup.
bool CourseAllSet::HasTeacherKeyAt(int32_t teacher, Timeslice ts) const {
    const int32_t cell = KeyCells::CellOf(ts.Code());
    if (cell >= 0) return teacherCells_.Has(teacher, cell);
    return !Keyed().CellRun(teacher_, &SlotKeys::teacher, teacher, ts).Empty();
}
bool CourseAllSet::HasJiaoshiBanjiAt(const QString& room, Timeslice ts) const {
    const int32_t cell = KeyCells::CellOf(ts.Code());
    if (cell >= 0) return roomCells_.Has(texts_.Find(room), cell);
    return !Keyed().CellRun(room_, &SlotKeys::room, room, ts).Empty();
}

bool CourseAllSet::HasBanjiSubjectAt(const QString& banji, const QString& subject, Timeslice ts) const {
    const int32_t subjectKey = texts_.Find(subject);
    // A subject no lesson has ever carried cannot match.
    if (subjectKey < 0) return false;
    const Range cell = Keyed().CellRun(banji_, &SlotKeys::banji, banji, ts);
    for (int i = cell.lo; i < cell.hi; ++i) {
        if (K(banji_[i]).subject == subjectKey) return true;
    }
    return false;
}

bool CourseAllSet::HasBanjiSubjectOnDay(const QString& banji, const QString& subject, int day) const {
    return HasBanjiSubjectKeysOnDay(texts_.Find(banji), texts_.Find(subject), day);
}
bool CourseAllSet::HasBanjiSubjectKeysOnDay(int32_t banji, int32_t subject, int day) const {
    // Days below kDays come from the pair table. Other days scan the class run inside the day's
    // code band, checking the day as the table does.
    if (day >= 0 && day < PairDays::kDays) return pairDays_.Has(banji, subject, day);
    const Range run = Keyed().CodeRun(banji_, Keyed().KeyRun(banji_, &SlotKeys::banji, banji),
                                      DayFirstCode(day), DayLastCode(day));
    for (int i = run.lo; i < run.hi; ++i) {
        if (L(banji_[i]).ts.day == day && K(banji_[i]).subject == subject) return true;
    }
    return false;
}

bool CourseAllSet::TeacherHasSubject(const QString& teacher, const QString& subject) const {
    const int32_t subjectKey = texts_.Find(subject);
    // Scans the teacher's whole run, comparing subject keys.
    const Range run = Keyed().KeyRun(teacher_, &SlotKeys::teacher, teacher);
    for (int i = run.lo; i < run.hi; ++i) {
        if (K(teacher_[i]).subject == subjectKey) return true;
    }
    return false;
}

void CourseAllSet::CollectBanjiSubject(const QString& banji, const QString& subject,
                                       TimesliceSet& target) const {
    // Cleared even when the class or subject is unknown, so the target then holds nothing.
    target.Clear();
    const int32_t subjectKey = texts_.Find(subject);
    const Range run = Keyed().KeyRun(banji_, &SlotKeys::banji, banji);
    for (int i = run.lo; i < run.hi; ++i) {
        if (K(banji_[i]).subject == subjectKey) target.Insert(L(banji_[i]).ts);
    }
}

// ---- Counting queries ----

namespace {
// Cells of a key's run (sorted by code, so one cell's lessons stand together); the first lesson of a
// cell decides whether it counts.
template <class Counts>
double CountCells(const Lessons& ls, const QList<int32_t>& order, Range run, Counts counts) {
    // Each distinct cell counts once, and its first lesson decides. For example, a cell whose
    // first lesson is self-study counts 0 for a teacher, even when an ordinary lesson follows in
    // that cell.
    double total = 0.0;
    bool any = false;
    int32_t last = 0;
    for (int i = run.lo; i < run.hi; ++i) {
        const jgCourseAll& l = ls[static_cast<size_t>(order[i])];
        const int32_t code = l.ts.Code();
        if (any && code == last) continue;
        any = true;
        last = code;
        if (counts(l.type)) total += 1.0;
    }
    return total;
}

// Self-study and type 0 do not count for a teacher; for a class or a room, kinds 1 to 5 count.
bool CountsForTeacher(int32_t type) {
    return type == LessonKind::kOrdinary || type == LessonKind::kMerged || type == LessonKind::kAlternate ||
           type == LessonKind::kCombined;
}
bool CountsForBanjiOrRoom(int32_t type) {
    return type >= LessonKind::kOrdinary && type <= LessonKind::kCombined;
}
}  // namespace

double CourseAllSet::CountTeacherTimeslices(const QString& teacher) const {
    return CountCells(lessons_, teacher_, Keyed().KeyRun(teacher_, &SlotKeys::teacher, teacher),
                      CountsForTeacher);
}

double CourseAllSet::CountBanjiTimeslices(const QString& banji) const {
    return CountCells(lessons_, banji_, Keyed().KeyRun(banji_, &SlotKeys::banji, banji),
                      CountsForBanjiOrRoom);
}

double CourseAllSet::CountJiaoshiBanjiTimeslices(const QString& room) const {
    return CountCells(lessons_, room_, Keyed().KeyRun(room_, &SlotKeys::room, room), CountsForBanjiOrRoom);
}

int CourseAllSet::CountSubjectAt(const QString& subject, Timeslice ts) const {
    // Every lesson visited stands in the query's cell, so combined lessons give one marker at most and
    // are not counted by week side.
    const int32_t counted = KeyCells::CellOf(ts.Code());
    // The subject counters weigh lessons the same way as the loop below: one marker for combined
    // lessons, with no week side.
    if (counted >= 0) return subjectCells_.Count(texts_.Find(subject), counted);
    SubjectTally t;
    const Range cell = Keyed().CellRun(subject_, &SlotKeys::subject, subject, ts);
    for (int i = cell.lo; i < cell.hi; ++i) {
        const jgCourseAll& l = L(subject_[i]);
        switch (l.type) {
            case LessonKind::kOrdinary:
            case LessonKind::kMerged:
            case LessonKind::kSelfStudy:
                ++t.n;
                break;
            case LessonKind::kAlternate:
                t.Side(l.ds);
                break;
            case LessonKind::kCombined:
                t.markers = 1;
                break;
            default:
                break;
        }
    }
    return t.Result();
}

namespace {

// The weighing of CountBanjiSubjectOnDay: combined lessons give one marker per distinct cell of their
// own; a day's cells arrive in ascending code order, so a cell is new when it differs from the last
// marked one.
struct DayTally {
    SubjectTally t;
    bool anyMarker = false;
    int32_t lastMarker = 0;

    void Add(const jgCourseAll& l) {
        switch (l.type) {
            case LessonKind::kOrdinary:
            case LessonKind::kMerged:
            case LessonKind::kSelfStudy:
                ++t.n;
                break;
            case LessonKind::kAlternate:
                t.Side(l.ds);
                break;
            case LessonKind::kCombined:
                // One marker per distinct cell of combined lessons: codes 211, 211 and 230 give
                // two markers. Each combined lesson also counts by its side.
                if (!anyMarker || l.ts.Code() != lastMarker) {
                    anyMarker = true;
                    lastMarker = l.ts.Code();
                    ++t.markers;
                }
                t.Side(l.ds);
                break;
            default:
                break;
        }
    }
};

}  // namespace

int CourseAllSet::CountBanjiSubjectOnDay(const QString& banji, const QString& subject, int day) const {
    const int32_t subjectKey = texts_.Find(subject);
    DayTally tally;
    const Range run = Keyed().CodeRun(banji_, Keyed().KeyRun(banji_, &SlotKeys::banji, banji),
                                      DayFirstCode(day), DayLastCode(day));
    for (int i = run.lo; i < run.hi; ++i) {
        const jgCourseAll& l = L(banji_[i]);
        // The lesson must be inside the day's code band and also carry the day itself.
        if (l.ts.day == day && K(banji_[i]).subject == subjectKey) tally.Add(l);
    }
    return tally.t.Result();
}

void CourseAllSet::CountBanjiSubjectDays(const QString& banji, const QString& subject,
                                         BanjiSubjectDays& out) const {
    const int32_t subjectKey = texts_.Find(subject);
    // The class's lessons in code order: each day's and each part of day's lessons arrive in the order
    // the one-day and one-part queries visit them.
    DayTally days[BanjiSubjectDays::kDays];
    SubjectTally parts[BanjiSubjectDays::kDays][BanjiSubjectDays::kParts];
    const Range run = Keyed().KeyRun(banji_, &SlotKeys::banji, banji);
    for (int i = run.lo; i < run.hi; ++i) {
        const jgCourseAll& l = L(banji_[i]);
        const int day = l.ts.day;
        // Other subjects and days outside the result table are skipped.
        if (day < 0 || day >= BanjiSubjectDays::kDays || K(banji_[i]).subject != subjectKey) continue;
        const int32_t code = l.ts.Code();
        if (code < DayFirstCode(day) || code > DayLastCode(day)) continue;
        days[day].Add(l);
        const int part = l.ts.part;
        // The part's band: day 2, part 1 spans codes 210 to 219.
        const int32_t partFirst = day * 100 + part * 10;
        if (part >= 0 && part < BanjiSubjectDays::kParts && code >= partFirst && code <= partFirst + 9)
            AddWithQueryMarker(parts[day][part], l);
    }
    for (int day = 0; day < BanjiSubjectDays::kDays; ++day) {
        out.day[static_cast<size_t>(day)] = days[day].t.Result();
        for (int part = 0; part < BanjiSubjectDays::kParts; ++part)
            out.dayPart[static_cast<size_t>(day)][static_cast<size_t>(part)] = parts[day][part].Result();
    }
}

int CourseAllSet::CountBanjiSubjectOnDayWubie(const QString& banji, const QString& subject,
                                              Timeslice ts) const {
    const int32_t subjectKey = texts_.Find(subject);
    SubjectTally t;
    // The first code of the part of day; its ten periods follow.
    const int32_t first = ts.day * 100 + ts.part * 10;
    const Range run =
        Keyed().CodeRun(banji_, Keyed().KeyRun(banji_, &SlotKeys::banji, banji), first, first + 9);
    for (int i = run.lo; i < run.hi; ++i) {
        const jgCourseAll& l = L(banji_[i]);
        if (l.ts.day == ts.day && l.ts.part == ts.part && K(banji_[i]).subject == subjectKey)
            AddWithQueryMarker(t, l);
    }
    return t.Result();
}

int CourseAllSet::CountBanjiSubjectInWubie(const QString& banji, const QString& subject, Timeslice ts) const {
    const int32_t subjectKey = texts_.Find(subject);
    SubjectTally t;
    const Range run = Keyed().KeyRun(banji_, &SlotKeys::banji, banji);
    // Every day of the cycle counts, so the class's whole run is scanned, matching only the part
    // of day.
    for (int i = run.lo; i < run.hi; ++i) {
        const jgCourseAll& l = L(banji_[i]);
        if (l.ts.part == ts.part && K(banji_[i]).subject == subjectKey) AddWithQueryMarker(t, l);
    }
    return t.Result();
}

int CourseAllSet::CountBanjiSubjectInKejie(const QString& banji, const QString& subject, Timeslice ts) const {
    const int32_t subjectKey = texts_.Find(subject);
    SubjectTally t;
    const Range run = Keyed().KeyRun(banji_, &SlotKeys::banji, banji);
    // Part and period are matched on every day, so a cell position is summed over the day cycle.
    for (int i = run.lo; i < run.hi; ++i) {
        const jgCourseAll& l = L(banji_[i]);
        if (l.ts.part == ts.part && l.ts.period == ts.period && K(banji_[i]).subject == subjectKey)
            AddWithQueryMarker(t, l);
    }
    return t.Result();
}

int CourseAllSet::CountTeacherOnDay(const QString& teacher, Timeslice ts, bool withMorningReading,
                                    bool withEvening) const {
    TeacherTally t;
    const Range run = Keyed().CodeRun(teacher_, Keyed().KeyRun(teacher_, &SlotKeys::teacher, teacher),
                                      DayFirstCode(ts.day), DayLastCode(ts.day));
    for (int i = run.lo; i < run.hi; ++i) {
        const jgCourseAll& l = L(teacher_[i]);
        if (l.ts.day != ts.day) continue;
        // Part 0 is morning reading and part 3 is evening (HalfDayText's codes); each is left out
        // unless asked for.
        if (l.ts.part == 0 && !withMorningReading) continue;
        if (l.ts.part == 3 && !withEvening) continue;
        t.Add(l);
    }
    return t.Result();
}

int CourseAllSet::CountTeacherOnDayWubie(const QString& teacher, Timeslice ts) const {
    TeacherTally t;
    // The first code of the part of day, used to narrow the teacher's run to that part's ten
    // codes.
    const int32_t first = ts.day * 100 + ts.part * 10;
    const Range run =
        Keyed().CodeRun(teacher_, Keyed().KeyRun(teacher_, &SlotKeys::teacher, teacher), first, first + 9);
    for (int i = run.lo; i < run.hi; ++i) {
        const jgCourseAll& l = L(teacher_[i]);
        if (l.ts.day == ts.day && l.ts.part == ts.part) t.Add(l);
    }
    return t.Result();
}

int CourseAllSet::CountTeacherInKejie(const QString& teacher, Timeslice ts) const {
    TeacherTally t;
    const Range run = Keyed().KeyRun(teacher_, &SlotKeys::teacher, teacher);
    // The whole run is scanned, because one period position's codes are spread over all days.
    for (int i = run.lo; i < run.hi; ++i) {
        const jgCourseAll& l = L(teacher_[i]);
        if (l.ts.part == ts.part && l.ts.period == ts.period) t.Add(l);
    }
    return t.Result();
}

int CourseAllSet::CountTeacherInWubie(const QString& teacher, Timeslice ts) const {
    TeacherTally t;
    // The whole run is scanned, matching only the part of day, on every day.
    const Range run = Keyed().KeyRun(teacher_, &SlotKeys::teacher, teacher);
    for (int i = run.lo; i < run.hi; ++i) {
        const jgCourseAll& l = L(teacher_[i]);
        if (l.ts.part == ts.part) t.Add(l);
    }
    return t.Result();
}

}  // namespace quorvan

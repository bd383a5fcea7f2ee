#pragma once
// The course set: every lesson of one timetable, held once and indexed in five sorted orders, so that
// a class's, a teacher's, a subject's or a room's lessons, or one lesson by id, are found by binary
// search. Orders and their keys (texts compared ordinally, cells by code):
//   class order    banji, code, subject, teacher       (a new lesson goes before equal keys)
//   teacher order  teacher, code, subject, banji       (before equal keys)
//   subject order  subject, code, banji, teacher       (before equal keys)
//   room order     JiaoshiBanji, code                  (before equal keys)
//   id order       id, descending (greatest first)     (a new lesson goes after equal ids)
// Callers always receive copies. Removing or updating an absent id changes nothing and returns false;
// a getter outside an order returns a default lesson. The counting queries read only and allocate
// nothing: they are the hot path of the rule checker and the scheduler.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "model/course_all.h"
#include "model/text_numbers.h"
#include "model/timeslice.h"

namespace quorvan {

struct BlockSource;

class CourseAllSet {
  public:
    static constexpr int kGrowStep = 5000;

    CourseAllSet() = default;

    int Count() const { return static_cast<int>(id_.size()); }
    // Empties the five orders.
    void RemoveAll();
    // Empties the five orders and makes room for `growStep` lessons.
    void Reset(int growStep);

    // Adds a copy of the lesson to every order at its sorted place; no duplicate check of the id.
    void Insert(const jgCourseAll& lesson);
    // Replaces the lessons by these, in the orders inserting them one by one would give, with each order
    // sorted once: linear-logarithmic however many lessons a file holds.
    void Assign(std::vector<jgCourseAll> lessons);
    // Adds copies of the lessons, in the orders inserting them one by one in turn would give, with
    // each order merged once with the new lessons sorted: linear in the lessons held.
    void InsertMany(const std::vector<jgCourseAll>& lessons);
    // Removes the stored lesson with the lesson's id (the one FindById finds) from every order.
    bool RemoveById(const jgCourseAll& lesson);
    // Replaces the stored lesson with the lesson's id by the given lesson, re-sorted.
    bool Update(const jgCourseAll& lesson);

    // Reads the lessons' block of a 1.2 timetable file (records without `copy_flag`), inserting each
    // lesson as it is read. True for a skipped block (inverted range, negative count); false when the
    // block lies outside the file or cannot hold its count (the set is then untouched) or when a record
    // is cut short (the lessons read before it stay).
    bool ReadStream(const BlockSource& block);
    // Writes every lesson in id order (descending ids) in the current layout; returns the bytes written.
    int WriteStream(QByteArray& out, int& count) const;

    // Index in the id order, -1 when absent.
    int FindById(const QString& id) const;
    bool ContainsId(const jgCourseAll& lesson) const { return FindById(lesson.id) >= 0; }

    // First and last index of a key's lessons (or of its lessons in one cell) in the key's order, -1
    // when there are none.
    int FindFirstBanji(const QString& banji) const;
    int FindLastBanji(const QString& banji) const;
    int FindFirstBanjiAt(const QString& banji, Timeslice ts) const;
    int FindLastBanjiAt(const QString& banji, Timeslice ts) const;
    int FindFirstTeacher(const QString& teacher) const;
    int FindLastTeacher(const QString& teacher) const;
    int FindFirstTeacherAt(const QString& teacher, Timeslice ts) const;
    int FindLastTeacherAt(const QString& teacher, Timeslice ts) const;
    int FindFirstSubjectAt(const QString& subject, Timeslice ts) const;
    int FindLastSubjectAt(const QString& subject, Timeslice ts) const;
    int FindFirstJiaoshiBanji(const QString& room) const;
    int FindLastJiaoshiBanji(const QString& room) const;
    int FindFirstJiaoshiBanjiAt(const QString& room, Timeslice ts) const;
    int FindLastJiaoshiBanjiAt(const QString& room, Timeslice ts) const;

    // Index of the first element with the lesson's key, cell and id in the named order, -1 if none.
    int LocateInBanjiOrder(const jgCourseAll& lesson) const;
    int LocateInTeacherOrder(const jgCourseAll& lesson) const;
    int LocateInSubjectOrder(const jgCourseAll& lesson) const;
    int LocateInJiaoshiBanjiOrder(const jgCourseAll& lesson) const;

    // The key of a class, teacher, subject or room text for the keyed queries below, -1 for a text no
    // stored lesson has had: a check that asks about one text many times looks it up once. A key
    // holds until the set next changes.
    int32_t KeyOf(const QString& text) const { return texts_.Find(text); }
    bool HasTeacherKeyAt(int32_t teacher, Timeslice ts) const;
    bool HasBanjiSubjectKeysOnDay(int32_t banji, int32_t subject, int day) const;

    bool HasBanjiAt(const QString& banji, Timeslice ts) const;
    bool HasTeacherAt(const QString& teacher, Timeslice ts) const;
    bool HasJiaoshiBanjiAt(const QString& room, Timeslice ts) const;
    bool HasBanjiSubjectAt(const QString& banji, const QString& subject, Timeslice ts) const;
    bool HasBanjiSubjectOnDay(const QString& banji, const QString& subject, int day) const;
    bool TeacherHasSubject(const QString& teacher, const QString& subject) const;

    jgCourseAll GetAtInBanjiOrder(int index) const { return At(banji_, index); }
    jgCourseAll GetAtInTeacherOrder(int index) const { return At(teacher_, index); }
    jgCourseAll GetAtInSubjectOrder(int index) const { return At(subject_, index); }
    jgCourseAll GetAtInIdOrder(int index) const;
    jgCourseAll GetAtInJiaoshiBanjiOrder(int index) const { return At(room_, index); }
    // The stored lesson at a valid index of the class, teacher or id order, without a copy: valid until
    // the set next changes.
    const jgCourseAll& RefInBanjiOrder(int index) const { return L(banji_[index]); }
    const jgCourseAll& RefInTeacherOrder(int index) const { return L(teacher_[index]); }
    const jgCourseAll& RefInIdOrder(int index) const { return L(id_[Count() - 1 - index]); }

    // Empties the target, then inserts the cell of every lesson of the class with that subject.
    void CollectBanjiSubject(const QString& banji, const QString& subject, TimesliceSet& target) const;

    // Occupancy: the number of cells the key's lessons occupy; the first lesson of a cell in the key's
    // order decides whether the cell counts (self-study never does for a teacher, kinds 1 to 5 do for
    // a class or a room).
    double CountTeacherTimeslices(const QString& teacher) const;
    double CountBanjiTimeslices(const QString& banji) const;
    double CountJiaoshiBanjiTimeslices(const QString& room) const;

    // Weighed counts: ordinary, merged and self-study lessons one each, alternate-week lessons by the
    // larger week side, combined lessons by distinct markers (and by week side, except at one cell).
    int CountSubjectAt(const QString& subject, Timeslice ts) const;
    int CountBanjiSubjectOnDay(const QString& banji, const QString& subject, int day) const;
    int CountBanjiSubjectOnDayWubie(const QString& banji, const QString& subject, Timeslice ts) const;
    // Both counts above for every day from 0 to 7 and part of day from 0 to 3 at once, in one walk
    // of the class's lessons: what the scheduler asks of one class and subject at every cell.
    struct BanjiSubjectDays {
        static constexpr int kDays = 8;
        static constexpr int kParts = 4;
        std::array<int32_t, kDays> day{};                          // CountBanjiSubjectOnDay
        std::array<std::array<int32_t, kParts>, kDays> dayPart{};  // CountBanjiSubjectOnDayWubie
    };
    void CountBanjiSubjectDays(const QString& banji, const QString& subject, BanjiSubjectDays& out) const;
    int CountBanjiSubjectInWubie(const QString& banji, const QString& subject, Timeslice ts) const;
    int CountBanjiSubjectInKejie(const QString& banji, const QString& subject, Timeslice ts) const;
    // Teacher counts: ordinary lessons one each, alternate-week lessons by the larger week side, merged
    // and combined lessons by distinct cells, plus one marker for combined lessons; self-study not.
    int CountTeacherOnDay(const QString& teacher, Timeslice ts, bool withMorningReading,
                          bool withEvening) const;
    int CountTeacherOnDayWubie(const QString& teacher, Timeslice ts) const;
    int CountTeacherInKejie(const QString& teacher, Timeslice ts) const;
    int CountTeacherInWubie(const QString& teacher, Timeslice ts) const;

  private:
    using Order = QList<int32_t>;  // slots of `lessons_`, sorted by the order's key

    // The class, teacher, subject and room texts of the stored lessons as small integer keys, each with
    // its rank in the ordinal order of the texts: the orders compare ranks, and a query looks its text
    // up once. Keys stay until the set is emptied; a new text shifts the ranks above it.
    class KeyTexts {
      public:
        void Clear();
        // The text's key, -1 when no stored lesson ever had it.
        int32_t Find(const QString& text) const { return numbers_.Find(text); }
        int32_t Intern(const QString& text);
        int32_t Rank(int32_t key) const { return rank_[static_cast<size_t>(key)]; }
        int32_t Count() const { return static_cast<int32_t>(rank_.size()); }

      private:
        TextNumbers numbers_;          // the keys
        std::vector<int32_t> rank_;    // by key
        std::vector<int32_t> byRank_;  // keys in ordinal order of their texts
    };

    // The keys and the cell code of the lesson in a slot: what the orders compare.
    struct SlotKeys {
        int32_t banji = -1;
        int32_t teacher = -1;
        int32_t subject = -1;
        int32_t room = -1;
        int32_t code = 0;
    };

    // How many lessons of each key stand at each counted cell: days 0 to 7, parts of day 0 to 3,
    // periods 0 to 9. The presence queries of the placement checks read it instead of searching the
    // orders; the queries of other cells search.
    class KeyCells {
      public:
        static constexpr int32_t kCells = 8 * 40;
        // The counted cell of a code, -1 for a code not counted.
        static int32_t CellOf(int32_t code) {
            return code >= 0 && code < 800 && code % 100 < 40 ? code / 100 * 40 + code % 100 : -1;
        }
        void Clear() { counts_.clear(); }
        void Add(int32_t key, int32_t cell, int by);
        bool Has(int32_t key, int32_t cell) const {
            const size_t k = static_cast<size_t>(key);
            return key >= 0 && k < counts_.size() && !counts_[k].empty() &&
                   counts_[k][static_cast<size_t>(cell)] != 0;
        }

      private:
        std::vector<std::vector<int32_t>>
            counts_;  // by key, then counted cell; empty for a key never counted
    };

    // The weighed subject count of every subject at each counted cell (CountSubjectAt): per cell, the
    // ordinary, merged and self-study lessons, the single-week and double-week alternate-week lessons
    // and the combined lessons.
    class SubjectCells {
      public:
        void Clear() { counts_.clear(); }
        void Add(int32_t subject, int32_t cell, int32_t type, int32_t ds, int by);
        int Count(int32_t subject, int32_t cell) const;

      private:
        std::vector<std::vector<std::array<int32_t, 4>>> counts_;  // by key, then counted cell
    };

    // Which days a class has lessons of a subject, per (class key, subject key): the lessons of days
    // 0 to kDays - 1 whose code lies within their day.
    class PairDays {
      public:
        static constexpr int kDays = 8;
        void Clear() { days_.clear(); }
        void Add(const SlotKeys& k, int32_t day, int by);
        bool Has(int32_t banji, int32_t subject, int day) const;

      private:
        static quint64 Pair(int32_t banji, int32_t subject) {
            return (static_cast<quint64>(static_cast<uint32_t>(banji)) << 32) |
                   static_cast<uint32_t>(subject);
        }
        QHash<quint64, std::array<int32_t, kDays>> days_;
    };

    // The comparisons and searches of the orders (defined with them).
    struct OrderKeys;
    using KeyField = int32_t SlotKeys::*;
    OrderKeys Keyed() const;
    // Interns the lesson's texts.
    SlotKeys KeysOf(const jgCourseAll& lesson);
    // Counts the lesson in a slot into the per-cell and per-day tables (`by` 1) or out of them (-1).
    void TallyCells(int32_t slot, int by);

    const jgCourseAll& L(int32_t slot) const { return lessons_[static_cast<size_t>(slot)]; }
    const SlotKeys& K(int32_t slot) const { return keys_[static_cast<size_t>(slot)]; }
    jgCourseAll At(const Order& order, int index) const;
    int32_t Store(const jgCourseAll& lesson);
    // Sorts the stored, counted slots (newest first) into every order, before the equal keys there.
    void MergeIntoOrders(const Order& newestFirst);
    // Index in `id_` (ascending storage) of the lesson FindById finds, -1 when absent.
    int FindIdSlotIndex(const QString& id) const;

    // The lessons, each in one slot; a removed lesson's slot is emptied and reused.
    std::vector<jgCourseAll> lessons_;
    std::vector<SlotKeys> keys_;  // by slot
    std::vector<int32_t> free_;
    KeyTexts texts_;
    Order banji_;
    Order teacher_;
    Order subject_;
    Order id_;  // ascending ids: the id order read from its end, so new greatest ids append
    Order room_;
    KeyCells banjiCells_;
    KeyCells teacherCells_;
    KeyCells roomCells_;
    SubjectCells subjectCells_;
    PairDays pairDays_;
};

}  // namespace quorvan

/*
 * Tests CourseAllSet, which holds lessons in five orders (class, teacher, subject, id and room)
 * and answers finders and weighted counts over them. The main check compares the set with
 * ModelSet, a literal model that builds each order by linear-scan insertion and answers each query
 * by scanning. Random lessons go through inserts, removals by id and updates, and then every
 * order, finder and count must agree with the model. Table-driven cases then fix the tie rules,
 * the counting weighings, the block format with its older "<*"…"*>" layout and damaged blocks.
 * Finally, Assign and InsertMany must yield the orders that inserting one by one gives.
 */
#include "model/course_all_set.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>

#include "model/block_io.h"
#include "model/text_util.h"
#include "test_text.h"

namespace quorvan {
namespace {

// Builds a lesson with an ordinary kind, week side 0 and no room by default. The cell comes from
// Timeslice::FromCode. Judging by the model predicates and the cells built below, these codes read
// as day, part of day, then period: 213 is day 2, part 1, period 3.
jgCourseAll Lesson(const char* id, const char* banji, const char* subject, const char* teacher, int code,
                   int type = LessonKind::kOrdinary, int ds = 0, const char* room = "") {
    jgCourseAll l;
    l.id = S(id);
    l.banji = S(banji);
    l.subject = S(subject);
    l.teacher = S(teacher);
    l.JiaoshiBanji = S(room);
    l.ts = Timeslice::FromCode(code);
    l.type = type;
    l.ds = ds;
    return l;
}

// Inserts one lesson at a time, so ties fall wherever Insert's rules put them.
CourseAllSet SetOf(const std::vector<jgCourseAll>& lessons) {
    CourseAllSet set;
    for (const jgCourseAll& l : lessons) set.Insert(l);
    return set;
}

enum class Order { kBanji, kTeacher, kSubject, kId, kRoom };

// Maps an Order to the set's matching getter. The trailing return is reached only for a value
// outside the enum.
jgCourseAll GetAt(const CourseAllSet& set, Order order, int i) {
    switch (order) {
        case Order::kBanji:
            return set.GetAtInBanjiOrder(i);
        case Order::kTeacher:
            return set.GetAtInTeacherOrder(i);
        case Order::kSubject:
            return set.GetAtInSubjectOrder(i);
        case Order::kId:
            return set.GetAtInIdOrder(i);
        case Order::kRoom:
            return set.GetAtInJiaoshiBanjiOrder(i);
    }
    return {};
}

// Copies one whole order through the set's indexed getter.
std::vector<jgCourseAll> Lessons(const CourseAllSet& set, Order order) {
    std::vector<jgCourseAll> out;
    for (int i = 0; i < set.Count(); ++i) out.push_back(GetAt(set, order, i));
    return out;
}

// Ids of one order joined with spaces, the form the tie cases compare against.
QString Ids(const CourseAllSet& set, Order order) {
    QStringList ids;
    for (const jgCourseAll& l : Lessons(set, order)) ids << l.id;
    return ids.join(u' ');
}

constexpr Order kAllOrders[] = {Order::kBanji, Order::kTeacher, Order::kSubject, Order::kId, Order::kRoom};

// ---------------------------------------------------------------------------------------------------
// A literal model of the course set: five arrays of lessons, insertion by the linear scans and removal
// by the locate operations, counts with local cell sets. The real set must agree with it on every
// order, finder and count (for sets without duplicate ids, where removal by locating is sound).

int Cmp(const QString& a, const QString& b) { return CompareOrdinal(a, b); }
// Three-way compare giving -1, 0 or 1. Texts compare by UTF-16 unit through CompareOrdinal, not by
// locale.
int Cmp(int a, int b) { return (a > b) - (a < b); }

// The five lists mirror the set's five orders and must hold the same lessons in the same
// positions.
struct ModelSet {
    QList<jgCourseAll> banji, teacher, subject, id, room;

    // Inserts before the first element for which `before` holds, or at the end if none does.
    // Elements for which the predicate is false are walked past.
    static void InsertAt(QList<jgCourseAll>& list, const jgCourseAll& l,
                         const std::function<bool(const jgCourseAll&)>& before) {
        qsizetype i = 0;
        while (i < list.size() && !before(list[i])) ++i;
        list.insert(i, l);
    }

    void Insert(const jgCourseAll& l) {
        const int code = l.ts.Code();
        // Descending ids: the new lesson goes before the first smaller id, so an equal id lands
        // after those already held. Ids 00003, 00001, 00002 end as 00003 00002 00001.
        InsertAt(id, l, [&](const jgCourseAll& e) { return Cmp(e.id, l.id) < 0; });
        // Room, then cell, both ascending. The final >= makes a new lesson go before those with an
        // equal room and cell, so the newer stands first.
        InsertAt(room, l, [&](const jgCourseAll& e) {
            if (int c = Cmp(e.JiaoshiBanji, l.JiaoshiBanji)) return c > 0;
            return e.ts.Code() >= code;
        });
        // Primary text, cell code, then two more texts, all ascending. The last test is >=, so a
        // lesson tied on all four keys goes before the older ones.
        auto keyed = [&](QList<jgCourseAll>& list, QString jgCourseAll::*k1, QString jgCourseAll::*k2,
                         QString jgCourseAll::*k3) {
            InsertAt(list, l, [&](const jgCourseAll& e) {
                if (int c = Cmp(e.*k1, l.*k1)) return c > 0;
                if (int c = Cmp(e.ts.Code(), code)) return c > 0;
                if (int c = Cmp(e.*k2, l.*k2)) return c > 0;
                return Cmp(e.*k3, l.*k3) >= 0;
            });
        };
        keyed(banji, &jgCourseAll::banji, &jgCourseAll::subject, &jgCourseAll::teacher);
        keyed(teacher, &jgCourseAll::teacher, &jgCourseAll::subject, &jgCourseAll::banji);
        keyed(subject, &jgCourseAll::subject, &jgCourseAll::banji, &jgCourseAll::teacher);
    }

    // Binary search over the descending id list: a stored id larger than the key means the key
    // lies further right. With repeated ids it returns whichever equal element the halving hits
    // first.
    int FindById(const QString& key) const {
        int low = 0, high = static_cast<int>(id.size()) - 1;
        while (low <= high) {
            const int mid = (low + high) / 2;
            const int c = Cmp(id[mid].id, key);
            if (c == 0) return mid;
            if (c > 0)
                low = mid + 1;
            else
                high = mid - 1;
        }
        return -1;
    }

    // First position in `list` with the same key text, cell and id. Removal uses it, and it is
    // compared with the set's Locate calls.
    static int Locate(const QList<jgCourseAll>& list, QString jgCourseAll::*key, const jgCourseAll& l) {
        for (int i = 0; i < list.size(); ++i) {
            const jgCourseAll& e = list[i];
            if (e.*key == l.*key && e.ts.Code() == l.ts.Code() && e.id == l.id) return i;
        }
        return -1;
    }

    // Finds the lesson in id order, then removes the lesson with its key, cell and id from each
    // other order. All five lists therefore lose one element.
    bool RemoveById(const QString& key) {
        const int at = FindById(key);
        if (at < 0) return false;
        const jgCourseAll stored = id[at];
        id.removeAt(at);
        banji.removeAt(Locate(banji, &jgCourseAll::banji, stored));
        teacher.removeAt(Locate(teacher, &jgCourseAll::teacher, stored));
        subject.removeAt(Locate(subject, &jgCourseAll::subject, stored));
        room.removeAt(Locate(room, &jgCourseAll::JiaoshiBanji, stored));
        return true;
    }

    const QList<jgCourseAll>& Of(Order o) const {
        switch (o) {
            case Order::kBanji:
                return banji;
            case Order::kTeacher:
                return teacher;
            case Order::kSubject:
                return subject;
            case Order::kId:
                return id;
            case Order::kRoom:
                return room;
        }
        return id;
    }

    // First / last index in `list` of the elements accepted by `pred`, -1 when none.
    static int First(const QList<jgCourseAll>& list, const std::function<bool(const jgCourseAll&)>& pred) {
        for (int i = 0; i < list.size(); ++i)
            if (pred(list[i])) return i;
        return -1;
    }
    static int Last(const QList<jgCourseAll>& list, const std::function<bool(const jgCourseAll&)>& pred) {
        for (int i = static_cast<int>(list.size()) - 1; i >= 0; --i)
            if (pred(list[i])) return i;
        return -1;
    }

    // Counts distinct cells of key `k` in list order. Only the first lesson met in a cell decides
    // whether that cell counts, because later lessons of the cell are skipped. Teacher queries
    // count kinds 1, 2, 3 and 5; the others count kinds 1 to 5.
    static double Occupancy(const QList<jgCourseAll>& list, QString jgCourseAll::*key, const QString& k,
                            bool teacherKinds) {
        TimesliceSet seen;
        double n = 0;
        for (const jgCourseAll& l : list) {
            if (l.*key != k || seen.Contains(l.ts)) continue;
            seen.Insert(l.ts);
            const bool counts = teacherKinds ? (l.type == 1 || l.type == 2 || l.type == 3 || l.type == 5)
                                             : (l.type >= 1 && l.type <= 5);
            if (counts) n += 1;
        }
        return n;
    }

    // `ownMarker`: combined lessons mark their own cell (else the query's); `bySide`: combined lessons
    // also count by week side.
    int SubjectWeigh(const std::function<bool(const jgCourseAll&)>& visit, Timeslice query, bool ownMarker,
                     bool bySide) const {
        int n = 0, s = 0, d = 0;
        TimesliceSet m;
        for (const jgCourseAll& l : id) {
            if (!visit(l)) continue;
            if (l.type == 1 || l.type == 2 || l.type == 4) ++n;
            if (l.type == 3) (l.ds == 1 ? s : d)++;
            if (l.type == 5) {
                m.Insert(ownMarker ? l.ts : query);
                if (bySide) (l.ds == 1 ? s : d)++;
            }
        }
        return n + std::max(s, d) + m.Count();
    }

    // Kind 1 counts once per lesson, and kind 3 by the larger week side. Kinds 2 and 5 count their
    // distinct cells, and any kind 5 also adds one marker at the query cell. Three kind-2 lessons
    // in one cell give 1.
    int TeacherWeigh(const std::function<bool(const jgCourseAll&)>& visit, Timeslice query) const {
        int n = 0, s = 0, d = 0;
        TimesliceSet m, t;
        for (const jgCourseAll& l : teacher) {
            if (!visit(l)) continue;
            if (l.type == 1) ++n;
            if (l.type == 3) (l.ds == 1 ? s : d)++;
            if (l.type == 2) t.Insert(l.ts);
            if (l.type == 5) {
                m.Insert(query);
                t.Insert(l.ts);
            }
        }
        return n + std::max(s, d) + t.Count() + m.Count();
    }
};

// ASSERT stops at the first mismatch of size or element, naming the stage, the order and the
// index.
void ExpectSameOrders(const CourseAllSet& set, const ModelSet& model, const char* when) {
    for (Order o : kAllOrders) {
        const std::vector<jgCourseAll> got = Lessons(set, o);
        const QList<jgCourseAll>& want = model.Of(o);
        ASSERT_EQ(static_cast<qsizetype>(got.size()), want.size()) << when;
        for (size_t i = 0; i < got.size(); ++i) {
            ASSERT_EQ(got[i], want[static_cast<qsizetype>(i)])
                << when << ": order " << static_cast<int>(o) << " index " << i;
        }
    }
}

// A random school small enough to have many ties: few classes, teachers, subjects, rooms and cells,
// every kind (0 and 6 included), both week sides, empty teachers and rooms.
std::vector<jgCourseAll> RandomLessons(std::mt19937& rng, int n) {
    // Index below k taken from the generator by modulo; its only role is to pick varied values.
    auto pick = [&](int k) { return static_cast<int>(rng() % static_cast<unsigned>(k)); };
    const char* classes[] = {"00101", "00102", "00201", "a", "B"};
    const char* teachers[] = {"", "0001", "0002", "0003", "0010"};
    const char* subjects[] = {"001", "002", "003", "010"};
    const char* rooms[] = {"", "", "00101", "00102"};
    std::vector<jgCourseAll> out;
    for (int i = 0; i < n; ++i) {
        // Days 1 to 3, parts 0 to 3 and periods 1 to 3 give 36 cells, so many lessons share a
        // cell.
        const int code = (1 + pick(3)) * 100 + pick(4) * 10 + 1 + pick(3);
        jgCourseAll l = Lesson("", classes[pick(5)], subjects[pick(4)], teachers[pick(5)], code, pick(7),
                               pick(3), rooms[pick(4)]);
        // With n = 301, i = 31 gives 310 % 301 = 9, so the id is "10009".
        l.id =
            QString::number(10000 + i * 10 % n).rightJustified(5, u'0');  // unique while n and 10 are coprime
        out.push_back(l);
    }
    return out;
}

// The texts and cells the queries are asked about.
struct ModelQueries {
    // Each list also holds a text no lesson uses ("none" or "无"), so absent keys are queried too.
    std::vector<QString> classes, teachers, subjects, rooms;
    std::vector<Timeslice> cells;
    // Highest day the per-day queries are asked about.
    int lastDay = 4;
};

// Inserts the lessons into a set and the literal model, removes a third, moves a third, and compares
// every order and query.
void ExpectAgreesWithLiteralModel(const std::vector<jgCourseAll>& lessons, const ModelQueries& q) {
    const std::vector<QString>& classes = q.classes;
    const std::vector<QString>& teachers = q.teachers;
    const std::vector<QString>& subjects = q.subjects;
    const std::vector<QString>& rooms = q.rooms;
    const std::vector<Timeslice>& cells = q.cells;
    CourseAllSet set;
    ModelSet model;
    for (const jgCourseAll& l : lessons) {
        set.Insert(l);
        model.Insert(l);
    }
    ExpectSameOrders(set, model, "after inserts");

    // Remove a third, move a third to other cells and classes, then compare again.
    for (size_t i = 0; i < lessons.size(); i += 3) {
        // The set removes by a whole lesson and the model by id. Ids are unique here, so both
        // remove the same lesson.
        ASSERT_TRUE(set.RemoveById(lessons[i]));
        ASSERT_TRUE(model.RemoveById(lessons[i].id));
    }
    for (size_t i = 1; i < lessons.size(); i += 3) {
        jgCourseAll moved = lessons[i];
        // The moved lesson takes the cell of lesson i*5 and the class of lesson i*11, both modulo
        // the count. In the model an update is a removal followed by an insert, so the moved
        // lesson ranks as the newest among its ties.
        moved.ts = Timeslice::FromCode(lessons[(i * 5) % lessons.size()].ts.Code());
        moved.banji = lessons[(i * 11) % lessons.size()].banji;
        ASSERT_TRUE(set.Update(moved));
        ASSERT_TRUE(model.RemoveById(moved.id));
        model.Insert(moved);
    }
    ExpectSameOrders(set, model, "after removals and updates");

    using Pred = std::function<bool(const jgCourseAll&)>;
    for (const QString& b : classes) {
        const Pred ofClass = [&](const jgCourseAll& l) { return l.banji == b; };
        EXPECT_EQ(set.FindFirstBanji(b), ModelSet::First(model.banji, ofClass));
        EXPECT_EQ(set.FindLastBanji(b), ModelSet::Last(model.banji, ofClass));
        EXPECT_EQ(set.CountBanjiTimeslices(b),
                  ModelSet::Occupancy(model.banji, &jgCourseAll::banji, b, false));
        for (const QString& s : subjects) {
            TimesliceSet got, want;
            set.CollectBanjiSubject(b, s, got);
            for (const jgCourseAll& l : model.banji)
                if (l.banji == b && l.subject == s) want.Insert(l.ts);
            EXPECT_EQ(got, want);
            for (int day = 0; day <= q.lastDay; ++day) {
                const Pred onDay = [&](const jgCourseAll& l) {
                    return l.banji == b && l.subject == s && l.ts.day == day;
                };
                // Per-day counts mark each combined lesson's own cell and also count its side. The
                // query cell is unused here, hence the empty Timeslice.
                EXPECT_EQ(set.CountBanjiSubjectOnDay(b, s, day), model.SubjectWeigh(onDay, {}, true, true))
                    << b.toStdString() << " " << s.toStdString() << " day " << day;
                EXPECT_EQ(set.HasBanjiSubjectOnDay(b, s, day), ModelSet::First(model.banji, onDay) >= 0);
            }
            // The counts of every day and part of day read at once are those asked one by one.
            CourseAllSet::BanjiSubjectDays days;
            set.CountBanjiSubjectDays(b, s, days);
            for (int day = 0; day < CourseAllSet::BanjiSubjectDays::kDays; ++day) {
                EXPECT_EQ(days.day[static_cast<size_t>(day)], set.CountBanjiSubjectOnDay(b, s, day));
                for (int part = 0; part < CourseAllSet::BanjiSubjectDays::kParts; ++part)
                    EXPECT_EQ(days.dayPart[static_cast<size_t>(day)][static_cast<size_t>(part)],
                              set.CountBanjiSubjectOnDayWubie(b, s, Timeslice(day, 1, part)));
            }
            for (Timeslice ts : cells) {
                const Pred dayPart = [&](const jgCourseAll& l) {
                    return l.banji == b && l.subject == s && l.ts.day == ts.day && l.ts.part == ts.part;
                };
                const Pred part = [&](const jgCourseAll& l) {
                    return l.banji == b && l.subject == s && l.ts.part == ts.part;
                };
                const Pred slot = [&](const jgCourseAll& l) {
                    return l.banji == b && l.subject == s && l.ts.part == ts.part && l.ts.period == ts.period;
                };
                const Pred at = [&](const jgCourseAll& l) {
                    return l.banji == b && l.subject == s && l.ts.Code() == ts.Code();
                };
                // Within a cell, part or period slot, all combined lessons share the query cell's
                // marker, so they add at most one marker.
                EXPECT_EQ(set.CountBanjiSubjectOnDayWubie(b, s, ts),
                          model.SubjectWeigh(dayPart, ts, false, true));
                EXPECT_EQ(set.CountBanjiSubjectInWubie(b, s, ts), model.SubjectWeigh(part, ts, false, true));
                EXPECT_EQ(set.CountBanjiSubjectInKejie(b, s, ts), model.SubjectWeigh(slot, ts, false, true));
                EXPECT_EQ(set.HasBanjiSubjectAt(b, s, ts), ModelSet::First(model.banji, at) >= 0);
            }
        }
        for (Timeslice ts : cells) {
            const Pred at = [&](const jgCourseAll& l) { return l.banji == b && l.ts.Code() == ts.Code(); };
            EXPECT_EQ(set.FindFirstBanjiAt(b, ts), ModelSet::First(model.banji, at));
            EXPECT_EQ(set.FindLastBanjiAt(b, ts), ModelSet::Last(model.banji, at));
            EXPECT_EQ(set.HasBanjiAt(b, ts), ModelSet::First(model.banji, at) >= 0);
        }
    }
    for (const QString& t : teachers) {
        const Pred ofTeacher = [&](const jgCourseAll& l) { return l.teacher == t; };
        EXPECT_EQ(set.FindFirstTeacher(t), ModelSet::First(model.teacher, ofTeacher));
        EXPECT_EQ(set.FindLastTeacher(t), ModelSet::Last(model.teacher, ofTeacher));
        EXPECT_EQ(set.CountTeacherTimeslices(t),
                  ModelSet::Occupancy(model.teacher, &jgCourseAll::teacher, t, true));
        for (const QString& s : subjects) {
            EXPECT_EQ(set.TeacherHasSubject(t, s), ModelSet::First(model.teacher, [&](const jgCourseAll& l) {
                                                       return l.teacher == t && l.subject == s;
                                                   }) >= 0);
        }
        for (Timeslice ts : cells) {
            const Pred at = [&](const jgCourseAll& l) { return l.teacher == t && l.ts.Code() == ts.Code(); };
            EXPECT_EQ(set.FindFirstTeacherAt(t, ts), ModelSet::First(model.teacher, at));
            EXPECT_EQ(set.FindLastTeacherAt(t, ts), ModelSet::Last(model.teacher, at));
            EXPECT_EQ(set.HasTeacherAt(t, ts), ModelSet::First(model.teacher, at) >= 0);
            // Bit 0 admits the morning-reading part (part 0) and bit 1 the evening part (part 3).
            // The four values try every combination.
            for (int flags = 0; flags < 4; ++flags) {
                const bool mr = flags & 1, ev = flags & 2;
                const Pred onDay = [&](const jgCourseAll& l) {
                    return l.teacher == t && l.ts.day == ts.day && (l.ts.part != 0 || mr) &&
                           (l.ts.part != 3 || ev);
                };
                EXPECT_EQ(set.CountTeacherOnDay(t, ts, mr, ev), model.TeacherWeigh(onDay, ts));
            }
            EXPECT_EQ(set.CountTeacherOnDayWubie(t, ts),
                      model.TeacherWeigh(
                          [&](const jgCourseAll& l) {
                              return l.teacher == t && l.ts.day == ts.day && l.ts.part == ts.part;
                          },
                          ts));
            EXPECT_EQ(set.CountTeacherInKejie(t, ts), model.TeacherWeigh(
                                                          [&](const jgCourseAll& l) {
                                                              return l.teacher == t && l.ts.part == ts.part &&
                                                                     l.ts.period == ts.period;
                                                          },
                                                          ts));
            EXPECT_EQ(set.CountTeacherInWubie(t, ts),
                      model.TeacherWeigh(
                          [&](const jgCourseAll& l) { return l.teacher == t && l.ts.part == ts.part; }, ts));
        }
    }
    for (const QString& s : subjects) {
        for (Timeslice ts : cells) {
            const Pred at = [&](const jgCourseAll& l) { return l.subject == s && l.ts.Code() == ts.Code(); };
            EXPECT_EQ(set.FindFirstSubjectAt(s, ts), ModelSet::First(model.subject, at));
            EXPECT_EQ(set.FindLastSubjectAt(s, ts), ModelSet::Last(model.subject, at));
            // Subject-in-cell counts mark each combined lesson's own cell and do not count week
            // sides.
            EXPECT_EQ(set.CountSubjectAt(s, ts), model.SubjectWeigh(at, ts, true, false));
        }
    }
    for (const QString& r : rooms) {
        const Pred ofRoom = [&](const jgCourseAll& l) { return l.JiaoshiBanji == r; };
        EXPECT_EQ(set.FindFirstJiaoshiBanji(r), ModelSet::First(model.room, ofRoom));
        EXPECT_EQ(set.FindLastJiaoshiBanji(r), ModelSet::Last(model.room, ofRoom));
        EXPECT_EQ(set.CountJiaoshiBanjiTimeslices(r),
                  ModelSet::Occupancy(model.room, &jgCourseAll::JiaoshiBanji, r, false));
        for (Timeslice ts : cells) {
            const Pred at = [&](const jgCourseAll& l) {
                return l.JiaoshiBanji == r && l.ts.Code() == ts.Code();
            };
            EXPECT_EQ(set.FindFirstJiaoshiBanjiAt(r, ts), ModelSet::First(model.room, at));
            EXPECT_EQ(set.FindLastJiaoshiBanjiAt(r, ts), ModelSet::Last(model.room, at));
            EXPECT_EQ(set.HasJiaoshiBanjiAt(r, ts), ModelSet::First(model.room, at) >= 0);
        }
    }
    // Walks every remaining lesson in the model's id order, so each finder and locate is checked
    // for a held lesson.
    for (const jgCourseAll& l : model.id) {
        EXPECT_EQ(set.FindById(l.id), model.FindById(l.id));
        EXPECT_EQ(set.LocateInBanjiOrder(l), ModelSet::Locate(model.banji, &jgCourseAll::banji, l));
        EXPECT_EQ(set.LocateInTeacherOrder(l), ModelSet::Locate(model.teacher, &jgCourseAll::teacher, l));
        EXPECT_EQ(set.LocateInSubjectOrder(l), ModelSet::Locate(model.subject, &jgCourseAll::subject, l));
        EXPECT_EQ(set.LocateInJiaoshiBanjiOrder(l),
                  ModelSet::Locate(model.room, &jgCourseAll::JiaoshiBanji, l));
    }
}

TEST(CourseAllSetModel, OrdersFindersAndCountsAgreeWithTheLiteralModel) {
    // Fixed seed, so the random school and any failure repeat exactly.
    std::mt19937 rng(20240601);
    ModelQueries q;
    q.classes = {S("00101"), S("00102"), S("00201"), S("a"), S("B"), S("none")};
    q.teachers = {S(""), S("0001"), S("0002"), S("0003"), S("0010"), S("none")};
    q.subjects = {S("001"), S("002"), S("003"), S("010"), S("none")};
    q.rooms = {S(""), S("00101"), S("00102"), S("none")};
    // 5 days × 4 parts × 4 periods = 80 cells. Days 0 and 4 and period 4 are never generated, so
    // empty cells are queried too.
    for (int day = 0; day <= 4; ++day)
        for (int part = 0; part <= 3; ++part)
            for (int period = 1; period <= 4; ++period) q.cells.emplace_back(day, period, part);
    ExpectAgreesWithLiteralModel(RandomLessons(rng, 301), q);
}

// Texts arriving in no particular ordinal order (each new one may rank before those already held),
// and cells beyond the counted ones (days 8 and above, parts of day 4 and above), which the queries
// answer by searching.
TEST(CourseAllSetModel, UnorderedTextsAndUncountedCellsAgreeWithTheLiteralModel) {
    std::mt19937 rng(20261216);
    auto pick = [&](int k) { return static_cast<int>(rng() % static_cast<unsigned>(k)); };
    ModelQueries q;
    q.classes = {S("初一2班"), S("z"), S("初一1班"), S("A"), S(""), S("无")};
    q.teachers = {S("王"), S(""), S("李老师"), S("b"), S("李"), S("无")};
    q.subjects = {S("语文"), S("数学"), S("a"), S("英语"), S("无")};
    q.rooms = {S("室2"), S(""), S("室1"), S("无")};
    for (Timeslice ts : {Timeslice(1, 2, 1), Timeslice(7, 9, 3), Timeslice(8, 1, 1), Timeslice(9, 3, 2),
                         Timeslice(2, 1, 4), Timeslice(3, 2, 7), Timeslice(0, 9, 0), Timeslice(12, 9, 9)})
        q.cells.push_back(ts);
    // Per-day queries run up to day 12 to reach the uncounted days.
    q.lastDay = 12;
    std::vector<jgCourseAll> lessons;
    for (int i = 0; i < 211; ++i) {
        const Timeslice ts = q.cells[static_cast<size_t>(pick(static_cast<int>(q.cells.size())))];
        jgCourseAll l;
        // pick(5) over six classes never assigns "无", and the same holds for subjects, teachers
        // and rooms. The last text of each list stays an absent key.
        l.banji = q.classes[static_cast<size_t>(pick(5))];
        l.subject = q.subjects[static_cast<size_t>(pick(4))];
        l.teacher = q.teachers[static_cast<size_t>(pick(5))];
        l.JiaoshiBanji = q.rooms[static_cast<size_t>(pick(3))];
        l.type = pick(7);
        l.ds = pick(3);
        l.ts = ts;
        // 211 is prime, so i*10 % 211 is distinct for every i and the ids are unique.
        l.id = QString::number(10000 + i * 10 % 211).rightJustified(5, u'0');
        lessons.push_back(l);
    }
    ExpectAgreesWithLiteralModel(lessons, q);
}

// ---------------------------------------------------------------------------------------------------
// Orders and ties, case by case.

TEST(CourseAllSet, OrdersAndTies) {
    struct Case {
        const char* name;
        std::vector<jgCourseAll> inserted;
        Order order;
        const char* ids;
    } cases[] = {
        {"ids descending whatever the insertion order",
         {Lesson("00003", "c", "s", "t", 111), Lesson("00001", "c", "s", "t", 111),
          Lesson("00002", "c", "s", "t", 111)},
         Order::kId,
         "00003 00002 00001"},
        {"class order: same cell sorts by subject",
         {Lesson("1", "c", "S2", "t", 111), Lesson("2", "c", "S1", "t", 111)},
         Order::kBanji,
         "2 1"},
        {"teacher order: same teacher and cell sorts by subject",
         {Lesson("1", "c", "S2", "t", 111), Lesson("2", "c", "S1", "t", 111)},
         Order::kTeacher,
         "2 1"},
        {"class order: cell before subject",
         {Lesson("1", "c", "S1", "t", 211), Lesson("2", "c", "S2", "t", 111),
          Lesson("3", "b", "S3", "t", 311)},
         Order::kBanji,
         "3 2 1"},
        {"class order: equal keys put the newer first",
         {Lesson("1", "c", "s", "t", 111), Lesson("2", "c", "s", "t", 111), Lesson("3", "c", "s", "t", 111)},
         Order::kBanji,
         "3 2 1"},
        {"class order: teacher is the last key",
         {Lesson("1", "c", "s", "t2", 111), Lesson("2", "c", "s", "t1", 111)},
         Order::kBanji,
         "2 1"},
        {"teacher order: class is the last key",
         {Lesson("1", "c2", "s", "t", 111), Lesson("2", "c1", "s", "t", 111)},
         Order::kTeacher,
         "2 1"},
        {"subject order: class then teacher within a cell",
         {Lesson("1", "c2", "s", "t", 111), Lesson("2", "c1", "s", "t2", 111),
          Lesson("3", "c1", "s", "t1", 111)},
         Order::kSubject,
         "3 2 1"},
        {"room order: room and cell only, newer first",
         {Lesson("1", "c1", "S1", "t", 111, 1, 0, "r"), Lesson("2", "c2", "S0", "t", 111, 1, 0, "r"),
          Lesson("3", "c0", "S0", "t", 105, 1, 0, "r"), Lesson("4", "c0", "S0", "t", 999, 1, 0, "")},
         Order::kRoom,
         "4 3 2 1"},
        {"empty teacher sorts first",
         {Lesson("1", "c", "s", "t", 111), Lesson("2", "c", "s", "", 311)},
         Order::kTeacher,
         "2 1"},
        {"texts compare by UTF-16 units, not by locale",
         {Lesson("1", "a", "s", "t", 111), Lesson("2", "B", "s", "t", 111), Lesson("3", "班", "s", "t", 111),
          Lesson("4", "ab", "s", "t", 111)},
         Order::kBanji,
         "2 1 4 3"},
    };
    // Each case builds a fresh set by inserting in the listed order and compares one order's ids.
    // In the locale case, "B" (0x42) sorts before "a" and "ab", and "班" sorts last.
    for (const Case& c : cases) {
        const CourseAllSet set = SetOf(c.inserted);
        EXPECT_EQ(Ids(set, c.order), S(c.ids)) << c.name;
    }
}

// Both lessons with id 00005 are kept, the newer after the older in id order. FindById and
// ContainsId match by id alone.
TEST(CourseAllSet, EqualIdsAreKeptAndTheNewerGoesAfter) {
    CourseAllSet set = SetOf({Lesson("00005", "c", "X", "t", 111), Lesson("00005", "c", "Y", "t", 112)});
    ASSERT_EQ(set.Count(), 2);
    EXPECT_EQ(set.GetAtInIdOrder(0).subject, S("X"));
    EXPECT_EQ(set.GetAtInIdOrder(1).subject, S("Y"));
    EXPECT_GE(set.FindById(S("00005")), 0);
    EXPECT_TRUE(set.ContainsId(Lesson("00005", "", "", "", 0)));
}

// Two lessons share an id and a cell, and stand in the class order the other way round than in the id
// order. Removing by id must take the same stored lesson out of all five orders.
TEST(CourseAllSet, RemovingADuplicateIdKeepsTheOrdersConsistent) {
    const jgCourseAll x = Lesson("00007", "c", "S2", "t", 111, 1, 0, "r");
    const jgCourseAll y = Lesson("00007", "c", "S1", "t", 111, 1, 0, "r");
    CourseAllSet set = SetOf({x, y});
    ASSERT_EQ(set.GetAtInIdOrder(0), x);     // the one FindById lands on
    ASSERT_EQ(set.GetAtInBanjiOrder(0), y);  // first in its cell
    // Removing by x must take out the stored x in every order, even though y stands first in the
    // class order.
    ASSERT_TRUE(set.RemoveById(x));
    ASSERT_EQ(set.Count(), 1);
    for (Order o : kAllOrders) EXPECT_EQ(GetAt(set, o, 0), y) << static_cast<int>(o);
}

// Moving lesson a to cell 215 (day 2) sends it last in the class, teacher and subject orders. Its
// new room r0 sorts before r1, so it goes first in the room order. The id order is unchanged, and
// the lock change is carried as well.
TEST(CourseAllSet, UpdateMovesALessonInEveryOrder) {
    const jgCourseAll a = Lesson("00001", "c1", "s1", "t1", 111, 1, 0, "r1");
    const jgCourseAll b = Lesson("00002", "c1", "s1", "t1", 112, 1, 0, "r1");
    const jgCourseAll c = Lesson("00003", "c1", "s1", "t1", 113, 1, 0, "r1");
    CourseAllSet set = SetOf({a, b, c});
    jgCourseAll moved = a;
    moved.ts = Timeslice::FromCode(215);
    moved.JiaoshiBanji = S("r0");
    moved.lock = 1;
    ASSERT_TRUE(set.Update(moved));
    EXPECT_EQ(set.Count(), 3);
    EXPECT_EQ(Ids(set, Order::kBanji), S("00002 00003 00001"));
    EXPECT_EQ(Ids(set, Order::kTeacher), S("00002 00003 00001"));
    EXPECT_EQ(Ids(set, Order::kSubject), S("00002 00003 00001"));
    EXPECT_EQ(Ids(set, Order::kRoom), S("00001 00002 00003"));
    EXPECT_EQ(Ids(set, Order::kId), S("00003 00002 00001"));
    EXPECT_EQ(set.GetAtInIdOrder(2), moved);
    EXPECT_FALSE(set.HasBanjiAt(S("c1"), Timeslice::FromCode(111)));
    EXPECT_TRUE(set.HasJiaoshiBanjiAt(S("r0"), Timeslice::FromCode(215)));
}

// The absent id 00002 lies between the held ids, so a search that misread a near miss would show.
// Out-of-range indexes must give a default lesson.
TEST(CourseAllSet, AbsentIdsAndBadIndexesChangeNothing) {
    const CourseAllSet original =
        SetOf({Lesson("00001", "c", "s", "t", 111), Lesson("00003", "c", "s", "t", 112)});
    CourseAllSet set = original;
    const jgCourseAll absent = Lesson("00002", "c", "s", "t", 113);
    EXPECT_FALSE(set.RemoveById(absent));
    EXPECT_FALSE(set.Update(absent));
    EXPECT_EQ(set.FindById(absent.id), -1);
    for (Order o : kAllOrders) {
        EXPECT_EQ(Lessons(set, o), Lessons(original, o));
        EXPECT_EQ(GetAt(set, o, -1), jgCourseAll());
        EXPECT_EQ(GetAt(set, o, set.Count()), jgCourseAll());
    }
    CourseAllSet empty;
    EXPECT_FALSE(empty.RemoveById(absent));
    EXPECT_EQ(empty.GetAtInIdOrder(0), jgCourseAll());
}

// Self-assignment must keep the lessons. A copy must be independent of its source: removing from
// or inserting into it leaves the original's class and id orders as they were.
TEST(CourseAllSet, AssignmentCopiesAndSelfAssignmentKeeps) {
    CourseAllSet set = SetOf({Lesson("00001", "c", "s", "t", 111), Lesson("00002", "d", "s", "t", 112)});
    CourseAllSet& alias = set;
    set = alias;
    EXPECT_EQ(Ids(set, Order::kBanji), S("00001 00002"));
    CourseAllSet copy;
    copy = set;
    ASSERT_TRUE(copy.RemoveById(Lesson("00001", "", "", "", 0)));
    EXPECT_EQ(set.Count(), 2);
    EXPECT_EQ(copy.Count(), 1);
    copy.Insert(Lesson("00009", "a", "s", "t", 111));
    // 00009 is in class "a", which sorts before the remaining lesson's class "d".
    EXPECT_EQ(Ids(copy, Order::kBanji), S("00009 00002"));
    // Changes near the front of a copy's orders leave the original's orders as they were.
    CourseAllSet front = set;
    front.Insert(Lesson("00008", "a", "s", "t", 111));
    EXPECT_EQ(Ids(front, Order::kBanji), S("00008 00001 00002"));
    EXPECT_EQ(Ids(set, Order::kBanji), S("00001 00002"));
    EXPECT_EQ(Ids(set, Order::kId), S("00002 00001"));
    copy.RemoveAll();
    EXPECT_EQ(copy.Count(), 0);
    EXPECT_EQ(copy.FindFirstBanji(S("a")), -1);
}

// Class order here is 00001, 00002 (cell 111, s1 before s2), then 00003, 00005, then c2's 00004.
// In room order the three room-less lessons take indexes 0 to 2, and r1's two lessons at 111 stand
// newer first, so the last r1 lesson is at 1 + 3 = 4.
TEST(CourseAllSet, FindersInACell) {
    const CourseAllSet set = SetOf({
        Lesson("00001", "c1", "s1", "t1", 111, 1, 0, "r1"),
        Lesson("00002", "c1", "s2", "t2", 111, 1, 0, "r1"),
        Lesson("00003", "c1", "s1", "t1", 112),
        Lesson("00004", "c2", "s1", "t3", 113),
        Lesson("00005", "c1", "s3", "t1", 211),
    });
    const Timeslice t111 = Timeslice::FromCode(111), t113 = Timeslice::FromCode(113);
    struct Case {
        const char* name;
        int got;
        int want;
    } cases[] = {
        {"first of the class in the cell", set.FindFirstBanjiAt(S("c1"), t111), 0},
        {"last of the class in the cell", set.FindLastBanjiAt(S("c1"), t111), 1},
        {"another class's cell is not the class's", set.FindFirstBanjiAt(S("c1"), t113), -1},
        {"last of another class's cell", set.FindLastBanjiAt(S("c1"), t113), -1},
        {"first of an absent class", set.FindFirstBanji(S("c0")), -1},
        {"last of the class", set.FindLastBanji(S("c1")), 3},
        {"the teacher's cell", set.FindFirstTeacherAt(S("t1"), t111), 0},
        {"subject in a cell", set.FindLastSubjectAt(S("s1"), t111), 0},
        {"room in a cell", set.FindLastJiaoshiBanjiAt(S("r1"), t111), 1 + 3},
        {"lessons without room come first", set.FindFirstJiaoshiBanji(S("")), 0},
        {"locate in class order", set.LocateInBanjiOrder(Lesson("00002", "c1", "", "", 111)), 1},
        {"locate with a wrong cell", set.LocateInBanjiOrder(Lesson("00002", "c1", "", "", 112)), -1},
        {"has class in cell", set.HasBanjiAt(S("c2"), t113), 1},
        {"has teacher in cell", set.HasTeacherAt(S("t3"), t111), 0},
        {"has class and subject in cell", set.HasBanjiSubjectAt(S("c1"), S("s2"), t111), 1},
        {"class and subject not in that cell", set.HasBanjiSubjectAt(S("c1"), S("s3"), t111), 0},
        {"class and subject on the day", set.HasBanjiSubjectOnDay(S("c1"), S("s3"), 2), 1},
        {"class and subject not on the day", set.HasBanjiSubjectOnDay(S("c1"), S("s3"), 1), 0},
        {"teacher has the subject", set.TeacherHasSubject(S("t1"), S("s3")), 1},
        {"teacher lacks the subject", set.TeacherHasSubject(S("t3"), S("s3")), 0},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.name;

    // The 999 cell put in beforehand must be gone, so collecting replaces the target's contents.
    // c1 with s1 holds cells 111 and 112 in ascending order, and an absent class leaves the target
    // empty.
    TimesliceSet target;
    target.Insert(Timeslice::FromCode(999));
    set.CollectBanjiSubject(S("c1"), S("s1"), target);
    EXPECT_EQ(target.Count(), 2);
    EXPECT_EQ(target.At(0).Code(), 111);
    EXPECT_EQ(target.At(1).Code(), 112);
    set.CollectBanjiSubject(S("c9"), S("s1"), target);
    EXPECT_TRUE(target.IsEmpty());
}

// ---------------------------------------------------------------------------------------------------
// Counting queries.

TEST(CourseAllSet, CountingWeighings) {
    using L = std::vector<jgCourseAll>;
    const Timeslice t111 = Timeslice::FromCode(111), t121 = Timeslice::FromCode(121);
    // In the first two cases the teacher order puts subject S1 first within cell 111. When the S1
    // lesson is ordinary the cell counts 1; when it is self-study (kind 4) the cell counts 0,
    // whatever else shares the cell.
    struct Case {
        const char* name;
        L lessons;
        std::function<double(const CourseAllSet&)> query;
        double want;
    } cases[] =
        {
            {"teacher cell counts when its first lesson is ordinary",
             {Lesson("1", "c1", "S1", "t", 111, 1), Lesson("2", "c2", "S2", "t", 111, 4)},
             [](const CourseAllSet& s) { return s.CountTeacherTimeslices(S("t")); },
             1},
            {"teacher cell does not count when its first lesson is self-study",
             {Lesson("1", "c1", "S2", "t", 111, 1), Lesson("2", "c2", "S1", "t", 111, 4)},
             [](const CourseAllSet& s) { return s.CountTeacherTimeslices(S("t")); },
             0},
            {"class cells count every kind but 0",
             {Lesson("1", "c", "S1", "t", 111, 4), Lesson("2", "c", "S1", "t", 112, 0),
              Lesson("3", "c", "S1", "t", 113, 5), Lesson("4", "c", "S2", "t", 113, 0)},
             [](const CourseAllSet& s) { return s.CountBanjiTimeslices(S("c")); },
             2},
            {"room cells",
             {Lesson("1", "c1", "S", "t", 111, 1, 0, "r"), Lesson("2", "c2", "S", "t", 111, 2, 0, "r"),
              Lesson("3", "c1", "S", "t", 112, 3, 1, "r")},
             [](const CourseAllSet& s) { return s.CountJiaoshiBanjiTimeslices(S("r")); },
             2},
            {"single and double week in two cells: the larger side",
             {Lesson("1", "c", "S", "t1", 111, 3, 1), Lesson("2", "c", "S", "t2", 112, 3, 2)},
             [](const CourseAllSet& s) { return s.CountBanjiSubjectOnDay(S("c"), S("S"), 1); },
             1},
            {"two single weeks and one double week",
             {Lesson("1", "c", "S", "t1", 111, 3, 1), Lesson("2", "c", "S", "t2", 112, 3, 1),
              Lesson("3", "c", "S", "t3", 113, 3, 2)},
             [](const CourseAllSet& s) { return s.CountBanjiSubjectOnDay(S("c"), S("S"), 1); },
             2},
            {"combined lesson on a day: its marker and its side",
             {Lesson("1", "c", "S", "t", 111, 5, 0)},
             [](const CourseAllSet& s) { return s.CountBanjiSubjectOnDay(S("c"), S("S"), 1); },
             2},
            {"combined lesson at its cell: one marker only",
             {Lesson("1", "c", "S", "t", 111, 5, 0)},
             [&](const CourseAllSet& s) { return s.CountSubjectAt(S("S"), t111); },
             1},
            {"two combined lessons of one cell share a marker on the day",
             {Lesson("1", "c", "S", "t1", 111, 5, 0), Lesson("2", "c", "S", "t2", 111, 5, 0),
              Lesson("3", "c", "S", "t3", 112, 5, 0)},
             [](const CourseAllSet& s) { return s.CountBanjiSubjectOnDay(S("c"), S("S"), 1); },
             2 + 3},
            {"subject at a cell: classes, week sides, a combined marker",
             {Lesson("1", "c1", "S", "t1", 111, 1), Lesson("2", "c2", "S", "t2", 111, 4),
              Lesson("3", "c3", "S", "t3", 111, 3, 1), Lesson("4", "c4", "S", "t4", 111, 5, 1),
              Lesson("5", "c5", "S", "t5", 111, 5, 1), Lesson("6", "c6", "S", "t6", 112, 1)},
             [&](const CourseAllSet& s) { return s.CountSubjectAt(S("S"), t111); },
             2 + 1 + 1},
            {"part of day: combined lessons share the query's marker",
             {Lesson("1", "c", "S", "t1", 111, 5, 1), Lesson("2", "c", "S", "t2", 213, 5, 1),
              Lesson("3", "c", "S", "t3", 121, 1)},
             [&](const CourseAllSet& s) { return s.CountBanjiSubjectInWubie(S("c"), S("S"), t111); },
             1 + 2},
            {"period slot over the cycle",
             {Lesson("1", "c", "S", "t", 111, 1), Lesson("2", "c", "S", "t", 211, 2),
              Lesson("3", "c", "S", "t", 112, 1), Lesson("4", "c", "X", "t", 311, 1)},
             [&](const CourseAllSet& s) { return s.CountBanjiSubjectInKejie(S("c"), S("S"), t111); },
             2},
            {"day and part of day",
             {Lesson("1", "c", "S", "t", 111, 1), Lesson("2", "c", "S", "t", 121, 1),
              Lesson("3", "c", "S", "t", 211, 1)},
             [&](const CourseAllSet& s) { return s.CountBanjiSubjectOnDayWubie(S("c"), S("S"), t111); },
             1},
            {"three classes merged with one teacher in one cell count once",
             {Lesson("1", "c1", "S", "t", 111, 2), Lesson("2", "c2", "S", "t", 111, 2),
              Lesson("3", "c3", "S", "t", 111, 2)},
             [&](const CourseAllSet& s) { return s.CountTeacherOnDay(S("t"), t111, true, true); },
             1},
            {"teacher's combined lessons: distinct cells plus one marker",
             {Lesson("1", "c1", "S", "t", 111, 5), Lesson("2", "c2", "S", "t", 111, 5),
              Lesson("3", "c1", "S", "t", 112, 5)},
             [&](const CourseAllSet& s) { return s.CountTeacherOnDay(S("t"), t111, true, true); },
             2 + 1},
            {"teacher: self-study does not count, week sides by the larger",
             {Lesson("1", "c1", "S", "t", 111, 4), Lesson("2", "c1", "S", "t", 112, 3, 1),
              Lesson("3", "c2", "S", "t", 113, 3, 2), Lesson("4", "c2", "S", "t", 114, 1)},
             [&](const CourseAllSet& s) { return s.CountTeacherOnDay(S("t"), t111, true, true); },
             1 + 1},
            {"teacher on a day without morning reading and evening",
             {Lesson("1", "c", "S", "t", 101, 1), Lesson("2", "c", "S", "t", 111, 1),
              Lesson("3", "c", "S", "t", 131, 1), Lesson("4", "c", "S", "t", 211, 1)},
             [&](const CourseAllSet& s) { return s.CountTeacherOnDay(S("t"), t111, false, false); },
             1},
            {"teacher on a day with morning reading and evening",
             {Lesson("1", "c", "S", "t", 101, 1), Lesson("2", "c", "S", "t", 111, 1),
              Lesson("3", "c", "S", "t", 131, 1), Lesson("4", "c", "S", "t", 211, 1)},
             [&](const CourseAllSet& s) { return s.CountTeacherOnDay(S("t"), t111, true, true); },
             3},
            {"teacher in a part of day on a day",
             {Lesson("1", "c", "S", "t", 121, 1), Lesson("2", "c", "S", "t", 122, 2),
              Lesson("3", "c", "S", "t", 111, 1)},
             [&](const CourseAllSet& s) { return s.CountTeacherOnDayWubie(S("t"), t121); },
             2},
            {"teacher in a period slot over the cycle",
             {Lesson("1", "c", "S", "t", 121, 1), Lesson("2", "c", "S", "t", 221, 5),
              Lesson("3", "c", "S", "t", 122, 1)},
             [&](const CourseAllSet& s) { return s.CountTeacherInKejie(S("t"), t121); },
             1 + 1 + 1},
            {"teacher in a part of day over the cycle",
             {Lesson("1", "c", "S", "t", 121, 1), Lesson("2", "c", "S", "t", 322, 1),
              Lesson("3", "c", "S", "t", 111, 1)},
             [&](const CourseAllSet& s) { return s.CountTeacherInWubie(S("t"), t121); },
             2},
            {"kinds 0 and 6 never count",
             {Lesson("1", "c", "S", "t", 111, 0), Lesson("2", "c", "S", "t", 112, 6)},
             [](const CourseAllSet& s) {
                 // Kinds 0 and 6 are outside every counted kind, so all four queries give 0.
                 return s.CountBanjiSubjectOnDay(S("c"), S("S"), 1) +
                        s.CountTeacherOnDay(S("t"), Timeslice(1, 1, 1), 1, 1) +
                        s.CountTeacherTimeslices(S("t")) + s.CountBanjiTimeslices(S("c"));
             },
             0},
            {"a key without lessons counts 0",
             {Lesson("1", "c", "S", "t", 111, 1)},
             [&](const CourseAllSet& s) {
                 // Absent class, subject and teacher keys, and a query on an empty set, must all
                 // give 0.
                 return s.CountBanjiSubjectOnDay(S("x"), S("S"), 1) + s.CountSubjectAt(S("x"), t111) +
                        s.CountTeacherInWubie(S("x"), t111) + s.CountBanjiTimeslices(S("x")) +
                        CourseAllSet().CountTeacherOnDay(S("t"), t111, true, true);
             },
             0},
        };
    for (const Case& c : cases) EXPECT_EQ(c.query(SetOf(c.lessons)), c.want) << c.name;
}

// ---------------------------------------------------------------------------------------------------
// Blocks.

// A record of the 1.2 layout: texts between "<*" and "*>", no trailing copy flag.
void AppendOldRecord(QByteArray& out, const jgCourseAll& l) {
    // Each UTF-16 unit is written low byte first, and each int32 least significant byte first.
    auto unit = [&](char16_t u) {
        out.append(static_cast<char>(u & 0xFF));
        out.append(static_cast<char>(u >> 8));
    };
    auto int32 = [&](int32_t v) {
        for (int i = 0; i < 4; ++i)
            out.append(static_cast<char>((static_cast<uint32_t>(v) >> (8 * i)) & 0xFF));
    };
    // Nine texts in this order, each framed by "<*" and "*>", then six ints. A current record
    // would also carry the copy flag after these.
    for (const QString* s : {&l.id, &l.banji, &l.subject, &l.teacher, &l.JiaoshiBanji, &l.hebanid,
                             &l.DanshuangID, &l.other_id, &l.jintie}) {
        unit(u'<');
        unit(u'*');
        for (QChar c : *s) unit(c.unicode());
        unit(u'*');
        unit(u'>');
    }
    for (int32_t v : {l.ts.day, l.ts.period, l.ts.part, l.ds, l.type, l.lock}) int32(v);
}

// a has lock and copy flag set, so the old layout's loss of the copy flag is visible. b has code 0
// and no teacher, and c carries other_id and hebanid.
std::vector<jgCourseAll> BlockLessons() {
    jgCourseAll a = Lesson("00002", "初一(1)班", "语文", "0001", 111, 3, 2, "00101");
    a.DanshuangID = S("001");
    a.jintie = S("002");
    a.lock = 1;
    a.copy_flag = 1;
    jgCourseAll b = Lesson("00010", "初一(2)班", "数学", "", 0, 1);
    jgCourseAll c = Lesson("00001", "初一(1)班", "语文", "0002", 212, 5);
    c.other_id = S("0003");
    c.hebanid = S("h");
    return {a, b, c};
}

TEST(CourseAllSetBlock, WriteThenReadGivesTheSameSet) {
    const CourseAllSet set = SetOf(BlockLessons());
    QByteArray bytes;
    int count = -1;
    // The return value is the number of bytes written, checked against the array's size.
    const int written = set.WriteStream(bytes, count);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(written, bytes.size());

    // Records stand in descending id order, in the current layout (copy flag kept).
    BlockReader reader(bytes);
    QStringList ids;
    jgCourseAll l;
    while (!reader.AtEnd() && jgCourseAll::Read(reader, l)) ids << l.id;
    EXPECT_EQ(ids.join(u' '), S("00010 00002 00001"));

    CourseAllSet back;
    back.Insert(Lesson("00099", "x", "x", "x", 111));
    // The first callback resets the set for n records and the second inserts each record read.
    // Lesson 00099, held beforehand, must not survive.
    ASSERT_TRUE(ReadBlock<jgCourseAll>(
        BlockSource::Of(bytes, count), [&](int n) { back.Reset(n); },
        [&](jgCourseAll r) { back.Insert(r); }));
    for (Order o : kAllOrders) EXPECT_EQ(Lessons(back, o), Lessons(set, o)) << static_cast<int>(o);
}

TEST(CourseAllSetBlock, OldestVersionBlockReadsWithoutCopyFlag) {
    QByteArray bytes;
    for (const jgCourseAll& l : BlockLessons()) AppendOldRecord(bytes, l);
    CourseAllSet set;
    set.Insert(Lesson("00099", "x", "x", "x", 111));
    // Legacy marks make the reader expect the "<*" and "*>" frames.
    ASSERT_TRUE(set.ReadStream(BlockSource::Of(bytes, 3, TextMarks::Legacy())));
    ASSERT_EQ(set.Count(), 3);
    EXPECT_EQ(Ids(set, Order::kId), S("00010 00002 00001"));
    // "初一(1)班" sorts before "初一(2)班" by its '1', so a (cell 111) and c (cell 212) come before b.
    EXPECT_EQ(Ids(set, Order::kBanji), S("00002 00001 00010"));
    std::vector<jgCourseAll> want = BlockLessons();
    // The old layout has no copy flag, so the lesson read back has 0 there.
    want[0].copy_flag = 0;
    EXPECT_EQ(set.GetAtInIdOrder(1), want[0]);
    EXPECT_EQ(set.GetAtInIdOrder(2), want[2]);
}

TEST(CourseAllSetBlock, DamagedAndEmptyBlocks) {
    const std::vector<jgCourseAll> lessons = BlockLessons();
    QByteArray one, two, three;
    AppendOldRecord(one, lessons[0]);
    two = one;
    AppendOldRecord(two, lessons[1]);
    three = two;
    AppendOldRecord(three, lessons[2]);
    const TextMarks legacy = TextMarks::Legacy();
    // The sources only view their bytes: the cut copies live as long as the cases.
    const QByteArray cutInTexts = three.left(two.size() + 20);
    // "<*00001*>" is 9 units, or 18 bytes, so a 20-byte cut stops one unit into the next text's
    // frame. The numbers cut drops the last 3 bytes, which fall inside the final int32.
    const QByteArray cutInNumbers = three.left(three.size() - 3);
    struct Case {
        const char* name;
        BlockSource source;
        bool ok;
        int count;  // lessons afterwards; -1: the set as it was
    } cases[] = {
        {"cut inside the third record's texts", BlockSource::Of(cutInTexts, 3, legacy), false, 2},
        {"cut inside the numbers", BlockSource::Of(cutInNumbers, 3, legacy), false, 2},
        {"a count far beyond the block", BlockSource::Of(one, 1000000000, legacy), false, -1},
        {"more records than the block can hold", BlockSource::Of(one, 2, legacy), false, -1},
        {"block outside the file", {one, 0, one.size() + 50, 1, legacy}, false, -1},
        {"standard marks in a 1.2 block", BlockSource::Of(one, 1), false, 0},
        {"inverted range reads nothing", {one, 10, 5, 1, legacy}, true, -1},
        {"negative count reads nothing", BlockSource::Of(one, -1, legacy), true, -1},
        {"count 0 empties the set", BlockSource::Of(QByteArrayView(), 0, legacy), true, 0},
    };
    // Count -1 cases must leave lesson 00099 in place, so their faults are caught before the set
    // is emptied. The other cases must empty it and keep only the records read whole before the
    // fault.
    for (const Case& c : cases) {
        CourseAllSet set = SetOf({Lesson("00099", "x", "x", "x", 111)});
        EXPECT_EQ(set.ReadStream(c.source), c.ok) << c.name;
        if (c.count < 0) {
            EXPECT_EQ(Ids(set, Order::kId), S("00099")) << c.name;
        } else {
            EXPECT_EQ(set.Count(), c.count) << c.name;
            EXPECT_EQ(set.FindById(S("00099")), -1) << c.name;
        }
    }
}

}  // namespace
}  // namespace quorvan

namespace quorvan {
namespace {

// Random lessons of which every `every`-th takes the id of the one at its index divided by `back`
// (repeated ids keep their places too), each with its index as other_id, which tells equal-keyed
// lessons apart.
std::vector<jgCourseAll> LessonsWithRepeatedIds(std::mt19937& rng, int n, size_t every, size_t back) {
    // Each lesson at an index divisible by `every` copies the id of the lesson at index i/back.
    // With every 3 and back 2, lesson 3 takes lesson 1's id, and lesson 6 then takes lesson 3's,
    // which by then is lesson 1's id.
    std::vector<jgCourseAll> lessons = RandomLessons(rng, n);
    for (size_t i = 0; i < lessons.size(); ++i) {
        if (i % every == 0) lessons[i].id = lessons[i / back].id;
        lessons[i].other_id = QString::number(i);
    }
    return lessons;
}

// Compares two real sets: same count, then every order element by element.
void ExpectSameOrders(const CourseAllSet& a, const CourseAllSet& b) {
    ASSERT_EQ(a.Count(), b.Count());
    for (Order o : {Order::kBanji, Order::kTeacher, Order::kSubject, Order::kId, Order::kRoom})
        EXPECT_EQ(Lessons(a, o), Lessons(b, o)) << static_cast<int>(o);
}

// Filling the set at once sorts each order once; the orders, ties and repeated ids included, must be
// those of inserting the lessons one by one.
TEST(CourseAllSet, AssignGivesTheOrdersOfInsertingOneByOne) {
    std::mt19937 rng(20261216);
    const std::vector<jgCourseAll> lessons = LessonsWithRepeatedIds(rng, 400, 3, 2);
    const CourseAllSet inserted = SetOf(lessons);
    CourseAllSet assigned;
    assigned.Insert(Lesson("99999", "x", "y", "z", 111));  // replaced, not kept
    assigned.Assign(lessons);
    ExpectSameOrders(assigned, inserted);
    // With repeated ids, FindById must land on the same index in both sets.
    EXPECT_EQ(assigned.FindById(lessons[3].id), inserted.FindById(lessons[3].id));
}

// Adding a batch merges it into each order; the orders, the ties with lessons already held and within
// the batch, repeated ids, reused slots and the per-cell counts must be those of inserting one by one.
TEST(CourseAllSet, InsertManyGivesTheOrdersOfInsertingOneByOne) {
    std::mt19937 rng(20261217);
    const std::vector<jgCourseAll> lessons = LessonsWithRepeatedIds(rng, 300, 4, 3);
    // The first 120 lessons are held beforehand and the rest form the batch, plus one lesson whose
    // class, subject and teacher texts nothing else uses.
    const std::vector<jgCourseAll> held(lessons.begin(), lessons.begin() + 120);
    std::vector<jgCourseAll> batch(lessons.begin() + 120, lessons.end());
    batch.push_back(Lesson("00000", "新班", "新科", "新师", 101));  // texts the set has not seen

    CourseAllSet one = SetOf(held);
    CourseAllSet many = SetOf(held);
    for (int i = 0; i < 10; ++i) {  // freed slots are reused by both
        one.RemoveById(held[static_cast<size_t>(i * 7)]);
        many.RemoveById(held[static_cast<size_t>(i * 7)]);
    }
    for (const jgCourseAll& l : batch) one.Insert(l);
    many.InsertMany(batch);
    // An empty batch must change nothing.
    many.InsertMany({});
    ExpectSameOrders(many, one);
    // Every lesson's keys are queried, removed ones included, so the per-cell and per-day counts
    // must match for absent lessons as well.
    for (const jgCourseAll& l : lessons) {
        EXPECT_EQ(many.CountSubjectAt(l.subject, l.ts), one.CountSubjectAt(l.subject, l.ts));
        EXPECT_EQ(many.HasTeacherAt(l.teacher, l.ts), one.HasTeacherAt(l.teacher, l.ts));
        EXPECT_EQ(many.HasBanjiSubjectOnDay(l.banji, l.subject, l.ts.day),
                  one.HasBanjiSubjectOnDay(l.banji, l.subject, l.ts.day));
    }
}

}  // namespace
}  // namespace quorvan

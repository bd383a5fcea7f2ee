// The course set under a school-sized load: 3,500 lessons of 80 classes, about 200 teachers and 13
// subjects over 6 days of 13 periods. Measures one lesson's insertion and removal and the counting
// queries that the rule checker and the scheduler ask for every candidate cell.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

#include "model/course_all_set.h"

namespace quorvan {
namespace {

constexpr int kSetClasses = 80;
constexpr int kTeachers = 200;
constexpr int kSubjects = 13;
constexpr int kDays = 6;
// Also the base of the extra lessons' ids, 3501 and up, so none of them collides with the ids 1 to
// 3,500 in the set.
constexpr int kLessons = 3500;

// Zero-pads on the left, for example Id(42, 5) gives "00042".
QString Id(int value, int width) { return QString::number(value).rightJustified(width, u'0'); }
// For example, c = 0 gives "00101", c = 13 gives "00114", c = 14 gives "00201" and c = 79 gives
// "00610", so the 80 classes span six grades.
QString ClassId(int c) { return Id(100 * (1 + c / 14) + 1 + c % 14, 5); }  // 14 classes per grade
QString TeacherId(int t) { return Id(1 + t, 4); }
QString SubjectId(int s) { return Id(1 + s, 3); }

// 13 cells a day: one morning-reading period, five in the morning, four in the afternoon, three in the
// evening.
std::vector<Timeslice> Cells() {
    std::vector<Timeslice> cells;
    // 1 + 5 + 4 + 3 = 13 cells a day, 78 over the six days; p restarts at 1 in each part.
    const int periods[] = {1, 5, 4, 3};
    for (int day = 1; day <= kDays; ++day)
        for (int part = 0; part < 4; ++part)
            for (int p = 1; p <= periods[part]; ++p) cells.emplace_back(day, p, part);
    return cells;
}

struct CourseSetSchool {
    CourseAllSet set;
    std::vector<jgCourseAll> extra;  // lessons not in the set, for insertion and removal
    // All 78 cells in day order, shared by the lesson builder and the query builder.
    std::vector<Timeslice> cells;
};

const CourseSetSchool& TheSchool() {
    // Built on the first call by an immediately run lambda and never changed afterwards.
    static const CourseSetSchool school = [] {
        CourseSetSchool s;
        s.cells = Cells();
        // A fixed seed, so every run builds the same school.
        std::mt19937 rng(20240601);
        std::vector<jgCourseAll> lessons;
        for (int c = 0; c < kSetClasses; ++c) {
            // Each class shuffles its own copy of the cells and takes the first 43 or 44 of the
            // 78, so no class gets two lessons in one cell.
            std::vector<Timeslice> cells = s.cells;
            std::shuffle(cells.begin(), cells.end(), rng);
            const int count = c < 60 ? 44 : 43;  // 60 * 44 + 20 * 43 = 3,500
            for (int i = 0; i < count; ++i) {
                jgCourseAll l;
                // Because 5 and 13 share no factor, the first 13 lessons of a class cover all 13
                // subjects once; for example, c = 0 gives subjects 0, 5, 10, 2 and so on.
                const int subject = (i * 5 + c) % kSubjects;
                l.banji = ClassId(c);
                l.subject = SubjectId(subject);
                // For example, class 0 with subject 1 gets teacher 17, whose id is "0018".
                l.teacher = TeacherId((c * 5 + subject * 17) % kTeachers);
                l.ts = cells[static_cast<size_t>(i)];
                l.type = LessonKind::kOrdinary;
                if (subject >= 10) l.JiaoshiBanji = Id(100 + subject, 5);  // labs and the gym
                // Part 3 is the evening, so evening lessons become self-study unless the draw
                // below makes them a special kind.
                if (l.ts.part == 3) l.type = LessonKind::kSelfStudy;
                // A draw of 0 to 99: 0 and 1 give alternate-week lessons with ds 1 or 2, 2 and 3
                // give merged lessons, 4 gives combined ones, and the rest keep the kind set
                // above.
                const unsigned draw = rng() % 100;
                if (draw < 2) {
                    l.type = LessonKind::kAlternate;
                    l.ds = 1 + static_cast<int>(draw);
                    l.DanshuangID = Id(c, 3);
                } else if (draw < 4) {
                    l.type = LessonKind::kMerged;
                    // Classes 2k and 2k+1 share a merged id; the combined id below is shared by
                    // four classes, c / 4.
                    l.hebanid = Id(c / 2, 3);
                } else if (draw < 5) {
                    l.type = LessonKind::kCombined;
                    l.other_id = Id(c / 4, 4);
                }
                lessons.push_back(l);
            }
        }
        // Ids 1 to 3,500 are shuffled, so the order of ids differs from the order of classes.
        std::vector<int> ids(lessons.size());
        for (size_t i = 0; i < ids.size(); ++i) ids[i] = static_cast<int>(i) + 1;
        std::shuffle(ids.begin(), ids.end(), rng);
        for (size_t i = 0; i < lessons.size(); ++i) {
            lessons[i].id = Id(ids[i], 5);
            s.set.Insert(lessons[i]);
        }
        // The 256 extras copy random lessons onto random cells, with ids 03501 to 03756; such a
        // cell can already hold a lesson of the same class or teacher.
        for (int i = 0; i < 256; ++i) {
            jgCourseAll l = lessons[rng() % lessons.size()];
            l.id = Id(kLessons + 1 + i, 5);
            l.ts = s.cells[rng() % s.cells.size()];
            s.extra.push_back(l);
        }
        return s;
    }();
    return school;
}

struct Query {
    QString banji;
    QString teacher;
    QString subject;
    Timeslice ts;
};

const std::vector<Query>& Queries() {
    // A separate seed, 7, gives the same 1,024 queries on every run.
    static const std::vector<Query> queries = [] {
        const CourseSetSchool& s = TheSchool();
        std::mt19937 rng(7);
        std::vector<Query> q;
        for (int i = 0; i < 1024; ++i) {
            q.push_back({ClassId(static_cast<int>(rng() % kSetClasses)),
                         TeacherId(static_cast<int>(rng() % kTeachers)),
                         SubjectId(static_cast<int>(rng() % kSubjects)), s.cells[rng() % s.cells.size()]});
        }
        return q;
    }();
    return queries;
}

void BM_InsertRemove(benchmark::State& state) {
    // A copy, so the insertions do not touch the shared set.
    CourseAllSet set = TheSchool().set;
    const std::vector<jgCourseAll>& extra = TheSchool().extra;
    size_t i = 0;
    for (auto _ : state) {
        // Cycles through the 256 extras in turn.
        const jgCourseAll& l = extra[i++ % extra.size()];
        set.Insert(l);
        // Each insertion is removed at once, so the set holds 3,500 lessons at the start of every
        // iteration.
        benchmark::DoNotOptimize(set.RemoveById(l));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_InsertRemove);

template <class F>
void RunQueries(benchmark::State& state, F query) {
    const CourseAllSet& set = TheSchool().set;
    const std::vector<Query>& queries = Queries();
    size_t i = 0;
    for (auto _ : state) {
        // Since there are 1,024 queries, i & 1023 is i modulo 1,024.
        benchmark::DoNotOptimize(query(set, queries[i++ & 1023]));
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_CountTeacherOnDay(benchmark::State& state) {
    RunQueries(state, [](const CourseAllSet& s, const Query& q) {
        return s.CountTeacherOnDay(q.teacher, q.ts, 1, 0);
    });
}
BENCHMARK(BM_CountTeacherOnDay);

void BM_CountTeacherOnDayWubie(benchmark::State& state) {
    RunQueries(state, [](const CourseAllSet& s, const Query& q) {
        return s.CountTeacherOnDayWubie(q.teacher, q.ts);
    });
}
BENCHMARK(BM_CountTeacherOnDayWubie);

void BM_CountTeacherInWubie(benchmark::State& state) {
    RunQueries(state,
               [](const CourseAllSet& s, const Query& q) { return s.CountTeacherInWubie(q.teacher, q.ts); });
}
BENCHMARK(BM_CountTeacherInWubie);

void BM_CountBanjiSubjectOnDay(benchmark::State& state) {
    RunQueries(state, [](const CourseAllSet& s, const Query& q) {
        // Only the cell's day enters this count.
        return s.CountBanjiSubjectOnDay(q.banji, q.subject, q.ts.day);
    });
}
BENCHMARK(BM_CountBanjiSubjectOnDay);

void BM_CountBanjiSubjectInKejie(benchmark::State& state) {
    RunQueries(state, [](const CourseAllSet& s, const Query& q) {
        return s.CountBanjiSubjectInKejie(q.banji, q.subject, q.ts);
    });
}
BENCHMARK(BM_CountBanjiSubjectInKejie);

void BM_CountSubjectAt(benchmark::State& state) {
    RunQueries(state,
               [](const CourseAllSet& s, const Query& q) { return s.CountSubjectAt(q.subject, q.ts); });
}
BENCHMARK(BM_CountSubjectAt);

void BM_HasTeacherAt(benchmark::State& state) {
    RunQueries(state, [](const CourseAllSet& s, const Query& q) { return s.HasTeacherAt(q.teacher, q.ts); });
}
BENCHMARK(BM_HasTeacherAt);

void BM_HasBanjiAt(benchmark::State& state) {
    RunQueries(state, [](const CourseAllSet& s, const Query& q) { return s.HasBanjiAt(q.banji, q.ts); });
}
BENCHMARK(BM_HasBanjiAt);

void BM_CountTeacherTimeslices(benchmark::State& state) {
    // Only the teacher enters this query; the cell is ignored.
    RunQueries(state,
               [](const CourseAllSet& s, const Query& q) { return s.CountTeacherTimeslices(q.teacher); });
}
BENCHMARK(BM_CountTeacherTimeslices);

}  // namespace
}  // namespace quorvan

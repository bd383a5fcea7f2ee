// The placement rule checker on the large sample school (80 classes, 6 days, 60 rooms, records in every
// constraint table) with a timetable filled cell by cell: the marking of every cell of one class
// timetable for a selected lesson, as the manual adjustment does, and single move checks onto an
// occupied and onto a free cell.

#include <benchmark/benchmark.h>

#include <QHash>
#include <QString>

#include "bench/bench_fixture.h"
#include "document/course_doc.h"
#include "rules/course_check.h"
#include "tools/sample_school/sample_school.h"

namespace quorvan {
namespace {

constexpr uint32_t kRulesSeed = 20240901;

// Each teacher assignment's periods go to the first cells where the class and the teacher are free,
// with a free room of the kind the subject needs: a dense timetable without clashes.
void FillTimetable(CCourseDoc& doc) {
    DocData& data = doc.MutableCurrent();
    const DocTables& t = data.tables;
    const QList<Timeslice>& cells = t.TimesliceInfo.Items();
    int nextId = 1;
    for (const jgTeacherXuanke& a : t.TeacherXuanke.ByBanji()) {
        const QString kind = t.GradeXuanke.Get(a.banji, a.subject).jiaoshi;
        int left = a.num;
        for (int c = 0; c < cells.size() && left > 0; ++c) {
            const Timeslice ts = cells[c];
            if (data.CourseAll.HasBanjiAt(a.banji, ts) || data.CourseAll.HasTeacherAt(a.teacher, ts))
                continue;
            jgCourseAll lesson;
            lesson.type = LessonKind::kOrdinary;
            lesson.banji = a.banji;
            lesson.subject = a.subject;
            lesson.teacher = a.teacher;
            lesson.ts = ts;
            if (!kind.isEmpty()) {
                const int first = FindRoomOfKindFirst(t.JiaoshiBanjiInfo, kind);
                const int last = FindRoomOfKindLast(t.JiaoshiBanjiInfo, kind);
                for (int r = first; first >= 0 && r <= last; ++r) {
                    const QString& room = t.JiaoshiBanjiInfo.ByKind()[r].id;
                    if (!data.CourseAll.HasJiaoshiBanjiAt(room, ts)) {
                        lesson.JiaoshiBanji = room;
                        break;
                    }
                }
                if (lesson.JiaoshiBanji.isEmpty()) continue;
            }
            lesson.id = QString::number(nextId++).rightJustified(5, u'0');
            data.CourseAll.Insert(lesson);
            --left;
        }
    }
}

CCourseDoc& LargeTimetable() {
    return bench::OnceSchool([](CCourseDoc& d) {
        FillSampleSchool(d, SampleSize::kLarge, kRulesSeed);
        FillTimetable(d);
        d.CopyWorkingToReference();
        d.MutableSaved().CourseAll = d.MutableCurrent().CourseAll;
    });
}

// The lesson the user selected: one of the class's assignments, not yet placed.
jgCourseAll SelectedLesson(const CCourseDoc& doc, const QString& banji) {
    const DocTables& t = doc.current.tables;
    const jgTeacherXuanke a = t.TeacherXuanke.GetAtInBanjiOrder(t.TeacherXuanke.FindFirstByBanjiSubject(
        banji, t.GradeXuanke.ByClass()[t.GradeXuanke.FindClassFirst(banji)].subject));
    jgCourseAll lesson;
    lesson.type = LessonKind::kOrdinary;
    lesson.banji = a.banji;
    lesson.subject = a.subject;
    lesson.teacher = a.teacher;
    return lesson;
}

// The record the view keeps for a cell: its first lesson, or an empty cell.
jgCourseAll CellRecord(const CCourseDoc& doc, const QString& banji, Timeslice ts) {
    const int i = doc.current.CourseAll.FindFirstBanjiAt(banji, ts);
    if (i >= 0) return doc.current.CourseAll.GetAtInBanjiOrder(i);
    jgCourseAll empty;
    empty.banji = banji;
    empty.ts = ts;
    return empty;
}

void BM_MarkMoveTargets(benchmark::State& state) {
    CCourseDoc& doc = LargeTimetable();
    const QString banji = doc.current.tables.BanjiInfo.ById().first().id;
    const jgCourseAll selected = SelectedLesson(doc, banji);
    const QList<Timeslice>& cells = doc.current.tables.TimesliceInfo.Items();
    CourseCheck check(&doc);
    check.SeedRandom(kRulesSeed);
    int allowed = 0;
    for (auto _ : state) {
        allowed = 0;
        for (const Timeslice& ts : cells) {
            jgCourseAll source = selected;
            allowed += check.CheckMoveInClassTimetable(source, 1, nullptr, CellRecord(doc, banji, ts)) ==
                       QLatin1String("OK");
        }
        benchmark::DoNotOptimize(allowed);
    }
    state.counters["cells"] = cells.size();
    state.counters["allowed"] = allowed;
    state.counters["lessons"] = doc.current.CourseAll.Count();
}
BENCHMARK(BM_MarkMoveTargets)->Unit(benchmark::kMillisecond);

// One check-only move of the selected lesson into a morning or afternoon cell, onto an occupied cell
// (its lesson is taken out and put back) or onto a cell of the class without a lesson; an accepted
// move when there is one, for it runs every rule.
void BM_MoveCheck(benchmark::State& state) {
    const bool occupied = state.range(0) != 0;
    CCourseDoc& doc = LargeTimetable();
    CourseCheck check(&doc);
    QString banji;
    jgCourseAll selected;
    jgCourseAll target;
    bool found = false;
    for (const jgBanjiInfo& c : doc.current.tables.BanjiInfo.ById()) {
        selected = SelectedLesson(doc, c.id);
        for (const Timeslice& ts : doc.current.tables.TimesliceInfo.Items()) {
            const jgCourseAll cell = CellRecord(doc, c.id, ts);
            if ((cell.type != LessonKind::kNone) != occupied || (ts.part != 1 && ts.part != 2)) continue;
            jgCourseAll source = selected;
            target = cell;
            found = check.CheckMoveInClassTimetable(source, 1, nullptr, cell) == QLatin1String("OK");
            if (found) break;
        }
        if (found) break;
    }
    QString text;
    for (auto _ : state) {
        jgCourseAll source = selected;
        text = check.CheckMoveInClassTimetable(source, 1, nullptr, target);
        benchmark::DoNotOptimize(text);
    }
    state.SetLabel(text == QLatin1String("OK") ? "allowed" : "refused");
}
BENCHMARK(BM_MoveCheck)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quorvan

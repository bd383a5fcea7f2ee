// The engine's state, its run and the operations every pass shares: committing a lesson, the log,
// the best result and copying a result out.

#include "scheduler/course_paike.h"

#include <cmath>
#include <random>

#include "document/view_hints.h"
#include "scheduler/paike_texts.h"

namespace quorvan {

// The checker is pointed at the working document here; `doc` is owned for the engine's whole life,
// so that pointer stays valid until destruction.
CoursePaike::CoursePaike() : doc(std::make_unique<CCourseDoc>()) {
    InitRunState(run);
    check.document = doc.get();
    doc->ClearAllData();
    best_courses.RemoveAll();
}

CoursePaike::~CoursePaike() = default;

// Clearing before copying leaves nothing of the previous load behind; `existing_courses` then
// snapshots the copied lessons as they stand right after the load.
void CoursePaike::LoadFromDocument(const CCourseDoc& source) {
    doc->ClearAllData();
    doc->CopyFrom(source);
    existing_courses.RemoveAll();
    existing_courses = doc->current.CourseAll;
    // The kept rules in use and read limits come from the previous document's constraint tables,
    // so they are dropped once a new copy replaces them.
    ForgetRulesInUse();
}

void CoursePaike::SetBanjiList(const BanjiInfoSet& classes) {
    const QList<jgBanjiInfo>& now = banji_list.ById();
    const QList<jgBanjiInfo>& next = classes.ById();
    bool same = now.size() == next.size();
    // Selections count as the same only with equal length and equal ids position by position, so
    // {A,B} against {B,A} or {A,B,C} resets the best completion to 0.
    for (qsizetype i = 0; same && i < now.size(); ++i) same = now[i].id == next[i].id;
    if (!same) best_completion = 0.0;
    banji_list = classes;
}

void CoursePaike::StartRun() { StartRunState(run); }

void CoursePaike::Run() {
    // A set `seed` gives the same sequence every run; without it each run draws fresh entropy.
    random_.Seed(seed ? *seed : std::random_device{}());
    // The checker's seed comes from the engine's own generator, so a fixed `seed` also fixes the
    // checker's random choices.
    check.SeedRandom(random_.Next());

    run.running = 1;
    idsExhausted_ = false;
    run.ClearLog();
    AppendLog(PaikeText::kStart);
    AppendLog(PaikeText::kPreparing);

    ChushiHuaXuanke();
    AppendLog(PaikeText::TotalToPlace(run.total.load()));
    AppendLog(PaikeText::kReady);

    // Both early cases skip every pass but still reach the finish below, so the stop flag, elapsed
    // time and best result are always set.
    if (School().timeslice_info.IsEmpty()) {
        AppendLog(PaikeText::kNoTimeslices);
    } else if (run.total.load() < 1) {
        AppendLog(PaikeText::kNothingToPlace);
    } else {
        // The daytime chain: each pass only while no stop was asked.
        using Pass = void (*)(CoursePaike&);
        const Pass daytime[] = {
            [](CoursePaike& e) { e.PlaceGudingke(); },
            [](CoursePaike& e) { e.PlaceBanzhurenDaytime(); },
            [](CoursePaike& e) { e.PlaceBanzhurenZaodu(); },
            [](CoursePaike& e) { e.PlaceBanzhurenEvening(); },
            [](CoursePaike& e) { e.PlaceLiantang(); },
            [](CoursePaike& e) { e.PlaceZuhekeDaytime(); },
            [](CoursePaike& e) { e.PlaceHebankeDaytime(); },
            [](CoursePaike& e) { e.PlaceDanshuangkeDaytime(); },
            [](CoursePaike& e) { e.PlaceXuankeDaytime(); },
        };
        for (Pass pass : daytime) {
            // A stop request ends the rest of the chain; the pass already running decides for
            // itself when to return.
            if (Stopped()) break;
            pass(*this);
        }
        // Morning reading: called whatever the stop flag; each pass tests it itself.
        if (zaodu_mode != 0) {
            PlaceHebankeZaodu(1);
            PlaceDanshuangkeZaodu(1);
            PlaceXuankeZaodu(1);
        }
        PlaceZuhekeZaodu();
        PlaceHebankeZaodu(0);
        PlaceDanshuangkeZaodu(0);
        PlaceXuankeZaodu(0);
        // The evening chain.
        const Pass evening[] = {
            [](CoursePaike& e) { e.PlaceZuhekeEvening(); },
            [](CoursePaike& e) { e.PlaceHebankeEvening(); },
            [](CoursePaike& e) { e.PlaceDanshuangkeEvening(); },
            [](CoursePaike& e) { e.PlaceXuankeEvening(); },
        };
        for (Pass pass : evening) {
            if (Stopped()) break;
            pass(*this);
        }
        // This pass and the self-study pass can run after the evening chain stopped early; only
        // the latter tests the stop flag here.
        if (raise_success != 0) RaiseSuccessRate();
        if (!Stopped()) PlaceXuankeFinal();
        // The consecutive-period lessons are written back whatever the stop flag.
        for (int i = 0; i < liantang_courses.Count(); ++i)
            doc->ModifyCourse(liantang_courses.GetAtInIdOrder(i), 1);
    }

    AppendLog(PaikeText::kFinished);
    run.stop = 1;
    // The elapsed time and the best result are in place before the monitor can see the run ended.
    run.elapsed = run.stopwatch.ElapsedNanoseconds();
    // With total 0 and done 0 this is 0/0 = NaN and the best result stays as it was. Ties replace
    // the best: a second run at 45/50 = 0.9 replaces an earlier 0.9.
    const double completion = static_cast<double>(run.done.load()) / static_cast<double>(run.total.load());
    if (!std::isnan(completion) && completion >= best_completion) {
        best_courses = doc->added_courses;
        best_completion = completion;
    }
    run.running = 0;
}

// An empty id means no id is left: the lesson is not added, the run is asked to stop, and
// CountPlaced counts nothing from then on.
jgCourseAll CoursePaike::AddPlacedLesson(jgCourseAll lesson, int notify) {
    QString message;
    const QString id = doc->NewCourseId(&message);
    if (id.isEmpty()) {
        AppendLog(PaikeText::kIdsExhausted);
        run.stop = 1;
        idsExhausted_ = true;
        return lesson;
    }
    lesson.id = id;
    doc->AddCourse(notify, 0, lesson);
    return lesson;
}

void CoursePaike::AppendLog(const QString& text) { run.AppendLog(text); }

void CoursePaike::ResetBestResult() {
    best_completion = 0.0;
    best_courses.RemoveAll();
}

// After the copy the working document is reloaded from the target, so the next run starts from
// what was saved, and the best result no longer applies.
int CoursePaike::SaveThisResult(CCourseDoc& target) {
    const int added = target.AddCoursesKeepingIds(doc->added_courses, 1);
    LoadFromDocument(target);
    ResetBestResult();
    return added;
}

int CoursePaike::SaveBestResult(CCourseDoc& target) {
    const int added = target.AddCoursesKeepingIds(best_courses, 1);
    LoadFromDocument(target);
    ResetBestResult();
    return added;
}

}  // namespace quorvan

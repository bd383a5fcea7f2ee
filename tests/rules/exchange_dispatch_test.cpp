// The exchange of two cells of a class timetable, for every pair of lesson kinds, judged by what it does:
// which refusal the user reads (and which lesson it names, as the first or the second of its pair) and
// how the document's lessons stand afterwards.

#include <gtest/gtest.h>

#include <string>

#include "rules/exchange_fixture.h"

namespace quorvan {
namespace {

using namespace exchange_fixture;

// What is broken before the source cell (kP) and the target cell (kQ) of class 00101 are exchanged.
enum Probe {
    kAsItIs,
    kSourceLocked,
    kTargetLocked,
    kClassOffAtTarget,     // class 00101 may not have lessons at kQ
    kClassOffAtSource,     // nor at kP
    kTeacherBusyAtTarget,  // the source lesson's teacher teaches class 00103 at kQ
    kTeacherBusyAtSource,  // the target lesson's teacher teaches class 00103 at kP
    kReadingSelfStudy,     // the kind-4 lessons are of the morning-reading subject S03
    kProbeCount
};

// The lesson of class 00101 of each kind at `ts` (an empty cell for kind 0), and its course's lesson in
// 00102 too; `side` 1 or 2 gives the ids and the teacher of an ordinary lesson (T01, T02), a course's
// lessons have its teacher T03; `lock` locks them, `reading` gives a kind-4 lesson the subject S03.
jgCourseAll PlaceKind(Fixture& f, int kind, Timeslice ts, int side, bool lock, bool reading) {
    const char* const courseOf[] = {"", "", "H01", "D01", "", "Z01"};
    const char* const subjectOf[] = {"", "S01", "S02", "S01", reading ? "S03" : "S05", "S02"};
    jgCourseAll shown = EmptyCell("00101", ts);
    if (kind == LessonKind::kNone) return shown;
    const bool single = LessonKind::IsSingle(kind);
    const char* teacher = kind == LessonKind::kSelfStudy ? "" : !single ? "T03" : side == 1 ? "T01" : "T02";
    for (const char* banji : {"00101", "00102"}) {
        const bool shownClass = Q(banji) == QLatin1String("00101");
        if (!shownClass && single) continue;
        jgCourseAll c = Lesson("", banji, subjectOf[kind], teacher, kind, ts, courseOf[kind]);
        c.id = QStringLiteral("%1000%2").arg(side).arg(Q(banji).right(1));
        if (kind == LessonKind::kAlternate) c.ds = 1;
        c.lock = lock;
        Put(f.doc, {c});
        if (shownClass) shown = c;
    }
    return shown;
}

// The two cells of one pair of kinds in a fixture broken by `probe`.
struct Pair {
    Fixture f;
    jgCourseAll source, target;
    QList<jgCourseAll> before;

    Pair(int sourceKind, int targetKind, Probe probe) {
        AddHebanke(f.doc, "H01", "T03", "S02", {"00101", "00102"});
        AddDanshuangke(f.doc, "D01", {"00101", "00102"}, {{1, "T03", "S01"}, {2, "", "S05"}});
        AddZuheke(f.doc, "Z01", {"00101", "00102"}, {{"T03", "S02"}});
        source = PlaceKind(f, sourceKind, kP, 1, probe == kSourceLocked, probe == kReadingSelfStudy);
        target = PlaceKind(f, targetKind, kQ, 2, probe == kTargetLocked, probe == kReadingSelfStudy);
        if (probe == kClassOffAtTarget) f.T().banji_res_kepai.Add(Q("00101"), kQ);
        if (probe == kClassOffAtSource) f.T().banji_res_kepai.Add(Q("00101"), kP);
        if (probe == kTeacherBusyAtTarget && !source.teacher.isEmpty())
            PutOther(f, "00103", "S05", qPrintable(source.teacher), kQ);
        if (probe == kTeacherBusyAtSource && !target.teacher.isEmpty())
            PutOther(f, "00103", "S05", qPrintable(target.teacher), kP);
        before = AllLessons(f.doc);
    }
};

// The refusal reason a probe breaks (the teacher's where the probe breaks none: its answers are "OK" or
// texts of their own).
int ReasonOf(Probe probe) {
    switch (probe) {
        case kSourceLocked:
        case kTargetLocked:
            return CourseCheck::kReasonLocked;
        case kClassOffAtTarget:
        case kClassOffAtSource:
            return CourseCheck::kReasonBanjiSlot;
        default:
            return CourseCheck::kReasonTeacherBusy;
    }
}

// The answer of one probe, as one letter:
//   '=' "OK", and the exchange puts every lesson of the source cell (in every class of its course) at kQ
//       and every lesson of the target cell at kP, each keeping its id and every other field;
//   'S' / 's' the probe's refusal describing the source lesson as the first / the second lesson of its
//       pair check (the class refusals of a second lesson have a double blank after the class);
//   'T' / 't' the same of the target lesson;
//   'R' the refusal of a morning-reading subject outside the morning reading;
//   '!' the pair's own refusal text.
// A refusal leaves the document as it was.
QString ExpectedText(Pair& p, Probe probe, char code, const char* own) {
    const int reason = ReasonOf(probe);
    switch (code) {
        case '=':
            return QStringLiteral("OK");
        case 'R':
            return QStringLiteral("早读课只能安排在早读时段!");
        case 'S':
            return p.f.check.ExchangeReasonText(1, reason, p.source, p.target);
        case 's':
            return p.f.check.ExchangeReasonText(0, reason, p.target, p.source);
        case 'T':
            return p.f.check.ExchangeReasonText(1, reason, p.target, p.source);
        case 't':
            return p.f.check.ExchangeReasonText(0, reason, p.source, p.target);
        default:
            return Q(own);
    }
}

// The lessons of the two cells moved across, everything else as it was.
QList<jgCourseAll> Exchanged(const Pair& p) {
    QList<jgCourseAll> lessons = p.before;
    for (jgCourseAll& l : lessons) {
        if (l.banji == QLatin1String("00103")) continue;
        if (l.ts == kP) {
            l.ts = kQ;
        } else if (l.ts == kQ) {
            l.ts = kP;
        }
    }
    return lessons;
}

// The lessons' ids and cells, for a failure message.
std::string Cells(const QList<jgCourseAll>& lessons) {
    QStringList cells;
    for (const jgCourseAll& l : lessons) cells << l.id + u'@' + QString::number(l.ts.Code());
    return cells.join(u' ').toStdString();
}

struct Route {
    int source, target;
    const char* answers;  // one letter per probe
    const char* own = "";
};

TEST(ExchangeDispatch, EveryPairOfKindsAnswersAndExchangesByItsCheck) {
    // Source kind, target kind (0 empty, 1 ordinary, 2 merged-class, 3 alternate-week, 4 kind 4,
    // 5 combined), the answers to the probes in their order, and the pair's own refusal.
    const Route routes[] = {
        {0, 0, "!!!!!!!!", "都是空课!"},
        {0, 1, "==T=T=T="},
        {0, 2, "==T=T=T="},
        {0, 3, "==T=T=T="},
        {0, 4, "==T=T==="},
        {0, 5, "==T=T=T="},
        {1, 0, "=S=S=S=="},
        {1, 1, "=STStST="},
        {1, 2, "=STsTST="},
        {1, 3, "=STStST="},
        {1, 4, "=STStS=="},
        {1, 5, "=STStST="},
        {2, 0, "=S=S=S=="},
        {2, 1, "=STStST="},
        {2, 2, "!ST!!!!!", "不支持合班课与合班!"},
        {2, 3, "!!!!!!!!", "暂时不支持单双课对合班课"},
        {2, 4, "=STStS=="},
        {2, 5, "!!!!!!!!", "对不起,暂不支持组合课对合班课"},
        {3, 0, "=S=S=S=="},
        {3, 1, "=STsTST="},
        {3, 2, "!!!!!!!!", "暂时不支持单双课对合班课"},
        {3, 3, "!!!!!!!!", "暂时不支持单双课对单双课"},
        {3, 4, "=STsTS=R"},
        {3, 5, "!!!!!!!!", "暂时不支持单双课对组合课"},
        {4, 0, "=S=S===="},
        {4, 1, "=STsT=T="},
        {4, 2, "=STsT=T="},
        {4, 3, "=STSt=TR"},
        {4, 4, "=STSt==="},
        {4, 5, "=STsT=TR"},
        {5, 0, "=S=S=S=="},
        {5, 1, "=STsTST="},
        {5, 2, "!!!!!!!!", "对不起,暂不支持组合课对合班课"},
        {5, 3, "!!!!!!!!", "对不起,暂不支持组合课对单双周课"},
        {5, 4, "=STStS=R"},
        {5, 5, "!!!!!!!!", "对不起,暂不支持组合课对组合课"},
    };
    for (const Route& r : routes) {
        for (int probe = 0; probe < kProbeCount; ++probe) {
            SCOPED_TRACE(testing::Message() << "source kind " << r.source << ", target kind " << r.target
                                            << ", probe " << probe << " ('" << r.answers[probe] << "')");
            Pair p(r.source, r.target, Probe(probe));
            EXPECT_EQ(p.f.check.CheckSwapCells(p.source, p.target),
                      ExpectedText(p, Probe(probe), r.answers[probe], r.own));
            p.f.check.SwapInClassTimetable(0, p.source, p.target);
            const QList<jgCourseAll> expected = r.answers[probe] == '=' ? Exchanged(p) : p.before;
            EXPECT_TRUE(AllLessons(p.f.doc) == expected)
                << "lessons now " << Cells(AllLessons(p.f.doc)) << ", expected " << Cells(expected);
        }
    }
}

TEST(ExchangeDispatch, KindsOutsideTheRangeAreRefusedWithoutText) {
    Fixture f;
    jgCourseAll odd = Ordinary("00001", "00101", "S01", "T01", kP);
    odd.type = 6;
    const jgCourseAll ordinary = Ordinary("00002", "00101", "S02", "T02", kQ);
    EXPECT_EQ(f.check.CheckSwapCells(odd, ordinary), QString());
    EXPECT_EQ(f.check.CheckSwapCells(ordinary, odd), QString());
    odd.type = -1;
    EXPECT_EQ(f.check.CheckSwapCells(odd, EmptyCell("00101", kQ)), QString());
}

}  // namespace
}  // namespace quorvan

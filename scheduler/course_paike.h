#pragma once
// The automatic scheduling engine. It works on a private copy of the timetable document: a run
// prepares what remains to be placed for the selected classes (the work tables), then places lessons
// pass by pass in a fixed order (fixed lessons, head teachers, consecutive periods, combined,
// merged-class, alternate-week and ordinary lessons, morning reading, evening, the success-raising
// pass, self-study) under the placement rules of its checker, and keeps the most complete result of
// the runs made for one class selection. It never writes the caller's document: a result is copied
// out with SaveThisResult / SaveBestResult.
//
// A run executes on a worker thread; `run` is shared with a monitor (counters, flags, log). The
// working document, the work tables and the course sets belong to the worker while `run.running` is 1.
// Random draws come from the engine's own generator, seeded at the start of every run from `seed` when
// it is set (the run is then reproducible) and from the system's entropy otherwise.

#include <QHash>
#include <QList>
#include <QString>
#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "document/course_doc.h"
#include "model/text_numbers.h"
#include "platform/engine_random.h"
#include "platform/run_state.h"
#include "rules/course_check.h"
#include "scheduler/open_xuanke_table.h"
#include "scheduler/paike_types.h"
#include "scheduler/xuanke_pass_list.h"

namespace quorvan {

// Parts of the day as a set: bit p stands for part of day p.
enum PartMask : int {
    kZaoduPart = 1,      // morning reading
    kMorningPart = 2,    // morning
    kAfternoonPart = 4,  // afternoon
    kEveningPart = 8,    // evening
    kDaytimeParts = kMorningPart | kAfternoonPart,
    kAllParts = 15,
};
inline bool InParts(int parts, const Timeslice& ts) {
    return ts.part >= 0 && ts.part <= 3 && ((parts >> ts.part) & 1) != 0;
}

// One consecutive-period setting of a selected class while the consecutive-period pass works on it.
struct PAILIANTANGDATA {
    QString banji;
    QString teacher;  // the teacher under test while start cells are counted; empty in the records
    QString subject;
    QString hebanid;      // copied into each placed lesson (empty)
    QString danshuangid;  // copied into each placed lesson (empty)
    QString jiaoshi;      // room kind of the class-subject plan; empty when none
    int32_t blocks = 0;   // blocks still to place
    int32_t length = 0;   // periods per block
    int32_t slack = 0;    // counted start cells minus blocks * length
    int32_t type = 1;     // lesson kind: 4 for a self-study subject, else 1
};

// Which subject rules can refuse a class and subject anywhere: a rule without a record of its own
// allows, so the tests of the others need not be asked.
struct SubjectRulesInUse {
    bool slot = true;
    bool jiange = true;
    bool dayNum = true;
    bool weekKejie = true;
    bool weekWubie = true;
    bool quanxiao = true;
    bool dayHuchi = true;
    int limits = -1;  // the pair's record limits read for the run (CoursePaike::SubjectLimitsAt)
};

// The limits and marks of one class and subject, read once per run from the constraint tables: what
// the subject rules would look up at every cell and day. 0 stands for no record (no mark, no limit).
struct SubjectLimits {
    static constexpr int kDays = 8;   // days of the week 0 to 7; other days ask the tables
    static constexpr int kParts = 4;  // parts of day 0 to 3
    std::vector<int32_t> tag;         // restriction mark per school cell; empty: no mark anywhere
    std::vector<int32_t> kejieNum;    // weekly limit per school cell; empty: none
    std::array<int32_t, kParts> wubieNum{};
    std::array<int32_t, kDays> dayNum{};
    std::array<std::array<int32_t, kParts>, kDays> partNum{};  // per day, the part of day's maximum
};

// The same of one teacher: availability marks, weekly limits per slot and part of day, the longest run
// of periods per part of day and the daily maximums.
struct TeacherLimits {
    std::vector<int32_t> tag;       // per school cell; empty: no mark anywhere
    std::vector<int32_t> kejieNum;  // per school cell; empty: none
    std::array<int32_t, SubjectLimits::kParts> wubieNum{};
    std::array<int32_t, SubjectLimits::kParts> lianpaiMost{};
    std::array<int32_t, SubjectLimits::kDays> dayNum{};
    std::array<std::array<int32_t, SubjectLimits::kParts>, SubjectLimits::kDays> partNum{};
};

// What the counting subject rules read of one class and subject while the document stands still (the
// scoring of a pass list): its counts per day and part of day, read in one walk, and the school-wide
// limit's answers per school cell (-1: not asked yet). A null member leaves the rule to the checker.
struct SubjectCounts {
    const CourseAllSet::BanjiSubjectDays* days = nullptr;
    int8_t* quanxiaoOk = nullptr;
};

// Which teacher rules (besides "busy") can refuse a teacher anywhere, and which class rules a class.
struct TeacherRulesInUse {
    bool slot = true;
    bool lianpai = true;
    bool dayNum = true;
    bool weekKejie = true;
    bool weekWubie = true;
    bool huchi = true;
    int limits = -1;    // the teacher's record limits read for the run (CoursePaike::TeacherLimitsAt)
    int partners = -1;  // the teacher's exclusion partners read for the run, -1 when not read
};
struct BanjiRulesInUse {
    bool slot = true;
    bool huchi = true;
    int partners = -1;  // the class's exclusion partners read for the run, -1 when not read
    int open = -1;      // the class's open cells read for the run (CoursePaike::banjiOpen_), -1 when not read
};

// One scored combined course of the combined-course passes.
struct ZUHEKE_DOUBLE {
    jgzuheke course;
    double score = 0.0;
};

class CoursePaike {
  public:
    CoursePaike();
    ~CoursePaike();
    CoursePaike(const CoursePaike&) = delete;
    CoursePaike& operator=(const CoursePaike&) = delete;

    // ---- State ----

    double best_completion = 0.0;            // completion of the best run since the class selection changed
    CourseAllSet best_courses;               // that run's added lessons
    CourseAllSet liantang_courses;           // lessons placed by the consecutive-period passes in this run
    std::unique_ptr<CCourseDoc> doc;         // the private working document
    BanjiInfoSet banji_list;                 // the classes selected for the run
    OpenXuankeTable xuanke_left;             // open periods of the teacher assignments
    OpenXuankeTable zixi_left;               // open self-study periods (no teacher), per class and subject
    HebankeTable hebanke_left;               // merged-class courses with a selected class, periods left
    DanshuangkeTable danshuangke_left;       // alternate-week courses whose classes are all selected
    QList<jgSubjectLiantang> liantang_list;  // the consecutive-period settings
    ZuhekeTable zuheke_left;                 // combined courses with a selected class, periods left
    CourseCheck check;                       // bound to `doc`; its switches stay on
    CourseAllSet existing_courses;           // the working document's lessons right after the last load

    // Options (the scheduling dialog's controls).
    int teacher_day_mode = 1;      // 1 尽量连排, 3 随便
    int subject_day_mode = 1;      // 1 尽量连排, 3 随便
    int zaodu_mode = 1;            // 1 morning reading next to the first period, 0 随便
    int wanzixi_mode = 0;          // 1 evening self-study only with the same teacher and subject
    int limit_with_zaodu = 0;      // a teacher's daily maximum counts morning reading
    int limit_with_wanzixi = 0;    // a teacher's daily maximum counts the evening
    int speed = 1;                 // 0 正常, 1 稍快, 2 较快, 3 最快
    int keep_existing = 1;         // existing lessons are kept (and never moved)
    int raise_success = 1;         // run the success-raising pass
    int liantang_extra_check = 0;  // consecutive periods also obey the subjects' per-day maximums
    std::optional<uint32_t> seed;  // fixes the random draws of the next runs

    RunState run;

    // ---- Operations ----

    // Makes the working document a copy of `source` and takes its lessons as the existing lessons.
    void LoadFromDocument(const CCourseDoc& source);
    // Takes the selected classes; another selection resets the best completion.
    void SetBanjiList(const BanjiInfoSet& classes);
    // What the dialog's Start does to the run state before the worker starts: stopwatch restarted,
    // running 1, stop 0, changed 1, total 0, placed 0.
    void StartRun();
    // The run (on the worker thread).
    void Run();
    // Run preparation: the work tables and the run's total.
    void ChushiHuaXuanke();
    // Gives the lesson the next free lesson id and adds it to the working document; on id exhaustion
    // logs the failure, sets stop and returns the lesson unchanged.
    jgCourseAll AddPlacedLesson(jgCourseAll lesson, int notify);
    void AppendLog(const QString& text);
    // Copies into `target` every lesson of this run (SaveThisResult) or of the best run (SaveBestResult)
    // whose id the target's added lessons lack, announces 121, reloads and resets the best result.
    // Returns the number of lessons added.
    int SaveThisResult(CCourseDoc& target);
    int SaveBestResult(CCourseDoc& target);
    void ResetBestResult();

    // ---- Placement passes, in the run's order ----

    int PlaceGudingke();
    int PlaceGudingkeWithTeacher(const QString& subject, const QString& banji, Timeslice ts,
                                 const QString& jiaoshi);
    int PlaceGudingkeZixi(Timeslice ts, const QString& jiaoshi, const QString& banji, const QString& subject);

    void PlaceBanzhurenDaytime();
    void PlaceBanzhurenZaodu();
    void PlaceBanzhurenEvening();
    int PlaceBanzhurenLessons(const QString& banji, TimesliceSet list);
    int PlaceBanzhurenZaoduLessons(const QString& banji, TimesliceSet list);
    int PlaceBanzhurenEveningLessons(const QString& banji, TimesliceSet list);

    int PlaceLiantang();
    int PlaceLiantangBlocks(PAILIANTANGDATA& record);
    int PlaceZixiLiantangBlocks(PAILIANTANGDATA& record);
    int CanPlaceLiantangLesson(jgCourseAll& lesson, const PAILIANTANGDATA& record);
    int CanPlaceZixiLiantangLesson(jgCourseAll& lesson, const PAILIANTANGDATA& record);

    void PlaceZuhekeDaytime();
    void PlaceZuhekeEvening();
    void PlaceZuhekeZaodu();
    int PlaceZuhekeFromCandidates(jgzuheke& course, QList<TIMESLICE_INT>& list);
    int PlaceEveningZuhekeFromCandidates(jgzuheke& course, QList<TIMESLICE_INT>& list);
    int PlaceZaoduZuhekeFromCandidates(jgzuheke& course);
    int PlaceZuhekeLianpai(jgzuheke& course, QList<TIMESLICE_INT>& list);
    int PlaceEveningZuhekeLianpai(jgzuheke& course, QList<TIMESLICE_INT>& list);
    int PlaceZuhekeNextToTeacher(jgzuheke& course, QList<TIMESLICE_INT>& list);
    int PlaceEveningZuhekeNextToTeacher(jgzuheke& course, QList<TIMESLICE_INT>& list);
    int PlaceZuhekeWholeEvening(jgzuheke& course, QList<TIMESLICE_INT>& list);
    int CanPlaceZuheke(const jgzuheke& course, Timeslice ts, QList<jgCourseAll>* lessons);
    int CanPlaceEveningZuheke(const jgzuheke& course, Timeslice ts, QList<jgCourseAll>* lessons);
    int CanPlaceZaoduZuheke(const jgzuheke& course, Timeslice ts, QList<jgCourseAll>* lessons);
    void BuildZuhekeCandidates(const jgzuheke& course, QList<TIMESLICE_INT>& list);
    void BuildZuhekeEveningCandidates(const jgzuheke& course, QList<TIMESLICE_INT>& list);
    void BuildZuhekeZaoduCandidates(jgzuheke course, QList<TIMESLICE_INT>& list);

    void PlaceHebankeDaytime();
    void PlaceHebankeEvening();
    void PlaceHebankeZaodu(int adjoin);
    int PlaceHebankeCourseDaytime(const QString& id);
    int PlaceHebankeCourseEvening(const QString& id);
    int PlaceHebankeCourseZaodu(const QString& id);
    int PlaceHebankeCourseEveningBlock(const QString& id);
    int PlaceHebankeZaoduAdjoining(const QString& id);
    int HebankeFitsAt(jgCourseAll& lesson);

    void PlaceDanshuangkeDaytime();
    void PlaceDanshuangkeEvening();
    void PlaceDanshuangkeZaodu(int adjoin);
    int PlaceDanshuangkeLianpai(const QString& id, QList<TIMESLICE_INT>& list);
    int PlaceEveningDanshuangkeLianpai(const QString& id, QList<TIMESLICE_INT>& list);
    int PlaceDanshuangkeFromCandidates(const QString& id, QList<TIMESLICE_INT>& list);
    int PlaceEveningDanshuangkeFromCandidates(const QString& id, QList<TIMESLICE_INT>& list);
    int PlaceZaoduDanshuangkeFromCandidates(const QString& id);
    int PlaceZaoduDanshuangkeBeforeZhengke(const QString& id);
    int CanPlaceDanshuangke(jgCourseAll& lesson, QList<QString>& rooms);
    int CanPlaceEveningDanshuangke(jgCourseAll& lesson, QList<QString>& rooms);
    int CanPlaceZaoduDanshuangke(jgCourseAll& lesson, QList<QString>& rooms);
    void BuildDanshuangkeCandidates(const QString& id, QList<TIMESLICE_INT>& list);
    void BuildEveningDanshuangkeCandidates(const QString& id, QList<TIMESLICE_INT>& list);

    void PlaceXuankeDaytime();
    void PlaceXuankeEvening();
    void PlaceXuankeZaodu(int adjoin);
    int PlaceXuankeFromCandidates(jgTeacherXuanke& xuanke, QList<TIMESLICE_INT>& list);
    int PlaceXuankeLianpai(jgTeacherXuanke& xuanke, QList<TIMESLICE_INT>& list);
    int PlaceXuankeNextToTeacher(jgTeacherXuanke& xuanke, QList<TIMESLICE_INT>& list);
    int PlaceEveningNextToTeacher(jgTeacherXuanke& xuanke, QList<TIMESLICE_INT>& list);
    int PlaceEveningFromCandidates(jgTeacherXuanke& xuanke, QList<TIMESLICE_INT>& list);
    int PlaceWholeEvening(jgTeacherXuanke& xuanke, QList<TIMESLICE_INT>& list);
    int PlaceZaoduBeforeZhengke(jgTeacherXuanke& xuanke);
    int PlaceZaoduFromCandidates(jgTeacherXuanke& xuanke);
    int CanPlaceXuanke(jgCourseAll& lesson, int chooseRoom);
    int CanPlaceEveningXuanke(jgCourseAll& lesson);
    int CanPlaceZaoduXuanke(jgCourseAll& lesson);
    void BuildXuankeCandidates(const jgTeacherXuanke& xuanke, QList<TIMESLICE_INT>& list);
    void BuildEveningCandidates(const jgTeacherXuanke& xuanke, QList<TIMESLICE_INT>& list);
    void BuildZaoduCandidates(const jgTeacherXuanke& xuanke, QList<TIMESLICE_INT>& list);

    int PlaceWithChecks(jgCourseAll lesson);
    void RaiseSuccessRate();

    void PlaceXuankeFinal();
    int CanPlaceZixi(jgCourseAll& lesson);
    int PlaceZixiFromCandidates(jgTeacherXuanke entry);

    // ---- The subject rules as the passes ask them ----

    // The rules in use of a class and subject, with its limits read once for the run.
    const SubjectRulesInUse& SubjectRulesOf(const QString& banji, const QString& subject) const;
    // The limits read for the rules in use (null when the pair has none).
    const SubjectLimits* SubjectLimitsAt(const SubjectRulesInUse& use) const {
        return use.limits < 0 ? nullptr : &subjectLimits_[static_cast<size_t>(use.limits)];
    }
    // The subject rules that depend on the cell's day alone (spacing, daily maximum, daily exclusion)
    // and those that depend on the cell itself; with `counts`, the pair's counts per day and part of day
    // read in one walk take the place of the checker's counting.
    bool SubjectDayRulesOk(const QString& banji, const QString& subject, Timeslice ts, bool dayNums,
                           const SubjectRulesInUse& use, const SubjectCounts* counts = nullptr) const;
    bool SubjectCellRulesOk(const QString& banji, const QString& subject, Timeslice ts, bool dayNums,
                            bool quanxiao, const SubjectRulesInUse& use,
                            const SubjectCounts* counts = nullptr) const;

  private:
    // How a placement check treats the lesson's room.
    enum class RoomChoice {
        kKeep,  // test the room the lesson carries
        kDraw,  // choose a room of the plan's kind in random order
        kAny,   // only ask whether some room of the kind would do (scoring); the room stays empty
    };
    // Which of the three members of a family a routine is.
    enum class Band { kDaytime, kEvening, kZaodu };

    const DocData& Cur() const { return doc->current; }
    const jgSchoolInfo& School() const { return doc->current.SchoolInfo; }
    const QList<Timeslice>& SchoolCells() const { return doc->current.SchoolInfo.timeslice_info.Items(); }
    bool IsSchoolCell(const Timeslice& ts) const {
        return doc->current.SchoolInfo.timeslice_info.Contains(ts);
    }
    bool Stopped() const { return run.StopRequested(); }
    // Counts placed periods; nothing once a lesson could not be written for want of an id.
    void CountPlaced(int n) {
        if (!idsExhausted_) run.AddDone(n);
    }
    int NextRandom() { return random_.Next(); }
    // The kind of a subject of the current subject table; 0 for a missing subject.
    int SubjectKind(const QString& subject) const;
    // Periods of a part of day in the school record.
    int PeriodCount(int part) const { return School().GetPeriodCount(part); }
    // How many entries a sweep over n entries handles, by `speed`.
    int BatchSize(int n) const;
    // The room kind the class-subject plan names; empty when there is none.
    QString PlanRoomKind(const QString& banji, const QString& subject) const;

    // Rule groups (every order of the same tests gives the same answer). A rule whose table holds no
    // record of the class, teacher or subject allows, so the "in use" sets leave its test out; the sets
    // of a run are kept once asked (the constraint tables do not change during a run).
    BanjiRulesInUse BanjiRulesFor(const QString& banji) const;
    TeacherRulesInUse TeacherRulesFor(const QString& teacher) const;
    SubjectRulesInUse SubjectRulesFor(const QString& banji, const QString& subject) const;
    const BanjiRulesInUse& BanjiRulesOf(const QString& banji) const;
    const TeacherRulesInUse& TeacherRulesOf(const QString& teacher) const;
    void ForgetRulesInUse();
    // The index of a school cell in SchoolCells(), -1 for any other cell.
    int SchoolCellIndex(const Timeslice& ts) const;
    const TeacherLimits* TeacherLimitsAt(const TeacherRulesInUse& use) const {
        return use.limits < 0 ? nullptr : &teacherLimits_[static_cast<size_t>(use.limits)];
    }
    int ReadTeacherLimits(const QString& teacher, const TeacherRulesInUse& use) const;
    // Reads a class's or teacher's exclusion partners for the run when its exclusions are in use: their
    // index in exclusionPartners_, -1 when not in use.
    template <class Read>
    int ReadExclusionPartners(bool inUse, Read read) const;
    // The class (teacher) pair exclusions at a cell, from the partners read for the run where read.
    bool BanjiPartnersOk(const QString& banji, Timeslice ts, const BanjiRulesInUse& use) const;
    bool TeacherPartnersOk(const QString& teacher, Timeslice ts, const TeacherRulesInUse& use) const;
    int ReadSubjectLimits(const QString& banji, const QString& subject, const SubjectRulesInUse& use) const;
    // The class and subject's mark at the cell, as SubjectResKepai's GetTag answers it.
    int SubjectTag(const QString& banji, const QString& subject, const Timeslice& ts,
                   const SubjectRulesInUse& use) const;
    // Slot open, pair exclusion.
    bool BanjiRulesOk(const QString& banji, Timeslice ts, const BanjiRulesInUse& use) const;
    bool BanjiRulesOk(const QString& banji, Timeslice ts) const {
        return BanjiRulesOk(banji, ts, BanjiRulesOf(banji));
    }
    // All teacher rules but "busy".
    bool TeacherRulesOk(const QString& teacher, Timeslice ts, const TeacherRulesInUse& use) const;
    bool TeacherRulesOk(const QString& teacher, Timeslice ts) const {
        return TeacherRulesOk(teacher, ts, TeacherRulesOf(teacher));
    }
    // The subject rules: `dayNums` with the daily maximums, `quanxiao` with the school-wide limit.
    bool SubjectRulesOk(const QString& banji, const QString& subject, Timeslice ts, bool dayNums,
                        bool quanxiao, const SubjectRulesInUse& use) const;
    bool SubjectRulesOk(const QString& banji, const QString& subject, Timeslice ts, bool dayNums,
                        bool quanxiao) const {
        return SubjectRulesOk(banji, subject, ts, dayNums, quanxiao, SubjectRulesOf(banji, subject));
    }
    // A room of the kind is free, open and large enough for the class at the cell.
    bool RoomUsable(const QString& room, Timeslice ts, const QString& banji) const;
    // The first usable room of the kind in a random order; empty when none.
    QString DrawRoom(const QString& kind, Timeslice ts, const QString& banji);
    // Some room of the kind is usable.
    bool AnyRoomUsable(const QString& kind, Timeslice ts, const QString& banji) const;

    // Candidate lists. A mark group is 0 preferred (mark 1), 1 neutral (no mark, 0), 2 avoid (3),
    // -1 none (2, 4).
    static int MarkGroup(int mark);
    // The cells of the parts grouped by the class-subject mark, each group in random order; the list
    // holds the avoid group, the neutral group, then the preferred group.
    void BuildMarkList(const QString& banji, const QString& subject, int parts, QList<TIMESLICE_INT>& list);
    // The day blocks of a day sweep with stride (or in day order), then the cells of the days never
    // visited; stored so that a walk from the end meets them in trial order. `group` classifies a cell.
    template <class Group>
    void BuildStrideList(int n, bool dayOrder, int parts, Group group, QList<TIMESLICE_INT>& list);

    // Ordinary lessons: the class, the teacher, the subject and the room at the lesson's cell.
    bool BanjiFreeAt(const QString& banji, Timeslice ts, const BanjiRulesInUse& use) const;
    bool TeacherFreeAt(const QString& teacher, Timeslice ts, const TeacherRulesInUse& use) const;
    bool XuankeFits(jgCourseAll& lesson, RoomChoice room);
    void PlaceOrdinaryLesson(const jgCourseAll& lesson, jgTeacherXuanke& xuanke);
    // What the scoring of an ordinary pass reads of each assignment and what stays as it is through
    // the pass: the rules in use, the room kind of the class-subject plan with the class's head count,
    // and small numbers of its class, teacher, subject and room kind among the pass's assignments,
    // which index the per-cell answers of one scoring.
    struct XuankeEntryFacts {
        BanjiRulesInUse classUse;
        TeacherRulesInUse teacherUse;
        SubjectRulesInUse subjectUse;
        QString kind;
        int headCount = 0;
        int classSlot = 0;
        int teacherSlot = 0;
        int subjectSlot = 0;
        int kindSlot = -1;  // -1 without a room kind
    };
    struct XuankePassFacts {
        std::vector<XuankeEntryFacts> entries;  // by pass-list index
        int classes = 0;
        int teachers = 0;
        int subjects = 0;
        int kinds = 0;
    };
    void ReadXuankePassFacts(const XuankePassList& passList, XuankePassFacts& facts) const;
    void ScoreXuanke(const XuankePassList& passList, const XuankePassFacts& facts, int parts,
                     bool countMinusNum, QList<TEACHERXUANKE_DOUBLE>& scored, bool& stopped);
    void FillPassList(int subjectKind, TeacherXuankeTable& passList) const;
    template <class Handle>
    void XuankeSweeps(const TeacherXuankeTable& assignments, int parts, bool countMinusNum, Handle handle);
    void TryPlaceWithChecks(const jgCourseAll& lesson, jgTeacherXuanke& xuanke);

    // Head teachers.
    void PlaceBanzhurenPart(int parts, int subjectKind);
    int PlaceBanzhurenCandidates(const QString& banji, TimesliceSet& list, int subjectKind);
    void CommitBanzhurenLesson(const jgCourseAll& lesson);

    // Relaxed placement: the class timetable's move check (check only) accepts the lesson in the cell.
    bool MayPlaceInCell(jgCourseAll& lesson, const jgCourseAll& cell);

    // Consecutive periods.
    int PlaceLiantangRecord(PAILIANTANGDATA& record);
    int CountLiantangStarts(const PAILIANTANGDATA& record, int headCount);
    bool LiantangTeacherFor(const QString& banji, const QString& subject, Timeslice ts, int minNum,
                            QString* teacher) const;
    bool LiantangSubjectOk(const QString& banji, const QString& subject, Timeslice ts) const;

    // Blocks of adjacent periods shared by the passes: grows a block from a seed cell, upwards first
    // when the seed lies above (periods + roundUp) / 2 of its part of day, else downwards first, while
    // `left` is above 0. `accept` tests and commits one more cell; false ends that direction.
    template <class Accept>
    void GrowBlock(const Timeslice& seed, int roundUp, int& left, Accept accept);

    // Merged-class courses.
    int HebankeFits(jgCourseAll& lesson, RoomChoice room);
    void BuildHebankeTrialOrder(const jgHebankeT& course, int parts, QList<Timeslice>& trial);
    // One course's walk over its candidate cells: the course, what remains of it, the cells in trial
    // order and its lesson template. False when the course is no longer open.
    struct HebankeWalk {
        jgHebankeT course;
        int remaining = 0;
        QList<Timeslice> trial;
        jgCourseAll lesson;
    };
    bool StartHebankeWalk(const QString& id, int parts, HebankeWalk& walk);
    int PlaceHebankeCourseIn(const QString& id, int parts);
    void CommitHebankeCell(jgCourseAll& lesson, QList<jgCourseAll>* kept);
    QList<QString> HebankeClasses(const HebankeTable& table, const QString& id) const;
    template <class Place>
    void PlaceHebankeMostPeriodsFirst(int subjectKind, Place place);

    // The part-of-day set and the subject kind of a family member.
    static int PartsOfBand(Band band);
    static int KindOfBand(Band band);

    // Alternate-week courses.
    jgCourseAll DanshuangkeLesson(const QString& id) const;
    int DanshuangkeFits(const jgdanshuangke& course, jgCourseAll& lesson, QList<QString>& rooms, int parts);
    void BuildDanshuangkeList(const jgdanshuangke& course, int parts, QList<TIMESLICE_INT>& list);
    void CommitDanshuangkeCell(const jgdanshuangke& course, jgCourseAll& lesson, const QList<QString>& rooms,
                               QList<jgCourseAll>* block);
    // Lowers the course's open periods in the work table, removing it when none remain.
    void LowerDanshuangke(const QString& id, int n);
    int PlaceDanshuangkeBlocks(const QString& id, QList<TIMESLICE_INT>& list, int parts);
    int PlaceDanshuangkeSingles(const QString& id, QList<TIMESLICE_INT>& list, int parts);
    void PlaceDanshuangkePass(Band band, int adjoin);

    // Combined courses. `draw` chooses rooms in random order; without it in the kind order (scoring).
    // `planned`, when given, holds ZuhekePlanned(course): the grade plan's answers read once.
    int ZuhekeFits(const jgzuheke& course, Timeslice ts, QList<jgCourseAll>* lessons, Band band, bool draw,
                   const std::vector<char>* planned = nullptr);
    // Whether the grade plan holds each class with each member's subject, by member then class.
    std::vector<char> ZuhekePlanned(const jgzuheke& course) const;
    void BuildZuhekeList(const jgzuheke& course, int parts, QList<TIMESLICE_INT>& list);
    // Counts n placed cells of the course: the run's placed count, the work table and the course.
    void LowerZuheke(jgzuheke& course, int n);
    void PlaceZuhekeCell(jgzuheke& course, const QList<jgCourseAll>& lessons);
    int PlaceZuhekeFrom(jgzuheke& course, QList<TIMESLICE_INT>& list, Band band);
    int PlaceZuhekeRuns(jgzuheke& course, QList<TIMESLICE_INT>& list, Band band);
    int PlaceZuhekeNextTo(jgzuheke& course, QList<TIMESLICE_INT>& list, Band band);
    void PlaceZuhekePass(Band band);

    // Fixed lessons.
    QString DescribeMark(int form, const QString& banji, const QString& subject, const QString& teacher,
                         const QString& jiaoshi, Timeslice ts) const;
    QList<QString> FixedRoomCandidates(const QString& jiaoshi);
    QString FirstFixedRoom(const QList<QString>& candidates, Timeslice ts, const QString& banji) const;
    // Commits the lesson of `source` (its class, subject, teacher) and counts it down in `left`.
    void CommitFixedLesson(const jgTeacherXuanke& source, int type, Timeslice ts, const QString& room,
                           OpenXuankeTable& left);

    // Self-study.
    bool ZixiFits(jgCourseAll& lesson, bool chooseRoom);

    // The rules in use and the room kind of the last (class, subject, teacher) the ordinary check
    // asked: the candidate walks ask one lesson at many cells in a row. The constraint tables do not
    // change during a run; preparation empties the memo.
    struct XuankeRulesMemo {
        QString banji, subject, teacher;
        bool valid = false;
        BanjiRulesInUse banjiRules;
        TeacherRulesInUse teacherRules;
        SubjectRulesInUse subjectRules;
        QString roomKind;
    };
    const XuankeRulesMemo& XuankeRulesOf(const jgCourseAll& lesson);

    EngineRandom random_;
    bool idsExhausted_ = false;
    XuankeRulesMemo xuankeMemo_;
    // The class, teacher and subject texts the rule look-ups met, numbered densely as met: the rules in
    // use are kept by number, read once per run.
    mutable TextNumbers ruleTexts_;
    mutable std::vector<int32_t> banjiRulesAt_;  // by text number: index in banjiRules_, -1 unread
    mutable std::vector<int32_t> teacherRulesAt_;
    mutable std::vector<std::vector<int32_t>> subjectRulesAt_;  // by class number, then subject number
    mutable std::deque<BanjiRulesInUse> banjiRules_;  // a deque: the references handed out stay valid
    mutable std::deque<TeacherRulesInUse> teacherRules_;
    mutable std::deque<SubjectRulesInUse> subjectRules_;
    mutable std::vector<SubjectLimits> subjectLimits_;
    mutable std::vector<TeacherLimits> teacherLimits_;
    mutable std::vector<CourseCheck::ExclusionPartners> exclusionPartners_;  // classes' and teachers'
    mutable std::vector<std::vector<int8_t>> banjiOpen_;  // per class read, per school cell: 1 when open

    mutable std::vector<int16_t> cellOfCode_;  // school cell index by cell code; built when first asked
};

}  // namespace quorvan

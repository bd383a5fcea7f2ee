#pragma once
// The placement rule checker. One checker is bound to one document and answers, for the document's
// current data, whether a lesson may stand in a cell of a class timetable and whether two cells may be
// exchanged; when not, it answers why. Every check returns exactly "OK" when allowed and a refusal text
// otherwise (callers treat any other text, the empty one included, as a refusal). The checks compute
// their answer from reason codes and build a text only after a refusal.
//
// The 18 switches turn single rules on and off (all on after construction). The constraint tests are
// public: the scheduling engine calls them directly. A checker is used by one thread at a time, and
// nothing else may use its document during a call: a move check takes the lessons of the target cell
// out of the document while it runs and puts them back before it returns.

#include <QList>
#include <QString>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <utility>
#include <vector>

#include "model/course_all.h"
#include "model/course_all_set.h"
#include "model/timeslice.h"
#include "platform/engine_random.h"
#include "platform/stopwatch.h"

namespace quorvan {

class CCourseDoc;
struct DocData;

// The answer of every check that lets the lesson stand where it would go.
inline QString OkText() { return QStringLiteral("OK"); }
// The refusal of an exchange or swap of a cell with itself.
inline QString SameCellText() { return QStringLiteral("同一节课!"); }

// The record a cell of one class's (or, with `by_teacher`, one teacher's) timetable stands for in the
// checks: its first lesson there, else an empty cell at that timeslice (of that class).
jgCourseAll ShownCellRecord(const CourseAllSet& lessons, bool by_teacher, const QString& key, Timeslice ts);

class CourseCheck {
  public:
    // Reason codes of refusals (the texts are those of FailureReasonText and FailureReasonTextShort).
    enum Reason : int {
        kReasonFixed = 0,             // the lesson is a fixed lesson
        kReasonSubjectSlot = 1,       // the subject may not be scheduled at the timeslice
        kReasonSubjectDayNum = 2,     // the subject's per-day limit of the class
        kReasonSubjectQuanxiao = 3,   // the subject's school-wide simultaneous limit
        kReasonSubjectKejieNum = 4,   // the subject's weekly limit in the (part of day, period) slot
        kReasonSubjectWubieNum = 5,   // the subject's weekly limit in the part of day
        kReasonBanjiBusy = 6,         // the class already has a lesson
        kReasonTeacherSlot = 7,       // the teacher may not be scheduled at the timeslice
        kReasonTeacherDayNum = 8,     // the teacher's per-day limit
        kReasonBothEmpty = 9,         // both cells are empty
        kReasonTeacherBusy = 10,      // the teacher already teaches at the timeslice
        kReasonTeacherKejieNum = 11,  // the teacher's weekly limit in the (part of day, period) slot
        kReasonTeacherWubieNum = 12,  // the teacher's weekly limit in the part of day
        kReasonRoomBusy = 13,         // the room is taken
        kReasonRoomTooSmall = 14,     // the room is too small for the class
        kReasonTeacherHuchi = 15,     // an excluded teacher teaches at the timeslice
        kReasonSubjectDayHuchi = 16,  // a subject excluded on the same day is taught that day
        kReasonNoRoom = 17,           // no suitable room
        kReasonLocked = 18,           // the lesson is locked
        kReasonBanjiSlot = 19,        // the class may not be scheduled at the timeslice
        kReasonSubjectJiange = 20,    // spacing in days of the subject
        kReasonTeacherLianpai = 21,   // the teacher's consecutive-period limit
        kReasonBanjiHuchi = 22,       // an excluded class has a lesson at the timeslice
        kReasonChangdiSlot = 23,      // the venue may not be scheduled at the timeslice
    };
    // What a rule answers when it allows.
    static constexpr int kPassed = -1;

    static constexpr int kSwitchCount = 18;

    CourseCheck();
    explicit CourseCheck(CCourseDoc* doc) : CourseCheck() { document = doc; }

    // ---- The checker itself ----

    CCourseDoc* document = nullptr;  // not owned; set by the owner before the first check
    Stopwatch stopwatch;             // started at construction

    // The switches, 0 off, non-zero on, in the order of the parameter dialog's block.
    int32_t check_subject_week_wubie_num = 1;  // 科目午别全周节数, reason 5
    int32_t check_subject_week_kejie_num = 1;  // 科目课节全周节数, reason 4
    int32_t check_subject_day_num = 1;         // 科目每天节数, reason 2
    int32_t check_subject_kepai = 1;           // 科目是否可排, reason 1
    int32_t check_subject_day_huchi = 1;       // 科目每天互斥, reason 16
    int32_t check_subject_quanxiao = 1;        // 科目同时节数, reason 3
    int32_t check_teacher_kepai = 1;           // 教师是否可排, reason 7
    int32_t check_teacher_day_num = 1;         // 教师每天节数, reason 8
    int32_t check_teacher_week_kejie_num = 1;  // 教师课节全周节数, reason 11
    int32_t check_teacher_week_wubie_num = 1;  // 教师午别全周节数, reason 12
    int32_t check_teacher_kejie_huchi = 1;     // 教师每节课互斥, reason 15
    int32_t check_lock = 1;                    // 检测课程锁定, reason 18
    int32_t check_banji_kepai = 1;             // 班级是否可排, reason 19
    int32_t check_banji_huchi = 1;             // 班级互斥, reason 22
    int32_t check_subject_jiange_daynum = 1;   // 科目间隔天数, reason 20
    int32_t check_teacher_liangpai = 1;        // 教师连排节数, reason 21
    int32_t check_guding = 1;                  // 检测固定课(一定排), reason 0
    int32_t check_changdi_kepai = 1;  // 场地是否可排: excluded venues are skipped or refused (23)

    // The whole block of switches at once, in the order above (the parameter dialog's block).
    void SetSwitches(const int32_t (&block)[kSwitchCount]);
    void GetSwitches(int32_t (&block)[kSwitchCount]) const;
    // Every switch to `value` (1 on, 0 off).
    void SetAllSwitches(int32_t value);
    // The parameter dialog's caption of switch `index` (0 to 17); empty outside.
    static QString SwitchCaption(int index);

    // Room orders drawn at random come from this generator; fix its seed to reproduce them.
    void SeedRandom(uint32_t seed) { random_.Seed(seed); }
    EngineRandom& Random() { return random_; }

    // ---- Reason texts ----

    // The text of a refused exchange (long form) or placement (short form) for reason `code` over two
    // lessons; `describe_first` non-zero describes the first lesson, 0 the second. Names come from the
    // current data; a missing record gives an empty name, an unknown code the empty text.
    QString FailureReasonText(int describe_first, int code, jgCourseAll first, jgCourseAll second) const;
    QString FailureReasonTextShort(int describe_first, int code, jgCourseAll first, jgCourseAll second) const;

    // ---- Constraint tests ----
    // Each answers 1 or 0 from the current data and changes nothing. "Ok" and "Open" tests answer 1
    // when allowed, "Busy" tests 1 when busy. Limits allow while the count before the lesson is below
    // the limit; a limit of 0 or a missing record means no limit (except SubjectQuanxiaoOk, where 0
    // refuses).

    int IsBanjiBusy(const QString& banji, Timeslice ts) const;
    int IsBanjiSlotOpen(const QString& banji, Timeslice ts) const;
    int IsTeacherBusy(const QString& teacher, Timeslice ts) const;
    // Busy for one week side (1 single, 2 double): alternate-week lessons of the other side only leave
    // the teacher (room) free.
    int IsTeacherBusyInWeek(const QString& teacher, Timeslice ts, int ds) const;
    int IsTeacherSlotOpen(const QString& teacher, Timeslice ts) const;
    // An empty room id counts as busy.
    int IsJiaoshiBanjiBusy(const QString& room, Timeslice ts) const;
    int IsJiaoshiBanjiBusyInWeek(const QString& room, Timeslice ts, int ds) const;
    // The room's capacity is at least the class's head count (a missing record counts 0).
    int JiaoshiBanjiFitsBanji(const QString& room, const QString& banji) const;
    int IsChangdiSlotOpen(const QString& room, Timeslice ts) const;
    int IsSubjectSlotOpen(const QString& banji, const QString& subject, Timeslice ts) const;
    int TeacherWubieDayNumOk(const QString& teacher, Timeslice ts) const;
    int TeacherDayNumOk(const QString& teacher, Timeslice ts, int with_zaodu, int with_evening) const;
    int TeacherWeekKejieNumOk(const QString& teacher, Timeslice ts) const;
    int TeacherWeekWubieNumOk(const QString& teacher, Timeslice ts) const;
    int TeacherLianpaiOk(const QString& teacher, Timeslice ts) const;
    // As TeacherLianpaiOk, the cell `ignored` counting as free (the cell the teacher's lesson vacates).
    int TeacherLianpaiOkExcept(const QString& teacher, Timeslice ignored, Timeslice ts) const;
    int TeacherHuchiOk(const QString& teacher, Timeslice ts) const;
    int BanjiHuchiOk(const QString& banji, Timeslice ts) const;
    // The pair exclusions of a class (a teacher) read once: the other member and the cell of each
    // record naming it, first those naming it first. The partners' answer at a cell is the one
    // BanjiHuchiOk (TeacherHuchiOk) gives while the exclusion records stay as read.
    struct ExclusionPartner {
        QString partner;
        Timeslice ts;
    };
    using ExclusionPartners = std::vector<ExclusionPartner>;
    ExclusionPartners BanjiHuchiPartners(const QString& banji) const;
    ExclusionPartners TeacherHuchiPartners(const QString& teacher) const;
    int BanjiPartnersFree(const ExclusionPartners& partners, Timeslice ts) const;
    int TeacherPartnersFree(const ExclusionPartners& partners, Timeslice ts) const;
    int SubjectWubieDayNumOk(const QString& banji, const QString& subject, Timeslice ts) const;
    int SubjectDayNumOk(const QString& banji, const QString& subject, int day) const;
    int SubjectWeekKejieNumOk(const QString& banji, const QString& subject, Timeslice ts) const;
    int SubjectWeekWubieNumOk(const QString& banji, const QString& subject, Timeslice ts) const;
    int SubjectDayHuchiOk(const QString& banji, const QString& subject, Timeslice ts) const;
    // The counting halves of the four subject limits above, for a limit the caller has read from the
    // same record (0: no limit); the scheduler reads its limits once per run.
    int SubjectWubieDayCountOk(const QString& banji, const QString& subject, Timeslice ts, int limit) const;
    int SubjectDayCountOk(const QString& banji, const QString& subject, int day, int limit) const;
    int SubjectWeekKejieCountOk(const QString& banji, const QString& subject, Timeslice ts, int limit) const;
    int SubjectWeekWubieCountOk(const QString& banji, const QString& subject, Timeslice ts, int limit) const;
    // Likewise the counting halves of the teacher limits (for the consecutive periods, at most `most`
    // in a run; below 1: no limit).
    int TeacherWubieDayCountOk(const QString& teacher, Timeslice ts, int limit) const;
    int TeacherDayCountOk(const QString& teacher, Timeslice ts, int with_zaodu, int with_evening,
                          int limit) const;
    int TeacherWeekKejieCountOk(const QString& teacher, Timeslice ts, int limit) const;
    int TeacherWeekWubieCountOk(const QString& teacher, Timeslice ts, int limit) const;
    int TeacherLianpaiRunOk(const QString& teacher, Timeslice ignored, Timeslice ts, int most) const;
    int SubjectJiangeOk(const QString& banji, const QString& subject, Timeslice ts) const;
    // As SubjectJiangeOk at `target`, leaving out the source day when the lesson moving from `source`
    // is the class's only lesson of the subject that day.
    int SubjectJiangeOkExcept(const QString& banji, const QString& subject, Timeslice source,
                              Timeslice target) const;
    // `extra`: lessons of the subject at the timeslice not yet in the lesson set.
    int SubjectQuanxiaoOk(const QString& subject, Timeslice ts, int extra) const;
    // 1 when the teacher has a lesson in the period next to the timeslice (the scheduler's preference).
    int TeacherHasNeighbourLesson(const QString& teacher, Timeslice ts) const;
    // 1 when the class and subject carry the restriction "must" (tag 2) at the timeslice: a lesson
    // standing there is a fixed lesson.
    int IsFixedLessonSlot(const QString& banji, const QString& subject, Timeslice ts) const;

    // ---- Moves into a cell of a class timetable ----
    // `source` is the lesson to place (its kind decides the path); `target` the record of the clicked
    // cell, whose timeslice is the target. `restore` non-zero: a check-only run, which leaves the
    // document as it was (its lessons with their ids and fields, the added-lessons set, the modified
    // flag; no hint); a refused run does the same. Only the room order among lessons without a room
    // in the target cell, which its key cannot tell apart, may come back in another order. `out`, when
    // given, is emptied and on "OK" receives the lessons to add. The checks write the target
    // timeslice, the chosen room and (kind 4) the kind into `source`. A lesson of kind 2, 3 or 5
    // whose course is missing is refused with MissingCourseText.

    QString CheckMoveInClassTimetable(jgCourseAll& source, int restore, QList<jgCourseAll>* out,
                                      jgCourseAll target);
    QString CheckMoveOrdinary(jgCourseAll& source, QList<jgCourseAll>* out, jgCourseAll target);  // kind 1
    QString CheckMoveZixi(jgCourseAll& source, QList<jgCourseAll>* out, jgCourseAll target);      // kind 4
    QString CheckMoveHebanke(jgCourseAll& source, QList<jgCourseAll>* out, jgCourseAll target);   // kind 2
    QString CheckMoveDanshuangke(jgCourseAll& source, QList<jgCourseAll>* out,
                                 jgCourseAll target);                                          // kind 3
    QString CheckMoveZuheke(QList<jgCourseAll>* out, jgCourseAll source, jgCourseAll target);  // kind 5
    // Runs the move check and, on "OK", takes the target cell's occupants out for good and adds the
    // new lessons (ids allocated where missing); with `notify` announces hint 123. Returns the
    // check's text.
    QString PlaceLesson(int notify, jgCourseAll source, jgCourseAll target);

    // ---- Alternate-week lessons of one class into a kind-4 or an empty cell ----

    // `first`: an alternate-week lesson D; `second`: the kind-4 lesson of the same class in the other cell.
    QString CheckSwapZixiDanshuangke(jgCourseAll first, jgCourseAll second);
    // `first`: an alternate-week lesson; `second`: an empty cell of the same class (timeslice only).
    QString CheckMoveDanshuangkeToEmpty(jgCourseAll first, jgCourseAll second);

    // ---- Rule steps shared by the exchange checks ----
    // One rule applied to lesson `x` moving from its own cell (x.ts, the vacated cell) to `target`.
    // Steps gated by a switch pass while it is off; T3 and R1 always apply. The "Half" and "Day" steps
    // are the part-of-day and the whole-day parts of the per-day limits.
    enum class RuleStep {
        kLock,             // L   lesson locked                                      18
        kBanjiSlot,        // CS  class not schedulable at the target                19
        kBanjiHuchi,       // CX  class exclusion                                    22
        kTeacherSlot,      // T1  teacher not schedulable                            7
        kTeacherLianpai,   // T2  consecutive periods, the vacated cell left out     21
        kTeacherBusy,      // T3  teacher busy (always)                              10
        kTeacherDayHalf,   // T4  per part of day (skipped on the same day and part) 8
        kTeacherDayWhole,  // T4  per day (only on another day)                      8
        kTeacherKejie,     // T5  weekly per period (skipped in the same slot)       11
        kTeacherWubie,     // T6  weekly per part of day (skipped in the same part)  12
        kTeacherHuchi,     // T7  teacher exclusion                                  15
        kFixed,            // F   fixed lesson at its own cell                       0
        kSubjectSlot,      // S1  subject not schedulable                            1
        kSubjectJiange,    // S2  spacing in days, the vacated cell left out         20
        kSubjectDayHalf,   // S3  per part of day (skipped on the same day and part) 2
        kSubjectDayWhole,  // S3  per day (only on another day)                      2
        kSubjectQuanxiao,  // S4  simultaneity (only into another cell)              3
        kSubjectKejie,     // S5  weekly per period (skipped in the same slot)       4
        kSubjectWubie,     // S6  weekly per part of day (skipped in the same part)  5
        kSubjectDayHuchi,  // S7  daily exclusion (skipped on the same day)          16
        kRoomBusy,         // R1  room busy (always)                                 13
        kChangdiSlot,      // R2  venue not schedulable                              23
    };
    // The reason code of the step's refusal, or kPassed.
    int StepReason(RuleStep step, const jgCourseAll& x, Timeslice target) const;
    // The first refusal of the steps, in the order given, or kPassed.
    int StepsReason(std::span<const RuleStep> steps, const jgCourseAll& x, Timeslice target) const;
    int StepsReason(std::initializer_list<RuleStep> steps, const jgCourseAll& x, Timeslice target) const {
        return StepsReason(std::span<const RuleStep>(steps.begin(), steps.size()), x, target);
    }
    // The teacher group (T1, T2, T4, T5, T6, T7: every teacher rule but the busy test), the subject
    // block (S1 to S7) and the room test (R1, R2).
    static constexpr RuleStep kTeacherGroup[] = {
        RuleStep::kTeacherSlot,     RuleStep::kTeacherLianpai, RuleStep::kTeacherDayHalf,
        RuleStep::kTeacherDayWhole, RuleStep::kTeacherKejie,   RuleStep::kTeacherWubie,
        RuleStep::kTeacherHuchi,
    };
    static constexpr RuleStep kSubjectGroup[] = {
        RuleStep::kSubjectSlot,     RuleStep::kSubjectJiange,   RuleStep::kSubjectDayHalf,
        RuleStep::kSubjectDayWhole, RuleStep::kSubjectQuanxiao, RuleStep::kSubjectKejie,
        RuleStep::kSubjectWubie,    RuleStep::kSubjectDayHuchi,
    };
    static constexpr RuleStep kRoomGroup[] = {RuleStep::kRoomBusy, RuleStep::kChangdiSlot};
    // The part-of-day rule of a subject's kind at a part of day: the empty text when it passes, else
    // "正课只能安排在上午或下午时段!", "早读课只能安排在早读时段!" or "晚自习只能安排在晚上时段!".
    QString SubjectKindRuleText(const QString& subject, int part) const;
    // The refusal text of an exchange rule: the long form, the short form for reason 21.
    QString ExchangeReasonText(int describe_first, int code, const jgCourseAll& first,
                               const jgCourseAll& second) const;
    // The refusal of a lesson of kind 2, 3 or 5 whose special course is not in the current data (or
    // has no class or no lesson entry): such a lesson is never placed or moved.
    static QString MissingCourseText(int kind);

    // ---- Exchanges of two cells and the teacher timetable ----
    // In a pair check the first lesson moves into the second's cell and the second into the first's;
    // an empty cell is a record of kind 0 carrying the cell's timeslice. The checks only read the
    // document. A lesson of kind 2, 3 or 5 whose course is gone, lists no class, or lists a class
    // without the course's lesson in its cell is refused with MissingCourseText.

    // The exchange check of a class timetable: chooses the pair check by the kinds of the source and
    // the target cell and passes them in the order it expects. Two empty cells: "都是空课!".
    QString CheckSwapCells(jgCourseAll source, jgCourseAll target);
    // Ordinary lessons: with another ordinary lesson, with a kind-4 lesson, into an empty cell.
    QString CheckSwapOrdinary(jgCourseAll first, jgCourseAll second);
    QString CheckSwapOrdinaryZixi(jgCourseAll first, jgCourseAll second);
    QString CheckMoveOrdinaryToEmpty(jgCourseAll first, jgCourseAll second);
    // Merged-class lessons (always passed first, the ordinary one excepted) and kind-4 lessons.
    QString CheckSwapHebankeWithCell(jgCourseAll first, jgCourseAll second);
    QString CheckMoveHebankeToEmpty(jgCourseAll first, jgCourseAll second);
    QString CheckSwapOrdinaryHebanke(jgCourseAll first, jgCourseAll second);
    QString CheckSwapHebanke(jgCourseAll first, jgCourseAll second);
    QString CheckSwapZixi(jgCourseAll first, jgCourseAll second);
    QString CheckMoveZixiToEmpty(jgCourseAll first, jgCourseAll second);
    // Alternate-week lessons: `first` the alternate-week lesson, checked class by class of its course.
    QString CheckSwapDanshuangke(jgCourseAll first, jgCourseAll second);
    QString CheckSwapOrdinaryDanshuangke(jgCourseAll first, jgCourseAll second);
    // An alternate-week lesson against a kind-4 lesson of another cell: the class of the kind-4
    // lesson (CheckSwapZixiDanshuangke), then every other class of the course, which the exchange
    // moves as well.
    QString CheckSwapZixiDanshuangkeInClasses(jgCourseAll danshuangke, jgCourseAll zixi);
    // Combined lessons: `first` the combined lesson, checked class by class of its course; the pair
    // checks of one class take the course record.
    QString CheckSwapZuheke(jgCourseAll first, jgCourseAll second);
    QString CheckSwapOrdinaryZuheke(const struct jgzuheke& course, jgCourseAll first, jgCourseAll second);
    QString CheckSwapZuhekeZixi(const struct jgzuheke& course, jgCourseAll first, jgCourseAll second);
    QString CheckMoveZuhekeToEmpty(jgCourseAll first, jgCourseAll second);

    // Checks the exchange again and, on "OK", moves the lessons of both cells (for a lesson of kind
    // 2, 3 or 5 in every class of its course) through the document's lesson operations, without
    // hints; then with `notify` announces hint 123 once. Lessons keep every field but the timeslice.
    void SwapInClassTimetable(int notify, jgCourseAll source, jgCourseAll target);

    // The teacher timetable: only ordinary lessons and empty cells are exchanged there.
    QString CheckTeacherAdjust(jgCourseAll source, jgCourseAll target);
    QString CheckTeacherMoveToEmpty(jgCourseAll lesson, jgCourseAll empty);
    QString CheckTeacherSwapOrdinary(jgCourseAll source, jgCourseAll target);
    // Performs an exchange that CheckTeacherAdjust has answered "OK" for, without checking it again.
    void SwapInTeacherTimetable(int notify, jgCourseAll source, jgCourseAll target);

    // 1 when the two lessons agree in every field (the cell by its code), else 0.
    static int IsSameLesson(const jgCourseAll& x, const jgCourseAll& y);
    // 1 when a member lesson (entry) of the course has the subject / is taught by the teacher.
    static int HasSubject(const struct jgzuheke& course, const QString& subject);
    static int HasSubject(const struct jgdanshuangke& course, const QString& subject);
    static int HasTeacher(const struct jgdanshuangke& course, const QString& teacher);

  private:
    // How the steps of an exchange are applied to a pair: to the first lesson (into the second's
    // cell), to the second (into the first's cell), or to both, step by step, the first before the second.
    enum class PairSide { kFirst, kSecond, kBoth };
    // The refusal text of the first step that refuses, or the empty text when all pass.
    QString PairStepsText(std::span<const RuleStep> steps, PairSide side, const jgCourseAll& first,
                          const jgCourseAll& second) const;
    QString PairStepsText(std::initializer_list<RuleStep> steps, PairSide side, const jgCourseAll& first,
                          const jgCourseAll& second) const {
        return PairStepsText(std::span<const RuleStep>(steps.begin(), steps.size()), side, first, second);
    }
    // Every teacher rule (T1 to T7, the busy test included), and the lock and class rules (L, CS, CX).
    static constexpr RuleStep kTeacherBlock[] = {
        RuleStep::kTeacherSlot,    RuleStep::kTeacherLianpai,  RuleStep::kTeacherBusy,
        RuleStep::kTeacherDayHalf, RuleStep::kTeacherDayWhole, RuleStep::kTeacherKejie,
        RuleStep::kTeacherWubie,   RuleStep::kTeacherHuchi,
    };
    static constexpr RuleStep kClassSteps[] = {RuleStep::kLock, RuleStep::kBanjiSlot, RuleStep::kBanjiHuchi};
    // The room test (R1, R2) of a lesson with a room; none for a lesson without one.
    static std::span<const RuleStep> RoomSteps(const jgCourseAll& lesson);
    // The rooms of an exchange: each lesson whose room is not empty and not the other's is tested
    // (R1, R2) in the other's cell, the first lesson first.
    QString SwapRoomsText(const jgCourseAll& first, const jgCourseAll& second) const;
    // An ordinary lesson with an ordinary lesson, or (`zixi`) with a kind-4 lesson.
    QString OrdinaryPairText(const jgCourseAll& first, const jgCourseAll& second, bool zixi) const;
    // The first lesson of the class in the cell (class order), or an empty record (kind 0) carrying
    // the class and the cell; every lesson of the class in the cell, in class order.
    jgCourseAll BanjiLessonAt(const QString& banji, Timeslice ts) const;
    QList<jgCourseAll> BanjiLessonsAt(const QString& banji, Timeslice ts) const;
    // One class of a course that moves from the cell of `course_cell` to the cell of `partner`: the
    // class's first lesson in the course's cell (`own`) and its lesson or an empty record in the
    // partner's cell (`other`); false when the class has no lesson in the course's cell.
    bool CourseClassPair(const QString& banji, const jgCourseAll& course_cell, const jgCourseAll& partner,
                         jgCourseAll& own, jgCourseAll& other) const;
    // How the lessons of one class of a moving alternate-week or combined course are checked against
    // the partner lesson (or empty cell) of that class.
    struct GroupMemberRules {
        PairSide side;         // kFirst: pairs (member, partner); kSecond: pairs (partner, member)
        bool part_of_day;      // the subject-kind rule of each member at the partner's part of day
        bool fixed;            // the fixed-lesson rule of each member
        bool compare_teacher;  // a member taught by the partner's teacher skips its teacher rules
        bool compare_subject;  // a member of the partner's subject skips its subject group
        bool compare_room;     // a member in the partner's room skips its room rules
    };
    // Each member in turn: the subject-kind rule, its teacher (who counts as free when the lesson
    // holding the teacher in the partner's cell is an ordinary lesson of a class that holds the same
    // course and so leaves that cell in the same exchange; else busy for the member's week side, or
    // at all), the teacher group, the fixed-lesson rule, the subject group, its room (likewise, then
    // the venue rule). The first refusal, or the empty text.
    QString GroupMembersText(const QList<jgCourseAll>& members, const jgCourseAll& partner,
                             const GroupMemberRules& rules) const;
    // The partner of one class of a combined course (an ordinary lesson, or a kind-4 one) moving into
    // the combined cell, then the course's lessons of that class moving into the partner's cell.
    QString ZuhekePartnerText(const struct jgzuheke& course, const jgCourseAll& partner,
                              const jgCourseAll& combined, bool ordinary) const;
    // Takes the stored lesson with the lesson's id out of the current lessons (no hint) and files it,
    // with the cell `to`, into `moved`; nothing when it is not there.
    void MoveOut(const jgCourseAll& lesson, Timeslice to, CourseAllSet& moved);
    // Adds the lessons taken out back with their new cells (no hint, ids kept), in class order; then
    // with `notify` announces hint 123 once. Nothing when no lesson moved.
    void PutBackMoved(int notify, const CourseAllSet& moved);
    // The class loop of an alternate-week exchange (`skip_banji`: a class already checked).
    QString CheckDanshuangkeClasses(const jgCourseAll& first, const jgCourseAll& second,
                                    const QString& skip_banji);

  private:
    // The current data of the document; empty tables while no document is bound.
    const DocData& Data() const;
    // The spacing walk around `day`; `skip_day` (kNoDay: none) counts as a day without the subject.
    static constexpr int kNoDay = -0x7fffffff;
    int SubjectJiangeWalk(const QString& banji, const QString& subject, int day, int skip_day) const;

    // Short-form refusal of a placement: flag 1, the long form for the spacing reason 20.
    QString PlacementReasonText(int code, const jgCourseAll& first, const jgCourseAll& second) const;

    // What a room search asks of a room of the kind.
    struct RoomNeed {
        QString kind;       // room kind id; empty: no room is needed
        bool random_order;  // a random order instead of the room table's kind order
        int week_side;      // 0: free means no lesson there; 1 or 2: free for that week side
        int min_capacity;   // the least capacity, or kAnyCapacity
    };
    static constexpr int kAnyCapacity = -0x7fffffff;
    // Tries the rooms of the kind, setting lesson.JiaoshiBanji to each room tried; true when one
    // qualifies (it stays set), false when none does. An empty kind: true, the room untouched.
    bool ChooseRoom(const RoomNeed& need, jgCourseAll& lesson, Timeslice at);

    // The lessons a move check took out of its target cell, to be put back unless the move is made.
    struct DisplacedLesson {
        int group = 0;       // which removal took it out
        int room_index = 0;  // its place in the room order just before that removal
        bool added = false;  // it was in the document's added-lessons set
        jgCourseAll lesson;
    };
    // Removes the occupant's group from the document (no hint) and remembers its lessons.
    void Displace(const jgCourseAll& occupant);
    // Adds the remembered lessons back, last removal first, each group in its former room order.
    void PutBackDisplaced();
    // The classes whose target cell a move of `source` clears; false when its special course is missing.
    bool MoveClasses(const jgCourseAll& source, QList<QString>& classes) const;
    // The part-of-day rule for every subject the move of `source` brings to the part of day.
    QString MovePartOfDayText(const jgCourseAll& source, int part) const;

    // The alternate-week lesson `e` leaving its cell for `to`: its teacher's and room's week-aware busy
    // tests (kFurtherRules: free, and the teacher group or venue rule follows), the teacher group, the
    // subject block when asked, and the venue rule, as a reason code or kPassed.
    static constexpr int kFurtherRules = -2;
    int WeekAwareBusyReason(bool by_room, const jgCourseAll& e, Timeslice to) const;
    int DanshuangkeLessonReason(const jgCourseAll& e, Timeslice to, bool subject_rules) const;

    EngineRandom random_;
    std::vector<DisplacedLesson> displaced_;
    int displaced_groups_ = 0;
    std::vector<std::pair<int, int>> room_draws_;  // (draw, room index) of a random room order
    QList<QString> move_classes_;                  // the classes whose target cell a move clears
    CourseAllSet group_scratch_;
};

}  // namespace quorvan

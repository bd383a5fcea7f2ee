// What the placement passes share: the rule groups asked through the checker, the room choices, the
// batch size and the candidate lists grouped by restriction marks.

#include <algorithm>
#include <climits>

#include "scheduler/course_paike.h"
#include "scheduler/paike_candidates.h"

namespace quorvan {

int CoursePaike::SubjectKind(const QString& subject) const {
    const SubjectInfoTable& subjects = Cur().tables.SubjectInfo;
    const int at = subjects.FindById(subject);
    return at < 0 ? 0 : subjects.ById()[at].type;
}

// Maps a band to its parts constant: daytime and evening have their own, and any other band gets
// the zaodu one.
int CoursePaike::PartsOfBand(Band band) {
    return band == Band::kDaytime ? kDaytimeParts : band == Band::kEvening ? kEveningPart : kZaoduPart;
}

// Daytime gives 1, evening gives 3, and every other band falls through to 2.
int CoursePaike::KindOfBand(Band band) { return band == Band::kDaytime ? 1 : band == Band::kEvening ? 3 : 2; }

// Turns the speed option into how many items a pass takes at once: speed 0 gives 1, speed 1 a
// tenth of n, speed 2 half of n, and speed 3 all of n. Any other speed keeps 1. Fractions are cut
// off, so n = 25 at speed 1 gives 2.
int CoursePaike::BatchSize(int n) const {
    int batch = 1;
    switch (speed) {
        case 0:
            batch = 1;
            break;
        case 1:
            batch = static_cast<int>(n * 0.1);
            break;
        case 2:
            batch = static_cast<int>(n * 0.5);
            break;
        case 3:
            batch = n;
            break;
        default:
            break;
    }
    // Small or zero n can cut the share to 0, as with n = 5 at speed 1 or n = 0 at speed 3, so the
    // batch is raised to at least 1.
    return std::max(batch, 1);
}

// The room kind comes from the grade plan row found for the class and subject. It is an empty
// string when the plan has no such row.
QString CoursePaike::PlanRoomKind(const QString& banji, const QString& subject) const {
    const GradeXuankeTable& plans = Cur().tables.GradeXuanke;
    const int at = FindGradeXuanke(plans, banji, subject);
    return at < 0 ? QString() : plans.ByClass()[at].jiaoshi;
}

// Each flag only records that its rule table has at least one row for the class. The open cells
// and exclusion partners are read later, in BanjiRulesOf.
BanjiRulesInUse CoursePaike::BanjiRulesFor(const QString& banji) const {
    const DocTables& t = Cur().tables;
    BanjiRulesInUse use;
    use.slot = t.banji_res_kepai.LowerBoundByName(banji) >= 0;
    // An exclusion pair can name the class on either side, so both columns are searched.
    use.huchi =
        t.banji_res_huchi.FindFirstByBanji1(banji) >= 0 || t.banji_res_huchi.FindFirstByBanji2(banji) >= 0;
    return use;
}

// Six flags, one per rule table, each set when the table has any row for the teacher.
// ReadTeacherLimits later turns the first five into stored values, and huchi becomes a partner
// list.
TeacherRulesInUse CoursePaike::TeacherRulesFor(const QString& teacher) const {
    const DocTables& t = Cur().tables;
    TeacherRulesInUse use;
    use.slot = t.TeacherResKepai.FindFirst(teacher) >= 0;
    use.lianpai = t.teacher_res_liangpai.FindFirst(teacher) >= 0;
    use.dayNum = t.TeacherResDayNum.FindFirst(teacher) >= 0;
    use.weekKejie = t.TeacherResWeekKejieNum.FindFirst(teacher) >= 0;
    use.weekWubie = t.TeacherResWeekWubieNum.FindFirst(teacher) >= 0;
    use.huchi = t.TeacherResKejieHuchi.FindFirstByTeacher1(teacher) >= 0 ||
                t.TeacherResKejieHuchi.FindFirstByTeacher2(teacher) >= 0;
    return use;
}

namespace {

// The slot of `number` in a by-number table, the table grown with -1 (unread) as needed.
int32_t& RuleSlot(std::vector<int32_t>& at, int32_t number) {
    const size_t n = static_cast<size_t>(number);
    // New slots are filled with -1, which the ...RulesOf methods read as "no record built yet".
    if (n >= at.size()) at.resize(n + 1, -1);
    return at[n];
}

}  // namespace

// Calls read only when the rule is in use, keeps its result in exclusionPartners_ and returns that
// index. Otherwise it returns -1 without calling read. An index of -1 makes BanjiPartnersOk and
// TeacherPartnersOk fall back to the checker's full exclusion check.
template <class Read>
int CoursePaike::ReadExclusionPartners(bool inUse, Read read) const {
    if (!inUse) return -1;
    exclusionPartners_.push_back(read());
    return static_cast<int>(exclusionPartners_.size()) - 1;
}

// With a stored partner list, it only asks whether those partners are free at ts. Without one, the
// checker looks the class up itself.
bool CoursePaike::BanjiPartnersOk(const QString& banji, Timeslice ts, const BanjiRulesInUse& use) const {
    if (use.partners < 0) return check.BanjiHuchiOk(banji, ts);
    return check.BanjiPartnersFree(exclusionPartners_[static_cast<size_t>(use.partners)], ts);
}

bool CoursePaike::TeacherPartnersOk(const QString& teacher, Timeslice ts,
                                    const TeacherRulesInUse& use) const {
    if (use.partners < 0) return check.TeacherHuchiOk(teacher, ts);
    return check.TeacherPartnersFree(exclusionPartners_[static_cast<size_t>(use.partners)], ts);
}

// Builds the record for a class once and keeps it. The class text becomes a number through
// ruleTexts_, that number indexes banjiRulesAt_, and that entry indexes banjiRules_. Later calls
// for the same class return the stored record without reading the tables.
const BanjiRulesInUse& CoursePaike::BanjiRulesOf(const QString& banji) const {
    const int32_t number = ruleTexts_.Add(banji);
    int32_t at = RuleSlot(banjiRulesAt_, number);
    if (at < 0) {
        BanjiRulesInUse use = BanjiRulesFor(banji);
        use.partners = ReadExclusionPartners(use.huchi, [&] { return check.BanjiHuchiPartners(banji); });
        if (use.slot) {
            // When slot rules exist, one byte per school cell records whether the cell is open, in
            // SchoolCells order. BanjiRulesOk reads it back through SchoolCellIndex.
            const QList<Timeslice>& cells = SchoolCells();
            std::vector<int8_t> open(static_cast<size_t>(cells.size()));
            for (qsizetype i = 0; i < cells.size(); ++i)
                open[static_cast<size_t>(i)] = check.IsBanjiSlotOpen(banji, cells[i]) ? 1 : 0;
            banjiOpen_.push_back(std::move(open));
            use.open = static_cast<int>(banjiOpen_.size()) - 1;
        }
        banjiRules_.push_back(use);
        // at holds a copy of the slot's value, so the slot is fetched again to store the new
        // record's index.
        at = RuleSlot(banjiRulesAt_, number) = static_cast<int32_t>(banjiRules_.size()) - 1;
    }
    return banjiRules_[static_cast<size_t>(at)];
}

// Works the same way as BanjiRulesOf, and also keeps the teacher's limits and exclusion partners
// so TeacherRulesOk can use them.
const TeacherRulesInUse& CoursePaike::TeacherRulesOf(const QString& teacher) const {
    const int32_t number = ruleTexts_.Add(teacher);
    int32_t at = RuleSlot(teacherRulesAt_, number);
    if (at < 0) {
        TeacherRulesInUse use = TeacherRulesFor(teacher);
        use.limits = ReadTeacherLimits(teacher, use);
        use.partners = ReadExclusionPartners(use.huchi, [&] { return check.TeacherHuchiPartners(teacher); });
        teacherRules_.push_back(use);
        at = RuleSlot(teacherRulesAt_, number) = static_cast<int32_t>(teacherRules_.size()) - 1;
    }
    return teacherRules_[static_cast<size_t>(at)];
}

// Returns -1 when none of the five table-backed rules apply, since huchi needs no limits.
// Otherwise it reads each rule's values once into a TeacherLimits and returns its index in
// teacherLimits_. A missing row is stored as 0.
int CoursePaike::ReadTeacherLimits(const QString& teacher, const TeacherRulesInUse& use) const {
    if (!use.slot && !use.lianpai && !use.dayNum && !use.weekKejie && !use.weekWubie) return -1;
    const DocTables& t = Cur().tables;
    const QList<Timeslice>& cells = SchoolCells();
    TeacherLimits limits;
    if (use.slot) limits.tag.resize(static_cast<size_t>(cells.size()));
    if (use.weekKejie) limits.kejieNum.resize(static_cast<size_t>(cells.size()));
    // The loop condition skips the whole walk over cells when neither per-cell rule is in use.
    for (qsizetype i = 0; i < cells.size() && (use.slot || use.weekKejie); ++i) {
        const Timeslice& ts = cells[i];
        if (use.slot) {
            const int at = t.TeacherResKepai.Find(teacher, ts.day, ts.period, ts.part);
            limits.tag[static_cast<size_t>(i)] = at < 0 ? 0 : t.TeacherResKepai.Items()[at].tag;
        }
        if (use.weekKejie) {
            const int at = t.TeacherResWeekKejieNum.Find(teacher, ts.day, ts.period, ts.part);
            limits.kejieNum[static_cast<size_t>(i)] = at < 0 ? 0 : t.TeacherResWeekKejieNum.Items()[at].num;
        }
    }
    // Weekly counts of the wubie rule and the consecutive-lesson caps are kept per part of the
    // day.
    for (int part = 0; part < SubjectLimits::kParts; ++part) {
        const size_t p = static_cast<size_t>(part);
        if (use.weekWubie) {
            const int at = t.TeacherResWeekWubieNum.Find(teacher, part);
            limits.wubieNum[p] = at < 0 ? 0 : t.TeacherResWeekWubieNum.Items()[at].num;
        }
        if (use.lianpai) {
            const int at = FindTeacherConsecutiveLimit(t.teacher_res_liangpai, teacher, part);
            limits.lianpaiMost[p] = at < 0 ? 0 : t.teacher_res_liangpai.Items()[at].num;
        }
    }
    // Each day stores both the whole-day limit and a limit for each part of that day.
    if (use.dayNum) {
        for (int day = 0; day < SubjectLimits::kDays; ++day) {
            const size_t d = static_cast<size_t>(day);
            const int at = t.TeacherResDayNum.Find(teacher, day);
            limits.dayNum[d] = at < 0 ? 0 : t.TeacherResDayNum.Items()[at].DayNum;
            for (int part = 0; part < SubjectLimits::kParts; ++part)
                limits.partNum[d][static_cast<size_t>(part)] =
                    t.TeacherResDayNum.GetLimit(teacher, day, part);
        }
    }
    teacherLimits_.push_back(std::move(limits));
    return static_cast<int>(teacherLimits_.size()) - 1;
}

// The table is two levels deep: the class number picks a row, and the subject number picks the
// slot in it. A pair is therefore read from the tables only once.
const SubjectRulesInUse& CoursePaike::SubjectRulesOf(const QString& banji, const QString& subject) const {
    const size_t ofClass = static_cast<size_t>(ruleTexts_.Add(banji));
    const int32_t ofSubject = ruleTexts_.Add(subject);
    // New rows start empty, and RuleSlot then grows them with -1.
    if (ofClass >= subjectRulesAt_.size()) subjectRulesAt_.resize(ofClass + 1);
    int32_t at = RuleSlot(subjectRulesAt_[ofClass], ofSubject);
    if (at < 0) {
        SubjectRulesInUse use = SubjectRulesFor(banji, subject);
        use.limits = ReadSubjectLimits(banji, subject, use);
        subjectRules_.push_back(use);
        at = RuleSlot(subjectRulesAt_[ofClass], ofSubject) = static_cast<int32_t>(subjectRules_.size()) - 1;
    }
    return subjectRules_[static_cast<size_t>(at)];
}

// On first use it builds a lookup from a cell's Code() to its position in SchoolCells. The lookup
// has kDays * 100 entries, all -1 at first.
int CoursePaike::SchoolCellIndex(const Timeslice& ts) const {
    if (cellOfCode_.empty()) {
        const QList<Timeslice>& cells = SchoolCells();
        cellOfCode_.assign(SubjectLimits::kDays * 100, -1);
        // The walk runs backwards, so when two cells share a code the lower position wins. Codes
        // out of range, and positions beyond INT16_MAX, stay -1.
        for (qsizetype i = cells.size() - 1; i >= 0; --i) {
            const int32_t code = cells[i].Code();
            if (code >= 0 && code < static_cast<int32_t>(cellOfCode_.size()) && i <= INT16_MAX)
                cellOfCode_[static_cast<size_t>(code)] = static_cast<int16_t>(i);
        }
    }
    const int32_t code = ts.Code();
    // A period or part outside 0–9, or a code outside the lookup, gives -1. Callers then ask the
    // checker instead of the stored values.
    if (ts.period < 0 || ts.period > 9 || ts.part < 0 || ts.part > 9 || code < 0 ||
        code >= static_cast<int32_t>(cellOfCode_.size()))
        return -1;
    return cellOfCode_[static_cast<size_t>(code)];
}

// Works like ReadTeacherLimits for a class and subject pair, returning -1 when no rule with stored
// values applies.
int CoursePaike::ReadSubjectLimits(const QString& banji, const QString& subject,
                                   const SubjectRulesInUse& use) const {
    if (!use.slot && !use.dayNum && !use.weekKejie && !use.weekWubie) return -1;
    const DocTables& t = Cur().tables;
    const QList<Timeslice>& cells = SchoolCells();
    SubjectLimits limits;
    if (use.slot || use.weekKejie) {
        if (use.slot) limits.tag.resize(static_cast<size_t>(cells.size()));
        if (use.weekKejie) limits.kejieNum.resize(static_cast<size_t>(cells.size()));
        for (qsizetype i = 0; i < cells.size(); ++i) {
            const Timeslice& ts = cells[i];
            if (use.slot)
                limits.tag[static_cast<size_t>(i)] =
                    t.SubjectResKepai.GetTag(banji, subject, ts.day, ts.period, ts.part);
            if (use.weekKejie) {
                const int at = t.SubjectResWeekKejieNum.Find(banji, subject, ts.part, ts.period);
                limits.kejieNum[static_cast<size_t>(i)] =
                    at < 0 ? 0 : t.SubjectResWeekKejieNum.Items()[at].num;
            }
        }
    }
    // When a part has no row, the stored value is whatever GetNum returns.
    if (use.weekWubie) {
        for (int part = 0; part < SubjectLimits::kParts; ++part)
            limits.wubieNum[static_cast<size_t>(part)] =
                t.SubjectResWeekWubieNum.GetNum(banji, subject, part);
    }
    if (use.dayNum) {
        for (int day = 0; day < SubjectLimits::kDays; ++day) {
            const int at = t.SubjectResDayNum.Find(banji, subject, day);
            // A day with no row keeps the SubjectLimits defaults.
            if (at < 0) continue;
            const jgSubjectResDayNum& record = t.SubjectResDayNum.Items()[at];
            limits.dayNum[static_cast<size_t>(day)] = record.DayNum;
            // Position 0 gets 0, which the count checks treat as no limit. Positions 1 to 3 take
            // the morning, afternoon and evening limits, so a morning lesson on a day with morNum
            // = 2 is allowed while fewer than 2 are placed.
            limits.partNum[static_cast<size_t>(day)] = {0, record.morNum, record.aftNum, record.eveNum};
        }
    }
    subjectLimits_.push_back(std::move(limits));
    return static_cast<int>(subjectLimits_.size()) - 1;
}

// Returns the stored mark when limits exist and the cell is known, otherwise the mark read
// straight from the table. Mark 4 closes a cell in SubjectCellRulesOk and TeacherRulesOk. In
// BuildMarkList it maps to no group, so that cell is left out of the list.
int CoursePaike::SubjectTag(const QString& banji, const QString& subject, const Timeslice& ts,
                            const SubjectRulesInUse& use) const {
    if (!use.slot) return 0;  // the pair has no mark
    const SubjectLimits* limits = SubjectLimitsAt(use);
    const int cell = SchoolCellIndex(ts);
    if (limits && cell >= 0) return limits->tag[static_cast<size_t>(cell)];
    return Cur().tables.SubjectResKepai.GetTag(banji, subject, ts.day, ts.period, ts.part);
}

// Empties every memo, so the next ...RulesOf or SchoolCellIndex call reads the tables again.
// Indices already held in earlier records stop pointing anywhere, because the vectors they index
// are emptied too.
void CoursePaike::ForgetRulesInUse() {
    xuankeMemo_.valid = false;
    ruleTexts_.Clear();
    banjiRulesAt_.clear();
    teacherRulesAt_.clear();
    subjectRulesAt_.clear();
    banjiRules_.clear();
    teacherRules_.clear();
    subjectRules_.clear();
    subjectLimits_.clear();
    teacherLimits_.clear();
    exclusionPartners_.clear();
    banjiOpen_.clear();
    cellOfCode_.clear();
}

// Uses the stored open byte when the class has one and the cell is known, otherwise the checker's
// own slot check. The exclusion check follows only for a class that has pairs.
bool CoursePaike::BanjiRulesOk(const QString& banji, Timeslice ts, const BanjiRulesInUse& use) const {
    const int cell = use.slot && use.open >= 0 ? SchoolCellIndex(ts) : -1;
    const bool open =
        !use.slot || (cell >= 0 ? banjiOpen_[static_cast<size_t>(use.open)][static_cast<size_t>(cell)] != 0
                                : check.IsBanjiSlotOpen(banji, ts) != 0);
    return open && (!use.huchi || BanjiPartnersOk(banji, ts, use));
}

// The fast path needs stored limits, a known cell, and a day and part inside the limit arrays. It
// then passes stored limits to the checker's count functions. Any other case uses the checker's
// checks, which read the tables themselves.
bool CoursePaike::TeacherRulesOk(const QString& teacher, Timeslice ts, const TeacherRulesInUse& use) const {
    const TeacherLimits* limits = TeacherLimitsAt(use);
    const int cell = limits ? SchoolCellIndex(ts) : -1;
    if (cell >= 0 && ts.day >= 0 && ts.day < SubjectLimits::kDays && ts.part >= 0 &&
        ts.part < SubjectLimits::kParts) {
        const size_t at = static_cast<size_t>(cell);
        const size_t day = static_cast<size_t>(ts.day);
        const size_t part = static_cast<size_t>(ts.part);
        // A cell code no timeslice of the cycle has: the run ignores no cell.
        return (!use.slot || limits->tag[at] != 4) &&
               (!use.lianpai ||
                check.TeacherLianpaiRunOk(teacher, Timeslice(0, -1, 0), ts, limits->lianpaiMost[part])) &&
               (!use.dayNum || (check.TeacherWubieDayCountOk(teacher, ts, limits->partNum[day][part]) &&
                                check.TeacherDayCountOk(teacher, ts, limit_with_zaodu, limit_with_wanzixi,
                                                        limits->dayNum[day]))) &&
               (!use.weekKejie || check.TeacherWeekKejieCountOk(teacher, ts, limits->kejieNum[at])) &&
               (!use.weekWubie || check.TeacherWeekWubieCountOk(teacher, ts, limits->wubieNum[part])) &&
               (!use.huchi || TeacherPartnersOk(teacher, ts, use));
    }
    // The fallback path covers unknown cells and teachers without stored limits.
    return (!use.slot || check.IsTeacherSlotOpen(teacher, ts)) &&
           (!use.lianpai || check.TeacherLianpaiOk(teacher, ts)) &&
           (!use.dayNum || (check.TeacherWubieDayNumOk(teacher, ts) &&
                            check.TeacherDayNumOk(teacher, ts, limit_with_zaodu, limit_with_wanzixi))) &&
           (!use.weekKejie || check.TeacherWeekKejieNumOk(teacher, ts)) &&
           (!use.weekWubie || check.TeacherWeekWubieNumOk(teacher, ts)) &&
           (!use.huchi || TeacherPartnersOk(teacher, ts, use));
}

// Seven flags, one per subject rule. Each is set when its table holds any row for the pair, or,
// for quanxiao, any row for the subject alone.
SubjectRulesInUse CoursePaike::SubjectRulesFor(const QString& banji, const QString& subject) const {
    const DocTables& t = Cur().tables;
    SubjectRulesInUse use;
    use.slot = t.SubjectResKepai.FindFirst(banji, subject) >= 0;
    use.jiange = t.subject_res_jiange_daynum.Find(banji, subject) >= 0;
    use.dayNum = t.SubjectResDayNum.FindFirst(banji, subject) >= 0;
    use.weekKejie = t.SubjectResWeekKejieNum.FindFirst(banji, subject) >= 0;
    use.weekWubie = t.SubjectResWeekWubieNum.FindFirst(banji, subject) >= 0;
    use.quanxiao = t.SubjectResQuanxiao.Find(subject) >= 0;
    use.dayHuchi = t.SubjectResDayHuchi.FindFirstInSecondOrder(banji, subject) >= 0 ||
                   t.SubjectResDayHuchi.FindFirstInThirdOrder(banji, subject) >= 0;
    return use;
}

// Checks the spacing, whole-day count and day-exclusion rules. The day count is skipped when
// dayNums is false.
bool CoursePaike::SubjectDayRulesOk(const QString& banji, const QString& subject, Timeslice ts, bool dayNums,
                                    const SubjectRulesInUse& use, const SubjectCounts* counts) const {
    // When counts carry per-day tallies, the limit is compared without asking the checker. For
    // example, limit 2 with 1 lesson placed passes, 2 placed fails, and limit 0 always passes.
    auto dayNumOk = [&] {
        const SubjectLimits* limits = SubjectLimitsAt(use);
        // A missing limits record, or a day outside the arrays, lets the checker read the limit
        // itself.
        if (!limits || ts.day < 0 || ts.day >= SubjectLimits::kDays)
            return check.SubjectDayNumOk(banji, subject, ts.day) != 0;
        const size_t day = static_cast<size_t>(ts.day);
        const int limit = limits->dayNum[day];
        // As the checker's count: no limit at 0, else below the limit.
        if (counts && counts->days) return limit == 0 || counts->days->day[day] < limit;
        return check.SubjectDayCountOk(banji, subject, ts.day, limit) != 0;
    };
    return (!use.jiange || check.SubjectJiangeOk(banji, subject, ts)) &&
           (!dayNums || !use.dayNum || dayNumOk()) &&
           (!use.dayHuchi || check.SubjectDayHuchiOk(banji, subject, ts));
}

// Checks the per-cell rules: mark, part-of-day count, weekly counts and the whole-school rule.
// quanxiao and dayNums let a caller leave out the whole-school check and the count checks.
bool CoursePaike::SubjectCellRulesOk(const QString& banji, const QString& subject, Timeslice ts, bool dayNums,
                                     bool quanxiao, const SubjectRulesInUse& use,
                                     const SubjectCounts* counts) const {
    const SubjectLimits* limits = SubjectLimitsAt(use);
    const int cell = limits ? SchoolCellIndex(ts) : -1;
    const bool known = cell >= 0 && ts.day >= 0 && ts.day < SubjectLimits::kDays && ts.part >= 0 &&
                       ts.part < SubjectLimits::kParts;
    // The cell or day is unknown here, so every check goes to the checker, which reads the tables.
    if (!known) {
        return (!use.slot || check.IsSubjectSlotOpen(banji, subject, ts)) &&
               (!dayNums || !use.dayNum || check.SubjectWubieDayNumOk(banji, subject, ts)) &&
               (!use.weekKejie || check.SubjectWeekKejieNumOk(banji, subject, ts)) &&
               (!use.weekWubie || check.SubjectWeekWubieNumOk(banji, subject, ts)) &&
               (!quanxiao || !use.quanxiao || check.SubjectQuanxiaoOk(subject, ts, 0));
    }
    const size_t at = static_cast<size_t>(cell);
    const size_t day = static_cast<size_t>(ts.day);
    const size_t part = static_cast<size_t>(ts.part);
    auto partOfDayOk = [&] {
        const int limit = limits->partNum[day][part];
        // As the checker's count: no limit at 0, else below the limit.
        if (counts && counts->days) return limit == 0 || counts->days->dayPart[day][part] < limit;
        return check.SubjectWubieDayCountOk(banji, subject, ts, limit) != 0;
    };
    // counts->quanxiaoOk memoises the whole-school answer per cell: -1 means not yet asked, 1
    // passed and 0 failed. A second call with the same counts skips the checker.
    auto quanxiaoOk = [&] {
        if (!counts || !counts->quanxiaoOk) return check.SubjectQuanxiaoOk(subject, ts, 0) != 0;
        int8_t& answer = counts->quanxiaoOk[at];
        if (answer < 0) answer = check.SubjectQuanxiaoOk(subject, ts, 0) ? 1 : 0;
        return answer != 0;
    };
    return (!use.slot || limits->tag[at] != 4) && (!dayNums || !use.dayNum || partOfDayOk()) &&
           (!use.weekKejie || check.SubjectWeekKejieCountOk(banji, subject, ts, limits->kejieNum[at])) &&
           (!use.weekWubie || check.SubjectWeekWubieCountOk(banji, subject, ts, limits->wubieNum[part])) &&
           (!quanxiao || !use.quanxiao || quanxiaoOk());
}

// Called without counts, so both halves read the checker's own counts.
bool CoursePaike::SubjectRulesOk(const QString& banji, const QString& subject, Timeslice ts, bool dayNums,
                                 bool quanxiao, const SubjectRulesInUse& use) const {
    return SubjectCellRulesOk(banji, subject, ts, dayNums, quanxiao, use) &&
           SubjectDayRulesOk(banji, subject, ts, dayNums, use);
}

// A room is usable when it is free at ts, its venue slot is open, and it fits the class.
bool CoursePaike::RoomUsable(const QString& room, Timeslice ts, const QString& banji) const {
    return !check.IsJiaoshiBanjiBusy(room, ts) && check.IsChangdiSlotOpen(room, ts) &&
           check.JiaoshiBanjiFitsBanji(room, banji);
}

// Takes the rooms of the kind, the range between the first and last row of that kind in ByKind
// order. Each gets a random key and they are sorted by key descending, so the first usable room is
// a random pick. The result is an empty string when the kind has no rooms or none is usable.
QString CoursePaike::DrawRoom(const QString& kind, Timeslice ts, const QString& banji) {
    const JiaoshiBanjiTable& rooms = Cur().tables.JiaoshiBanjiInfo;
    const int first = FindRoomOfKindFirst(rooms, kind);
    const int last = FindRoomOfKindLast(rooms, kind);
    if (first < 0) return QString();
    QList<STRING_INT> draw;
    draw.reserve(last - first + 1);
    for (int i = first; i <= last; ++i) draw.append({rooms.ByKind()[i].id, NextRandom()});
    SortByKeyDescending(draw);
    for (const STRING_INT& room : draw) {
        if (RoomUsable(room.id, ts, banji)) return room.id;
    }
    return QString();
}

// Uses the same range as DrawRoom but needs no random order, since it only asks whether any room
// passes. A kind with no rooms gives first < 0 and false.
bool CoursePaike::AnyRoomUsable(const QString& kind, Timeslice ts, const QString& banji) const {
    const JiaoshiBanjiTable& rooms = Cur().tables.JiaoshiBanjiInfo;
    const int first = FindRoomOfKindFirst(rooms, kind);
    const int last = FindRoomOfKindLast(rooms, kind);
    for (int i = first; i >= 0 && i <= last; ++i) {
        if (RoomUsable(rooms.ByKind()[i].id, ts, banji)) return true;
    }
    return false;
}

// Mark 1 goes to group 0, mark 0 to group 1 and mark 3 to group 2. Any other mark, 4 included,
// gives -1 and is dropped.
int CoursePaike::MarkGroup(int mark) {
    switch (mark) {
        case 1:
            return 0;
        case 0:
            return 1;
        case 3:
            return 2;
        default:
            return -1;
    }
}

// Puts the cells of the given parts into groups by the subject's mark, then sorts each group. The
// list is refilled from scratch in group order 2, 1, 0. For example, a cell marked 3 comes before
// every unmarked cell, and those come before every cell marked 1.
void CoursePaike::BuildMarkList(const QString& banji, const QString& subject, int parts,
                                QList<TIMESLICE_INT>& list) {
    const SubjectRulesInUse& use = SubjectRulesOf(banji, subject);
    MarkGroups groups;
    for (const Timeslice& ts : SchoolCells()) {
        if (!InParts(parts, ts)) continue;
        const int group = MarkGroup(SubjectTag(banji, subject, ts, use));
        if (group >= 0) groups.Add(group, ts, NextRandom());
    }
    groups.Sort();
    list.clear();
    list << groups.group[2] << groups.group[1] << groups.group[0];
}

}  // namespace quorvan

// The constraint tests: small questions about the current data of the checker's document, each a
// binary search in a sorted table or a counting query of the lesson set. They keep no state, copy no
// table and build no text: the scheduler calls them for every candidate cell.

#include "document/course_doc.h"
#include "rules/course_check.h"

namespace quorvan {

namespace {

// A static default DocData, so Data() can hand out a reference without a document; every test then
// sees empty tables and no lessons.
const DocData& EmptyData() {
    static const DocData data;
    return data;
}

// Same day and part, with the period replaced.
Timeslice Cell(const Timeslice& ts, int period) { return Timeslice(ts.day, period, ts.part); }

// Whether a lesson occupies the cell for the given side of the weeks: the first lesson decides unless
// it is an alternate-week lesson, in which case some lesson of the cell must be of that side.
template <class First, class Last, class At>
int BusyInWeek(First first, Last last, At at, int ds) {
    // first and last give the range of the cell's lessons in that index's order; a negative first
    // means the cell is empty.
    const int from = first();
    if (from < 0) return 0;
    // Only the first lesson's type is read; when it is not alternate-week the cell counts as busy
    // for both sides.
    if (at(from).type != LessonKind::kAlternate) return 1;
    const int to = last();
    // Example: the cell holds two alternate lessons, both with ds 1; asked for ds 2 the loop finds
    // none and answers 0.
    for (int i = from; i <= to; ++i) {
        if (at(i).ds == ds) return 1;
    }
    return 0;
}

// The pair exclusions naming `id`: the records naming it as first member, then those naming it as
// second member, each visited as (the other member, the record's cell) until `visit` returns true.
// The records are read in place where the table lends them (`getFirst`, `getSecond`), through their
// members `first`, `second` and `when`. True when `visit` stopped the walk.
template <class Table, class Record, class GetFirst, class GetSecond, class Visit>
bool WalkPairExclusions(const Table& table, const QString& id, int firstFrom, int secondFrom,
                        GetFirst getFirst, GetSecond getSecond, QString Record::*first,
                        QString Record::*second, Timeslice Record::*when, Visit visit) {
    // The matching records must be contiguous from firstFrom in the first member's order, since
    // the loop stops at the first record naming someone else; a negative start skips the walk.
    for (int i = firstFrom; i >= 0 && i < table.Count(); ++i) {
        decltype(auto) record = getFirst(i);
        if (record.*first != id) break;
        if (visit(record.*second, record.*when)) return true;
    }
    for (int i = secondFrom; i >= 0 && i < table.Count(); ++i) {
        decltype(auto) record = getSecond(i);
        if (record.*second != id) break;
        if (visit(record.*first, record.*when)) return true;
    }
    return false;
}

// A partner excluded at the period position of `ts` (any day) that has a lesson there refuses.
template <class Busy>
bool RefusedByPartner(const QString& partner, Timeslice when, Timeslice ts, Busy busy) {
    // The record's day is not compared: an exclusion recorded for part 2, period 3 applies to part
    // 2, period 3 of any day, refusing when the partner is busy at ts.
    return when.part == ts.part && when.period == ts.period && busy(partner);
}

}  // namespace

const DocData& CourseCheck::Data() const { return document ? document->current : EmptyData(); }

int CourseCheck::IsBanjiBusy(const QString& banji, Timeslice ts) const {
    return Data().CourseAll.HasBanjiAt(banji, ts) ? 1 : 0;
}

int CourseCheck::IsBanjiSlotOpen(const QString& banji, Timeslice ts) const {
    // A record in banji_res_kepai closes the cell; no record leaves it open.
    return Data().tables.banji_res_kepai.Contains(banji, ts.day, ts.period, ts.part) ? 0 : 1;
}

int CourseCheck::IsTeacherBusy(const QString& teacher, Timeslice ts) const {
    return Data().CourseAll.HasTeacherAt(teacher, ts) ? 1 : 0;
}

int CourseCheck::IsTeacherBusyInWeek(const QString& teacher, Timeslice ts, int ds) const {
    const CourseAllSet& lessons = Data().CourseAll;
    return BusyInWeek([&] { return lessons.FindFirstTeacherAt(teacher, ts); },
                      [&] { return lessons.FindLastTeacherAt(teacher, ts); },
                      [&](int i) { return lessons.GetAtInTeacherOrder(i); }, ds);
}

int CourseCheck::IsTeacherSlotOpen(const QString& teacher, Timeslice ts) const {
    const TeacherResKepaiTable& table = Data().tables.TeacherResKepai;
    const int at = table.Find(teacher, ts.day, ts.period, ts.part);
    // Only a record with tag 4 closes the cell; a missing record or any other tag leaves it open.
    return at < 0 || table.Items()[at].tag != 4 ? 1 : 0;
}

int CourseCheck::IsJiaoshiBanjiBusy(const QString& room, Timeslice ts) const {
    // An empty room id answers busy, so a lesson with no room never finds a free room cell.
    return room.isEmpty() || Data().CourseAll.HasJiaoshiBanjiAt(room, ts) ? 1 : 0;
}

int CourseCheck::IsJiaoshiBanjiBusyInWeek(const QString& room, Timeslice ts, int ds) const {
    const CourseAllSet& lessons = Data().CourseAll;
    return BusyInWeek([&] { return lessons.FindFirstJiaoshiBanjiAt(room, ts); },
                      [&] { return lessons.FindLastJiaoshiBanjiAt(room, ts); },
                      [&](int i) { return lessons.GetAtInJiaoshiBanjiOrder(i); }, ds);
}

// A missing room has capacity 0 and a missing class 0 pupils: a room of 40 for a class of 45
// answers 0, and two unknown ids answer 1.
int CourseCheck::JiaoshiBanjiFitsBanji(const QString& room, const QString& banji) const {
    const DocTables& t = Data().tables;
    const int r = t.JiaoshiBanjiInfo.FindById(room);
    const int c = t.BanjiInfo.FindById(banji);
    const int capacity = r < 0 ? 0 : t.JiaoshiBanjiInfo.ById()[r].num;
    const int pupils = c < 0 ? 0 : t.BanjiInfo.ById()[c].num;
    return capacity >= pupils ? 1 : 0;
}

int CourseCheck::IsChangdiSlotOpen(const QString& room, Timeslice ts) const {
    return Data().tables.changdi_res_kepai.Contains(room, ts.day, ts.period, ts.part) ? 0 : 1;
}

int CourseCheck::IsSubjectSlotOpen(const QString& banji, const QString& subject, Timeslice ts) const {
    // Only tag 4 from SubjectResKepai closes the cell.
    return Data().tables.SubjectResKepai.GetTag(banji, subject, ts.day, ts.period, ts.part) != 4 ? 1 : 0;
}

int CourseCheck::IsFixedLessonSlot(const QString& banji, const QString& subject, Timeslice ts) const {
    // Only tag 2 marks the cell as a fixed slot of the subject.
    return Data().tables.SubjectResKepai.GetTag(banji, subject, ts.day, ts.period, ts.part) == 2 ? 1 : 0;
}

int CourseCheck::TeacherWubieDayNumOk(const QString& teacher, Timeslice ts) const {
    // GetLimit answers 0 (no limit) for morning reading and for a missing record.
    return TeacherWubieDayCountOk(teacher, ts,
                                  Data().tables.TeacherResDayNum.GetLimit(teacher, ts.day, ts.part));
}

int CourseCheck::TeacherWubieDayCountOk(const QString& teacher, Timeslice ts, int limit) const {
    // A limit of 0 means no limit; otherwise the lessons already in that day and part must be
    // fewer, so limit 2 with 2 lessons there answers 0.
    if (limit == 0) return 1;
    return Data().CourseAll.CountTeacherOnDayWubie(teacher, ts) < limit ? 1 : 0;
}

int CourseCheck::TeacherDayNumOk(const QString& teacher, Timeslice ts, int with_zaodu,
                                 int with_evening) const {
    const TeacherResDayNumTable& table = Data().tables.TeacherResDayNum;
    const int at = table.Find(teacher, ts.day);
    // No record for the teacher and day: no limit.
    if (at < 0) return 1;
    return TeacherDayCountOk(teacher, ts, with_zaodu, with_evening, table.Items()[at].DayNum);
}

int CourseCheck::TeacherDayCountOk(const QString& teacher, Timeslice ts, int with_zaodu, int with_evening,
                                   int limit) const {
    // Part 0 and part 3 pass unless their with_ flag asks to count them; the same flags tell the
    // count which parts to include.
    if ((ts.part == 0 && !with_zaodu) || (ts.part == 3 && !with_evening)) return 1;
    if (limit == 0) return 1;
    return Data().CourseAll.CountTeacherOnDay(teacher, ts, with_zaodu != 0, with_evening != 0) < limit ? 1
                                                                                                       : 0;
}

int CourseCheck::TeacherWeekKejieNumOk(const QString& teacher, Timeslice ts) const {
    const TeacherResWeekKejieNumTable& table = Data().tables.TeacherResWeekKejieNum;
    const int at = table.Find(teacher, ts.day, ts.period, ts.part);
    // No record for the cell gives limit 0, which passes.
    return TeacherWeekKejieCountOk(teacher, ts, at < 0 ? 0 : table.Items()[at].num);
}

int CourseCheck::TeacherWeekKejieCountOk(const QString& teacher, Timeslice ts, int limit) const {
    if (limit == 0) return 1;
    return Data().CourseAll.CountTeacherInKejie(teacher, ts) < limit ? 1 : 0;
}

int CourseCheck::TeacherWeekWubieNumOk(const QString& teacher, Timeslice ts) const {
    const TeacherResWeekWubieNumTable& table = Data().tables.TeacherResWeekWubieNum;
    const int at = table.Find(teacher, ts.part);
    return TeacherWeekWubieCountOk(teacher, ts, at < 0 ? 0 : table.Items()[at].num);
}

int CourseCheck::TeacherWeekWubieCountOk(const QString& teacher, Timeslice ts, int limit) const {
    if (limit == 0) return 1;
    return Data().CourseAll.CountTeacherInWubie(teacher, ts) < limit ? 1 : 0;
}

int CourseCheck::TeacherLianpaiOk(const QString& teacher, Timeslice ts) const {
    // A cell code no timeslice of the cycle has: nothing is ignored.
    return TeacherLianpaiOkExcept(teacher, Timeslice(0, -1, 0), ts);
}

int CourseCheck::TeacherLianpaiOkExcept(const QString& teacher, Timeslice ignored, Timeslice ts) const {
    const DocData& data = Data();
    const int at = FindTeacherConsecutiveLimit(data.tables.teacher_res_liangpai, teacher, ts.part);
    return TeacherLianpaiRunOk(teacher, ignored, ts,
                               at < 0 ? 0 : data.tables.teacher_res_liangpai.Items()[at].num);
}

int CourseCheck::TeacherLianpaiRunOk(const QString& teacher, Timeslice ignored, Timeslice ts,
                                     int most) const {
    // A most of 0 or below means no limit.
    if (most <= 0) return 1;
    const DocData& data = Data();
    const int periods = data.SchoolInfo.GetPeriodCount(ts.part);
    const int32_t skip = ignored.Code();
    const int32_t key = data.CourseAll.KeyOf(teacher);
    auto taught = [&](int period) {
        const Timeslice cell = Cell(ts, period);
        // The ignored cell counts as untaught, so a lesson being moved does not lengthen its own
        // run; the teacher's key is looked up once, outside the loops.
        return cell.Code() != skip && data.CourseAll.HasTeacherKeyAt(key, cell);
    };
    // run starts at 1 for the lesson placed at ts and grows over taught periods on each side until
    // a gap; with 4 periods, the teacher teaching 2 and 3 and ts at period 4, run is 3, refused
    // when most is 2.
    int run = 1;
    for (int p = ts.period + 1; p <= periods && taught(p); ++p) ++run;
    for (int p = ts.period - 1; p > 0 && taught(p); --p) ++run;
    return most >= run ? 1 : 0;
}

namespace {

template <class Visit>
bool WalkTeacherExclusions(const TeacherResKejieHuchiTable& table, const QString& teacher, Visit visit) {
    // Records naming the teacher first are read from Items() in place; those naming it second come
    // from GetAtInTeacher2Order, the second-member order, which WalkPairExclusions holds through
    // decltype(auto).
    return WalkPairExclusions(
        table, teacher, table.FindFirstByTeacher1(teacher), table.FindFirstByTeacher2(teacher),
        [&](int i) -> const jgTeacherResKejieHuchi& { return table.Items()[i]; },
        [&](int i) { return table.GetAtInTeacher2Order(i); }, &jgTeacherResKejieHuchi::Teacher1,
        &jgTeacherResKejieHuchi::Teacher2, &jgTeacherResKejieHuchi::Timeslice, visit);
}

template <class Visit>
bool WalkBanjiExclusions(const BanjiHuchiSet& table, const QString& banji, Visit visit) {
    // The class exclusions walked the same way, with GetAtInSecondOrder for records naming the
    // class second.
    return WalkPairExclusions(
        table, banji, table.FindFirstByBanji1(banji), table.FindFirstByBanji2(banji),
        [&](int i) -> const jgbanji_res_huchi& { return table.Items()[i]; },
        [&](int i) { return table.GetAtInSecondOrder(i); }, &jgbanji_res_huchi::banji1,
        &jgbanji_res_huchi::banji2, &jgbanji_res_huchi::ts, visit);
}

}  // namespace

namespace {

// The answer at `ts` of the exclusions `walk` visits: 0 when a partner refuses.
template <class Walk, class Busy>
int ExclusionsOkAt(Walk walk, Timeslice ts, Busy busy) {
    // The walk stops at the first partner that refuses, and that stop turns into 0.
    return walk([&](const QString& partner, Timeslice when) {
        return RefusedByPartner(partner, when, ts, busy);
    })
               ? 0
               : 1;
}

template <class Walk>
CourseCheck::ExclusionPartners CollectPartners(Walk walk) {
    CourseCheck::ExclusionPartners partners;
    // visit always answers false, so every record of both orders is collected, first-member
    // records first.
    walk([&](const QString& partner, Timeslice when) {
        partners.push_back({partner, when});
        return false;
    });
    return partners;
}

template <class Busy>
int PartnersFreeAt(const CourseCheck::ExclusionPartners& partners, Timeslice ts, Busy busy) {
    // Replays a collected list as a walk, so a caller can search the table once and test many
    // cells against the same partners.
    auto walk = [&](auto visit) {
        for (const CourseCheck::ExclusionPartner& p : partners) {
            if (visit(p.partner, p.ts)) return true;
        }
        return false;
    };
    return ExclusionsOkAt(walk, ts, busy);
}

}  // namespace

int CourseCheck::TeacherHuchiOk(const QString& teacher, Timeslice ts) const {
    const TeacherResKejieHuchiTable& table = Data().tables.TeacherResKejieHuchi;
    // The partner is checked at ts itself, day included, while the record only has to match ts's
    // part and period.
    return ExclusionsOkAt([&](auto visit) { return WalkTeacherExclusions(table, teacher, visit); }, ts,
                          [&](const QString& other) { return IsTeacherBusy(other, ts) != 0; });
}

int CourseCheck::BanjiHuchiOk(const QString& banji, Timeslice ts) const {
    const BanjiHuchiSet& table = Data().tables.banji_res_huchi;
    return ExclusionsOkAt([&](auto visit) { return WalkBanjiExclusions(table, banji, visit); }, ts,
                          [&](const QString& other) { return IsBanjiBusy(other, ts) != 0; });
}

CourseCheck::ExclusionPartners CourseCheck::TeacherHuchiPartners(const QString& teacher) const {
    const TeacherResKejieHuchiTable& table = Data().tables.TeacherResKejieHuchi;
    return CollectPartners([&](auto visit) { return WalkTeacherExclusions(table, teacher, visit); });
}

CourseCheck::ExclusionPartners CourseCheck::BanjiHuchiPartners(const QString& banji) const {
    const BanjiHuchiSet& table = Data().tables.banji_res_huchi;
    return CollectPartners([&](auto visit) { return WalkBanjiExclusions(table, banji, visit); });
}

int CourseCheck::TeacherPartnersFree(const ExclusionPartners& partners, Timeslice ts) const {
    return PartnersFreeAt(partners, ts, [&](const QString& other) { return IsTeacherBusy(other, ts) != 0; });
}

int CourseCheck::BanjiPartnersFree(const ExclusionPartners& partners, Timeslice ts) const {
    return PartnersFreeAt(partners, ts, [&](const QString& other) { return IsBanjiBusy(other, ts) != 0; });
}

int CourseCheck::SubjectWubieDayNumOk(const QString& banji, const QString& subject, Timeslice ts) const {
    const SubjectResDayNumTable& table = Data().tables.SubjectResDayNum;
    const int at = table.Find(banji, subject, ts.day);
    if (at < 0) return 1;
    const jgSubjectResDayNum& record = table.Items()[at];
    // Part 1 takes morNum, 2 aftNum, 3 eveNum; any other part gets 0, no limit.
    const int limit = ts.part == 1   ? record.morNum
                      : ts.part == 2 ? record.aftNum
                      : ts.part == 3 ? record.eveNum
                                     : 0;
    return SubjectWubieDayCountOk(banji, subject, ts, limit);
}

int CourseCheck::SubjectWubieDayCountOk(const QString& banji, const QString& subject, Timeslice ts,
                                        int limit) const {
    if (limit == 0) return 1;
    // Refused once the class already has limit lessons of the subject in that day and part.
    return Data().CourseAll.CountBanjiSubjectOnDayWubie(banji, subject, ts) >= limit ? 0 : 1;
}

int CourseCheck::SubjectDayNumOk(const QString& banji, const QString& subject, int day) const {
    const SubjectResDayNumTable& table = Data().tables.SubjectResDayNum;
    const int at = table.Find(banji, subject, day);
    // No record gives limit 0, no limit.
    return SubjectDayCountOk(banji, subject, day, at < 0 ? 0 : table.Items()[at].DayNum);
}

int CourseCheck::SubjectDayCountOk(const QString& banji, const QString& subject, int day, int limit) const {
    if (limit == 0) return 1;
    return Data().CourseAll.CountBanjiSubjectOnDay(banji, subject, day) >= limit ? 0 : 1;
}

int CourseCheck::SubjectWeekKejieNumOk(const QString& banji, const QString& subject, Timeslice ts) const {
    const SubjectResWeekKejieNumTable& table = Data().tables.SubjectResWeekKejieNum;
    const int at = table.Find(banji, subject, ts.part, ts.period);
    return SubjectWeekKejieCountOk(banji, subject, ts, at < 0 ? 0 : table.Items()[at].num);
}

int CourseCheck::SubjectWeekKejieCountOk(const QString& banji, const QString& subject, Timeslice ts,
                                         int limit) const {
    if (limit == 0) return 1;
    return Data().CourseAll.CountBanjiSubjectInKejie(banji, subject, ts) < limit ? 1 : 0;
}

int CourseCheck::SubjectWeekWubieNumOk(const QString& banji, const QString& subject, Timeslice ts) const {
    // Handed straight to the count test, where 0 means no limit.
    return SubjectWeekWubieCountOk(banji, subject, ts,
                                   Data().tables.SubjectResWeekWubieNum.GetNum(banji, subject, ts.part));
}

int CourseCheck::SubjectWeekWubieCountOk(const QString& banji, const QString& subject, Timeslice ts,
                                         int limit) const {
    if (limit == 0) return 1;
    return Data().CourseAll.CountBanjiSubjectInWubie(banji, subject, ts) < limit ? 1 : 0;
}

int CourseCheck::SubjectDayHuchiOk(const QString& banji, const QString& subject, Timeslice ts) const {
    const DocData& data = Data();
    const SubjectResDayHuchiTable& table = data.tables.SubjectResDayHuchi;
    const int32_t banjiKey = data.CourseAll.KeyOf(banji);
    auto taughtThatDay = [&](const QString& other) {
        return data.CourseAll.HasBanjiSubjectKeysOnDay(banjiKey, data.CourseAll.KeyOf(other), ts.day);
    };
    // First the records whose Subject1 is the subject and whose Grade is banji, then those whose
    // Subject2 is; the partner subject taught to the class anywhere on ts.day refuses, whatever
    // the part or period.
    for (int i = table.FindFirstInSecondOrder(banji, subject); i >= 0 && i < table.Count(); ++i) {
        const jgSubjectResDayHuchi r = table.GetAtInSecondOrder(i);
        // Ends the walk once the sorted order moves past this class and subject.
        if (r.Subject1 != subject || r.Grade != banji) break;
        if (taughtThatDay(r.Subject2)) return 0;
    }
    for (int i = table.FindFirstInThirdOrder(banji, subject); i >= 0 && i < table.Count(); ++i) {
        const jgSubjectResDayHuchi r = table.GetAtInThirdOrder(i);
        if (r.Subject2 != subject || r.Grade != banji) break;
        if (taughtThatDay(r.Subject1)) return 0;
    }
    return 1;
}

int CourseCheck::SubjectJiangeOk(const QString& banji, const QString& subject, Timeslice ts) const {
    // kNoDay skips no day, so every day in the window counts.
    return SubjectJiangeWalk(banji, subject, ts.day, kNoDay);
}

int CourseCheck::SubjectJiangeOkExcept(const QString& banji, const QString& subject, Timeslice source,
                                       Timeslice target) const {
    // The source day is left out when the moving lesson is the class's only lesson of the subject there.
    const CourseAllSet& lessons = Data().CourseAll;
    int skipDay = source.day;
    // Scans every lesson of the class in class order.
    const int last = lessons.FindLastBanji(banji);
    for (int i = lessons.FindFirstBanji(banji); i >= 0 && i <= last; ++i) {
        const jgCourseAll l = lessons.GetAtInBanjiOrder(i);
        // Another lesson of the subject on the source day, in a different cell, keeps that day
        // counted: with spacing 1, the only lesson on day 2 moving to day 3 passes, but with a
        // second one on day 2 it is refused.
        if (l.ts.day == source.day && l.subject == subject && l.ts.Code() != source.Code()) {
            skipDay = kNoDay;
            break;
        }
    }
    return SubjectJiangeWalk(banji, subject, target.day, skipDay);
}

int CourseCheck::SubjectJiangeWalk(const QString& banji, const QString& subject, int day, int skipDay) const {
    const DocData& data = Data();
    const SubjectResJiangeDaynumTable& table = data.tables.subject_res_jiange_daynum;
    const int at = table.Find(banji, subject);
    const int spacing = at < 0 ? 0 : table.Items()[at].daynum;
    // No record, or a spacing of 0 or less: no rule.
    if (spacing <= 0) return 1;
    const QList<jgXingqiInfo>& days = data.SchoolInfo.xingqi_info.ByTian();
    const int firstDay = days.isEmpty() ? 0 : days.first().tian;
    const int lastDay = days.isEmpty() ? 0 : days.last().tian;
    const int32_t banjiKey = data.CourseAll.KeyOf(banji);
    const int32_t subjectKey = data.CourseAll.KeyOf(subject);
    auto taught = [&](int d) {
        return d != skipDay && data.CourseAll.HasBanjiSubjectKeysOnDay(banjiKey, subjectKey, d);
    };
    // Checks spacing days on each side of day, clipped to the first and last tian of the week,
    // without checking day itself; spacing 2 at day 3 checks days 4, 5, 2 and 1.
    for (int d = day + 1; d <= day + spacing && d <= lastDay; ++d) {
        if (taught(d)) return 0;
    }
    for (int d = day - 1; d >= day - spacing && d >= firstDay; --d) {
        if (taught(d)) return 0;
    }
    return 1;
}

// extra counts lessons about to be added at ts: with tongshinum 3 and 2 lessons there, extra 0
// passes and extra 1 is refused.
int CourseCheck::SubjectQuanxiaoOk(const QString& subject, Timeslice ts, int extra) const {
    const SubjectResQuanxiaoTable& table = Data().tables.SubjectResQuanxiao;
    const int at = table.Find(subject);
    // No record for the subject: no limit.
    if (at < 0) return 1;
    // A limit of 0 refuses every lesson of the subject.
    return Data().CourseAll.CountSubjectAt(subject, ts) + extra < table.Items()[at].tongshinum ? 1 : 0;
}

int CourseCheck::TeacherHasNeighbourLesson(const QString& teacher, Timeslice ts) const {
    const DocData& data = Data();
    const int periods = data.SchoolInfo.GetPeriodCount(ts.part);
    // A part with one period or none has no neighbours.
    if (periods <= 1) return 0;
    const int32_t key = data.CourseAll.KeyOf(teacher);
    auto taught = [&](int period) { return data.CourseAll.HasTeacherKeyAt(key, Cell(ts, period)); };
    // The last period, or beyond, looks only at the one before, period 1 only at period 2, and any
    // other at both sides; with 4 periods, period 4 checks period 3.
    if (ts.period >= periods) return taught(ts.period - 1) ? 1 : 0;
    if (ts.period == 1) return taught(2) ? 1 : 0;
    return taught(ts.period + 1) || taught(ts.period - 1) ? 1 : 0;
}

}  // namespace quorvan

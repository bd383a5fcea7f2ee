// What the placement passes share: the rule groups asked through the checker, the room choices, the
// batch size and the candidate lists grouped by restriction marks.

#include <algorithm>

#include "scheduler/course_paike.h"
#include "scheduler/paike_candidates.h"

namespace quorvan {

int CoursePaike::SubjectKind(const QString& subject) const {
    const SubjectInfoTable& subjects = Cur().tables.SubjectInfo;
    const int at = subjects.FindById(subject);
    return at < 0 ? 0 : subjects.ById()[at].type;
}

int CoursePaike::PartsOfBand(Band band) {
    return band == Band::kDaytime ? kDaytimeParts : band == Band::kEvening ? kEveningPart : kZaoduPart;
}

int CoursePaike::KindOfBand(Band band) { return band == Band::kDaytime ? 1 : band == Band::kEvening ? 3 : 2; }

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
    return std::max(batch, 1);
}

QString CoursePaike::PlanRoomKind(const QString& banji, const QString& subject) const {
    const GradeXuankeTable& plans = Cur().tables.GradeXuanke;
    const int at = FindGradeXuanke(plans, banji, subject);
    return at < 0 ? QString() : plans.ByClass()[at].jiaoshi;
}

BanjiRulesInUse CoursePaike::BanjiRulesFor(const QString& banji) const {
    const DocTables& t = Cur().tables;
    BanjiRulesInUse use;
    use.slot = t.banji_res_kepai.LowerBoundByName(banji) >= 0;
    use.huchi =
        t.banji_res_huchi.FindFirstByBanji1(banji) >= 0 || t.banji_res_huchi.FindFirstByBanji2(banji) >= 0;
    return use;
}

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

const BanjiRulesInUse& CoursePaike::BanjiRulesOf(const QString& banji) const {
    auto it = banjiRulesMemo_.constFind(banji);
    if (it == banjiRulesMemo_.constEnd()) it = banjiRulesMemo_.insert(banji, BanjiRulesFor(banji));
    return *it;
}

const TeacherRulesInUse& CoursePaike::TeacherRulesOf(const QString& teacher) const {
    auto it = teacherRulesMemo_.constFind(teacher);
    if (it == teacherRulesMemo_.constEnd()) it = teacherRulesMemo_.insert(teacher, TeacherRulesFor(teacher));
    return *it;
}

const SubjectRulesInUse& CoursePaike::SubjectRulesOf(const QString& banji, const QString& subject) const {
    QHash<QString, SubjectRulesInUse>& ofClass = subjectRulesMemo_[banji];
    auto it = ofClass.constFind(subject);
    if (it == ofClass.constEnd()) it = ofClass.insert(subject, SubjectRulesFor(banji, subject));
    return *it;
}

void CoursePaike::ForgetRulesInUse() {
    xuankeMemo_.valid = false;
    banjiRulesMemo_.clear();
    teacherRulesMemo_.clear();
    subjectRulesMemo_.clear();
}

bool CoursePaike::BanjiRulesOk(const QString& banji, Timeslice ts, const BanjiRulesInUse& use) const {
    return (!use.slot || check.IsBanjiSlotOpen(banji, ts)) && (!use.huchi || check.BanjiHuchiOk(banji, ts));
}

bool CoursePaike::TeacherRulesOk(const QString& teacher, Timeslice ts, const TeacherRulesInUse& use) const {
    return (!use.slot || check.IsTeacherSlotOpen(teacher, ts)) &&
           (!use.lianpai || check.TeacherLianpaiOk(teacher, ts)) &&
           (!use.dayNum || (check.TeacherWubieDayNumOk(teacher, ts) &&
                            check.TeacherDayNumOk(teacher, ts, limit_with_zaodu, limit_with_wanzixi))) &&
           (!use.weekKejie || check.TeacherWeekKejieNumOk(teacher, ts)) &&
           (!use.weekWubie || check.TeacherWeekWubieNumOk(teacher, ts)) &&
           (!use.huchi || check.TeacherHuchiOk(teacher, ts));
}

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

bool CoursePaike::SubjectDayRulesOk(const QString& banji, const QString& subject, Timeslice ts, bool dayNums,
                                    const SubjectRulesInUse& use) const {
    return (!use.jiange || check.SubjectJiangeOk(banji, subject, ts)) &&
           (!dayNums || !use.dayNum || check.SubjectDayNumOk(banji, subject, ts.day)) &&
           (!use.dayHuchi || check.SubjectDayHuchiOk(banji, subject, ts));
}

bool CoursePaike::SubjectCellRulesOk(const QString& banji, const QString& subject, Timeslice ts, bool dayNums,
                                     bool quanxiao, const SubjectRulesInUse& use) const {
    return (!use.slot || check.IsSubjectSlotOpen(banji, subject, ts)) &&
           (!dayNums || !use.dayNum || check.SubjectWubieDayNumOk(banji, subject, ts)) &&
           (!use.weekKejie || check.SubjectWeekKejieNumOk(banji, subject, ts)) &&
           (!use.weekWubie || check.SubjectWeekWubieNumOk(banji, subject, ts)) &&
           (!quanxiao || !use.quanxiao || check.SubjectQuanxiaoOk(subject, ts, 0));
}

bool CoursePaike::SubjectRulesOk(const QString& banji, const QString& subject, Timeslice ts, bool dayNums,
                                 bool quanxiao, const SubjectRulesInUse& use) const {
    return SubjectCellRulesOk(banji, subject, ts, dayNums, quanxiao, use) &&
           SubjectDayRulesOk(banji, subject, ts, dayNums, use);
}

bool CoursePaike::RoomUsable(const QString& room, Timeslice ts, const QString& banji) const {
    return !check.IsJiaoshiBanjiBusy(room, ts) && check.IsChangdiSlotOpen(room, ts) &&
           check.JiaoshiBanjiFitsBanji(room, banji);
}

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

bool CoursePaike::AnyRoomUsable(const QString& kind, Timeslice ts, const QString& banji) const {
    const JiaoshiBanjiTable& rooms = Cur().tables.JiaoshiBanjiInfo;
    const int first = FindRoomOfKindFirst(rooms, kind);
    const int last = FindRoomOfKindLast(rooms, kind);
    for (int i = first; i >= 0 && i <= last; ++i) {
        if (RoomUsable(rooms.ByKind()[i].id, ts, banji)) return true;
    }
    return false;
}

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

void CoursePaike::BuildMarkList(const QString& banji, const QString& subject, int parts,
                                QList<TIMESLICE_INT>& list) {
    const SubjectResKepaiTable& marks = Cur().tables.SubjectResKepai;
    MarkGroups groups;
    for (const Timeslice& ts : SchoolCells()) {
        if (!InParts(parts, ts)) continue;
        const int group = MarkGroup(marks.GetTag(banji, subject, ts.day, ts.period, ts.part));
        if (group >= 0) groups.Add(group, ts, NextRandom());
    }
    groups.Sort();
    list.clear();
    list << groups.group[2] << groups.group[1] << groups.group[0];
}

}  // namespace quorvan

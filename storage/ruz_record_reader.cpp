#include "storage/ruz_record_reader.h"

#include <QSet>
#include <algorithm>
#include <optional>
#include <set>
#include <tuple>
#include <utility>

#include "document/course_doc.h"
#include "document/remaining_periods.h"
#include "model/block_io.h"

namespace quorvan {

namespace {

// Reads `count` records of at least `minBytes` each from the block: `clear()` before the first, then
// `take(record)` for each. An inverted range reads nothing and succeeds.
template <class R, class Read, class Clear, class Take>
bool EachRecord(const BlockSource& src, int minBytes, Read read, Clear clear, Take take) {
    if (src.last < src.start) return true;
    return ReadBlockWith<R>(
        src, minBytes, read, [&](int32_t) { clear(); }, take);
}

// EachRecord for a sorted table: the records `accept(record)` takes (it may amend them) are collected
// and handed to `assign` at once, which sorts each order once, so that a file of many records opens in
// linear-logarithmic time. `clear()` empties the table before the first record, as EachRecord does, so
// lookups of the table itself see none of the records of this block: a table that keeps the first
// record of a key tests that key against the records taken so far instead. After a failed record the
// records taken before are assigned.
template <class R, class Read, class Clear, class Accept, class Assign>
bool EachRecordSortedOnce(const BlockSource& src, int minBytes, Read read, Clear clear, Accept accept,
                          Assign assign) {
    QList<R> taken;
    bool cleared = false;
    const bool complete = EachRecord<R>(
        src, minBytes, read,
        [&] {
            clear();
            cleared = true;
        },
        [&](R record) {
            if (accept(record)) taken.append(std::move(record));
        });
    if (cleared) assign(std::move(taken));
    return complete;
}

// The ids taken so far from a block whose table keeps the first record of an id.
class FirstIds {
  public:
    bool Has(const QString& id) const { return held_.contains(id); }
    // True the first time an id is offered.
    bool Take(const QString& id) {
        if (held_.contains(id)) return false;
        held_.insert(id);
        return true;
    }

  private:
    QSet<QString> held_;
};

// What the records of a teaching block taken so far hold: their periods on top of those the tables
// give out, and their ids.
struct TakenCourses {
    explicit TakenCourses(const PeriodTables& tables) : periods(tables) {}

    AssignedPeriodCounts periods;
    FirstIds ids;
};

// Weekly periods of a teaching record beyond any week (7 days of 4 parts of 9 periods, twice over for
// alternate weeks, with room to spare) or below zero: only a damaged table holds them, and read as
// they are they would overflow the period totals. Such a record fails its table's read.
constexpr int32_t kMaxPlausiblePeriods = 1000;

bool PlausiblePeriods(int32_t num) { return num >= 0 && num <= kMaxPlausiblePeriods; }

// A record reader that also refuses implausible weekly periods.
template <class R, class Read>
auto WithPlausiblePeriods(Read read, int32_t R::*num) {
    return [read, num](BlockReader& reader, R& record) {
        return read(reader, record) && PlausiblePeriods(record.*num);
    };
}

// The lookups of the tests, in the current data read so far.
struct Refs {
    DocTables& t;
    jgSchoolInfo& school;

    bool Class(const QString& id) const { return t.BanjiInfo.FindById(id) >= 0; }
    bool Subject(const QString& id) const { return t.SubjectInfo.FindById(id) >= 0; }
    bool Teacher(const QString& id) const { return t.TeacherInfo.FindById(id) >= 0; }
    bool TeacherOrNone(const QString& id) const { return id.isEmpty() || Teacher(id); }
    bool Grade(const QString& id) const { return FindGradeIndex(t.GradeInfo, id) >= 0; }
    bool RoomKind(const QString& id) const { return FindGradeIndex(t.JiaoshiInfo, id) >= 0; }
    bool RoomKindOrNone(const QString& id) const { return id.isEmpty() || RoomKind(id); }
    bool Group(const QString& id) const { return FindGradeIndex(t.JiaoyanzuInfo, id) >= 0; }
    bool Weekday(int32_t day) const { return t.XingqiInfo.FindByTian(day) >= 0; }
    PeriodTables Periods() const {
        return {t.GradeXuanke, t.TeacherXuanke, t.Hebanke, t.DanshuangKe, t.zuheke};
    }
    // The day is a weekday and the period is not above the school's periods of its part of day.
    bool DayAndPeriod(const Timeslice& ts) const {
        return Weekday(ts.day) && ts.period <= school.GetPeriodCount(ts.part);
    }
};

bool AllClassesExist(const Refs& refs, const auto& classes) {
    return std::all_of(classes.begin(), classes.end(),
                       [&](const auto& link) { return refs.Class(link.banji); });
}

bool DanshuangEntryFits(const Refs& refs, const jgDanshuangKeT& entry) {
    return refs.TeacherOrNone(entry.teacher) && refs.RoomKindOrNone(entry.jiaoshi) &&
           refs.Subject(entry.subject);
}

// The id is new, and the classes have the course's periods free.
bool DanshuangSlotFree(const TakenCourses& taken, const jgdanshuangke& course) {
    return HasPeriodsForDanshuangke(taken.periods, course) >= course.num && !course.id.isEmpty() &&
           !taken.ids.Has(course.id);
}

// Block 57: every class and entry fits, at least two entries, and the course is valid.
bool DanshuangkeFits(const Refs& refs, const TakenCourses& taken, const jgdanshuangke& course) {
    return AllClassesExist(refs, course.banji) &&
           std::all_of(course.kecheng.begin(), course.kecheng.end(),
                       [&](const jgDanshuangKeT& e) { return DanshuangEntryFits(refs, e); }) &&
           course.kecheng.size() >= 2 && course.IsValid() && DanshuangSlotFree(taken, course);
}

// Block 20: every class fits and exactly two entries do, one per week side, not of the same subject
// in the same room kind. The entries that do not fit are left out of the course.
bool OlderDanshuangkeFits(const Refs& refs, const TakenCourses& taken, jgdanshuangke& course) {
    if (!AllClassesExist(refs, course.banji)) return false;
    QList<jgDanshuangKeT> kept;
    for (const jgDanshuangKeT& e : course.kecheng) {
        if (DanshuangEntryFits(refs, e)) kept.append(e);
    }
    course.kecheng = kept;
    if (kept.size() != 2 || kept[0].ds == kept[1].ds) return false;
    if (kept[0].subject == kept[1].subject && kept[0].jiaoshi == kept[1].jiaoshi) return false;
    return DanshuangSlotFree(taken, course);
}

bool HebankeFits(const Refs& refs, const TakenCourses& taken, jghebanke& course) {
    jgHebankeT& head = course.course;
    if (!refs.RoomKind(head.jiaoshi)) head.jiaoshi.clear();
    if (!refs.TeacherOrNone(head.teacher) || !refs.Subject(head.subject)) return false;
    if (refs.t.SubjectInfo.GetById(head.subject).type == 4) return false;
    return AllClassesExist(refs, course.banji) && course.banji.size() >= 2 &&
           HasPeriodsForHebanke(taken.periods, course) >= head.num && !taken.ids.Has(head.id);
}

bool ZuhekeFits(const Refs& refs, const TakenCourses& taken, jgzuheke& course) {
    bool membersFit = true;
    for (jgzuheke_kecheng& member : course.kecheng) {
        if (!refs.RoomKind(member.jiaoshi)) member.jiaoshi.clear();
        if (!refs.TeacherOrNone(member.teacher) || !refs.Subject(member.subject)) membersFit = false;
    }
    return membersFit && AllClassesExist(refs, course.banji) && course.kecheng.size() >= 2 &&
           HasPeriodsForZuheke(taken.periods, course) >= course.num && !taken.ids.Has(course.id);
}

bool ReadTimeslice(BlockReader& r, Timeslice& ts) { return r.Ts(ts); }

}  // namespace

bool IsRuzRecordTable(int32_t code) {
    static constexpr int32_t kCodes[] = {1,  2,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 18,
                                         19, 20, 21, 22, 23, 24, 25, 26, 29, 39, 54, 55, 57};
    return std::find(std::begin(kCodes), std::end(kCodes), code) != std::end(kCodes);
}

bool ReadRuzTableRecords(CCourseDoc& doc, int32_t code, const BlockSource& src, RuzVersion version) {
    DocTables& t = doc.MutableCurrent().tables;
    jgSchoolInfo& school = doc.MutableCurrent().SchoolInfo;
    const Refs refs{t, school};
    switch (code) {
        case 1:
            // The table refuses a repeated id itself.
            return EachRecordSortedOnce<jgBanjiInfo>(
                src, BanjiInfoSet::kMinBlockBytes, &BanjiInfoSet::ReadRecord, [&] { t.BanjiInfo.Clear(); },
                [&](const jgBanjiInfo& r) { return refs.Grade(r.grade) && !r.id.isEmpty(); },
                [&](QList<jgBanjiInfo> classes) { t.BanjiInfo.Assign(std::move(classes)); });
        case 2:
            return EachRecordSortedOnce<jgSubjectInfo>(
                src, SubjectInfoTable::kMinBlockBytes, &SubjectInfoTable::ReadRecord,
                [&] { t.SubjectInfo.Reset(); },
                [&, ids = FirstIds()](const jgSubjectInfo& r) mutable {
                    return r.type >= 1 && r.type <= 4 && !r.id.isEmpty() && ids.Take(r.id);
                },
                [&](QList<jgSubjectInfo> subjects) { t.SubjectInfo.Assign(std::move(subjects)); });
        case 4:
            return EachRecordSortedOnce<jgGradeInfo>(
                src, kGradeShapeMinBlockBytes, &ReadGradeShapeRecord<jgGradeInfo>,
                [&] { t.GradeInfo.Clear(); },
                [&, ids = FirstIds()](const jgGradeInfo& r) mutable {
                    return !r.id.isEmpty() && ids.Take(r.id);
                },
                [&](QList<jgGradeInfo> grades) { t.GradeInfo.Assign(std::move(grades)); });
        case 5:
            return EachRecord<jgSchoolInfoHead>(
                src, jgSchoolInfoHead::kMinBlockBytes, &jgSchoolInfoHead::Read, [] {},
                [&](const jgSchoolInfoHead& r) { school.Head() = r; });
        case 6:
            return EachRecordSortedOnce<jgTeacherInfo>(
                src, TeacherInfoTable::kMinBlockBytes, &TeacherInfoTable::ReadRecord,
                [&] { t.TeacherInfo.Reset(); },
                [&, ids = FirstIds()](jgTeacherInfo& r) mutable {
                    if (!refs.Group(r.grade)) r.grade.clear();
                    return !r.id.isEmpty() && refs.Group(r.jiaoyanzu) && ids.Take(r.id);
                },
                [&](QList<jgTeacherInfo> teachers) { t.TeacherInfo.Assign(std::move(teachers)); });
        case 7: {
            // Collected, then sorted once: a file of many days opens in linear-logarithmic time.
            QList<jgXingqiInfo> days;
            bool cleared = false;
            const bool read = EachRecord<jgXingqiInfo>(
                src, jgXingqiInfo::kMinBlockBytes, &jgXingqiInfo::Read, [&] { cleared = true; },
                [&](const jgXingqiInfo& r) {
                    if (r.tian >= 1) days.append(r);
                });
            if (cleared) t.XingqiInfo.Assign(days);
            return read;
        }
        case 8:
            // The set keeps the first cell of a code itself.
            return EachRecordSortedOnce<Timeslice>(
                src, TimesliceSet::kRecordBytes, &ReadTimeslice, [&] { t.TimesliceInfo.Clear(); },
                [&](const Timeslice& ts) { return refs.DayAndPeriod(ts) && ts.Code() != 0; },
                [&](QList<Timeslice> cells) { t.TimesliceInfo.Assign(std::move(cells)); });
        case 9:
            return EachRecordSortedOnce<jgbanzhuren_type>(
                src, BanzhurenTypeSet::kMinBlockBytes, &BanzhurenTypeSet::ReadRecord,
                [&] { t.banzhuren_type.Clear(); },
                [&, ids = FirstIds()](const jgbanzhuren_type& r) mutable {
                    return !r.id.isEmpty() && ids.Take(r.id);
                },
                [&](QList<jgbanzhuren_type> kinds) { t.banzhuren_type.Assign(std::move(kinds)); });
        case 10:
            return EachRecordSortedOnce<jgJiaoshiBanjiInfo>(
                src, JiaoshiBanjiTable::kMinBlockBytes, &JiaoshiBanjiTable::ReadRecord,
                [&] { t.JiaoshiBanjiInfo.Reset(); },
                [&, ids = FirstIds()](const jgJiaoshiBanjiInfo& r) mutable {
                    return !r.id.isEmpty() && refs.RoomKind(r.jiaoshi) && ids.Take(r.id);
                },
                [&](QList<jgJiaoshiBanjiInfo> rooms) { t.JiaoshiBanjiInfo.Assign(std::move(rooms)); });
        case 11:
            return EachRecordSortedOnce<jgJiaoshiInfo>(
                src, kGradeShapeMinBlockBytes, &ReadGradeShapeRecord<jgJiaoshiInfo>,
                [&] { t.JiaoshiInfo.Clear(); },
                [&, ids = FirstIds()](const jgJiaoshiInfo& r) mutable {
                    return !r.id.isEmpty() && ids.Take(r.id);
                },
                [&](QList<jgJiaoshiInfo> kinds) { t.JiaoshiInfo.Assign(std::move(kinds)); });
        case 12:
            return EachRecordSortedOnce<jgkejie_info>(
                src, jgkejie_info::kMinBlockBytes, &jgkejie_info::Read,
                [&] { FreeKejieInfoTable(t.kejie_info); }, [](const jgkejie_info&) { return true; },
                [&](QList<jgkejie_info> periods) { AssignKejieInfo(t.kejie_info, std::move(periods)); });
        case 13:
            return EachRecordSortedOnce<jgjintie_info>(
                src, kJintieMinBlockBytes, &ReadJintieRecord, [&] { t.jintie_info.Clear(); },
                [&, ids = FirstIds()](const jgjintie_info& r) mutable {
                    return !r.id.isEmpty() && ids.Take(r.id);
                },
                [&](QList<jgjintie_info> kinds) { t.jintie_info.Assign(std::move(kinds)); });
        case 14:
            return EachRecordSortedOnce<jgJiaoyanInfo>(
                src, kGradeShapeMinBlockBytes, &ReadGradeShapeRecord<jgJiaoyanInfo>,
                [&] { t.JiaoyanzuInfo.Clear(); },
                [&, ids = FirstIds()](const jgJiaoyanInfo& r) mutable {
                    return !r.id.isEmpty() && ids.Take(r.id);
                },
                [&](QList<jgJiaoyanInfo> groups) { t.JiaoyanzuInfo.Assign(std::move(groups)); });
        case 18:
            return EachRecordSortedOnce<jgGradeXuanke>(
                src, GradeXuankeTable::kMinBlockBytes,
                WithPlausiblePeriods(&GradeXuankeTable::ReadRecord, &jgGradeXuanke::num),
                [&] { t.GradeXuanke.Reset(); },
                [&](jgGradeXuanke& r) {
                    if (!refs.RoomKind(r.jiaoshi)) r.jiaoshi.clear();
                    return refs.Class(r.grade) && refs.Subject(r.subject);
                },
                [&](QList<jgGradeXuanke> hours) { t.GradeXuanke.Assign(hours); });
        case 19: {
            // The assignments taken so far: their triples, and the periods given out with theirs.
            std::set<std::tuple<QString, QString, QString>> triples;
            std::optional<AssignedPeriodCounts> periods;
            return EachRecordSortedOnce<jgTeacherXuanke>(
                src, TeacherXuankeCodec::MinBytes(),
                WithPlausiblePeriods(&TeacherXuankeCodec::Read, &jgTeacherXuanke::num),
                [&] {
                    t.TeacherXuanke.Reset();
                    periods.emplace(refs.Periods());
                },
                [&](const jgTeacherXuanke& r) {
                    if (!refs.Class(r.banji) || !refs.Subject(r.subject) || !refs.Teacher(r.teacher) ||
                        !HasGradeXuanke(t.GradeXuanke, r.banji, r.subject) ||
                        triples.count({r.teacher, r.banji, r.subject}) != 0 ||
                        t.SubjectInfo.GetById(r.subject).type == 4) {
                        return false;
                    }
                    if (periods->Remaining(r.banji, r.subject) < r.num) return false;
                    periods->TakeAssignment(r);
                    triples.insert({r.teacher, r.banji, r.subject});
                    return true;
                },
                [&](QList<jgTeacherXuanke> assignments) { t.TeacherXuanke.Assign(assignments); });
        }
        // The courses of a kind are tested in the order of the file, each against the periods the tables
        // and the courses taken before it give out, and fill their table at once.
        case 20:
        case 57: {
            const DanshuangkeBlockForm form =
                code == 57 ? DanshuangkeBlockForm::kCurrent : DanshuangkeBlockForm::kOlder;
            std::optional<TakenCourses> taken;
            return EachRecordSortedOnce<jgdanshuangke>(
                src, DanshuangkeRecordMinBytes(form),
                [form](BlockReader& r, jgdanshuangke& course) {
                    return ReadDanshuangkeRecord(r, form, course) && PlausiblePeriods(course.num);
                },
                [&] {
                    ResetDanshuangkeTable(t.DanshuangKe, 0);
                    taken.emplace(refs.Periods());
                },
                [&](jgdanshuangke& course) {
                    const bool fits = code == 57 ? DanshuangkeFits(refs, *taken, course)
                                                 : OlderDanshuangkeFits(refs, *taken, course);
                    if (!fits) return false;
                    taken->ids.Take(course.id);
                    taken->periods.TakeDanshuangke(course);
                    return true;
                },
                [&](const QList<jgdanshuangke>& courses) {
                    AssignDanshuangkeCourses(t.DanshuangKe, courses);
                });
        }
        case 21: {
            std::optional<TakenCourses> taken;
            return EachRecordSortedOnce<jghebanke>(
                src, kHebankeRecordMinBytes,
                [](BlockReader& r, jghebanke& course) {
                    return ReadHebankeRecord(r, course) && PlausiblePeriods(course.course.num);
                },
                [&] {
                    ResetHebankeTable(t.Hebanke, 0);
                    taken.emplace(refs.Periods());
                },
                [&](jghebanke& course) {
                    if (!HebankeFits(refs, *taken, course)) return false;
                    taken->ids.Take(course.course.id);
                    taken->periods.TakeHebanke(course);
                    return true;
                },
                [&](const QList<jghebanke>& courses) { AssignHebankeCourses(t.Hebanke, courses); });
        }
        case 22: {
            std::optional<TakenCourses> taken;
            return EachRecordSortedOnce<jgzuheke>(
                src, kZuhekeRecordMinBytes,
                [](BlockReader& r, jgzuheke& course) {
                    return ReadZuhekeRecord(r, course) && PlausiblePeriods(course.num);
                },
                [&] {
                    ResetZuhekeTable(t.zuheke, 0);
                    taken.emplace(refs.Periods());
                },
                [&](jgzuheke& course) {
                    if (!ZuhekeFits(refs, *taken, course)) return false;
                    taken->ids.Take(course.id);
                    taken->periods.TakeZuheke(course);
                    return true;
                },
                [&](const QList<jgzuheke>& courses) { AssignZuhekeCourses(t.zuheke, courses); });
        }
        case 23:
            return EachRecordSortedOnce<jgBanzhuren>(
                src, BanzhurenSet::kMinBlockBytes, &BanzhurenSet::ReadRecord, [&] { t.Banzhuren.Clear(); },
                [&](const jgBanzhuren& r) { return refs.Class(r.banji) && refs.Teacher(r.teacher); },
                // The first record of a class and teacher is kept.
                [&](QList<jgBanzhuren> heads) {
                    KeepFirstOfEachKey(heads, &BanzhurenSet::ComparePairs);
                    t.Banzhuren.Assign(std::move(heads));
                });
        case 24:
            return EachRecord<jgteacher_res_liangpai>(
                src, jgteacher_res_liangpai::kMinBlockBytes, &jgteacher_res_liangpai::Read,
                [&] { t.teacher_res_liangpai.Clear(); },
                [&](const jgteacher_res_liangpai& r) {
                    if (refs.Teacher(r.teacher)) t.teacher_res_liangpai.Append(r);
                });
        case 25:
            return EachRecord<jgTeacherResDayNum>(
                src, jgTeacherResDayNum::kMinBlockBytes, &jgTeacherResDayNum::Read,
                [&] { t.TeacherResDayNum.Clear(); },
                [&](const jgTeacherResDayNum& r) {
                    if (refs.Teacher(r.teacher) && school.xingqi_info.FindByTian(r.Xingqi) >= 0) {
                        t.TeacherResDayNum.Append(r);
                    }
                });
        case 26:
            return EachRecord<jgTeacherResKepai>(
                src, jgTeacherResKepai::kMinBlockBytes, &jgTeacherResKepai::Read,
                [&] { t.TeacherResKepai.Clear(); },
                [&](const jgTeacherResKepai& r) {
                    if (refs.Teacher(r.teacher) && school.timeslice_info.Contains(r.Timeslice)) {
                        t.TeacherResKepai.Append(r);
                    }
                });
        case 29:
        case 55:
            return EachRecordSortedOnce<jgTeacherResKejieHuchi>(
                src,
                code == 55 ? jgTeacherResKejieHuchi::kMinBlockBytes
                           : jgTeacherResKejieHuchi::kMinOldBlockBytes,
                code == 55 ? &jgTeacherResKejieHuchi::Read : &jgTeacherResKejieHuchi::ReadOld,
                [&] { t.TeacherResKejieHuchi.Reset(); },
                [&](const jgTeacherResKejieHuchi& r) {
                    return refs.Teacher(r.Teacher1) && refs.Teacher(r.Teacher2);
                },
                // The table keeps the first record of a triple itself.
                [&](QList<jgTeacherResKejieHuchi> pairs) {
                    t.TeacherResKejieHuchi.Assign(std::move(pairs));
                });
        case 54:
            return EachRecordSortedOnce<jgquanxiao_gudingke>(
                src, jgquanxiao_gudingke::kMinBlockBytes, &jgquanxiao_gudingke::Read,
                [&] { t.quanxiao_gudingke.Reset(); },
                [&, codes = std::set<int32_t>()](const jgquanxiao_gudingke& r) mutable {
                    return refs.DayAndPeriod(r.ts) && !t.TimesliceInfo.Contains(r.ts) &&
                           codes.insert(r.ts.Code()).second;
                },
                [&](QList<jgquanxiao_gudingke> fixed) { t.quanxiao_gudingke.Assign(std::move(fixed)); });
        case 39: {
            const bool withLast = version == RuzVersion::k15;
            // Collected, then sorted once: a file of many lessons opens in linear-logarithmic time. Every
            // lesson is taken: which of them the timetable holds is decided against the tables of the
            // whole file once it is read (left_out_lessons.h).
            std::vector<jgCourseAll> lessons;
            bool cleared = false;
            const bool read = EachRecord<jgCourseAll>(
                src, withLast ? jgCourseAll::kMinBlockBytes : jgCourseAll::kMinOldBlockBytes,
                withLast ? &jgCourseAll::Read : &jgCourseAll::ReadOld, [&] { cleared = true; },
                [&](const jgCourseAll& lesson) { lessons.push_back(lesson); });
            if (cleared) doc.MutableCurrent().CourseAll.Assign(std::move(lessons));
            return read;
        }
        default:
            return false;
    }
}

}  // namespace quorvan

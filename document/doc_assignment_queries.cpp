// How many periods have been given out: to each teacher, to each class, to the whole school and for
// one class and subject; and the default rows of the printed timetable.

#include "document/course_doc.h"
#include "document/remaining_periods.h"
#include "document/view_hints.h"

namespace quorvan {
namespace {

// The four groups of a workload record.
enum Group { kXuanke, kHeban, kZuhe, kDanshuang };

double* GroupOf(jgteacher_gongzuoliang& record, Group group) {
    switch (group) {
        case kXuanke:
            return record.xuanke_keshi;
        case kHeban:
            return record.heban_keshi;
        case kZuhe:
            return record.zuhe_keshi;
        case kDanshuang:
            return record.danshuang_keshi;
    }
    // Only reached for a value outside the four groups; such a value falls back to the
    // selected-course group.
    return record.xuanke_keshi;
}

// Adds periods to the value of a subject's kind, looked up in the current subjects. Kinds 2, 1, 3 and
// 4 fill the slots 0 to 3 of the group; `withSelfStudy` false leaves kind 4 out; other kinds and
// unknown subjects add nothing.
class WorkloadAdder {
  public:
    // The adder keeps references to the subject table and to the output record, so both must
    // outlive it.
    WorkloadAdder(const SubjectInfoTable& subjects, jgteacher_gongzuoliang& out, bool withSelfStudy)
        : subjects_(subjects), out_(out), withSelfStudy_(withSelfStudy) {}

    // Maps the subject's kind to a slot and adds `periods` to that slot of the chosen group; for
    // example, a kind-3 subject under kHeban with 2 periods adds 2 to slot kWanzixi of
    // heban_keshi.
    void Add(Group group, const QString& subject, double periods) const {
        int slot = -1;
        switch (subjects_.GetById(subject).type) {
            case 2:
                slot = jgteacher_gongzuoliang::kZaodu;
                break;
            case 1:
                slot = jgteacher_gongzuoliang::kZhengke;
                break;
            case 3:
                slot = jgteacher_gongzuoliang::kWanzixi;
                break;
            case 4:
                if (withSelfStudy_) slot = jgteacher_gongzuoliang::kZixi;
                break;
            default:
                break;
        }
        if (slot >= 0) GroupOf(out_, group)[slot] += periods;
    }

  private:
    const SubjectInfoTable& subjects_;
    jgteacher_gongzuoliang& out_;
    bool withSelfStudy_;
};

// The period count of an alternate-week course, 0 for an absent id.
int DanshuangkeNum(const DanshuangkeTable& t, const QString& id) {
    return GetDanshuangkeIdAt(t, FindCombinedCourse(t, id)).num;
}

// Adds, for every combined course of `courses`, its period count once per member lesson.
void AddZuhekeMembers(const ZuhekeTable& courses, const WorkloadAdder& adder) {
    for (const jgzuheke_kecheng& member : courses.MembersById()) {
        const int at = FindCombinedCourse(courses, member.id);
        // Each member lesson adds the whole course count to its own subject; a course of 2 periods
        // with 3 member lessons adds 2 three times, 6 in all.
        if (at >= 0) adder.Add(kZuhe, member.subject, courses.Ids()[at].num);
    }
}

PeriodTables PeriodTablesOf(const DocTables& t) {
    return PeriodTables{t.GradeXuanke, t.TeacherXuanke, t.Hebanke, t.DanshuangKe, t.zuheke};
}

}  // namespace

void CCourseDoc::SumSchoolAssignedPeriods(jgteacher_gongzuoliang& out) const {
    // Resetting first makes each call start from zero instead of adding to what the caller passed
    // in.
    out = jgteacher_gongzuoliang{};
    const DocTables& t = current_.tables;
    const WorkloadAdder adder(t.SubjectInfo, out, true);

    for (const jgTeacherXuanke& a : t.TeacherXuanke.ByBanji()) adder.Add(kXuanke, a.subject, a.num);
    for (const jgHebankeT& course : t.Hebanke.CoursesById()) adder.Add(kHeban, course.subject, course.num);
    AddZuhekeMembers(t.zuheke, adder);
    for (const jgDanshuangKeT& entry : t.DanshuangKe.EntriesById()) {
        const int first = FindDanshuangkeClassByIdFirst(t.DanshuangKe, entry.id);
        // Classes linked to the entry's id sit in one run from first to last index, so the run
        // length is the class count, or 0 when the id has no classes.
        const int classes = first < 0 ? 0 : FindDanshuangkeClassByIdLast(t.DanshuangKe, entry.id) - first + 1;
        // Each entry adds half its course count per class; 2 periods over 3 classes gives 0.5 * 2
        // * 3 = 3.
        adder.Add(kDanshuang, entry.subject, 0.5 * DanshuangkeNum(t.DanshuangKe, entry.id) * classes);
    }
}

void CCourseDoc::SumClassAssignedPeriods(const QString& banji, jgteacher_gongzuoliang& out) const {
    out = jgteacher_gongzuoliang{};
    const DocTables& t = current_.tables;
    const WorkloadAdder adder(t.SubjectInfo, out, true);

    const int firstAssignment = t.TeacherXuanke.FindFirstByBanji(banji);
    if (firstAssignment >= 0) {
        // Assignments of one class form a run in class order, which is why GetAtInBanjiOrder, and
        // not GetAt, reads them.
        for (int i = firstAssignment; i <= t.TeacherXuanke.FindLastByBanji(banji); ++i) {
            const jgTeacherXuanke a = t.TeacherXuanke.GetAtInBanjiOrder(i);
            adder.Add(kXuanke, a.subject, a.num);
        }
    }

    const int firstMerged = FindHebankeClassFirst(t.Hebanke, banji);
    if (firstMerged >= 0) {
        for (int i = firstMerged; i <= FindHebankeClassLast(t.Hebanke, banji); ++i) {
            // A merged-class row only holds the course id, so the course itself is looked up to
            // get its subject and count.
            const jgHebankeT course = GetHebankeById(t.Hebanke, GetHebankeClassAt(t.Hebanke, i).id);
            adder.Add(kHeban, course.subject, course.num);
        }
    }

    ZuhekeTable combined;
    // Only the combined courses that involve this class are copied into `combined`, so the member
    // walk below sees no other class's courses.
    CollectZuhekeOfClass(t.zuheke, banji, combined);
    AddZuhekeMembers(combined, adder);

    const int firstAlternate = FindDanshuangkeClassFirst(t.DanshuangKe, banji);
    if (firstAlternate >= 0) {
        for (int i = firstAlternate; i <= FindDanshuangkeClassLast(t.DanshuangKe, banji); ++i) {
            const QString id = GetDanshuangkeClassAt(t.DanshuangKe, i).id;
            // The half is worked out once per course and added for every entry of that course, so
            // a 4-period course with two subjects adds 2 to each.
            const double half = 0.5 * DanshuangkeNum(t.DanshuangKe, id);
            const int firstEntry = FindDanshuangkeEntryFirst(t.DanshuangKe, id);
            // A course linked to this class but with no entries adds nothing.
            if (firstEntry < 0) continue;
            for (int e = firstEntry; e <= FindDanshuangkeEntryLast(t.DanshuangKe, id); ++e) {
                adder.Add(kDanshuang, GetDanshuangkeEntryAt(t.DanshuangKe, e).subject, half);
            }
        }
    }
}

void CCourseDoc::GetTeacherWorkload(const QString& teacher, jgteacher_gongzuoliang& out) const {
    out = jgteacher_gongzuoliang{};
    out.teacher = teacher;
    const DocTables& t = current_.tables;
    // Unlike the school and class totals, a teacher's workload leaves out kind-4 subjects.
    const WorkloadAdder adder(t.SubjectInfo, out, false);

    const int firstAssignment = t.TeacherXuanke.FindFirstByTeacher(teacher);
    if (firstAssignment >= 0) {
        for (int i = firstAssignment; i <= t.TeacherXuanke.FindLastByTeacher(teacher); ++i) {
            // Here the run is in teacher order, so GetAt is used rather than the class-ordered
            // reader.
            const jgTeacherXuanke a = t.TeacherXuanke.GetAt(i);
            adder.Add(kXuanke, a.subject, a.num);
        }
    }

    const int firstMerged = FindHebankeTeacherFirst(t.Hebanke, teacher);
    if (firstMerged >= 0) {
        for (int i = firstMerged; i <= FindHebankeTeacherLast(t.Hebanke, teacher); ++i) {
            const jgHebankeT course = GetHebankeAt(t.Hebanke, i);
            adder.Add(kHeban, course.subject, course.num);
        }
    }

    // A combined course counts once, under the subject of the teacher's first member lesson in it.
    ZuhekeTable combined;
    CollectZuhekeOfTeacher(t.zuheke, teacher, combined);
    for (const jgzuheke_id& course : combined.Ids()) {
        const int first = FindZuhekeKechengFirst(combined, course.id);
        if (first < 0) continue;
        for (int i = first; i <= FindZuhekeKechengLast(combined, course.id); ++i) {
            const jgzuheke_kecheng member = GetZuhekeKechengByIdAt(combined, i);
            if (member.teacher == teacher) {
                adder.Add(kZuhe, member.subject, course.num);
                break;
            }
        }
    }

    const int firstEntry = FindDanshuangkeTeacherFirst(t.DanshuangKe, teacher);
    if (firstEntry >= 0) {
        for (int i = firstEntry; i <= FindDanshuangkeTeacherLast(t.DanshuangKe, teacher); ++i) {
            const jgDanshuangKeT entry = GetDanshuangkeTeacherEntryAt(t.DanshuangKe, i);
            // The teacher is credited half the course count per entry; 4 periods gives 2.
            adder.Add(kDanshuang, entry.subject, 0.5 * DanshuangkeNum(t.DanshuangKe, entry.id));
        }
    }
}

// Records are appended in the teacher table's pinyin order; `out` is not cleared, so earlier
// contents stay ahead of them.
void CCourseDoc::GetAllTeacherWorkloads(QList<jgteacher_gongzuoliang>& out) const {
    const TeacherInfoTable& teachers = current_.tables.TeacherInfo;
    for (int i = 0; i < teachers.Count(); ++i) {
        jgteacher_gongzuoliang record;
        GetTeacherWorkload(teachers.GetAtInPinyinOrder(i).id, record);
        out.append(std::move(record));
    }
}

int CCourseDoc::CountAssignedPeriods(const QString& banji, const QString& subject) const {
    // The period tables are bundled afresh on each call, so the count reflects the document's
    // current tables.
    return quorvan::CountAssignedPeriods(PeriodTablesOf(current_.tables), banji, subject);
}

int CCourseDoc::GetRemainingPeriods(const QString& banji, const QString& subject, int& remaining) const {
    // The answer comes back through `remaining`; the return value is 1 whatever the tables hold.
    remaining = quorvan::GetRemainingPeriods(PeriodTablesOf(current_.tables), banji, subject);
    return 1;
}

void CCourseDoc::ListUnassignedSubjects(GradeXuankeTable& out) const {
    out.Reset();
    // `hours.grade` is passed as the class argument of GetRemainingPeriods.
    for (const jgGradeXuanke& hours : current_.tables.GradeXuanke.ByClass()) {
        int remaining = 0;
        GetRemainingPeriods(hours.grade, hours.subject, remaining);
        // Rows whose periods are all given out, or given out beyond the planned count, are not
        // listed.
        if (remaining <= 0) continue;
        jgGradeXuanke open = hours;
        // The row keeps its other fields but carries the open count; 5 planned with 3 given out
        // lists 2.
        open.num = remaining;
        InsertGradeXuanke(out, open);
    }
}

int CCourseDoc::BuildDefaultPrintRows() {
    // Existing rows are left alone and 0 is returned, so the defaults are only built into an empty
    // list.
    if (current_.tables.print_course_hang.Count() > 0) return 0;
    const jgSchoolInfo& school = current_.SchoolInfo;
    const int zaodu = school.zaodunum;
    const int morning = school.Mornum;
    const int afternoon = school.Aftnum;
    const int evening = school.Evenum;
    const KejieInfoTable& periodTimes = current_.tables.kejie_info;

    // The rows are derived from the school, not a change of the user's: they leave the modified flag as
    // it was, and the baseline takes them too when it has none, so that nothing compares as changed.
    const bool wasModified = modified_;
    int position = 0;
    // A separator before the first period of `nextPart` spans the break from the end of the last period
    // before it to the start of that first period, when the period table holds both.
    const auto addSeparator = [&](const QString& title, int nextPart) {
        jgprint_course_hang row;
        row.type = kHangWubieGap;
        row.hanggao_xishu = 1.0;
        row.title = title;
        int before = nextPart - 1;
        while (before >= 0 && school.GetPeriodCount(before) < 1) --before;
        // The last period of the earlier part is looked up by its period count, which is its
        // highest number.
        const int last = before >= 0 ? FindKejieInfo(periodTimes, before, school.GetPeriodCount(before)) : -1;
        const int first = FindKejieInfo(periodTimes, nextPart, 1);
        // When either time is missing, the separator keeps the times of a fresh row.
        if (last >= 0 && first >= 0) {
            row.start_time = GetKejieInfoAt(last, periodTimes).dt_end;
            row.end_time = GetKejieInfoAt(first, periodTimes).dt_start;
        }
        // `position` is shared with the period rows, so separators and periods come out in one
        // running order.
        AddPrintCourseHang(position++, row);
    };
    for (int part = 0; part <= 3; ++part) {
        // A separator is only placed between two parts that both have periods, judged by the
        // school's counts for those parts.
        if (part == 2 && afternoon >= 1 && (zaodu >= 1 || morning >= 1)) {
            addSeparator(QStringLiteral("午  间  休  息"), part);
        }
        if (part == 3 && evening >= 1 && (afternoon >= 1 || zaodu >= 1 || morning >= 1)) {
            addSeparator(QStringLiteral("课  外  活  动"), part);
        }
        // Each part adds one row per period, numbered from 1, with times taken from the period
        // table when it holds that period.
        const int count = school.GetPeriodCount(part);
        for (int period = 1; period <= count; ++period) {
            jgprint_course_hang row;
            row.type = kHangPeriod;
            row.wubie = part;
            row.kejie = period;
            row.hanggao_xishu = 1.0;
            row.title = QStringLiteral("第%1节").arg(period);
            const int at = FindKejieInfo(periodTimes, part, period);
            if (at >= 0) {
                const jgkejie_info times = GetKejieInfoAt(at, periodTimes);
                row.start_time = times.dt_start;
                row.end_time = times.dt_end;
            }
            AddPrintCourseHang(position++, row);
        }
    }
    // Puts back the modified flag read before the AddPrintCourseHang calls, so whatever those
    // calls left in the flag is discarded.
    modified_ = wasModified;
    if (saved_.tables.print_course_hang.Count() == 0)
        saved_.tables.print_course_hang = current_.tables.print_course_hang;
    // Views are told about the new rows after the flags and baseline are settled; the function
    // then returns 1.
    UpdateAllViews(kHintHintPrintRowAdded);
    return 1;
}

}  // namespace quorvan

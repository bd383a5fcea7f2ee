// The merged-class passes: a merged-class course takes one cell for all of its classes at once (one
// lesson per class, same teacher, subject and room), in the daytime, the evening or the morning
// reading.

#include <QSet>

#include "scheduler/course_paike.h"
#include "scheduler/paike_candidates.h"

namespace quorvan {

namespace {

// The lesson template of a course: kind 2, its teacher and subject, its id as the merged-class id.
jgCourseAll HebankeTemplate(const jgHebankeT& course, bool withOtherId) {
    // Places merged-class courses, whose lessons share one teacher, subject, cell and room across
    // all of their classes. StartHebankeWalk reads a course from hebanke_left and orders its
    // candidate cells. HebankeFits checks a cell for the teacher and every class and picks a room,
    // and CommitHebankeCell writes one lesson per class. The caller counts one placed period per
    // cell and lowers the course's periods by one. The template built here has no class, cell or
    // room yet; withOtherId also stores the course id as other_id.
    jgCourseAll lesson;
    lesson.type = LessonKind::kMerged;
    lesson.teacher = course.teacher;
    lesson.subject = course.subject;
    lesson.hebanid = course.id;
    if (withOtherId) lesson.other_id = course.id;
    return lesson;
}

}  // namespace

QList<QString> CoursePaike::HebankeClasses(const HebankeTable& table, const QString& id) const {
    QList<QString> classes;
    const int first = FindHebankeClassesFirst(table, id);
    const int last = FindHebankeClassesLast(table, id);
    // An id with no range of pairs in the table gives an empty list.
    for (int i = first; i >= 0 && i <= last; ++i) classes.append(table.PairsById()[i].banji);
    return classes;
}

// Returns 1 when the cell suits the course. lesson.banji is overwritten with each class in turn,
// so any room check uses the last class. With kAny it only asks whether some usable room exists
// and leaves lesson.JiaoshiBanji empty. With kDraw it draws a room and stores it there, and an
// empty draw means no fit.
int CoursePaike::HebankeFits(jgCourseAll& lesson, RoomChoice room) {
    const Timeslice ts = lesson.ts;
    const QString& teacher = lesson.teacher;
    if (Cur().CourseAll.HasTeacherAt(teacher, ts) || !TeacherRulesOk(teacher, ts) ||
        !check.SubjectQuanxiaoOk(lesson.subject, ts, 0))
        return 0;
    const int first = FindHebankeClassesFirst(hebanke_left, lesson.hebanid);
    const int last = FindHebankeClassesLast(hebanke_left, lesson.hebanid);
    for (int i = first; i >= 0 && i <= last; ++i) {
        lesson.banji = hebanke_left.PairsById()[i].banji;
        if (!BanjiRulesOk(lesson.banji, ts) || check.IsBanjiBusy(lesson.banji, ts) ||
            !SubjectRulesOk(lesson.banji, lesson.subject, ts, true, false))
            return 0;
    }
    // The room holds the course's last class (not the classes together).
    lesson.JiaoshiBanji.clear();
    const QString kind = GetHebankeById(hebanke_left, lesson.hebanid).jiaoshi;
    if (kind.isEmpty()) return 1;
    if (room == RoomChoice::kAny) return AnyRoomUsable(kind, ts, lesson.banji) ? 1 : 0;
    lesson.JiaoshiBanji = DrawRoom(kind, ts, lesson.banji);
    return lesson.JiaoshiBanji.isEmpty() ? 0 : 1;
}

int CoursePaike::HebankeFitsAt(jgCourseAll& lesson) { return HebankeFits(lesson, RoomChoice::kDraw); }

// Sorts the course's cells in the given parts into three groups. A cell is preferred when the
// teacher or any class marks it tag 1. It is open when the teacher has no mark (read as -1) or tag
// 0, or when any class has tag 0 (a missing class mark reads 0). It is avoided when the teacher or
// any class marks it tag 3. A cell can land in several groups or in none. A teacher tag 2 with
// every class at tag 2 puts a cell in none, so that cell is never tried.
void CoursePaike::BuildHebankeTrialOrder(const jgHebankeT& course, int parts, QList<Timeslice>& trial) {
    const DocTables& tables = Cur().tables;
    const QList<QString> classes = HebankeClasses(hebanke_left, course.id);
    QList<TIMESLICE_INT> preferred, open, avoided;
    for (const Timeslice& ts : SchoolCells()) {
        if (!InParts(parts, ts)) continue;
        const int t = tables.TeacherResKepai.Find(course.teacher, ts.day, ts.period, ts.part);
        const int teacherTag = t < 0 ? -1 : tables.TeacherResKepai.Items()[t].tag;
        bool classPreferred = false, classOpen = false, classAvoided = false;
        for (const QString& banji : classes) {
            const int s = tables.SubjectResKepai.Find(banji, course.subject, ts.day, ts.period, ts.part);
            const int tag = s < 0 ? 0 : tables.SubjectResKepai.Items()[s].tag;
            classPreferred = classPreferred || tag == 1;
            classOpen = classOpen || tag == 0;
            classAvoided = classAvoided || tag == 3;
        }
        if (teacherTag == 1 || classPreferred) preferred.append({ts, NextRandom()});
        if (teacherTag <= 0 || classOpen) open.append({ts, NextRandom()});
        if (teacherTag == 3 || classAvoided) avoided.append({ts, NextRandom()});
    }
    // Each group's keys are random draws, so sorting them shuffles the group.
    SortByKeyDescending(preferred);
    SortByKeyDescending(open);
    SortByKeyDescending(avoided);
    trial.clear();
    QSet<int32_t> taken;
    // Groups are joined as preferred, open, avoided. A cell already taken by an earlier group is
    // skipped, so each cell appears once, in its best group.
    for (const QList<TIMESLICE_INT>* group : {&preferred, &open, &avoided}) {
        QSet<int32_t> added;
        for (const TIMESLICE_INT& entry : *group) {
            if (taken.contains(entry.ts.Code())) continue;
            trial.append(entry.ts);
            added.insert(entry.ts.Code());
        }
        taken.unite(added);
    }
}

// Writes one lesson per class of the course, all with the lesson's cell, teacher and room. When
// kept is given, it collects the lessons as AddPlacedLesson returns them, so the caller can delete
// them again.
void CoursePaike::CommitHebankeCell(jgCourseAll& lesson, QList<jgCourseAll>* kept) {
    for (const QString& banji : HebankeClasses(hebanke_left, lesson.hebanid)) {
        lesson.banji = banji;
        const jgCourseAll placed = AddPlacedLesson(lesson, 1);
        if (kept) kept->append(placed);
    }
}

// Returns false when the course is no longer in hebanke_left. Otherwise it fills the walk with the
// course, its remaining periods, its trial cells within the parts and a lesson template.
bool CoursePaike::StartHebankeWalk(const QString& id, int parts, HebankeWalk& walk) {
    const int at = FindHebankeIndex(hebanke_left, id);
    if (at < 0) return false;
    walk.course = GetHebankeByIdAt(hebanke_left, at);
    walk.remaining = walk.course.num;
    BuildHebankeTrialOrder(walk.course, parts, walk.trial);
    walk.lesson = HebankeTemplate(walk.course, true);
    return true;
}

int CoursePaike::PlaceHebankeCourseIn(const QString& id, int parts) {
    HebankeWalk walk;
    // A course that is no longer in hebanke_left is reported as done.
    if (!StartHebankeWalk(id, parts, walk)) return 1;
    int& remaining = walk.remaining;
    jgCourseAll& lesson = walk.lesson;
    for (const Timeslice& ts : walk.trial) {
        if (remaining <= 0) break;
        lesson.ts = ts;
        if (!HebankeFits(lesson, RoomChoice::kDraw)) continue;
        CommitHebankeCell(lesson, nullptr);
        // One placed period per cell, not per class, because a course's periods count cells.
        CountPlaced(1);
        ReduceHebankePeriods(hebanke_left, 1, id);
        --remaining;
    }
    // Returns 1 only when every remaining period found a cell.
    return remaining == 0 ? 1 : 0;
}

int CoursePaike::PlaceHebankeCourseDaytime(const QString& id) {
    return PlaceHebankeCourseIn(id, kDaytimeParts);
}
int CoursePaike::PlaceHebankeCourseEvening(const QString& id) {
    return PlaceHebankeCourseIn(id, kEveningPart);
}
int CoursePaike::PlaceHebankeCourseZaodu(const QString& id) { return PlaceHebankeCourseIn(id, kZaoduPart); }

int CoursePaike::PlaceHebankeCourseEveningBlock(const QString& id) {
    HebankeWalk walk;
    if (!StartHebankeWalk(id, kEveningPart, walk)) return 1;
    int& remaining = walk.remaining;
    jgCourseAll& lesson = walk.lesson;
    for (const Timeslice& candidate : walk.trial) {
        if (remaining <= 0) break;
        const int day = candidate.day;
        const int periods = School().CountEveningOnDay(day);
        // A whole evening must fit within what is left. With 3 evening periods that day and 2
        // periods left, the course stops here and returns 0 without trying any other day.
        if (remaining < periods) return 0;
        QList<jgCourseAll> kept;
        int counted = 0;
        bool whole = true;
        for (int p = 1; p <= periods && whole; ++p) {
            lesson.ts = Timeslice(day, p, 3);
            if (!IsSchoolCell(lesson.ts)) continue;
            if (HebankeFits(lesson, RoomChoice::kDraw)) {
                CommitHebankeCell(lesson, &kept);
                ++counted;
            } else {
                // A period that does not fit deletes the lessons already placed on that day, and
                // the day then counts for nothing.
                for (const jgCourseAll& placed : kept) doc->DeleteCourse(1, 1, placed);
                whole = false;
            }
        }
        if (!whole || counted == 0) continue;
        CountPlaced(counted);
        remaining -= counted;
        ReduceHebankePeriods(hebanke_left, counted, id);
    }
    return remaining == 0 ? 1 : 0;
}

// Places morning reading on a day only in front of the course's linked main subject. At period 1
// of part 1, the first class must have a merged lesson of the same teacher and of the linked
// subject. That lesson's merged course in the document's table must list the same classes.
int CoursePaike::PlaceHebankeZaoduAdjoining(const QString& id) {
    // Returns 0 when the school has no morning reading, and also when the subject has no linked
    // main subject.
    if (School().Mornum <= 0) return 0;
    const jgHebankeT course = GetHebankeById(hebanke_left, id);
    int remaining = course.num;
    jgCourseAll lesson = HebankeTemplate(course, true);
    const QString linked = GetLinkByZaodu(Cur().tables.ZhengkeZaodu, course.subject).zhengke;
    if (linked.isEmpty()) return 0;
    const QList<QString> classes = HebankeClasses(hebanke_left, id);
    const CourseAllSet& lessons = Cur().CourseAll;
    for (const jgXingqiInfo& day : School().xingqi_info.ByTian()) {
        if (remaining < 1 || classes.isEmpty()) break;
        const int at = lessons.FindFirstBanjiAt(classes.first(), Timeslice(day.tian, 1, 1));
        if (at < 0) continue;
        const jgCourseAll main = lessons.GetAtInBanjiOrder(at);
        if (main.hebanid.isEmpty() || main.teacher != course.teacher || main.subject != linked) continue;
        // This compares lists, so the classes must match in order as well as in membership.
        if (HebankeClasses(Cur().tables.Hebanke, main.hebanid) != classes) continue;
        // Morning reading only at a cell the school schedules.
        lesson.ts = Timeslice(day.tian, 1, 0);
        if (!IsSchoolCell(lesson.ts) || !HebankeFits(lesson, RoomChoice::kDraw)) continue;
        CommitHebankeCell(lesson, nullptr);
        CountPlaced(1);
        ReduceHebankePeriods(hebanke_left, 1, id);
        --remaining;
    }
    return remaining == 0 ? 1 : 0;
}

// Repeats until every daytime (kind 1) course has been tried. Each round scores the courses still
// in the local copy as the cells where HebankeFits passes, checking rooms only, minus the periods
// needed; 10 fitting cells for 4 periods score 6. A tried course leaves the copy whether or not
// all of its periods found cells.
void CoursePaike::PlaceHebankeDaytime() {
    HebankeTable local;
    for (const jgHebankeT& course : hebanke_left.CoursesById()) {
        if (SubjectKind(course.subject) != 1) continue;
        InsertHebankeCourseRecord(local, course);
        for (const QString& banji : HebankeClasses(hebanke_left, course.id))
            InsertHebankeClass(local, course.id, banji);
    }
    QList<STRING_DOUBLE> scores;
    while (!local.CoursesById().isEmpty()) {
        scores.clear();
        for (const jgHebankeT& course : local.CoursesById()) {
            jgCourseAll lesson = HebankeTemplate(course, false);
            int count = 0;
            for (const Timeslice& ts : SchoolCells()) {
                lesson.ts = ts;
                count += HebankeFits(lesson, RoomChoice::kAny);
            }
            scores.append({course.id, static_cast<double>(count - course.num)});
            if (Stopped()) return;
        }
        SortByKeyDescending(scores);
        const int batch = BatchSize(static_cast<int>(scores.size()));
        // Scores are sorted high to low and read from the end, so the course with the least slack
        // goes first. At most BatchSize courses go in a round before the rest are scored again.
        for (qsizetype i = scores.size() - 1, taken = 0; i >= 0 && taken < batch; --i, ++taken) {
            if (Stopped()) return;
            PlaceHebankeCourseDaytime(scores[i].id);
            RemoveHebankeCourse(local, scores[i].id);
        }
    }
}

// The evening and morning-reading passes: the courses of the subject kind, most open periods first.
template <class Place>
void CoursePaike::PlaceHebankeMostPeriodsFirst(int subjectKind, Place place) {
    QList<STRING_INT> order;
    for (const jgHebankeT& course : hebanke_left.CoursesById()) {
        if (SubjectKind(course.subject) != subjectKind) continue;
        // The key is minus the periods, so the descending sort and the walk from the end place the
        // course with the most periods first. Periods 5 and 2 give keys -5 and -2, which sort as
        // -2, -5, and -5 is read first.
        order.append({course.id, -course.num});
        if (Stopped()) return;
    }
    SortByKeyDescending(order);
    for (qsizetype i = order.size() - 1; i >= 0; --i) {
        if (Stopped()) return;
        place(order[i].id);
    }
}

void CoursePaike::PlaceHebankeEvening() {
    PlaceHebankeMostPeriodsFirst(3, [this](const QString& id) {
        // wanzixi_mode 1 places whole evenings at a time; any other value places cell by cell.
        if (wanzixi_mode == 1)
            PlaceHebankeCourseEveningBlock(id);
        else
            PlaceHebankeCourseEvening(id);
    });
}

void CoursePaike::PlaceHebankeZaodu(int adjoin) {
    PlaceHebankeMostPeriodsFirst(2, [this, adjoin](const QString& id) {
        // adjoin 1 ties each morning reading to the linked main lesson that follows it; any other
        // value uses the general trial order.
        if (adjoin == 1)
            PlaceHebankeZaoduAdjoining(id);
        else
            PlaceHebankeCourseZaodu(id);
    });
}

}  // namespace quorvan

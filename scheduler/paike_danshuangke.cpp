// The alternate-week check, candidate lists and passes: an alternate-week course takes one cell for all
// of its classes and entries at once (the single-week and the double-week lessons side by side), in
// the daytime, the evening or the morning reading.

#include <QSet>

#include "scheduler/course_paike.h"
#include "scheduler/paike_candidates.h"

namespace quorvan {

// Only the kind and both course-id fields are fixed here; cell, class, subject, teacher, week side
// and room are filled by each check or commit.
jgCourseAll CoursePaike::DanshuangkeLesson(const QString& id) const {
    jgCourseAll lesson;
    lesson.type = LessonKind::kAlternate;
    lesson.DanshuangID = id;
    lesson.other_id = id;
    return lesson;
}

// Gives 1 when the cell in lesson.ts suits every class and every entry, 0 at the first failure;
// lesson is left holding the last values it checked, and rooms gets one room per entry that names
// a room kind, in entry order, which is the order CommitDanshuangkeCell reads them back.
int CoursePaike::DanshuangkeFits(const jgdanshuangke& course, jgCourseAll& lesson, QList<QString>& rooms,
                                 int parts) {
    rooms.clear();
    QList<int32_t> roomSides;  // the week side each chosen room serves
    const Timeslice ts = lesson.ts;
    if (!InParts(parts, ts)) return 0;
    const CourseAllSet& lessons = Cur().CourseAll;
    // Every class must pass its own rules and have no lesson at the cell, since all classes take
    // the course together.
    for (const jgDanshuangKeB& banji : course.banji) {
        lesson.banji = banji.banji;
        if (!BanjiRulesOk(banji.banji, ts) || lessons.HasBanjiAt(banji.banji, ts)) return 0;
    }
    const JiaoshiBanjiTable& roomTable = Cur().tables.JiaoshiBanjiInfo;
    for (const jgDanshuangKeT& entry : course.kecheng) {
        lesson.subject = entry.subject;
        lesson.teacher = entry.teacher;
        lesson.ds = entry.ds;
        // Teacher checks are skipped for entries without a teacher, and the busy test is asked
        // only for the entry's own week side.
        if (!entry.teacher.isEmpty() &&
            (check.IsTeacherBusyInWeek(entry.teacher, ts, entry.ds) || !TeacherRulesOk(entry.teacher, ts)))
            return 0;
        for (const jgDanshuangKeB& banji : course.banji) {
            lesson.banji = banji.banji;
            if (!SubjectRulesOk(banji.banji, entry.subject, ts, true, false)) return 0;
        }
        // The whole-school subject check is asked once per entry, not per class.
        if (!check.SubjectQuanxiaoOk(entry.subject, ts, 0)) return 0;
        if (entry.jiaoshi.isEmpty()) continue;
        // The first fitting room of the kind; two entries of one week side never share a room.
        const int first = FindRoomOfKindFirst(roomTable, entry.jiaoshi);
        const int last = FindRoomOfKindLast(roomTable, entry.jiaoshi);
        bool found = false;
        // A negative first index means no room of that kind, so the loop never runs and the cell
        // fails.
        for (int i = first; i >= 0 && i <= last && !found; ++i) {
            const jgJiaoshiBanjiInfo& room = roomTable.ByKind()[i];
            if (check.IsJiaoshiBanjiBusyInWeek(room.id, ts, entry.ds) ||
                !check.IsChangdiSlotOpen(room.id, ts) || room.num < entry.renshu)
                continue;
            // A room already chosen may be taken again only by an entry of the other week side:
            // with room R held for side 1, a side-2 entry may reuse R but another side-1 entry
            // passes it by.
            bool sameSide = false;
            for (qsizetype r = 0; r < rooms.size(); ++r)
                sameSide = sameSide || (rooms[r] == room.id && roomSides[r] == entry.ds);
            if (sameSide) continue;
            rooms.append(room.id);
            roomSides.append(entry.ds);
            found = true;
        }
        if (!found) return 0;
    }
    return 1;
}

int CoursePaike::CanPlaceDanshuangke(jgCourseAll& lesson, QList<QString>& rooms) {
    return DanshuangkeFits(GetDanshuangkeCourse(danshuangke_left, lesson.DanshuangID), lesson, rooms,
                           kDaytimeParts);
}
int CoursePaike::CanPlaceEveningDanshuangke(jgCourseAll& lesson, QList<QString>& rooms) {
    return DanshuangkeFits(GetDanshuangkeCourse(danshuangke_left, lesson.DanshuangID), lesson, rooms,
                           kEveningPart);
}
int CoursePaike::CanPlaceZaoduDanshuangke(jgCourseAll& lesson, QList<QString>& rooms) {
    return DanshuangkeFits(GetDanshuangkeCourse(danshuangke_left, lesson.DanshuangID), lesson, rooms,
                           kZaoduPart);
}

void CoursePaike::BuildDanshuangkeList(const jgdanshuangke& course, int parts, QList<TIMESLICE_INT>& list) {
    const DocTables& tables = Cur().tables;
    QList<TIMESLICE_INT> preferred, neutral, avoided;
    for (const Timeslice& ts : SchoolCells()) {
        if (!InParts(parts, ts)) continue;
        bool isPreferred = false, isNeutral = false, isAvoided = false;
        for (const jgDanshuangKeT& entry : course.kecheng) {
            // An entry without a teacher has no teacher mark.
            const int t = entry.teacher.isEmpty()
                              ? -1
                              : tables.TeacherResKepai.Find(entry.teacher, ts.day, ts.period, ts.part);
            const int teacherTag = t < 0 ? -1 : tables.TeacherResKepai.Items()[t].tag;
            for (const jgDanshuangKeB& banji : course.banji) {
                const int s =
                    tables.SubjectResKepai.Find(banji.banji, entry.subject, ts.day, ts.period, ts.part);
                const int subjectTag = s < 0 ? -1 : tables.SubjectResKepai.Items()[s].tag;
                isPreferred = isPreferred || subjectTag == 1 || teacherTag == 1;
                isNeutral = isNeutral || subjectTag <= 0 || teacherTag <= 0;
                isAvoided = isAvoided || subjectTag == 3 || teacherTag == 3;
            }
        }
        // Each group gets its own random key, so the order within a group differs from group to
        // group.
        if (isPreferred) preferred.append({ts, NextRandom()});
        if (isNeutral) neutral.append({ts, NextRandom()});
        if (isAvoided) avoided.append({ts, NextRandom()});
    }
    SortByKeyDescending(preferred);
    SortByKeyDescending(neutral);
    SortByKeyDescending(avoided);
    // The preferred cells, then each later group's new cells put in front: a walk from the end meets
    // the preferred, the neutral, then the avoided cells.
    list = preferred;
    // A cell is kept only in the first group that holds it, preferred before neutral before
    // avoided, so it is tried once.
    QSet<int32_t> held;
    for (const TIMESLICE_INT& entry : preferred) held.insert(entry.ts.Code());
    for (const QList<TIMESLICE_INT>* group : {&neutral, &avoided}) {
        for (const TIMESLICE_INT& entry : *group) {
            if (held.contains(entry.ts.Code())) continue;
            held.insert(entry.ts.Code());
            list.prepend(entry);
        }
    }
}

void CoursePaike::BuildDanshuangkeCandidates(const QString& id, QList<TIMESLICE_INT>& list) {
    BuildDanshuangkeList(GetDanshuangkeCourse(danshuangke_left, id), kDaytimeParts, list);
}
void CoursePaike::BuildEveningDanshuangkeCandidates(const QString& id, QList<TIMESLICE_INT>& list) {
    BuildDanshuangkeList(GetDanshuangkeCourse(danshuangke_left, id), kEveningPart, list);
}

// Rooms are read in entry order, skipping entries without a room kind, matching how
// DanshuangkeFits filled them; every entry puts one lesson in every class, and block, when given,
// collects them so the caller can undo the cell.
void CoursePaike::CommitDanshuangkeCell(const jgdanshuangke& course, jgCourseAll& lesson,
                                        const QList<QString>& rooms, QList<jgCourseAll>* block) {
    qsizetype nextRoom = 0;
    for (const jgDanshuangKeT& entry : course.kecheng) {
        lesson.ds = entry.ds;
        lesson.subject = entry.subject;
        lesson.teacher = entry.teacher;
        lesson.JiaoshiBanji = entry.jiaoshi.isEmpty() ? QString() : rooms.value(nextRoom++);
        for (const jgDanshuangKeB& banji : course.banji) {
            lesson.banji = banji.banji;
            const jgCourseAll placed = AddPlacedLesson(lesson, 1);
            if (block) block->append(placed);
        }
    }
}

// An unknown id changes nothing; a count falling to 0 or below removes the course from the open
// list, otherwise the lowered count is stored back.
void CoursePaike::LowerDanshuangke(const QString& id, int n) {
    const int at = FindCombinedCourse(danshuangke_left, id);
    if (at < 0) return;
    const int left = danshuangke_left.Ids()[at].num - n;
    if (left <= 0) {
        RemoveDanshuangkeCourse(danshuangke_left, id);
        return;
    }
    jgdanshuangke course = GetDanshuangkeCourse(danshuangke_left, id);
    course.num = left;
    ReplaceDanshuangkeCourse(danshuangke_left, course);
}

// Only runs of at least two adjacent periods are kept: the seed cell is placed, then GrowBlock
// extends it within the same day and part while cells fit; with num 3, a seed at period 2 and
// period 3 fitting, n is 2, so 2 are counted and num becomes 1, which ends the walk.
int CoursePaike::PlaceDanshuangkeBlocks(const QString& id, QList<TIMESLICE_INT>& list, int parts) {
    if (FindCombinedCourse(danshuangke_left, id) < 0) return 0;
    jgdanshuangke course = GetDanshuangkeCourse(danshuangke_left, id);
    if (course.num < 2) return 0;
    jgCourseAll lesson = DanshuangkeLesson(id);
    QList<QString> rooms;
    for (qsizetype i = list.size() - 1; i >= 0 && course.num >= 2; --i) {
        const Timeslice seed = list[i].ts;
        lesson.ts = seed;
        if (!DanshuangkeFits(course, lesson, rooms, parts)) continue;
        QList<jgCourseAll> block;
        CommitDanshuangkeCell(course, lesson, rooms, &block);
        // The seed already holds one lesson, so left counts those still wanted; GrowBlock lowers
        // it per added cell.
        int left = course.num - 1;
        GrowBlock(seed, 1, left, [&](const Timeslice& ts) {
            lesson.ts = ts;
            if (!IsSchoolCell(ts) || !DanshuangkeFits(course, lesson, rooms, parts)) return false;
            CommitDanshuangkeCell(course, lesson, rooms, &block);
            return true;
        });
        const int n = course.num - left;
        if (n >= 2) {
            CountPlaced(n);
            LowerDanshuangke(id, n);
            course.num = left;
        } else {
            // A lone cell is undone lesson by lesson, and neither the count nor the course
            // changes, so the walk goes on to the next cell.
            for (const jgCourseAll& placed : block) doc->DeleteCourse(1, 1, placed);
        }
    }
    return 1;
}

int CoursePaike::PlaceDanshuangkeSingles(const QString& id, QList<TIMESLICE_INT>& list, int parts) {
    if (FindCombinedCourse(danshuangke_left, id) < 0) return 0;
    jgdanshuangke course = GetDanshuangkeCourse(danshuangke_left, id);
    jgCourseAll lesson = DanshuangkeLesson(id);
    QList<QString> rooms;
    // Cells stay in the list after use; a taken cell fails the next check because its classes
    // already have a lesson there.
    for (qsizetype i = list.size() - 1; i >= 0 && course.num >= 1; --i) {
        lesson.ts = list[i].ts;
        if (!DanshuangkeFits(course, lesson, rooms, parts)) continue;
        CommitDanshuangkeCell(course, lesson, rooms, nullptr);
        CountPlaced(1);
        LowerDanshuangke(id, 1);
        --course.num;
    }
    // 1 only when every lesson of the course found a cell.
    return course.num == 0 ? 1 : 0;
}

int CoursePaike::PlaceDanshuangkeLianpai(const QString& id, QList<TIMESLICE_INT>& list) {
    return PlaceDanshuangkeBlocks(id, list, kDaytimeParts);
}
int CoursePaike::PlaceEveningDanshuangkeLianpai(const QString& id, QList<TIMESLICE_INT>& list) {
    return PlaceDanshuangkeBlocks(id, list, kEveningPart);
}
int CoursePaike::PlaceDanshuangkeFromCandidates(const QString& id, QList<TIMESLICE_INT>& list) {
    return PlaceDanshuangkeSingles(id, list, kDaytimeParts);
}
int CoursePaike::PlaceEveningDanshuangkeFromCandidates(const QString& id, QList<TIMESLICE_INT>& list) {
    return PlaceDanshuangkeSingles(id, list, kEveningPart);
}

int CoursePaike::PlaceZaoduDanshuangkeFromCandidates(const QString& id) {
    // A course already gone counts as done.
    if (FindCombinedCourse(danshuangke_left, id) < 0) return 1;
    QList<TIMESLICE_INT> list;
    BuildDanshuangkeList(GetDanshuangkeCourse(danshuangke_left, id), kZaoduPart, list);
    return PlaceDanshuangkeSingles(id, list, kZaoduPart);
}

int CoursePaike::PlaceZaoduDanshuangkeBeforeZhengke(const QString& id) {
    if (School().Mornum < 1) return 0;
    jgdanshuangke course = GetDanshuangkeCourse(danshuangke_left, id);
    const DocTables& tables = Cur().tables;
    // Indexes 1 and 2 hold the week sides, and index 0 stays unused; both sides need a linked main
    // subject, or nothing is placed.
    QString main[3], teacher[3];  // by week side 1 and 2
    for (const jgDanshuangKeT& entry : course.kecheng) {
        if (entry.ds != 1 && entry.ds != 2) continue;
        main[entry.ds] = GetLinkByZaodu(tables.ZhengkeZaodu, entry.subject).zhengke;
        teacher[entry.ds] = entry.teacher;
    }
    if (main[1].isEmpty() || main[2].isEmpty()) return 0;
    const CourseAllSet& lessons = Cur().CourseAll;
    // Whether the first morning lesson of the class at the day lets the morning reading go before it.
    auto adjoins = [&](const QString& banji, int day) {
        const int at = lessons.FindFirstBanjiAt(banji, Timeslice(day, 1, 1));
        if (at < 0) return false;
        const QString other = lessons.GetAtInBanjiOrder(at).DanshuangID;
        if (other.isEmpty()) return true;
        const int first = FindDanshuangkeEntryFirst(tables.DanshuangKe, other);
        const int last = FindDanshuangkeEntryLast(tables.DanshuangKe, other);
        for (int i = first; i >= 0 && i <= last; ++i) {
            const jgDanshuangKeT entry = GetDanshuangkeEntryAt(tables.DanshuangKe, i);
            const int side = entry.ds == 1 ? 1 : 2;
            if (entry.subject != main[side] || entry.teacher != teacher[side]) return false;
        }
        return true;
    };
    jgCourseAll lesson = DanshuangkeLesson(id);
    QList<QString> rooms;
    // Days follow the day table, with at most one morning reading each, until the course has no
    // lessons left.
    for (const jgXingqiInfo& day : School().xingqi_info.ByTian()) {
        if (course.num <= 0) break;
        bool ok = true;
        for (const jgDanshuangKeB& banji : course.banji) ok = ok && adjoins(banji.banji, day.tian);
        if (!ok) continue;
        // Morning reading only at a cell the school schedules.
        lesson.ts = Timeslice(day.tian, 1, 0);
        if (!IsSchoolCell(lesson.ts) || !DanshuangkeFits(course, lesson, rooms, kZaoduPart)) continue;
        CommitDanshuangkeCell(course, lesson, rooms, nullptr);
        CountPlaced(1);
        LowerDanshuangke(id, 1);
        --course.num;
    }
    return 1;
}

void CoursePaike::PlaceDanshuangkeDaytime() { PlaceDanshuangkePass(Band::kDaytime, 0); }
void CoursePaike::PlaceDanshuangkeEvening() { PlaceDanshuangkePass(Band::kEvening, 0); }
void CoursePaike::PlaceDanshuangkeZaodu(int adjoin) { PlaceDanshuangkePass(Band::kZaodu, adjoin); }

// Courses are ordered by slack, the number of cells that fit now minus the lessons needed, and the
// walk from the end of the descending sort takes the smallest slack first: a course with 5 fitting
// cells needing 4 (slack 1) goes before one with 10 cells needing 4 (slack 6).
void CoursePaike::PlaceDanshuangkePass(Band band, int adjoin) {
    const int kind = KindOfBand(band);
    const int parts = PartsOfBand(band);
    QList<STRING_INT> order;
    const QList<jgDanshuangke_id> ids = danshuangke_left.Ids();
    for (const jgDanshuangke_id& id : ids) {
        const jgdanshuangke course = GetDanshuangkeCourse(danshuangke_left, id.id);
        bool ofKind = false;
        // A course belongs to the band when any of its entries has a subject of the band's kind.
        for (const jgDanshuangKeT& entry : course.kecheng)
            ofKind = ofKind || SubjectKind(entry.subject) == kind;
        if (!ofKind) continue;
        jgCourseAll lesson = DanshuangkeLesson(id.id);
        QList<QString> rooms;
        int count = 0;
        for (const Timeslice& ts : SchoolCells()) {
            if (!InParts(parts, ts)) continue;
            lesson.ts = ts;
            count += DanshuangkeFits(course, lesson, rooms, parts);
        }
        order.append({id.id, count - course.num});
    }
    SortByKeyDescending(order);
    QList<TIMESLICE_INT> list;
    for (qsizetype i = order.size() - 1; i >= 0; --i) {
        if (Stopped()) return;
        const QString& id = order[i].id;
        switch (band) {
            case Band::kDaytime:
                BuildDanshuangkeCandidates(id, list);
                // Blocks are placed first; the singles pass then uses the same list for what the
                // blocks left.
                PlaceDanshuangkeLianpai(id, list);
                PlaceDanshuangkeFromCandidates(id, list);
                break;
            case Band::kEvening:
                BuildEveningDanshuangkeCandidates(id, list);
                PlaceEveningDanshuangkeLianpai(id, list);
                // With wanzixi_mode 1 the evening places only blocks.
                if (wanzixi_mode != 1) PlaceEveningDanshuangkeFromCandidates(id, list);
                break;
            case Band::kZaodu:
                if (adjoin == 1)
                    PlaceZaoduDanshuangkeBeforeZhengke(id);
                else
                    PlaceZaoduDanshuangkeFromCandidates(id);
                break;
        }
    }
}

}  // namespace quorvan

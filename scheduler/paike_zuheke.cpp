// The combined-course check, candidate lists and passes: a combined course takes one cell for all of
// its member lessons and classes at once, each member in its own room, in the daytime, the evening or
// the morning reading; the least free courses first.

#include "scheduler/course_paike.h"
#include "scheduler/paike_candidates.h"

namespace quorvan {

// One flag per (member, class) pair, member by member. With 2 members and 3 classes there are 6
// flags, and member 2 with class 1 sits at index 3. `ZuhekeFits` reads them in this same order.
std::vector<char> CoursePaike::ZuhekePlanned(const jgzuheke& course) const {
    const GradeXuankeTable& plan = Cur().tables.GradeXuanke;
    std::vector<char> planned;
    planned.reserve(static_cast<size_t>(course.kecheng.size() * course.banji.size()));
    for (const jgzuheke_kecheng& member : course.kecheng) {
        for (const jgzuheke_banji& banji : course.banji)
            planned.push_back(FindGradeXuanke(plan, banji.banji, member.subject) >= 0 ? 1 : 0);
    }
    return planned;
}

// Returns 1 when every member gets a room of its kind and a free teacher, every class is free, and
// every planned pair passes its subject rules at `ts`. With `lessons` null it only counts. `draw`
// picks rooms in random order instead of kind order, and `planned` spares the plan lookups.
int CoursePaike::ZuhekeFits(const jgzuheke& course, Timeslice ts, QList<jgCourseAll>* lessons, Band band,
                            bool draw, const std::vector<char>* planned) {
    // On a rejection the list can keep earlier members' lessons, so callers read it only after a
    // result of 1.
    if (lessons) lessons->clear();
    const DocTables& tables = Cur().tables;
    const CourseAllSet& placed = Cur().CourseAll;
    const JiaoshiBanjiTable& roomTable = tables.JiaoshiBanjiInfo;
    QList<QString> chosen;  // the rooms of the earlier members at this cell
    size_t pair = 0;        // member and class, as ZuhekePlanned lists them
    for (const jgzuheke_kecheng& member : course.kecheng) {
        QString room;
        if (!member.jiaoshi.isEmpty()) {
            const int first = FindRoomOfKindFirst(roomTable, member.jiaoshi);
            const int last = FindRoomOfKindLast(roomTable, member.jiaoshi);
            auto usable = [&](const QString& id) {
                return !id.isEmpty() && !placed.HasJiaoshiBanjiAt(id, ts) &&
                       check.IsChangdiSlotOpen(id, ts) && !chosen.contains(id) &&
                       roomTable.GetById(id).num >= member.renshu;
            };
            // Each room of the kind gets a random key and the first usable room in descending key
            // order is taken, which yields a random usable room.
            if (draw) {
                QList<STRING_INT> order;
                for (int i = first; i >= 0 && i <= last; ++i)
                    order.append({roomTable.ByKind()[i].id, NextRandom()});
                SortByKeyDescending(order);
                for (const STRING_INT& candidate : order) {
                    if (!usable(candidate.id)) continue;
                    room = candidate.id;
                    break;
                }
            } else {
                // Undrawn, the rooms are tried in the kind's order: no list is needed.
                for (int i = first; i >= 0 && i <= last; ++i) {
                    const QString& id = roomTable.ByKind()[i].id;
                    if (!usable(id)) continue;
                    room = id;
                    break;
                }
            }
            // A member with a room kind but no usable room fails the whole course at this cell.
            if (room.isEmpty()) return 0;
            // Earlier members' lessons are not yet in the timetable, so `chosen` is what keeps two
            // members of one cell out of the same room.
            chosen.append(room);
        }
        // A member without a teacher (self-study) has no teacher rules.
        if (!member.teacher.isEmpty() &&
            (placed.HasTeacherAt(member.teacher, ts) || !TeacherRulesOk(member.teacher, ts)))
            return 0;
        // The evening and morning-reading checks ask the simultaneity limit once per member.
        if (band != Band::kDaytime && !check.SubjectQuanxiaoOk(member.subject, ts, 0)) return 0;
        for (const jgzuheke_banji& banji : course.banji) {
            // Every class must be free and allowed here, even one with no plan entry for this
            // member's subject.
            if (placed.HasBanjiAt(banji.banji, ts) || !BanjiRulesOk(banji.banji, ts)) return 0;
            const bool inPlan = planned
                                    ? (*planned)[pair++] != 0
                                    : FindGradeXuanke(tables.GradeXuanke, banji.banji, member.subject) >= 0;
            // An unplanned pair is neither checked against subject rules nor given a lesson.
            if (!inPlan) continue;
            if (!SubjectRulesOk(banji.banji, member.subject, ts, true, band == Band::kDaytime)) return 0;
            if (!lessons) continue;
            jgCourseAll lesson;
            lesson.ts = ts;
            lesson.type = LessonKind::kCombined;
            lesson.banji = banji.banji;
            lesson.subject = member.subject;
            lesson.teacher = member.teacher;
            lesson.JiaoshiBanji = room;
            lesson.other_id = course.id;
            lessons->append(lesson);
        }
    }
    return 1;
}

// The three placement checks always draw rooms and differ only in the band.
int CoursePaike::CanPlaceZuheke(const jgzuheke& course, Timeslice ts, QList<jgCourseAll>* lessons) {
    return ZuhekeFits(course, ts, lessons, Band::kDaytime, true);
}
int CoursePaike::CanPlaceEveningZuheke(const jgzuheke& course, Timeslice ts, QList<jgCourseAll>* lessons) {
    return ZuhekeFits(course, ts, lessons, Band::kEvening, true);
}
int CoursePaike::CanPlaceZaoduZuheke(const jgzuheke& course, Timeslice ts, QList<jgCourseAll>* lessons) {
    return ZuhekeFits(course, ts, lessons, Band::kZaodu, true);
}

// Builds the candidate list without spacing. The `group` lambda scans every (member, class) pair.
// A missing mark counts as -1, which is neutral. Teacher mark 3 with subject mark 2 gives group 2,
// and marks 2 and 2 everywhere give -1.
void CoursePaike::BuildZuhekeList(const jgzuheke& course, int parts, QList<TIMESLICE_INT>& list) {
    const DocTables& tables = Cur().tables;
    // Classified by the marks of every (member, class) pair: one mark 1 makes the cell preferred,
    // else one missing or 0 mark neutral, else one mark 3 avoided; only 2 and 4: no candidate.
    auto group = [&](const Timeslice& ts) {
        bool preferred = false, neutral = false, avoided = false;
        for (const jgzuheke_kecheng& member : course.kecheng) {
            const int t = tables.TeacherResKepai.Find(member.teacher, ts.day, ts.period, ts.part);
            const int teacherTag = t < 0 ? -1 : tables.TeacherResKepai.Items()[t].tag;
            for (const jgzuheke_banji& banji : course.banji) {
                const int s =
                    tables.SubjectResKepai.Find(banji.banji, member.subject, ts.day, ts.period, ts.part);
                const int subjectTag = s < 0 ? -1 : tables.SubjectResKepai.Items()[s].tag;
                preferred = preferred || subjectTag == 1 || teacherTag == 1;
                neutral = neutral || subjectTag <= 0 || teacherTag <= 0;
                avoided = avoided || subjectTag == 3 || teacherTag == 3;
            }
        }
        return preferred ? 0 : neutral ? 1 : avoided ? 2 : -1;
    };
    BuildStrideList(course.num, false, parts, group, list);
}

void CoursePaike::BuildZuhekeCandidates(const jgzuheke& course, QList<TIMESLICE_INT>& list) {
    BuildZuhekeList(course, kDaytimeParts, list);
}
void CoursePaike::BuildZuhekeEveningCandidates(const jgzuheke& course, QList<TIMESLICE_INT>& list) {
    BuildZuhekeList(course, kEveningPart, list);
}
void CoursePaike::BuildZuhekeZaoduCandidates(jgzuheke course, QList<TIMESLICE_INT>& list) {
    BuildZuhekeList(course, kZaoduPart, list);
}

// Callers add the lessons first. This only counts `n` placed periods and lowers both `zuheke_left`
// and the working course.
void CoursePaike::LowerZuheke(jgzuheke& course, int n) {
    CountPlaced(n);
    ReduceZuhekePeriods(zuheke_left, course, n);
    course.num -= n;
}

void CoursePaike::PlaceZuhekeCell(jgzuheke& course, const QList<jgCourseAll>& lessons) {
    for (const jgCourseAll& lesson : lessons) AddPlacedLesson(lesson, 1);
    LowerZuheke(course, 1);
}

// Walks the list from its end and places each fitting cell. At speed 0 it stops after the first
// placed cell and returns 1, so the pass can rescore the course. Otherwise the answer is 1 only
// when no periods remain.
int CoursePaike::PlaceZuhekeFrom(jgzuheke& course, QList<TIMESLICE_INT>& list, Band band) {
    QList<jgCourseAll> lessons;
    for (qsizetype i = list.size() - 1; i >= 0; --i) {
        if (course.num < 1) return 1;
        if (!ZuhekeFits(course, list[i].ts, &lessons, band, true)) continue;
        PlaceZuhekeCell(course, lessons);
        if (speed == 0) return 1;
    }
    return course.num > 0 ? 0 : 1;
}

// Needs at least 2 periods. A fitting seed cell is placed, then `GrowBlock` tries adjacent school
// cells.
int CoursePaike::PlaceZuhekeRuns(jgzuheke& course, QList<TIMESLICE_INT>& list, Band band) {
    if (course.num < 2) return 0;
    QList<jgCourseAll> lessons;
    for (qsizetype i = list.size() - 1; i >= 0 && course.num >= 2; --i) {
        const Timeslice seed = list[i].ts;
        if (!ZuhekeFits(course, seed, &lessons, band, true)) continue;
        QList<jgCourseAll> run;
        // `commit` places whatever `ZuhekeFits` last filled into `lessons`, the cell just
        // accepted. It keeps the added records in `run` so the run can be undone.
        auto commit = [&] {
            for (const jgCourseAll& lesson : lessons) run.append(AddPlacedLesson(lesson, 1));
        };
        commit();
        int left = course.num - 1;
        GrowBlock(seed, 1, left, [&](const Timeslice& ts) {
            if (!IsSchoolCell(ts) || !ZuhekeFits(course, ts, &lessons, band, true)) return false;
            commit();
            return true;
        });
        // `left` starts at `num - 1`, so `n` is 1 for the seed alone. A run of fewer than 2 cells
        // is deleted and not counted.
        const int n = course.num - left;
        if (n < 2) {
            for (const jgCourseAll& placed : run) doc->DeleteCourse(1, 1, placed);
            continue;
        }
        LowerZuheke(course, n);
    }
    return 1;
}

// Only cells where some member's teacher already has a neighbouring lesson are tried. Members
// without a teacher are skipped. Placed cells leave the list, so the later plain placement does
// not try them again.
int CoursePaike::PlaceZuhekeNextTo(jgzuheke& course, QList<TIMESLICE_INT>& list, Band band) {
    QList<jgCourseAll> lessons;
    for (qsizetype i = list.size() - 1; i >= 0 && course.num > 0; --i) {
        const Timeslice ts = list[i].ts;
        bool neighbour = false;
        for (const jgzuheke_kecheng& member : course.kecheng) {
            if (member.teacher.isEmpty() || !check.TeacherHasNeighbourLesson(member.teacher, ts)) continue;
            neighbour = true;
            break;
        }
        if (!neighbour || !ZuhekeFits(course, ts, &lessons, band, true)) continue;
        PlaceZuhekeCell(course, lessons);
        list.removeAt(i);
    }
    return course.num == 0 ? 1 : 0;
}

int CoursePaike::PlaceZuhekeFromCandidates(jgzuheke& course, QList<TIMESLICE_INT>& list) {
    return PlaceZuhekeFrom(course, list, Band::kDaytime);
}
int CoursePaike::PlaceEveningZuhekeFromCandidates(jgzuheke& course, QList<TIMESLICE_INT>& list) {
    return PlaceZuhekeFrom(course, list, Band::kEvening);
}
// The morning-reading placement builds its own list, since the pass gives it none.
int CoursePaike::PlaceZaoduZuhekeFromCandidates(jgzuheke& course) {
    QList<TIMESLICE_INT> list;
    BuildZuhekeZaoduCandidates(course, list);
    return PlaceZuhekeFrom(course, list, Band::kZaodu);
}
int CoursePaike::PlaceZuhekeLianpai(jgzuheke& course, QList<TIMESLICE_INT>& list) {
    return PlaceZuhekeRuns(course, list, Band::kDaytime);
}
int CoursePaike::PlaceEveningZuhekeLianpai(jgzuheke& course, QList<TIMESLICE_INT>& list) {
    return PlaceZuhekeRuns(course, list, Band::kEvening);
}
int CoursePaike::PlaceZuhekeNextToTeacher(jgzuheke& course, QList<TIMESLICE_INT>& list) {
    return PlaceZuhekeNextTo(course, list, Band::kDaytime);
}
int CoursePaike::PlaceEveningZuhekeNextToTeacher(jgzuheke& course, QList<TIMESLICE_INT>& list) {
    return PlaceZuhekeNextTo(course, list, Band::kEvening);
}

// For each candidate day, from the list's end, all evening periods of that day (part 3) are placed
// together. One failing period deletes that day's placed cells. The walk stops at the first day
// with more periods than remain: with 3 left and 2 per day, one day is filled and then it stops.
int CoursePaike::PlaceZuhekeWholeEvening(jgzuheke& course, QList<TIMESLICE_INT>& list) {
    QList<jgCourseAll> lessons;
    for (qsizetype i = list.size() - 1; i >= 0; --i) {
        const int day = list[i].ts.day;
        const int periods = School().CountEveningOnDay(day);
        if (course.num < periods) break;
        QList<jgCourseAll> kept;
        int n = 0;
        bool whole = true;
        for (int k = 1; k <= periods && whole; ++k) {
            const Timeslice ts(day, k, 3);
            // A period that is not a school cell is skipped and not counted in `n`.
            if (!IsSchoolCell(ts)) continue;
            if (ZuhekeFits(course, ts, &lessons, Band::kEvening, true)) {
                for (const jgCourseAll& lesson : lessons) kept.append(AddPlacedLesson(lesson, 1));
                ++n;
            } else {
                for (const jgCourseAll& placed : kept) doc->DeleteCourse(1, 1, placed);
                whole = false;
            }
        }
        if (whole && n > 0) LowerZuheke(course, n);
    }
    return course.num == 0 ? 1 : 0;
}

void CoursePaike::PlaceZuhekeDaytime() { PlaceZuhekePass(Band::kDaytime); }
void CoursePaike::PlaceZuhekeEvening() { PlaceZuhekePass(Band::kEvening); }
void CoursePaike::PlaceZuhekeZaodu() { PlaceZuhekePass(Band::kZaodu); }

// Queues the remaining combined courses whose member subjects all have the band's kind or kind 4.
// It then repeatedly scores the queue, takes a batch from the least free end and runs the band's
// placements.
void CoursePaike::PlaceZuhekePass(Band band) {
    if (band == Band::kZaodu && School().zaodunum < 1) return;
    const int kind = KindOfBand(band);
    const int parts = PartsOfBand(band);
    ZuhekeTable queue;
    for (const jgzuheke_id& id : zuheke_left.Ids()) {
        const jgzuheke course = GetCombinedCourse(zuheke_left, id.id);
        bool qualifies = true;
        for (const jgzuheke_kecheng& member : course.kecheng) {
            const int k = SubjectKind(member.subject);
            qualifies = qualifies && (k == kind || k == 4);
        }
        if (qualifies) AddZuhekeCourse(queue, course);
    }
    QList<ZUHEKE_DOUBLE> scored;
    QList<TIMESLICE_INT> list;
    while (!queue.Ids().isEmpty()) {
        scored.clear();
        for (const jgzuheke_id& id : queue.Ids()) {
            const jgzuheke course = GetCombinedCourse(queue, id.id);
            const std::vector<char> planned = ZuhekePlanned(course);
            int count = 0;
            for (const Timeslice& ts : SchoolCells()) {
                // Counting does not draw, so it uses no random numbers, and it reuses the plan
                // flags for every cell.
                if (InParts(parts, ts)) count += ZuhekeFits(course, ts, nullptr, band, false, &planned);
            }
            // The score is fitting cells per remaining period: 6 cells for 3 periods gives 2.0,
            // which goes before 4 cells for 1 period at 4.0. A course with no periods scores its
            // raw count.
            scored.append({course, course.num > 0 ? static_cast<double>(count) / course.num : count});
            if (Stopped()) return;
        }
        ExchangeSort(scored,
                     [](const ZUHEKE_DOUBLE& a, const ZUHEKE_DOUBLE& b) { return a.score > b.score; });
        const int batch = BatchSize(static_cast<int>(queue.Ids().size()));
        for (qsizetype i = scored.size() - 1, taken = 0; i >= 0 && taken < batch; --i, ++taken) {
            if (Stopped()) return;
            // `w` is a working copy, and the queue is brought in line with it after the
            // placements.
            jgzuheke w = scored[i].course;
            const int before = w.num;
            bool keep = false;
            switch (band) {
                case Band::kDaytime: {
                    BuildZuhekeCandidates(w, list);
                    // The list is shared: runs first, then cells next to a teacher's lessons, then
                    // any remaining cells.
                    if (subject_day_mode == 1) PlaceZuhekeLianpai(w, list);
                    if (teacher_day_mode == 1) PlaceZuhekeNextToTeacher(w, list);
                    const int result = PlaceZuhekeFromCandidates(w, list);
                    // At speed 0 a successful course stays and is scored again before its next cell.
                    keep = speed == 0 && result != 0 && before != w.num;
                    break;
                }
                case Band::kEvening:
                    BuildZuhekeEveningCandidates(w, list);
                    // In whole-evening mode only whole evenings are placed, with no fallback to
                    // single cells.
                    if (wanzixi_mode == 1) {
                        PlaceZuhekeWholeEvening(w, list);
                    } else {
                        if (subject_day_mode == 1) PlaceEveningZuhekeLianpai(w, list);
                        if (teacher_day_mode == 1) PlaceEveningZuhekeNextToTeacher(w, list);
                        PlaceEveningZuhekeFromCandidates(w, list);
                    }
                    break;
                case Band::kZaodu:
                    PlaceZaoduZuhekeFromCandidates(w);
                    break;
            }
            // A kept course stays with its periods lowered by the number placed. Any other course
            // leaves the queue however many of its periods were placed.
            if (keep)
                ReduceZuhekePeriods(queue, w, before - w.num);
            else
                RemoveZuhekeCourse(queue, w.id);
        }
    }
}

}  // namespace quorvan

// The ordinary lesson passes: the open teacher assignments of regular lessons (daytime), evening
// self-study (evening) and morning reading, least free first, each on its randomised candidates.

#include <algorithm>
#include <climits>

#include "scheduler/course_paike.h"
#include "scheduler/paike_candidates.h"

namespace quorvan {

namespace {

// Builds the lesson every ordinary pass tests and places: the assignment's class, subject and
// teacher with the ordinary kind. The callers fill in the cell, and for blocks the room.
jgCourseAll OrdinaryLesson(const jgTeacherXuanke& xuanke) {
    return AssignmentLesson(xuanke, LessonKind::kOrdinary);
}

}  // namespace

// Books one placed lesson in four records that must stay in step: the working timetable, the run's
// placed count, the engine-wide remaining table xuanke_left, and the caller's copy of the
// assignment. Each count drops by one.
void CoursePaike::PlaceOrdinaryLesson(const jgCourseAll& lesson, jgTeacherXuanke& xuanke) {
    AddPlacedLesson(lesson, 1);
    CountPlaced(1);
    xuanke_left.SubtractNum(xuanke.teacher, xuanke.banji, xuanke.subject, 1);
    --xuanke.num;
}

void CoursePaike::TryPlaceWithChecks(const jgCourseAll& lesson, jgTeacherXuanke& xuanke) {
    const int tries = xuanke.num;
    for (int k = 0; k < tries; ++k) {
        if (!PlaceWithChecks(lesson)) break;
        --xuanke.num;
    }
}

// Gathers the open assignments whose subject kind matches (the passes pass 1 for daytime, 3 for
// evening, 2 for morning reading). It clears the pass list and then assigns them all at once.
void CoursePaike::FillPassList(int subjectKind, TeacherXuankeTable& passList) const {
    QList<jgTeacherXuanke> open;
    xuanke_left.ForEachOpen([&](const jgTeacherXuanke& xuanke) {
        if (SubjectKind(xuanke.subject) == subjectKind) open.append(xuanke);
    });
    // The orders inserting them one by one would give, each sorted once.
    passList.Reset();
    passList.Assign(open, Tie::kBeforeEqual);
}

// Precomputes facts for each entry in pass-list order: the class, teacher and subject rules in
// use, the planned room kind, and dense slot numbers. The slot lambda numbers each distinct text
// in first-seen order, so classes A, B, A get slots 0, 1, 0. ScoreXuanke uses these slots to share
// one answer row per class, teacher, subject or room kind, and the totals size those rows.
void CoursePaike::ReadXuankePassFacts(const XuankePassList& passList, XuankePassFacts& facts) const {
    QHash<QString, int> classSlots, teacherSlots, subjectSlots, kindSlots;
    auto slot = [](QHash<QString, int>& slots, const QString& text) {
        auto it = slots.constFind(text);
        if (it == slots.cend()) it = slots.insert(text, static_cast<int>(slots.size()));
        return *it;
    };
    facts.entries.assign(static_cast<size_t>(passList.Size()), XuankeEntryFacts());
    for (qsizetype at = 0; at < passList.Size(); ++at) {
        const jgTeacherXuanke& xuanke = passList.At(at);
        XuankeEntryFacts& f = facts.entries[static_cast<size_t>(at)];
        f.classUse = BanjiRulesOf(xuanke.banji);
        f.teacherUse = TeacherRulesOf(xuanke.teacher);
        f.subjectUse = SubjectRulesOf(xuanke.banji, xuanke.subject);
        f.kind = PlanRoomKind(xuanke.banji, xuanke.subject);
        // Only entries with a planned room kind get a head count and a kind slot.
        if (!f.kind.isEmpty()) {
            const int c = Cur().tables.BanjiInfo.FindById(xuanke.banji);
            // An unknown class gets a head count of 0, so any free room of the kind fits it; a
            // cell with no free room still fails, since -1 is below 0.
            f.headCount = c < 0 ? 0 : Cur().tables.BanjiInfo.ById()[c].num;
            f.kindSlot = slot(kindSlots, f.kind);
        }
        f.classSlot = slot(classSlots, xuanke.banji);
        f.teacherSlot = slot(teacherSlots, xuanke.teacher);
        f.subjectSlot = slot(subjectSlots, xuanke.subject);
    }
    facts.classes = static_cast<int>(classSlots.size());
    facts.teachers = static_cast<int>(teacherSlots.size());
    facts.subjects = static_cast<int>(subjectSlots.size());
    facts.kinds = static_cast<int>(kindSlots.size());
}

// Scores every open entry by the cells in `parts` where its lesson could go now, then sorts
// greatest score first, so the least free entries sit at the back. With countMinusNum the score is
// free cells minus lessons left; otherwise it is free cells per lesson left, or the plain count
// when none are left. For example, 12 cells for 4 lessons scores 3.
void CoursePaike::ScoreXuanke(const XuankePassList& passList, const XuankePassFacts& facts, int parts,
                              bool countMinusNum, QList<TEACHERXUANKE_DOUBLE>& scored, bool& stopped) {
    scored.clear();
    stopped = false;
    // The document does not change while the list is scored: the class and teacher answers at each
    // cell, and the largest usable room of a kind, are asked once and shared by the assignments they
    // concern; an assignment's day rules are asked once per day. A class's (teacher's) own lessons
    // mark its busy cells at once.
    const QList<Timeslice>& cells = SchoolCells();
    const CourseAllSet& lessons = Cur().CourseAll;
    QHash<int32_t, int> cellOfCode;
    // Maps each school cell's code to its index so existing lessons can be marked busy by
    // position.
    for (qsizetype i = 0; i < cells.size(); ++i) cellOfCode.insert(cells[i].Code(), static_cast<int>(i));
    // Walks the class's (or teacher's) lesson range in the matching order and sets the answer at
    // each lesson's cell to 0. A first index below 0 skips the loop, and lessons at cells outside
    // the school's list are ignored.
    auto markBusy = [&](int8_t* answers, int first, int last, bool byTeacher) {
        for (int k = first; k >= 0 && k <= last; ++k) {
            const jgCourseAll& lesson = byTeacher ? lessons.RefInTeacherOrder(k) : lessons.RefInBanjiOrder(k);
            const int at = cellOfCode.value(lesson.ts.Code(), -1);
            if (at >= 0) answers[at] = 0;
        }
    };
    // The busy marks are made only when a row is fresh, that is, the first time its slot is used.
    // An answer still below 0 means the cell has not been asked yet.
    CellAnswers classes(cells.size(), facts.classes), teachers(cells.size(), facts.teachers);
    // The school-wide limit of a subject per cell, shared by every class of the subject.
    CellAnswers quanxiaoAnswers(cells.size(), facts.subjects);
    CourseAllSet::BanjiSubjectDays pairDays;
    // The largest free and open room of a kind per cell (-1: none); a class fits when it is that large.
    std::vector<std::vector<int>> roomCapacity(static_cast<size_t>(facts.kinds));
    const JiaoshiBanjiTable& roomTable = Cur().tables.JiaoshiBanjiInfo;
    auto largestFreeRoom = [&](const QString& kind, Timeslice ts) {
        int largest = -1;
        const int last = FindRoomOfKindLast(roomTable, kind);
        for (int r = FindRoomOfKindFirst(roomTable, kind); r >= 0 && r <= last; ++r) {
            const QString& id = roomTable.ByKind()[r].id;
            if (check.IsJiaoshiBanjiBusy(id, ts) || !check.IsChangdiSlotOpen(id, ts)) continue;
            largest = std::max(largest, GetRoomByIdAt(roomTable, FindRoomIndex(roomTable, id)).num);
        }
        return largest;
    };
    for (qsizetype at = 0; at < passList.Size(); ++at) {
        if (!passList.IsOpen(at)) continue;
        const jgTeacherXuanke& xuanke = passList.At(at);
        const XuankeEntryFacts& f = facts.entries[static_cast<size_t>(at)];
        const QString& banji = xuanke.banji;
        const QString& teacher = xuanke.teacher;
        bool fresh = false;
        int8_t* classFree = classes.Of(f.classSlot, &fresh);
        if (fresh) markBusy(classFree, lessons.FindFirstBanji(banji), lessons.FindLastBanji(banji), false);
        int8_t* teacherFree = teachers.Of(f.teacherSlot, &fresh);
        if (fresh)
            markBusy(teacherFree, lessons.FindFirstTeacher(teacher), lessons.FindLastTeacher(teacher), true);
        const BanjiRulesInUse& classUse = f.classUse;
        const TeacherRulesInUse& teacherUse = f.teacherUse;
        const SubjectRulesInUse& subjectUse = f.subjectUse;
        SubjectCounts counts;
        // The class's per-day counts for the subject are gathered only when a day limit applies.
        // pairDays is reused and refilled for each such entry.
        if (subjectUse.dayNum && SubjectLimitsAt(subjectUse)) {
            lessons.CountBanjiSubjectDays(banji, xuanke.subject, pairDays);
            counts.days = &pairDays;
        }
        if (subjectUse.quanxiao) counts.quanxiaoOk = quanxiaoAnswers.Of(f.subjectSlot);
        const QString& kind = f.kind;
        int* largestRoom = nullptr;
        const int headCount = f.headCount;
        if (f.kindSlot >= 0) {
            std::vector<int>& capacity = roomCapacity[static_cast<size_t>(f.kindSlot)];
            // INT_MIN marks a cell not yet asked for this room kind, distinct from -1, which means
            // no room is free.
            if (capacity.empty()) capacity.assign(static_cast<size_t>(cells.size()), INT_MIN);
            largestRoom = capacity.data();
        }
        // The day rules are asked again whenever a cell's day differs from the previous counted
        // cell's day; dayOk below 0 forces the first ask.
        int lastDay = 0;
        int8_t dayOk = -1;
        int count = 0;
        for (qsizetype i = 0; i < cells.size(); ++i) {
            const Timeslice ts = cells[i];
            if (!InParts(parts, ts)) continue;
            // Cells not marked busy are free of the class's (teacher's) lessons.
            if (classFree[i] < 0) classFree[i] = BanjiRulesOk(banji, ts, classUse) ? 1 : 0;
            if (!classFree[i]) continue;
            if (teacherFree[i] < 0) teacherFree[i] = TeacherRulesOk(teacher, ts, teacherUse) ? 1 : 0;
            if (!teacherFree[i] ||
                !SubjectCellRulesOk(banji, xuanke.subject, ts, true, true, subjectUse, &counts))
                continue;
            if (ts.day != lastDay || dayOk < 0) {
                lastDay = ts.day;
                dayOk = SubjectDayRulesOk(banji, xuanke.subject, ts, true, subjectUse, &counts) ? 1 : 0;
            }
            if (!dayOk) continue;
            if (largestRoom) {
                if (largestRoom[i] == INT_MIN) largestRoom[i] = largestFreeRoom(kind, ts);
                // A cell counts only if its largest free room holds the class: 45 pupils against a
                // largest free room of 40 loses the cell.
                if (largestRoom[i] < headCount) continue;
            }
            ++count;
        }
        double score = count;
        if (countMinusNum)
            score = count - xuanke.num;
        else if (xuanke.num > 0)
            score = static_cast<double>(count) / xuanke.num;
        scored.append({xuanke, score});
        // Stop is checked after each entry, so a stop leaves `scored` holding the entries done so
        // far, unsorted.
        if (Stopped()) {
            stopped = true;
            return;
        }
    }
    SortByKeyDescending(scored);
}

// The sweeps of an ordinary pass: score the pass list, then hand a batch of the least free assignments
// to `handle`, until the list is empty. `handle` returns true when the assignment stays in the list
// with its count lowered by what it placed, false when it leaves the list.
template <class Handle>
void CoursePaike::XuankeSweeps(const TeacherXuankeTable& assignments, int parts, bool countMinusNum,
                               Handle handle) {
    XuankePassList passList;
    passList.Fill(assignments.ByTeacher());
    XuankePassFacts facts;
    ReadXuankePassFacts(passList, facts);
    QList<TEACHERXUANKE_DOUBLE> scored;
    // Every sweep rescores all open entries, because the previous batch changed the working
    // timetable.
    while (passList.Count() > 0) {
        bool stopped = false;
        ScoreXuanke(passList, facts, parts, countMinusNum, scored, stopped);
        if (stopped) return;
        const int batch = BatchSize(passList.Count());
        // Takes at most `batch` entries from the back, where the lowest scores sit. handle works
        // on a copy, so the pass list changes only through SubtractNum or Remove.
        for (qsizetype i = scored.size() - 1, taken = 0; i >= 0 && taken < batch; --i, ++taken) {
            if (Stopped()) return;
            jgTeacherXuanke w = scored[i].xuanke;
            const int before = w.num;
            // An entry stays only if handle returns true and its count actually dropped; an entry
            // that placed nothing leaves the list instead of being scored again.
            if (handle(w) && before != w.num)
                passList.SubtractNum(w, before - w.num);
            else
                passList.Remove(w);
        }
    }
}

// The daytime steps run in order: build the candidates, then blocks when subject_day_mode is 1,
// then cells beside the teacher's lessons when teacher_day_mode is 1, then the remaining
// candidates. Each step sees the count the step before left.
void CoursePaike::PlaceXuankeDaytime() {
    TeacherXuankeTable passList;
    FillPassList(1, passList);
    QList<TIMESLICE_INT> list;
    XuankeSweeps(passList, kDaytimeParts, false, [&](jgTeacherXuanke& w) {
        BuildXuankeCandidates(w, list);
        if (subject_day_mode == 1) PlaceXuankeLianpai(w, list);
        if (teacher_day_mode == 1) PlaceXuankeNextToTeacher(w, list);
        const int result = PlaceXuankeFromCandidates(w, list);
        // At speed 0 a successful assignment stays and is scored again before its next lesson.
        return speed == 0 && result != 0;
    });
}

// With wanzixi_mode 1 only whole evenings are placed. The handle always returns false, so each
// assignment is handled in one sweep only.
void CoursePaike::PlaceXuankeEvening() {
    TeacherXuankeTable passList;
    FillPassList(3, passList);
    QList<TIMESLICE_INT> list;
    XuankeSweeps(passList, kEveningPart, false, [&](jgTeacherXuanke& w) {
        BuildEveningCandidates(w, list);
        if (wanzixi_mode == 1) {
            PlaceWholeEvening(w, list);
        } else {
            if (subject_day_mode == 1) PlaceXuankeLianpai(w, list);
            if (teacher_day_mode == 1) PlaceEveningNextToTeacher(w, list);
            PlaceEveningFromCandidates(w, list);
        }
        return false;
    });
}

// Nothing happens when the school has no morning-reading periods. With adjoin 1, the classes'
// assignments are walked last to first and reading is placed before matching first lessons; this
// needs morning periods and zaodu_mode 1. Any other adjoin value runs the scored sweeps with
// count-minus-num scores.
void CoursePaike::PlaceXuankeZaodu(int adjoin) {
    if (School().zaodunum < 1) return;
    TeacherXuankeTable passList;
    FillPassList(2, passList);
    if (adjoin == 1) {
        if (School().Mornum < 1 || zaodu_mode != 1) return;
        // The walk uses a copy, so RemoveRecord does not disturb it.
        const QList<jgTeacherXuanke> walk = passList.ByBanji();
        for (qsizetype i = walk.size() - 1; i >= 0; --i) {
            jgTeacherXuanke w = walk[i];
            // Only assignments whose count reached zero are removed.
            if (PlaceZaoduBeforeZhengke(w)) passList.RemoveRecord(w);
            if (Stopped()) return;
        }
        return;
    }
    XuankeSweeps(passList, kZaoduPart, true, [&](jgTeacherXuanke& w) {
        PlaceZaoduFromCandidates(w);
        return false;
    });
}

// Walks the candidates from last to first. At speed 0 it places one lesson and returns 1, even
// with lessons left, so the entry is rescored; at other speeds it fills every fitting cell.
// Lessons still left go to TryPlaceWithChecks, and the result is 1 only when nothing is left.
int CoursePaike::PlaceXuankeFromCandidates(jgTeacherXuanke& xuanke, QList<TIMESLICE_INT>& list) {
    jgCourseAll lesson = OrdinaryLesson(xuanke);
    for (qsizetype i = list.size() - 1; i >= 0; --i) {
        if (xuanke.num < 1) return 1;
        lesson.ts = list[i].ts;
        if (!XuankeFits(lesson, RoomChoice::kDraw)) continue;
        PlaceOrdinaryLesson(lesson, xuanke);
        if (speed == 0) return 1;
    }
    if (xuanke.num > 0) TryPlaceWithChecks(OrdinaryLesson(xuanke), xuanke);
    return xuanke.num > 0 ? 0 : 1;
}

// Needs at least two lessons left. Each candidate seeds a block grown through GrowBlock while the
// cells fit. Without a planned room kind, rooms are drawn per lesson. With one, each room of the
// kind in turn is fixed on the lesson (kKeep) and the candidates are walked again while two or
// more lessons remain. Always returns 1.
int CoursePaike::PlaceXuankeLianpai(jgTeacherXuanke& xuanke, QList<TIMESLICE_INT>& list) {
    if (xuanke.num < 2) return 1;
    jgCourseAll lesson = OrdinaryLesson(xuanke);
    // One block from a seed cell; kept when it holds two lessons or more.
    auto tryBlock = [&](const Timeslice& seed, RoomChoice choice) {
        lesson.ts = seed;
        if (!XuankeFits(lesson, choice)) return;
        QList<jgCourseAll> block{AddPlacedLesson(lesson, 1)};
        int left = xuanke.num - 1;
        GrowBlock(seed, 1, left, [&](const Timeslice& ts) {
            lesson.ts = ts;
            if (!IsSchoolCell(ts) || !XuankeFits(lesson, choice)) return false;
            block.append(AddPlacedLesson(lesson, 1));
            return true;
        });
        if (block.size() < 2) {
            // A block of one is taken back out of the working timetable, matching the counts,
            // which were never lowered.
            for (const jgCourseAll& placed : block) doc->DeleteCourse(1, 1, placed);
            return;
        }
        CountPlaced(static_cast<int>(block.size()));
        xuanke_left.SubtractNum(xuanke.teacher, xuanke.banji, xuanke.subject, static_cast<int>(block.size()));
        xuanke.num = left;
    };
    auto walk = [&](RoomChoice choice) {
        for (qsizetype i = list.size() - 1; i >= 0 && xuanke.num >= 2; --i) tryBlock(list[i].ts, choice);
    };
    const QString kind = PlanRoomKind(xuanke.banji, xuanke.subject);
    if (kind.isEmpty()) {
        walk(RoomChoice::kDraw);
        return 1;
    }
    const JiaoshiBanjiTable& rooms = Cur().tables.JiaoshiBanjiInfo;
    const int first = FindRoomOfKindFirst(rooms, kind);
    const int last = FindRoomOfKindLast(rooms, kind);
    for (int r = first; r >= 0 && r <= last && xuanke.num >= 2; ++r) {
        lesson.JiaoshiBanji = rooms.ByKind()[r].id;
        walk(RoomChoice::kKeep);
    }
    return 1;
}

// Places at each candidate cell that has a lesson of the teacher next to it and fits, while
// lessons remain; returns 1 when none are left.
int CoursePaike::PlaceXuankeNextToTeacher(jgTeacherXuanke& xuanke, QList<TIMESLICE_INT>& list) {
    jgCourseAll lesson = OrdinaryLesson(xuanke);
    for (qsizetype i = list.size() - 1; i >= 0 && xuanke.num >= 1; --i) {
        lesson.ts = list[i].ts;
        if (check.TeacherHasNeighbourLesson(xuanke.teacher, lesson.ts) &&
            XuankeFits(lesson, RoomChoice::kDraw))
            PlaceOrdinaryLesson(lesson, xuanke);
    }
    return xuanke.num == 0 ? 1 : 0;
}

// Evening lessons follow the same neighbour rule as daytime lessons.
int CoursePaike::PlaceEveningNextToTeacher(jgTeacherXuanke& xuanke, QList<TIMESLICE_INT>& list) {
    return PlaceXuankeNextToTeacher(xuanke, list);
}

int CoursePaike::PlaceEveningFromCandidates(jgTeacherXuanke& xuanke, QList<TIMESLICE_INT>& list) {
    jgCourseAll lesson = OrdinaryLesson(xuanke);
    for (qsizetype i = list.size() - 1; i >= 0 && xuanke.num > 0; --i) {
        lesson.ts = list[i].ts;
        if (XuankeFits(lesson, RoomChoice::kDraw)) PlaceOrdinaryLesson(lesson, xuanke);
    }
    return xuanke.num == 0 ? 1 : 0;
}

// For a candidate's day, places every evening period 1 to periods or none of them: a failing
// period deletes the block placed so far. Periods that are not school cells are skipped, so a
// block can be shorter than periods. The whole walk ends at the first day needing more periods
// than lessons left.
int CoursePaike::PlaceWholeEvening(jgTeacherXuanke& xuanke, QList<TIMESLICE_INT>& list) {
    jgCourseAll lesson = OrdinaryLesson(xuanke);
    for (qsizetype i = list.size() - 1; i >= 0 && xuanke.num > 0; --i) {
        const int day = list[i].ts.day;
        const int periods = School().CountEveningOnDay(day);
        if (xuanke.num < periods) break;
        QList<jgCourseAll> block;
        bool whole = true;
        for (int k = 1; k <= periods && whole; ++k) {
            lesson.ts = Timeslice(day, k, 3);
            if (!IsSchoolCell(lesson.ts)) continue;
            if (XuankeFits(lesson, RoomChoice::kDraw)) {
                block.append(AddPlacedLesson(lesson, 1));
            } else {
                for (const jgCourseAll& placed : block) doc->DeleteCourse(1, 1, placed);
                whole = false;
            }
        }
        if (!whole || block.isEmpty()) continue;
        const int n = static_cast<int>(block.size());
        CountPlaced(n);
        xuanke_left.SubtractNum(xuanke.teacher, xuanke.banji, xuanke.subject, n);
        xuanke.num -= n;
    }
    return xuanke.num == 0 ? 1 : 0;
}

// Considers each day in ByTian order whose period 1 part 1 cell is a school cell. It places the
// reading at that day's period 1 part 0 cell when the class's first lesson there is the linked
// zhengke subject with the same teacher and an empty DanshuangID. Returns 0 at once when there are
// no morning periods or no link.
int CoursePaike::PlaceZaoduBeforeZhengke(jgTeacherXuanke& xuanke) {
    if (School().zaodunum < 1) return 0;
    const ZhengkeZaoduTable& links = Cur().tables.ZhengkeZaodu;
    const int link = FindZhengkeZaoduByZaodu(links, xuanke.subject);
    if (link < 0) return 0;
    const QString zhengke = GetZhengkeZaoduByZaoduAt(links, link).zhengke;
    const CourseAllSet& lessons = Cur().CourseAll;
    jgCourseAll lesson = OrdinaryLesson(xuanke);
    for (const jgXingqiInfo& day : School().xingqi_info.ByTian()) {
        if (xuanke.num <= 0) break;
        const Timeslice first(day.tian, 1, 1);
        if (!IsSchoolCell(first)) continue;
        const int at = lessons.FindFirstBanjiAt(xuanke.banji, first);
        if (at < 0) continue;
        // Only the class's first lesson at that cell is checked.
        const jgCourseAll main = lessons.GetAtInBanjiOrder(at);
        if (!main.DanshuangID.isEmpty() || main.subject != zhengke || main.teacher != xuanke.teacher)
            continue;
        // Morning reading only at a cell the school schedules.
        lesson.ts = Timeslice(day.tian, 1, 0);
        if (!IsSchoolCell(lesson.ts)) continue;
        if (XuankeFits(lesson, RoomChoice::kDraw)) PlaceOrdinaryLesson(lesson, xuanke);
    }
    return xuanke.num == 0 ? 1 : 0;
}

// Unlike the other passes, walks its candidates from first to last. Lessons still left go to
// TryPlaceWithChecks only when zaodu_mode is 0.
int CoursePaike::PlaceZaoduFromCandidates(jgTeacherXuanke& xuanke) {
    QList<TIMESLICE_INT> list;
    BuildZaoduCandidates(xuanke, list);
    jgCourseAll lesson = OrdinaryLesson(xuanke);
    for (qsizetype i = 0; i < list.size() && xuanke.num > 0; ++i) {
        lesson.ts = list[i].ts;
        if (XuankeFits(lesson, RoomChoice::kDraw)) PlaceOrdinaryLesson(lesson, xuanke);
    }
    if (zaodu_mode == 0 && xuanke.num > 0) TryPlaceWithChecks(OrdinaryLesson(xuanke), xuanke);
    return xuanke.num == 0 ? 1 : 0;
}

}  // namespace quorvan

// The consecutive-period pass: the blocks of adjacent periods that the consecutive-period settings ask
// of the selected classes, placed whole or not at all, one block of a setting per day, locked, the
// settings with the least room to spare first.

#include "scheduler/course_paike.h"
#include "scheduler/paike_candidates.h"

namespace quorvan {

// Places blocks of consecutive periods. PlaceLiantang turns each consecutive-period setting of a
// selected class into a record and drops the records that have no open assignment or no usable
// cell. It scores each record by its usable cells minus the periods it needs and places the
// tightest first. PlaceLiantangRecord seeds a block, grows it through GrowBlock with each cell
// checked, and keeps it only at full length. The teacher search takes the first assignment with at
// least minNum periods left whose teacher is free and within rules.
bool CoursePaike::LiantangTeacherFor(const QString& banji, const QString& subject, Timeslice ts, int minNum,
                                     QString* teacher) const {
    bool found = false;
    xuanke_left.ForEachOfBanjiSubject(banji, subject, [&](const jgTeacherXuanke& xuanke) {
        if (xuanke.num < minNum) return true;
        if (check.IsTeacherBusy(xuanke.teacher, ts) || !TeacherRulesOk(xuanke.teacher, ts)) return true;
        if (teacher) *teacher = xuanke.teacher;
        found = true;
        return false;
    });
    return found;
}

// The subject rules of a block lesson: the per-day maximums only with the extra check.
bool CoursePaike::LiantangSubjectOk(const QString& banji, const QString& subject, Timeslice ts) const {
    return SubjectRulesOk(banji, subject, ts, liantang_extra_check == 1, true);
}

// Checks one cell of an ordinary block: a school cell, a free class within its rules, a teacher
// with at least the block's length left, the subject rules, and the block's room if one is set.
// The teacher is written into lesson.teacher, so it can differ from cell to cell.
int CoursePaike::CanPlaceLiantangLesson(jgCourseAll& lesson, const PAILIANTANGDATA& record) {
    const Timeslice ts = lesson.ts;
    if (!IsSchoolCell(ts) || Cur().CourseAll.HasBanjiAt(lesson.banji, ts) || !BanjiRulesOk(lesson.banji, ts))
        return 0;
    if (!LiantangTeacherFor(lesson.banji, lesson.subject, ts, record.length, &lesson.teacher)) return 0;
    if (!LiantangSubjectOk(lesson.banji, lesson.subject, ts)) return 0;
    return lesson.JiaoshiBanji.isEmpty() || RoomUsable(lesson.JiaoshiBanji, ts, lesson.banji) ? 1 : 0;
}

// For self-study, the class's zixi_left row (empty teacher) must still hold at least the block's
// length; no teacher is checked.
int CoursePaike::CanPlaceZixiLiantangLesson(jgCourseAll& lesson, const PAILIANTANGDATA& record) {
    const Timeslice ts = lesson.ts;
    if (!IsSchoolCell(ts)) return 0;
    const int entry = zixi_left.Find(QString(), lesson.banji, lesson.subject);
    if (entry < 0 || zixi_left.GetAt(entry).num < record.length) return 0;
    if (!BanjiRulesOk(lesson.banji, ts) || check.IsBanjiBusy(lesson.banji, ts)) return 0;
    if (!LiantangSubjectOk(lesson.banji, lesson.subject, ts)) return 0;
    return lesson.JiaoshiBanji.isEmpty() || RoomUsable(lesson.JiaoshiBanji, ts, lesson.banji) ? 1 : 0;
}

// Counts the school cells where a lesson of the record could go, ignoring block length. Returns -1
// once a stop is seen.
int CoursePaike::CountLiantangStarts(const PAILIANTANGDATA& record, int headCount) {
    const CourseAllSet& lessons = Cur().CourseAll;
    const DocTables& tables = Cur().tables;
    const JiaoshiBanjiTable& rooms = tables.JiaoshiBanjiInfo;
    // Some room of the record's kind is free, open and large enough at the cell.
    auto roomFits = [&](const Timeslice& ts) {
        // Starts at the index FindRoomOfKind gives and scans down, then up, while the kind stays
        // the same, so every room of the kind is checked. A room fits when it is free and open at
        // the cell and its num is at least headCount.
        const int start = FindRoomOfKind(rooms, record.jiaoshi);
        auto fits = [&](int i) {
            const QString& id = rooms.ByKind()[i].id;
            return !check.IsJiaoshiBanjiBusy(id, ts) && check.IsChangdiSlotOpen(id, ts) &&
                   GetRoomByIdAt(rooms, FindRoomIndex(rooms, id)).num >= headCount;
        };
        for (int i = start; i >= 0 && rooms.ByKind()[i].jiaoshi == record.jiaoshi; --i) {
            if (fits(i)) return true;
        }
        for (int i = start + 1;
             start >= 0 && i < rooms.Count() && rooms.ByKind()[i].jiaoshi == record.jiaoshi; ++i) {
            if (fits(i)) return true;
        }
        return false;
    };
    // The subject rules but the school-wide limit, with the limits read for the run; the document
    // stands still while the cells are counted, so the class and subject's day counts are read once.
    const SubjectRulesInUse& use = SubjectRulesOf(record.banji, record.subject);
    CourseAllSet::BanjiSubjectDays days;
    SubjectCounts counts;
    if (use.dayNum && SubjectLimitsAt(use)) {
        lessons.CountBanjiSubjectDays(record.banji, record.subject, days);
        counts.days = &days;
    }
    int count = 0;
    for (const Timeslice& ts : SchoolCells()) {
        if (lessons.HasBanjiAt(record.banji, ts)) continue;
        if (!SubjectCellRulesOk(record.banji, record.subject, ts, true, false, use, &counts) ||
            !SubjectDayRulesOk(record.banji, record.subject, ts, true, use, &counts))
            continue;
        // For type 1 records any teacher with periods left counts here; the block-length minimum
        // is applied only at placement.
        if (record.type == 1 && !LiantangTeacherFor(record.banji, record.subject, ts, 0, nullptr)) continue;
        if (!record.jiaoshi.isEmpty() && !roomFits(ts)) continue;
        ++count;
        if (Stopped()) return -1;
    }
    return count;
}

int CoursePaike::PlaceLiantang() {
    const DocTables& tables = Cur().tables;
    QList<PAILIANTANGDATA> records;
    for (const jgSubjectLiantang& setting : liantang_list) {
        if (Stopped()) return 1;
        // Setting.Grade is looked up as a class id, so settings of unselected classes make no
        // record.
        if (banji_list.FindById(setting.Grade) < 0) continue;
        PAILIANTANGDATA record;
        record.banji = setting.Grade;
        record.subject = setting.Subject;
        record.blocks = setting.cishu;
        record.length = setting.num;
        record.jiaoshi = PlanRoomKind(setting.Grade, setting.Subject);
        // Self-study subjects (kind 4) get the self-study lesson kind; every other subject gets
        // the ordinary kind.
        record.type = SubjectKind(setting.Subject) == 4 ? LessonKind::kSelfStudy : LessonKind::kOrdinary;
        records.append(record);
    }
    for (qsizetype i = records.size() - 1; i >= 0; --i) {
        PAILIANTANGDATA& record = records[i];
        const int headCount = tables.BanjiInfo.GetById(record.banji).num;
        if (record.type == 1 && !xuanke_left.HasBanjiSubject(record.banji, record.subject)) {
            records.removeAt(i);
            continue;
        }
        const int count = CountLiantangStarts(record, headCount);
        if (count < 0) return 1;  // stopped
        if (count == 0) {
            records.removeAt(i);
            continue;
        }
        // Slack is the usable cells less the periods of all blocks, so 12 cells for 2 blocks of 3
        // give 6. Slack may be negative.
        record.slack = count - record.blocks * record.length;
    }
    if (Stopped()) return 1;
    // Sorted by slack high to low and taken from the end, so the record with the least slack is
    // placed first.
    ExchangeSort(records,
                 [](const PAILIANTANGDATA& a, const PAILIANTANGDATA& b) { return a.slack > b.slack; });
    while (!records.isEmpty()) {
        if (Stopped()) return 1;
        // Both calls end in PlaceLiantangRecord, which chooses by record.type again.
        if (records.last().type == 4)
            PlaceZixiLiantangBlocks(records.last());
        else
            PlaceLiantangBlocks(records.last());
        records.removeLast();
    }
    return 1;
}

int CoursePaike::PlaceLiantangBlocks(PAILIANTANGDATA& record) { return PlaceLiantangRecord(record); }
int CoursePaike::PlaceZixiLiantangBlocks(PAILIANTANGDATA& record) { return PlaceLiantangRecord(record); }

// Both twins: the record's lesson kind decides the lesson, the candidates, the check and the table a
// complete block lowers.
int CoursePaike::PlaceLiantangRecord(PAILIANTANGDATA& record) {
    const bool zixi = record.type == LessonKind::kSelfStudy;
    jgCourseAll lesson;
    lesson.type = record.type;
    lesson.lock = 1;
    lesson.banji = record.banji;
    lesson.subject = record.subject;
    lesson.hebanid = record.hebanid;
    lesson.DanshuangID = record.danshuangid;

    // Ordinary subjects are kept to the parts of their kind: kind 1 to daytime, kind 2 to morning
    // reading, kind 3 to evening. Self-study and other kinds search all parts.
    int parts = kAllParts;
    if (!zixi) {
        switch (SubjectKind(record.subject)) {
            case 1:
                parts = kDaytimeParts;
                break;
            case 2:
                parts = kZaoduPart;
                break;
            case 3:
                parts = kEveningPart;
                break;
            default:
                break;
        }
    }
    QList<TIMESLICE_INT> list;
    BuildMarkList(record.banji, record.subject, parts, list);

    // Holds the days that already have a block of this record. A day takes at most one block,
    // across all the rooms tried.
    XingqiInfoTable daysWithBlock;
    auto accept = [&](const Timeslice& ts) {
        lesson.ts = ts;
        return zixi ? CanPlaceZixiLiantangLesson(lesson, record) : CanPlaceLiantangLesson(lesson, record);
    };
    auto tryBlock = [&](const Timeslice& seed) {
        if (!accept(seed)) return;
        QList<jgCourseAll> block;
        auto commit = [&] {
            const jgCourseAll placed = AddPlacedLesson(lesson, 1);
            block.append(placed);
            liantang_courses.Insert(placed);
        };
        commit();
        // The seed is the first lesson, and GrowBlock is asked for the other length-1 lessons,
        // each passing accept and then commit.
        int left = record.length - 1;
        GrowBlock(seed, 0, left, [&](const Timeslice& ts) {
            if (!accept(ts)) return false;
            commit();
            return true;
        });
        if (block.size() < record.length) {
            // The block's lessons are locked: they are removed with force.
            for (const jgCourseAll& placed : block) {
                doc->DeleteCourse(1, 1, placed);
                liantang_courses.RemoveById(placed);
            }
            return;
        }
        // A full block lowers blocks by one, counts length placed periods and lowers the remaining
        // table by one per lesson. Ordinary lessons are lowered under the teacher each one
        // carries, since accept may pick a different teacher per cell.
        --record.blocks;
        CountPlaced(record.length);
        for (const jgCourseAll& placed : block) {
            if (zixi)
                zixi_left.SubtractNum(QString(), placed.banji, placed.subject, 1);
            else
                xuanke_left.SubtractNum(placed.teacher, placed.banji, placed.subject, 1);
        }
        jgXingqiInfo day;
        day.tian = seed.day;
        daysWithBlock.Insert(day);
    };
    auto walk = [&] {
        // Walks the candidate cells from the end until no blocks are missing, skipping days that
        // already have a block.
        for (qsizetype i = list.size() - 1; i >= 0 && record.blocks > 0; --i) {
            if (daysWithBlock.FindByTian(list[i].ts.day) >= 0) continue;
            tryBlock(list[i].ts);
        }
    };
    if (record.jiaoshi.isEmpty()) {
        walk();
        return 1;
    }
    const JiaoshiBanjiTable& rooms = Cur().tables.JiaoshiBanjiInfo;
    const int first = FindRoomOfKindFirst(rooms, record.jiaoshi);
    const int last = FindRoomOfKindLast(rooms, record.jiaoshi);
    // With a room kind, each room of that kind is fixed in turn for the whole walk, so a block
    // never changes room. The next room is tried only while blocks are still missing.
    for (int r = first; r >= 0 && r <= last && record.blocks > 0; ++r) {
        lesson.JiaoshiBanji = rooms.ByKind()[r].id;
        walk();
    }
    return 1;
}

}  // namespace quorvan

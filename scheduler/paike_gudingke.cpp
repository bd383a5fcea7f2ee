// The fixed lessons of subjects: every "must" mark (tag 2) of a selected class becomes a lesson at its
// cell, taught by one of the class's assigned teachers (self-study subjects: without a teacher). Each
// mark that cannot be honoured writes a line to the run log.

#include "scheduler/course_paike.h"
#include "scheduler/paike_texts.h"

namespace quorvan {

namespace {

// Honours the must marks (tag 2) that subject cells carry for the selected classes. PlaceGudingke
// first gathers each such mark that sits on a school cell where the class has no lesson of that
// subject yet, then works through the gathered marks from last to first. Self-study subjects (kind
// 4) go to PlaceGudingkeZixi and draw on zixi_left. The others must suit the cell's part and go to
// PlaceGudingkeWithTeacher, which draws on xuanke_left. Both end in CommitFixedLesson, which
// places one lesson and lowers by one the table it came from.
enum DescriptionForm { kFormA, kFormB, kFormC };

}  // namespace

// Builds the tail of a log line. It holds the class and subject full names, the teacher for forms
// B and C, and the room kind for form C, each followed by two spaces, then the cell's text. Form A
// for class C1 and subject S gives C1's name, two spaces, S's name, two spaces, then the cell.
QString CoursePaike::DescribeMark(int form, const QString& banji, const QString& subject,
                                  const QString& teacher, const QString& jiaoshi, Timeslice ts) const {
    const DocTables& tables = Cur().tables;
    const QString two = QStringLiteral("  ");
    QString text =
        tables.BanjiInfo.GetById(banji).quancheng + two + tables.SubjectInfo.GetById(subject).quancheng + two;
    if (form != kFormA) text += tables.TeacherInfo.GetById(teacher).quancheng;
    if (form == kFormC) text += two + GetJiaoyanById(tables.JiaoshiInfo, jiaoshi).quancheng + two;
    return text + TimesliceText(ts, School());
}

// Lists the rooms of one room kind in a random order. n counts every room of the school, not only
// the rooms of this kind. A draw above n/2 sends a room to the back and any other draw sends it to
// the front. With 5 rooms the draw is taken mod 4, and for a non-negative draw only 3 exceeds 2,
// so most rooms go to the front.
QList<QString> CoursePaike::FixedRoomCandidates(const QString& jiaoshi) {
    const QList<jgJiaoshiBanjiInfo>& rooms = Cur().tables.JiaoshiBanjiInfo.ById();
    const int n = static_cast<int>(rooms.size());
    QList<QString> candidates;
    for (const jgJiaoshiBanjiInfo& room : rooms) {
        if (room.jiaoshi != jiaoshi) continue;
        // A school with one room takes it without a draw (the draw needs two rooms at least).
        if (n < 2) {
            candidates.append(room.id);
            continue;
        }
        const int r = NextRandom() % (n - 1);
        if (r > n / 2)
            candidates.append(room.id);
        else
            candidates.prepend(room.id);
    }
    return candidates;
}

// Returns the first candidate room the class can use at the cell, or an empty string when there is
// none; callers read the empty string as no room.
QString CoursePaike::FirstFixedRoom(const QList<QString>& candidates, Timeslice ts,
                                    const QString& banji) const {
    for (const QString& room : candidates) {
        if (RoomUsable(room, ts, banji)) return room;
    }
    return QString();
}

// Places one lesson built from the assignment at the given cell and room; the room is empty for a
// subject without a room kind. It then lowers the matching entry of left by one and adds one to
// the placed count.
void CoursePaike::CommitFixedLesson(const jgTeacherXuanke& source, int type, Timeslice ts,
                                    const QString& room, OpenXuankeTable& left) {
    jgCourseAll lesson = AssignmentLesson(source, type);
    lesson.ts = ts;
    lesson.JiaoshiBanji = room;
    AddPlacedLesson(lesson, 1);
    left.SubtractNum(source.teacher, source.banji, source.subject, 1);
    CountPlaced(1);
}

int CoursePaike::PlaceGudingke() {
    const DocTables& tables = Cur().tables;
    QList<jgCourseAll> gathered;
    for (const jgBanjiInfo& banji : tables.BanjiInfo.ById()) {
        if (banji_list.FindById(banji.id) < 0) continue;
        const int first = tables.SubjectResKepai.FindFirstByGrade(banji.id);
        const int last = tables.SubjectResKepai.FindLastByGrade(banji.id);
        for (int i = first; i >= 0 && i <= last; ++i) {
            const jgSubjectResKepai& mark = tables.SubjectResKepai.Items()[i];
            if (mark.tag != 2) continue;
            if (Cur().CourseAll.HasBanjiSubjectAt(banji.id, mark.subject, mark.Timeslice)) continue;
            if (!IsSchoolCell(mark.Timeslice)) continue;
            jgCourseAll lesson;
            lesson.ts = mark.Timeslice;
            lesson.banji = banji.id;
            lesson.subject = mark.subject;
            gathered.append(lesson);
        }
    }
    // Marks are tried in the reverse of the order they were gathered in. A stop request ends the
    // walk once the current mark has been handled.
    for (qsizetype i = gathered.size() - 1; i >= 0; --i) {
        const jgCourseAll& lesson = gathered[i];
        const int kind = SubjectKind(lesson.subject);
        const QString jiaoshi =
            GetGradeXuankeOrDefault(tables.GradeXuanke, lesson.banji, lesson.subject).jiaoshi;
        if (kind == 4) {
            PlaceGudingkeZixi(lesson.ts, jiaoshi, lesson.banji, lesson.subject);
            if (Stopped()) break;
            continue;
        }
        const int part = lesson.ts.part;
        const QString* refusal = nullptr;
        // The cell's part must suit the subject kind: part 3 takes only kind 3, parts 1 and 2 take
        // only kind 1, and part 0 takes only kind 2. A cell in any other part passes without a
        // check.
        if (part == 3 && kind != 3) refusal = &PaikeText::kGudingEveningOnly;
        if ((part == 1 || part == 2) && kind != 1) refusal = &PaikeText::kGudingDaytimeOnly;
        if (part == 0 && kind != 2) refusal = &PaikeText::kGudingZaoduOnly;
        if (refusal) {
            AppendLog(*refusal + DescribeMark(kFormA, lesson.banji, lesson.subject, {}, {}, lesson.ts));
            continue;
        }
        PlaceGudingkeWithTeacher(lesson.subject, lesson.banji, lesson.ts, jiaoshi);
        if (Stopped()) break;
    }
    // Returns 1 however many marks were refused; refusals show only in the log.
    return 1;
}

int CoursePaike::PlaceGudingkeWithTeacher(const QString& subject, const QString& banji, Timeslice ts,
                                          const QString& jiaoshi) {
    const DocTables& tables = Cur().tables;
    const CourseAllSet& lessons = Cur().CourseAll;
    // Without an open assignment for the class and subject there is no teacher to draw from, so
    // the mark is logged and dropped.
    if (!xuanke_left.HasBanjiSubject(banji, subject)) {
        AppendLog(PaikeText::kGudingNoXuanke + DescribeMark(kFormA, banji, subject, {}, {}, ts));
        return 0;
    }
    // Teachers by their mark at the cell: must, preferably, may (or none), preferably not; never must not.
    QList<QString> byMark[4];
    // A teacher's tag at the cell picks the group: tag 2 goes to group 0, tag 1 to group 1, tag 0
    // to group 2 and tag 3 to group 3. Any other tag leaves the teacher out.
    constexpr int kGroupOfTag[] = {2, 1, 0, 3};  // tag 0, 1, 2, 3 -> group
    xuanke_left.ForEachOfBanjiSubject(banji, subject, [&](const jgTeacherXuanke& xuanke) {
        const QString& teacher = xuanke.teacher;
        const int tag = tables.TeacherResKepai.GetByKey(teacher, ts.day, ts.period, ts.part).tag;
        if (tag >= 0 && tag <= 3) byMark[kGroupOfTag[tag]].append(teacher);
        return true;
    });
    const QList<QString> candidates = byMark[0] + byMark[1] + byMark[2] + byMark[3];
    if (candidates.isEmpty()) {
        AppendLog(PaikeText::kGudingTeachersExcluded + DescribeMark(kFormA, banji, subject, {}, {}, ts));
        return 0;
    }
    // Candidates are tried in group order, and the first one that passes every check gets the
    // lesson. Each refused candidate writes its own log line. The class checks do not depend on
    // the teacher, so a busy or excluded class is logged once per candidate.
    for (const QString& teacher : candidates) {
        const QString* refusal = nullptr;
        if (lessons.HasTeacherAt(teacher, ts))
            refusal = &PaikeText::kGudingTeacherBusy;
        else if (lessons.HasBanjiAt(banji, ts))
            refusal = &PaikeText::kGudingBanjiBusy;
        else if (tables.banji_res_kepai.Find(banji, ts.day, ts.period, ts.part) >= 0)
            refusal = &PaikeText::kGudingBanjiExcluded;
        if (refusal) {
            AppendLog(*refusal + DescribeMark(kFormB, banji, subject, teacher, {}, ts));
            continue;
        }
        QString room;
        if (!jiaoshi.isEmpty()) {
            room = FirstFixedRoom(FixedRoomCandidates(jiaoshi), ts, banji);
            if (room.isEmpty()) {
                AppendLog(PaikeText::kGudingNoRoom +
                          DescribeMark(kFormC, banji, subject, teacher, jiaoshi, ts));
                continue;
            }
        }
        jgTeacherXuanke assignment;
        assignment.teacher = teacher;
        assignment.banji = banji;
        assignment.subject = subject;
        // The assignment carries only teacher, class and subject, which is enough for
        // CommitFixedLesson to find that entry and lower it by one.
        CommitFixedLesson(assignment, LessonKind::kOrdinary, ts, room, xuanke_left);
        break;
    }
    return 1;
}

int CoursePaike::PlaceGudingkeZixi(Timeslice ts, const QString& jiaoshi, const QString& banji,
                                   const QString& subject) {
    // Self-study has no teacher, so only the class is checked: it must have periods left, be free
    // at the cell and have the cell open.
    if (!zixi_left.HasBanjiSubject(banji, subject)) {
        AppendLog(PaikeText::kGudingNoZixi + DescribeMark(kFormA, banji, subject, {}, {}, ts));
        return 0;
    }
    if (Cur().CourseAll.HasBanjiAt(banji, ts)) {
        AppendLog(PaikeText::kGudingZixiConflict + DescribeMark(kFormA, banji, subject, {}, {}, ts));
        return 0;
    }
    if (!check.IsBanjiSlotOpen(banji, ts)) {
        AppendLog(PaikeText::kGudingZixiBanjiExcluded + DescribeMark(kFormB, banji, subject, {}, {}, ts));
        return 0;
    }
    QString room;
    if (!jiaoshi.isEmpty()) {
        room = FirstFixedRoom(FixedRoomCandidates(jiaoshi), ts, banji);
        if (room.isEmpty()) {
            AppendLog(PaikeText::kGudingNoRoom + DescribeMark(kFormC, banji, subject, {}, jiaoshi, ts));
            return 0;
        }
    }
    // The teacher stays empty, as in the self-study rows that ChushiHuaXuanke puts into zixi_left,
    // so SubtractNum finds the row.
    jgTeacherXuanke entry;
    entry.banji = banji;
    entry.subject = subject;
    CommitFixedLesson(entry, LessonKind::kSelfStudy, ts, room, zixi_left);
    return 1;
}

}  // namespace quorvan

/*
 * Turns the lessons of one class, teacher or room into cell contents and sub-title texts for a
 * printed timetable. ComposeTimetable walks every timeslice of the school and collects that
 * owner's lessons there from the course set's per-owner order. ContentComposer then fills the text
 * blocks by lesson type and returns a kind code. Each cell, then each fixed whole-school item
 * shown for the owner, is handed to the caller's sink. The element flag selects the wide prefixes,
 * research-activity titles, allowance labels and some fuller names. PrintCourseB, PrintCourseT and
 * PrintCourseJ run this to fill a CPrintCourseDoc.
 */
#include "print/layout/timetable_content.h"

#include <QSet>

#include "document/course_doc.h"
#include "print/layout/laid_out_timetable.h"
#include "print/layout/print_texts.h"

namespace quorvan {

namespace {

// Each helper uses the short name when one is set and the full name otherwise.
QString SubjectName(const jgSubjectInfo& s) { return s.Jiancheng.isEmpty() ? s.quancheng : s.Jiancheng; }
QString ClassName(const jgBanjiInfo& b) { return b.Jiancheng.isEmpty() ? b.quancheng : b.Jiancheng; }
QString RoomName(const jgJiaoshiBanjiInfo& r) { return r.Jiancheng.isEmpty() ? r.quancheng : r.Jiancheng; }

// Builds the text of one cell from the lessons that share a timeslice. It holds references into
// the document's tables, so it must not outlive the document.
class ContentComposer {
  public:
    ContentComposer(const CCourseDoc& doc, bool element)
        : t_(doc.current.tables), all_(doc.current.CourseAll), element_(element) {}

    jgSubjectInfo Subject(const QString& id) const { return t_.SubjectInfo.GetById(id); }
    jgBanjiInfo Banji(const QString& id) const { return t_.BanjiInfo.GetById(id); }
    QString TeacherName(const QString& id) const { return t_.TeacherInfo.GetById(id).quancheng; }
    QString Room(const QString& id) const { return RoomName(t_.JiaoshiBanjiInfo.GetById(id)); }
    // A room short-named R1 shows as [R1].
    QString RoomBracketed(const QString& id) const { return QLatin1Char('[') + Room(id) + QLatin1Char(']'); }
    QString RoomOrEmpty(const jgCourseAll& c) const {
        return c.JiaoshiBanji.isEmpty() ? QString() : RoomBracketed(c.JiaoshiBanji);
    }

    // The class names of an alternate-week course joined with one blank.
    QString CourseClasses(const QString& courseId) const {
        // Lists the classes of the alternate-week course in the order of its banji list, with
        // short names where set.
        const jgdanshuangke course = GetDanshuangkeCourse(t_.DanshuangKe, courseId);
        QStringList names;
        for (const jgDanshuangKeB& b : course.banji) names.append(ClassName(Banji(b.banji)));
        return names.join(QLatin1Char(' '));
    }

    // A class cell; `last` is the lesson read last.
    int ClassCell(const QList<jgCourseAll>& lessons, CourseCellContent& c, jgCourseAll& last) const {
        const jgCourseAll& l = lessons.first();
        CellTextBlock& b = c.block1;
        last = l;
        switch (l.type) {
            case LessonKind::kOrdinary:
            case LessonKind::kMerged:
                b.text0 = Subject(l.subject).quancheng;
                b.text1 = l.teacher.isEmpty() ? QString() : TeacherName(l.teacher);
                // The merged tag follows the teacher's name, or stands alone when there is no
                // teacher.
                if (l.type == LessonKind::kMerged) b.text1 += PrintText(PrintTextId::kMerged);
                b.text2 = RoomOrEmpty(l);
                return l.type;
            case LessonKind::kAlternate: {
                // Side 1 (ds 1) fills block1 and ends with the single-week tag, and side 2 fills
                // block2 with the double-week tag. The tag is added even when a side has no
                // lessons.
                for (int side = 1; side <= 2; ++side) {
                    CellTextBlock& blk = side == 1 ? c.block1 : c.block2;
                    QList<jgCourseAll> list;
                    for (const jgCourseAll& x : lessons) {
                        if (x.ds == side) list.append(x);
                    }
                    for (qsizetype i = 0; i < list.size(); ++i) {
                        const jgCourseAll& x = list[i];
                        blk.text0 += SubjectName(Subject(x.subject));
                        if (!x.teacher.isEmpty()) blk.text1 += TeacherName(x.teacher);
                        if (!x.JiaoshiBanji.isEmpty())
                            blk.text2 += side == 1 ? Room(x.JiaoshiBanji) : RoomBracketed(x.JiaoshiBanji);
                        // The '-' goes after every lesson but the last, in all three lines at
                        // once, so the parts stay aligned. For example, side 1 with a roomless
                        // lesson followed by one in room R2 gives the room line "-R2".
                        if (i + 1 < list.size()) {
                            blk.text0 += QLatin1Char('-');
                            blk.text2 += QLatin1Char('-');
                            blk.text1 += QLatin1Char('-');
                        }
                        // last ends as the last lesson of side 2 if it has any, otherwise the last
                        // of side 1.
                        last = x;
                    }
                    blk.text1 += PrintText(side == 1 ? PrintTextId::kSingleWeek : PrintTextId::kDoubleWeek);
                }
                return 3;
            }
            case LessonKind::kSelfStudy:
                b.text0 = Subject(l.subject).quancheng;
                b.text2 = RoomOrEmpty(l);
                return 4;
            case LessonKind::kCombined:
                // Every combined lesson is listed, with '-' between them. A missing teacher or
                // room becomes three spaces so the positions still line up.
                for (qsizetype i = 0; i < lessons.size(); ++i) {
                    const jgCourseAll& x = lessons[i];
                    if (i > 0) {
                        b.text0 += QLatin1Char('-');
                        b.text1 += QLatin1Char('-');
                        b.text2 += QLatin1Char('-');
                    }
                    b.text0 += SubjectName(Subject(x.subject));
                    b.text1 += x.teacher.isEmpty() ? QStringLiteral("   ") : TeacherName(x.teacher);
                    b.text2 += x.JiaoshiBanji.isEmpty() ? QStringLiteral("   ") : Room(x.JiaoshiBanji);
                    last = x;
                }
                return 5;
            // Code 0 makes the caller send the cell as empty.
            default:
                return 0;
        }
    }

    // Up to five class names of a merged cell, then "..." when there are more.
    QString MergedClasses(const QList<jgCourseAll>& lessons, bool joined, jgCourseAll& last) const {
        QStringList names;
        QString text;
        const qsizetype n = std::min<qsizetype>(lessons.size(), 5);
        for (qsizetype i = 0; i < n; ++i) {
            const QString name = Banji(lessons[i].banji).Jiancheng;
            if (joined) {
                names.append(element_ ? ClassName(Banji(lessons[i].banji)) : name);
            } else {
                text += name + QLatin1Char(' ');
            }
            last = lessons[i];
        }
        if (joined) text = names.join(QLatin1Char(' '));
        if (lessons.size() > 5) text += QStringLiteral("...");
        return text;
    }

    // labelLesson is the lesson whose allowance labels the cell. It is the first lesson for
    // ordinary cells, the last class read for merged cells, and the last of the list for alternate
    // and combined cells.
    int TeacherCell(const QList<jgCourseAll>& lessons, CourseCellContent& c, jgCourseAll& last,
                    jgCourseAll& labelLesson) const {
        const jgCourseAll& l = lessons.first();
        CellTextBlock& b = c.block1;
        last = labelLesson = l;
        switch (l.type) {
            case LessonKind::kOrdinary:
                b.text0 = Subject(l.subject).quancheng;
                b.text1 = Banji(l.banji).Jiancheng;
                b.text2 = RoomOrEmpty(l);
                return 1;
            case LessonKind::kMerged:
                b.text0 = Subject(l.subject).quancheng;
                b.text1 = MergedClasses(lessons, element_, last);
                // The room of a merged cell is that of the last class read, not of the first.
                b.text2 = RoomOrEmpty(last);
                labelLesson = last;
                return 2;
            case LessonKind::kAlternate:
                // Each side shows only its first lesson: the break stops after it. The week tag
                // appears only when that side has a lesson, and the class line lists the classes
                // of that lesson's course.
                for (int side = 1; side <= 2; ++side) {
                    CellTextBlock& blk = side == 1 ? c.block1 : c.block2;
                    for (const jgCourseAll& x : lessons) {
                        if (x.ds != side) continue;
                        blk.text0 += SubjectName(Subject(x.subject));
                        if (!x.JiaoshiBanji.isEmpty()) blk.text2 += RoomBracketed(x.JiaoshiBanji);
                        blk.text1 += CourseClasses(x.DanshuangID);
                        blk.text1 +=
                            PrintText(side == 1 ? PrintTextId::kSingleWeek : PrintTextId::kDoubleWeek);
                        last = x;
                        break;
                    }
                }
                labelLesson = lessons.last();
                return 3;
            case LessonKind::kCombined: {
                // Each new subject overwrites the subject line, so the last distinct subject read
                // is shown. Each room is added once, in first-seen order, and every class is
                // listed with blanks between them.
                QSet<QString> subjects, rooms;
                for (qsizetype i = 0; i < lessons.size(); ++i) {
                    const jgCourseAll& x = lessons[i];
                    if (!subjects.contains(x.subject)) {
                        b.text0 = Subject(x.subject).quancheng;
                        subjects.insert(x.subject);
                    }
                    b.text1 += ClassName(Banji(x.banji));
                    if (!x.JiaoshiBanji.isEmpty()) {
                        if (!rooms.contains(x.JiaoshiBanji)) {
                            b.text2 += Room(x.JiaoshiBanji);
                            rooms.insert(x.JiaoshiBanji);
                        }
                    } else if (!element_) {
                        // Outside the element layout, a lesson without a room clears the rooms
                        // gathered so far. The rooms already seen stay in the set, so they are not
                        // added again.
                        b.text2.clear();
                    }
                    if (i + 1 < lessons.size()) b.text1 += QLatin1Char(' ');
                    last = x;
                }
                // The combined tag always ends the room line, even when no room is shown.
                b.text2 += PrintText(PrintTextId::kCombinedTag);
                labelLesson = lessons.last();
                return 5;
            }
            default:  // self-study is not shown in a teacher's timetable
                return 0;
        }
    }

    // A room cell shows the class and teacher where the other cells show the room. A merged cell
    // takes the teacher of the last class read.
    int RoomCell(const QList<jgCourseAll>& lessons, CourseCellContent& c, jgCourseAll& last) const {
        const jgCourseAll& l = lessons.first();
        CellTextBlock& b = c.block1;
        last = l;
        switch (l.type) {
            case LessonKind::kOrdinary:
                b.text0 = Subject(l.subject).quancheng;
                b.text1 = Banji(l.banji).Jiancheng;
                b.text2 = TeacherName(l.teacher);
                return 1;
            case LessonKind::kMerged:
                b.text0 = Subject(l.subject).quancheng;
                b.text1 = MergedClasses(lessons, false, last);
                b.text2 = TeacherName(last.teacher);
                return 2;
            case LessonKind::kAlternate:
                for (int side = 1; side <= 2; ++side) {
                    CellTextBlock& blk = side == 1 ? c.block1 : c.block2;
                    // Each side lists its distinct teacher-subject pairs in first-seen order,
                    // joined with '-'. The week tag is added only when the side has a pair, and
                    // the class names of the course of the side's first lesson go on the third
                    // line.
                    QList<QPair<QString, QString>> pairs;
                    const jgCourseAll* first = nullptr;
                    for (const jgCourseAll& x : lessons) {
                        if (x.ds != side) continue;
                        if (first == nullptr) first = &x;
                        const QPair<QString, QString> key(x.teacher, x.subject);
                        if (!pairs.contains(key)) pairs.append(key);
                        last = x;
                    }
                    for (qsizetype i = 0; i < pairs.size(); ++i) {
                        blk.text0 += SubjectName(Subject(pairs[i].second));
                        if (!pairs[i].first.isEmpty()) blk.text1 += TeacherName(pairs[i].first);
                        if (i + 1 < pairs.size()) {
                            blk.text0 += QLatin1Char('-');
                            blk.text1 += QLatin1Char('-');
                        }
                    }
                    if (!pairs.isEmpty())
                        blk.text1 +=
                            PrintText(side == 1 ? PrintTextId::kSingleWeek : PrintTextId::kDoubleWeek);
                    if (first != nullptr) blk.text2 += CourseClasses(first->DanshuangID);
                }
                return 3;
            case LessonKind::kSelfStudy:
                b.text0 = Subject(l.subject).quancheng;
                // Self-study puts the class on the third line and leaves the teacher line empty.
                b.text2 = Banji(l.banji).Jiancheng;
                return 4;
            case LessonKind::kCombined: {
                // The subject line works as in the teacher cell. Classes are separated by blanks
                // only with element, so without it two classes run together. Each teacher is added
                // once, and each lesson without a teacher adds three spaces.
                QSet<QString> subjects, teachers;
                for (qsizetype i = 0; i < lessons.size(); ++i) {
                    const jgCourseAll& x = lessons[i];
                    if (!subjects.contains(x.subject)) {
                        b.text0 = Subject(x.subject).quancheng;
                        subjects.insert(x.subject);
                    }
                    if (element_ && i > 0) b.text1 += QLatin1Char(' ');
                    b.text1 += ClassName(Banji(x.banji));
                    if (x.teacher.isEmpty()) {
                        b.text2 += QStringLiteral("   ");
                    } else if (!teachers.contains(x.teacher)) {
                        b.text2 += TeacherName(x.teacher);
                        teachers.insert(x.teacher);
                    }
                    last = x;
                }
                b.text2 += PrintText(PrintTextId::kCombinedTag);
                return 5;
            }
            default:
                return 0;
        }
    }

    // These are references into the document, and the composer only reads through them.
    const DocTables& t_;
    const CourseAllSet& all_;
    bool element_;
};

}  // namespace

// Calls sink once per timeslice, passing kind 0 and a lesson that carries only the timeslice for
// empty or unshown cells. It then calls sink once per fixed item shown for this owner, and returns
// the sub-title texts and counts.
TimetableContent ComposeTimetable(const CCourseDoc& doc, TimetableOwner owner, const QString& id,
                                  bool element, const ContentCellSink& sink) {
    const ContentComposer cc(doc, element);
    const DocTables& t = doc.current.tables;
    const CourseAllSet& all = doc.current.CourseAll;
    // Only a teacher owner reads a teacher record. It feeds the research-activity lookup and the
    // sub-title.
    const jgTeacherInfo teacher =
        owner == TimetableOwner::kTeacher ? t.TeacherInfo.GetById(id) : jgTeacherInfo{};
    QSet<QString> subjectsTaught;
    const QList<Timeslice>& cells = doc.current.SchoolInfo.timeslice_info.Items();
    // Timeslices are walked from last to first, so a sink sees them in reverse order.
    for (qsizetype k = cells.size() - 1; k >= 0; --k) {
        const Timeslice ts = cells[k];
        int first = -1, last = -1;
        QList<jgCourseAll> lessons;
        switch (owner) {
            case TimetableOwner::kClass:
                // Each owner's lessons at one timeslice are read as the run from first to last in
                // that owner's order. A first below 0 means there are none, and the loop guard
                // then skips them.
                first = all.FindFirstBanjiAt(id, ts);
                last = all.FindLastBanjiAt(id, ts);
                for (int i = first; first >= 0 && i <= last; ++i) lessons.append(all.GetAtInBanjiOrder(i));
                break;
            case TimetableOwner::kTeacher:
                first = all.FindFirstTeacherAt(id, ts);
                last = all.FindLastTeacherAt(id, ts);
                for (int i = first; first >= 0 && i <= last; ++i) lessons.append(all.GetAtInTeacherOrder(i));
                break;
            case TimetableOwner::kRoom:
                first = all.FindFirstJiaoshiBanjiAt(id, ts);
                last = all.FindLastJiaoshiBanjiAt(id, ts);
                for (int i = first; first >= 0 && i <= last; ++i)
                    lessons.append(all.GetAtInJiaoshiBanjiOrder(i));
                break;
        }
        CourseCellContent content;
        jgCourseAll empty;
        empty.ts = ts;
        if (lessons.isEmpty()) {
            // In the element layout, an empty teacher slot shows the title of the teacher's
            // research-group activity at that day, period and part, when one is found.
            if (element && owner == TimetableOwner::kTeacher) {
                const int at =
                    FindJiaoyanHuodong(t.jiaoyan_huodong_ts, teacher.jiaoyanzu, ts.day, ts.period, ts.part);
                if (at >= 0) content.block1.text0 = GetJiaoyanHuodongAt(at, t.jiaoyan_huodong_ts).title;
            }
            sink(ts, content, 0, empty);
            continue;
        }
        jgCourseAll lastRead = lessons.first();
        int kind = 0;
        if (owner == TimetableOwner::kClass) {
            kind = cc.ClassCell(lessons, content, lastRead);
        } else if (owner == TimetableOwner::kTeacher) {
            // Only the first lesson of each slot is checked, and only subjects of type 1 are
            // collected for the subjects line.
            const jgSubjectInfo subject = t.SubjectInfo.GetById(lessons.first().subject);
            if (subject.type == 1) subjectsTaught.insert(subject.id);
            jgCourseAll labelLesson;
            kind = cc.TeacherCell(lessons, content, lastRead, labelLesson);
            // In the element layout, a teacher cell carries the allowance of labelLesson as its
            // label: the short name if set, otherwise the name, with its colour as the tag.
            if (element && kind != 0 && !labelLesson.jintie.isEmpty()) {
                const jgjintie_info j = GetJintieById(t.jintie_info, labelLesson.jintie);
                content.label.text = j.Jiancheng.isEmpty() ? j.name : j.Jiancheng;
                content.label.tag = j.color;
            }
        } else {
            kind = cc.RoomCell(lessons, content, lastRead);
        }
        if (kind == 0) {
            sink(ts, content, 0, empty);
        } else {
            // Kind 1 passes the first lesson and the other kinds pass the last one read; a merged
            // cell of seven classes passes the fifth.
            sink(ts, content, kind, kind == 1 ? lessons.first() : lastRead);
        }
    }

    TimetableContent result;
    // Fixed items are sent after all lesson cells, so a sink that overwrites by timeslice ends
    // with the fixed item's title and sub-title. Only class and teacher owners add fixed lessons
    // to fixedCount; room owners never do.
    for (const jgquanxiao_gudingke& fixed : t.quanxiao_gudingke.Items()) {
        const bool shown = owner == TimetableOwner::kClass     ? fixed.banji_xianshi != 0
                           : owner == TimetableOwner::kTeacher ? fixed.teacher_xianshi != 0
                                                               : fixed.jiaoshi_xianshi != 0;
        if (!shown) continue;
        CourseCellContent content;
        content.block1.text0 = fixed.biaoti;
        content.block1.text2 = fixed.fubiaoti;
        jgCourseAll empty;
        empty.ts = fixed.ts;
        sink(fixed.ts, content, 0, empty);
        if ((owner == TimetableOwner::kClass && fixed.banji_keshi) ||
            (owner == TimetableOwner::kTeacher && fixed.teacher_keshi)) {
            result.fixedCount += 1;
        }
    }

    // element picks the wide-colon prefix over the narrow one.
    const auto prefix = [element](PrintTextId narrow, PrintTextId wide) {
        return PrintText(element ? wide : narrow);
    };
    switch (owner) {
        case TimetableOwner::kClass: {
            result.text1 = prefix(PrintTextId::kClassPrefix, PrintTextId::kClassPrefixWide) +
                           t.BanjiInfo.GetById(id).quancheng;
            QStringList heads;
            // Every head teacher recorded for the class is listed in ByBanji order, joined with
            // blanks.
            for (const jgBanzhuren& h : t.Banzhuren.ByBanji()) {
                if (h.banji == id) heads.append(cc.TeacherName(h.teacher));
            }
            result.text2 = prefix(PrintTextId::kHeadTeacherPrefix, PrintTextId::kHeadTeacherPrefixWide) +
                           heads.join(QLatin1Char(' '));
            result.lessonCount = all.CountBanjiTimeslices(id);
            break;
        }
        case TimetableOwner::kTeacher: {
            result.text1 =
                prefix(PrintTextId::kTeacherPrefix, PrintTextId::kTeacherPrefixWide) + teacher.quancheng;
            result.text2 = prefix(PrintTextId::kSubjectsPrefix, PrintTextId::kSubjectsPrefixWide);
            // Taught subjects are listed in pinyin order, each followed by a blank.
            for (int i = 0; i < t.SubjectInfo.Count(); ++i) {
                const jgSubjectInfo s = t.SubjectInfo.GetAtInPinyinOrder(i);
                if (subjectsTaught.contains(s.id)) result.text2 += s.quancheng + QLatin1Char(' ');
            }
            result.lessonCount = all.CountTeacherTimeslices(id);
            break;
        }
        // A room has no second sub-title line, so text2 stays empty.
        case TimetableOwner::kRoom:
            result.text1 = prefix(PrintTextId::kRoomPrefix, PrintTextId::kRoomPrefixWide) +
                           t.JiaoshiBanjiInfo.GetById(id).quancheng;
            result.lessonCount = all.CountJiaoshiBanjiTimeslices(id);
            break;
    }
    return result;
}

namespace {

// Uses the non-element layout. The sink writes each cell by day, period and part, and the total
// adds the fixed lessons counted for the owner: 28 lessons plus 2 fixed gives 30.
void FillDocument(const CCourseDoc& doc, TimetableOwner owner, const QString& id, CPrintCourseDoc& target) {
    const TimetableContent c = ComposeTimetable(
        doc, owner, id, false,
        [&target](const Timeslice& ts, const CourseCellContent& content, int kind, const jgCourseAll&) {
            target.SetKejie(ts.day, ts.period, ts.part, content, kind);
        });
    target.futitle.text1 = c.text1;
    target.futitle.text2 = c.text2;
    target.futitle.zongjieshu = c.lessonCount + c.fixedCount;
    target.owner_id = id;
}

}  // namespace

// The three entry points differ only in the owner kind they pass.
void PrintCourseB(const CCourseDoc& doc, const QString& id, CPrintCourseDoc& target) {
    FillDocument(doc, TimetableOwner::kClass, id, target);
}
void PrintCourseT(const CCourseDoc& doc, const QString& id, CPrintCourseDoc& target) {
    FillDocument(doc, TimetableOwner::kTeacher, id, target);
}
void PrintCourseJ(const CCourseDoc& doc, const QString& id, CPrintCourseDoc& target) {
    FillDocument(doc, TimetableOwner::kRoom, id, target);
}

}  // namespace quorvan

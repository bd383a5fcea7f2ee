/*
 * Builds the substitution items for the add-substitution dialog, either one custom item from typed
 * class and subject text or one item per marked grid lesson. These items are checked against the
 * candidate substitute's restrictions, lessons and existing substitutions before being stored in
 * the document. The same item set and rules are used to filter the list of candidate substitutes.
 * The file also fills the absent teacher's timetable grid for marking lessons and supplies the
 * entries of the dialog's selection boxes. Records name teachers, classes and subjects by full
 * name, while the choices carry ids, so lookups translate between the two.
 */
#include "substitute/presenters/daike_items.h"

#include <QSet>

#include "document/course_doc.h"
#include "document/view_hints.h"
#include "grids/presenters/cell_texts.h"
#include "model/code_texts.h"
#include "model/hanzi_table.h"
#include "model/text_util.h"
#include "substitute/presenters/daike_list.h"

namespace quorvan {

namespace {

// The tag value of a teacher restriction that bars a timeslice.
constexpr int kRestrictionUnavailable = 4;  // "不可排"

// The week side an item of that week number wants: 1 (单) in odd weeks, 2 (双) in even ones.
int WantedSide(int week) { return week % 2 != 0 ? 1 : 2; }

// An invalid dialog date gives an invalid OleDate instead of a converted one.
OleDate ChosenDate(const AddDaikeChoices& choices) {
    if (!choices.date.isValid()) return OleDate::Invalid();
    return OleDate::FromDate(choices.date.year(), choices.date.month(), choices.date.day());
}

QString ClassFullName(const CCourseDoc& doc, const QString& id) {
    return doc.current.tables.BanjiInfo.GetById(id).quancheng;
}
QString SubjectFullName(const CCourseDoc& doc, const QString& id) {
    return doc.current.tables.SubjectInfo.GetById(id).quancheng;
}
QString ShortOrFull(const QString& shortName, const QString& fullName) {
    return shortName.isEmpty() ? fullName : shortName;
}

// The teacher's lessons at the timeslice, in teacher order.
QList<jgCourseAll> LessonsAt(const CCourseDoc& doc, const QString& teacher, const Timeslice& ts) {
    // Lessons from FindFirstTeacherAt to FindLastTeacherAt inclusive; empty when the teacher has
    // none at the timeslice.
    QList<jgCourseAll> lessons;
    const CourseAllSet& all = doc.current.CourseAll;
    const int first = all.FindFirstTeacherAt(teacher, ts);
    if (first < 0) return lessons;
    const int last = all.FindLastTeacherAt(teacher, ts);
    for (int i = first; i <= last; ++i) lessons.append(all.GetAtInTeacherOrder(i));
    return lessons;
}

// The subject of the last lesson whose subject had not appeared among the earlier ones.
QString LastNewSubject(const QList<jgCourseAll>& lessons) {
    // Example: subjects A, B, A give B, since the second A is skipped as already seen. An empty
    // list gives an empty string.
    QSet<QString> seen;
    QString subject;
    for (const jgCourseAll& l : lessons) {
        if (seen.contains(l.subject)) continue;
        seen.insert(l.subject);
        subject = l.subject;
    }
    return subject;
}

// Fills an item of a marked grid cell; false when the cell yields none.
bool FillGridItem(const CCourseDoc& doc, const QString& teacher, const jgCourseAll& lesson, int wantedSide,
                  jgDaike& item) {
    const DocTables& t = doc.current.tables;
    // The record's class text, class count and subject depend on the lesson kind; banjiNum later
    // drives CountPeriods.
    switch (lesson.type) {
        case LessonKind::kOrdinary:
            item.course_type = LessonKind::kOrdinary;
            item.banji = ClassFullName(doc, lesson.banji);
            item.subject = SubjectFullName(doc, lesson.subject);
            item.banjiNum = 1;
            return true;
        case LessonKind::kMerged: {
            item.course_type = LessonKind::kMerged;
            QStringList names;
            const int first = FindHebankeClassesFirst(t.Hebanke, lesson.hebanid);
            // With no class pair found, last is -2 so the loop does not run, leaving banji empty
            // and banjiNum 0.
            const int last = first < 0 ? -2 : FindHebankeClassesLast(t.Hebanke, lesson.hebanid);
            for (int i = first; i <= last && i >= 0; ++i)
                names << ClassFullName(doc, GetHebankeClassPairAt(t.Hebanke, i).banji);
            item.banji = names.join(u',');
            item.banjiNum = static_cast<int32_t>(names.size());
            item.subject = SubjectFullName(doc, lesson.subject);
            return true;
        }
        case LessonKind::kAlternate: {
            item.course_type = LessonKind::kAlternate;
            // Only the first lesson at that timeslice on the wanted week side is used. Without one
            // the cell yields no item.
            for (const jgCourseAll& l : LessonsAt(doc, teacher, lesson.ts)) {
                if (l.ds != wantedSide) continue;
                const jgdanshuangke course = GetDanshuangkeCourse(t.DanshuangKe, l.DanshuangID);
                QStringList names;
                for (const jgDanshuangKeB& b : course.banji) names << ClassFullName(doc, b.banji);
                item.banji = names.join(u',');
                item.banjiNum = static_cast<int32_t>(names.size());
                item.subject = SubjectFullName(doc, l.subject);
                return true;
            }
            return false;
        }
        case LessonKind::kCombined: {
            item.course_type = LessonKind::kCombined;
            const QList<jgCourseAll> lessons = LessonsAt(doc, teacher, lesson.ts);
            QStringList names;
            // One class per lesson at the timeslice, so banjiNum is the lesson count, repeats
            // included.
            for (const jgCourseAll& l : lessons) names << ClassFullName(doc, l.banji);
            item.banji = names.join(u',');
            item.banjiNum = static_cast<int32_t>(names.size());
            item.subject = SubjectFullName(doc, LastNewSubject(lessons));
            return true;
        }
        default:
            return false;
    }
}

void Refuse(Prompt& prompt, const QString& text) { prompt.Message(text, QString()); }

// The classes the teacher teaches contain one of this full name (assignments, then alternate-week
// courses, then merged-class courses).
bool TeachesClassNamed(const CCourseDoc& doc, const QString& teacher, const QString& name) {
    const DocTables& t = doc.current.tables;
    // Assignments first, then the classes of each alternate-week course of the teacher, then the
    // class pairs of each merged course. FindLastByTeacher is evaluated on every pass of the loop.
    for (int i = t.TeacherXuanke.FindFirstByTeacher(teacher);
         i >= 0 && i <= t.TeacherXuanke.FindLastByTeacher(teacher); ++i) {
        if (ClassFullName(doc, t.TeacherXuanke.GetAt(i).banji) == name) return true;
    }
    const int firstD = FindDanshuangkeTeacherFirst(t.DanshuangKe, teacher);
    const int lastD = firstD < 0 ? -2 : FindDanshuangkeTeacherLast(t.DanshuangKe, teacher);
    for (int i = firstD; i >= 0 && i <= lastD; ++i) {
        const jgdanshuangke course =
            GetDanshuangkeCourse(t.DanshuangKe, GetDanshuangkeTeacherEntryAt(t.DanshuangKe, i).id);
        for (const jgDanshuangKeB& b : course.banji) {
            if (ClassFullName(doc, b.banji) == name) return true;
        }
    }
    const int firstH = FindHebankeTeacherFirst(t.Hebanke, teacher);
    const int lastH = firstH < 0 ? -2 : FindHebankeTeacherLast(t.Hebanke, teacher);
    for (int i = firstH; i >= 0 && i <= lastH; ++i) {
        const QString id = GetHebankeAt(t.Hebanke, i).id;
        const int firstP = FindHebankeClassesFirst(t.Hebanke, id);
        const int lastP = firstP < 0 ? -2 : FindHebankeClassesLast(t.Hebanke, id);
        for (int p = firstP; p >= 0 && p <= lastP; ++p) {
            if (ClassFullName(doc, GetHebankeClassPairAt(t.Hebanke, p).banji) == name) return true;
        }
    }
    return false;
}

}  // namespace

// Counts comma-separated pieces that are not blank after trimming: "a, ,b," gives 2 and an empty
// text gives 0.
int CountCommaItems(const QString& text) {
    int count = 0;
    for (const QStringView item : QStringView(text).split(u','))
        if (!Trimmed(item.toString()).isEmpty()) ++count;
    return count;
}

// Returns an empty set when no absent teacher is chosen. All items share the absent teacher's full
// name, and dteacher stays empty until AddDaikeCommand sets it.
DaikeSet CollectDaikeItems(const CCourseDoc& doc, const AddDaikeChoices& choices) {
    DaikeSet items;
    if (choices.absentTeacher.isEmpty()) return items;
    const jgSchoolInfo& school = doc.current.SchoolInfo;
    const QString absentName = doc.current.tables.TeacherInfo.GetById(choices.absentTeacher).quancheng;
    const OleDate chosen = ChosenDate(choices);
    // A custom item takes the chosen date, its day in the cycle, the chosen period and part, and
    // the typed class and subject texts.
    if (choices.custom) {
        jgDaike item;
        item.qteacher = absentName;
        item.riqi = chosen;
        item.ts = Timeslice(school.DayInCycle(chosen), choices.period, choices.part);
        item.banji = choices.banjiText;
        item.banjiNum = CountCommaItems(item.banji);
        item.subject = choices.subjectText;
        item.zhouci = school.WeekNumber(chosen);
        item.course_type = 0;
        items.Add(item);
        return items;
    }
    // The week side comes from the chosen date's week. Each grid item, though, records the week of
    // its own date, which DaikeHasLesson later uses.
    const int wantedSide = WantedSide(school.WeekNumber(chosen));
    for (const jgCourseAll& lesson : choices.markedLessons) {
        // Marked lessons at timeslices the school no longer defines are skipped.
        if (!school.timeslice_info.Contains(lesson.ts)) continue;
        jgDaike item;
        item.qteacher = absentName;
        // The lesson's day in the cycle is turned into a date relative to the chosen date.
        item.riqi = school.DateOfDayInCycle(lesson.ts.day, chosen);
        item.ts = lesson.ts;
        if (!FillGridItem(doc, choices.absentTeacher, lesson, wantedSide, item)) continue;
        item.zhouci = school.WeekNumber(item.riqi);
        items.Add(item);
    }
    return items;
}

// True only when the teacher has a restriction entry at that day, period and part and its tag bars
// the timeslice.
bool DaikeRestricted(const CCourseDoc& doc, const QString& teacher, const jgDaike& item) {
    const TeacherResKepaiTable& res = doc.current.tables.TeacherResKepai;
    const int found = res.Find(teacher, item.ts.day, item.ts.period, item.ts.part);
    return found >= 0 && res.GetAt(found).tag == kRestrictionUnavailable;
}

// For an item that is not alternate-week, any lesson at the timeslice makes the teacher busy. For
// an alternate-week item, a first lesson of another kind makes the teacher busy. Otherwise only an
// alternate lesson on the side of the item's week does.
bool DaikeHasLesson(const CCourseDoc& doc, const QString& teacher, const jgDaike& item) {
    const CourseAllSet& all = doc.current.CourseAll;
    if (item.course_type != LessonKind::kAlternate) return all.HasTeacherAt(teacher, item.ts);
    const QList<jgCourseAll> lessons = LessonsAt(doc, teacher, item.ts);
    if (lessons.isEmpty()) return false;
    if (lessons.first().type != LessonKind::kAlternate) return true;
    const int side = WantedSide(item.zhouci);
    for (const jgCourseAll& l : lessons) {
        if (l.ds == side) return true;
    }
    return false;
}

// Records store substitutes by full name, so the id is translated before searching the substitute
// order.
bool DaikeAlreadyCovers(const CCourseDoc& doc, const QString& teacher, const jgDaike& item) {
    const QString name = doc.current.tables.TeacherInfo.GetById(teacher).quancheng;
    return doc.current.tables.Daike.DaikeTeacherIsBusy(name, item.riqi, item.ts);
}

QString SelfSubstituteText() { return QStringLiteral("代课教师不能是请假教师本人!"); }

// The checks run in a fixed order, and the first failure shows its message and returns false with
// nothing added. The checks are: absent teacher chosen, items present, substitute chosen and
// different from the absent teacher, and leave kind set. Then no item may be recorded already, the
// restrictions are checked when kepai is set, lessons unless ignoreLessons, and existing
// substitutions unless mergeDaike. Only when every item passes are all items added.
bool AddDaikeCommand(CCourseDoc& doc, Prompt& prompt, const AddDaikeChoices& choices, const void* sender) {
    if (choices.absentTeacher.isEmpty()) {
        Refuse(prompt, QStringLiteral("请选择请假(被代课)教师!"));
        return false;
    }
    const DaikeSet items = CollectDaikeItems(doc, choices);
    if (items.Count() == 0) {
        Refuse(prompt, QStringLiteral("当前没有设置代课内容."));
        return false;
    }
    if (choices.substitute.isEmpty()) {
        Refuse(prompt, QStringLiteral("请选择代课教师!"));
        return false;
    }
    if (choices.substitute == choices.absentTeacher) {
        Refuse(prompt, SelfSubstituteText());
        return false;
    }
    if (choices.xingzhi.isEmpty()) {
        Refuse(prompt, QStringLiteral("请设置请假性质."));
        return false;
    }
    const jgSchoolInfo& school = doc.current.SchoolInfo;
    const DaikeSet& recorded = doc.current.tables.Daike;
    for (const jgDaike& item : items.ByQingjia()) {
        if (recorded.Contains(item)) {
            Refuse(prompt, QStringLiteral("您选择的代课项目已经存在\r\n") + item.qteacher + u' ' +
                               DaikeDateText(item.riqi) + u' ' + school.TimesliceText(item.ts));
            return false;
        }
    }
    if (choices.kepai) {
        for (const jgDaike& item : items.ByQingjia()) {
            if (DaikeRestricted(doc, choices.substitute, item)) {
                Refuse(prompt, QStringLiteral("您选择的代课教师不可排\r\n") + school.TimesliceText(item.ts));
                return false;
            }
        }
    }
    const auto busy = [&](const jgDaike& item) {
        Refuse(prompt, QStringLiteral("您选择的代课教师已经有代课\r\n") + DaikeDateText(item.riqi) + u' ' +
                           school.TimesliceText(item.ts));
    };
    if (!choices.ignoreLessons) {
        for (const jgDaike& item : items.ByQingjia()) {
            if (DaikeHasLesson(doc, choices.substitute, item)) {
                busy(item);
                return false;
            }
        }
    }
    if (!choices.mergeDaike) {
        for (const jgDaike& item : items.ByQingjia()) {
            if (DaikeAlreadyCovers(doc, choices.substitute, item)) {
                busy(item);
                return false;
            }
        }
    }
    const QString substitute = doc.current.tables.TeacherInfo.GetById(choices.substitute).quancheng;
    // Each item is copied, so the collected set stays as built while the shared leave fields and
    // the substitute's full name are set on the copy.
    for (jgDaike item : items.ByQingjia()) {
        item.xingzhi = choices.xingzhi;
        item.yuanyin = choices.yuanyin;
        item.beizhu = choices.beizhu;
        item.dteacher = substitute;
        doc.AddDaike(0, item);
    }
    // Views are notified once after all items are added, not per item.
    doc.UpdateAllViews(kHintHintDaikeAdded, sender);
    prompt.Message(QStringLiteral("增加成功!"), QString());
    return true;
}

// Returns nullopt after a message when there is no absent teacher or no item. Otherwise it returns
// the ids, in pinyin order, of every teacher other than the absent one who passes each enabled
// filter; the list may be empty.
std::optional<QStringList> FilterSubstitutes(const CCourseDoc& doc, Prompt& prompt,
                                             const AddDaikeChoices& choices) {
    if (choices.absentTeacher.isEmpty()) {
        Refuse(prompt, QStringLiteral("请选择请假(被代课)教师!"));
        return std::nullopt;
    }
    const DaikeSet items = CollectDaikeItems(doc, choices);
    if (items.Count() == 0) {
        Refuse(prompt, QStringLiteral("请设置代课内容"));
        return std::nullopt;
    }
    const TeacherInfoTable& teachers = doc.current.tables.TeacherInfo;
    const jgTeacherInfo absent = teachers.GetById(choices.absentTeacher);
    const QList<jgDaike>& list = items.ByQingjia();
    // True when the rule holds for any item, so one conflicting item excludes the teacher.
    const auto any = [&](auto rule, const QString& id) {
        for (const jgDaike& item : list) {
            if (rule(doc, id, item)) return true;
        }
        return false;
    };
    QStringList ids;
    for (int i = 0; i < teachers.Count(); ++i) {
        const jgTeacherInfo t = teachers.GetAtInPinyinOrder(i);
        if (t.id == absent.id) continue;
        if (choices.kepai && any(DaikeRestricted, t.id)) continue;
        if (choices.sameGroup && t.jiaoyanzu != absent.jiaoyanzu) continue;
        if (!choices.ignoreLessons && any(DaikeHasLesson, t.id)) continue;
        if (!choices.mergeDaike && any(DaikeAlreadyCovers, t.id)) continue;
        // Each item's whole class text must equal the full name of one class the teacher teaches.
        if (choices.sameClass) {
            bool all = true;
            for (const jgDaike& item : list) {
                if (!TeachesClassNamed(doc, t.id, item.banji)) {
                    all = false;
                    break;
                }
            }
            if (!all) continue;
        }
        ids << t.id;
    }
    return ids;
}

// Without a lesson at the timeslice, returns an empty lesson with only the timeslice set.
jgCourseAll DaikeCellLesson(const CCourseDoc& doc, const QString& teacher, const Timeslice& ts) {
    const CourseAllSet& all = doc.current.CourseAll;
    const int first = all.FindFirstTeacherAt(teacher, ts);
    if (first >= 0) return all.GetAtInTeacherOrder(first);
    jgCourseAll empty;
    empty.ts = ts;
    return empty;
}

namespace {

QString RoomText(const CCourseDoc& doc, const QString& room) {
    const jgJiaoshiBanjiInfo r = doc.current.tables.JiaoshiBanjiInfo.GetById(room);
    return ShortOrFull(r.Jiancheng, r.quancheng);
}

QString BracketedRoom(const CCourseDoc& doc, const jgCourseAll& lesson) {
    return lesson.JiaoshiBanji.isEmpty() ? QString() : u'[' + RoomText(doc, lesson.JiaoshiBanji) + u']';
}

QString ClassShort(const CCourseDoc& doc, const QString& id) {
    const jgBanjiInfo b = doc.current.tables.BanjiInfo.GetById(id);
    return ShortOrFull(b.Jiancheng, b.quancheng);
}

// One side of an alternate-week cell.
void FillAlternateBlock(const CCourseDoc& doc, const jgCourseAll& lesson, const QString& side,
                        CellTextBlock& block) {
    const jgSubjectInfo s = doc.current.tables.SubjectInfo.GetById(lesson.subject);
    block.text0 = ShortOrFull(s.Jiancheng, s.quancheng);
    const jgdanshuangke course = GetDanshuangkeCourse(doc.current.tables.DanshuangKe, lesson.DanshuangID);
    QStringList names;
    for (const jgDanshuangKeB& b : course.banji) names << ClassShort(doc, b.banji);
    block.text1 = names.join(u' ') + side;
    block.text2 = BracketedRoom(doc, lesson);
}

}  // namespace

// For each school timeslice, the cell shows the kind of the teacher's first lesson there. last
// becomes the lesson whose allowance label is shown and which is stored as the cell's course.
void FillAddDaikeGrid(CellSink& grid, const CCourseDoc& doc, const QString& teacher) {
    for (const Timeslice& ts : doc.current.SchoolInfo.timeslice_info.Items()) {
        const QList<jgCourseAll> lessons = LessonsAt(doc, teacher, ts);
        jgCourseAll last;
        last.ts = ts;
        CourseCellContent content;
        int kind = lessons.isEmpty() ? LessonKind::kNone : lessons.first().type;
        switch (kind) {
            case LessonKind::kOrdinary:
                last = lessons.first();
                content.block1.text0 = SubjectFullName(doc, last.subject);
                content.block1.text1 = ClassShort(doc, last.banji);
                content.block1.text2 = BracketedRoom(doc, last);
                break;
            case LessonKind::kMerged: {
                content.block1.text0 = SubjectFullName(doc, lessons.first().subject);
                // At most five class names are listed, each followed by a space, with "..." after
                // them when there are more. The room shown is the last listed lesson's.
                for (int i = 0; i < lessons.size() && i < 5; ++i) {
                    last = lessons[i];
                    content.block1.text1 += ClassShort(doc, last.banji) + u' ';
                }
                if (lessons.size() > 5) content.block1.text1 += QStringLiteral("...");
                content.block1.text2 = BracketedRoom(doc, last);
                break;
            }
            case LessonKind::kAlternate: {
                bool single = false;
                bool dbl = false;
                // The first odd-side lesson fills block1 and the first even-side lesson fills
                // block2; later lessons of a side are ignored.
                for (const jgCourseAll& l : lessons) {
                    last = l;
                    if (l.ds == 1 && !single) {
                        single = true;
                        FillAlternateBlock(doc, l, QStringLiteral("(单)"), content.block1);
                    } else if (l.ds == 2 && !dbl) {
                        dbl = true;
                        FillAlternateBlock(doc, l, QStringLiteral("(双)"), content.block2);
                    }
                }
                break;
            }
            case LessonKind::kCombined: {
                QSet<QString> rooms;
                // Class short names are joined with no separator. Each distinct room is shown
                // once, a lesson without a room adds three spaces, and every lesson appends the
                // combined tag.
                for (const jgCourseAll& l : lessons) {
                    last = l;
                    content.block1.text1 += ClassShort(doc, l.banji);
                    if (l.JiaoshiBanji.isEmpty()) {
                        content.block1.text2 += QStringLiteral("   ");
                    } else if (!rooms.contains(l.JiaoshiBanji)) {
                        rooms.insert(l.JiaoshiBanji);
                        content.block1.text2 += RoomText(doc, l.JiaoshiBanji);
                    }
                    content.block1.text2 += QStringLiteral("[组合]");
                }
                content.block1.text0 = SubjectFullName(doc, LastNewSubject(lessons));
                break;
            }
            default:
                // Unknown kinds are shown as empty cells.
                kind = LessonKind::kNone;
                break;
        }
        if (kind != LessonKind::kNone && !last.jintie.isEmpty()) {
            const jgjintie_info j = doc.current.tables.jintie_info.GetById(last.jintie);
            content.label.text = ShortOrFull(j.Jiancheng, j.name);
            content.label.tag = j.color;
        }
        // An empty cell stores a blank lesson carrying only its timeslice.
        if (kind == LessonKind::kNone) {
            last = jgCourseAll();
            last.ts = ts;
        }
        grid.SetCell(content, ts, kind);
        grid.SetCellCourse(ts, last);
    }
}

QStringList DaikeTeacherList(const CCourseDoc& doc, const QString& group, const QString& filter) {
    // Spaces are removed and the text lowercased before matching; an empty filter or group lets
    // every teacher through.
    QString typed = filter;
    typed.remove(u' ');
    typed = typed.toLower();
    QStringList ids;
    const TeacherInfoTable& teachers = doc.current.tables.TeacherInfo;
    for (int i = 0; i < teachers.Count(); ++i) {
        const jgTeacherInfo t = teachers.GetAtInPinyinOrder(i);
        if (!group.isEmpty() && t.jiaoyanzu != group) continue;
        if (!typed.isEmpty() && !MatchesNameFilter(t.quancheng, typed)) continue;
        ids << t.id;
    }
    return ids;
}

QList<BoxEntry> DaikeGroupEntries(const CCourseDoc& doc) {
    // The first entry has an empty id and stands for all groups. The groups follow, walking the
    // pinyin order from its last index down to the first.
    QList<BoxEntry> entries{{QString(), QStringLiteral("全部")}};
    const JiaoyanInfoTable& groups = doc.current.tables.JiaoyanzuInfo;
    for (int i = groups.Count() - 1; i >= 0; --i) {
        const jgJiaoyanInfo g = groups.GetByPinyinAt(i);
        entries.append({g.id, g.quancheng});
    }
    return entries;
}

QList<BoxEntry> DaikeQingjiaEntries(const CCourseDoc& doc) {
    QList<BoxEntry> entries;
    const QingjiaXingzhiSet& kinds = doc.current.tables.QingjiaXingzhi;
    // Walks the pinyin order from its last index down to the first, like DaikeGroupEntries.
    for (int i = kinds.Count() - 1; i >= 0; --i) {
        const jgQingjiaXingzhi k = kinds.GetByPinyinAt(i);
        entries.append({k.id, k.quancheng});
    }
    return entries;
}

QList<BoxEntry> DaikePartEntries(const CCourseDoc& doc) {
    static const char16_t* const kParts[] = {u"早读", u"上午", u"下午", u"晚上"};
    QList<BoxEntry> entries;
    // Only parts that have periods are offered, each with its part index 0 to 3 as the value.
    for (int part = 0; part < 4; ++part) {
        if (doc.current.SchoolInfo.GetPeriodCount(part) > 0)
            entries.append({QString::number(part), QString::fromUtf16(kParts[part])});
    }
    return entries;
}

QList<BoxEntry> DaikePeriodEntries(const CCourseDoc& doc, int part) {
    QList<BoxEntry> entries;
    // A negative part, meaning none chosen, offers no periods; otherwise periods 1 to n, with the
    // number as both value and text.
    if (part < 0) return entries;
    const int n = doc.current.SchoolInfo.GetPeriodCount(part);
    for (int p = 1; p <= n; ++p) entries.append({QString::number(p), QString::asprintf("%d", p)});
    return entries;
}

QList<BoxEntry> DaikeClassEntries(const CCourseDoc& doc) {
    QList<BoxEntry> entries;
    for (const jgBanjiInfo& b : doc.current.tables.BanjiInfo.ById()) entries.append({b.id, b.quancheng});
    return entries;
}

QList<BoxEntry> DaikeSubjectEntries(const CCourseDoc& doc) {
    QList<BoxEntry> entries;
    const SubjectInfoTable& subjects = doc.current.tables.SubjectInfo;
    for (int i = 0; i < subjects.Count(); ++i) {
        const jgSubjectInfo s = subjects.GetAtInPinyinOrder(i);
        // The subject's kind text is appended in brackets to its full name.
        entries.append({s.id, s.quancheng + u'[' + CourseKindText(s.type) + u']'});
    }
    return entries;
}

}  // namespace quorvan

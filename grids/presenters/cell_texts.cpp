/*
 * Builds the cells of a class's, teacher's or room's timetable from the document's current tables
 * and course set, and for classes and teachers also the list of periods still to place. Each Fill
 * function walks the school's timeslices last first. At each slice, LessonsAt gathers the key's
 * lessons, a Compose function turns them into texts, a kind and the lesson the cell stands for,
 * and Emit hands them to the CellSink. For classes and teachers, a plan built beforehand from
 * every planned period loses one period for each cell composed from a non-copied lesson, and what
 * is left becomes UnplacedSink entries. The plan must therefore be built before the walk and
 * listed only after it. CellRecorder and UnplacedRecorder are sinks that just keep what they are
 * given.
 */
#include "grids/presenters/cell_texts.h"

#include <algorithm>
#include <map>
#include <set>

#include "document/course_doc.h"
#include "model/code_texts.h"
#include "model/jintie_info_table.h"

namespace quorvan {

namespace {

// The separator Joined puts between consecutive parts.
const QString kSep = QStringLiteral("-");
// Takes the place of a missing teacher or room in combined-course texts, so each member still
// contributes a part.
const QString kBlank3 = QStringLiteral("   ");

// The short name when it has one, else the full name.
template <class R>
QString ShortOf(const R& r) {
    return r.Jiancheng.isEmpty() ? r.quancheng : r.Jiancheng;
}

// The lookups of one call on the document's current tables; an absent id gives empty texts.
class Names {
  public:
    // Keeps a reference to the document's tables, so a Names must not outlive the document it was
    // built from.
    explicit Names(const CCourseDoc& doc) : t_(doc.current.tables) {}

    jgSubjectInfo Subject(const QString& id) const { return t_.SubjectInfo.GetById(id); }
    jgTeacherInfo Teacher(const QString& id) const { return t_.TeacherInfo.GetById(id); }
    jgBanjiInfo Banji(const QString& id) const { return t_.BanjiInfo.GetById(id); }
    jgJiaoshiBanjiInfo Room(const QString& id) const { return t_.JiaoshiBanjiInfo.GetById(id); }

    QString SubjectName(const QString& id) const { return Subject(id).quancheng; }
    QString SubjectShort(const QString& id) const { return ShortOf(Subject(id)); }
    // The text of the subject's type, via CourseKindText.
    QString KindText(const QString& subject) const { return CourseKindText(Subject(subject).type); }
    QString SubjectWithKind(const QString& id) const { return SubjectName(id) + KindText(id); }
    QString TeacherName(const QString& id) const { return Teacher(id).quancheng; }
    QString BanjiName(const QString& id) const { return Banji(id).quancheng; }
    QString BanjiShort(const QString& id) const { return ShortOf(Banji(id)); }
    QString RoomShort(const QString& id) const { return ShortOf(Room(id)); }
    // "[" + short form + "]", empty for a lesson without room.
    QString BracketedRoom(const QString& id) const {
        return id.isEmpty() ? QString() : u'[' + RoomShort(id) + u']';
    }
    // The short form of a room kind, empty for an empty id.
    QString RoomKindText(const QString& id) const {
        return id.isEmpty() ? QString() : ShortOf(t_.JiaoshiInfo.GetById(id));
    }
    // The short name of the room kind set on the class's GradeXuanke entry for that subject; empty
    // when that entry names no room kind.
    QString HoursRoomKind(const QString& banji, const QString& subject) const {
        return RoomKindText(t_.GradeXuanke.Get(banji, subject).jiaoshi);
    }

  private:
    const DocTables& t_;
};

// Appends contributions with "-" between consecutive ones (a contribution may be empty).
struct Joined {
    QString text;
    bool any = false;
    // An empty part still counts: adding "A", "" and "B" gives "A--B".
    void Add(const QString& part) {
        if (any) text += kSep;
        text += part;
        any = true;
    }
};

// A cell's texts; an alternate-week cell has the single week's in `t`, the double week's in `u`.
struct Texts {
    QString t[3];
    QString u[3];
    // The texts of week side 1 (single) or 2 (double).
    QString* Week(int ds) { return ds == 1 ? t : u; }
};

// The mark after the texts of week side 1, "(单)", or 2, "(双)".
QString WeekMark(int ds) { return ds == 1 ? QStringLiteral("(单)") : QStringLiteral("(双)"); }

// The texts as the two blocks of a cell's content or of an unplaced entry.
template <class Out>
Out CellBlocksOf(const Texts& x) {
    Out out;
    // Single-week (or only) texts go to block 1, double-week texts to block 2.
    out.block1.text0 = x.t[0];
    out.block1.text1 = x.t[1];
    out.block1.text2 = x.t[2];
    out.block2.text0 = x.u[0];
    out.block2.text1 = x.u[1];
    out.block2.text2 = x.u[2];
    return out;
}

// The lessons of one key at one timeslice, in the key's order of the course set.
enum class Order { kBanji, kTeacher, kRoom };
QList<jgCourseAll> LessonsAt(const CourseAllSet& set, Order order, const QString& key, Timeslice ts) {
    QList<jgCourseAll> out;
    int first = -1;
    int last = -1;
    switch (order) {
        case Order::kBanji:
            first = set.FindFirstBanjiAt(key, ts);
            last = set.FindLastBanjiAt(key, ts);
            break;
        case Order::kTeacher:
            first = set.FindFirstTeacherAt(key, ts);
            last = set.FindLastTeacherAt(key, ts);
            break;
        case Order::kRoom:
            first = set.FindFirstJiaoshiBanjiAt(key, ts);
            last = set.FindLastJiaoshiBanjiAt(key, ts);
            break;
    }
    // A negative first index means the key has no lesson at that slice; otherwise the lessons from
    // first to last are taken as one run of the key's ordering.
    if (first < 0) return out;
    out.reserve(last - first + 1);
    for (int i = first; i <= last; ++i) {
        switch (order) {
            case Order::kBanji:
                out.append(set.GetAtInBanjiOrder(i));
                break;
            case Order::kTeacher:
                out.append(set.GetAtInTeacherOrder(i));
                break;
            case Order::kRoom:
                out.append(set.GetAtInJiaoshiBanjiOrder(i));
                break;
        }
    }
    return out;
}

// Calls `f` with each timeslice of the school, last first.
template <class F>
void ForEachSliceReversed(const CCourseDoc& doc, F f) {
    const QList<Timeslice>& slices = doc.current.SchoolInfo.timeslice_info.Items();
    // Iterates from the back of the school's timeslice list, so cells are emitted and plans
    // consumed in reverse slice order.
    for (auto it = slices.rbegin(); it != slices.rend(); ++it) f(*it);
}

// A lesson with nothing but its timeslice, so an empty cell still tells the sink which slot it
// fills.
jgCourseAll EmptyLesson(Timeslice ts) {
    jgCourseAll lesson;
    lesson.ts = ts;
    return lesson;
}

// One composed cell.
struct ComposedCell {
    Texts texts;
    // Kind 0 marks a cell that shows no lesson.
    int kind = 0;
    jgCourseAll lesson;
    QString corner;
    int32_t cornerColor = 0;
};

// A cell without lesson at the timeslice.
ComposedCell EmptyCell(Timeslice ts) {
    ComposedCell cell;
    cell.lesson = EmptyLesson(ts);
    return cell;
}

void Emit(CellSink* grid, Timeslice ts, const ComposedCell& cell) {
    // A null grid only skips the output; callers still consume their plans from the composed cell.
    if (!grid) return;
    CourseCellContent content = CellBlocksOf<CourseCellContent>(cell.texts);
    content.label.text = cell.corner;
    content.label.tag = cell.cornerColor;
    // Content and kind go first, then the lesson of the same slot.
    grid->SetCell(content, ts, cell.kind);
    grid->SetCellCourse(ts, cell.lesson);
}

// ---- class cells ----

ComposedCell ComposeBanjiCell(const Names& names, const QList<jgCourseAll>& lessons, Timeslice ts) {
    // The first lesson's type decides the layout of the whole cell; for an unknown type the cell
    // stays empty with kind 0.
    ComposedCell cell = EmptyCell(ts);
    if (lessons.isEmpty()) return cell;
    const jgCourseAll& first = lessons.first();
    Texts& x = cell.texts;
    switch (first.type) {
        case LessonKind::kOrdinary:
        case LessonKind::kMerged:
            x.t[0] = names.SubjectName(first.subject);
            x.t[1] = names.TeacherName(first.teacher);
            if (first.type == LessonKind::kMerged) x.t[1] += QStringLiteral("(合班)");
            x.t[2] = names.BracketedRoom(first.JiaoshiBanji);
            // The cell kind is the lesson type itself here.
            cell.kind = first.type;
            cell.lesson = first;
            break;
        case LessonKind::kAlternate: {
            Joined single[3];
            Joined dbl[3];
            const jgCourseAll* lastSingle = nullptr;
            const jgCourseAll* lastDouble = nullptr;
            for (const jgCourseAll& l : lessons) {
                // Single-week lessons add short subject, teacher and room names, blank where an id
                // is empty. Double-week lessons look up the teacher without that check and use the
                // bracketed room. Lessons of any other week value are ignored.
                if (l.ds == 1) {
                    single[0].Add(names.SubjectShort(l.subject));
                    single[1].Add(l.teacher.isEmpty() ? QString() : names.TeacherName(l.teacher));
                    single[2].Add(l.JiaoshiBanji.isEmpty() ? QString() : names.RoomShort(l.JiaoshiBanji));
                    lastSingle = &l;
                } else if (l.ds == 2) {
                    dbl[0].Add(names.SubjectShort(l.subject));
                    dbl[1].Add(names.TeacherName(l.teacher));
                    dbl[2].Add(names.BracketedRoom(l.JiaoshiBanji));
                    lastDouble = &l;
                }
            }
            for (int i = 0; i < 3; ++i) {
                x.t[i] = single[i].text;
                x.u[i] = dbl[i].text;
            }
            // The week marks are added even when a side has no lesson, so a cell with only
            // single-week lessons still shows "(双)" in block 2.
            x.t[1] += QStringLiteral("(单)");
            x.u[1] += QStringLiteral("(双)");
            cell.kind = LessonKind::kAlternate;
            // The cell stands for the last double-week lesson, else the last single-week one, else
            // the first lesson when neither side has any.
            cell.lesson = lastDouble ? *lastDouble : lastSingle ? *lastSingle : first;
            break;
        }
        // Self-study shows no teacher line.
        case LessonKind::kSelfStudy:
            x.t[0] = names.SubjectName(first.subject);
            x.t[2] = names.BracketedRoom(first.JiaoshiBanji);
            cell.kind = LessonKind::kSelfStudy;
            cell.lesson = first;
            break;
        case LessonKind::kCombined: {
            Joined j[3];
            for (const jgCourseAll& l : lessons) {
                j[0].Add(names.SubjectShort(l.subject));
                // Every lesson of the combined course adds a part, with three blanks where its
                // teacher or room is missing; the cell stands for the last lesson.
                j[1].Add(l.teacher.isEmpty() ? kBlank3 : names.TeacherName(l.teacher));
                j[2].Add(l.JiaoshiBanji.isEmpty() ? kBlank3 : names.RoomShort(l.JiaoshiBanji));
            }
            for (int i = 0; i < 3; ++i) x.t[i] = j[i].text;
            cell.kind = LessonKind::kCombined;
            cell.lesson = lessons.last();
            break;
        }
        default:
            break;
    }
    return cell;
}

// ---- remaining-period tables ----

// A plan record keyed by (teacher, class, subject) with its periods left.
struct PlanRecord {
    QString teacher;
    QString banji;
    QString subject;
    int num = 0;
};
// Consumes one period of the record with the key; removed at 0 or less; nothing when absent.
void ConsumePlan(QList<PlanRecord>& table, const QString& teacher, const QString& banji,
                 const QString& subject) {
    for (int i = 0; i < table.size(); ++i) {
        PlanRecord& r = table[i];
        // Only the first matching record loses a period. A record with 1 period left is removed,
        // so a further lesson with that key consumes nothing.
        if (r.teacher == teacher && r.banji == banji && r.subject == subject) {
            if (--r.num <= 0) table.removeAt(i);
            return;
        }
    }
}

struct MergedCourse {
    jgHebankeT course;
    QList<jgHebankeB> pairs;  // id order
};
struct CourseLeft {
    QString id;
    int num = 0;
};
// A course keyed by id losing one period (removed when its periods are used up).
template <class C>
void ConsumeCourse(std::map<QString, C>& table, const QString& id) {
    // An id that is absent, or already used up and removed, is ignored.
    auto it = table.find(id);
    if (it == table.end()) return;
    if (--it->second.num <= 0) table.erase(it);
}

struct MergedLeft {
    MergedCourse course;
    int num = 0;
};
struct AlternateLeft {
    jgdanshuangke course;
    int num = 0;
};
struct CombinedLeft {
    jgzuheke course;
    int num = 0;
};

MergedCourse MergedCourseOf(const HebankeTable& store, const QString& id) {
    MergedCourse m;
    m.course = GetHebankeById(store, id);
    // The class pairs are those in the store's range for the id; when none are found the list
    // stays empty.
    const int first = FindHebankeClassesFirst(store, id);
    if (first >= 0)
        for (int i = first, last = FindHebankeClassesLast(store, id); i <= last; ++i)
            m.pairs.append(GetHebankeClassPairAt(store, i));
    return m;
}

// Calls `f(i)` for each index from `first` to `last()`; nothing when `first` is negative.
template <class Last, class F>
void ForFoundRange(int first, Last last, F f) {
    // last() is evaluated once, and only when first was found, so its lookup never runs for an
    // absent key.
    if (first < 0) return;
    for (int i = first, end = last(); i <= end; ++i) f(i);
}

// Adds the merged-class course with the id once, with its periods.
void AddMergedLeft(std::map<QString, MergedLeft>& merged, const HebankeTable& store, const QString& id) {
    // A course reached through several of its rows is added only once.
    if (merged.count(id)) return;
    MergedLeft m{MergedCourseOf(store, id), 0};
    m.num = m.course.course.num;
    merged.emplace(id, m);
}

// Adds the alternate-week course with the id once, with the periods of its pairing when it has one.
void AddAlternateLeft(std::map<QString, AlternateLeft>& alternate, const DanshuangkeTable& store,
                      const QString& id) {
    if (alternate.count(id)) return;
    const int k = FindCombinedCourse(store, id);
    AlternateLeft a{GetDanshuangkeCourse(store, id), 0};
    // When FindCombinedCourse finds an entry, its period count is used; otherwise the course's own
    // count is used.
    a.num = k >= 0 ? GetDanshuangkeIdAt(store, k).num : a.course.num;
    alternate.emplace(id, a);
}

// The ordered maps are keyed by course id: entries come in id order (ordinal comparison).
struct ClassPlan {
    QList<PlanRecord> assignments;  // class-then-subject order
    std::map<QString, MergedLeft> merged;
    std::map<QString, AlternateLeft> alternate;
    QList<PlanRecord> selfStudy;
    std::map<QString, CombinedLeft> combined;
};

// Gathers every period planned for the class before any lesson is looked at; ConsumeClassCell then
// takes away the placed ones.
ClassPlan BuildClassPlan(const CCourseDoc& doc, const QString& banji) {
    const DocTables& t = doc.current.tables;
    ClassPlan plan;
    ForFoundRange(
        t.TeacherXuanke.FindFirstByBanji(banji), [&] { return t.TeacherXuanke.FindLastByBanji(banji); },
        [&](int i) {
            // Assignments come in TeacherXuanke's class order, which AddClassEntries later lists
            // from the back.
            const jgTeacherXuanke r = t.TeacherXuanke.GetAtInBanjiOrder(i);
            plan.assignments.append({r.teacher, r.banji, r.subject, r.num});
        });
    ForFoundRange(
        FindHebankeClassFirst(t.Hebanke, banji), [&] { return FindHebankeClassLast(t.Hebanke, banji); },
        [&](int i) { AddMergedLeft(plan.merged, t.Hebanke, GetHebankeClassAt(t.Hebanke, i).id); });
    ForFoundRange(
        FindDanshuangkeClassFirst(t.DanshuangKe, banji),
        [&] { return FindDanshuangkeClassLast(t.DanshuangKe, banji); },
        [&](int i) {
            AddAlternateLeft(plan.alternate, t.DanshuangKe, GetDanshuangkeClassAt(t.DanshuangKe, i).id);
        });
    ForFoundRange(
        t.GradeXuanke.FindClassFirst(banji), [&] { return t.GradeXuanke.FindClassLast(banji); },
        [&](int i) {
            const jgGradeXuanke r = t.GradeXuanke.GetAt(i);
            // Only subjects of type 4 give self-study periods: the planned periods less those of
            // the class's alternate-week and combined courses in that subject. With 5 planned and
            // lookups giving 2 and 1, 2 remain; 0 or fewer adds no record.
            if (t.SubjectInfo.GetById(r.subject).type != 4) return;
            const int n = r.num - CollectDanshuangkeOfClass(t.DanshuangKe, banji, r.subject) -
                          SumZuhekePeriods(t.zuheke, banji, r.subject);
            // A self-study record has an empty teacher.
            if (n > 0) plan.selfStudy.append({QString(), banji, r.subject, n});
        });
    // An empty class id gathers no combined courses.
    if (!banji.isEmpty()) {
        for (const jgzuheke_banji& pair : t.zuheke.ClassesByClass()) {
            // Each combined course id is taken once, from the first of its class rows.
            if (pair.banji != banji || plan.combined.count(pair.id)) continue;
            CombinedLeft c{GetCombinedCourse(t.zuheke, pair.id), 0};
            c.num = c.course.num;
            plan.combined.emplace(pair.id, c);
        }
    }
    return plan;
}

void ConsumeClassCell(ClassPlan& plan, const ComposedCell& cell) {
    const jgCourseAll& l = cell.lesson;
    // Copied lessons never consume a period.
    if (l.copy_flag != 0) return;
    // The cell kind picks the table. Ordinary and self-study lessons match by teacher, class and
    // subject; the other kinds match by their course id field.
    switch (cell.kind) {
        case LessonKind::kOrdinary:
            ConsumePlan(plan.assignments, l.teacher, l.banji, l.subject);
            break;
        case LessonKind::kMerged:
            ConsumeCourse(plan.merged, l.hebanid);
            break;
        case LessonKind::kAlternate:
            ConsumeCourse(plan.alternate, l.DanshuangID);
            break;
        case LessonKind::kSelfStudy:
            ConsumePlan(plan.selfStudy, l.teacher, l.banji, l.subject);
            break;
        case LessonKind::kCombined:
            ConsumeCourse(plan.combined, l.other_id);
            break;
        default:
            break;
    }
}

// The lesson of an unplaced entry: its kind, its class, teacher and subject where it has one, and the
// id of a merged-class, alternate-week or combined course in the fields that name one of its kind.
jgCourseAll EntryLesson(int type, const QString& banji, const QString& teacher, const QString& subject,
                        const QString& courseId = QString()) {
    // other_id gets the course id whatever the type.
    jgCourseAll lesson;
    lesson.type = type;
    lesson.banji = banji;
    lesson.teacher = teacher;
    lesson.subject = subject;
    lesson.other_id = courseId;
    if (type == LessonKind::kMerged) lesson.hebanid = courseId;
    if (type == LessonKind::kAlternate) lesson.DanshuangID = courseId;
    return lesson;
}

template <class Map, class F>
void ForEachReversed(const Map& map, F f) {
    // Passes the map's values in descending key order.
    for (auto it = map.rbegin(); it != map.rend(); ++it) f(it->second);
}

// The entries of a class's plan, for its own list (`school` false) or the whole-school list.
void AddClassEntries(UnplacedSink* list, const ClassPlan& plan, const Names& names, const QString& banji,
                     bool school) {
    // Groups are added in this order: ordinary, merged-class, alternate-week, self-study, then
    // combined. Each group runs from its last record or highest id backwards. The second argument
    // of AddCourseButton is 1, 2, 3, 4 and again 1 for the groups in that order.
    for (int i = static_cast<int>(plan.assignments.size()) - 1; i >= 0; --i) {
        const PlanRecord& r = plan.assignments[i];
        const jgCourseAll lesson = EntryLesson(LessonKind::kOrdinary, r.banji, r.teacher, r.subject);
        Texts x;
        x.t[0] = names.SubjectWithKind(r.subject);
        if (school) {
            x.t[1] = names.BanjiName(r.banji);
            x.t[2] = names.TeacherName(r.teacher) + u' ' + names.HoursRoomKind(r.banji, r.subject);
        } else {
            x.t[1] = names.TeacherName(r.teacher);
            x.t[2] = names.HoursRoomKind(r.banji, r.subject);
        }
        list->AddCourseButton(r.num, 1, CellBlocksOf<UnplacedCellText>(x), lesson);
    }
    ForEachReversed(plan.merged, [&](const MergedLeft& m) {
        const jgHebankeT& c = m.course.course;
        const jgCourseAll lesson = EntryLesson(LessonKind::kMerged, banji, c.teacher, c.subject, c.id);
        Texts x;
        x.t[0] = names.SubjectWithKind(c.subject);
        if (school) {
            Joined classes;
            // Each class name carries a trailing blank before the separator, as in "A -B ".
            for (const jgHebankeB& p : m.course.pairs) classes.Add(names.BanjiName(p.banji) + u' ');
            x.t[1] = classes.text;
            x.t[2] = names.TeacherName(c.teacher) + QStringLiteral("(合班)") + u' ' +
                     names.RoomKindText(c.jiaoshi);
        } else {
            x.t[1] = names.TeacherName(c.teacher) + QStringLiteral("(合班)");
            x.t[2] = names.RoomKindText(c.jiaoshi);
        }
        list->AddCourseButton(m.num, 2, CellBlocksOf<UnplacedCellText>(x), lesson);
    });
    ForEachReversed(plan.alternate, [&](const AlternateLeft& a) {
        jgCourseAll lesson = EntryLesson(LessonKind::kAlternate, banji, QString(), QString(), a.course.id);
        Joined t[3];
        Joined u[3];
        Joined classes;
        if (school)
            for (const jgDanshuangKeB& b : a.course.banji) classes.Add(names.BanjiName(b.banji) + u' ');
        for (const jgDanshuangKeT& e : a.course.kecheng) {
            // Teacher and subject are set before the week check, so the entry's lesson ends up
            // with those of the last member, whatever its week side.
            lesson.teacher = e.teacher;
            lesson.subject = e.subject;
            if (e.ds != 1 && e.ds != 2) continue;
            Joined* g = e.ds == 1 ? t : u;
            g[0].Add(names.SubjectShort(e.subject) + u'[' + names.KindText(e.subject) + u']');
            const QString teacher = e.teacher.isEmpty() ? QString() : names.TeacherName(e.teacher);
            if (school) {
                g[2].Add(teacher + names.RoomKindText(e.jiaoshi));
            } else {
                g[1].Add(teacher);
                g[2].Add(names.RoomKindText(e.jiaoshi));
            }
        }
        Texts x;
        x.t[0] = t[0].text;
        x.u[0] = u[0].text;
        if (school) {
            x.t[1] = classes.text + QStringLiteral("(单)");
            x.t[2] = classes.text + t[2].text;
            x.u[1] = QStringLiteral("(双)");
            x.u[2] = u[2].text;
        } else {
            x.t[1] = t[1].text + QStringLiteral("(单)");
            x.t[2] = t[2].text;
            x.u[1] = u[1].text + QStringLiteral("(双)");
            x.u[2] = u[2].text;
        }
        list->AddCourseButton(a.num, 3, CellBlocksOf<UnplacedCellText>(x), lesson);
    });
    for (int i = static_cast<int>(plan.selfStudy.size()) - 1; i >= 0; --i) {
        const PlanRecord& r = plan.selfStudy[i];
        const jgCourseAll lesson = EntryLesson(LessonKind::kSelfStudy, r.banji, r.teacher, r.subject);
        Texts x;
        if (school) {
            // The school list joins subject and kind with "-" and adds the class name; the class
            // list appends the kind directly.
            x.t[0] = names.SubjectName(r.subject) + kSep + names.KindText(r.subject);
            x.t[1] = names.BanjiName(r.banji);
        } else {
            x.t[0] = names.SubjectWithKind(r.subject);
        }
        x.t[2] = names.HoursRoomKind(r.banji, r.subject);
        list->AddCourseButton(r.num, 4, CellBlocksOf<UnplacedCellText>(x), lesson);
    }
    ForEachReversed(plan.combined, [&](const CombinedLeft& c) {
        const jgCourseAll lesson =
            EntryLesson(LessonKind::kCombined, banji, QString(), QString(), c.course.id);
        Joined j[3];
        for (const jgzuheke_kecheng& m : c.course.kecheng) {
            j[0].Add(names.SubjectShort(m.subject));
            const QString teacher = m.teacher.isEmpty() ? kBlank3 : names.TeacherName(m.teacher);
            const QString kind = m.jiaoshi.isEmpty() ? kBlank3 : names.RoomKindText(m.jiaoshi);
            if (school) {
                j[2].Add(teacher + kind);
            } else {
                j[1].Add(teacher);
                j[2].Add(kind);
            }
        }
        Texts x;
        x.t[0] = j[0].text;
        if (school) {
            Joined classes;
            for (const jgzuheke_banji& b : c.course.banji) classes.Add(names.BanjiName(b.banji) + u' ');
            x.t[1] = classes.text;
        } else {
            x.t[1] = j[1].text;
        }
        x.t[2] = j[2].text;
        // Combined entries use the same layout number as ordinary ones.
        list->AddCourseButton(c.num, 1, CellBlocksOf<UnplacedCellText>(x), lesson);
    });
}

// ---- teacher cells ----

// The first two texts of an ordinary lesson's cell in a teacher's or room's timetable.
void SetSubjectAndClass(Texts& x, const Names& names, const jgCourseAll& lesson) {
    x.t[0] = names.SubjectName(lesson.subject);
    // Uses the class's stored short name directly, with no fallback to the full name as in
    // ShortOf, so a class without a short name shows empty.
    x.t[1] = names.Banji(lesson.banji).Jiancheng;
}

// A merged-class cell in a teacher's or room's timetable shows its subject and its first five classes
// (short names, each followed by a blank, then "..." when there are more); its lesson is the last class
// shown, which it returns.
const jgCourseAll& SetMergedCell(ComposedCell& cell, const Names& names, const QList<jgCourseAll>& lessons) {
    // Needs at least one lesson. With seven lessons, the cell lists five classes and "...", and
    // stands for lessons[4].
    const int used = std::min<int>(5, static_cast<int>(lessons.size()));
    QString& classes = cell.texts.t[1];
    cell.texts.t[0] = names.SubjectName(lessons.first().subject);
    for (int i = 0; i < used; ++i) classes += names.Banji(lessons[i].banji).Jiancheng + u' ';
    if (lessons.size() > 5) classes += QStringLiteral("...");
    cell.lesson = lessons[used - 1];
    return cell.lesson;
}

void SetCorner(ComposedCell& cell, const CCourseDoc& doc) {
    // A lesson without a jintie id gets no corner text.
    if (cell.lesson.jintie.isEmpty()) return;
    const jgjintie_info kind = GetJintieById(doc.current.tables.jintie_info, cell.lesson.jintie);
    // The short name when set, else the name; the colour goes into the label tag.
    cell.corner = kind.Jiancheng.isEmpty() ? kind.name : kind.Jiancheng;
    cell.cornerColor = kind.color;
}

// A combined cell in a teacher's or room's timetable names the subject that comes last among the
// lessons' different subjects, each taken at its first lesson.
QString CombinedCellSubject(const Names& names, const QList<jgCourseAll>& lessons) {
    // With subjects A, B, A in turn, B is named: a repeated subject is skipped, and each new
    // subject replaces the name.
    QSet<QString> subjects;
    QString name;
    for (const jgCourseAll& l : lessons) {
        if (subjects.contains(l.subject)) continue;
        subjects.insert(l.subject);
        name = names.SubjectName(l.subject);
    }
    return name;
}

// The short forms of an alternate-week course's classes, `sep` between them.
QString AlternateClasses(const CCourseDoc& doc, const Names& names, const QString& id, const QString& sep) {
    const jgdanshuangke course = GetDanshuangkeCourse(doc.current.tables.DanshuangKe, id);
    QStringList out;
    // Lists every class of the course, in the course's order.
    for (const jgDanshuangKeB& b : course.banji) out << names.BanjiShort(b.banji);
    return out.join(sep);
}

ComposedCell ComposeTeacherCell(const CCourseDoc& doc, const Names& names, const QList<jgCourseAll>& lessons,
                                Timeslice ts) {
    // The cell kinds here are the literals 1, 2, 3 and 5 for ordinary, merged-class,
    // alternate-week and combined lessons.
    ComposedCell cell = EmptyCell(ts);
    if (lessons.isEmpty()) return cell;
    const jgCourseAll& first = lessons.first();
    Texts& x = cell.texts;
    switch (first.type) {
        case LessonKind::kOrdinary:
            SetSubjectAndClass(x, names, first);
            x.t[2] = names.BracketedRoom(first.JiaoshiBanji);
            cell.kind = 1;
            cell.lesson = first;
            break;
        case LessonKind::kMerged:
            x.t[2] = names.BracketedRoom(SetMergedCell(cell, names, lessons).JiaoshiBanji);
            cell.kind = 2;
            break;
        case LessonKind::kAlternate: {
            const jgCourseAll* side[2] = {nullptr, nullptr};
            for (const jgCourseAll& l : lessons)
                if ((l.ds == 1 || l.ds == 2) && !side[l.ds - 1]) side[l.ds - 1] = &l;
            for (int s = 0; s < 2; ++s) {
                if (!side[s]) continue;
                QString* block = x.Week(s + 1);
                block[0] = names.SubjectShort(side[s]->subject);
                block[1] =
                    AlternateClasses(doc, names, side[s]->DanshuangID, QStringLiteral(" ")) + WeekMark(s + 1);
                block[2] = names.BracketedRoom(side[s]->JiaoshiBanji);
            }
            cell.kind = 3;
            // The cell stands for the last lesson, whatever its side.
            cell.lesson = lessons.last();
            break;
        }
        case LessonKind::kCombined: {
            x.t[0] = CombinedCellSubject(names, lessons);
            QSet<QString> rooms;
            QStringList classes;
            for (const jgCourseAll& l : lessons) {
                // Every lesson adds its class, duplicates included; each distinct room is added
                // once, followed by "[组]".
                classes << names.BanjiShort(l.banji);
                if (!l.JiaoshiBanji.isEmpty() && !rooms.contains(l.JiaoshiBanji)) {
                    rooms.insert(l.JiaoshiBanji);
                    x.t[2] += names.RoomShort(l.JiaoshiBanji) + QStringLiteral("[组]");
                }
            }
            x.t[1] = classes.join(u' ');
            cell.kind = 5;
            cell.lesson = lessons.last();
            break;
        }
        default:
            // Self-study lessons carry no teacher: the cell shows as empty.
            break;
    }
    // Only a non-empty cell looks up the corner text.
    if (cell.kind != 0) SetCorner(cell, doc);
    return cell;
}

struct TeacherPlan {
    QList<PlanRecord> assignments;  // class-then-subject order
    std::map<QString, MergedLeft> merged;
    std::map<QString, AlternateLeft> alternate;
    std::map<QString, CombinedLeft> combined;
};

TeacherPlan BuildTeacherPlan(const CCourseDoc& doc, const QString& teacher) {
    const DocTables& t = doc.current.tables;
    TeacherPlan plan;
    ForFoundRange(
        t.TeacherXuanke.FindFirstByTeacher(teacher),
        [&] { return t.TeacherXuanke.FindLastByTeacher(teacher); },
        [&](int i) {
            const jgTeacherXuanke r = t.TeacherXuanke.GetAt(i);
            plan.assignments.append({r.teacher, r.banji, r.subject, r.num});
        });
    // Orders the teacher's assignments by class, then subject. The sort is stable, so records with
    // the same pair keep the order they were found in.
    std::stable_sort(plan.assignments.begin(), plan.assignments.end(),
                     [](const PlanRecord& a, const PlanRecord& b) {
                         return std::tie(a.banji, a.subject) < std::tie(b.banji, b.subject);
                     });
    ForFoundRange(
        FindHebankeTeacherFirst(t.Hebanke, teacher),
        [&] { return FindHebankeTeacherLast(t.Hebanke, teacher); },
        [&](int i) { AddMergedLeft(plan.merged, t.Hebanke, GetHebankeAt(t.Hebanke, i).id); });
    ForFoundRange(
        FindDanshuangkeTeacherFirst(t.DanshuangKe, teacher),
        [&] { return FindDanshuangkeTeacherLast(t.DanshuangKe, teacher); },
        [&](int i) {
            AddAlternateLeft(plan.alternate, t.DanshuangKe,
                             GetDanshuangkeTeacherEntryAt(t.DanshuangKe, i).id);
        });
    ZuhekeTable mine;
    CollectZuhekeOfTeacher(t.zuheke, teacher, mine);
    // Combined courses come from the teacher's collected table, with the period counts of its id
    // entries; emplace keeps the first entry of a repeated id.
    for (const jgzuheke_id& id : mine.Ids()) {
        CombinedLeft c{GetCombinedCourse(mine, id.id), id.num};
        plan.combined.emplace(id.id, c);
    }
    return plan;
}

QString KindTag(int type) {
    const QString text = CourseKindText(type);
    // The kind text in parentheses, or nothing when the kind has no text.
    return text.isEmpty() ? QString() : u'(' + text + u')';
}

void AddTeacherEntries(UnplacedSink* list, const TeacherPlan& plan, const Names& names,
                       const QString& teacher) {
    for (int i = static_cast<int>(plan.assignments.size()) - 1; i >= 0; --i) {
        const PlanRecord& r = plan.assignments[i];
        const jgCourseAll lesson = EntryLesson(LessonKind::kOrdinary, r.banji, r.teacher, r.subject);
        Texts x;
        x.t[0] = names.SubjectName(r.subject) + KindTag(names.Subject(r.subject).type);
        x.t[1] = names.BanjiName(r.banji);
        x.t[2] = names.HoursRoomKind(r.banji, r.subject);
        list->AddCourseButton(r.num, 1, CellBlocksOf<UnplacedCellText>(x), lesson);
    }
    ForEachReversed(plan.merged, [&](const MergedLeft& m) {
        const jgHebankeT& c = m.course.course;
        jgCourseAll lesson = EntryLesson(LessonKind::kMerged, QString(), c.teacher, c.subject, c.id);
        Texts x;
        x.t[0] = names.SubjectName(c.subject) + KindTag(names.Subject(c.subject).type);
        const int used = std::min<int>(5, static_cast<int>(m.course.pairs.size()));
        for (int i = 0; i < used; ++i) {
            x.t[1] += names.BanjiShort(m.course.pairs[i].banji) + u' ';
            // The entry's lesson takes the class of the last class listed, at most the fifth.
            lesson.banji = m.course.pairs[i].banji;
        }
        // Six or more classes end with "...", the same cut that SetMergedCell makes.
        if (m.course.pairs.size() >= 6) x.t[1] += QStringLiteral("...");
        x.t[2] = names.RoomKindText(c.jiaoshi);
        list->AddCourseButton(m.num, 2, CellBlocksOf<UnplacedCellText>(x), lesson);
    });
    ForEachReversed(plan.alternate, [&](const AlternateLeft& a) {
        jgCourseAll lesson =
            EntryLesson(LessonKind::kAlternate, QString(), QString(), QString(), a.course.id);
        QStringList classList;
        for (const jgDanshuangKeB& b : a.course.banji) {
            classList << names.BanjiShort(b.banji);
            lesson.banji = b.banji;
        }
        // Teacher entries join the classes with "-", where the cells use blanks.
        const QString classes = classList.join(kSep);
        Texts x;
        for (const jgDanshuangKeT& e : a.course.kecheng) {
            // Only this teacher's members count. The lesson takes the teacher and subject of the
            // last such member, even when its week value is neither 1 nor 2.
            if (e.teacher != teacher) continue;
            lesson.teacher = e.teacher;
            lesson.subject = e.subject;
            if (e.ds != 1 && e.ds != 2) continue;
            QString* block = x.Week(e.ds);
            block[0] = names.SubjectName(e.subject) + u'[' + names.KindText(e.subject) + u']';
            block[1] += classes + WeekMark(e.ds);
            block[2] = names.RoomKindText(e.jiaoshi);
        }
        list->AddCourseButton(a.num, 3, CellBlocksOf<UnplacedCellText>(x), lesson);
    });
    ForEachReversed(plan.combined, [&](const CombinedLeft& c) {
        const jgCourseAll lesson =
            EntryLesson(LessonKind::kCombined, QString(), QString(), QString(), c.course.id);
        QStringList classList;
        for (const jgzuheke_banji& b : c.course.banji) classList << names.BanjiShort(b.banji);
        Texts x;
        for (const jgzuheke_kecheng& m : c.course.kecheng) {
            if (m.teacher != teacher) continue;
            x.t[0] = names.SubjectName(m.subject);
            x.t[1] += classList.join(u' ');
            x.t[2] +=
                (m.jiaoshi.isEmpty() ? kBlank3 : names.RoomKindText(m.jiaoshi)) + QStringLiteral("[组合]");
        }
        list->AddCourseButton(c.num, 1, CellBlocksOf<UnplacedCellText>(x), lesson);
    });
}

// ---- room cells ----

ComposedCell ComposeRoomCell(const CCourseDoc& doc, const Names& names, const QList<jgCourseAll>& lessons,
                             Timeslice ts) {
    ComposedCell cell = EmptyCell(ts);
    if (lessons.isEmpty()) return cell;
    const jgCourseAll& first = lessons.first();
    Texts& x = cell.texts;
    switch (first.type) {
        case LessonKind::kOrdinary:
            SetSubjectAndClass(x, names, first);
            // A room cell shows the teacher where the other timetables show the room.
            x.t[2] = names.TeacherName(first.teacher);
            cell.lesson = first;
            break;
        case LessonKind::kMerged:
            // The teacher is that of the last class shown.
            x.t[2] = names.TeacherName(SetMergedCell(cell, names, lessons).teacher);
            break;
        case LessonKind::kAlternate: {
            jgdanshuangke side[2];
            const jgCourseAll* firstOf[2] = {nullptr, nullptr};
            // Each side keeps its distinct teacher and subject pairs in first-seen order. They are
            // gathered in a scratch course so that DanshuangkeHasLesson can test for repeats.
            for (const jgCourseAll& l : lessons) {
                if (l.ds != 1 && l.ds != 2) continue;
                jgdanshuangke& list = side[l.ds - 1];
                if (!firstOf[l.ds - 1]) firstOf[l.ds - 1] = &l;
                if (DanshuangkeHasLesson(list, l.teacher, l.subject)) continue;
                jgDanshuangKeT entry;
                entry.teacher = l.teacher;
                entry.subject = l.subject;
                entry.id = l.DanshuangID;
                list.kecheng.append(entry);
            }
            for (int s = 0; s < 2; ++s) {
                if (side[s].kecheng.isEmpty()) continue;
                QString* block = x.Week(s + 1);
                Joined subjects;
                Joined teachers;
                for (const jgDanshuangKeT& e : side[s].kecheng) {
                    subjects.Add(names.SubjectShort(e.subject));
                    teachers.Add(e.teacher.isEmpty() ? QString() : names.TeacherName(e.teacher));
                }
                block[0] = subjects.text;
                block[1] = teachers.text + WeekMark(s + 1);
                // The classes come from the course of the first lesson on that side.
                block[2] = AlternateClasses(doc, names, firstOf[s]->DanshuangID, QStringLiteral(" "));
            }
            cell.lesson = lessons.last();
            break;
        }
        case LessonKind::kSelfStudy:
            x.t[0] = names.SubjectName(first.subject);
            // The class's stored short name, empty when the class has none.
            x.t[2] = names.Banji(first.banji).Jiancheng;
            cell.lesson = first;
            break;
        case LessonKind::kCombined: {
            x.t[0] = CombinedCellSubject(names, lessons);
            QSet<QString> teachers;
            for (const jgCourseAll& l : lessons) {
                // Class short names are run together with no separator. An empty teacher adds
                // three blanks every time, a named one only the first time, and each lesson adds
                // "[组]".
                x.t[1] += names.BanjiShort(l.banji);
                if (l.teacher.isEmpty()) {
                    x.t[2] += kBlank3;
                } else if (!teachers.contains(l.teacher)) {
                    teachers.insert(l.teacher);
                    x.t[2] += names.TeacherName(l.teacher);
                }
                x.t[2] += QStringLiteral("[组]");
            }
            cell.lesson = lessons.last();
            break;
        }
        default:
            // An unknown type leaves the cell empty with kind 0.
            return cell;
    }
    // The cell kind is the lesson type; room cells get no corner text.
    cell.kind = first.type;
    return cell;
}

}  // namespace

void FillBanjiTimetable(CellSink* grid, UnplacedSink* classList, UnplacedSink* schoolList,
                        const QString& banji, const CCourseDoc* doc, int refresh) {
    // Nothing happens for a null document or an unknown class id; a null grid or list skips only
    // that output.
    if (!doc || doc->current.tables.BanjiInfo.FindById(banji) < 0) return;
    const Names names(*doc);
    ClassPlan plan = BuildClassPlan(*doc, banji);
    // The plan must be built before this walk and listed after it, because each composed cell
    // consumes from it.
    ForEachSliceReversed(*doc, [&](Timeslice ts) {
        const ComposedCell cell =
            ComposeBanjiCell(names, LessonsAt(doc->current.CourseAll, Order::kBanji, banji, ts), ts);
        Emit(grid, ts, cell);
        ConsumeClassCell(plan, cell);
    });
    if (classList) {
        // A refresh clears the old entries first; only the class list is laid out here.
        if (refresh) classList->RemoveAllButtons();
        AddClassEntries(classList, plan, names, banji, false);
        classList->LayoutButtons();
    }
    if (schoolList) {
        if (refresh) schoolList->RemoveAllButtons();
        AddClassEntries(schoolList, plan, names, banji, true);
    }
}

namespace {

// Expects a non-null document; both public callers check for one.
void TeacherTimetable(CellSink* grid, UnplacedSink* list, const QString& teacher, const CCourseDoc* doc) {
    const Names names(*doc);
    TeacherPlan plan = BuildTeacherPlan(*doc, teacher);
    ForEachSliceReversed(*doc, [&](Timeslice ts) {
        const QList<jgCourseAll> lessons = LessonsAt(doc->current.CourseAll, Order::kTeacher, teacher, ts);
        const ComposedCell cell = ComposeTeacherCell(*doc, names, lessons, ts);
        Emit(grid, ts, cell);
        const jgCourseAll& l = cell.lesson;
        // A copied lesson, judged by the cell's lesson, consumes nothing.
        if (l.copy_flag != 0) return;
        switch (cell.kind) {
            case LessonKind::kOrdinary:
                // Ordinary periods are matched by the first lesson's teacher, class and subject.
                ConsumePlan(plan.assignments, lessons.first().teacher, lessons.first().banji,
                            lessons.first().subject);
                break;
            case LessonKind::kMerged:
                ConsumeCourse(plan.merged, l.hebanid);
                break;
            case LessonKind::kAlternate: {
                // Each distinct alternate-week course among the lessons loses one period. Two
                // sides of one course consume once; sides from two courses consume from both.
                QSet<QString> seen;
                for (const jgCourseAll& x : lessons) {
                    if (seen.contains(x.DanshuangID)) continue;
                    seen.insert(x.DanshuangID);
                    ConsumeCourse(plan.alternate, x.DanshuangID);
                }
                break;
            }
            case LessonKind::kCombined:
                ConsumeCourse(plan.combined, l.other_id);
                break;
            default:
                break;
        }
    });
    if (list) {
        // The list is always cleared and rebuilt.
        list->RemoveAllButtons();
        AddTeacherEntries(list, plan, names, teacher);
        list->LayoutButtons();
    }
}

}  // namespace

void FillTeacherTimetable(CellSink* grid, UnplacedSink* list, const QString& teacher, const CCourseDoc* doc) {
    if (!doc || doc->current.tables.TeacherInfo.FindById(teacher) < 0) return;
    TeacherTimetable(grid, list, teacher, doc);
}

void FillTeacherCells(CellSink* grid, const QString& teacher, const CCourseDoc* doc) {
    // Fills cells only, without checking that the teacher exists; an empty id, a null grid or a
    // null document does nothing.
    if (!doc || !grid || teacher.isEmpty()) return;
    TeacherTimetable(grid, nullptr, teacher, doc);
}

void FillRoomTimetable(CellSink* grid, const QString& room, const CCourseDoc* doc) {
    // Room timetables keep no plan and list no entries.
    if (!doc || !grid || doc->current.tables.JiaoshiBanjiInfo.FindById(room) < 0) return;
    const Names names(*doc);
    ForEachSliceReversed(*doc, [&](Timeslice ts) {
        Emit(grid, ts,
             ComposeRoomCell(*doc, names, LessonsAt(doc->current.CourseAll, Order::kRoom, room, ts), ts));
    });
}

// Returns 1 at the first member with the same teacher and subject, 0 otherwise; the member id is
// not compared.
int DanshuangkeHasLesson(const jgdanshuangke& course, const QString& teacher, const QString& subject) {
    for (const jgDanshuangKeT& e : course.kecheng)
        if (e.teacher == teacher && e.subject == subject) return 1;
    return 0;
}

CellRecorder::Cell& CellRecorder::Slot(Timeslice ts) {
    // Finds the slot by timeslice code and appends a new kind-0 cell when it is absent; the
    // returned reference holds only until the next append.
    for (Cell& c : cells)
        if (c.ts.Code() == ts.Code()) return c;
    cells.append(Cell{ts, 0, {}, {}});
    return cells.last();
}

void CellRecorder::SetCell(const CourseCellContent& content, Timeslice ts, int kind) {
    Cell& c = Slot(ts);
    c.content = content;
    c.kind = kind;
    // Counts every SetCell call, repeated calls for one slot included.
    ++setCellCalls;
}

void CellRecorder::SetCellCourse(Timeslice ts, const jgCourseAll& lesson) {
    Cell& c = Slot(ts);
    c.lesson = lesson;
    // The stored lesson's timeslice is forced to the slot's timeslice.
    c.lesson.ts = ts;
}

CellRecorder::Cell CellRecorder::At(Timeslice ts) const {
    for (const Cell& c : cells)
        if (c.ts.Code() == ts.Code()) return c;
    // An absent timeslice gives an empty kind-0 cell without adding one.
    return Cell{ts, 0, {}, {}};
}

int UnplacedRecorder::AddCourseButton(int count, int layout, const UnplacedCellText& text,
                                      const jgCourseAll& lesson) {
    entries.append(Entry{count, layout, text, lesson});
    // Returns the new entry's index.
    return static_cast<int>(entries.size()) - 1;
}

}  // namespace quorvan

// Lesson operations of the document: placing, removing and replacing lessons with the added-lessons set
// kept in step, lesson id allocation, the lesson groups that are removed, locked and given an allowance
// kind together, the class / teacher / room locks and the copy of a group to other cells.

#include <QList>
#include <QSet>
#include <cstdint>
#include <limits>
#include <vector>

#include "document/course_doc.h"
#include "document/view_hints.h"
#include "model/value_conversions.h"

namespace quorvan {

namespace {

const QString& CourseIdExhaustedText() {
    static const QString text = QStringLiteral("\r\n写入课程失败:ID资源不够,请保存数据后再试试.");
    return text;
}

// One cell range of a group: the lessons of a class (or of a teacher) at a timeslice, optionally only
// those of one teacher.
struct GroupCell {
    bool byTeacher = false;
    QString key;
    bool filterTeacher = false;
    QString teacher;
};

// Which of the three group definitions an operation uses.
enum class GroupUse { kDelete, kUnlock, kJintie };

// The cells that make up the group of `lesson` for `use`, in visiting order; empty for kind 0 and
// kinds outside 2, 3 and 5 (kinds 1 and 4 are the lesson alone and handled by the callers).
QList<GroupCell> GroupCells(const DocTables& tables, const jgCourseAll& lesson, GroupUse use) {
    QList<GroupCell> cells;
    switch (lesson.type) {
        case LessonKind::kMerged:
            cells.append({true, lesson.teacher, false, {}});
            break;
        case LessonKind::kAlternate:
            if (use == GroupUse::kDelete) {
                const jgdanshuangke course = GetDanshuangkeCourse(tables.DanshuangKe, lesson.DanshuangID);
                for (const jgDanshuangKeB& entry : course.banji)
                    cells.append({false, entry.banji, false, {}});
            } else {
                cells.append({false, lesson.banji, use == GroupUse::kJintie, lesson.teacher});
            }
            break;
        case LessonKind::kCombined: {
            const jgzuheke course = GetCombinedCourse(tables.zuheke, lesson.other_id);
            for (const jgzuheke_banji& entry : course.banji)
                cells.append({false, entry.banji, use == GroupUse::kJintie, lesson.teacher});
            break;
        }
        default:
            break;
    }
    return cells;
}

// The current lessons of one group cell, from the last position of its range to the first. Taken
// before the members are changed, so that removing or re-sorting them cannot disturb the walk.
QList<jgCourseAll> CellMembers(const CourseAllSet& lessons, const GroupCell& cell, Timeslice ts) {
    QList<jgCourseAll> members;
    const int first =
        cell.byTeacher ? lessons.FindFirstTeacherAt(cell.key, ts) : lessons.FindFirstBanjiAt(cell.key, ts);
    const int last =
        cell.byTeacher ? lessons.FindLastTeacherAt(cell.key, ts) : lessons.FindLastBanjiAt(cell.key, ts);
    if (first < 0 || last < first) return members;
    for (int i = last; i >= first; --i) {
        jgCourseAll member = cell.byTeacher ? lessons.GetAtInTeacherOrder(i) : lessons.GetAtInBanjiOrder(i);
        if (cell.filterTeacher && member.teacher != cell.teacher) continue;
        members.append(member);
    }
    return members;
}

bool IsSingleLessonKind(int32_t type) {
    return type == LessonKind::kOrdinary || type == LessonKind::kSelfStudy;
}

bool IsGroupKind(int32_t type) {
    return type == LessonKind::kMerged || type == LessonKind::kAlternate || type == LessonKind::kCombined;
}

// The candidate id text of a number from 0 up: zero-padded to five digits, wider from 100000 on.
QString CourseIdText(int64_t n) {
    constexpr int kWidth = 24;
    char16_t digits[kWidth];
    int at = kWidth;
    uint64_t rest = static_cast<uint64_t>(n);
    do {
        digits[--at] = static_cast<char16_t>(u'0' + rest % 10);
        rest /= 10;
    } while (rest != 0);
    while (at > kWidth - 5) digits[--at] = u'0';
    return QString(reinterpret_cast<const QChar*>(digits + at), kWidth - at);
}

}  // namespace

bool CCourseDoc::AddCourse(int notify, int allocate, jgCourseAll lesson, QString* message) {
    if (lesson.id.isEmpty()) {
        if (!allocate) return false;
        lesson.id = NewCourseId(message);
        if (lesson.id.isEmpty()) return false;
    }
    current_.CourseAll.Insert(lesson);
    SetModifiedFlag();
    if (saved_.CourseAll.FindById(lesson.id) < 0) added_courses_.Insert(lesson);
    Announce(notify, kHintCoursesAdded);
    return true;
}

int CCourseDoc::AddCoursesKeepingIds(const CourseAllSet& lessons, int notify) {
    std::vector<jgCourseAll> placed;
    std::vector<jgCourseAll> added;
    QSet<QString> addedIds;  // the ids the added-lessons set gains here
    for (int i = 0; i < lessons.Count(); ++i) {
        jgCourseAll lesson = lessons.GetAtInIdOrder(i);
        if (lesson.id.isEmpty() || added_courses_.FindById(lesson.id) >= 0 || addedIds.contains(lesson.id))
            continue;
        if (saved_.CourseAll.FindById(lesson.id) < 0) {
            addedIds.insert(lesson.id);
            added.push_back(lesson);
        }
        placed.push_back(std::move(lesson));
    }
    if (!placed.empty()) {
        current_.CourseAll.InsertMany(placed);
        added_courses_.InsertMany(added);
        SetModifiedFlag();
    }
    Announce(notify, kHintCoursesAdded);
    return static_cast<int>(placed.size());
}

void CCourseDoc::PutBackCourse(const jgCourseAll& lesson, bool was_added) {
    if (!AddCourse(0, 0, lesson)) {
        current_.CourseAll.Insert(lesson);
        if (was_added) added_courses_.Insert(lesson);
    } else if (!was_added && added_courses_.FindById(lesson.id) >= 0) {
        // The added-lessons set gets back what it held, even where it was out of step.
        added_courses_.RemoveById(lesson);
    }
}

bool CCourseDoc::AddCourses(const QList<jgCourseAll>& lessons, int notify, QString* message) {
    bool all = true;
    for (const jgCourseAll& lesson : lessons) {
        if (!AddCourse(0, 1, lesson, message)) all = false;
    }
    Announce(notify, kHintCoursesAdded);
    return all;
}

bool CCourseDoc::DeleteCourse(int notify, int force, const jgCourseAll& lesson) {
    const int at = current_.CourseAll.FindById(lesson.id);
    if (at < 0) return false;
    // The stored lesson's lock decides, not the lock of the argument.
    if (!force && current_.CourseAll.GetAtInIdOrder(at).lock != 0) return false;
    current_.CourseAll.RemoveById(lesson);
    SetModifiedFlag();
    if (saved_.CourseAll.FindById(lesson.id) < 0) added_courses_.RemoveById(lesson);
    Announce(notify, kHintCoursesDeleted);
    return true;
}

bool CCourseDoc::ModifyCourse(const jgCourseAll& lesson, int notify) {
    if (!current_.CourseAll.Update(lesson)) return false;
    SetModifiedFlag();
    if (saved_.CourseAll.FindById(lesson.id) < 0 && !added_courses_.Update(lesson))
        added_courses_.Insert(lesson);
    Announce(notify, kHintCoursesModified);
    return true;
}

QString CCourseDoc::NewCourseId(QString* message) const {
    constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
    // One more than the greatest id text (the first of the descending id order), read as a number.
    const int64_t start = current_.CourseAll.Count() == 0
                              ? 0
                              : static_cast<int64_t>(TextToInt(current_.CourseAll.GetAtInIdOrder(0).id)) + 1;
    QString id;
    auto isFree = [&](int64_t n) {
        id = CourseIdText(n);
        return current_.CourseAll.FindById(id) < 0 && saved_.CourseAll.FindById(id) < 0;
    };
    if (start >= 0 && start <= kMax) {
        // Upward to the top of the range, then round from 0 to just below the start. Each probe that
        // fails meets a distinct held id, so the search ends within a few more probes than lessons.
        for (int64_t n = start; n <= kMax; ++n) {
            if (isFree(n)) return id;
        }
        for (int64_t n = 0; n < start; ++n) {
            if (isFree(n)) return id;
        }
    }
    if (message) *message = CourseIdExhaustedText();
    return QString();
}

void CCourseDoc::DeleteCourseGroup(int notify, CourseAllSet* target, const jgCourseAll& lesson) {
    if (IsSingleLessonKind(lesson.type)) {
        if (DeleteCourse(notify, 1, lesson) && target) target->Insert(lesson);
        return;
    }
    if (!IsGroupKind(lesson.type)) return;
    for (const GroupCell& cell : GroupCells(current_.tables, lesson, GroupUse::kDelete)) {
        for (const jgCourseAll& member : CellMembers(current_.CourseAll, cell, lesson.ts)) {
            if (DeleteCourse(0, 1, member) && target) target->Insert(member);
        }
    }
    Announce(notify, kHintCoursesDeleted);
}

int CCourseDoc::CollectCourseGroup(const jgCourseAll& lesson, CourseAllSet& target) const {
    if (lesson.type == LessonKind::kNone) return 0;
    if (IsSingleLessonKind(lesson.type)) {
        target.Insert(lesson);
    } else if (IsGroupKind(lesson.type)) {
        for (const GroupCell& cell : GroupCells(current_.tables, lesson, GroupUse::kDelete)) {
            for (const jgCourseAll& member : CellMembers(current_.CourseAll, cell, lesson.ts))
                target.Insert(member);
        }
    }
    return 1;
}

void CCourseDoc::DeleteClassCourses(const QString& banji, int force) {
    const int first = current_.CourseAll.FindFirstBanji(banji);
    const int last = current_.CourseAll.FindLastBanji(banji);
    if (first < 0 || last < first) return;
    // A copy of the class's lessons: with force 0 the locked ones stay and must not disturb the walk.
    QList<jgCourseAll> lessons;
    for (int i = last; i >= first; --i) lessons.append(current_.CourseAll.GetAtInBanjiOrder(i));
    for (const jgCourseAll& lesson : lessons) DeleteCourse(0, force, lesson);
}

void CCourseDoc::SetCourseJintie(int notify, const jgCourseAll& lesson) {
    if (lesson.type == LessonKind::kNone) return;
    if (IsSingleLessonKind(lesson.type)) {
        if (!ModifyCourse(lesson, 1)) return;
    } else if (IsGroupKind(lesson.type)) {
        for (const GroupCell& cell : GroupCells(current_.tables, lesson, GroupUse::kJintie)) {
            for (jgCourseAll member : CellMembers(current_.CourseAll, cell, lesson.ts)) {
                member.jintie = lesson.jintie;
                ModifyCourse(member, 1);
            }
        }
    }
    Announce(notify, kHintCoursesModified);
}

void CCourseDoc::LockCourse(int notify, const jgCourseAll& lesson) {
    if (lesson.type == LessonKind::kNone || lesson.lock != 0) return;
    if (IsSingleLessonKind(lesson.type)) {
        jgCourseAll locked = lesson;
        locked.lock = 1;
        if (!ModifyCourse(locked, notify)) return;
    } else if (IsGroupKind(lesson.type)) {
        for (const GroupCell& cell : GroupCells(current_.tables, lesson, GroupUse::kDelete)) {
            for (jgCourseAll member : CellMembers(current_.CourseAll, cell, lesson.ts)) {
                member.lock = 1;
                ModifyCourse(member, notify);
            }
        }
    }
    Announce(notify, kHintCoursesModified);
}

void CCourseDoc::UnlockCourse(int notify, const jgCourseAll& lesson) {
    if (lesson.type == LessonKind::kNone || lesson.lock == 0) return;
    if (IsSingleLessonKind(lesson.type)) {
        jgCourseAll unlocked = lesson;
        unlocked.lock = 0;
        ModifyCourse(unlocked, notify);
    } else if (IsGroupKind(lesson.type)) {
        for (const GroupCell& cell : GroupCells(current_.tables, lesson, GroupUse::kUnlock)) {
            for (jgCourseAll member : CellMembers(current_.CourseAll, cell, lesson.ts)) {
                member.lock = 0;
                ModifyCourse(member, notify);
            }
        }
    }
}

namespace {

// The key's lessons in the class (1), teacher (2) or room (3) order, first to last; empty when the key
// names no record of the matching current table or the kind is unknown.
QList<QString> TimetableLessonIds(const DocTables& tables, const CourseAllSet& lessons, const QString& key,
                                  int kind) {
    QList<QString> ids;
    int first = -1;
    int last = -1;
    switch (kind) {
        case 1:
            if (tables.BanjiInfo.FindById(key) < 0) return ids;
            first = lessons.FindFirstBanji(key);
            last = lessons.FindLastBanji(key);
            break;
        case 2:
            if (tables.TeacherInfo.FindById(key) < 0) return ids;
            first = lessons.FindFirstTeacher(key);
            last = lessons.FindLastTeacher(key);
            break;
        case 3:
            if (FindRoomIndex(tables.JiaoshiBanjiInfo, key) < 0) return ids;
            first = lessons.FindFirstJiaoshiBanji(key);
            last = lessons.FindLastJiaoshiBanji(key);
            break;
        default:
            return ids;
    }
    if (first < 0) return ids;
    for (int i = first; i <= last; ++i) {
        const jgCourseAll lesson = kind == 1   ? lessons.GetAtInBanjiOrder(i)
                                   : kind == 2 ? lessons.GetAtInTeacherOrder(i)
                                               : lessons.GetAtInJiaoshiBanjiOrder(i);
        ids.append(lesson.id);
    }
    return ids;
}

}  // namespace

void CCourseDoc::LockTimetable(const QString& key, int kind) {
    // The lessons are read again by id as the walk reaches them: a group locked earlier in the walk
    // may already have locked them.
    for (const QString& id : TimetableLessonIds(current_.tables, current_.CourseAll, key, kind)) {
        const jgCourseAll lesson = current_.CourseAll.GetAtInIdOrder(current_.CourseAll.FindById(id));
        if (!lesson.id.isEmpty() && lesson.lock == 0) LockCourse(0, lesson);
    }
}

void CCourseDoc::UnlockTimetable(const QString& key, int kind) {
    if (key.isEmpty()) return;
    for (const QString& id : TimetableLessonIds(current_.tables, current_.CourseAll, key, kind)) {
        const jgCourseAll lesson = current_.CourseAll.GetAtInIdOrder(current_.CourseAll.FindById(id));
        if (!lesson.id.isEmpty() && lesson.lock != 0) UnlockCourse(0, lesson);
    }
    UpdateAllViews(kHintCoursesModified);
}

int CCourseDoc::CopyCourses(const jgCourseAll& lesson, Timeslice target, int repeat, int notify,
                            QString* message) {
    CourseAllSet group;
    if (CollectCourseGroup(lesson, group) == 0) return 0;
    const XingqiInfoTable& days = current_.SchoolInfo.xingqi_info;
    const TimesliceSet& cells = current_.SchoolInfo.timeslice_info;
    if (days.Count() == 0) return 0;

    TimesliceSet targets;
    if (repeat == 0) {
        if (cells.Contains(target)) targets.Insert(target);
    } else {
        const int s = days.FindByTian(lesson.ts.day);
        const int t = days.FindByTian(target.day);
        if (s < 0 || t < 0) return 0;
        if (repeat > 0) {
            const int step = t - s;
            for (int k = 0; k <= repeat; ++k) {
                const int64_t p = t + static_cast<int64_t>(k) * step;
                if (p < 0 || p >= days.Count()) break;
                const Timeslice candidate(days.GetAtOrDefault(static_cast<int>(p)).tian, target.period,
                                          target.part);
                if (cells.Contains(candidate)) targets.Insert(candidate);
                if (step == 0) break;  // the lesson's own day gives the one target
            }
        }
    }

    QList<jgCourseAll> copies;
    for (const Timeslice& cell : targets.Items()) {
        bool refused = false;
        for (int i = 0; i < group.Count() && !refused; ++i) {
            const jgCourseAll member = group.GetAtInIdOrder(i);
            refused = current_.CourseAll.HasBanjiAt(member.banji, cell) ||
                      (!member.teacher.isEmpty() && current_.CourseAll.HasTeacherAt(member.teacher, cell)) ||
                      (!member.JiaoshiBanji.isEmpty() &&
                       current_.CourseAll.HasJiaoshiBanjiAt(member.JiaoshiBanji, cell));
        }
        if (refused) continue;
        for (int i = 0; i < group.Count(); ++i) {
            jgCourseAll copy = group.GetAtInIdOrder(i);
            copy.ts = cell;
            copy.id.clear();
            copy.copy_flag = 1;
            copies.append(copy);
        }
    }
    AddCourses(copies, notify, message);
    Announce(notify, kHintCoursesAdded);
    return 1;
}

int CCourseDoc::TeacherHasCourse(const QString& teacher, const QString& subject) const {
    return current_.CourseAll.TeacherHasSubject(teacher, subject) ? 1 : 0;
}

int CCourseDoc::TeacherTeachesGrade(const QString& teacher, const QString& grade) const {
    const int first = current_.CourseAll.FindFirstTeacher(teacher);
    if (first < 0) return 0;
    for (int i = first; i < current_.CourseAll.Count(); ++i) {
        const jgCourseAll lesson = current_.CourseAll.GetAtInTeacherOrder(i);
        if (lesson.teacher != teacher) break;
        const int at = current_.tables.BanjiInfo.FindById(lesson.banji);
        if (at >= 0 && current_.tables.BanjiInfo.GetAt(at).grade == grade) return 1;
    }
    return 0;
}

}  // namespace quorvan

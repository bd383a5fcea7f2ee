/*
 * Compares the current lessons with the baseline kept by the document and collects the classes,
 * teachers and rooms whose lessons differ. For each entry of the current tables, the entry's run
 * of lessons is found by id in both sets and compared record by record. A difference in presence,
 * length or content marks the entry. The resulting tables then list their names and ids in their
 * own list order.
 */
#include "adjust/presenters/lesson_changes.h"

namespace quorvan {

namespace {

// Whether the key's run of lessons differs between the two sets, compared pair by pair in the order
// of the key (`first`, `last` find the run, `at` reads it).
template <class First, class Last, class At>
bool RunChanged(const CourseAllSet& current, const CourseAllSet& baseline, const QString& key, First first,
                Last last, At at) {
    // first and last bound the key's run, and a negative first means the key has no lessons in
    // that set. The run holds last − first + 1 records; for example, first 4 and last 6 give
    // three.
    const int c0 = (current.*first)(key), c1 = (current.*last)(key);
    const int b0 = (baseline.*first)(key), b1 = (baseline.*last)(key);
    // When the key is absent from both sets it is unchanged. When it is present in only one set,
    // or the runs differ in length, it is changed without comparing any records.
    if (c0 < 0 && b0 < 0) return false;
    if (c0 < 0 || b0 < 0 || c1 - c0 != b1 - b0) return true;
    for (int k = 0; k <= c1 - c0; ++k) {
        // Records are paired by offset within the runs, so this relies on both sets ordering a
        // key's lessons by the same rule.
        if (!SameLessonRecord((current.*at)(c0 + k), (baseline.*at)(b0 + k))) return true;
    }
    return false;
}

}  // namespace

// The fields are listed one by one, so a field added to the record is ignored here until it is
// added to this list.
int SameLessonRecord(const jgCourseAll& c, const jgCourseAll& b) {
    return c.banji == b.banji && c.subject == b.subject && c.teacher == b.teacher &&
           c.ts.Code() == b.ts.Code() && c.DanshuangID == b.DanshuangID && c.hebanid == b.hebanid &&
           c.ds == b.ds && c.JiaoshiBanji == b.JiaoshiBanji && c.type == b.type && c.other_id == b.other_id &&
           c.jintie == b.jintie && c.copy_flag == b.copy_flag;
}

LessonChanges CompareWithBaseline(const CCourseDoc& doc) {
    LessonChanges changes;
    const CourseAllSet& current = doc.current.CourseAll;
    const CourseAllSet& baseline = doc.saved.CourseAll;
    const DocTables& t = doc.current.tables;
    for (int i = 0; i < t.BanjiInfo.Count(); ++i) {
        const jgBanjiInfo banji = t.BanjiInfo.GetAt(i);
        if (RunChanged(current, baseline, banji.id, &CourseAllSet::FindFirstBanji,
                       &CourseAllSet::FindLastBanji, &CourseAllSet::GetAtInBanjiOrder))
            changes.classes.Add(banji);
    }
    for (int i = 0; i < t.TeacherInfo.Count(); ++i) {
        const jgTeacherInfo teacher = t.TeacherInfo.GetAt(i);
        if (RunChanged(current, baseline, teacher.id, &CourseAllSet::FindFirstTeacher,
                       &CourseAllSet::FindLastTeacher, &CourseAllSet::GetAtInTeacherOrder))
            changes.teachers.Insert(teacher);
    }
    for (int i = 0; i < t.JiaoshiBanjiInfo.Count(); ++i) {
        const jgJiaoshiBanjiInfo room = t.JiaoshiBanjiInfo.GetByIdAt(i);
        if (RunChanged(current, baseline, room.id, &CourseAllSet::FindFirstJiaoshiBanji,
                       &CourseAllSet::FindLastJiaoshiBanji, &CourseAllSet::GetAtInJiaoshiBanjiOrder))
            changes.rooms.Insert(room);
    }
    return changes;
}

namespace {

// The texts of the changed records in list order.
template <class Text>
QStringList ChangedListOf(int count, Text text) {
    // count comes from the same table that the lambda reads, so the indexes 0 to count−1 are
    // valid.
    QStringList out;
    out.reserve(count);
    for (int i = 0; i < count; ++i) out << text(i);
    return out;
}

}  // namespace

QStringList LessonChanges::BanjiNames() const {
    return ChangedListOf(classes.Count(), [this](int i) { return classes.GetAt(i).quancheng; });
}

// Names and ids of teachers and rooms are both read through the same display order, so the two
// lists line up index for index.
QStringList LessonChanges::TeacherNames() const {
    return ChangedListOf(teachers.Count(),
                         [this](int i) { return teachers.GetAtInPinyinOrder(i).quancheng; });
}

QStringList LessonChanges::RoomNames() const {
    return ChangedListOf(rooms.Count(), [this](int i) { return rooms.GetDisplayAt(i).quancheng; });
}

QStringList LessonChanges::BanjiIds() const {
    return ChangedListOf(classes.Count(), [this](int i) { return classes.GetAt(i).id; });
}

QStringList LessonChanges::TeacherIds() const {
    return ChangedListOf(teachers.Count(), [this](int i) { return teachers.GetAtInPinyinOrder(i).id; });
}

QStringList LessonChanges::RoomIds() const {
    return ChangedListOf(rooms.Count(), [this](int i) { return rooms.GetDisplayAt(i).id; });
}

}  // namespace quorvan

// The teacher assignments, the three special course kinds (combined, merged-class, alternate-week) and
// the head teachers. Adding or modifying a special course never touches lessons; deleting an
// assignment or a course removes its lessons first, locked ones too, without a hint per lesson.

#include "document/course_doc.h"
#include "document/lesson_walk.h"
#include "document/view_hints.h"

namespace quorvan {

// ---- teacher assignments ----

void CCourseDoc::AddTeacherXuanke(jgTeacherXuanke record, int notify) {
    EditTable(notify, kHintTeacherXuankeAdded, [&] { current_.tables.TeacherXuanke.Insert(record); });
}

bool CCourseDoc::DeleteTeacherXuanke(int notify, jgTeacherXuanke record) {
    if (!current_.tables.TeacherXuanke.Contains(record)) return false;
    // The assignment's ordinary lessons; merged-class, alternate-week, self-study and combined lessons
    // of the same teacher, class and subject belong to their courses and stay.
    DeleteTeacherLessons(*this, record.teacher, [&record](const jgCourseAll& lesson) {
        return lesson.type == LessonKind::kOrdinary && lesson.banji == record.banji &&
               lesson.subject == record.subject;
    });
    current_.tables.TeacherXuanke.RemoveRecord(record);
    SetModifiedFlag();
    Announce(notify, kHintTeacherXuankeDeleted);
    Announce(notify, kHintCoursesDeleted);
    return true;
}

// ---- combined courses ----

void CCourseDoc::AddZuheke(int notify, jgzuheke course) {
    // A stored id keeps its course.
    EditTable(notify, kHintZuhekeAdded, [&] { AddZuhekeCourse(current_.tables.zuheke, course); });
}

bool CCourseDoc::DeleteZuheke(int notify, jgzuheke course) {
    const QString id = course.id;
    if (FindCombinedCourse(current_.tables.zuheke, id) < 0) return false;
    for (int i = current_.CourseAll.Count() - 1; i >= 0; --i) {
        const jgCourseAll lesson = current_.CourseAll.GetAtInTeacherOrder(i);
        if (lesson.type == LessonKind::kCombined && lesson.other_id == id) DeleteCourse(0, 1, lesson);
    }
    RemoveZuhekeCourse(current_.tables.zuheke, id);
    SetModifiedFlag();
    UpdateAllViews(kHintCoursesDeleted);
    Announce(notify, kHintZuhekeDeleted);
    return true;
}

bool CCourseDoc::ModifyZuheke(int notify, jgzuheke course) {
    // Refused when the id is not stored or the new course has no periods.
    return EditTable(notify, kHintZuhekeModified,
                     [&] { return ReplaceZuhekeCourse(current_.tables.zuheke, course); });
}

// ---- merged-class courses ----

void CCourseDoc::ImportHebanke(jghebanke course) {
    AddHebankeCourse(current_.tables.Hebanke, course);
    SetModifiedFlag();
}

void CCourseDoc::AddHebanke(jgHebankeT course, QList<jgHebankeB> classes) {
    AddHebankeCourse(current_.tables.Hebanke, jghebanke{course, classes});
    SetModifiedFlag();
    UpdateAllViews(kHintHebankeAdded);
}

bool CCourseDoc::DeleteHebanke(QString id, int notify) {
    if (FindHebankeIndex(current_.tables.Hebanke, id) < 0) return false;
    const jgHebankeT course = GetHebankeById(current_.tables.Hebanke, id);
    DeleteTeacherLessons(*this, course.teacher, [&id](const jgCourseAll& lesson) {
        return lesson.type == LessonKind::kMerged && lesson.hebanid == id;
    });
    RemoveHebankeCourse(current_.tables.Hebanke, id);
    SetModifiedFlag();
    UpdateAllViews(kHintCoursesDeleted);
    Announce(notify, kHintHebankeDeleted);
    return true;
}

// ---- alternate-week courses ----

bool CCourseDoc::AddDanshuangke(jgdanshuangke course, int notify) {
    if (!course.IsValid()) return false;
    DanshuangkeTable& table = current_.tables.DanshuangKe;
    const bool fresh = !course.id.isEmpty() && FindCombinedCourse(table, course.id) < 0;
    AddDanshuangkeCourse(table, course);  // a stored id keeps its course
    SetModifiedFlag();
    Announce(notify, kHintDanshuangkeAdded);
    return fresh;
}

bool CCourseDoc::ModifyDanshuangke(int notify, jgdanshuangke course) {
    return EditTable(notify, kHintDanshuangkeModified, [&] {
        return course.IsValid() && ReplaceDanshuangkeCourse(current_.tables.DanshuangKe, course);
    });
}

bool CCourseDoc::DeleteDanshuangke(QString id) {
    const DanshuangkeTable& table = current_.tables.DanshuangKe;
    if (FindCombinedCourse(table, id) < 0) return false;
    // The course's classes in its class-list order, taken before any lesson goes.
    QList<QString> classes;
    const int first = FindDanshuangkeClassByIdFirst(table, id);
    if (first >= 0) {
        const int last = FindDanshuangkeClassByIdLast(table, id);
        for (int i = first; i <= last; ++i) classes.append(GetDanshuangkeClassByIdAt(table, i).banji);
    }
    for (const QString& banji : classes) {
        DeleteBanjiLessons(*this, banji, [&id](const jgCourseAll& lesson) {
            return lesson.type == LessonKind::kAlternate && lesson.DanshuangID == id;
        });
    }
    RemoveDanshuangkeCourse(current_.tables.DanshuangKe, id);
    SetModifiedFlag();
    // The course's own hint is the caller's: the alternate-week form announces it.
    UpdateAllViews(kHintCoursesDeleted);
    return true;
}

// ---- head teachers ----

void CCourseDoc::AddBanzhuren(jgBanzhuren record, int notify) {
    EditTable(notify, kHintBanzhurenAdded, [&] { current_.tables.Banzhuren.Add(record); });
}

void CCourseDoc::ModifyBanzhuren(jgBanzhuren record, int notify) {
    // A pair without a record is added.
    EditTable(notify, kHintBanzhurenModified, [&] { current_.tables.Banzhuren.Replace(record); });
}

bool CCourseDoc::DeleteBanzhuren(jgBanzhuren record, int notify) {
    return EditTable(notify, kHintBanzhurenDeleted, [&] { return current_.tables.Banzhuren.Remove(record); });
}

BanzhurenSet CCourseDoc::GetBanzhuren() const { return current_.tables.Banzhuren; }

}  // namespace quorvan

// The class teaching hours: for one class and one subject the periods per week, the room kind and the
// per-head fee coefficient. Everything of that class and subject stands on the record (assignments,
// special courses, lessons, subject constraints), so deleting it takes all of that along, and lowering
// its periods or changing its room kind takes the dependent courses or lessons along.

#include "document/course_doc.h"
#include "document/lesson_walk.h"
#include "document/view_hints.h"

namespace quorvan {

namespace {

// Whether the alternate-week course `id` of `table` has an entry of the subject, looking from its
// last entry to its first.
bool DanshuangkeHasSubject(const DanshuangkeTable& table, const QString& id, const QString& subject) {
    const int first = FindDanshuangkeEntryFirst(table, id);
    if (first < 0) return false;
    for (int i = FindDanshuangkeEntryLast(table, id); i >= first; --i) {
        if (GetDanshuangkeEntryAt(table, i).subject == subject) return true;
    }
    return false;
}

// Deletes the assignments of the class and subject (with their ordinary lessons).
void DeleteAssignmentsOf(CCourseDoc& doc, const QString& banji, const QString& subject) {
    // Only the run of the class and subject is copied: each deletion changes the table.
    const TeacherXuankeTable& table = doc.current.tables.TeacherXuanke;
    const int first = table.FindFirstByBanjiSubject(banji, subject);
    if (first < 0) return;
    QList<jgTeacherXuanke> run;
    for (int i = first; i <= table.FindLastByBanjiSubject(banji, subject); ++i)
        run.append(table.GetAtInBanjiOrder(i));
    for (qsizetype i = run.size() - 1; i >= 0; --i) doc.DeleteTeacherXuanke(0, run[i]);
}

// Deletes every merged-class course of the subject that includes the class, each once, announcing
// each deletion.
void DeleteMergedCoursesOf(CCourseDoc& doc, const QString& banji, const QString& subject) {
    const HebankeTable& merged = doc.current.tables.Hebanke;
    QList<QString> ids;
    const QList<jgHebankeB>& pairs = merged.PairsByClass();
    for (qsizetype i = pairs.size() - 1; i >= 0; --i) {
        if (pairs[i].banji != banji) continue;
        const jgHebankeT course = GetHebankeById(merged, pairs[i].id);
        if (course.subject == subject && !ids.contains(pairs[i].id)) ids.append(pairs[i].id);
    }
    for (const QString& id : ids) doc.DeleteHebanke(id, 1);
}

// Deletes every combined course that includes the class (as a class the class table holds) and has a
// member lesson of the subject.
void DeleteCombinedCoursesOf(CCourseDoc& doc, const QString& banji, const QString& subject) {
    const bool classHeld = doc.current.tables.BanjiInfo.FindById(banji) >= 0;
    if (!classHeld) return;
    for (qsizetype i = doc.current.tables.zuheke.Ids().size() - 1; i >= 0; --i) {
        const ZuhekeTable& table = doc.current.tables.zuheke;
        const QString id = table.Ids()[i].id;
        bool hasClass = false;
        const int firstClass = FindZuhekeClassesFirst(table, id);
        if (firstClass >= 0) {
            const int lastClass = FindZuhekeClassesLast(table, id);
            for (int k = firstClass; k <= lastClass && !hasClass; ++k)
                hasClass = table.ClassesById()[k].banji == banji;
        }
        if (!hasClass) continue;
        bool hasSubject = false;
        const int firstMember = FindZuhekeKechengFirst(table, id);
        if (firstMember >= 0) {
            const int lastMember = FindZuhekeKechengLast(table, id);
            for (int k = firstMember; k <= lastMember && !hasSubject; ++k)
                hasSubject = GetZuhekeKechengByIdAt(table, k).subject == subject;
        }
        if (!hasSubject) continue;
        jgzuheke course;
        course.id = id;
        doc.DeleteZuheke(0, course);
    }
}

// Deletes every alternate-week course that includes the class and has an entry of the subject.
void DeleteAlternateCoursesOf(CCourseDoc& doc, const QString& banji, const QString& subject) {
    const DanshuangkeTable alternate = doc.current.tables.DanshuangKe;
    const QList<jgDanshuangKeB>& links = alternate.ClassesById();
    for (qsizetype i = links.size() - 1; i >= 0; --i) {
        if (links[i].banji == banji && DanshuangkeHasSubject(alternate, links[i].id, subject))
            doc.DeleteDanshuangke(links[i].id);
    }
}

// What a lowered period count takes along: assignments, special courses and lessons of the pair.
void DeleteCoursesOf(CCourseDoc& doc, const QString& banji, const QString& subject) {
    DeleteAssignmentsOf(doc, banji, subject);
    DeleteMergedCoursesOf(doc, banji, subject);
    DeleteCombinedCoursesOf(doc, banji, subject);
    DeleteAlternateCoursesOf(doc, banji, subject);
    DeleteBanjiLessons(doc, banji,
                       [&subject](const jgCourseAll& lesson) { return lesson.subject == subject; });
}

// Deletes, through `erase`, the run of the pair in a copy of a subject constraint table, from its
// last record to its first.
template <class Table, class Erase>
void DeleteConstraintRun(const Table& current, const QString& banji, const QString& subject, Erase erase) {
    const Table copy = current;
    const int first = copy.FindFirst(banji, subject);
    if (first < 0) return;
    for (int i = copy.FindLast(banji, subject); i >= first; --i) erase(copy.GetAt(i));
}

void DeleteConstraintsOf(CCourseDoc& doc, const QString& banji, const QString& subject) {
    const DocTables& t = doc.current.tables;
    DeleteConstraintRun(t.SubjectResKepai, banji, subject,
                        [&doc](const jgSubjectResKepai& r) { doc.DeleteSubjectResKepai(r, 0); });
    DeleteConstraintRun(t.SubjectResDayNum, banji, subject,
                        [&doc](const jgSubjectResDayNum& r) { doc.DeleteSubjectResDayNum(r, 0); });
    DeleteConstraintRun(t.SubjectResWeekKejieNum, banji, subject, [&doc](const jgSubjectResWeekKejieNum& r) {
        doc.DeleteSubjectResWeekKejieNum(r, 0);
    });
    DeleteConstraintRun(t.SubjectResWeekWubieNum, banji, subject, [&doc](const jgSubjectResWeekWubieNum& r) {
        doc.DeleteSubjectResWeekWubieNum(r, 0);
    });
    DeleteConstraintRun(
        t.subject_res_jiange_daynum, banji, subject,
        [&doc](const jgsubject_res_jiange_daynum& r) { doc.DeleteSubjectResJiangeDaynum(r, 0); });
    // Consecutive periods: the run in the current table itself; a removal leaves the records before
    // the current position in place.
    const int first = t.SubjectLiantang.FindFirst(banji, subject);
    if (first >= 0) {
        for (int i = t.SubjectLiantang.FindLast(banji, subject); i >= first; --i)
            doc.DeleteSubjectLiantang(t.SubjectLiantang.GetAt(i), 0);
    }
    // Daily exclusions of the class naming the subject on either side.
    const int firstHuchi = t.SubjectResDayHuchi.FindFirstByGrade(banji);
    if (firstHuchi >= 0) {
        for (int i = t.SubjectResDayHuchi.FindLastByGrade(banji); i >= firstHuchi; --i) {
            const jgSubjectResDayHuchi r = t.SubjectResDayHuchi.GetAt(i);
            if (r.Subject1 == subject || r.Subject2 == subject) doc.DeleteSubjectResDayHuchi(r, 0);
        }
    }
}

}  // namespace

bool CCourseDoc::AddGradeXuanke(jgGradeXuanke record, int notify) {
    return EditTable(notify, kHintGradeXuankeAdded, [&] {
        GradeXuankeTable& hours = current_.tables.GradeXuanke;
        if (hours.Has(record.grade, record.subject)) return false;
        hours.Insert(record);
        return true;
    });
}

bool CCourseDoc::DeleteGradeXuanke(int notify, jgGradeXuanke record) {
    const QString banji = record.grade;
    const QString subject = record.subject;
    if (!current_.tables.GradeXuanke.Has(banji, subject)) return false;
    DeleteCoursesOf(*this, banji, subject);
    DeleteConstraintsOf(*this, banji, subject);
    current_.tables.GradeXuanke.Remove(banji, subject);
    SetModifiedFlag();
    Announce(notify, kHintGradeXuankeDeleted);
    for (int hint :
         {kHintTeacherXuankeDeleted, kHintHebankeDeleted, kHintDanshuangkeDeleted,
          kHintSubjectResKepaiDeleted, kHintSubjectResDayNumDeleted, kHintSubjectResWeekKejieNumDeleted,
          kHintSubjectResWeekWubieNumDeleted, kHintSubjectLiantangDeleted, kHintSubjectResDayHuchiDeleted,
          kHintZuhekeDeleted, kHintCoursesDeleted, kHintSubjectResJiangeDaynumDeleted})
        UpdateAllViews(hint);
    return true;
}

bool CCourseDoc::ModifyGradeXuanke(int notify, jgGradeXuanke record) {
    const QString banji = record.grade;
    const QString subject = record.subject;
    if (!current_.tables.GradeXuanke.Has(banji, subject)) return false;
    const jgGradeXuanke old = current_.tables.GradeXuanke.Get(banji, subject);
    current_.tables.GradeXuanke.Replace(record);
    SetModifiedFlag();
    Announce(notify, kHintGradeXuankeModified);

    if (record.num < old.num) {
        // Fewer periods: the courses built on the old count go; the record and its constraints stay.
        DeleteCoursesOf(*this, banji, subject);
        for (int hint : {kHintTeacherXuankeDeleted, kHintHebankeDeleted, kHintDanshuangkeDeleted,
                         kHintZuhekeDeleted, kHintCoursesDeleted})
            UpdateAllViews(hint);
    }
    if (record.jiaoshi != old.jiaoshi) {
        // Another room kind: the placed lessons of the assigned teachers and of the alternate-week
        // courses go; the assignments and courses stay.
        const TeacherXuankeTable assignments = current_.tables.TeacherXuanke;
        for (int i = assignments.Count() - 1; i >= 0; --i) {
            const jgTeacherXuanke a = assignments.GetAt(i);
            if (a.banji != banji || a.subject != subject) continue;
            DeleteTeacherLessons(*this, a.teacher, [&banji, &subject](const jgCourseAll& lesson) {
                return lesson.type == LessonKind::kOrdinary && lesson.banji == banji &&
                       lesson.subject == subject;
            });
        }
        const DanshuangkeTable alternate = current_.tables.DanshuangKe;
        const QList<jgDanshuangKeB>& links = alternate.ClassesById();
        for (qsizetype i = links.size() - 1; i >= 0; --i) {
            if (links[i].banji != banji || !DanshuangkeHasSubject(alternate, links[i].id, subject)) continue;
            const QString id = links[i].id;
            DeleteBanjiLessons(*this, banji, [&id](const jgCourseAll& lesson) {
                return lesson.type == LessonKind::kAlternate && lesson.DanshuangID == id;
            });
        }
        UpdateAllViews(kHintCoursesDeleted);
    }
    return true;
}

}  // namespace quorvan

// Edits of allowance kinds, subjects and the printed rows: the deletions cascade into the lessons,
// teaching hours, constraints and exam items that name the deleted record.

#include <algorithm>

#include "document/course_doc.h"
#include "document/view_hints.h"

namespace quorvan {

namespace {

// The class teaching hours of the subject, in subject order.
QList<jgGradeXuanke> HoursOfSubject(const GradeXuankeTable& hours, const QString& subject) {
    QList<jgGradeXuanke> run;
    const int first = FindGradeXuankeSubjectFirst(hours, subject);
    const int last = FindGradeXuankeSubjectLast(hours, subject);
    for (int i = first; first >= 0 && i <= last; ++i) run.append(GetGradeXuankeBySubjectAt(hours, i));
    return run;
}

// A main-course/morning-reading link that names the subject: the link of which it is the main course,
// else one of which it is the morning-reading course. False when none names it.
bool LinkNaming(const ZhengkeZaoduTable& links, const QString& subject, jgZhengkeZaodu& link) {
    int at = FindZhengkeZaoduByZhengke(links, subject);
    if (at >= 0) {
        link = GetZhengkeZaoduAt(links, at);
        return true;
    }
    at = FindZhengkeZaoduByZaodu(links, subject);
    if (at >= 0) {
        link = GetZhengkeZaoduByZaoduAt(links, at);
        return true;
    }
    return false;
}

// The table's overwrite, which the member of the same name hides.
bool OverwriteRow(PrintCourseHangTable& rows, const jgprint_course_hang& row) {
    return ModifyPrintCourseHang(rows, row);
}

}  // namespace

// Allowance kinds -------------------------------------------------------------------------------------

void CCourseDoc::AddJintieInfo(jgjintie_info kind, int notify) {
    EditTable(notify, kHintJintieAdded, [&] { InsertJintieInfo(current_.tables.jintie_info, kind); });
}

bool CCourseDoc::DeleteJintieInfo(int notify, jgjintie_info kind) {
    if (!RemoveJintieInfo(current_.tables.jintie_info, kind.id)) return false;
    SetModifiedFlag();
    // Lessons lose the allowance; assignments and special courses go on naming the kind.
    QList<jgCourseAll> named;
    const CourseAllSet& lessons = current_.CourseAll;
    for (int i = lessons.Count() - 1; i >= 0; --i) {
        const jgCourseAll lesson = lessons.GetAtInIdOrder(i);
        if (lesson.jintie == kind.id) named.append(lesson);
    }
    for (jgCourseAll& lesson : named) {
        lesson.jintie.clear();
        ModifyCourse(lesson, 0);
    }
    Announce(notify, kHintJintieDeleted);
    UpdateAllViews(kHintCoursesModified);
    return true;
}

bool CCourseDoc::ModifyJintieInfo(jgjintie_info kind, int notify) {
    return EditTable(notify, kHintJintieModified, [&] {
        JintieInfoTable& table = current_.tables.jintie_info;
        if (!RemoveJintieInfo(table, kind.id)) return false;
        InsertJintieInfo(table, kind);
        return true;
    });
}

// Subjects --------------------------------------------------------------------------------------------

void CCourseDoc::AddSubjectInfo(jgSubjectInfo subject, int notify) {
    EditTable(notify, kHintSubjectAdded, [&] { current_.tables.SubjectInfo.Insert(subject); });
}

bool CCourseDoc::DeleteSubjectInfo(int notify, jgSubjectInfo subject) {
    const QString id = subject.id;
    const int at = current_.tables.SubjectInfo.FindById(id);
    if (at < 0) return false;
    const int kind = current_.tables.SubjectInfo.GetAt(at).type;

    // Teaching hours, and through them the assignments, special courses, lessons and subject
    // constraints standing on them.
    const QList<jgGradeXuanke> hours = HoursOfSubject(current_.tables.GradeXuanke, id);
    for (int i = hours.size() - 1; i >= 0; --i) DeleteGradeXuanke(0, hours[i]);

    const SubjectResQuanxiaoTable& quanxiao = current_.tables.SubjectResQuanxiao;
    const int limit = quanxiao.Find(id);
    if (limit >= 0) {
        const jgSubjectResQuanxiao record = quanxiao.GetAt(limit);
        DeleteSubjectResQuanxiao(0, record.tongshinum, record.Subject);
    }

    jgZhengkeZaodu link;
    if (kind == 1 && LinkNaming(current_.tables.ZhengkeZaodu, id, link)) {
        DeleteZhengkeZaodu(0, link.zhengke, link.zaodu);
    }

    const QList<jgXiangmuInfo> items = current_.tables.XiangmuInfo.ItemsById();
    for (int i = items.size() - 1; i >= 0; --i) {
        if (items[i].subject == id) DeleteXiangmuInfo(0, items[i]);
    }

    // Every link still naming the subject, on either side, goes; the table shrinks at each step.
    while (LinkNaming(current_.tables.ZhengkeZaodu, id, link)) {
        if (!DeleteZhengkeZaodu(1, link.zhengke, link.zaodu)) break;
    }

    current_.tables.SubjectInfo.RemoveById(id);
    SetModifiedFlag();
    Announce(notify, kHintSubjectDeleted);
    for (int hint :
         {kHintGradeXuankeDeleted, kHintQuanxiaoDeleted, kHintZhengkeZaoduDeleted, kHintXiangmuDeleted}) {
        UpdateAllViews(hint);
    }
    return true;
}

bool CCourseDoc::ModifySubjectInfo(int notify, jgSubjectInfo subject) {
    SubjectInfoTable& subjects = current_.tables.SubjectInfo;
    if (subjects.FindById(subject.id) < 0) return false;
    if (subjects.GetById(subject.id).type != subject.type) {
        // Teaching hours of the old kind go, with everything built on them.
        const QList<jgGradeXuanke> hours = HoursOfSubject(current_.tables.GradeXuanke, subject.id);
        for (int i = hours.size() - 1; i >= 0; --i) DeleteGradeXuanke(0, hours[i]);
    }
    subjects.RemoveById(subject.id);
    subjects.Insert(subject);
    SetModifiedFlag();
    Announce(notify, kHintSubjectModified);
    return true;
}

// Printed rows ----------------------------------------------------------------------------------------

void CCourseDoc::AddPrintCourseHang(int position, jgprint_course_hang row) {
    PrintCourseHangTable& rows = current_.tables.print_course_hang;
    const int p = std::clamp(position, 0, rows.Count());
    row.id = p;
    // The rows from the position on make room: each comes back one number further down.
    QList<jgprint_course_hang> toInsert{row};
    for (int i = rows.Count() - 1; i >= p; --i) {
        jgprint_course_hang moved = GetPrintCourseHangAt(rows, i);
        DeletePrintCourseHang(0, 0, moved);
        ++moved.id;
        toInsert.append(moved);
    }
    for (const jgprint_course_hang& r : toInsert) InsertPrintCourseHang(rows, r);
    SetModifiedFlag();
    UpdateAllViews(kHintHintPrintRowAdded);
}

bool CCourseDoc::DeletePrintCourseHang(int renumber, int notify, jgprint_course_hang row) {
    PrintCourseHangTable& rows = current_.tables.print_course_hang;
    const int at = FindPrintCourseHangById(rows, row);
    if (at < 0) return false;
    if (!renumber) {
        RemovePrintCourseHangById(rows, row);
        SetModifiedFlag();
        Announce(notify, kHintPrintRowDeleted);
        return true;
    }
    SetModifiedFlag();
    // Every later row leaves and comes back one number up, so that the numbers stay the positions.
    QList<jgprint_course_hang> moved;
    for (int i = rows.Count() - 1; i > at; --i) {
        jgprint_course_hang later = GetPrintCourseHangAt(rows, i);
        DeletePrintCourseHang(0, 1, later);
        --later.id;
        moved.append(later);
    }
    DeletePrintCourseHang(0, 1, row);
    for (const jgprint_course_hang& r : moved) InsertPrintCourseHang(rows, r);
    return true;
}

bool CCourseDoc::ModifyPrintCourseHang(int notify, jgprint_course_hang row) {
    return EditTable(notify, kHintPrintRowModified,
                     [&] { return OverwriteRow(current_.tables.print_course_hang, row); });
}

}  // namespace quorvan

/*
 * Decides what the print workbench shows and does, without any window. The three filters walk the
 * document's class, teacher and room tables and keep the ids that pass every filter given, plus
 * the optional restriction. AddTimetables finds owners already on the sheets, asks about each one
 * through Prompt with the text from DuplicateQuestion, and then calls the page model's add method
 * for the kind. SheetControls also clamps the caller's current sheet in place, so the caller must
 * read the page back after the call.
 */
#include "print/layout/print_workbench_core.h"

#include "document/course_doc.h"
#include "document/view_hints.h"
#include "model/hanzi_table.h"
#include "model/text_util.h"
#include "platform/prompt.h"
#include "print/layout/print_texts.h"

namespace quorvan {

// An empty grade lets every class through. A restriction that is on with an empty class set lets
// none through.
QStringList FilterClasses(const CCourseDoc& doc, const QString& grade, const ListRestriction& restriction) {
    QStringList ids;
    const BanjiInfoSet& classes = doc.current.tables.BanjiInfo;
    for (int i = 0; i < classes.Count(); ++i) {
        const jgBanjiInfo b = classes.GetAt(i);
        if (!grade.isEmpty() && b.grade != grade) continue;
        if (restriction.on && !restriction.banji.contains(b.id)) continue;
        ids << b.id;
    }
    return ids;
}

QStringList FilterTeachers(const CCourseDoc& doc, const QString& group, const QString& subject,
                           const QString& grade, const QString& text, const ListRestriction& restriction) {
    const QString typed = Trimmed(text);
    QStringList ids;
    const TeacherInfoTable& teachers = doc.current.tables.TeacherInfo;
    for (int i = 0; i < teachers.Count(); ++i) {
        const jgTeacherInfo t = teachers.GetAtInPinyinOrder(i);
        // The group matches either the jiaoyanzu field or the grade field of the teacher.
        if (!group.isEmpty() && t.jiaoyanzu != group && t.grade != group) continue;
        if (restriction.on && !restriction.teachers.contains(t.id)) continue;
        if (!typed.isEmpty()) {
            // Only as many initials as there are typed characters are compared, so two typed
            // letters match any name whose initials start with them. Failing that, a name that
            // contains the typed text as a substring also matches.
            const QString initials = StringToInitials(t.quancheng).left(typed.size()).toLower();
            if (initials != typed && !t.quancheng.contains(typed)) continue;
        }
        if (!subject.isEmpty() && !doc.TeacherHasCourse(t.id, subject)) continue;
        if (!grade.isEmpty() && !doc.TeacherTeachesGrade(t.id, grade)) continue;
        ids << t.id;
    }
    return ids;
}

QStringList FilterRooms(const CCourseDoc& doc, const QString& category, const ListRestriction& restriction) {
    QStringList ids;
    const JiaoshiBanjiTable& rooms = doc.current.tables.JiaoshiBanjiInfo;
    for (int i = 0; i < rooms.Count(); ++i) {
        // Rooms are read by position through GetByIdAt, which gives the id order the header
        // promises.
        const jgJiaoshiBanjiInfo r = rooms.GetByIdAt(i);
        if (!category.isEmpty() && r.jiaoshi != category) continue;
        if (restriction.on && !restriction.rooms.contains(r.id)) continue;
        ids << r.id;
    }
    return ids;
}

SheetControlState SheetControls(int n, int& p) {
    // Brings p into 1..n in place before anything reads it. With n = 3, p = 5 becomes 3 and p = 0
    // becomes 1. With no sheets, a positive p becomes 0 and any other p stays as passed.
    if (p > n) p = n;
    if (n >= 1 && p < 1) p = 1;
    SheetControlState s;
    const bool any = n >= 1;
    // Navigation and removal are all enabled once one sheet exists. Next and previous also need
    // more than one sheet and room to move: with n = 3 and p = 3, previous is enabled but next is
    // not.
    s.first = s.last = s.go = s.number = s.removeAll = s.removeCurrent = any;
    s.next = any && n > 1 && p < n;
    s.previous = any && n > 1 && p > 1;
    s.countText = QStringLiteral(" / %1").arg(n);
    s.numberText = QString::number(p);
    return s;
}

QString DuplicateQuestion(int kind, const QString& name, const SheetPosition& at) {
    // Kinds 1 and 2 pick the class and teacher wording. Any other value gets the room wording.
    const char16_t* tail = kind == 1   ? u" 的课表已经存在,是否继续增加?"
                           : kind == 2 ? u" 老师的课表已经存在,是否继续增加?"
                                       : u" (教室/场地)的课表已经存在,是否继续增加?";
    return name + QString::fromUtf16(tail) +
           QStringLiteral("\r\n\r\n位置:第 %1 页 ,%2 行 %3 列.").arg(at.sheet).arg(at.row).arg(at.column);
}

int AddTimetables(print_course_doc& pages, int kind, const QStringList& ids, Prompt& prompt,
                  const TextMeasurer& measurer, const std::function<void(int sheet)>& showSheet) {
    // Without a bound document, nothing is added and the result is 0.
    if (pages.doc == nullptr) return 0;
    const DocTables& t = pages.doc->current.tables;
    int added = 0;
    for (const QString& id : ids) {
        // For an owner already placed, the preview first turns to that owner's sheet. Any answer
        // other than yes skips this id, and it is not counted.
        if (pages.Contains(id, kind)) {
            const SheetPosition at = pages.GetPosition(pages.FindIndex(id, kind));
            if (showSheet) showSheet(at.sheet);
            // Kinds other than 1 and 2 read their name from the room table, as the adding below
            // does.
            const QString name = kind == 1   ? t.BanjiInfo.GetById(id).quancheng
                                 : kind == 2 ? t.TeacherInfo.GetById(id).quancheng
                                             : t.JiaoshiBanjiInfo.GetById(id).quancheng;
            if (prompt.Question(DuplicateQuestion(kind, name, at), QStringLiteral("提示")) !=
                PromptAnswer::kYes) {
                continue;
            }
        }
        if (kind == 1) {
            pages.add_banji(id, measurer);
        } else if (kind == 2) {
            pages.add_teacher(id, measurer);
        } else {
            pages.add_jiaoshi(id, measurer);
        }
        ++added;
    }
    return added;
}

// Lesson additions, deletions and modifications rebuild the sheets, and so do deletions and
// modifications of subjects, classes, teachers and rooms. Every hint not listed returns false.
bool HintRebuildsTimetables(int hint) {
    switch (hint) {
        case kHintCoursesAdded:
        case kHintCoursesDeleted:
        case kHintCoursesModified:
        case kHintSubjectDeleted:
        case kHintSubjectModified:
        case kHintClassDeleted:
        case kHintClassModified:
        case kHintTeacherDeleted:
        case kHintTeacherModified:
        case kHintRoomDeleted:
        case kHintRoomModified:
            return true;
        default:
            return false;
    }
}

// The index is the first timetable of the sheet, (sheet - 1) * per_page. For example, per_page 2
// and sheet 3 remove index 4. A sheet below 1, or per_page below 1, does nothing.
void RemoveCurrentTimetable(print_course_doc& pages, int sheet) {
    if (sheet < 1 || pages.per_page < 1) return;
    pages.RemoveAt((sheet - 1) * pages.per_page);
}

}  // namespace quorvan

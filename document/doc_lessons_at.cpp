// The description of a teacher's lessons at chosen cells, for the check of busy teachers.

#include "document/course_doc.h"

namespace quorvan {
namespace {

// The three lines of one side of an entry.
struct EntryLines {
    // The subject text; after the switch the room text is appended to it, so it prints as, for
    // example, "Math[101]".
    QString subject;
    QString banji;
    // Room text: one bracketed room for most kinds, or several unbracketed rooms joined by "-" for
    // combined lessons.
    QString room;
};

}  // namespace

// Gives one entry per cell where the teacher has lessons, joined by ";", and skips cells without
// any. An empty teacher returns an empty string before any table is read. Example: cells X and Y
// with a lesson only at Y give just "(Y ...)", with no leading separator.
QString CCourseDoc::DescribeCoursesAt(const QString& teacher, const QList<Timeslice>& timeslices) const {
    if (teacher.isEmpty()) return {};
    const DocTables& t = current_.tables;
    const CourseAllSet& lessons = current_.CourseAll;

    const auto subjectName = [&t](const jgCourseAll& c) {
        const jgSubjectInfo s = t.SubjectInfo.GetById(c.subject);
        // The short name wins; the full name is used only when the short name is empty.
        return s.Jiancheng.isEmpty() ? s.quancheng : s.Jiancheng;
    };
    const auto className = [&t](const jgCourseAll& c) { return t.BanjiInfo.GetById(c.banji).Jiancheng; };
    const auto roomName = [&t](const jgCourseAll& c) {
        const jgJiaoshiBanjiInfo r = GetRoomById(t.JiaoshiBanjiInfo, c.JiaoshiBanji);
        return r.Jiancheng.isEmpty() ? r.quancheng : r.Jiancheng;
    };
    const auto bracketedRoom = [&roomName](const jgCourseAll& c) {
        return QStringLiteral("[") + roomName(c) + QStringLiteral("]");
    };

    QString result;
    for (const Timeslice& ts : timeslices) {
        const int first = lessons.FindFirstTeacherAt(teacher, ts);
        const int last = lessons.FindLastTeacherAt(teacher, ts);
        // A negative first means no lesson at the cell, and a last below first is treated the same
        // way.
        if (first < 0 || last < first) continue;

        EntryLines main;
        EntryLines second;
        // The kind of the first lesson in the range picks the layout for the whole cell.
        const jgCourseAll head = lessons.GetAtInTeacherOrder(first);
        switch (head.type) {
            case LessonKind::kOrdinary:
                main.subject = subjectName(head);
                main.banji = className(head);
                if (!head.JiaoshiBanji.isEmpty()) main.room = bracketedRoom(head);
                break;
            case LessonKind::kMerged: {
                main.subject = subjectName(head);
                for (int i = first; i <= last; ++i) {
                    // Every class gets a trailing space, so classes A and B give "A B "; the room
                    // comes from the last record of the range.
                    main.banji += className(lessons.GetAtInTeacherOrder(i)) + QStringLiteral(" ");
                }
                const jgCourseAll tail = lessons.GetAtInTeacherOrder(last);
                if (!tail.JiaoshiBanji.isEmpty()) main.room = bracketedRoom(tail);
                break;
            }
            case LessonKind::kAlternate:
                for (int i = first; i <= last; ++i) {
                    const jgCourseAll c = lessons.GetAtInTeacherOrder(i);
                    // ds 1 fills the first side, marked (单); any other value fills the second
                    // side, marked (双). With several ds-1 records the rooms accumulate on the
                    // first side, while its subject and class keep the last record.
                    if (c.ds == 1) {
                        main.subject = subjectName(c);
                        main.banji = className(c) + QStringLiteral("(单)");
                        if (!c.JiaoshiBanji.isEmpty()) main.room += bracketedRoom(c);
                    } else {
                        second.subject = subjectName(c);
                        second.banji = className(c) + QStringLiteral("(双)");
                        if (!c.JiaoshiBanji.isEmpty()) second.room = bracketedRoom(c);
                    }
                }
                break;
            case LessonKind::kCombined:
                for (int i = first; i <= last; ++i) {
                    const jgCourseAll c = lessons.GetAtInTeacherOrder(i);
                    // Pieces are joined by "-", and a missing class or room becomes three spaces:
                    // two lessons with room R1 and no room give "R1-   ", unbracketed, unlike the
                    // other kinds.
                    main.subject += subjectName(c);
                    main.banji +=
                        c.banji.isEmpty() ? QStringLiteral("   ") : className(c) + QStringLiteral(" ");
                    main.room += c.JiaoshiBanji.isEmpty() ? QStringLiteral("   ") : roomName(c);
                    if (i < last) {
                        main.subject += QStringLiteral("-");
                        main.banji += QStringLiteral("-");
                        main.room += QStringLiteral("-");
                    }
                }
                break;
            default:  // self-study and unknown kinds show the cell alone
                break;
        }
        main.subject += main.room;
        second.subject += second.room;

        // Entry shape: "(", the cell text, a space, subject with room, a space, the classes, then
        // ")"; the second side follows after ";" only when it has some text.
        QString entry = QStringLiteral("(") + TimesliceText(ts, current_.SchoolInfo) + QStringLiteral(" ") +
                        main.subject + QStringLiteral(" ") + main.banji;
        if (!(second.subject + second.banji).isEmpty()) {
            entry += QStringLiteral(";") + second.subject + QStringLiteral(" ") + second.banji;
        }
        entry += QStringLiteral(")");

        if (!result.isEmpty()) result += QStringLiteral(";");
        result += entry;
    }
    return result;
}

}  // namespace quorvan

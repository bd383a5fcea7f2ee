/*
 * Decides which lessons of a freshly read timetable stay, removes the others from the document and
 * writes the notice that names them. LessonMisfitIn checks one lesson against the current data's
 * tables through a fixed sequence of lookups. LeaveOutLessonsThatDoNotFit adds the repeated-id
 * test, which needs the walk order, and rewrites CourseAll in both the current data and the
 * baseline. LeftOutLessonsText then turns the returned list into lines, using the same tables for
 * names and timeslice text.
 */
#include "storage/left_out_lessons.h"

#include <QStringList>
#include <vector>

#include "document/course_doc.h"
#include "model/code_texts.h"

namespace quorvan {

namespace {

// The name a record table gives an id, the id itself when it has none.
template <class Table>
QString NameOrId(const Table& table, const QString& id) {
    // Falls back to the id whenever the table's quancheng for it is empty.
    const QString name = table.GetById(id).quancheng;
    return name.isEmpty() ? id : name;
}

// Each piece falls back to its number on its own. Day 8 absent from XingqiInfo, part 7 with no
// HalfDayText and period 3 give "第8天午别7第3节". A day that is found but has an empty quancheng also
// becomes "第N天".
QString TimesliceAsRead(const DocData& data, const Timeslice& ts) {
    const XingqiInfoTable& days = data.tables.XingqiInfo;
    const int dayAt = days.FindByTian(ts.day);
    QString text = dayAt >= 0 ? days.GetAtOrDefault(dayAt).quancheng : QString();
    if (text.isEmpty()) text = QStringLiteral("第%1天").arg(ts.day);
    const QString part = HalfDayText(ts.part);
    text += part.isEmpty() ? QStringLiteral("午别%1").arg(ts.part) : part;
    return text + QStringLiteral("第%1节").arg(ts.period);
}

// The course a lesson of a special kind belongs to is missing.
LessonMisfit MissingCourse(const DocTables& t, const jgCourseAll& lesson) {
    // Each special kind is checked only against its own table through its own id field (hebanid,
    // DanshuangID, other_id); every other kind passes here.
    switch (lesson.type) {
        case LessonKind::kMerged:
            if (FindHebankeIndex(t.Hebanke, lesson.hebanid) < 0) return LessonMisfit::kNoMergedCourse;
            break;
        case LessonKind::kAlternate:
            if (FindCombinedCourse(t.DanshuangKe, lesson.DanshuangID) < 0)
                return LessonMisfit::kNoAlternateCourse;
            break;
        case LessonKind::kCombined:
            if (FindCombinedCourse(t.zuheke, lesson.other_id) < 0) return LessonMisfit::kNoCombinedCourse;
            break;
        default:
            break;
    }
    return LessonMisfit::kFits;
}

}  // namespace

LessonMisfit LessonMisfitIn(const DocData& data, const jgCourseAll& lesson) {
    const DocTables& t = data.tables;
    // Tests run in the enum's order and return at the first hit, so a lesson lacking both its
    // class and its subject reports kNoClass. An empty teacher or room is accepted; kNoWeekSide
    // and kNoAssignment apply only to alternate-week and ordinary lessons.
    if (t.BanjiInfo.FindById(lesson.banji) < 0) return LessonMisfit::kNoClass;
    if (t.SubjectInfo.FindById(lesson.subject) < 0) return LessonMisfit::kNoSubject;
    if (!lesson.teacher.isEmpty() && t.TeacherInfo.FindById(lesson.teacher) < 0)
        return LessonMisfit::kNoTeacher;
    if (!lesson.JiaoshiBanji.isEmpty() && FindRoomIndex(t.JiaoshiBanjiInfo, lesson.JiaoshiBanji) < 0)
        return LessonMisfit::kNoRoom;
    if (const LessonMisfit course = MissingCourse(t, lesson); course != LessonMisfit::kFits) return course;
    if (lesson.type == LessonKind::kAlternate && lesson.ds != 1 && lesson.ds != 2)
        return LessonMisfit::kNoWeekSide;
    if (!HasGradeXuanke(t.GradeXuanke, lesson.banji, lesson.subject)) return LessonMisfit::kNoHours;
    if (lesson.type == LessonKind::kOrdinary &&
        t.TeacherXuanke.Find(lesson.teacher, lesson.banji, lesson.subject) < 0)
        return LessonMisfit::kNoAssignment;
    if (!t.TimesliceInfo.Contains(lesson.ts)) return LessonMisfit::kNotSchoolTimeslice;
    return LessonMisfit::kFits;
}

QString LessonMisfitText(LessonMisfit why) {
    switch (why) {
        case LessonMisfit::kFits:
            return QString();
        case LessonMisfit::kNoClass:
            return QStringLiteral("班级不存在");
        case LessonMisfit::kNoSubject:
            return QStringLiteral("科目不存在");
        case LessonMisfit::kNoTeacher:
            return QStringLiteral("教师不存在");
        case LessonMisfit::kNoRoom:
            return QStringLiteral("场地不存在");
        case LessonMisfit::kNoMergedCourse:
            return QStringLiteral("找不到所属的合班课");
        case LessonMisfit::kNoAlternateCourse:
            return QStringLiteral("找不到所属的单双周课");
        case LessonMisfit::kNoCombinedCourse:
            return QStringLiteral("找不到所属的组合课");
        case LessonMisfit::kNoWeekSide:
            return QStringLiteral("不是单周也不是双周");
        case LessonMisfit::kNoHours:
            return QStringLiteral("班级没有设置该科目的课时");
        case LessonMisfit::kNoAssignment:
            return QStringLiteral("没有该教师的任课");
        case LessonMisfit::kNotSchoolTimeslice:
            return QStringLiteral("课节不是学校的课节");
        case LessonMisfit::kRepeatedId:
            return QStringLiteral("编号与另一节课相同");
    }
    // Reached only for a value outside the enumerators.
    return QString();
}

void LeaveOutLessonsThatDoNotFit(CCourseDoc& doc, QList<LeftOutLesson>* leftOut) {
    const CourseAllSet& lessons = doc.current.CourseAll;
    // Walked in the order the container writer lays the lessons out, which is the order a reader of the
    // saved file assigns them in: by descending id, the lessons of one id next to each other as the
    // file gave them, so that the first of an id that fits is the one kept.
    std::vector<LessonMisfit> why(static_cast<size_t>(lessons.Count()), LessonMisfit::kFits);
    bool allFit = true;
    // Points at the id of the latest kept lesson. Only that one is compared, because lessons
    // sharing an id sit next to each other in this order. The pointer stays valid because nothing
    // is changed before the second pass.
    const QString* lastKeptId = nullptr;
    for (int i = 0; i < lessons.Count(); ++i) {
        const jgCourseAll& lesson = lessons.RefInIdOrder(i);
        LessonMisfit& misfit = why[static_cast<size_t>(i)];
        misfit = LessonMisfitIn(doc.current, lesson);
        // Only a lesson that otherwise fits can be a repeat, so the first fitting lesson of an id
        // is kept even after rejected ones. For three lessons with id 9, where the first lacks its
        // class, the second is kept and the third becomes kRepeatedId.
        if (misfit == LessonMisfit::kFits && lastKeptId != nullptr && *lastKeptId == lesson.id)
            misfit = LessonMisfit::kRepeatedId;
        if (misfit == LessonMisfit::kFits) {
            lastKeptId = &lesson.id;
        } else {
            allFit = false;
        }
    }
    // With no misfit, neither the current data nor the baseline is touched.
    if (allFit) return;

    std::vector<jgCourseAll> kept;
    kept.reserve(static_cast<size_t>(lessons.Count()));
    // Every reason was fixed in the first pass, so this pass picks by index without testing again.
    for (int i = 0; i < lessons.Count(); ++i) {
        const LessonMisfit misfit = why[static_cast<size_t>(i)];
        if (misfit == LessonMisfit::kFits) {
            kept.push_back(lessons.RefInIdOrder(i));
        } else if (leftOut != nullptr) {
            leftOut->append({lessons.RefInIdOrder(i), misfit});
        }
    }
    doc.MutableCurrent().CourseAll.Assign(std::move(kept));
    // The baseline gets exactly the kept list, so the dropped lessons are no difference between it
    // and the current data.
    doc.MutableSaved().CourseAll = doc.current.CourseAll;
}

QString LeftOutLessonsText(const DocData& data, const QList<LeftOutLesson>& lessons) {
    if (lessons.isEmpty()) return QString();
    QStringList lines;
    // The count covers every lesson left out, while at most kLeftOutLessonsNamed get a line: 23
    // left out give the heading with 23, then 20 lesson lines and "……".
    lines << QStringLiteral("下列%1节课与课程表的数据不符,没有读入:").arg(lessons.size());
    for (qsizetype i = 0; i < lessons.size() && i < kLeftOutLessonsNamed; ++i) {
        const jgCourseAll& lesson = lessons[i].lesson;
        lines << NameOrId(data.tables.BanjiInfo, lesson.banji) + u' ' +
                     NameOrId(data.tables.SubjectInfo, lesson.subject) + u' ' +
                     TimesliceAsRead(data, lesson.ts) + u':' + LessonMisfitText(lessons[i].why);
    }
    if (lessons.size() > kLeftOutLessonsNamed) lines << QStringLiteral("……");
    return lines.join(QStringLiteral("\r\n"));
}

}  // namespace quorvan

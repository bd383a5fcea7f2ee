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
    const QString name = table.GetById(id).quancheng;
    return name.isEmpty() ? id : name;
}

QString TimesliceAsRead(const DocData& data, const Timeslice& ts) {
    const XingqiInfoTable& days = data.tables.XingqiInfo;
    const int dayAt = days.FindByTian(ts.day);
    QString text = dayAt >= 0 ? days.GetAtOrDefault(dayAt).quancheng : QString();
    if (text.isEmpty()) text = QStringLiteral("第%1天").arg(ts.day);
    const QString part = HalfDayText(ts.part);
    text += part.isEmpty() ? QStringLiteral("午别%1").arg(ts.part) : part;
    return text + QStringLiteral("第%1节").arg(ts.period);
}

}  // namespace

void LeaveOutLessonsOutsideTimeslices(CCourseDoc& doc, QList<jgCourseAll>* leftOut) {
    const CourseAllSet& lessons = doc.current.CourseAll;
    const TimesliceSet& cells = doc.current.tables.TimesliceInfo;
    bool allInside = true;
    for (int i = 0; i < lessons.Count() && allInside; ++i) {
        allInside = cells.Contains(lessons.RefInBanjiOrder(i).ts);
    }
    if (allInside) return;

    // Kept in the order the container writer lays them out, which is the order a reader of the saved
    // file assigns them in.
    std::vector<jgCourseAll> kept;
    kept.reserve(static_cast<size_t>(lessons.Count()));
    for (int i = 0; i < lessons.Count(); ++i) {
        jgCourseAll lesson = lessons.GetAtInIdOrder(i);
        if (cells.Contains(lesson.ts)) {
            kept.push_back(std::move(lesson));
        } else if (leftOut != nullptr) {
            leftOut->append(std::move(lesson));
        }
    }
    doc.MutableCurrent().CourseAll.Assign(std::move(kept));
    doc.MutableSaved().CourseAll = doc.current.CourseAll;
}

QString LeftOutLessonsText(const DocData& data, const QList<jgCourseAll>& lessons) {
    if (lessons.isEmpty()) return QString();
    QStringList lines;
    lines << QStringLiteral("下列%1节课所在的课节不是学校的课节,没有读入:").arg(lessons.size());
    for (qsizetype i = 0; i < lessons.size() && i < kLeftOutLessonsNamed; ++i) {
        const jgCourseAll& lesson = lessons[i];
        lines << NameOrId(data.tables.BanjiInfo, lesson.banji) + u' ' +
                     NameOrId(data.tables.SubjectInfo, lesson.subject) + u' ' +
                     TimesliceAsRead(data, lesson.ts);
    }
    if (lessons.size() > kLeftOutLessonsNamed) lines << QStringLiteral("……");
    return lines.join(QStringLiteral("\r\n"));
}

}  // namespace quorvan

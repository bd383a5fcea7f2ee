/*
 * Counts a teacher's lessons per jintie kind and turns the counts into the rows of a list.
 * SetjintieRows gives one empty row per kind of the document's jintie table plus a row with an
 * empty kind; CountSetjintieTeacher adds each timeslice's lessons of the teacher to the row of
 * their kind, falling back to the empty-kind row. SetjintieListRows groups the rows by type 0 to
 * 2, each with a heading, one line per kind, a subtotal and a blank line, and ends with the grand
 * total.
 */
#include "statistics/core/setjintie_counts.h"

#include "model/code_texts.h"
#include "platform/prompt.h"
#include "statistics/core/keshi_tongji_calc.h"
#include "statistics/core/keshi_tongji_sheets.h"

namespace quorvan {

JintieTongjiTable SetjintieRows(const CCourseDoc& doc) {
    JintieTongjiTable rows;
    const JintieInfoTable& kinds = doc.current.tables.jintie_info;
    for (int i = 0; i < kinds.Count(); ++i) {
        const jgjintie_info kind = GetJintieAt(kinds, i);
        jgjintie_tongji_jieshu row;
        row.jintie = kind.id;
        row.type = kind.type;
        AddJintieTongji(rows, row);
    }
    // The row with an empty jintie is where CountSetjintieTeacher puts lessons whose kind has no
    // row, so it must exist.
    AddJintieTongji(rows, jgjintie_tongji_jieshu{});
    return rows;
}

JintieTongjiTable CountSetjintieTeacher(const CCourseDoc& doc, const jgKeshiTongjiCanshu& canshu,
                                        const QString& teacher) {
    JintieTongjiTable rows = SetjintieRows(doc);
    const CourseAllSet& courses = doc.current.CourseAll;
    const QList<Timeslice>& cells = doc.current.SchoolInfo.timeslice_info.Items();
    for (int i = cells.size() - 1; i >= 0; --i) {
        const int first = courses.FindFirstTeacherAt(teacher, cells[i]);
        if (first < 0) continue;
        // The teacher's lessons in one cell lie from FindFirstTeacherAt to FindLastTeacherAt in
        // teacher order, so n is their count: first 4 and last 6 give n = 3.
        const int n = courses.FindLastTeacherAt(teacher, cells[i]) - first + 1;
        // Only the first lesson of the run decides the type and the kind; the whole run is added
        // once with one weight.
        const jgCourseAll lesson = courses.GetAtInTeacherOrder(first);
        double weight = 0.0;
        // An ordinary lesson counts 1 whatever n is, an alternate one n × 0.5 (n = 3 gives 1.5),
        // merged and combined ones come from KeshiFangshiWeight with their own mode and factor;
        // any other type gives 0 and is still added.
        switch (lesson.type) {
            case LessonKind::kOrdinary:
                weight = 1.0;
                break;
            case LessonKind::kMerged:
                weight = KeshiFangshiWeight(canshu.heban_fangshi, canshu.heban_xishu, n);
                break;
            case LessonKind::kCombined:
                weight = KeshiFangshiWeight(canshu.zuhe_fangshi, canshu.zuhe_xishu, n);
                break;
            case LessonKind::kAlternate:
                weight = n * 0.5;
                break;
            default:
                break;
        }
        jgjintie_tongji_jieshu* row = GetJintieTongji(lesson.jintie, rows);
        if (row == nullptr) row = GetJintieTongji(QString(), rows);
        // The cell's part goes along so AddJintiePeriods can place the weight.
        AddJintiePeriods(*row, lesson.ts.part, weight);
    }
    rows.name = doc.current.tables.TeacherInfo.GetById(teacher).quancheng;
    return rows;
}

QList<QStringList> SetjintieListRows(const CCourseDoc& doc, const JintieTongjiTable& rows) {
    QList<QStringList> out;
    // The fifth column is the sum of the three, e.g. 10, 2 and 1 give 13.
    const auto line = [](const QString& title, double zheng, double wan, double zao) {
        return QStringList{title, KeshiNumberText(zheng), KeshiNumberText(wan), KeshiNumberText(zao),
                           KeshiNumberText(zheng + wan + zao)};
    };
    // The grand total sums every row, including any whose type is outside 0 to 2 and so appears in
    // no group.
    double all[3] = {0, 0, 0};
    for (const jgjintie_tongji_jieshu& r : rows.Rows()) {
        all[0] += r.zhengke_jieshu;
        all[1] += r.wanshang_jieshu;
        all[2] += r.zaodu_jieshu;
    }
    for (int g = 0; g <= 2; ++g) {
        out.append({HoursKindText(g), QString(), QString(), QString(), QString()});
        double sum[3] = {0, 0, 0};
        for (const jgjintie_tongji_jieshu& r : rows.Rows()) {
            if (r.type != g) continue;
            const QString name = r.jintie.isEmpty()
                                     ? QStringLiteral("无标注")
                                     : GetJintieById(doc.current.tables.jintie_info, r.jintie).name;
            out.append(line(name, r.zhengke_jieshu, r.wanshang_jieshu, r.zaodu_jieshu));
            sum[0] += r.zhengke_jieshu;
            sum[1] += r.wanshang_jieshu;
            sum[2] += r.zaodu_jieshu;
        }
        // Each group ends with its subtotal and a blank five-column line.
        out.append(line(QStringLiteral("小计"), sum[0], sum[1], sum[2]));
        out.append({QString(), QString(), QString(), QString(), QString()});
    }
    out.append(line(QStringLiteral("合计"), all[0], all[1], all[2]));
    return out;
}

void TagLessonJintie(CCourseDoc& doc, const jgCourseAll& lesson, const QString& kindId, Prompt& prompt) {
    // Without a kind id the prompt shows a message and the lesson is left unchanged.
    if (kindId.isEmpty()) {
        prompt.Message(QStringLiteral("要添加任课必须设置津贴类型!"), QString());
        return;
    }
    jgCourseAll tagged = lesson;
    tagged.jintie = kindId;
    doc.SetCourseJintie(1, tagged);
}

QString SetjintieTeacherLine(const jgTeacherInfo& teacher) {
    return teacher.quancheng + QStringLiteral(" 教师应该有的基本节数:") + KeshiNumberText(teacher.jiben_num);
}

}  // namespace quorvan

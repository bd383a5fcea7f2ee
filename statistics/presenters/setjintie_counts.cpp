/*
 * Builds the allowance-count view for one teacher. SetjintieRows gives zeroed rows per allowance
 * kind, and CountSetjintieTeacher fills them from the timetable. SetjintieListRows turns the rows
 * into five-cell lines grouped by hours kind. TagLessonJintie writes a lesson's allowance kind
 * back through the document.
 */
#include "statistics/presenters/setjintie_counts.h"

#include "model/code_texts.h"
#include "platform/prompt.h"
#include "statistics/presenters/keshi_tongji_sheets.h"
#include "statistics/week_jintie_hours.h"

namespace quorvan {

JintieTongjiTable SetjintieRows(const CCourseDoc& doc) {
    return JintieKindRows(doc.current.tables.jintie_info);
}

JintieTongjiTable CountSetjintieTeacher(const CCourseDoc& doc, const jgKeshiTongjiCanshu& canshu,
                                        const QString& teacher) {
    JintieTongjiTable rows = SetjintieRows(doc);
    // The rows must exist before counting, because CountWeekJintieHours fills the prepared rows in
    // place. The name is set afterwards from the teacher's full name.
    CountWeekJintieHours(doc.current.CourseAll, doc.current.SchoolInfo, canshu, teacher, rows);
    rows.name = doc.current.tables.TeacherInfo.GetById(teacher).quancheng;
    return rows;
}

QList<QStringList> SetjintieListRows(const CCourseDoc& doc, const JintieTongjiTable& rows) {
    QList<QStringList> out;
    const auto line = [](const QString& title, double zheng, double wan, double zao) {
        return QStringList{title, KeshiNumberText(zheng), KeshiNumberText(wan), KeshiNumberText(zao),
                           KeshiNumberText(zheng + wan + zao)};
    };
    // The grand totals run over every row whatever its hours kind, while the groups below list
    // only kinds 0, 1 and 2.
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
            // Each line's last cell is the sum of its three counts; for example, 4 regular, 2
            // evening and 1 morning-reading period give 7.
            out.append(line(name, r.zhengke_jieshu, r.wanshang_jieshu, r.zaodu_jieshu));
            sum[0] += r.zhengke_jieshu;
            sum[1] += r.wanshang_jieshu;
            sum[2] += r.zaodu_jieshu;
        }
        out.append(line(QStringLiteral("小计"), sum[0], sum[1], sum[2]));
        out.append({QString(), QString(), QString(), QString(), QString()});
    }
    out.append(line(QStringLiteral("合计"), all[0], all[1], all[2]));
    return out;
}

void TagLessonJintie(CCourseDoc& doc, const jgCourseAll& lesson, const QString& kindId, Prompt& prompt) {
    // Without a kind, the user is told and the lesson stays as it was.
    if (kindId.isEmpty()) {
        prompt.Message(QStringLiteral("要添加任课必须设置津贴类型!"), QString());
        return;
    }
    // The lesson is copied and only its allowance field is changed, so every other field reaches
    // SetCourseJintie unchanged.
    jgCourseAll tagged = lesson;
    tagged.jintie = kindId;
    doc.SetCourseJintie(1, tagged);
}

QString SetjintieTeacherLine(const jgTeacherInfo& teacher) {
    return teacher.quancheng + QStringLiteral(" 教师应该有的基本节数:") + KeshiNumberText(teacher.jiben_num);
}

}  // namespace quorvan

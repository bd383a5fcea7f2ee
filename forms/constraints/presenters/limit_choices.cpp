/*
 * Supplies the choices and lookups for the limit forms, drawn from the document's subject, class,
 * grade-hours, weekday and teacher tables. Subject picks reuse ConstraintSubjectPicks with tagged
 * kinds and initials-only filtering. Class picks apply ClassTakesSubject to each chosen subject.
 * Weekday, part-of-day and period choices carry numbers rather than list positions, and ChosenDays
 * expands the kEveryDay value into the school's weekdays.
 */
#include "forms/constraints/presenters/limit_choices.h"

#include <QSet>

#include "document/course_doc.h"
#include "forms/constraints/presenters/constraint_picks.h"
#include "model/code_texts.h"
#include "model/hanzi_table.h"
#include "model/text_util.h"

namespace quorvan {

bool ClassTakesSubject(const GradeXuankeTable& hours, const QString& banji, const QString& subject) {
    // An empty hours table makes every class take every subject, so the pick lists are not empty
    // before any hours are entered.
    return hours.Count() == 0 || HasGradeXuanke(hours, banji, subject);
}

QList<PickItem> LimitSubjectPicks(const CCourseDoc& doc, int kind, const QString& typed) {
    return ConstraintSubjectPicks(doc, kind, typed, SubjectKindStyle::kTagged, SubjectFilterStyle::kInitials);
}

QList<PickItem> LimitClassPicks(const CCourseDoc& doc, const QString& grade, const QStringList& subjects) {
    QList<PickItem> items;
    if (subjects.isEmpty()) return items;
    const GradeXuankeTable& hours = doc.current.tables.GradeXuanke;
    // Classes come in id order; a non-empty grade keeps only classes of that grade.
    for (const jgBanjiInfo& banji : doc.current.tables.BanjiInfo.ById()) {
        if (!grade.isEmpty() && banji.grade != grade) continue;
        for (const QString& subject : subjects) {
            if (!ClassTakesSubject(hours, banji.id, subject)) continue;
            items.append({banji.id, banji.quancheng});
            // Stops at the first matching subject, so each class appears at most once.
            break;
        }
    }
    return items;
}

QList<std::pair<QString, int>> WeekdayChoices(const CCourseDoc& doc) {
    // The first entry uses the kEveryDay sentinel, -100, rather than a day number.
    QList<std::pair<QString, int>> choices{{QStringLiteral("每天一致"), kEveryDay}};
    const XingqiInfoTable& days = doc.current.tables.XingqiInfo;
    for (int i = 0; i < days.Count(); ++i) {
        const jgXingqiInfo day = days.GetAtInFourthOrder(i);
        choices.append({day.quancheng, day.tian});
    }
    return choices;
}

QList<int> ChosenDays(const CCourseDoc& doc, int choice) {
    const XingqiInfoTable& days = doc.current.tables.XingqiInfo;
    QList<int> chosen;
    // A single day is kept only while the weekday table still holds it; otherwise the result is
    // empty.
    if (choice != kEveryDay) {
        if (days.Contains(choice)) chosen.append(choice);
        return chosen;
    }
    for (int i = 0; i < days.Count(); ++i) chosen.append(days.GetAtInFourthOrder(i).tian);
    return chosen;
}

int ShownDay(const CCourseDoc& doc, int choice) {
    const QList<int> days = ChosenDays(doc, choice);
    // With kEveryDay this is the first weekday in display sequence.
    return days.isEmpty() ? -1 : days.first();
}

QString WeekdayName(const CCourseDoc& doc, int tian) {
    const XingqiInfoTable& days = doc.current.tables.XingqiInfo;
    const int at = days.FindByTian(tian);
    // FindByTian gives -1 for a day number the school lacks, which yields an empty name.
    return at < 0 ? QString() : days.GetAtOrDefault(at).quancheng;
}

QList<std::pair<QString, int>> PartOfDayChoices(const jgSchoolInfo& school) {
    QList<std::pair<QString, int>> choices;
    // Only parts 0 to 3 are offered, and only those with at least one period.
    for (int part = 0; part <= 3; ++part) {
        if (school.GetPeriodCount(part) > 0) choices.append({HalfDayText(part), part});
    }
    return choices;
}

QList<std::pair<QString, int>> PeriodChoices(const jgSchoolInfo& school, int part) {
    QList<std::pair<QString, int>> choices;
    const int count = school.GetPeriodCount(part);
    // A part with 4 periods gives 第1节 to 第4节; a part with no periods gives nothing.
    for (int period = 1; period <= count; ++period) choices.append({PeriodText(period), period});
    return choices;
}

QString PeriodText(int period) { return QStringLiteral("第%1节").arg(period); }

namespace {
template <class Table>
QString LimitFirstByPinyin(const Table& table, const QStringList& ids) {
    const QSet<QString> chosen(ids.begin(), ids.end());
    // Walks the table in pinyin order and returns the first chosen id found. An empty selection
    // skips the walk entirely.
    for (int i = 0; i < table.Count() && !chosen.isEmpty(); ++i) {
        const auto record = table.GetAtInPinyinOrder(i);
        if (chosen.contains(record.id)) return record.id;
    }
    return QString();
}
}  // namespace

QString FirstSubjectByPinyin(const CCourseDoc& doc, const QStringList& subjects) {
    return LimitFirstByPinyin(doc.current.tables.SubjectInfo, subjects);
}

QString FirstTeacherByPinyin(const CCourseDoc& doc, const QStringList& teachers) {
    return LimitFirstByPinyin(doc.current.tables.TeacherInfo, teachers);
}

QString LowestId(const QStringList& ids) {
    QString lowest;
    for (const QString& id : ids) {
        // Comparison is ordinal, not numeric. Among ["B2","A10","A9"], "A10" is lowest because '1'
        // sorts before '9'.
        if (lowest.isEmpty() || CompareOrdinal(id, lowest) < 0) lowest = id;
    }
    return lowest;
}

}  // namespace quorvan

#pragma once
// The choosers of the constraint forms that set a limit over a selection: the subjects of a kind, the
// classes of a grade that take one of the chosen subjects, the teachers of a research group, and the
// places a limit is set for (a weekday or every weekday, a part of day, a period of it). Every item
// carries the record's id or number, never a list position.

#include <QList>
#include <QString>
#include <QStringList>
#include <utility>

#include "forms/coursekinds/presenters/course_picks.h"

namespace quorvan {

class CCourseDoc;
class GradeXuankeTable;
struct jgSchoolInfo;

// The constraint forms' rule for "the class takes the subject": the class has teaching hours in it, or
// no class has teaching hours at all.
bool ClassTakesSubject(const GradeXuankeTable& hours, const QString& banji, const QString& subject);

// The subjects in pinyin order of their full names, shown as the name followed by its kind ("语文[正课]");
// `kind` kAllKinds for every kind; a typed filter (blanks removed, lower case) keeps the subjects whose
// initials begin with it.
QList<PickItem> LimitSubjectPicks(const CCourseDoc& doc, int kind, const QString& typed);
// The classes in id order of the grade (every grade when empty) that take at least one of the
// subjects; none without a subject.
QList<PickItem> LimitClassPicks(const CCourseDoc& doc, const QString& grade, const QStringList& subjects);

// The value of "每天一致" in the weekday box.
constexpr int kEveryDay = -100;

// "每天一致", then the school's weekdays in their display sequence, each with its day number.
QList<std::pair<QString, int>> WeekdayChoices(const CCourseDoc& doc);
// The days a limit is set for: every weekday in display sequence for kEveryDay, else the chosen day
// while the school still has it.
QList<int> ChosenDays(const CCourseDoc& doc, int choice);
// The day whose record is shown: the first weekday for kEveryDay; -1 when there is none.
int ShownDay(const CCourseDoc& doc, int choice);
// The full name of the weekday with that number; empty when the school has none.
QString WeekdayName(const CCourseDoc& doc, int tian);

// The parts of day the school has periods in, "早读" (0), "上午" (1), "下午" (2), "晚上" (3).
QList<std::pair<QString, int>> PartOfDayChoices(const jgSchoolInfo& school);
// "第1节" to the last period of the part of day, each with its number.
QList<std::pair<QString, int>> PeriodChoices(const jgSchoolInfo& school, int part);
QString PeriodText(int period);

// Of the chosen subjects / teachers, the one whose full name comes first in pinyin order; empty when
// none of them exists.
QString FirstSubjectByPinyin(const CCourseDoc& doc, const QStringList& subjects);
QString FirstTeacherByPinyin(const CCourseDoc& doc, const QStringList& teachers);
// The lowest of the ids (ordinal); empty for none.
QString LowestId(const QStringList& ids);

}  // namespace quorvan

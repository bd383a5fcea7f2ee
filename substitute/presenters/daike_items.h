#pragma once
// The add-substitution dialog ("增加代课") without a window: its choices as a plain record, the
// substitution items they describe (one per lesson to cover), the availability rules of a substitute,
// the add command with its checks in their fixed order, the candidate filter "过滤教师", the texts of
// the absent teacher's week grid and the contents of the dialog's lists and boxes.

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "forms/basic/presenters/basic_form.h"
#include "model/course_all.h"
#include "model/daike_set.h"
#include "platform/prompt.h"

namespace quorvan {

class CCourseDoc;
class CellSink;

struct AddDaikeChoices {
    QString absentTeacher;  // teacher id; empty when none is selected
    // Grid mode: the lessons of the marked cells (a free or self-study cell holds an empty lesson
    // carrying its timeslice).
    QList<jgCourseAll> markedLessons;
    bool custom = false;  // "自定义": one lesson described by the boxes below
    QString banjiText;    // class box, as shown or typed
    QString subjectText;  // subject box, as shown or typed
    int part = -1;        // part of day chosen, -1 when none
    int period = 0;       // period chosen, 0 when none
    QDate date;           // "代课日期"
    QString substitute;   // teacher id; empty when none is selected
    QString xingzhi;      // leave-type id; empty when none is selected
    QString yuanyin;
    QString beizhu;
    bool kepai = true;           // "是否可排": respect "不可排"
    bool sameGroup = false;      // "同教研组"
    bool ignoreLessons = false;  // "忽略有课"
    bool mergeDaike = false;     // "合并代课"
    bool sameClass = true;       // "同班级"
};

// The number of items between ASCII commas that hold more than blanks: the classes a text lists.
int CountCommaItems(const QString& text);

// The items of the choices, in the absent-teacher order (date, then timeslice code); empty when no
// absent teacher is chosen.
DaikeSet CollectDaikeItems(const CCourseDoc& doc, const AddDaikeChoices& choices);

// The availability rules of a teacher (by id) for one item.
bool DaikeRestricted(const CCourseDoc& doc, const QString& teacher, const jgDaike& item);
bool DaikeHasLesson(const CCourseDoc& doc, const QString& teacher, const jgDaike& item);
bool DaikeAlreadyCovers(const CCourseDoc& doc, const QString& teacher, const jgDaike& item);

// The refusal of a substitution whose substitute is the absent teacher himself.
QString SelfSubstituteText();

// "增加代课": checks, then adds one record per item and announces 133 once (with `sender`). False,
// with nothing added, after a refusal. The absent teacher is never his own substitute.
bool AddDaikeCommand(CCourseDoc& doc, Prompt& prompt, const AddDaikeChoices& choices,
                     const void* sender = nullptr);

// "过滤教师": the ids of the teachers who pass every enabled test, in the pinyin order of their names;
// nothing (after the refusal) when no absent teacher is chosen or the choices give no item.
std::optional<QStringList> FilterSubstitutes(const CCourseDoc& doc, Prompt& prompt,
                                             const AddDaikeChoices& choices);

// The absent teacher's lesson at a timeslice as the grid holds it: his first lesson there, else an
// empty lesson carrying the timeslice.
jgCourseAll DaikeCellLesson(const CCourseDoc& doc, const QString& teacher, const Timeslice& ts);
// The grid of the absent teacher's week: every timeslice of the school gets its content, kind and
// lesson.
void FillAddDaikeGrid(CellSink& grid, const CCourseDoc& doc, const QString& teacher);

// The dialog's lists and boxes. Teachers: ids in the pinyin order of their names, of one research
// group when `group` is not empty, matching the typed filter (blanks removed, any case).
QStringList DaikeTeacherList(const CCourseDoc& doc, const QString& group, const QString& filter);
// Research groups: "全部" (empty id) first, then the groups in descending pinyin order.
QList<BoxEntry> DaikeGroupEntries(const CCourseDoc& doc);
// Leave types in descending pinyin order.
QList<BoxEntry> DaikeQingjiaEntries(const CCourseDoc& doc);
// Parts of day with periods: "早读" 0, "上午" 1, "下午" 2, "晚上" 3 (id = the part's number).
QList<BoxEntry> DaikePartEntries(const CCourseDoc& doc);
// "1" to the period count of the part; none for -1.
QList<BoxEntry> DaikePeriodEntries(const CCourseDoc& doc, int part);
// Classes in id order, by full name.
QList<BoxEntry> DaikeClassEntries(const CCourseDoc& doc);
// Subjects in pinyin order: full name + "[" + kind text + "]".
QList<BoxEntry> DaikeSubjectEntries(const CCourseDoc& doc);

}  // namespace quorvan

#pragma once
// The teacher limit forms without a window: the most periods of a teacher per weekday ("教师每天节数"),
// per period of a part of day over the week ("教师课节全周节数限制"), per part of day over the week
// ("教师午别全周节数限制") and in a row within a part of day ("教师连排节数限制"). They share the teacher
// list with its research-group and typed filters, "设置" over the chosen teachers, and the record list
// with its sorting and deleting; each form has its own table, place and values.

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

#include "forms/basic/presenters/basic_form.h"
#include "forms/constraints/presenters/limit_choices.h"
#include "forms/constraints/presenters/limit_place.h"
#include "forms/constraints/presenters/limit_setter.h"

namespace quorvan {

class CCourseDoc;
class Prompt;

class TeacherLimitForm : public LimitForm {
  public:
    enum Refresh {
        kRecords = 1,   // the record list
        kShown = 2,     // the values shown for the chosen teachers
        kTeachers = 4,  // the teacher list, with no typed filter
        kGroups = 8,    // the research-group box
        kPlaces = 16,   // the weekday or part-of-day box
    };

    using LimitForm::LimitForm;

    // The consecutive-period form shows the record of the teacher that has the focus, never selects
    // the teachers when its list fills and leaves the value alone on a select-all click; the others
    // show the first chosen teacher's record and select every teacher of a list filled without a
    // typed filter.
    virtual bool FollowsFocusedTeacher() const = 0;
    // What a hint refreshes; 0 for a hint the form ignores.
    virtual int RefreshOn(int hint) const = 0;

    QList<PickItem> GroupChoices() const { return GroupFilterChoices(doc_); }
    // The teachers in pinyin order of their names, of the group (every group when empty), kept by the
    // typed filter (initials or a part of the name; blanks and capitals as typed).
    QList<PickItem> Teachers(const QString& group, const QString& typed) const {
        return GroupTeacherPicks(doc_, group, TypedFilterText(typed));
    }

    // The values of the teacher's record at the place; zeros when there is none.
    QList<int> ShownValuesOf(const QString& teacher, const LimitPlace& place) const;
    // The values of the record of the chosen teacher first in pinyin order; empty, so that the boxes
    // keep their values, with no teacher chosen.
    QList<int> ShownValues(const QStringList& teachers, const LimitPlace& place) const;
    // "设置": the values for every chosen teacher (in id order) at every place. Nothing without a
    // teacher or a place.
    LimitWrites Set(const QStringList& teachers, const QList<LimitPlace>& places, const QList<int>& values);

  protected:
    virtual QList<int> ShownAt(const QString& teacher, const LimitPlace& place) const = 0;
    virtual LimitWrites Write(const QStringList& teachers, const QList<LimitPlace>& places,
                              const QList<int>& values) = 0;
};

enum class TeacherLimitKind { kPerDay, kWeekPerPeriod, kWeekPerPart, kConsecutive };

std::unique_ptr<TeacherLimitForm> MakeTeacherLimitForm(TeacherLimitKind kind, CCourseDoc& doc,
                                                       Prompt& prompt);

}  // namespace quorvan

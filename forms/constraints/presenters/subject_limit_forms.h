#pragma once
// The subject limit forms without a window: the most periods of a subject in a class per weekday
// ("科目每天节数"), per period of a part of day over the week ("科目课节全周节数") and per part of day
// over the week ("科目午别全周节数"). They share the subject, grade and class choosers, "设置" over every
// chosen subject and class that takes it, and the record list with its sorting and deleting; each form
// has its own table, place and values.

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

class SubjectLimitForm : public LimitForm {
  public:
    enum Refresh {
        kRecords = 1,   // the record list
        kSubjects = 2,  // the subject list, then the grade box and the class list
        kClasses = 4,   // the class list
        kGrades = 8,    // the grade box, then the class list
    };

    using LimitForm::LimitForm;

    // What a hint refreshes; 0 for a hint the form ignores.
    int RefreshOn(int hint) const;

    QList<PickItem> Subjects(int kind, const QString& typed) const {
        return LimitSubjectPicks(doc_, kind, typed);
    }
    QList<PickItem> GradeChoices() const { return GradeFilterChoices(doc_); }
    QList<PickItem> Classes(const QString& grade, const QStringList& subjects) const {
        return LimitClassPicks(doc_, grade, subjects);
    }

    // The values the boxes show for the chosen subjects and classes at the place: those of the record
    // of the subject first in pinyin order and the lowest class id (none chosen: no record), zeros
    // when there is no record. Empty, so that the boxes keep their values, with no subject chosen.
    QList<int> ShownValues(const QStringList& subjects, const QStringList& classes,
                           const LimitPlace& place) const;
    // "设置": the values for every chosen subject (in id order) and chosen class (in id order) that
    // takes it, at every place. Nothing without a subject, a class or a place.
    LimitWrites Set(const QStringList& subjects, const QStringList& classes, const QList<LimitPlace>& places,
                    const QList<int>& values);

  protected:
    // One key of the table: a record with the subject, class and place and no values.
    virtual QList<int> ShownAt(const QString& subject, const QString& banji,
                               const LimitPlace& place) const = 0;
    virtual LimitWrites Write(const QStringList& subjects, const QStringList& classes,
                              const QList<LimitPlace>& places, const QList<int>& values) = 0;
};

enum class SubjectLimitKind { kPerDay, kWeekPerPeriod, kWeekPerPart };

std::unique_ptr<SubjectLimitForm> MakeSubjectLimitForm(SubjectLimitKind kind, CCourseDoc& doc,
                                                       Prompt& prompt);

}  // namespace quorvan

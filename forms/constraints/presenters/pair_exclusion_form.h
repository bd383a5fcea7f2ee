#pragma once
// The class-pair and teacher-pair exclusion forms without a window ("班级课节互斥", "教师课节互斥"): two
// members that may not both have a lesson in one period of a part of day, on every day. The two member
// lists with their filters (grades for classes; research groups and typed initials for teachers), the
// part-of-day and period choices, "增加" with its refusals, and the record list with "删除"; rows keep
// the record's own key.

#include <QList>
#include <QString>
#include <QStringList>
#include <utility>

#include "forms/basic/presenters/basic_form.h"
#include "forms/coursekinds/presenters/course_picks.h"

namespace quorvan {

class CCourseDoc;
class Prompt;

class PairExclusionForm {
  public:
    enum class Members { kClasses, kTeachers };
    enum Refresh {
        kRecords = 1,  // the record list
        kMembers = 2,  // both member lists, with no typed filter
        kFilters = 4,  // both filter boxes
    };

    PairExclusionForm(Members members, CCourseDoc& doc, Prompt& prompt);

    Members MemberKind() const { return members_; }
    QString Title() const;
    QStringList HelpLines() const;
    // The labels of the two lists, which are also the headings of the first two columns.
    QStringList MemberLabels() const;
    QList<FormColumn> Columns() const;
    int RefreshOn(int hint) const;

    // "全部", then the grades or research groups in descending pinyin order of their names.
    QList<PickItem> FilterChoices() const;
    // The members in pinyin order of their names, of the grade or group (all when empty), kept by the
    // typed initials (teachers only).
    QList<PickItem> MemberPicks(const QString& filter, const QString& typed) const;
    QList<std::pair<QString, int>> PartChoices() const;
    QList<std::pair<QString, int>> PeriodChoices(int part) const;

    const QList<FormRow>& Rows() const { return rows_; }
    void Refill();

    // "增加": the two members (empty when none chosen), the part of day and the period (-1 when none
    // chosen). Every refusal is a notice; nothing changes then.
    bool Add(const QString& first, const QString& second, int part, int period);
    // "删除" of the chosen rows, then the table's hint once.
    bool DeleteRows(const QStringList& rowKeys);

  private:
    void Tell(const QString& text) const;
    QString MemberName(const QString& id) const;

    Members members_;
    CCourseDoc& doc_;
    Prompt& prompt_;
    QList<FormRow> rows_;
};

}  // namespace quorvan

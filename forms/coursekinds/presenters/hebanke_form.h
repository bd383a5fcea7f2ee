#pragma once
// The merged-class course form without a window: teacher, subject, class and room-kind picks, the period
// limit of the selected classes, adding a course, the teacher's and the school's course lists with
// sorting and deleting. Rows and items carry record ids; the window binds its controls to them.

#include <QList>
#include <QString>
#include <QStringList>

#include "forms/basic/presenters/basic_form.h"
#include "forms/coursekinds/presenters/course_picks.h"

namespace quorvan {

class CCourseDoc;
class Prompt;

class HebankeForm {
  public:
    enum Refresh {
        kClassList = 1,
        kPeriods = 2,
        kTeacherCourses = 4,
        kSchoolCourses = 8,
        kTeacherList = 16,
        kSubjectList = 32,
        kGroupBox = 64,
        kRoomKindList = 128,
    };
    // The parts refreshed for a hint; 0 for a hint the form ignores.
    static int RefreshOn(int hint);

    HebankeForm(CCourseDoc& doc, Prompt& prompt);

    // "全部", then the research groups in descending id order.
    QList<PickItem> GroupChoices() const;
    static QList<std::pair<QString, int>> KindChoices() { return SubjectKindChoices(); }
    QList<PickItem> Teachers(const QString& group, const QString& typed) const;
    // Subjects in pinyin order, "语文 (正课)"; `kind` kAllKinds for every kind.
    QList<PickItem> Subjects(int kind, const QString& typed) const;
    // The classes, in id order, with hours of the subject and a period of it left; none without a subject.
    QList<PickItem> Classes(const QString& subject) const;
    QList<PickItem> RoomKinds() const { return RoomKindPicks(doc_); }

    // The periods and their limit: the smallest remaining periods of the subject over the classes
    // (0 without a subject or a class). The arrows move the periods within 0 and the limit.
    void ComputePeriods(const QString& subject, const QStringList& classIds);
    void SetPeriods(int periods);
    int Periods() const { return periods_; }
    int PeriodLimit() const { return limit_; }

    QString TeacherCaption(const QString& teacher) const;
    QList<FormRow> TeacherCourseRows(const QString& teacher) const;
    const QList<FormRow>& SchoolRows() const { return schoolRows_; }
    void RefillSchool();
    // A click on a column of the school list: the first click sorts ascending, each further one flips.
    void SortSchool(int column);

    // "增加" with the selections, classes in list order; `roomKind` empty when none.
    bool Add(const QString& teacher, const QString& subject, const QStringList& classIds,
             const QString& roomKind);
    // "删除": the selected course ids, top to bottom.
    bool DeleteCourses(const QStringList& ids);

  private:
    int Remaining(const QString& banji, const QString& subject) const;
    void Tell(const QString& text) const;

    CCourseDoc& doc_;
    Prompt& prompt_;
    int periods_ = 0;
    int limit_ = 0;
    QList<FormRow> schoolRows_;
    bool descending_ = true;
};

}  // namespace quorvan

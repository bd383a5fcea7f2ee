#pragma once
// The teacher course assignment form ("一般选课") without a window: the research-group filter and the
// teacher list, the classes, the subjects every selected class still needs, the periods and their
// limit, the assignments of the current teacher and of the current class, the summary line, and the
// commands (add for several classes, all or nothing; add the open periods of a class subject picked in
// the unassigned list; delete selected rows; delete every assignment). Rows are keyed by the
// assignment's teacher, class and subject.

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

#include "forms/basic/presenters/basic_form.h"
#include "forms/coursekinds/presenters/course_picks.h"
#include "model/teacher_gongzuoliang.h"

namespace quorvan {

class CCourseDoc;
class Prompt;
struct jgGradeXuanke;

QString AssignmentRowKey(const QString& teacher, const QString& banji, const QString& subject);

// A workload figure: "%.0f" when it is a whole number, else "%.1f".
QString WorkloadText(double value);
// The sum of the four ways' figures of a subject-kind slot, and of every figure.
double WorkloadSlot(const jgteacher_gongzuoliang& load, int slot);
double WorkloadTotal(const jgteacher_gongzuoliang& load);

class TeacherXuankeForm {
  public:
    enum Refresh {
        kAssignmentLists = 1,  // both assignment lists
        kClassList = 2,
        kTeacherList = 4,  // with an empty filter
        kSubjectList = 8,  // and the periods
        kGroupBox = 16,
        kSummary = 32,
        kWorkloadDialog = 64,         // the workload list, when shown
        kTotalsCells = 128,           // the course totals' cells, when shown
        kTotalsGrid = 256,            // the course totals rebuilt, when shown
        kUnassignedRedisplay = 512,   // the unassigned list shown anew, when shown
        kUnassignedRecompute = 1024,  // the unassigned list computed anew, when shown
    };
    // The parts refreshed for a hint; 0 for a hint the form ignores.
    static int RefreshOn(int hint);

    TeacherXuankeForm(CCourseDoc& doc, Prompt& prompt);

    QString Title() const { return QStringLiteral("一般选课"); }
    static QList<std::pair<const char*, int>> TeacherColumns();
    static QList<std::pair<const char*, int>> ClassColumns();

    // "全部" (empty key), then the research groups in the reverse of their display order.
    QList<PickItem> GroupChoices() const;
    QList<PickItem> Teachers(const QString& group, const QString& typed) const;
    QList<PickItem> Classes() const;
    // Subjects (self-study left out) that every class has hours of and a period left of, by pinyin;
    // none without a class.
    QList<PickItem> Subjects(const QStringList& classIds) const;

    // The periods to give and their limits: the smallest remaining periods of the subject over the
    // classes, the spin from 1 to that; 0 and 0..0 without a subject.
    struct Periods {
        int value = 0;
        int minimum = 0;
        int maximum = 0;
    };
    Periods PeriodsFor(const QStringList& classIds, const QString& subject) const;

    QString TeacherCaption(const QString& teacher) const;  // "教师:" + name + two blanks + id
    QString ClassCaption(const QString& banji) const;      // "班级:" + name + two blanks + id
    // The teacher's / the class's assignments, subjects by pinyin (self-study left out).
    QList<FormRow> TeacherRows(const QString& teacher) const;
    QList<FormRow> ClassRows(const QString& banji) const;
    // A click on a column of either list: the first click of the form sorts ascending, every further
    // click on any column of either list reverses the direction.
    void SortRows(QList<FormRow>& rows, int column);
    // The teacher's part, the class's part, then the school's on a line of its own.
    QString Summary(const QString& teacher, const QString& banji) const;

    // "增加": every class checked before the first one is written. Once the checks pass, `beforeWrite`
    // runs (the window resets its periods and subject list there) and then the assignments are added,
    // so that the refresh their hints cause is what the window shows afterwards.
    bool Add(const QString& teacher, const QString& subject, const QStringList& classIds, int periods,
             const std::function<void()>& beforeWrite = {});
    // The open periods of a class subject picked in the unassigned list, for the current teacher; the
    // same order of reset and write.
    bool AddUnassigned(const QString& teacher, const jgGradeXuanke& open,
                       const std::function<void()>& beforeWrite = {});
    // "删除教师任课" (`teacherList`) and "删除班级任课": the selected rows, top to bottom.
    bool DeleteRows(const QStringList& keys, bool teacherList);
    // "删除所有任课".
    bool DeleteAll();

  private:
    QList<FormRow> RowsOf(const QString& key, bool byTeacher) const;
    int Remaining(const QString& banji, const QString& subject) const;
    void Tell(const QString& text) const;
    bool Warn(const QString& text) const;

    CCourseDoc& doc_;
    Prompt& prompt_;
    ColumnSorter sorter_;
};

}  // namespace quorvan

#pragma once
// The substitution list of the form "代课管理" without a window: the document's substitutions that pass
// the four filters (substitute teacher, absent teacher, a set of leave types, a date range), listed in
// the substitute-teacher order; the eight texts of each row; sorting by a clicked column with one
// direction flag for all columns; deletion of selected rows. Rows refer to the listed records by their
// position in the listed set's substitute-teacher order, so sorting never changes what a row means.

#include <QDateTime>
#include <QList>
#include <QStringList>

#include "forms/basic/presenters/basic_form.h"
#include "model/banzhuren_type_set.h"
#include "model/daike_set.h"

namespace quorvan {

class CCourseDoc;

// Item values of the leave-type filter box besides the leave types' ids.
inline const QString kDaikeFilterAll = QStringLiteral("-100");     // "全部"
inline const QString kDaikeFilterCustom = QStringLiteral("-200");  // "自定义..."

struct DaikeListRow {
    int index = 0;      // position in the listed records' substitute-teacher order
    QStringList cells;  // the eight column texts
};

// The text of a record's lesson: timeslice text, class and subject, separated by blanks.
QString DaikeLessonText(const CCourseDoc& doc, const jgDaike& record);
// A date as "%Y-%m-%d"; empty for a date that is not valid.
QString DaikeDateText(const OleDate& date);
// The full name of a leave type of the current data; empty when the document lacks it.
QString QingjiaName(const CCourseDoc& doc, const QString& id);

class DaikeListPresenter {
  public:
    explicit DaikeListPresenter(CCourseDoc& doc);

    // The opening state: every leave type, dates from the term start to `opened`, both teachers any.
    void InitialUpdate(const QDateTime& opened);

    static QList<FormColumn> Columns();

    // The teacher filter boxes: "全部" (empty id) first, then the teachers in pinyin order.
    QList<BoxEntry> TeacherEntries() const;
    // The leave-type filter box: "自定义...", "全部", then the leave types in descending pinyin order.
    QList<BoxEntry> QingjiaEntries() const;

    // Each sets a filter and lists again; an empty teacher id is any teacher. The leave-type filter
    // remembers the entry chosen for it: "全部" (every leave type the timetable holds, now and later),
    // one leave type by id, or the types ticked under "自定义...".
    void SetTeacherFilters(const QString& substitute, const QString& absent);
    void SetQingjiaAll();
    void SetQingjiaOne(const QString& id);
    void SetQingjiaFilter(const QingjiaXingzhiSet& kinds);
    // The entry of the leave-type box that stands for the filter: kDaikeFilterAll, kDaikeFilterCustom
    // or a leave type's id.
    const QString& QingjiaChoice() const { return qingjiaChoice_; }

    // After the leave types changed: "全部" takes in every leave type the timetable now holds, a chosen
    // leave type stays chosen (under its new name) while it exists and gives way to "全部" once it is
    // gone, ticked types keep those still held. Then lists again.
    void FollowQingjia();
    // After the teachers changed: a chosen teacher stays chosen (by id) while he exists, else the
    // filter becomes any teacher. Then lists again.
    void FollowTeachers();
    // After the substitutions changed (RefiltersOn): lists again. When records were added (hint 133),
    // the dates first widen so that each record added since the list was last built is listed, as far
    // as the teacher and leave-type filters (which stay as they are) let it: the end date moves on to
    // the latest of them after it, the start date back to the earliest before it. Until then the dates
    // are those of the opening or the ones picked.
    void FollowDaike(int hint);
    // The day at 00:00 becomes the first / last date listed.
    void SetStartDate(const QDate& day);
    void SetEndDate(const QDate& day);

    const QString& SubstituteFilter() const { return substitute_; }
    const QString& AbsentFilter() const { return absent_; }
    const QingjiaXingzhiSet& QingjiaFilter() const { return qingjia_; }
    const OleDate& StartDate() const { return start_; }
    const OleDate& EndDate() const { return end_; }

    // Rebuilds the listed records and the rows (in the substitute-teacher order).
    void ApplyFilters();
    const DaikeSet& Listed() const { return listed_; }
    const QList<DaikeListRow>& Rows() const { return rows_; }
    // The listed records of the given row positions (Rows() indexes), in a set of their own.
    DaikeSet RecordsOfRows(const QList<int>& rows) const;

    // Flips the shared direction flag and sorts the rows by the column (the first click ascending).
    void SortBy(int column);
    bool Descending() const { return descending_; }

    // Deletes the records of the given rows without a question, then announces 134 once. False (and
    // nothing happens) when no row is given.
    bool Delete(const QList<int>& rows);

    // What a document change refreshes.
    static bool RefiltersOn(int hint) { return hint >= 133 && hint <= 135; }
    static bool RefillsQingjiaBoxOn(int hint) { return hint >= 145 && hint <= 147; }
    static bool RefillsTeacherBoxesOn(int hint) { return hint >= 15 && hint <= 17; }

  private:
    // The teacher and leave-type filters, the dates aside.
    struct ChoiceTest {
        bool anySubstitute;
        QString substitute;  // the chosen teachers' full names
        bool anyAbsent;
        QString absent;
        const QingjiaXingzhiSet& kinds;
        bool operator()(const jgDaike& r) const {
            return (anySubstitute || r.dteacher == substitute) && (anyAbsent || r.qteacher == absent) &&
                   kinds.FindById(r.xingzhi) >= 0;
        }
    };
    ChoiceTest Choice() const;
    // Sets the leave-type filter with the entry that stands for it, then lists again.
    void SetQingjia(const QString& choice, const QingjiaXingzhiSet& kinds);

    CCourseDoc& doc_;
    QString substitute_;
    QString absent_;
    QingjiaXingzhiSet qingjia_;
    QString qingjiaChoice_ = kDaikeFilterAll;
    OleDate start_;
    OleDate end_;
    DaikeSet listed_;
    DaikeSet known_;  // the document's records when the list was last built
    QList<DaikeListRow> rows_;
    bool descending_ = true;
};

}  // namespace quorvan

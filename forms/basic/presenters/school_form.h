#pragma once
// The school form ("学校/课节/学期"): the time structure edited on working copies (weekdays, the school's
// scheduled cells, the school-wide fixed lessons, period counts, days per cycle) with lists of what was
// added, deleted and modified, applied to the document in one step by the confirmation. The form does
// not follow hints; the confirmation closes every other form before it changes the document.

#include <QList>
#include <QString>
#include <functional>
#include <optional>

#include "forms/basic/presenters/basic_form.h"
#include "model/quanxiao_gudingke_table.h"
#include "model/school_info.h"
#include "sheet/sheet_model.h"

namespace quorvan {

enum class SchoolCellState { kNotScheduled = 0, kScheduled = 1, kFixedLesson = 2 };

// What the form's boxes hold when the changes are confirmed.
struct SchoolEdits {
    QString courseName;
    QString schoolName;  // the full name that heads every printed timetable
    QString schoolJiancheng;
    OleDate termStart;
    int periods[4] = {0, 0, 0, 0};  // morning reading, morning, afternoon, evening
    QString dayCount;               // the text of the days-per-cycle box
};

class SchoolFormPresenter {
  public:
    SchoolFormPresenter(CCourseDoc& doc, Prompt& prompt);

    static QString Title() { return QStringLiteral("学校/课节/学期"); }

    // Takes the working copies from the document and empties the change lists.
    void InitialUpdate();
    // The boxes' values at the start.
    SchoolEdits StoredEdits() const;

    // The weekdays in display order: key = the day number, cells "第%d天", full and short name.
    QList<FormRow> WeekdayRows() const;
    // The day numbers the day-number box offers: 1 to its range.
    int DayBoxRange() const { return dayBoxRange_; }
    // A typed days-per-cycle text: the box is refilled when the count (absolute value of the leading
    // digits) differs from its range; true then. The working count only rises.
    bool DayCountTyped(const QString& text);

    // Weekday commands; `selected` holds the day numbers of the selected rows in list order. A
    // refusal is a notice; the commands return whether they changed anything. `day` is 0 when the
    // day-number box has no selection.
    bool AddWeekday(int day, const QString& fullName, const QString& shortName);
    bool DeleteWeekdays(const QList<int>& selected);
    bool ModifyWeekday(const QList<int>& selected, const QString& fullName, const QString& shortName);
    // The day number of the moved weekday (to keep it selected), or nothing.
    std::optional<int> MoveWeekday(const QList<int>& selected, bool up);

    // The period counts of the four parts of day as the boxes now hold them.
    void ApplyPeriodCounts(const int counts[4]);

    // Cells.
    SchoolCellState StateAt(const Timeslice& ts) const;
    QString TextAt(const Timeslice& ts) const;
    // A click toggles a cell between not scheduled and scheduled; a fixed lesson stays.
    void ClickCell(const Timeslice& ts);
    // The popup commands "此节课不排" and "此节要排": both remove a fixed lesson at the cell.
    void SetCellNotScheduled(const Timeslice& ts);
    void SetCellScheduled(const Timeslice& ts);
    // The fixed lesson at the cell, or a default one, for the dialog; and the dialog's OK.
    jgquanxiao_gudingke FixedLessonFor(const Timeslice& ts) const;
    void SetFixedLesson(const Timeslice& ts, jgquanxiao_gudingke lesson);

    // The working weekdays in display order: day number, full and short name.
    SheetModel ExportWeekdays() const;
    // Weekdays of the sheet added to the working table (the document is untouched); the number
    // added, -1 when the file could not be read.
    int ImportWeekdays(const QString& path);

    // Applies every change. Asks before emptying the school's full name and before deleting days or
    // cells (No applies nothing), then runs `closeOtherForms` and changes the document. The school's
    // names are cleaned as every typed name. False when a question was answered No.
    bool Confirm(const SchoolEdits& edits, const std::function<void()>& closeOtherForms);

    // Whether the boxes' values or the working copies hold changes that Confirm would apply.
    bool HasUnconfirmedChanges(const SchoolEdits& edits) const;
    // Before the timetable is saved: with unconfirmed changes, asks (caption "提示", Yes/No/Cancel)
    // whether to confirm them first. Yes confirms them as Confirm does; No leaves them unapplied. False
    // when the save is to stop: Cancel, or a question of the confirmation answered No.
    bool BeforeSave(const SchoolEdits& edits, const std::function<void()>& closeOtherForms);

    // The working school record the grid is built from.
    const jgSchoolInfo& WorkingSchool() const { return workingSchool_; }
    const TimesliceSet& WorkingCells() const { return workingCells_; }
    const QuanxiaoGudingkeTable& WorkingFixedLessons() const { return workingFixed_; }
    const XingqiInfoTable& AddedDays() const { return addedDays_; }
    const XingqiInfoTable& DeletedDays() const { return deletedDays_; }
    const XingqiInfoTable& ModifiedDays() const { return modifiedDays_; }
    const TimesliceSet& AddedCells() const { return addedCells_; }
    const TimesliceSet& DeletedCells() const { return deletedCells_; }

  private:
    void MarkScheduled(const Timeslice& ts);
    void MarkUnscheduled(const Timeslice& ts);
    void AddDay(const jgXingqiInfo& day);
    void DeleteDay(const jgXingqiInfo& day);
    void ModifyDay(const jgXingqiInfo& day);
    void SyncDays() { workingSchool_.xingqi_info = workingDays_; }
    bool RequireOneDay(const QList<int>& selected) const;
    void Tell(const QString& text) const { prompt_.Message(text, QString()); }

    CCourseDoc& doc_;
    Prompt& prompt_;
    jgSchoolInfo workingSchool_;
    XingqiInfoTable storedDays_, workingDays_, addedDays_, deletedDays_, modifiedDays_;
    TimesliceSet storedCells_, workingCells_, addedCells_, deletedCells_;
    QuanxiaoGudingkeTable workingFixed_;
    int dayBoxRange_ = 0;
};

}  // namespace quorvan

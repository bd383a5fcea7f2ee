#pragma once
// The alternate-week course form without a window: the pick lists with their filters, the buffer in
// which a new course is put together, the period maximum, the storing of the buffer, the two lists of
// stored courses with their commands, and the head-count editor of one course. Rows and pick items
// carry record ids; the window binds its controls to them.

#include <QList>
#include <QString>
#include <QStringList>

#include "forms/basic/presenters/basic_form.h"
#include "forms/coursekinds/presenters/course_buffer_form.h"
#include "forms/coursekinds/presenters/course_editor.h"
#include "forms/coursekinds/presenters/course_picks.h"
#include "model/records.h"

namespace quorvan {

class CCourseDoc;
class Prompt;

// The rows of a course's entries as the buffer list and the editor show them: week side, subject with
// its kind, teacher, room kind, head count; the key is the entry's position.
QList<FormRow> DanshuangkeEntryRows(const CCourseDoc& doc, const jgdanshuangke& course);

class DanshuangkeForm : public CourseBufferForm<jgdanshuangke> {
  public:
    // What a view update refreshes.
    enum Refresh {
        kSubjectList = 1,
        kPeriodMaximum = 2,
        kClassCourses = 4,
        kSchoolCourses = 8,
        kBufferedEntries = 16,
        kClassList = 32,
        kTeacherList = 64,
        kGroupBox = 128,
        kRoomKindList = 256,
    };
    // The parts refreshed for a hint; 0 for a hint the form ignores.
    static int RefreshOn(int hint);

    DanshuangkeForm(CCourseDoc& doc, Prompt& prompt);

    // The subject kinds "全部", 早读, 正课, 晚自习, 自习 with their kinds.
    static QList<std::pair<QString, int>> KindChoices() { return SubjectKindChoices(); }

    // The subject list stays empty while the class list has no item; a typed text keeps the items whose
    // initials start with it or whose name holds it.
    QList<PickItem> Subjects(bool classListHasItem, int kind, const QString& typed) const;
    QList<FormRow> BufferedEntryRows() const { return DanshuangkeEntryRows(doc_, buffer_); }

    // "添加单周课" (week 1) and "添加双周课" (week 2); the box texts go through the data exchange.
    bool AddEntry(int week, bool classListHasItem, const QString& subject, const QString& teacher,
                  const QString& roomKind, const QString& periodsText, const QString& headText);
    // "增加": stores the buffer as a new course and empties it; a refusal keeps it.
    bool Store(const QString& periodsText, const QString& headText);

    // List 1062: the caption of the class and its courses; list 1065: every course.
    QString ClassCaption(const QString& classId) const;
    QList<FormRow> ClassCourseRows(const QString& classId) const;
    void RefillSchool();
    // A click on a column of list 1065: the first click sorts ascending, each further one flips.
    void SortSchool(int column);
    // "删除": the selected course ids, top to bottom.
    bool DeleteCourses(const QStringList& ids);
    // "修 改": exactly one selected course, fetched for the editor.
    bool CourseToEdit(const QStringList& ids, jgdanshuangke& course) const;
    // The editor's course after OK.
    bool ApplyEdit(const jgdanshuangke& course);

  private:
    int MinRemaining() const override;
    void Tell(const QString& text, const QString& caption = QString()) const;
};

// The head-count editor of one alternate-week course.
class DanshuangkeEditor : public CourseHeadCountEditor<jgdanshuangke> {
  public:
    using CourseHeadCountEditor::CourseHeadCountEditor;
    QList<FormRow> Rows() const { return DanshuangkeEntryRows(doc_, course_); }
};

}  // namespace quorvan

#pragma once
// The combined course form without a window: the pick lists, the buffer of classes and member courses,
// the period maximum, storing the buffer, the course list with sorting, deleting and editing. Rows and
// items carry record ids; the window binds its controls to them.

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

// The member rows of a course as the buffer list and the editor show them: subject with its kind,
// teacher, room kind, head count; the key is the member's position.
QList<FormRow> ZuhekeMemberRows(const CCourseDoc& doc, const jgzuheke& course);

class ZuhekeForm : public CourseBufferForm<jgzuheke> {
  public:
    enum Refresh {
        kBufferedLists = 1,
        kCourseList = 2,
        kClassList = 4,
        kTeacherList = 8,
        kSubjectList = 16,
        kGroupBox = 32,
        kPeriodMaximum = 64,
        kRoomKindList = 128,
    };
    // The parts refreshed for a hint; 0 for a hint the form ignores.
    static int RefreshOn(int hint);

    ZuhekeForm(CCourseDoc& doc, Prompt& prompt);

    // Subjects in pinyin order, "语文[正课]", without those some buffered class has no period of.
    QList<PickItem> Subjects(int kind, const QString& typed) const;
    QList<FormRow> BufferedEntryRows() const { return ZuhekeMemberRows(doc_, buffer_); }

    // "增课程"; the box texts go through the data exchange first: one that holds no integer is told and
    // adds nothing.
    bool AddMember(const QString& subject, const QString& teacher, const QString& roomKind,
                   const QString& periodsText, const QString& headText);
    // "增 加": stores the buffer as a new course, empties it and announces the addition.
    bool Store(const QString& periodsText, const QString& headText);

    // The school's course list: filled from the document; a click on a column sorts it, the first
    // click ascending, each further one flips.
    void RefillSchool();
    void SortSchool(int column);
    bool DeleteCourses(const QStringList& ids);
    bool CourseToEdit(const QStringList& ids, jgzuheke& course) const;
    bool ApplyEdit(const jgzuheke& course);

  private:
    int MinRemaining() const override;
    void Tell(const QString& text) const;
};

// The head-count editor of one combined course.
class ZuhekeEditor : public CourseHeadCountEditor<jgzuheke> {
  public:
    using CourseHeadCountEditor::CourseHeadCountEditor;
    QList<FormRow> Rows() const { return ZuhekeMemberRows(doc_, course_); }
};

}  // namespace quorvan

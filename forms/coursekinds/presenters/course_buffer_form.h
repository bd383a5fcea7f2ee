#pragma once
// What the alternate-week and combined course forms share, without a window: the filter boxes and the
// pick lists that do not depend on the kind, the buffer in which a new course is put together from its
// classes and entries (member courses), the values of the periods and head-count boxes, and the period
// maximum over the buffer. Each form adds its subjects, entries, storing and stored-course lists.

#include <QList>
#include <QString>
#include <QStringList>

#include "forms/basic/presenters/basic_form.h"
#include "forms/coursekinds/presenters/course_picks.h"

namespace quorvan {

class CCourseDoc;
class Prompt;

// `C` is the whole course: its classes `banji` (class id in `banji`) and its entries `kecheng`.
template <class C>
class CourseBufferForm {
  public:
    virtual ~CourseBufferForm() = default;

    // Filter boxes: "全部" first, then the grades / research groups in descending pinyin order.
    QList<PickItem> GradeChoices() const { return GradeFilterChoices(doc_); }
    QList<PickItem> GroupChoices() const { return GroupFilterChoices(doc_); }
    // Pick lists; `grade` and `group` empty: no filter. A typed text keeps the teachers whose initials
    // start with it or whose name holds it.
    QList<PickItem> Classes(const QString& grade) const { return GradeClassPicks(doc_, grade); }
    QList<PickItem> Teachers(const QString& group, const QString& typed) const {
        return GroupTeacherPicks(doc_, group, TypedFilterText(typed));
    }
    QList<PickItem> RoomKinds() const { return RoomKindPicks(doc_); }

    // The buffer and the two number boxes' values.
    const C& Buffer() const { return buffer_; }
    int Periods() const { return periods_; }
    int HeadCount() const { return headCount_; }
    int PeriodLimit() const { return limit_; }
    QList<FormRow> BufferedClassRows() const { return ClassNameRows(doc_, ClassIdsOf(buffer_.banji)); }

    // The rows of the school's stored courses, as the form last filled and sorted them.
    const QList<FormRow>& SchoolRows() const { return schoolRows_; }

    // "增班级" / "删班级" / "删    除" or "删课程" (positions in the buffer's lists); each change sets the
    // period maximum again.
    bool AddClasses(const QStringList& classIds) {
        const bool added = AddBufferClasses(prompt_, buffer_.banji, classIds, [](const QString& id) {
            typename decltype(C::banji)::value_type banji;
            banji.banji = id;
            return banji;
        });
        if (added) RecomputePeriodMaximum();
        return added;
    }
    bool RemoveClasses(const QList<int>& positions) {
        const bool removed = RemoveBufferClasses(prompt_, buffer_.banji, positions);
        if (removed) RecomputePeriodMaximum();
        return removed;
    }
    bool RemoveEntries(const QList<int>& positions) {
        const bool removed = RemoveBufferCourses(prompt_, buffer_.kecheng, positions);
        if (removed) RecomputePeriodMaximum();
        return removed;
    }
    // The smallest remaining periods over the buffered classes and entry subjects; becomes the periods
    // value and its limit.
    void RecomputePeriodMaximum() {
        limit_ = MinRemaining();
        periods_ = limit_;
    }

  protected:
    CourseBufferForm(CCourseDoc& doc, Prompt& prompt) : doc_(doc), prompt_(prompt) {}
    // The periods left to the buffer's course.
    virtual int MinRemaining() const = 0;
    // The two number boxes, the periods and then the head count, through the data exchange: the first
    // that holds no integer is told ("请输入一个整数。") and gives false, so that the command stores
    // nothing.
    bool ReadNumberBoxes(const QString& periodsText, const QString& headText) {
        return ReadIntBox(periodsText, periods_, prompt_) && ReadIntBox(headText, headCount_, prompt_);
    }

    CCourseDoc& doc_;
    Prompt& prompt_;
    C buffer_;
    int periods_ = 0;
    int headCount_ = 0;
    int limit_ = 0;
    QList<FormRow> schoolRows_;
    bool descending_ = true;  // the direction of the last sort; the first click sorts ascending
};

}  // namespace quorvan

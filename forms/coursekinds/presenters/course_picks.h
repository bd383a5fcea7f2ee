#pragma once
// What the special-course forms' pick lists share: the "全部" entries of the filter boxes, the subject
// kinds, the typed filter of the teacher and subject lists, the teacher list of a research group, the
// room kinds sorted by name, and the removal of selected positions from a buffer.

#include <QList>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <functional>
#include <initializer_list>
#include <span>
#include <utility>

#include "model/form_rows.h"
#include "platform/prompt.h"

namespace quorvan {

class CCourseDoc;
class Prompt;
struct jgSubjectInfo;

// The value of "全部" in the subject-kind filter.
constexpr int kAllKinds = -100;

QString AllItemText();

// Why a course list's selection cannot be edited: none or several rows chosen; "" for exactly one.
QString EditSelectionRefusal(const QStringList& ids);
// "全部", 早读 (2), 正课 (1), 晚自习 (3), 自习 (4).
QList<std::pair<QString, int>> SubjectKindChoices();
// The full name and its kind in brackets: "语文(正课)".
QString SubjectWithKind(const jgSubjectInfo& subject);
// The short name, or the full name when there is none.
QString ShortOrFull(const QString& shortName, const QString& fullName);

// The parts of a form that a group of view hints refreshes.
struct HintRoute {
    std::initializer_list<int> hints;
    int refresh;
};
// The union of the parts of every route that lists the hint; 0 for a hint none lists.
int RefreshFor(std::span<const HintRoute> routes, int hint);

// How a typed filter matches a name: by the start of its pinyin initials (lower case) or by a part of
// the name itself, or by the initials alone.
enum class TypedMatch { kInitialsOrName, kInitialsOnly };
// A typed filter passes a name whose initials start with it (lower case) or, unless only initials
// count, which holds it; initials shorter than the filter never match; an empty filter passes every name.
bool MatchesTypedFilter(const QString& name, const QString& typed,
                        TypedMatch match = TypedMatch::kInitialsOrName);
// The typed text of a teacher or subject box as the filter takes it: blanks removed, lower case.
QString TypedFilterText(const QString& typed);

// The teachers in pinyin order of their names; with a group id, only those whose research group or
// second group it is; then the typed filter (as given, matched as `match` says).
QList<PickItem> GroupTeacherPicks(const CCourseDoc& doc, const QString& group, const QString& typed,
                                  TypedMatch match = TypedMatch::kInitialsOrName);
// "全部", then the grades / research groups in descending pinyin order of their names.
QList<PickItem> GradeFilterChoices(const CCourseDoc& doc);
QList<PickItem> GroupFilterChoices(const CCourseDoc& doc);
// Every room kind, sorted by full name.
QList<PickItem> RoomKindPicks(const CCourseDoc& doc);

// The sort key of a course row for one column: a number or a text.
struct CourseRowKey {
    long long number = 0;
    QString text;
};
// Sorts the rows, stably, by the key each gives: numbers when `numeric`, else texts compared ordinally;
// descending or ascending.
void SortCourseRows(QList<FormRow>& rows, bool numeric, bool descending,
                    const std::function<CourseRowKey(const FormRow&)>& keyOf);

// "删除" of the selected course ids: refused with the list's text when none is selected; else each is
// removed, the last selected first, and `hint` is announced once with `sender`.
bool DeleteSelectedCourses(CCourseDoc& doc, Prompt& prompt, const QStringList& ids, int hint,
                           const void* sender, const std::function<void(const QString& id)>& remove);

// The classes of a grade (every class when `grade` is empty), in id order, by full name.
QList<PickItem> GradeClassPicks(const CCourseDoc& doc, const QString& grade);
// True when one of the classes has no period of the subject left.
bool SubjectUsedUp(const CCourseDoc& doc, const QStringList& classIds, const QString& subject);
// The subjects in pinyin order of their names: of the kind (every kind for kAllKinds), passing the typed
// filter (as given), without those one of the classes has no period of left; each shown as `text` gives it.
QList<PickItem> KindSubjectPicks(const CCourseDoc& doc, int kind, const QString& typed,
                                 const QStringList& classIds,
                                 const std::function<QString(const jgSubjectInfo&)>& text);
// The rows of a buffer's classes: their full names, keyed by position.
QList<FormRow> ClassNameRows(const CCourseDoc& doc, const QStringList& classIds);

// The class ids of a buffer's class list.
template <class B>
QStringList ClassIdsOf(const QList<B>& classes) {
    QStringList ids;
    for (const B& b : classes) ids << b.banji;
    return ids;
}

// Removes the positions of a buffer's list, highest first; positions outside the list are ignored.
template <class T>
void RemoveBufferPositions(QList<T>& list, QList<int> positions) {
    std::sort(positions.begin(), positions.end(), std::greater<int>());
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    for (int at : positions) {
        if (at >= 0 && at < list.size()) list.removeAt(at);
    }
}

// "增班级": the picked classes not yet in the buffer are appended (`make` turns an id into an element);
// refused with its text when none is picked.
template <class B, class Make>
bool AddBufferClasses(Prompt& prompt, QList<B>& classes, const QStringList& ids, Make make) {
    if (ids.isEmpty()) {
        prompt.Message(QStringLiteral("请在班级列表框里至少选中1个班级.."), QString());
        return false;
    }
    for (const QString& id : ids) {
        if (!ClassIdsOf(classes).contains(id)) classes.append(make(id));
    }
    return true;
}

// The selected positions leave a buffer's list; refused with `refusal` when none is selected.
template <class T>
bool RemoveBufferSelection(Prompt& prompt, QList<T>& list, const QList<int>& positions,
                           const QString& refusal) {
    if (positions.isEmpty()) {
        prompt.Message(refusal, QString());
        return false;
    }
    RemoveBufferPositions(list, positions);
    return true;
}

// "删班级": the selected classes leave the buffer.
template <class B>
bool RemoveBufferClasses(Prompt& prompt, QList<B>& classes, const QList<int>& positions) {
    return RemoveBufferSelection(prompt, classes, positions,
                                 QStringLiteral("请在缓冲区的班级列表里,至少选中一条记录(班级).."));
}

// "删    除" / "删课程": the selected entries (member courses) leave the buffer.
template <class T>
bool RemoveBufferCourses(Prompt& prompt, QList<T>& courses, const QList<int>& positions) {
    return RemoveBufferSelection(prompt, courses, positions,
                                 QStringLiteral("请在缓冲区的课程列表里,至少选中一条记录(课程).."));
}

// "修 改": exactly one selected course id, the course `fetch` gives for it; refused with the list's text
// otherwise, false as well when the course is not stored.
template <class C, class Fetch>
bool FetchCourseToEdit(Prompt& prompt, const QStringList& ids, C& course, Fetch fetch) {
    if (const QString refusal = EditSelectionRefusal(ids); !refusal.isEmpty()) {
        prompt.Message(refusal, QString());
        return false;
    }
    course = fetch(ids.first());
    return !course.id.isEmpty();
}

}  // namespace quorvan

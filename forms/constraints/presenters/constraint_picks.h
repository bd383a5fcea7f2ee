#pragma once
// What the constraint forms' pick lists share: whether a class counts as taking a subject, and the
// subject list of a kind filter with its two ways of showing the kind.

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

#include "forms/coursekinds/presenters/course_picks.h"

namespace quorvan {

class CCourseDoc;
struct jgSubjectInfo;

// A class takes a subject when its teaching hours name the subject, or when no class has any teaching
// hours at all (a new school whose hours are not entered yet).
bool ClassTakesSubject(const CCourseDoc& doc, const QString& banji, const QString& subject);

// How a subject item shows its kind: "语文正课", "语文 (正课)" or "语文[正课]".
enum class SubjectKindStyle { kJoined, kBracketed, kTagged };
// How typed initials filter the subjects: by initials only, or by initials or a contained piece.
enum class SubjectFilterStyle { kInitials, kInitialsOrContained };

QString SubjectKindItemText(const jgSubjectInfo& subject, SubjectKindStyle style);

// The subjects in pinyin order of their full names, of the kind (kAllKinds for every kind) and
// passing the typed filter (blanks removed, lower case first).
QList<PickItem> ConstraintSubjectPicks(const CCourseDoc& doc, int kind, const QString& typed,
                                       SubjectKindStyle style, SubjectFilterStyle filter);

// The ids of a selection whose records are still present, each once, in ascending id order.
QStringList PresentIdsAscending(const QStringList& ids, const std::function<bool(const QString&)>& present);
// The ids of a selection that a table still holds, each once, in ascending id order.
template <class Table>
QStringList StoredIdsAscending(const Table& table, const QStringList& ids) {
    return PresentIdsAscending(ids, [&table](const QString& id) { return table.FindById(id) >= 0; });
}
// The first id of a selection found walking the ids of an order (pinyin order of names, say); empty
// when none.
QString FirstSelectedIn(const QStringList& selected, const QList<QString>& order);

// The room kinds for a venue filter box: "全部", then the kinds in descending pinyin order.
QList<PickItem> RoomKindFilterChoices(const CCourseDoc& doc);

}  // namespace quorvan

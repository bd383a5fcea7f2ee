/*
 * Builds the pick lists the constraint forms share from the document's subject and room-kind
 * tables, plus small helpers over id selections. ClassTakesSubject forwards to the rule over the
 * grade hours table. ConstraintSubjectPicks filters subjects by kind and typed text and labels
 * each one through SubjectKindItemText. The id helpers deduplicate, sort or search selections
 * without reading the document.
 */
#include "forms/constraints/presenters/constraint_picks.h"

#include <algorithm>

#include "document/course_doc.h"
#include "forms/constraints/presenters/limit_choices.h"
#include "model/code_texts.h"
#include "model/hanzi_table.h"

namespace quorvan {

bool ClassTakesSubject(const CCourseDoc& doc, const QString& banji, const QString& subject) {
    return ClassTakesSubject(doc.current.tables.GradeXuanke, banji, subject);
}

QString SubjectKindItemText(const jgSubjectInfo& subject, SubjectKindStyle style) {
    const QString kind = CourseKindText(subject.type);
    // kJoined appends the kind even when it is empty; the other two styles fall back to the bare
    // name. For "语文" of kind "正课" the three styles give "语文正课", "语文[正课]" and "语文 (正课)".
    if (style == SubjectKindStyle::kJoined) return subject.quancheng + kind;
    if (kind.isEmpty()) return subject.quancheng;
    if (style == SubjectKindStyle::kTagged) return subject.quancheng + u'[' + kind + u']';
    return subject.quancheng + QStringLiteral(" (") + kind + u')';
}

QList<PickItem> ConstraintSubjectPicks(const CCourseDoc& doc, int kind, const QString& typed,
                                       SubjectKindStyle style, SubjectFilterStyle filter) {
    const QString text = TypedFilterText(typed);
    QList<PickItem> items;
    const SubjectInfoTable& subjects = doc.current.tables.SubjectInfo;
    for (int i = 0; i < subjects.Count(); ++i) {
        const jgSubjectInfo subject = subjects.GetAtInPinyinOrder(i);
        if (kind != kAllKinds && kind != subject.type) continue;
        if (!text.isEmpty()) {
            // Compares the first text.size() initials of the full name, lower-cased, with the
            // typed text. Under kInitialsOrContained, a subject that fails this is still kept when
            // its full name contains the text.
            const bool initials = StringToInitials(subject.quancheng).left(text.size()).toLower() == text;
            if (!initials && (filter == SubjectFilterStyle::kInitials || !subject.quancheng.contains(text)))
                continue;
        }
        items.append({subject.id, SubjectKindItemText(subject, style)});
    }
    return items;
}

QStringList PresentIdsAscending(const QStringList& ids, const std::function<bool(const QString&)>& present) {
    QStringList kept;
    for (const QString& id : ids) {
        // Duplicates are dropped by a linear contains check, and the sort is ordinal. So
        // ["b","a","b"] with every id present gives ["a","b"].
        if (present(id) && !kept.contains(id)) kept << id;
    }
    std::sort(kept.begin(), kept.end(),
              [](const QString& a, const QString& b) { return CompareOrdinal(a, b) < 0; });
    return kept;
}

QString FirstSelectedIn(const QStringList& selected, const QList<QString>& order) {
    for (const QString& id : order) {
        if (selected.contains(id)) return id;
    }
    return QString();
}

QList<PickItem> RoomKindFilterChoices(const CCourseDoc& doc) {
    QList<PickItem> items;
    const JiaoshiInfoTable& kinds = doc.current.tables.JiaoshiInfo;
    for (int i = 0; i < kinds.Count(); ++i) {
        const jgJiaoshiInfo kind = kinds.GetByPinyinAt(i);
        // Prepending reverses the table's pinyin order. The later prepend of the all item then
        // puts it in front of every kind.
        items.prepend({kind.id, kind.quancheng});
    }
    items.prepend({QString(), AllItemText()});
    return items;
}

}  // namespace quorvan

/*
 * Provides the pick lists and helpers that the course-kind forms share: filter choices with "全部"
 * first, class, teacher, room-kind and subject picks, typed-text matching on pinyin initials,
 * routing of document hints to refresh bits, stable sorting of course rows, and deletion of
 * selected courses. Everything reads the document's current tables, and only DeleteSelectedCourses
 * changes the document, through its remove callback.
 */
#include "forms/coursekinds/presenters/course_picks.h"

#include "document/course_doc.h"
#include "forms/basic/presenters/basic_form.h"
#include "model/code_texts.h"
#include "model/hanzi_table.h"
#include "model/pinyin_order.h"
#include "model/text_util.h"
#include "platform/prompt.h"

namespace quorvan {

QString AllItemText() { return QStringLiteral("全部"); }

QList<std::pair<QString, int>> SubjectKindChoices() {
    QList<std::pair<QString, int>> kinds{{AllItemText(), kAllKinds}};
    // The kinds follow "全部" in this fixed order, 2, 1, 3, 4, and not in numeric order.
    for (int kind : {2, 1, 3, 4}) kinds.append({CourseKindText(kind), kind});
    return kinds;
}

QString SubjectWithKind(const jgSubjectInfo& subject) {
    // Puts the kind's text in parentheses after the subject's full name.
    return subject.quancheng + u'(' + CourseKindText(subject.type) + u')';
}

QString ShortOrFull(const QString& shortName, const QString& fullName) {
    return shortName.isEmpty() ? fullName : shortName;
}

// ORs together the refresh bits of every route whose hint list holds the hint; for example, with
// routes {hints 5 and 7 → 1} and {hint 7 → 4}, hint 7 gives 5, hint 5 gives 1, and any other hint
// gives 0.
int RefreshFor(std::span<const HintRoute> routes, int hint) {
    int refresh = 0;
    for (const HintRoute& route : routes) {
        if (std::find(route.hints.begin(), route.hints.end(), hint) != route.hints.end())
            refresh |= route.refresh;
    }
    return refresh;
}

bool MatchesTypedFilter(const QString& name, const QString& typed, TypedMatch match) {
    if (typed.isEmpty()) return true;
    // Only the initials are lowered, so typed is expected to be lowercase already, as
    // TypedFilterText makes it; a name whose initials begin "ZS" matches "zs" and "z".
    if (StringToInitials(name).left(typed.size()).toLower() == typed) return true;
    // Matching a substring of the name is case-sensitive and happens only in kInitialsOrName mode.
    return match == TypedMatch::kInitialsOrName && name.contains(typed);
}

// Removes every space and lowercases the rest; for example, " Z s" becomes "zs".
QString TypedFilterText(const QString& typed) { return QString(typed).remove(u' ').toLower(); }

QList<PickItem> GroupTeacherPicks(const CCourseDoc& doc, const QString& group, const QString& typed,
                                  TypedMatch match) {
    QList<PickItem> items;
    const TeacherInfoTable& teachers = doc.current.tables.TeacherInfo;
    for (int i = 0; i < teachers.Count(); ++i) {
        const jgTeacherInfo teacher = teachers.GetAtInPinyinOrder(i);
        // The group may match either the teacher's research group or grade field; an empty group
        // keeps everyone.
        if (!group.isEmpty() && teacher.jiaoyanzu != group && teacher.grade != group) continue;
        if (!MatchesTypedFilter(teacher.quancheng, typed, match)) continue;
        items.append({teacher.id, teacher.quancheng});
    }
    return items;
}

namespace {
// Prepending each record reverses the pinyin order, and "全部" with an empty id is then put first;
// pinyin order A, B, C gives 全部, C, B, A.
template <class Table>
QList<PickItem> PinyinDescendingChoices(const Table& table) {
    QList<PickItem> items;
    for (int i = 0; i < table.Count(); ++i) {
        const auto record = table.GetByPinyinAt(i);
        items.prepend({record.id, record.quancheng});
    }
    items.prepend({QString(), AllItemText()});
    return items;
}
}  // namespace

QList<PickItem> GradeFilterChoices(const CCourseDoc& doc) {
    return PinyinDescendingChoices(doc.current.tables.GradeInfo);
}

QList<PickItem> GroupFilterChoices(const CCourseDoc& doc) {
    return PinyinDescendingChoices(doc.current.tables.JiaoyanzuInfo);
}

QList<PickItem> RoomKindPicks(const CCourseDoc& doc) {
    QList<PickItem> items;
    for (const jgJiaoshiInfo& kind : doc.current.tables.JiaoshiInfo.ById())
        items.append({kind.id, kind.quancheng});
    // The list orders its entries by their texts, as a Chinese system does: by pinyin.
    SortByPinyin(items, [](const PickItem& item) { return item.text; });
    return items;
}

// An empty result means the selection can be edited, which requires exactly one id.
QString EditSelectionRefusal(const QStringList& ids) {
    if (ids.isEmpty()) return QStringLiteral("请在课程列表里,至少选中一条记录(课程)..");
    if (ids.size() > 1) return QStringLiteral("一次只能修改一条记录!");
    return QString();
}

// Each row's key is computed once; the stable sort keeps rows with equal keys in their previous
// order, and descending just reverses the comparison's sign.
void SortCourseRows(QList<FormRow>& rows, bool numeric, bool descending,
                    const std::function<CourseRowKey(const FormRow&)>& keyOf) {
    struct Keyed {
        FormRow row;
        CourseRowKey key;
    };
    QList<Keyed> keyed;
    keyed.reserve(rows.size());
    for (const FormRow& row : rows) keyed.append({row, keyOf(row)});
    std::stable_sort(keyed.begin(), keyed.end(), [numeric, descending](const Keyed& a, const Keyed& b) {
        const int order = numeric ? (a.key.number < b.key.number   ? -1
                                     : a.key.number > b.key.number ? 1
                                                                   : 0)
                                  : CompareOrdinal(a.key.text, b.key.text);
        return descending ? order > 0 : order < 0;
    });
    rows.clear();
    for (const Keyed& k : keyed) rows.append(k.row);
}

bool DeleteSelectedCourses(CCourseDoc& doc, Prompt& prompt, const QStringList& ids, int hint,
                           const void* sender, const std::function<void(const QString& id)>& remove) {
    if (ids.isEmpty()) {
        prompt.Message(QStringLiteral("请在课程列表里,至少选中一条记录(课程).."), QString());
        return false;
    }
    // The ids are removed from the last to the first, and only then are all views told once, with
    // the given hint and sender.
    for (auto it = ids.crbegin(); it != ids.crend(); ++it) remove(*it);
    doc.UpdateAllViews(hint, sender);
    return true;
}

QList<PickItem> GradeClassPicks(const CCourseDoc& doc, const QString& grade) {
    QList<PickItem> items;
    // Classes come in id order, and an empty grade keeps all of them.
    for (const jgBanjiInfo& banji : doc.current.tables.BanjiInfo.ById()) {
        if (!grade.isEmpty() && banji.grade != grade) continue;
        items.append({banji.id, banji.quancheng});
    }
    return items;
}

bool SubjectUsedUp(const CCourseDoc& doc, const QStringList& classIds, const QString& subject) {
    return std::any_of(classIds.begin(), classIds.end(), [&](const QString& banji) {
        // remaining starts at 0, so a class whose periods are not reported counts as used up; an
        // empty class list never uses a subject up.
        int remaining = 0;
        doc.GetRemainingPeriods(banji, subject, remaining);
        return remaining < 1;
    });
}

QList<PickItem> KindSubjectPicks(const CCourseDoc& doc, int kind, const QString& typed,
                                 const QStringList& classIds,
                                 const std::function<QString(const jgSubjectInfo&)>& text) {
    QList<PickItem> items;
    const SubjectInfoTable& subjects = doc.current.tables.SubjectInfo;
    for (int i = 0; i < subjects.Count(); ++i) {
        const jgSubjectInfo subject = subjects.GetAtInPinyinOrder(i);
        // A subject is kept only if it has the kind (or kAllKinds is given), matches the typed
        // text and still has periods in every given class.
        if (kind != kAllKinds && kind != subject.type) continue;
        if (!MatchesTypedFilter(subject.quancheng, typed)) continue;
        if (SubjectUsedUp(doc, classIds, subject.id)) continue;
        items.append({subject.id, text(subject)});
    }
    return items;
}

QList<FormRow> ClassNameRows(const CCourseDoc& doc, const QStringList& classIds) {
    QList<FormRow> rows;
    for (int i = 0; i < classIds.size(); ++i) {
        // Each row's key is the class's position in the list, as text, which is what the buffer's
        // remove calls take as positions.
        rows.append({QString::number(i), {doc.current.tables.BanjiInfo.GetById(classIds[i]).quancheng}, {}});
    }
    return rows;
}

}  // namespace quorvan

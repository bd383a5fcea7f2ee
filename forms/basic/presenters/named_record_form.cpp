/*
 * Holds the add, modify and delete flows shared by the named-record forms. Each subclass supplies
 * its texts, its id and name lookups, and a callback that writes or removes the record. The flows
 * gather the id, run the selection checks and user questions in a fixed order, and call the
 * callback only when every step passes.
 */
#include "forms/basic/presenters/named_record_form.h"

#include "document/course_doc.h"

namespace quorvan {

bool NamedRecordPresenter::AddNamed(const QString& fullName, const QString& shortName,
                                    const std::function<void(const NamedEdits&)>& store,
                                    const std::function<bool()>& check) {
    NamedEdits edits;
    // The id is allocated before the optional check but tested after it. A failing check is
    // therefore reported before a missing id, and a missing id returns false without a message.
    edits.id = AllocateId(999, [this](const QString& id) { return HasId(id) || BaselineHasId(id); });
    if (check && !check()) return false;
    if (edits.id.isEmpty()) return false;
    edits.shortName = CleanTyped(shortName);
    edits.fullName = CleanTyped(fullName);
    const NamedFormTexts& texts = Texts();
    // Both names are cleaned first, and the duplicate question comes before the empty-name
    // question.
    if (HasName(edits.fullName) && !Ask(texts.duplicateOnAdd)) return false;
    if (edits.fullName.isEmpty() && !Ask(texts.emptyName)) return false;
    store(edits);
    return true;
}

bool NamedRecordPresenter::ModifyNamed(const QStringList& selected, const QString& fullName,
                                       const QString& shortName,
                                       const std::function<void(const NamedEdits&)>& store,
                                       const std::function<bool()>& before,
                                       const std::function<bool(const QString& id)>& check) {
    const NamedFormTexts& texts = Texts();
    NamedEdits edits;
    // An empty selectOnlyOne text marks a single-selection list, where the first of several
    // selected rows is used.
    if (texts.selectOnlyOne.isEmpty() && selected.size() > 1) {
        // A single-selection list: the first selected row counts.
        edits.id = selected.first();
    } else if (!RequireOne(selected, texts.selectOne, texts.selectOnlyOne, edits.id)) {
        return false;
    }
    if (!HasId(edits.id)) return false;  // the row's record went away meanwhile
    if (before && !before()) return false;
    // The empty-name test uses the name as typed, before cleaning.
    if (fullName.isEmpty() && !Ask(texts.emptyName)) return false;
    if (check && !check(edits.id)) return false;
    edits.shortName = CleanTyped(shortName);
    edits.fullName = CleanTyped(fullName);
    // Keeping the record's own stored name does not count as a duplicate.
    if (HasName(edits.fullName) && StoredName(edits.id) != edits.fullName && !Ask(texts.duplicateOnModify))
        return false;
    store(edits);
    return true;
}

bool NamedRecordPresenter::DeleteNamed(const QStringList& selected,
                                       const std::function<void(const QString& id)>& remove, int finalHint) {
    const NamedFormTexts& texts = Texts();
    if (selected.isEmpty()) {
        Tell(texts.selectAny);
        return false;
    }
    if (!Warn(texts.deleteWarning)) return false;
    QStringList held;
    for (const QString& id : selected) {
        // Ids whose records went away are dropped before any removal. The final hint is sent, and
        // true returned, even when none remain.
        if (HasId(id)) held << id;
    }
    for (const QString& id : held) remove(id);
    Doc().UpdateAllViews(finalHint);
    return true;
}

}  // namespace quorvan

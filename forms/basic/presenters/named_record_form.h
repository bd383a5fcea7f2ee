#pragma once
// The add, modify and delete commands shared by the forms whose records are a three-digit id, a full name
// and a short name plus a few fields of their own (grades, room kinds, research groups, head-teacher and
// allowance kinds): id allocation, name cleaning, the questions in their fixed order and the deletion
// with its confirmation. A form gives its texts and its table lookups and builds and stores the record.

#include <functional>

#include "forms/basic/presenters/basic_form.h"

namespace quorvan {

struct NamedFormTexts {
    QString duplicateOnAdd;     // full name taken, on add
    QString emptyName;          // empty full name, on add and on modify
    QString selectOne;          // modify with no row selected
    QString selectOnlyOne;      // modify with several rows selected (empty: the list selects one row)
    QString duplicateOnModify;  // full name taken by another record, on modify
    QString selectAny;          // delete with no row selected
    QString deleteWarning;      // the deletion confirmation
};

// The typed names and the id they are stored under.
struct NamedEdits {
    QString id;
    QString fullName;
    QString shortName;
};

class NamedRecordPresenter : public BasicFormPresenter {
  public:
    using BasicFormPresenter::BasicFormPresenter;

  protected:
    virtual const NamedFormTexts& Texts() const = 0;
    // Whether the current data holds a record with the id, or (for new ids) the baseline does.
    virtual bool HasId(const QString& id) const = 0;
    virtual bool BaselineHasId(const QString&) const { return false; }
    virtual bool HasName(const QString& fullName) const = 0;
    virtual QString StoredName(const QString& id) const = 0;
    // How a typed name is cleaned before it is compared and stored; CleanName by default.
    virtual QString CleanTyped(const QString& text) const { return CleanName(text); }

    // Add: a free id (current and baseline), the cleaned names, the duplicate and empty-name
    // questions, then `store`. `check` runs after the id is allocated and before the names are
    // cleaned; false stops. Returns whether `store` ran.
    bool AddNamed(const QString& fullName, const QString& shortName,
                  const std::function<void(const NamedEdits&)>& store,
                  const std::function<bool()>& check = nullptr);
    // Modify: exactly one selected row, `before`, the empty-name question on the name as typed,
    // `check` with the selected id, the cleaned names, the duplicate question when another record has
    // the name, then `store`.
    bool ModifyNamed(const QStringList& selected, const QString& fullName, const QString& shortName,
                     const std::function<void(const NamedEdits&)>& store,
                     const std::function<bool()>& before = nullptr,
                     const std::function<bool(const QString& id)>& check = nullptr);
    // Delete: at least one selected row, the warning, then `remove` for each selected id held by the
    // current data, in list order, and the final hint.
    bool DeleteNamed(const QStringList& selected, const std::function<void(const QString& id)>& remove,
                     int finalHint);
};

}  // namespace quorvan

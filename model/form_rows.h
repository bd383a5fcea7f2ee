#pragma once
// The rows a form's list shows and the items of its pick lists and filter boxes: filled by the forms'
// decisions (Qt Core) and shown by the shared form controls.

#include <QString>
#include <QStringList>

namespace quorvan {

// One row of a form's list.
struct FormRow {
    QString key;        // the record's id
    QStringList cells;  // the texts shown, one per column
    // The sort key of each column when it differs from the shown text (an empty count shown for 0, a
    // grade shown by name and sorted by id); empty when every column sorts by its text.
    QStringList sortKeys;
    const QString& SortKey(int column) const;
};

// One item of a pick list or a filter box: the record id (empty for "全部") and the text shown.
struct PickItem {
    QString key;
    QString text;
    friend bool operator==(const PickItem&, const PickItem&) = default;
};

}  // namespace quorvan

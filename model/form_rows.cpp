/*
 * A column's sort key: its listed sort key, else the shown cell, else an empty text.
 */
#include "model/form_rows.h"

namespace quorvan {

const QString& FormRow::SortKey(int column) const {
    if (column < sortKeys.size()) return sortKeys[column];
    static const QString empty;
    return column < cells.size() ? cells[column] : empty;
}

}  // namespace quorvan

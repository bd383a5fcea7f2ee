#pragma once
// The order of a list or box that sorts its own entries by their texts: as a Chinese system sorts text,
// by pinyin (each text's syllables from the pinyin table, compared by code units), never by code point.
// Texts of equal pinyin keep the order they came in.

#include <QList>
#include <QString>
#include <algorithm>
#include <utility>

#include "model/hanzi_table.h"
#include "model/text_util.h"

namespace quorvan {

// Sorts `items` stably into the pinyin order of the text `textOf(item)` gives; each text is turned into
// pinyin once.
template <class T, class TextOf>
void SortByPinyin(QList<T>& items, TextOf textOf) {
    QList<std::pair<QString, T>> keyed;
    keyed.reserve(items.size());
    for (T& item : items) keyed.append({StringToPinyin(textOf(item)), std::move(item)});
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return CompareOrdinal(a.first, b.first) < 0; });
    items.clear();
    for (auto& entry : keyed) items.append(std::move(entry.second));
}

}  // namespace quorvan

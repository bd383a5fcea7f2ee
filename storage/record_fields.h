#pragma once
// What the paths of the storage layer add to the field tables of the records (model/record_fields.h):
// the declaration order that the JSON dump lists, and a table renamed for one XML element.

#include <algorithm>
#include <array>
#include <cstddef>
#include <numeric>
#include <span>
#include <string_view>
#include <vector>

#include "model/record_fields.h"

namespace quorvan {

// The positions of the record's fields in its table, in declaration order (the members' places in
// the record).
template <class R>
const std::vector<int>& DeclarationOrder() {
    static const std::vector<int> order = [] {
        const std::span<const RecordField<R>> fields = FieldsOf<R>();
        const R probe{};
        const auto place = [&probe](const RecordField<R>& field) {
            return VisitField(probe, field, [&probe](const auto& value) {
                return reinterpret_cast<const char*>(&value) - reinterpret_cast<const char*>(&probe);
            });
        };
        std::vector<int> positions(fields.size());
        std::iota(positions.begin(), positions.end(), 0);
        std::stable_sort(positions.begin(), positions.end(),
                         [&](int a, int b) { return place(fields[a]) < place(fields[b]); });
        return positions;
    }();
    return order;
}

// A copy of a table in which the field whose XML element is `from` is written and read as `to`: a
// table element that names one field otherwise than its record's other tables.
template <class R, std::size_t N>
constexpr std::array<RecordField<R>, N> WithXmlName(const RecordField<R> (&fields)[N], const char* from,
                                                    const char* to) {
    std::array<RecordField<R>, N> out{};
    for (std::size_t i = 0; i < N; ++i) {
        out[i] = fields[i];
        const char* name = fields[i].XmlName();
        if (name != nullptr && std::string_view(name) == std::string_view(from)) out[i].xml = to;
    }
    return out;
}

}  // namespace quorvan

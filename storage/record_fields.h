#pragma once
// One description of each record's fields, read by every path that carries the record by field name:
// the XML timetable file (one element per field), the Jet database loader (one column per field) and
// the JSON dump (one member per field). A field names its member once, with its JSON key, the name of
// its XML element and of its Jet column where those differ, and how the Jet column is converted.
// Adding a field to a record is one line of its table, plus its place in the ".ruz" byte layout.
//
// The order of a table is the XML element order, which the file fixes. The JSON dump lists the
// fields in declaration order, taken from the members' places in the record; the Jet loader reads
// columns by name, in table order. The tables are in record_fields_base.h and record_fields_term.h.

#include <QString>
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <span>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "model/timeslice.h"
#include "platform/ole_date.h"

namespace quorvan {

// How a Jet column's value becomes a field, besides the conversion of the field's type.
enum class JetConv : uint8_t {
    kPlain,
    kTrimmed,    // a text losing its blanks at both ends
    kReadAsInt,  // a number read as an integer and kept in a real field
};

// A field's name in a path: the JSON key (kAsKey), or a path that does not carry it (kNotCarried).
inline constexpr const char* kAsKey = nullptr;
inline constexpr const char* kNotCarried = "";

// The member a field stands for; its type fixes every path's format: text, integer, real, OLE date,
// timeslice (code in the XML file and the database, [day, period, part] in the dump).
template <class R>
using FieldMember = std::variant<QString R::*, int32_t R::*, double R::*, OleDate R::*, Timeslice R::*>;

template <class R>
struct RecordField {
    const char* key;  // the JSON key, and the element and column name unless given below
    FieldMember<R> member;
    const char* xml = kAsKey;
    const char* jet = kAsKey;
    JetConv conv = JetConv::kPlain;  // of the Jet column

    // The element or column name; nullptr when the path does not carry the field.
    constexpr const char* XmlName() const { return Named(xml); }
    constexpr const char* JetName() const { return Named(jet); }

  private:
    constexpr const char* Named(const char* name) const {
        if (name == kAsKey) return key;
        return name[0] == '\0' ? nullptr : name;
    }
};

// The table of a record: a specialisation holding `static constexpr RecordField<R> kFields[]`.
template <class R>
struct RecordFields;

template <class R>
constexpr std::span<const RecordField<R>> FieldsOf() {
    return RecordFields<R>::kFields;
}

// A table as a parameter whose record type is given by the other parameters.
template <class R>
using FieldSpan = std::type_identity_t<std::span<const RecordField<R>>>;

// Calls `f(record.*member)` with the member of `field`, whatever its type. A switch over the five
// member types: every table's every path calls this, and a switch costs the compiler far less than
// std::visit does for each of them.
template <class R, class F>
decltype(auto) VisitField(R& record, const RecordField<std::remove_const_t<R>>& field, F&& f) {
    const FieldMember<std::remove_const_t<R>>& m = field.member;
    switch (m.index()) {
        case 0:
            return f(record.**std::get_if<0>(&m));
        case 1:
            return f(record.**std::get_if<1>(&m));
        case 2:
            return f(record.**std::get_if<2>(&m));
        case 3:
            return f(record.**std::get_if<3>(&m));
        default:
            return f(record.**std::get_if<4>(&m));
    }
}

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

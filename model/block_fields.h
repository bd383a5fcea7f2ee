#pragma once
// A record's fields in its ".ruz" block, read and written from its field table (model/record_fields.h):
// the fields in the order of their block places, each in the encoding of its member's type. Included by
// the record stores' sources only, which instantiate these for their records; the reads and writes
// unfold at compile time into the calls a hand-written reader or writer would make.

#include <array>
#include <cstddef>
#include <utility>

#include "model/block_io.h"
#include "model/record_fields.h"

namespace quorvan {

namespace block_fields_detail {

// Whether the block places of R's table are 0, 1, ... each given to one field.
template <class R>
constexpr bool PlacesAreDense() {
    constexpr int n = RuzFieldCount<R>();
    std::array<int, n> seen{};
    for (const RecordField<R>& f : FieldsOf<R>()) {
        if (f.ruz.at < 0) continue;
        if (f.ruz.at >= n || seen[f.ruz.at]++ != 0) return false;
    }
    return true;
}

// The table index of the field at each block place.
template <class R>
constexpr std::array<int, RuzFieldCount<R>()> BlockOrder() {
    std::array<int, RuzFieldCount<R>()> order{};
    const std::span<const RecordField<R>> fields = FieldsOf<R>();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (fields[i].ruz.at >= 0) order[fields[i].ruz.at] = static_cast<int>(i);
    }
    return order;
}

template <class R>
inline constexpr std::array<int, RuzFieldCount<R>()> kBlockOrder = BlockOrder<R>();

template <class R, int Index>
bool ReadField(BlockReader& reader, R& record) {
    constexpr const FieldMember<R>& m = RecordFields<R>::kFields[Index].member;
    if constexpr (m.type == FieldType::kText) {
        return reader.Text(record.*m.text);
    } else if constexpr (m.type == FieldType::kInt32) {
        return reader.Int32(record.*m.int32);
    } else if constexpr (m.type == FieldType::kDouble) {
        return reader.Double(record.*m.real);
    } else if constexpr (m.type == FieldType::kDate) {
        return reader.Date(record.*m.date);
    } else {
        return reader.Ts(record.*m.ts);
    }
}

template <class R, int Index>
void WriteField(BlockWriter& writer, const R& record) {
    constexpr const FieldMember<R>& m = RecordFields<R>::kFields[Index].member;
    if constexpr (m.type == FieldType::kText) {
        writer.Text(record.*m.text);
    } else if constexpr (m.type == FieldType::kInt32) {
        writer.Int32(record.*m.int32);
    } else if constexpr (m.type == FieldType::kDouble) {
        writer.Double(record.*m.real);
    } else if constexpr (m.type == FieldType::kDate) {
        writer.Date(record.*m.date);
    } else {
        writer.Ts(record.*m.ts);
    }
}

template <class R, int First, std::size_t... I>
bool ReadPlaces(BlockReader& reader, R& record, std::index_sequence<I...>) {
    return (ReadField<R, kBlockOrder<R>[First + I]>(reader, record) && ...);
}

template <class R, int First, std::size_t... I>
void WritePlaces(BlockWriter& writer, const R& record, std::index_sequence<I...>) {
    (WriteField<R, kBlockOrder<R>[First + I]>(writer, record), ...);
}

}  // namespace block_fields_detail

// Reads the fields at block places [First, Last) in order; false as soon as one cannot be read (the
// block ends, or a text lacks its marks), the fields read before it kept.
template <class R, int First = 0, int Last = RuzFieldCount<R>()>
bool ReadRuzFields(BlockReader& reader, R& record) {
    static_assert(block_fields_detail::PlacesAreDense<R>(), "block places must be 0, 1, ... once each");
    static_assert(0 <= First && First <= Last && Last <= RuzFieldCount<R>());
    return block_fields_detail::ReadPlaces<R, First>(reader, record,
                                                     std::make_index_sequence<Last - First>{});
}

// Writes the fields at block places [First, Last) in order.
template <class R, int First = 0, int Last = RuzFieldCount<R>()>
void WriteRuzFields(BlockWriter& writer, const R& record) {
    static_assert(block_fields_detail::PlacesAreDense<R>(), "block places must be 0, 1, ... once each");
    static_assert(0 <= First && First <= Last && Last <= RuzFieldCount<R>());
    block_fields_detail::WritePlaces<R, First>(writer, record, std::make_index_sequence<Last - First>{});
}

}  // namespace quorvan

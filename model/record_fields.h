#pragma once
// One description of each record's fields, read by every path that carries the record by field name or
// by place: the ".ruz" record block (its fields in their block order, model/block_fields.h), the XML
// timetable file (one element per field), the Jet database loader (one column per field) and the JSON
// dump (one member per field). A field names its member once, with its JSON key, its place in the
// ".ruz" block, the name of its XML element and of its Jet column where those differ, and how the Jet
// column is converted. Adding, renaming or moving a field is one line of its record's table.
//
// Each record's table stands beside the record. The order of a table is the XML element order, which
// the file fixes; the ".ruz" block has its own order, given by each field's place. The JSON dump lists
// the fields in declaration order, taken from the members' places in the record; the Jet loader reads
// columns by name, in table order. The member's type fixes every path's format: a text, an integer, a
// real, an OLE date, a timeslice (in the block: marked text, 4 bytes, 8 bytes, 8 + 4 bytes, three times
// 4 bytes).
//
// The header stays light: it is included with every record. Members are kept in a tagged union rather
// than a std::variant, which costs every file that includes a record far more to compile.

#include <QString>
#include <cstdint>
#include <span>
#include <type_traits>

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

// A field's place in the record's ".ruz" block, counted from 0; kNotInBlock when the block leaves it out.
struct RuzPlace {
    int8_t at;
};
constexpr RuzPlace Ruz(int at) { return RuzPlace{static_cast<int8_t>(at)}; }
inline constexpr RuzPlace kNotInBlock{-1};

enum class FieldType : uint8_t { kText, kInt32, kDouble, kDate, kTimeslice };

// The member a field stands for: its type and the pointer of that type.
template <class R>
struct FieldMember {
    FieldType type;
    union {
        QString R::*text;
        int32_t R::*int32;
        double R::*real;
        OleDate R::*date;
        Timeslice R::*ts;
    };

    constexpr FieldMember() : type(FieldType::kInt32), int32(nullptr) {}
    constexpr FieldMember(QString R::*m) : type(FieldType::kText), text(m) {}
    constexpr FieldMember(int32_t R::*m) : type(FieldType::kInt32), int32(m) {}
    constexpr FieldMember(double R::*m) : type(FieldType::kDouble), real(m) {}
    constexpr FieldMember(OleDate R::*m) : type(FieldType::kDate), date(m) {}
    constexpr FieldMember(Timeslice R::*m) : type(FieldType::kTimeslice), ts(m) {}

    friend constexpr bool operator==(const FieldMember& a, const FieldMember& b) {
        if (a.type != b.type) return false;
        switch (a.type) {
            case FieldType::kText:
                return a.text == b.text;
            case FieldType::kInt32:
                return a.int32 == b.int32;
            case FieldType::kDouble:
                return a.real == b.real;
            case FieldType::kDate:
                return a.date == b.date;
            case FieldType::kTimeslice:
                return a.ts == b.ts;
        }
        return false;
    }
};

template <class R>
struct RecordField {
    const char* key;  // the JSON key, and the element and column name unless given below
    FieldMember<R> member;
    RuzPlace ruz = kNotInBlock;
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

// The table of a record: a specialisation holding `static constexpr RecordField<R> kFields[]`, written
// beside the record.
template <class R>
struct RecordFields;

template <class R>
constexpr std::span<const RecordField<R>> FieldsOf() {
    return RecordFields<R>::kFields;
}

// A table as a parameter whose record type is given by the other parameters.
template <class R>
using FieldSpan = std::type_identity_t<std::span<const RecordField<R>>>;

// Calls `f(pointer)` with the member pointer of its own type.
template <class R, class F>
decltype(auto) VisitMember(const FieldMember<R>& m, F&& f) {
    switch (m.type) {
        case FieldType::kText:
            return f(m.text);
        case FieldType::kInt32:
            return f(m.int32);
        case FieldType::kDouble:
            return f(m.real);
        case FieldType::kDate:
            return f(m.date);
        default:
            return f(m.ts);
    }
}

// Calls `f(record.*member)` with the member of `field`, whatever its type.
template <class R, class F>
decltype(auto) VisitField(R& record, const RecordField<std::remove_const_t<R>>& field, F&& f) {
    const FieldMember<std::remove_const_t<R>>& m = field.member;
    switch (m.type) {
        case FieldType::kText:
            return f(record.*m.text);
        case FieldType::kInt32:
            return f(record.*m.int32);
        case FieldType::kDouble:
            return f(record.*m.real);
        case FieldType::kDate:
            return f(record.*m.date);
        default:
            return f(record.*m.ts);
    }
}

// The bytes a field takes in a block at least: a marked text 8 (its two marks), a date 12, a timeslice
// 12, a real 8, an integer 4.
constexpr int RuzMinFieldBytes(FieldType type) {
    switch (type) {
        case FieldType::kText:
        case FieldType::kDouble:
            return 8;
        case FieldType::kDate:
        case FieldType::kTimeslice:
            return 12;
        case FieldType::kInt32:
            return 4;
    }
    return 0;
}

// The number of fields of R's block.
template <class R>
constexpr int RuzFieldCount() {
    int n = 0;
    for (const RecordField<R>& f : FieldsOf<R>()) n += f.ruz.at >= 0 ? 1 : 0;
    return n;
}

// The bytes that the block places [first, last) of a record of R take at least.
template <class R>
constexpr int RuzMinBytes(int first = 0, int last = RuzFieldCount<R>()) {
    int bytes = 0;
    for (const RecordField<R>& f : FieldsOf<R>()) {
        if (f.ruz.at >= first && f.ruz.at < last) bytes += RuzMinFieldBytes(f.member.type);
    }
    return bytes;
}

// The block place of the field of `member`; -1 when the block leaves it out or the table lacks it.
template <class R>
constexpr int RuzPlaceOf(FieldMember<R> member) {
    for (const RecordField<R>& f : FieldsOf<R>()) {
        if (f.member == member) return f.ruz.at;
    }
    return -1;
}

}  // namespace quorvan

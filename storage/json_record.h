#pragma once
// The JSON form of a record as the timetable dump writes it: one object on one line, its members the
// record's fields in declaration order under the keys of its field table (record_fields.h). Texts
// escape what JSON requires and nothing else, so Chinese stays readable; a real is the shortest text
// that reads back as the same double (null when not finite); a timeslice is [day, period, part], a
// date [value, status].

#include <QString>
#include <cstdint>
#include <span>

#include "model/timeslice.h"
#include "platform/ole_date.h"
#include "storage/record_fields.h"

namespace quorvan {

// Appends `text` as a JSON string.
void AppendJsonString(QString& out, const QString& text);

// One record object, written member by member in call order.
class JsonRecord {
  public:
    JsonRecord& Field(const char* name, const QString& value);
    JsonRecord& Field(const char* name, int32_t value);
    JsonRecord& Field(const char* name, double value);
    JsonRecord& Field(const char* name, const OleDate& value);
    JsonRecord& Field(const char* name, const Timeslice& value);
    // A member holding an already written JSON value.
    JsonRecord& Raw(const char* name, const QString& json);
    // The object's text.
    QString Take() { return text_ + u'}'; }

  private:
    void Key(const char* name);
    QString text_ = QStringLiteral("{");
};

// Writes the record's fields in declaration order, as its field table describes them.
template <class R>
void Put(JsonRecord& j, const R& record) {
    const std::span<const RecordField<R>> fields = FieldsOf<R>();
    for (int i : DeclarationOrder<R>()) {
        VisitField(record, fields[i], [&](const auto& value) { j.Field(fields[i].key, value); });
    }
}

}  // namespace quorvan

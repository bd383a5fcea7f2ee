#pragma once
// The helpers shared by the element writers and readers of the XML timetable file: a record's fields,
// written and read by the element names of its field table (record_fields.h), the value formats, the
// text of an element, and the lookup of the table elements. Used by the storage sources only.

#include <QString>
#include <cstdint>
#include <cstring>
#include <pugixml.hpp>
#include <span>
#include <string_view>
#include <type_traits>
#include <unordered_map>

#include "model/timeslice.h"
#include "platform/ole_date.h"
#include "storage/markup_writer.h"
#include "storage/record_fields.h"

namespace quorvan {

class CCourseDoc;
struct DocData;

namespace xml {

// Value formats.
QString EscapeText(const QString& text);  // & < > as entity references; U+0000 cannot be carried
QString FormatReal(double value);
QString FormatDate(const OleDate& date);

// The element's text as the document gives it: every text below it, in document order.
QString NodeText(pugi::xml_node node);
// The readings of an element's text; texts lose the C1 control characters.
QString ReadText(pugi::xml_node node);
int32_t ReadInt(pugi::xml_node node);
double ReadReal(pugi::xml_node node);
OleDate ReadDate(pugi::xml_node node);
Timeslice ReadTs(pugi::xml_node node);

inline bool NameIs(pugi::xml_node node, const char* name) { return std::strcmp(node.name(), name) == 0; }

// The element text of a value.
inline QString ElementText(const QString& value) { return EscapeText(value); }
inline QString ElementText(int32_t value) { return QString::number(value); }
inline QString ElementText(double value) { return FormatReal(value); }
inline QString ElementText(const OleDate& value) { return FormatDate(value); }
inline QString ElementText(const Timeslice& value) { return QString::number(value.Code()); }

// The readings of an element into a value of each type.
inline void ReadElement(pugi::xml_node node, QString& value) { value = ReadText(node); }
inline void ReadElement(pugi::xml_node node, int32_t& value) { value = ReadInt(node); }
inline void ReadElement(pugi::xml_node node, double& value) { value = ReadReal(node); }
inline void ReadElement(pugi::xml_node node, OleDate& value) { value = ReadDate(node); }
inline void ReadElement(pugi::xml_node node, Timeslice& value) { value = ReadTs(node); }

// Appends one element per field of `record` that the file carries, in the order of `fields`.
template <class R>
void WriteFields(MarkupNode* parent, const R& record, FieldSpan<R> fields = FieldsOf<R>()) {
    for (const RecordField<R>& f : fields) {
        const char* name = f.XmlName();
        if (name == nullptr) continue;
        const QString value = VisitField(record, f, [](const auto& v) { return ElementText(v); });
        MarkupNode::AddChild(parent, QString::fromLatin1(name), value);
    }
}

// Appends a "child" record element under `table` holding the record's fields; returns it.
template <class R>
MarkupNode* WriteRecord(MarkupNode* table, const R& record, FieldSpan<R> fields = FieldsOf<R>()) {
    MarkupNode* child = MarkupNode::AddChild(table, QStringLiteral("child"), QString());
    WriteFields(child, record, fields);
    return child;
}

// Stores the value of a field element in the member its name names; false when no field has the name.
template <class R>
bool ReadField(pugi::xml_node node, R& record, FieldSpan<R> fields) {
    for (const RecordField<R>& f : fields) {
        const char* name = f.XmlName();
        if (name == nullptr || !NameIs(node, name)) continue;
        VisitField(record, f, [node](auto& value) { ReadElement(node, value); });
        return true;
    }
    return false;
}

// Fills `record` from the child nodes of `node` in document order (a repeated field overwrites the
// earlier value); a child whose name matches no field goes to `other(child)`.
template <class R, class Other>
void ReadFields(pugi::xml_node node, R& record, FieldSpan<R> fields, Other&& other) {
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        if (!ReadField(child, record, fields)) other(child);
    }
}
template <class R>
void ReadFields(pugi::xml_node node, R& record, FieldSpan<R> fields = FieldsOf<R>()) {
    ReadFields(node, record, fields, [](pugi::xml_node) {});
}

// Calls `read(recordNode)` for every child node of the table element that has child nodes itself,
// whatever its name. A missing table element reads nothing.
template <class F>
void ForEachRecord(pugi::xml_node table, F&& read) {
    if (!table) return;
    for (pugi::xml_node record = table.first_child(); record; record = record.next_sibling()) {
        if (record.first_child()) read(record);
    }
}

// The first element of each table name in document order, found in one walk of the document.
class TableIndex {
  public:
    explicit TableIndex(const pugi::xml_document& document);
    // The element, or a null node when the document has none of that name.
    pugi::xml_node Find(const char* name) const;
    // Whether the document holds no table element at all.
    bool IsEmpty() const { return first_.empty(); }

  private:
    std::unordered_map<std::string_view, pugi::xml_node> first_;
};

// Appends the table element `name` with one record element per record.
template <class R>
void WriteTable(MarkupNode* root, const char* name, const QList<R>& records,
                FieldSpan<R> fields = FieldsOf<R>()) {
    MarkupNode* table = MarkupNode::AddChild(root, QString::fromLatin1(name), QString());
    for (const R& r : records) WriteRecord<R>(table, r, fields);
}

// The test of a table that takes each of its records.
inline constexpr auto kTakeEveryRecord = [](const auto&) { return true; };

// Reads every record of the table element into a default record and hands it to `take`, which tests
// it and inserts it when it passes.
template <class R, class Take>
void ReadTable(const TableIndex& tables, const char* name, Take take, FieldSpan<R> fields = FieldsOf<R>()) {
    ForEachRecord(tables.Find(name), [&](pugi::xml_node node) {
        R r;
        ReadFields<R>(node, r, fields);
        take(r);
    });
}

// The writers of the table elements, each appending its tables to the root in the file's order; the
// base-data writer returns the refusal of the merged-class or alternate-week check ("" when none).
QString WriteBaseElements(const DocData& data, MarkupNode* root);
void WriteConstraintElements(const DocData& data, MarkupNode* root);
void WriteLessonElements(const DocData& data, MarkupNode* root);

// The readers, each reading its tables in the reader's order into the current data and then copying
// each table into the baseline.
void ReadBaseElements(CCourseDoc& doc, const TableIndex& tables);
void ReadConstraintElements(CCourseDoc& doc, const TableIndex& tables);
void ReadLessonElements(CCourseDoc& doc, const TableIndex& tables);

}  // namespace xml
}  // namespace quorvan

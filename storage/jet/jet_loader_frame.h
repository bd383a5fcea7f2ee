#pragma once
// The frame every table of the database load follows, shared by the loader's sources: a query of one
// whole table, the row loop, the reading of a record's fields from the columns its field table names
// (record_fields.h), the grade expansion and the failure that ends the load. Used by storage/jet only.

#include <QHash>
#include <QList>
#include <QString>
#include <cstdint>
#include <span>
#include <vector>

#include "document/course_doc.h"
#include "platform/cell_value.h"
#include "storage/jet/jet_database.h"
#include "storage/jet/jet_errors.h"
#include "storage/jet_timetable_reader.h"
#include "storage/record_fields.h"

namespace quorvan {

class Prompt;

namespace jet_load {

// A table of one timeslice code per row.
struct TimesliceRow {
    Timeslice ts;
};

}  // namespace jet_load

template <>
struct RecordFields<jet_load::TimesliceRow> {
    static constexpr RecordField<jet_load::TimesliceRow> kFields[] = {{"ts", &jet_load::TimesliceRow::ts}};
};

namespace jet_load {

// The rows' cells into a cell set, as inserting them one by one would (the first cell of a code kept).
inline void AssignCells(TimesliceSet& set, QList<TimesliceRow> rows) {
    QList<Timeslice> cells;
    cells.reserve(rows.size());
    for (const TimesliceRow& row : rows) cells.append(row.ts);
    set.Assign(std::move(cells));
}

// One row of a table, read by column name. A column the table does not have is the load's failure:
// the first such column is kept as the row's error and its value reads as null.
class Row {
  public:
    Row(const JetTable& table, const std::vector<CellValue>& values) : table_(table), values_(values) {}

    CellValue Value(const char* column);
    QString Text(const char* column);  // without C1 control characters
    const JetError& Error() const { return error_; }

    // Fills the record's members from the columns its field table names, in the table's order; false
    // when a column was missing (the error names the first missing column).
    template <class R>
    bool Fill(R& record, FieldSpan<R> fields = FieldsOf<R>()) {
        for (const RecordField<R>& f : fields) {
            if (f.JetName() != nullptr) Read(record, f);
        }
        return !failed_;
    }

  private:
    template <class R>
    void Read(R& record, const RecordField<R>& f);

    const JetTable& table_;
    const std::vector<CellValue>& values_;
    bool failed_ = false;
    JetError error_;
};

// The conversions of the database interface's values.
QString ToText(const CellValue& value);
int32_t ToInt(const CellValue& value);
double ToReal(const CellValue& value);
OleDate ToDate(const CellValue& value);
QString ToTrimmed(const QString& text);
// Texts compare as the database engine compares them: without regard to case.
bool SameText(const QString& a, const QString& b);
// A key under which texts the same to SameText fall together (others may share it too).
QString TextKey(const QString& text);

template <class R>
void Row::Read(R& record, const RecordField<R>& f) {
    const char* column = f.JetName();
    const FieldMember<R>& m = f.member;
    switch (m.type) {
        case FieldType::kText: {
            const QString text = Text(column);
            record.*m.text = f.conv == JetConv::kTrimmed ? ToTrimmed(text) : text;
            break;
        }
        case FieldType::kInt32:
            record.*m.int32 = ToInt(Value(column));
            break;
        case FieldType::kDouble: {
            const CellValue v = Value(column);
            record.*m.real = f.conv == JetConv::kReadAsInt ? ToInt(v) : ToReal(v);
            break;
        }
        case FieldType::kDate:
            record.*m.date = ToDate(Value(column));
            break;
        case FieldType::kTimeslice:
            record.*m.ts = Timeslice::FromCode(ToInt(Value(column)));
            break;
    }
}

// The loading of the 52 tables, in three groups, over one database and one document.
class Loader {
  public:
    Loader(const JetDatabase& db, CCourseDoc& doc, Prompt* prompt)
        : db_(db),
          doc_(doc),
          prompt_(prompt),
          saved_(doc.MutableSaved().tables),
          current_(doc.MutableCurrent().tables) {}

    bool Run() { return LoadSchoolAndBaseData() && LoadCourses() && LoadConstraintsAndTerm(); }

    // The three groups, each in its own source.
    bool LoadSchoolAndBaseData();
    bool LoadCourses();
    bool LoadConstraintsAndTerm();

  private:
    // Shows the error box; the load then stops.
    bool Fail(const JetError& error);
    // The table "SELECT * FROM <table>" reads, or null after the error box.
    const JetTable* Query(const char* table);

    // Reads every row of the table into a default record filled from its columns and hands it to
    // `take`. False after the error box when the table or a column is missing.
    template <class R, class Take>
    bool ReadTable(const char* table, Take take) {
        const JetTable* rows = Query(table);
        if (rows == nullptr) return false;
        for (const std::vector<CellValue>& values : rows->rows) {
            Row row(*rows, values);
            R record;
            if (!row.Fill(record)) return Fail(row.Error());
            take(record);
        }
        return true;
    }

    // A table read whole, each row amended by `amend`, and handed at once to its baseline member's Assign,
    // which keeps what inserting the rows one by one would and sorts each order once; then copied whole
    // to the current data.
    template <class R, class T, class Amend>
    bool ReadSortedOnce(const char* table, T DocTables::*member, Amend amend) {
        return ReadAtOnce<R>(table, member, [&](T& target, QList<R> rows) {
            for (R& r : rows) amend(r);
            target.Assign(std::move(rows));
        });
    }
    // A table read whole and handed at once to `assign(baselineMember, rows)`, which fills the member
    // as inserting the rows one by one would, sorting once (after a failed row, with the rows read
    // before it); then copied whole to the current data.
    template <class R, class T, class Assign>
    bool ReadAtOnce(const char* table, T DocTables::*member, Assign assign) {
        QList<R> rows;
        const bool read = ReadTable<R>(table, [&](R r) { rows.append(std::move(r)); });
        assign(saved_.*member, std::move(rows));
        if (read) CopyToCurrent(member);
        return read;
    }
    template <class R, class T>
    bool ReadSortedOnce(const char* table, T DocTables::*member) {
        return ReadSortedOnce<R>(table, member, [](R&) {});
    }

    // A table keyed by grade: all rows are read first, then each row is inserted once per class of its
    // grade, in the class table's grade order, with the class id in its grade field.
    template <class R, class Insert>
    bool ReadExpanded(const char* table, QString R::*grade, Insert insert) {
        std::vector<R> rows;
        if (!ReadTable<R>(table, [&](const R& r) { rows.push_back(r); })) return false;
        for (R& r : rows) {
            const int first = saved_.BanjiInfo.LowerBoundByGrade(r.*grade);
            if (first < 0) continue;
            const int last = saved_.BanjiInfo.UpperBoundByGrade(r.*grade);
            for (int i = first; i <= last; ++i) {
                r.*grade = saved_.BanjiInfo.GetByGradeAt(i).id;
                insert(r);
            }
        }
        return true;
    }

    // The rows of a table by the case-folded text of their column "id", each id's rows in the table's
    // order: built once, on the first course.
    struct RowsById {
        const JetTable* table = nullptr;
        int idColumn = -1;
        QHash<QString, QList<qsizetype>> rows;
    };

    // The rows of the table whose column "id" holds the course id, as a query with the id bound as a
    // text parameter selects them, each read into a record appended to `out` in the table's order.
    template <class R>
    bool ReadCourseRows(const char* table, RowsById& index, const QString& id, QList<R>& out) {
        if (index.table == nullptr) {
            const JetTable* rows = Query(table);
            if (rows == nullptr) return false;
            const int idColumn = rows->FindColumn(QStringLiteral("id"));
            if (idColumn < 0) return Fail(jet_errors::NoParameterValue(rows->name, QStringLiteral("id")));
            for (qsizetype i = 0; i < static_cast<qsizetype>(rows->rows.size()); ++i) {
                const std::vector<CellValue>& values = rows->rows[i];
                if (idColumn < static_cast<int>(values.size()))
                    index.rows[TextKey(ToText(values[idColumn]))].append(i);
            }
            index.table = rows;
            index.idColumn = idColumn;
        }
        for (qsizetype i : index.rows.value(TextKey(id))) {
            const std::vector<CellValue>& values = index.table->rows[i];
            if (!SameText(ToText(values[index.idColumn]), id)) continue;
            Row row(*index.table, values);
            R record;
            if (!row.Fill(record)) return Fail(row.Error());
            out.append(record);
        }
        return true;
    }

    // A table keyed by grade, expanded into its baseline member as the member's Insert of each record in
    // turn would fill it (its Assign, sorting once), then copied.
    template <class R, class T>
    bool ReadExpandedInto(const char* table, QString R::*grade, T DocTables::*member) {
        QList<R> expanded;
        const bool read = ReadExpanded<R>(table, grade, [&](const R& r) { expanded.append(r); });
        (saved_.*member).Assign(std::move(expanded));
        if (read) CopyToCurrent(member);
        return read;
    }

    // The baseline's table becomes the current data's.
    template <class T>
    void CopyToCurrent(T DocTables::*table) {
        current_.*table = saved_.*table;
    }

    bool LoadCombinedCourses();
    bool LoadLessons();

    const JetDatabase& db_;
    CCourseDoc& doc_;
    Prompt* prompt_ = nullptr;
    DocTables& saved_;
    DocTables& current_;
};

}  // namespace jet_load
}  // namespace quorvan

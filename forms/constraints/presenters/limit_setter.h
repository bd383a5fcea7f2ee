#pragma once
// The one way the limit forms write: a value set over a selection. Each chosen key (a class and subject,
// or a teacher, at a place) gets the shown values: a limit replaces the stored record or is added, no
// limit removes the stored record. Values the form does not show (the evening maximum) stay as the
// record holds them, and a new record gets 0 for them. Every edit is made without its own
// announcement; afterwards each kind of change that happened is announced once, additions, deletions,
// modifications in that order, with the form as sender.
//
// Beside it the record list all those forms share: one row per record, keyed by the record's own key
// (so a row never stands for another record), sorted by a clicked column, the first click ascending and
// ties keeping their order, and the delete of the chosen rows, each looked up again by its key.
//
// `Traits` describes one table:
//   using Record;
//   static constexpr LimitHints kHints;
//   static const auto& Table(const CCourseDoc&);       // the current table, with Items()
//   static int Find(const CCourseDoc&, const Record&);  // the index of the record with that key, -1
//   static QString Key(const Record&);                   // the row key
//   static void Show(Record&, const QList<int>&);        // the shown values into the record
//   static QList<int> Shown(const Record&);              // the shown values of a record
//   static bool NoLimit(const Record&);                  // every value 0, hidden ones included
//   static void Add / Delete / Modify(CCourseDoc&, const Record&);   // without announcement
//   static FormRow Row(const CCourseDoc&, const Record&);             // cells and sort keys, no key

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <initializer_list>

#include "document/course_doc.h"
#include "forms/basic/presenters/basic_form.h"
#include "platform/prompt.h"

namespace quorvan {

struct LimitHints {
    int added = 0;
    int deleted = 0;
    int modified = 0;
};

// What one "设置" changed.
struct LimitWrites {
    bool added = false;
    bool deleted = false;
    bool modified = false;
    bool Any() const { return added || deleted || modified; }
    // Each kind that happened once: additions, deletions, modifications.
    void Announce(const CCourseDoc& doc, const LimitHints& hints, const void* sender) const;
};

// A row key made of the record's key fields.
QString LimitRowKey(std::initializer_list<QString> parts);

// The notice of a delete with no row chosen.
QString NoRowChosenText();

template <class Traits>
struct LimitTable {
    using Record = typename Traits::Record;

    // Sets the values on every key, then announces what changed.
    static LimitWrites Write(CCourseDoc& doc, const QList<Record>& keys, const QList<int>& values,
                             const void* sender) {
        LimitWrites writes;
        for (const Record& key : keys) {
            const int at = Traits::Find(doc, key);
            Record record = at >= 0 ? Traits::Table(doc).GetAt(at) : key;
            Traits::Show(record, values);
            if (!Traits::NoLimit(record)) {
                if (at >= 0) {
                    Traits::Modify(doc, record);
                    writes.modified = true;
                } else {
                    Traits::Add(doc, record);
                    writes.added = true;
                }
            } else if (at >= 0) {
                Traits::Delete(doc, record);
                writes.deleted = true;
            }
        }
        writes.Announce(doc, Traits::kHints, sender);
        return writes;
    }

    // The shown values of the record with the key; zeros when there is none.
    static QList<int> ShownOf(const CCourseDoc& doc, const Record& key) {
        const int at = Traits::Find(doc, key);
        return Traits::Shown(at >= 0 ? Traits::Table(doc).GetAt(at) : Record{});
    }

    static QList<FormRow> Rows(const CCourseDoc& doc) {
        QList<FormRow> rows;
        const auto& items = Traits::Table(doc).Items();
        rows.reserve(items.size());
        for (const Record& record : items) {
            FormRow row = Traits::Row(doc, record);
            row.key = Traits::Key(record);
            rows.append(std::move(row));
        }
        return rows;
    }

    // "删除": the records of the chosen rows that are still stored, then the delete hint once (no
    // sender). With no row chosen, the notice and nothing else.
    static bool DeleteRows(CCourseDoc& doc, const QStringList& rowKeys, Prompt& prompt) {
        if (rowKeys.isEmpty()) {
            prompt.Message(NoRowChosenText(), QString());
            return false;
        }
        const QSet<QString> chosen(rowKeys.begin(), rowKeys.end());
        QList<Record> doomed;
        for (const Record& record : Traits::Table(doc).Items()) {
            if (chosen.contains(Traits::Key(record))) doomed.append(record);
        }
        for (const Record& record : doomed) Traits::Delete(doc, record);
        if (!doomed.isEmpty()) doc.UpdateAllViews(Traits::kHints.deleted);
        return !doomed.isEmpty();
    }
};

// The record list of a form: its rows as shown and the shared sort direction.
class LimitRecordList {
  public:
    const QList<FormRow>& Rows() const { return rows_; }
    void SetRows(QList<FormRow> rows) { rows_ = std::move(rows); }
    // Sorts by the column's sort kind; a column the form has not is ignored.
    void SortBy(int column, const QList<FormColumn>& columns);

  private:
    QList<FormRow> rows_;
    ColumnSorter sorter_;
};

}  // namespace quorvan

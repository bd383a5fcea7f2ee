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
#include "forms/constraints/presenters/limit_place.h"
#include "platform/prompt.h"

namespace quorvan {

struct LimitHints {
    int added = 0;
    int deleted = 0;
    int modified = 0;
    // One of the table's own three hints.
    constexpr bool Owns(int hint) const { return hint == added || hint == deleted || hint == modified; }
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

// A number cell, sorted as a number.
void AddLimitNumber(FormRow& row, int value);
// A part-of-day cell, sorted by the part.
void AddLimitPart(FormRow& row, int part);
// A weekday cell, sorted by the day's place in the week (empty and first when the day is gone).
void AddLimitDay(FormRow& row, const CCourseDoc& doc, int day);

// The shown values of the per-day tables: the whole day, the morning and the afternoon; the evening
// maximum is not shown.
template <class R>
struct DayLimitValues {
    static void Show(R& r, const QList<int>& v) {
        r.DayNum = v.value(0);
        r.morNum = v.value(1);
        r.aftNum = v.value(2);
    }
    static QList<int> Shown(const R& r) { return {r.DayNum, r.morNum, r.aftNum}; }
    static bool NoLimit(const R& r) { return !r.DayNum && !r.morNum && !r.aftNum && !r.eveNum; }
};

// The shown value of the tables holding one number.
template <class R>
struct OneLimitValue {
    static void Show(R& r, const QList<int>& v) { r.num = v.value(0); }
    static QList<int> Shown(const R& r) { return {r.num}; }
    static bool NoLimit(const R& r) { return r.num == 0; }
};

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

// What every limit form has, whatever it chooses its keys from: its title, help lines, place, columns and
// hints, and the record list with its sorting and deleting.
class LimitForm {
  public:
    LimitForm(CCourseDoc& doc, Prompt& prompt) : doc_(doc), prompt_(prompt) {}
    virtual ~LimitForm() = default;
    LimitForm(const LimitForm&) = delete;
    LimitForm& operator=(const LimitForm&) = delete;

    virtual QString Title() const = 0;
    virtual QStringList HelpLines() const = 0;
    virtual LimitPlaceKind PlaceKind() const = 0;
    virtual QList<FormColumn> Columns() const = 0;
    virtual LimitHints Hints() const = 0;

    // "删除" of the chosen rows.
    bool DeleteRows(const QStringList& rowKeys) { return Delete(rowKeys); }

    const QList<FormRow>& Rows() const { return list_.Rows(); }
    void Refill() { list_.SetRows(BuildRows()); }
    void SortBy(int column) { list_.SortBy(column, Columns()); }

    CCourseDoc& Doc() const { return doc_; }

  protected:
    virtual bool Delete(const QStringList& rowKeys) = 0;
    virtual QList<FormRow> BuildRows() const = 0;

    CCourseDoc& doc_;
    Prompt& prompt_;

  private:
    LimitRecordList list_;
};

// The part of a limit form `Traits` decides (see LimitTable), over a form kind `Base` made from LimitForm.
template <class Base, class Traits>
class LimitFormOf : public Base {
  public:
    using Base::Base;
    QString Title() const override { return Traits::Title(); }
    QStringList HelpLines() const override { return Traits::HelpLines(); }
    LimitPlaceKind PlaceKind() const override { return Traits::kPlace; }
    QList<FormColumn> Columns() const override { return Traits::Columns(); }
    LimitHints Hints() const override { return Traits::kHints; }

  protected:
    bool Delete(const QStringList& rowKeys) override {
        return LimitTable<Traits>::DeleteRows(this->doc_, rowKeys, this->prompt_);
    }
    QList<FormRow> BuildRows() const override { return LimitTable<Traits>::Rows(this->doc_); }
};

}  // namespace quorvan

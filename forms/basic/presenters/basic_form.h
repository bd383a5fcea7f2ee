#pragma once
// What every base-data form shares, without a window: the list's columns and rows (keyed by record id),
// sorting by a clicked column, the hints that refill the list or a selection box, allocation of new ids,
// the cleaning of typed names, the data exchange of number boxes and the questions and notices of the
// commands, asked through a Prompt. Each form derives one presenter and adds its own commands; its
// window (or the command line) binds edit boxes and buttons to them.

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>

#include "model/form_rows.h"
#include "model/text_util.h"
#include "platform/prompt.h"

namespace quorvan {

class CCourseDoc;

// A three-digit id: "00" + n below 10, "0" + n below 100, else n.
QString ThreeDigitId(int n);
// The number of a class within its grade or of a room within its kind: "0" + n below 10, else n.
QString MemberNumber(int n);
// The first of "000" to the padded `last` that `taken` refuses; empty when every candidate is taken.
QString AllocateId(int last, const std::function<bool(const QString&)>& taken);

// The integer at the start of a text (blanks skipped, optional sign); 0 when none.
long long LeadingInteger(const QString& text);

// The data exchange of a number box: the typed value, or, when the text is no number, the previous
// value after the framework's notice ("请输入一个整数。" / "请输入一个数字。").
int ExchangeInt(const QString& text, int previous, Prompt& prompt);
double ExchangeDouble(const QString& text, double previous, Prompt& prompt);
// The same exchange for a command that stops when a box holds no integer: false after the notice,
// `value` unchanged.
bool ReadIntBox(const QString& text, int& value, Prompt& prompt);
// The same for a box of a number: false after "请输入一个数字。", `value` unchanged.
bool ReadDoubleBox(const QString& text, double& value, Prompt& prompt);

// How a column sorts: ids and integers by their numeric value, real numbers by their decimal value,
// texts by their pinyin (ordinal).
enum class SortKind { kNumber, kDecimal, kPinyin };

struct FormColumn {
    QString heading;
    int width = 100;
    SortKind sort = SortKind::kPinyin;
};

// Orders the rows by a column, stable: equal keys keep the rows' current order.
void SortRows(QList<FormRow>& rows, int column, SortKind kind, bool descending);

// Whether a record's full name matches a list filter: the initials of its pinyin (lower case, cut to
// the filter's length) equal the filter, or the name contains it. An empty filter matches every name.
bool MatchesNameFilter(const QString& fullName, const QString& filter);

// One entry of a selection box: the record's id and the text shown.
struct BoxEntry {
    QString id;
    QString text;
};

// A column sort state kept for the whole run by the forms that share it: a click on the column sorted
// last reverses the direction, a click on another column sorts that one descending.
struct SharedColumnSort {
    int column = 0;
    bool descending = false;
    // Records the click; true when the column is now to be sorted descending.
    bool Click(int clicked) {
        descending = clicked == column ? !descending : true;
        column = clicked;
        return descending;
    }
};

// The sort order of a form's list: the direction flag starts at "descending" and is inverted before
// every sort, so the first click sorts ascending, the next descending, whichever column was clicked.
// Sorts are stable; equal keys keep the rows' current order.
class ColumnSorter {
  public:
    void Sort(QList<FormRow>& rows, int column, SortKind kind);
    bool Ascending() const { return !descending_; }

  private:
    bool descending_ = true;
};

class BasicFormPresenter {
  public:
    BasicFormPresenter(CCourseDoc& doc, Prompt& prompt);
    virtual ~BasicFormPresenter() = default;
    BasicFormPresenter(const BasicFormPresenter&) = delete;
    BasicFormPresenter& operator=(const BasicFormPresenter&) = delete;

    CCourseDoc& Doc() const { return doc_; }
    Prompt& GetPrompt() const { return prompt_; }

    virtual QString Title() const = 0;
    virtual QList<FormColumn> Columns() const = 0;

    // The rows as the list shows them: rebuilt by Refill, reordered by SortBy.
    const QList<FormRow>& Rows() const { return rows_; }
    void Refill() { rows_ = BuildRows(); }
    // Sorts by the column when the form sorts by column (see SortsByColumn).
    virtual void SortBy(int column);
    virtual bool SortsByColumn() const { return true; }
    // The row showing the record, -1 when none.
    int RowOf(const QString& key) const;

    // Hints after which the list is rebuilt, and those after which the form's selection boxes are.
    virtual bool RefillsListOn(int hint) const = 0;
    virtual bool RefillsBoxesOn(int) const { return false; }

  protected:
    virtual QList<FormRow> BuildRows() const = 0;
    QList<FormRow>& MutableRows() { return rows_; }

    // A question captioned "提示" with Yes and No: true on Yes.
    bool Ask(const QString& text) const;
    // The deletion warning: caption "警告", exclamation icon, Yes and No; true on Yes.
    bool Warn(const QString& text) const;
    // A notice with an OK button under the program's title.
    void Tell(const QString& text) const;
    // Modify's rule: exactly one selected row, else the form's notice; the one key through `key`.
    bool RequireOne(const QStringList& selected, const QString& none, const QString& several,
                    QString& key) const;

  private:
    CCourseDoc& doc_;
    Prompt& prompt_;
    QList<FormRow> rows_;
    ColumnSorter sorter_;
};

}  // namespace quorvan

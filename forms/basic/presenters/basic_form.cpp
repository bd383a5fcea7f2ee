/*
 * Gathers the helpers that every base-data form shares: id padding and allocation, reading
 * integers and numbers from edit boxes with a warning when the text does not parse, stable sorting
 * of rows by a column's kind, and name filtering by pinyin initials. BasicFormPresenter holds the
 * document, the prompt, the current rows and a ColumnSorter. Refill rebuilds the rows through the
 * derived form's BuildRows, SortBy reorders them in place, and Ask, Warn and Tell send every
 * question and notice through the Prompt.
 */
#include "forms/basic/presenters/basic_form.h"

#include <algorithm>
#include <numeric>

#include "model/hanzi_table.h"
#include "model/text_util.h"
#include "platform/finite_number.h"

namespace quorvan {

// For example 7 gives "007", 42 gives "042" and 1234 gives "1234", since nothing is cut above
// three digits.
QString ThreeDigitId(int n) {
    if (n < 10) return QStringLiteral("00") + QString::number(n);
    if (n < 100) return QStringLiteral("0") + QString::number(n);
    return QString::number(n);
}

QString MemberNumber(int n) { return n < 10 ? QStringLiteral("0") + QString::number(n) : QString::number(n); }

// Scanning upward from 0 reuses the lowest free id first: with last = 5 and "000" and "001" taken,
// the result is "002". A negative last tests nothing and gives an empty id.
QString AllocateId(int last, const std::function<bool(const QString&)>& taken) {
    for (int n = 0; n <= last; ++n) {
        const QString id = ThreeDigitId(n);
        if (!taken(id)) return id;
    }
    return QString();
}

long long LeadingInteger(const QString& text) {
    int i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) negative = text[i++] == u'-';
    long long value = 0;
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
        // Digits stop adding once the value reaches 10^17, so a long run of digits cannot overflow
        // long long, though every digit is still consumed; " -42abc" gives -42.
        if (value < 100000000000000000LL) value = value * 10 + (text[i].unicode() - u'0');
    }
    return negative ? -value : value;
}

int ExchangeInt(const QString& text, int previous, Prompt& prompt) {
    bool ok = false;
    // toInt refuses empty text, fractions and values outside int, and each of these keeps the
    // previous value.
    const int value = Trimmed(text).toInt(&ok);
    if (ok) return value;
    prompt.Message(QStringLiteral("请输入一个整数。"), QString(), PromptIcon::kWarning);
    return previous;
}

bool ReadIntBox(const QString& text, int& value, Prompt& prompt) {
    bool ok = false;
    const int typed = Trimmed(text).toInt(&ok);
    if (ok) {
        value = typed;
    } else {
        // Parses the same text again only to raise the notice; it fails again, so `value` is given
        // back its own previous value.
        value = ExchangeInt(text, value, prompt);
    }
    return ok;
}

double ExchangeDouble(const QString& text, double previous, Prompt& prompt) {
    if (const std::optional<double> value = FiniteNumber(Trimmed(text))) return *value;
    prompt.Message(QStringLiteral("请输入一个数字。"), QString(), PromptIcon::kWarning);
    return previous;
}

bool ReadDoubleBox(const QString& text, double& value, Prompt& prompt) {
    if (const std::optional<double> typed = FiniteNumber(Trimmed(text))) {
        value = *typed;
        return true;
    }
    value = ExchangeDouble(text, value, prompt);  // the notice; the value stays
    return false;
}

void SortRows(QList<FormRow>& rows, int column, SortKind kind, bool descending) {
    // Each row's key once, not at every comparison.
    QList<double> numbers;
    QStringList texts;
    for (const FormRow& row : rows) {
        const QString& key = row.SortKey(column);
        if (kind == SortKind::kNumber) {
            numbers << static_cast<double>(LeadingInteger(key));
        } else if (kind == SortKind::kDecimal) {
            // A decimal key that does not parse counts as 0.
            numbers << Trimmed(key).toDouble();
        } else {
            texts << StringToPinyin(key);
        }
    }
    // Sorting positions rather than rows keeps both key lists lined up with the original rows;
    // each row is moved once, at the end, into its sorted place.
    std::vector<int> order(rows.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        // c is -1, 0 or 1; with equal keys both directions return false, so stable_sort leaves
        // those rows in their current order.
        const int c = kind == SortKind::kPinyin ? CompareOrdinal(texts[a], texts[b])
                                                : (numbers[a] < numbers[b] ? -1 : numbers[a] > numbers[b]);
        return descending ? c > 0 : c < 0;
    });
    QList<FormRow> sorted;
    sorted.reserve(rows.size());
    for (int at : order) sorted << std::move(rows[at]);
    rows = std::move(sorted);
}

bool MatchesNameFilter(const QString& fullName, const QString& filter) {
    if (filter.isEmpty()) return true;
    // The initials are lower-cased but the filter is compared as given, so an upper-case filter
    // can match only through contains.
    return StringToInitials(fullName).toLower().left(filter.size()) == filter || fullName.contains(filter);
}

void ColumnSorter::Sort(QList<FormRow>& rows, int column, SortKind kind) {
    // The flag is flipped before sorting; since it starts true, the first sort of any column is
    // ascending.
    descending_ = !descending_;
    SortRows(rows, column, kind, descending_);
}

BasicFormPresenter::BasicFormPresenter(CCourseDoc& doc, Prompt& prompt) : doc_(doc), prompt_(prompt) {}

void BasicFormPresenter::SortBy(int column) {
    const QList<FormColumn> columns = Columns();
    // A form that does not sort by column, or a column outside the headings, leaves the rows as
    // they are.
    if (!SortsByColumn() || column < 0 || column >= columns.size()) return;
    sorter_.Sort(rows_, column, columns[column].sort);
}

int BasicFormPresenter::RowOf(const QString& key) const {
    // A linear scan that returns the first row whose key matches.
    for (int i = 0; i < rows_.size(); ++i) {
        if (rows_[i].key == key) return i;
    }
    return -1;
}

bool BasicFormPresenter::Ask(const QString& text) const {
    return prompt_.Question(text, QStringLiteral("提示")) == PromptAnswer::kYes;
}

bool BasicFormPresenter::Warn(const QString& text) const {
    return prompt_.Question(text, QStringLiteral("警告"), PromptButtons::kYesNo, PromptIcon::kWarning) ==
           PromptAnswer::kYes;
}

void BasicFormPresenter::Tell(const QString& text) const { prompt_.Message(text, QString()); }

bool BasicFormPresenter::RequireOne(const QStringList& selected, const QString& none, const QString& several,
                                    QString& key) const {
    // An empty selection gets the `none` notice and more than one gets `several`; `key` is set
    // only when the call succeeds.
    if (selected.isEmpty()) {
        Tell(none);
        return false;
    }
    if (selected.size() > 1) {
        Tell(several);
        return false;
    }
    key = selected.first();
    return true;
}

}  // namespace quorvan

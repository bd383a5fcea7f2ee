#pragma once
// The period-time form ("课节信息管理"): the periods of one part of day with their titles and clock
// times; periods are added, changed and deleted one by one, and all periods of the part of day can be
// moved earlier or later by a number of minutes.

#include "document/view_hints.h"
#include "forms/basic/presenters/basic_form.h"
#include "model/kejie_info_table.h"

namespace quorvan {

class KejieFormPresenter : public BasicFormPresenter {
  public:
    using BasicFormPresenter::BasicFormPresenter;

    QString Title() const override { return QStringLiteral("课节信息管理"); }
    QList<FormColumn> Columns() const override;
    bool SortsByColumn() const override { return false; }
    bool RefillsListOn(int hint) const override {
        return hint >= kHintHintKejieAdded && hint <= kHintHintKejieModified;
    }

    // The part of day shown, -1 for none (the list is then empty).
    void SetPart(int part) { part_ = part; }
    int Part() const { return part_; }
    // The stored period of the row (keyed by its period number).
    jgkejie_info PeriodOf(const QString& key) const;

    // A clock time as the pickers give it: that hour and minute on a fixed date, seconds 0.
    static OleDate ClockTime(int hour, int minute);
    // The length of a period in minutes, whole days dropped; negative when the end lies before the start.
    static int LengthMinutes(const OleDate& start, const OleDate& end);

    bool Add(int period, const QString& title, const OleDate& start, const OleDate& end);
    bool Modify(const QStringList& selected, const QString& title, const OleDate& start, const OleDate& end);
    void Delete(const QStringList& selected);
    // Moves every period of the part of day by `minutes` (earlier: subtracted).
    bool Shift(int minutes, bool earlier);

  protected:
    QList<FormRow> BuildRows() const override;

  private:
    int part_ = -1;
};

}  // namespace quorvan

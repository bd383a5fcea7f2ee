#pragma once
// What the windows of the limit forms share: the place boxes (a weekday with "每天一致", a part of day
// and its periods, or a part of day alone), the number boxes with their arrows (bounded to the form's
// range, wrapping where the form says; a typed number is taken as typed), the record list with its
// sortable columns, and the help lines. Every control is named by its id.

#include <QList>
#include <QString>
#include <QStringList>
#include <utility>

#include "controls/zov_form_view.h"
#include "forms/basic/presenters/basic_form.h"
#include "forms/constraints/presenters/limit_place.h"

class QComboBox;
class QGridLayout;
class QLineEdit;
class QSpinBox;
class QVBoxLayout;

namespace quorvan {

class CCourseDoc;
class CZovButton;
class CZovListCtrl;
class Prompt;

// A number box of a form: the label, the box, its arrows and the unit label after it (0 when none).
struct LimitBoxSetup {
    int labelId = 0;
    const char16_t* label = u"";
    int editId = 0;
    int spinId = 0;
    int minimum = 0;
    int maximum = 10;
    bool wraps = false;
    int unitId = 0;
    bool digitsOnly = false;  // only digits can be typed
};

// The ids of a form's place boxes and their labels.
struct LimitPlaceIds {
    int dayLabel = 1006;
    int day = 1082;
    int partLabel = 1086;
    int part = 1053;
    int periodLabel = 1088;
    int period = 1054;
};

class LimitFormView : public CZovFormView {
    Q_OBJECT

  public:
    ~LimitFormView() override;

    QComboBox* WeekdayBox() const { return weekday_; }
    QComboBox* PartBox() const { return part_; }
    QComboBox* PeriodBox() const { return period_; }
    CZovListCtrl* RecordList() const { return records_; }
    // Whether a refill of the record list waits for the next turn of the event loop.
    bool RecordsPending() const { return recordsPending_; }

  protected:
    LimitFormView(CCourseDoc& doc, Prompt* prompt, QWidget* parent);

    // The place boxes of the kind, in the grid's row from `column` on.
    void AddPlaceBoxes(QGridLayout* grid, int row, LimitPlaceKind kind, const LimitPlaceIds& ids,
                       const QString& periodLabel);
    void AddValueBox(QGridLayout* grid, int row, const LimitBoxSetup& box);
    CZovListCtrl* AddRecordList(int id, const QList<FormColumn>& columns);
    // "设置" and "删除" in the fields' row `row`, the fields into `right`, then the divider lines around
    // the two help lines and the record list below them. Returns the two buttons.
    std::pair<CZovButton*, CZovButton*> AddCommandsAndRecords(
        QGridLayout* fields, int row, QVBoxLayout* right, std::pair<int, int> buttonIds,
        const QList<int>& helpIds, const QStringList& help, const QList<FormColumn>& columns);

    void FillWeekdays();
    void FillParts();
    void FillPeriods();
    // The place whose record the boxes show; false when the boxes lack a choice.
    bool ShownPlace(LimitPlace& place) const;
    // The places "设置" writes; none when the boxes lack a choice.
    QList<LimitPlace> ChosenPlaces() const;

    // The values into the boxes; an empty list changes nothing.
    void ShowValues(const QList<int>& values);
    // The boxes as the data exchange reads them, in order, into `values`; the first box without an
    // integer is told ("请输入一个整数。") and gives false: the command stores nothing.
    bool ReadValues(QList<int>& values);

    void ShowRecordRows(const QList<FormRow>& rows);
    // Refills the record list at the next turn of the event loop, once however many of its hints a
    // command announces.
    void ScheduleRecords();
    // Rebuilds the record list from the document now.
    virtual void ShowRecords() = 0;

    CCourseDoc& doc_;
    Prompt& prompt_;
    int observer_ = 0;

  private:
    LimitPlaceKind placeKind_ = LimitPlaceKind::kPart;
    QComboBox* weekday_ = nullptr;
    QComboBox* part_ = nullptr;
    QComboBox* period_ = nullptr;
    QList<QLineEdit*> boxes_;
    QList<QSpinBox*> spins_;
    QList<int> values_;
    CZovListCtrl* records_ = nullptr;
    bool recordsPending_ = false;
};

// A choice box's items (text, number), none chosen; no signal while it fills.
void FillNumberChoices(QComboBox* box, const QList<std::pair<QString, int>>& items);

}  // namespace quorvan

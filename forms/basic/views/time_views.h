/*
 * Declares the views of the period-time and activity-time forms. Each view owns its presenter,
 * returns it through FormPresenter(), and keeps pointers to the boxes its constructor creates.
 */
#pragma once
// The windows of the period-time form and of the research groups' activity-time form.

#include "forms/basic/presenters/jiaoyan_huodong_form.h"
#include "forms/basic/presenters/kejie_form.h"
#include "forms/basic/views/basic_form_view.h"

class QTimeEdit;

namespace quorvan {

class kejie_info_view : public BasicFormView {
    Q_OBJECT

  public:
    explicit kejie_info_view(CCourseDoc& doc, QWidget* parent = nullptr);
    void OnAddPeriod();
    void OnModifyPeriod();
    void OnDeletePeriods();
    void OnShiftEarlier() { Shift(true); }
    void OnShiftLater() { Shift(false); }

  protected:
    void RowSelected(const QString& key) override;

  private:
    // Reads the period and minutes boxes into periodValue_ and leadValue_; false when either box
    // holds no integer.
    bool ReadBoxes();
    void Shift(bool earlier);
    // The picker's hour and minute as a stored time.
    OleDate TimeOf(const QTimeEdit* picker) const;
    BasicFormPresenter& FormPresenter() override { return presenter_; }

    KejieFormPresenter presenter_;
    QComboBox* part_ = nullptr;
    QLineEdit* period_ = nullptr;
    QLineEdit* title_ = nullptr;
    QTimeEdit* start_ = nullptr;
    QTimeEdit* end_ = nullptr;
    QLineEdit* lead_ = nullptr;
    // Starts at 1 to match the period box's first text and its lowest value.
    int periodValue_ = 1;
    // Minutes for the shift commands, matching the box's initial "0".
    int leadValue_ = 0;
};

class jiaoyan_huodong_ts_view : public BasicFormView {
    Q_OBJECT

  public:
    explicit jiaoyan_huodong_ts_view(CCourseDoc& doc, QWidget* parent = nullptr);
    void OnAdd();
    void OnDelete();

  protected:
    void FillBoxes() override;
    // The columns widen to show every group and title whole.
    void ListFilled() override;

  private:
    void FillPeriods();
    // The chosen item's int data, or -1 when nothing is chosen.
    static int Chosen(const QComboBox* box);
    BasicFormPresenter& FormPresenter() override { return presenter_; }

    JiaoyanHuodongFormPresenter presenter_;
    QComboBox* weekday_ = nullptr;
    QComboBox* part_ = nullptr;
    QComboBox* period_ = nullptr;
    QLineEdit* title_ = nullptr;
    // Multi-select list of the groups, each row holding its group id as data.
    CZovListCtrl* groups_ = nullptr;
};

}  // namespace quorvan

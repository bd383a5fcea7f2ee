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
    void Shift(bool earlier);
    OleDate TimeOf(const QTimeEdit* picker) const;

    KejieFormPresenter presenter_;
    QComboBox* part_;
    QLineEdit* period_;
    QLineEdit* title_;
    QTimeEdit* start_;
    QTimeEdit* end_;
    QLineEdit* lead_;
    int periodValue_ = 1;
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

  private:
    void FillPeriods();
    static int Chosen(const QComboBox* box);

    JiaoyanHuodongFormPresenter presenter_;
    QComboBox* weekday_;
    QComboBox* part_;
    QComboBox* period_;
    QLineEdit* title_;
    CZovListCtrl* groups_;
};

}  // namespace quorvan

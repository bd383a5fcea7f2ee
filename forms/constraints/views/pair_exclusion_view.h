#pragma once
// The window of a pair exclusion form ("班级课节互斥", "教师课节互斥"): two member lists with their
// filter boxes, the part of day and the period, "增加" and "删除" over the record list.

#include "controls/zov_form_view.h"
#include "forms/constraints/presenters/pair_exclusion_form.h"

class QComboBox;

namespace quorvan {

class CCourseDoc;
class CZovListBox;
class CZovListCtrl;
class Prompt;

class PairExclusionView : public CZovFormView {
    Q_OBJECT

  public:
    PairExclusionView(CCourseDoc& doc, PairExclusionForm::Members members, QWidget* parent = nullptr,
                      Prompt* prompt = nullptr);
    ~PairExclusionView() override;

    void InitialUpdate();
    PairExclusionForm& Presenter() { return form_; }

    void OnAdd();
    void OnDelete();

  private:
    void OnHint(int hint);
    void FillFilters();
    void FillMembers(int side, const QString& typed = QString());
    void FillPeriods();
    void ShowRecords();

    CCourseDoc& doc_;
    Prompt& prompt_;
    PairExclusionForm form_;
    int observer_ = 0;
    QComboBox* filters_[2];
    CZovListBox* lists_[2];
    QComboBox* part_ = nullptr;
    QComboBox* period_ = nullptr;
    CZovListCtrl* records_ = nullptr;
};

}  // namespace quorvan

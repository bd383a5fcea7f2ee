#pragma once
// The form "人头费范围系数": the head-count range and coefficient edits over the list of ranges, with
// the add, modify and delete buttons.

#include "forms/basic/views/basic_form_view.h"
#include "statistics/presenters/rentoufei_fanwei_form.h"

namespace quorvan {

class rentoufei_fanwei_view : public BasicFormView {
    Q_OBJECT

  public:
    explicit rentoufei_fanwei_view(CCourseDoc& doc, QWidget* parent = nullptr, Prompt* prompt = nullptr);

    void OnAdd();
    void OnModify();
    void OnDelete();

  protected:
    void RowSelected(const QString& key) override;

  private:
    // The edits in their order; the first that holds no number is told and gives false: the command
    // stores nothing.
    bool ReadEdits();
    BasicFormPresenter& FormPresenter() override { return presenter_; }

    RentoufeiFanweiFormPresenter presenter_;
    QLineEdit* min_ = nullptr;
    QLineEdit* max_ = nullptr;
    QLineEdit* xishu_ = nullptr;
    int minValue_ = 0;
    int maxValue_ = 0;
    double xishuValue_ = 0.0;
};

}  // namespace quorvan

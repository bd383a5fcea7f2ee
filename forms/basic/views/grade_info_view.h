#pragma once
// The grade form's window: names, the class count and the check that creates the classes with a grade.

#include "forms/basic/presenters/grade_form.h"
#include "forms/basic/views/kind_views.h"

namespace quorvan {

class CGradeInfoView : public NamedFormView {
    Q_OBJECT

  public:
    explicit CGradeInfoView(CCourseDoc& doc, QWidget* parent = nullptr);

    void OnAdd();
    void OnModify();
    void OnDelete();
    void OnImport();
    void OnExport();

  protected:
    void RowSelected(const QString& key) override;

  private:
    BasicFormPresenter& FormPresenter() override { return presenter_; }
    GradeFormPresenter presenter_;
    QLineEdit* classCount_ = nullptr;
    CZovCheckBox* autoCreate_ = nullptr;
    int count_ = 0;
};

}  // namespace quorvan

#pragma once
// The class form's window: typed or automatic id, names, grade box (by grade id), head count, the
// query filter and the status line.

#include "forms/basic/presenters/class_form.h"
#include "forms/basic/views/basic_form_view.h"

namespace quorvan {

class CBanjiInfoView : public BasicFormView {
    Q_OBJECT

  public:
    explicit CBanjiInfoView(CCourseDoc& doc, QWidget* parent = nullptr);

    void OnAdd();
    void OnModify();
    void OnDelete();
    void OnQuery();
    void OnImport();
    void OnImportModify();
    void OnExport();

  protected:
    void FillBoxes() override;
    void RowSelected(const QString& key) override;
    void ListFilled() override;

  private:
    BasicFormPresenter& FormPresenter() override { return presenter_; }
    ClassFormPresenter presenter_;
    QLineEdit* typedId_ = nullptr;
    CZovCheckBox* autoId_ = nullptr;
    QLineEdit* fullName_ = nullptr;
    QLineEdit* shortName_ = nullptr;
    QComboBox* grades_ = nullptr;
    QLineEdit* headCount_ = nullptr;
    CZovStatic* status_ = nullptr;
    int count_ = 0;
};

}  // namespace quorvan

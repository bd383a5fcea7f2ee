#pragma once
// The subject form's window: typed or automatic id, names, kind box (by kind), coefficient, the query
// filter, the counts line and the sheet exchange.

#include "forms/basic/presenters/subject_form.h"
#include "forms/basic/views/basic_form_view.h"

namespace quorvan {

class CSubjectInfoView : public BasicFormView {
    Q_OBJECT

  public:
    explicit CSubjectInfoView(CCourseDoc& doc, QWidget* parent = nullptr);

    void OnAdd();
    void OnModify();
    void OnDelete();
    void OnQuery();
    void OnImport();
    void OnImportModify();
    void OnExport();

  protected:
    void RowSelected(const QString& key) override;
    void ListFilled() override;

  private:
    int Kind() const;
    BasicFormPresenter& FormPresenter() override { return presenter_; }

    SubjectFormPresenter presenter_;
    QLineEdit* typedId_ = nullptr;
    CZovCheckBox* autoId_ = nullptr;
    QLineEdit* fullName_ = nullptr;
    QLineEdit* shortName_ = nullptr;
    QComboBox* kinds_ = nullptr;
    QLineEdit* coefficient_ = nullptr;
    CZovStatic* status_ = nullptr;
    double coefficientValue_ = 0.0;
};

}  // namespace quorvan

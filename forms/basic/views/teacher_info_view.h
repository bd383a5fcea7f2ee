#pragma once
// The teacher form's window: typed or automatic id, names, base periods, the group, secondary group and
// title boxes (by id), phone, the query filter, the count line and the sheet exchange.

#include "forms/basic/presenters/teacher_form.h"
#include "forms/basic/views/basic_form_view.h"

namespace quorvan {

class CTeacherInfoView : public BasicFormView {
    Q_OBJECT

  public:
    explicit CTeacherInfoView(CCourseDoc& doc, QWidget* parent = nullptr);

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
    TeacherEdits Edits();

    TeacherFormPresenter presenter_;
    QLineEdit* typedId_;
    CZovCheckBox* autoId_;
    QLineEdit* fullName_;
    QLineEdit* shortName_;
    QLineEdit* base_;
    QComboBox* groups_;
    QComboBox* secondGroups_;
    QComboBox* titles_;
    QLineEdit* phone_;
    CZovStatic* status_;
    double baseValue_ = 0.0;
};

}  // namespace quorvan

#pragma once
// The teacher form's window: typed or automatic id, names, base periods, the group, secondary group and
// title boxes (by id), phone, the query filter, the count line and the sheet exchange.

#include <optional>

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
    // The boxes' values; none after "请输入一个数字。" for base periods that are no number, so that
    // nothing is stored then.
    std::optional<TeacherEdits> Edits();
    BasicFormPresenter& FormPresenter() override { return presenter_; }

    TeacherFormPresenter presenter_;
    QLineEdit* typedId_ = nullptr;
    CZovCheckBox* autoId_ = nullptr;
    QLineEdit* fullName_ = nullptr;
    QLineEdit* shortName_ = nullptr;
    QLineEdit* base_ = nullptr;
    QComboBox* groups_ = nullptr;
    QComboBox* secondGroups_ = nullptr;
    QComboBox* titles_ = nullptr;
    QLineEdit* phone_ = nullptr;
    CZovStatic* status_ = nullptr;
    double baseValue_ = 0.0;
};

}  // namespace quorvan

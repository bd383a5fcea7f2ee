#pragma once
// The head-teacher form's window ("班主任设置"): the grade filter and class list, the research-group
// filter and teacher list, the allowance periods and type boxes, the assignments and the sheet
// buttons, every control named by its id.

#include "controls/zov_form_view.h"
#include "forms/assignment/presenters/banzhuren_form.h"

class QComboBox;
class QLineEdit;

namespace quorvan {

class CCourseDoc;
class CZovListBox;
class CZovListCtrl;
class Prompt;

class CBanzhurenView : public CZovFormView {
    Q_OBJECT

  public:
    explicit CBanzhurenView(CCourseDoc& doc, QWidget* parent = nullptr, Prompt* prompt = nullptr);
    ~CBanzhurenView() override;

    void InitialUpdate();
    BanzhurenForm& Presenter() { return form_; }

    void OnAdd();
    void OnModify();
    void OnDelete();
    void OnImport();
    void OnImportModify();
    void OnExport();

  private:
    void OnHint(int hint);
    void FillBanzhurenList();
    void FillFilters();
    void FillBanjiList();
    void FillTeacherList(const QString& typed = QString());
    void FillTypeBox();
    void RowSelected();
    QString SelectedType() const;
    // The periods box; false after "请输入一个数字。" (nothing is then stored).
    bool ReadPeriods();

    CCourseDoc& doc_;
    Prompt& prompt_;
    BanzhurenForm form_;
    int observer_ = 0;
    QComboBox* grades_ = nullptr;
    QComboBox* groups_ = nullptr;
    QComboBox* types_ = nullptr;
    CZovListBox* classes_ = nullptr;
    CZovListBox* teachers_ = nullptr;
    QLineEdit* periodsBox_ = nullptr;
    CZovListCtrl* list_ = nullptr;
    double periods_ = 0.0;
};

}  // namespace quorvan

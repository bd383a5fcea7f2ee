#pragma once
// The class teaching hours form's window ("班级课时设置"): the sheet buttons, the grade filter and class
// list, the subject list with its filter, the room kinds, the periods and coefficient boxes with their
// spins, copy and paste, the entries of the selected classes and of the selected subject, and the
// summary of the first selected class; every control named by its id.

#include <QList>

#include "controls/zov_form_view.h"
#include "forms/assignment/presenters/grade_xuanke_form.h"

class QComboBox;
class QLineEdit;
class QSpinBox;

namespace quorvan {

class CCourseDoc;
class CZovListBox;
class CZovListCtrl;
class Prompt;

class CGradeXuankeView : public CZovFormView {
    Q_OBJECT

  public:
    // Notices go through `prompt` (the program's prompt when null).
    explicit CGradeXuankeView(CCourseDoc& doc, QWidget* parent = nullptr, Prompt* prompt = nullptr);
    ~CGradeXuankeView() override;

    void InitialUpdate();
    GradeXuankeForm& Presenter() { return form_; }

    void OnAdd();
    void OnDelete();
    void OnModify();
    void OnCopy();
    void OnPaste();
    void OnImport();
    void OnExport();
    void OnExport2();
    void OnImport2();
    void OnImport2Modify();

  private:
    void OnHint(int hint);
    void FillGradeCombo();
    void FillBanjiList();
    void FillSubjectList(const QString& typed = QString());
    void FillJiaoshiList();
    void FillBanjiXuankeList();
    void FillSubjectXuankeList();
    void RowSelected();
    QStringList SelectedClasses() const;
    // Reads the periods and coefficient boxes as the form's data exchange does; false, with both kept,
    // after "请输入一个整数。" or "请输入一个数字。" (nothing is then stored).
    bool ReadBoxes();
    void ShowBoxes();

    CCourseDoc& doc_;
    Prompt& prompt_;
    GradeXuankeForm form_;
    int observer_ = 0;
    QComboBox* grades_ = nullptr;
    CZovListBox* classes_ = nullptr;
    QLineEdit* subjectFilter_ = nullptr;
    CZovListBox* subjects_ = nullptr;
    CZovListBox* roomKinds_ = nullptr;
    QLineEdit* periodsBox_ = nullptr;
    QSpinBox* periodsSpin_ = nullptr;
    QLineEdit* coefficientBox_ = nullptr;
    QSpinBox* coefficientSpin_ = nullptr;
    CZovListCtrl* classEntries_ = nullptr;
    CZovListCtrl* subjectEntries_ = nullptr;
    QLineEdit* summary_ = nullptr;
    QList<FormRow> classRows_;
    int periods_ = 0;
    double coefficient_ = 0.0;
};

}  // namespace quorvan

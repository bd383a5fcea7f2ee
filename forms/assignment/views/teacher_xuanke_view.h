#pragma once
// The teacher course assignment form's window ("一般选课"): the research-group filter and teacher list,
// the classes, the subjects they still need, the periods spin, the teacher's and the class's
// assignments, the summary, the sheet popups and the three list dialogs it owns (workload, course
// totals, unassigned class subjects), every control named by its id.

#include <QList>

#include "controls/zov_form_view.h"
#include "forms/assignment/presenters/teacher_xuanke_form.h"

class QComboBox;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QSpinBox;

namespace quorvan {

class CCourseDoc;
class CDisplayAllKecheng;
class CDisplayGongzuoliangDlg;
class CZovCheckBox;
class CZovListBox;
class CZovListCtrl;
class CZovStatic;
class Prompt;
class banji_subject_weixuan_dlg;

class CTeacherXuankeView : public CZovFormView {
    Q_OBJECT

  public:
    // Notices go through `prompt` (the program's prompt when null).
    explicit CTeacherXuankeView(CCourseDoc& doc, QWidget* parent = nullptr, Prompt* prompt = nullptr);
    ~CTeacherXuankeView() override;

    void InitialUpdate();
    TeacherXuankeForm& Presenter() { return form_; }
    CDisplayGongzuoliangDlg* WorkloadDialog() const { return workload_; }
    CDisplayAllKecheng* TotalsDialog() const { return totals_; }
    banji_subject_weixuan_dlg* UnassignedDialog() const { return unassigned_; }

    void OnAdd();
    void OnDeleteTeacherRows();
    void OnDeleteBanjiRows();
    void OnDeleteAll();
    void ToggleWorkload();
    void ToggleTotals();
    void ShowUnassigned(bool shown);
    // The popup entries: exports 50001, 50000, 50003, 50005, 50004; imports 50007, 50006, 50008.
    void RunExport(int command);
    void RunImport(int command);

  private:
    void OnHint(int hint);
    void FillTeacherList(const QString& typed = QString());
    void FillBanjiList();
    void FillJiaoyanzuCombo();
    void FillSubjectList();
    void UpdatePeriods();
    void FillTeacherXuankeList();
    void FillBanjiXuankeList();
    void UpdateSummary();
    void OnUnassignedPicked(const jgGradeXuanke& open);
    void ResetPeriods();
    QString CurrentClass() const;
    void PlaceDialogs();

    CCourseDoc& doc_;
    Prompt& prompt_;
    TeacherXuankeForm form_;
    int observer_ = 0;
    bool workloadShown_ = false;
    bool totalsShown_ = false;
    bool unassignedShown_ = false;
    QComboBox* groups_ = nullptr;
    CZovListBox* teachers_ = nullptr;
    CZovListBox* classes_ = nullptr;
    CZovListBox* subjects_ = nullptr;
    QLineEdit* periodsBox_ = nullptr;
    QSpinBox* periodsSpin_ = nullptr;
    CZovCheckBox* workloadCheck_ = nullptr;
    CZovCheckBox* totalsCheck_ = nullptr;
    CZovCheckBox* unassignedCheck_ = nullptr;
    CZovStatic* teacherCaption_ = nullptr;
    CZovStatic* classCaption_ = nullptr;
    CZovListCtrl* teacherRows_ = nullptr;
    CZovListCtrl* classRows_ = nullptr;
    QPlainTextEdit* summary_ = nullptr;
    QList<FormRow> teacherRowData_;
    QList<FormRow> classRowData_;
    QMenu* exportMenu_ = nullptr;
    QMenu* importMenu_ = nullptr;
    CDisplayGongzuoliangDlg* workload_ = nullptr;
    CDisplayAllKecheng* totals_ = nullptr;
    banji_subject_weixuan_dlg* unassigned_ = nullptr;
};

}  // namespace quorvan

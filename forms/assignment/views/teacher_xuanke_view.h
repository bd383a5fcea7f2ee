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
    QComboBox* groups_;
    CZovListBox* teachers_;
    CZovListBox* classes_;
    CZovListBox* subjects_;
    QLineEdit* periodsBox_;
    QSpinBox* periodsSpin_;
    CZovCheckBox* workloadCheck_;
    CZovCheckBox* totalsCheck_;
    CZovCheckBox* unassignedCheck_;
    CZovStatic* teacherCaption_;
    CZovStatic* classCaption_;
    CZovListCtrl* teacherRows_;
    CZovListCtrl* classRows_;
    QPlainTextEdit* summary_;
    QList<FormRow> teacherRowData_;
    QList<FormRow> classRowData_;
    QMenu* exportMenu_;
    QMenu* importMenu_;
    CDisplayGongzuoliangDlg* workload_;
    CDisplayAllKecheng* totals_;
    banji_subject_weixuan_dlg* unassigned_;
};

}  // namespace quorvan

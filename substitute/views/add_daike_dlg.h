#pragma once
// The modeless dialog "增加代课": the absent teacher with his week grid whose cells the user marks (or
// one lesson typed in custom mode), the substitute candidates with their mini timetable, the date,
// leave type, reason and remark, and the buttons "过滤教师" and "增加代课". Esc and the close box only
// hide it; shown again it keeps every choice. The decisions are the presenters' (daike_items.h).

#include <QDialog>

#include "controls/zov_dialog.h"
#include "grids/guanli_xiaokebiao.h"
#include "substitute/presenters/daike_items.h"

class QComboBox;
class QDateEdit;
class QLineEdit;
class QPlainTextEdit;

namespace quorvan {

class CAddDaikeCourseCtrl;
class CCourseDoc;
class CZovButton;
class CZovCheckBox;
class CZovListBox;
class CZovStatic;
class Prompt;

class CAddDaikeDlg : public CZovDialog {
    Q_OBJECT

  public:
    CAddDaikeDlg(CCourseDoc& doc, Prompt& prompt, QWidget* parent = nullptr);
    ~CAddDaikeDlg() override;

    // Every hint the owning view receives.
    void OnDocUpdate(int hint);

    // The dialog's choices as the add command and the filter read them.
    AddDaikeChoices Choices() const;
    void OnAdd();
    void OnFilterTeachers();
    void OnCustomMode();
    // The absent teacher's week into the grid, every mark cleared; nothing without a selection.
    void GengxinCtrlY();
    void FillAbsentTeacherList(const QString& filter);
    void FillSubstituteList(const QString& filter);
    void ShowSubstituteTimetable();

    CAddDaikeCourseCtrl* Grid() const { return grid_; }
    CZovListBox* AbsentList() const { return absent_; }
    CZovListBox* SubstituteList() const { return candidates_; }
    QComboBox* QingjiaBox() const { return qingjia_; }
    QDateEdit* DateBox() const { return date_; }
    CGuanliXiaokebiao& MiniTables() { return tables_; }
    // Marks the cell of the timeslice as a click would.
    void MarkCell(Timeslice ts);

    // Esc and the close box: hidden, every choice kept.
    void reject() override { hide(); }

  private:
    void FillGroupCombos();
    void FillQingjiaCombo();
    void FillPartCombo();
    void FillPeriodCombo();
    void FillClassCombo();
    void FillSubjectCombo();
    void FillTeacherList(CZovListBox* list, QComboBox* group, const QString& filter);
    void ClearMarks();

    CCourseDoc& doc_;
    Prompt& prompt_;
    CGuanliXiaokebiao tables_;
    CAddDaikeCourseCtrl* grid_;
    CZovCheckBox* custom_;
    QComboBox* class_;
    QComboBox* subject_;
    QComboBox* part_;
    QComboBox* period_;
    QList<QWidget*> customWidgets_;
    QComboBox* absentGroup_;
    CZovListBox* absent_;
    QComboBox* candidateGroup_;
    CZovListBox* candidates_;
    CZovCheckBox* merge_;
    CZovCheckBox* ignore_;
    CZovCheckBox* sameGroup_;
    CZovCheckBox* sameClass_;
    CZovCheckBox* kepai_;
    QDateEdit* date_;
    QComboBox* qingjia_;
    QPlainTextEdit* reason_;
    QLineEdit* remark_;
};

}  // namespace quorvan

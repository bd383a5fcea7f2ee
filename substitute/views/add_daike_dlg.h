#pragma once
// The modeless dialog "增加代课": the absent teacher with his week grid whose cells the user marks (or
// one lesson typed in custom mode), the substitute candidates with their mini timetable, the date,
// leave type, reason and remark, and the buttons "过滤教师" and "增加代课". Esc and the close box only
// hide it; shown again it keeps every choice. The substitute's small timetable is shown only while the
// dialog is. The decisions are the presenters' (daike_items.h).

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

  protected:
    // The substitute's small timetable follows the dialog: hidden with it, shown again with it.
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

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
    CAddDaikeCourseCtrl* grid_ = nullptr;
    CZovCheckBox* custom_ = nullptr;
    QComboBox* class_ = nullptr;
    QComboBox* subject_ = nullptr;
    QComboBox* part_ = nullptr;
    QComboBox* period_ = nullptr;
    QList<QWidget*> customWidgets_;
    QComboBox* absentGroup_ = nullptr;
    CZovListBox* absent_ = nullptr;
    QComboBox* candidateGroup_ = nullptr;
    CZovListBox* candidates_ = nullptr;
    CZovCheckBox* merge_ = nullptr;
    CZovCheckBox* ignore_ = nullptr;
    CZovCheckBox* sameGroup_ = nullptr;
    CZovCheckBox* sameClass_ = nullptr;
    CZovCheckBox* kepai_ = nullptr;
    QDateEdit* date_ = nullptr;
    QComboBox* qingjia_ = nullptr;
    QPlainTextEdit* reason_ = nullptr;
    QLineEdit* remark_ = nullptr;
};

}  // namespace quorvan

#pragma once
// The school form's window: term settings, period counts, the weekday list with its commands, the school
// timeslice grid with its popup menu, and the confirmation that applies everything.

#include <QMenu>
#include <functional>

#include "controls/zov_form_view.h"
#include "forms/basic/presenters/school_form.h"
#include "shell/pending_form_edits.h"

class QComboBox;
class QDateEdit;
class QLineEdit;
class QSpinBox;

namespace quorvan {

class CCourseDoc;
class CSchoolTSCtrl;
class CZovListCtrl;
struct SchoolTSNotify;

class CSchoolInfoView : public CZovFormView, public PendingFormEdits {
    Q_OBJECT

  public:
    explicit CSchoolInfoView(CCourseDoc& doc, QWidget* parent = nullptr);

    void InitialUpdate();
    SchoolFormPresenter& Presenter() { return presenter_; }
    CSchoolTSCtrl* Grid() const { return grid_; }

    void OnAddWeekday();
    void OnDeleteWeekday();
    void OnModifyWeekday();
    void OnMoveUp() { Move(true); }
    void OnMoveDown() { Move(false); }
    void OnImport();
    void OnExport();
    void OnConfirm();
    // Before a save: unconfirmed changes are confirmed first when the user says so.
    bool ReadyToSave() override;
    // The popup commands on a cell.
    void OnSetFixedLesson(const Timeslice& ts);
    void OnCellNotScheduled(const Timeslice& ts);
    void OnCellScheduled(const Timeslice& ts);

  private:
    // What the boxes hold, as the confirmation takes it.
    SchoolEdits CurrentEdits() const;
    // Closes every other form before the confirmation changes the document.
    std::function<void()> CloseOtherForms() const;
    void ShowStoredNames();
    void Move(bool up);
    void OnCellNotify(SchoolTSNotify* record);
    void OnPeriodCountChange();
    void OnDayCountChange();
    void FillDayBox();
    void FillWeekdayList(int selectDay);
    void RefreshCellStates();
    void Rebuild(int selectDay = -1);
    QList<int> SelectedDays() const;

    CCourseDoc& doc_;
    SchoolFormPresenter presenter_;
    QLineEdit* courseName_ = nullptr;
    QLineEdit* schoolName_ = nullptr;
    QLineEdit* schoolShortName_ = nullptr;
    QDateEdit* termStart_ = nullptr;
    QSpinBox* periods_[4];
    QLineEdit* dayCount_ = nullptr;
    QComboBox* dayBox_ = nullptr;
    QLineEdit* dayName_ = nullptr;
    QLineEdit* dayShortName_ = nullptr;
    CZovListCtrl* days_ = nullptr;
    CSchoolTSCtrl* grid_ = nullptr;
    QMenu menu_;
    Timeslice menuCell_;
    bool filling_ = false;
};

}  // namespace quorvan

#pragma once
// The merged-class course form's window (合班课): teacher, subject, class and room-kind lists with their
// filters, the periods, and the teacher's and the school's course lists, every control named by its id.

#include "controls/zov_form_view.h"
#include "forms/coursekinds/presenters/course_exchange.h"
#include "forms/coursekinds/presenters/hebanke_form.h"

class QComboBox;
class QLineEdit;
class QSpinBox;

namespace quorvan {

class CCourseDoc;
class CZovListBox;
class CZovListCtrl;
class CZovStatic;
class Prompt;

class CHebankeView : public CZovFormView {
    Q_OBJECT

  public:
    // Notices go through `prompt` (the program's prompt when null).
    explicit CHebankeView(CCourseDoc& doc, QWidget* parent = nullptr, Prompt* prompt = nullptr);
    ~CHebankeView() override;

    void InitialUpdate();
    HebankeForm& Presenter() { return form_; }

    void OnAdd();
    void OnDelete();

  private:
    void OnHint(int hint);
    void FillGroups();
    void FillTeachers(const QString& typed = QString());
    void FillSubjects(const QString& typed = QString());
    void FillClasses();
    void FillRoomKinds();
    void FillTeacherCourses();
    void ShowSchoolRows();
    void ComputePeriods();
    void ShowPeriods();
    QStringList SelectedClassIds() const;

    CCourseDoc& doc_;
    Prompt& prompt_;
    HebankeForm form_;
    CourseExchange exchange_;
    int observer_ = 0;
    QComboBox* groups_ = nullptr;
    QComboBox* kinds_ = nullptr;
    CZovListBox* teachers_ = nullptr;
    CZovListBox* subjects_ = nullptr;
    CZovListBox* classes_ = nullptr;
    CZovListBox* roomKinds_ = nullptr;
    QLineEdit* periods_ = nullptr;
    QSpinBox* periodSpin_ = nullptr;
    CZovStatic* teacherCaption_ = nullptr;
    CZovListCtrl* teacherCourses_ = nullptr;
    CZovListCtrl* schoolCourses_ = nullptr;
};

}  // namespace quorvan

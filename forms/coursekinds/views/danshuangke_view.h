#pragma once
// The alternate-week course form's window (单双周课): the four pick columns with their filters, the
// buffer of a new course, and the class and whole-school course lists, every control named by its id;
// and the head-count dialog of one stored course (修改单双周课).

#include <functional>

#include "controls/zov_form_view.h"
#include "forms/coursekinds/presenters/course_exchange.h"
#include "forms/coursekinds/presenters/danshuangke_form.h"
#include "forms/coursekinds/views/course_form_widgets.h"

class QLineEdit;
class QSpinBox;

namespace quorvan {

class CCourseDoc;
class CZovListCtrl;
class CZovStatic;
class Prompt;

class danshuangke_xiugai_dlg : public CourseHeadCountDialog {
    Q_OBJECT

  public:
    danshuangke_xiugai_dlg(const CCourseDoc& doc, Prompt& prompt, const jgdanshuangke& course,
                           QWidget* parent = nullptr);
    const jgdanshuangke& Course() const { return editor_.Course(); }
    void OnModify() override;

  private:
    void FillRows();

    DanshuangkeEditor editor_;
};

class CDanshuangkeView : public CZovFormView {
    Q_OBJECT

  public:
    // Questions and notices go through `prompt` (the program's prompt when null); the head-count
    // dialog runs through `editDialog` (modal when null), which answers whether it ended with OK.
    using EditRunner = std::function<bool(danshuangke_xiugai_dlg&)>;
    explicit CDanshuangkeView(CCourseDoc& doc, QWidget* parent = nullptr, Prompt* prompt = nullptr,
                              EditRunner editDialog = nullptr);
    ~CDanshuangkeView() override;

    void InitialUpdate();
    DanshuangkeForm& Presenter() { return form_; }

    void OnAddClasses();
    void OnRemoveClasses();
    void OnAddEntry(int week);
    void OnRemoveEntries();
    void OnStore();
    void OnDelete();
    void OnModify();

  private:
    void OnHint(int hint);
    void FillClasses();
    void FillSubjects(const QString& typed = QString());
    void FillTeachers(const QString& typed = QString());
    void FillRoomKinds();
    void FillGroups();
    void FillClassCourses();
    void ShowSchoolRows();
    void ShowBuffer();
    void ShowPeriods();

    CCourseDoc& doc_;
    Prompt& prompt_;
    EditRunner editDialog_;
    DanshuangkeForm form_;
    CourseExchange exchange_;
    int observer_ = 0;
    CoursePickColumns picks_;
    QLineEdit* periods_ = nullptr;
    QSpinBox* periodSpin_ = nullptr;
    QLineEdit* headCount_ = nullptr;
    CZovListCtrl* bufferedClasses_ = nullptr;
    CZovListCtrl* bufferedEntries_ = nullptr;
    CZovStatic* classCaption_ = nullptr;
    CZovListCtrl* classCourses_ = nullptr;
    CZovListCtrl* schoolCourses_ = nullptr;
};

}  // namespace quorvan

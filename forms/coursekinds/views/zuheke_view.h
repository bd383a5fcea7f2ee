#pragma once
// The combined course form's window (组合课): the four pick columns with their filters, the buffer of
// classes and member courses, and the school's course list, every control named by its id; and the
// member head-count dialog of one stored course (修改组合课课程).

#include <functional>

#include "controls/zov_form_view.h"
#include "forms/coursekinds/presenters/course_exchange.h"
#include "forms/coursekinds/presenters/zuheke_form.h"
#include "forms/coursekinds/views/course_form_widgets.h"

class QLineEdit;
class QSpinBox;

namespace quorvan {

class CCourseDoc;
class CZovListCtrl;
class Prompt;

class zuheke_xiugai_dlg : public CourseHeadCountDialog {
    Q_OBJECT

  public:
    zuheke_xiugai_dlg(const CCourseDoc& doc, Prompt& prompt, const jgzuheke& course,
                      QWidget* parent = nullptr);
    const jgzuheke& Course() const { return editor_.Course(); }
    void OnModify() override;

  private:
    void FillRows();

    ZuhekeEditor editor_;
};

class ZuhekeView : public CZovFormView {
    Q_OBJECT

  public:
    // Notices go through `prompt` (the program's prompt when null); the head-count dialog runs through
    // `editDialog` (modal when null), which answers whether it ended with OK.
    using EditRunner = std::function<bool(zuheke_xiugai_dlg&)>;
    explicit ZuhekeView(CCourseDoc& doc, QWidget* parent = nullptr, Prompt* prompt = nullptr,
                        EditRunner editDialog = nullptr);
    ~ZuhekeView() override;

    void InitialUpdate();

    void OnAddClasses();
    void OnRemoveClasses();
    void OnAddMember();
    void OnRemoveMembers();
    void OnStore();
    void OnDelete();
    void OnModify();

  private:
    void OnHint(int hint);
    void FillClasses();
    void FillSubjects(const QString& typed = QString());
    void FillTeachers(const QString& typed = QString());
    void FillRoomKinds();
    void ShowCourses();
    void ShowBuffer();
    void ShowPeriods();

    CCourseDoc& doc_;
    Prompt& prompt_;
    EditRunner editDialog_;
    ZuhekeForm form_;
    CourseExchange exchange_;
    int observer_ = 0;
    CoursePickColumns picks_;
    QLineEdit* periods_ = nullptr;
    QSpinBox* periodSpin_ = nullptr;
    QLineEdit* headCount_ = nullptr;
    CZovListCtrl* bufferedClasses_ = nullptr;
    CZovListCtrl* bufferedMembers_ = nullptr;
    CZovListCtrl* courses_ = nullptr;
};

}  // namespace quorvan

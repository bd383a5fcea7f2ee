#pragma once
// The alternate-week course form's window (单双周课): the four pick columns with their filters, the
// buffer of a new course, and the class and whole-school course lists, every control named by its id;
// and the head-count dialog of one stored course (修改单双周课).

#include "forms/coursekinds/presenters/danshuangke_form.h"
#include "forms/coursekinds/views/course_buffer_view.h"

namespace quorvan {

class CCourseDoc;
class CZovListCtrl;
class CZovStatic;
class Prompt;

class danshuangke_xiugai_dlg : public CourseEditDialog<DanshuangkeEditor> {
    Q_OBJECT

  public:
    danshuangke_xiugai_dlg(const CCourseDoc& doc, Prompt& prompt, const jgdanshuangke& course,
                           QWidget* parent = nullptr);
    void OnModify() override;
};

using DanshuangkeViewBase = CourseBufferView<DanshuangkeForm, danshuangke_xiugai_dlg>;

class CDanshuangkeView : public DanshuangkeViewBase {
    Q_OBJECT

  public:
    // Questions and notices go through `prompt` (the program's prompt when null); the head-count
    // dialog runs through `editDialog` (modal when null), which answers whether it ended with OK.
    explicit CDanshuangkeView(CCourseDoc& doc, QWidget* parent = nullptr, Prompt* prompt = nullptr,
                              EditRunner editDialog = nullptr);

    void InitialUpdate();
    DanshuangkeForm& Presenter() { return form_; }

    void OnAddEntry(int week);
    void OnStore();

  private:
    void OnHint(int hint) override;
    void FillClasses() override;
    void FillSubjects(const QString& typed = QString()) override;
    void FillGroups();
    void FillClassCourses();

    CZovStatic* classCaption_ = nullptr;
    CZovListCtrl* classCourses_ = nullptr;
};

}  // namespace quorvan

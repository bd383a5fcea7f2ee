#pragma once
// The combined course form's window (组合课): the four pick columns with their filters, the buffer of
// classes and member courses, and the school's course list, every control named by its id; and the
// member head-count dialog of one stored course (修改组合课课程).

#include "forms/coursekinds/presenters/zuheke_form.h"
#include "forms/coursekinds/views/course_buffer_view.h"

namespace quorvan {

class CCourseDoc;
class Prompt;

class zuheke_xiugai_dlg : public CourseEditDialog<ZuhekeEditor> {
    Q_OBJECT

  public:
    zuheke_xiugai_dlg(const CCourseDoc& doc, Prompt& prompt, const jgzuheke& course,
                      QWidget* parent = nullptr);
    void OnModify() override;
};

using ZuhekeViewBase = CourseBufferView<ZuhekeForm, zuheke_xiugai_dlg>;

class ZuhekeView : public ZuhekeViewBase {
    Q_OBJECT

  public:
    // Notices go through `prompt` (the program's prompt when null); the head-count dialog runs through
    // `editDialog` (modal when null), which answers whether it ended with OK.
    explicit ZuhekeView(CCourseDoc& doc, QWidget* parent = nullptr, Prompt* prompt = nullptr,
                        EditRunner editDialog = nullptr);

    void InitialUpdate();

    void OnAddMember();
    void OnStore();

  private:
    void OnHint(int hint) override;
    void FillClasses() override;
    void FillSubjects(const QString& typed = QString()) override;
};

}  // namespace quorvan

#include "exams/views/exam_forms_entry.h"

#include "exams/views/exam_link_views.h"
#include "exams/views/exam_record_views.h"
#include "exams/views/kaochang_teacher_view.h"
#include "shell/command_handlers.h"

namespace quorvan {

namespace {
template <class View>
FormBinding BindExamForm() {
    return FormBinding{[](CCourseDoc& doc) -> QWidget* { return new View(doc); }, nullptr,
                       [](QWidget* view) { static_cast<View*>(view)->InitialUpdate(); }};
}
}  // namespace

void RegisterExamForms(CommandHandlers& handlers) {
    handlers.RegisterForm(32847, BindExamForm<CChangciInfoView>());
    handlers.RegisterForm(32848, BindExamForm<CXiangmuInfoView>());
    handlers.RegisterForm(32849, BindExamForm<CKaochangInfoView>());
    handlers.RegisterForm(32855, BindExamForm<CXiangmuKaochangView>());
    handlers.RegisterForm(32856, BindExamForm<CXiangmuTeacherView>());
    handlers.RegisterForm(32857, BindExamForm<CKaochangBanjiView>());
    handlers.RegisterForm(32858, BindExamForm<CKaochangTeacherView>());
    handlers.RegisterForm(32862, BindExamForm<CTeacherJiankaoCishuView>());
}

}  // namespace quorvan

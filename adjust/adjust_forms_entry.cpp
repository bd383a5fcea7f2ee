#include "adjust/adjust_forms_entry.h"

#include "adjust/copy_course_views.h"
#include "adjust/tiaoke_view.h"
#include "shell/command_handlers.h"

namespace quorvan {

namespace {

template <class View>
FormBinding BindAdjustForm() {
    return FormBinding{[](CCourseDoc& doc) -> QWidget* { return new View(doc); }, nullptr,
                       [](QWidget* view) { static_cast<View*>(view)->InitialUpdate(); }};
}

}  // namespace

void RegisterAdjustForms(CommandHandlers& handlers, ChangesPrintHook printChanges) {
    handlers.RegisterForm(32907, BindAdjustForm<copy_course_day_view>());
    handlers.RegisterForm(32905, BindAdjustForm<copy_course_kejie_view>());
    FormBinding adjust = BindAdjustForm<CTiaokeView>();
    adjust.createView = [printChanges](CCourseDoc& doc) -> QWidget* {
        auto* view = new CTiaokeView(doc);
        view->SetChangesPrint(printChanges);
        return view;
    };
    handlers.RegisterForm(32812, std::move(adjust));
}

}  // namespace quorvan

#include "substitute/views/substitute_forms_entry.h"

#include "shell/command_handlers.h"
#include "substitute/views/daike_view.h"
#include "substitute/views/qingjia_xingzhi_view.h"

namespace quorvan {

namespace {
template <class View>
FormBinding BindSubstituteForm() {
    return FormBinding{[](CCourseDoc& doc) -> QWidget* { return new View(doc); }, nullptr,
                       [](QWidget* view) { static_cast<View*>(view)->InitialUpdate(); }};
}
}  // namespace

void RegisterSubstituteForms(CommandHandlers& handlers) {
    handlers.RegisterForm(32820, BindSubstituteForm<CDaikeView>());
    handlers.RegisterForm(32821, BindSubstituteForm<CQingjiaXingzhiInfoView>());
}

}  // namespace quorvan

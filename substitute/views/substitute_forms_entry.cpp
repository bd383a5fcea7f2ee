/*
 * Binds the two substitute-teaching views, the substitution list and the leave-type form, each to
 * its numeric command id in the handlers.
 */
#include "substitute/views/substitute_forms_entry.h"

#include "shell/command_handlers.h"
#include "substitute/views/daike_view.h"
#include "substitute/views/qingjia_xingzhi_view.h"

namespace quorvan {

void RegisterSubstituteForms(CommandHandlers& handlers) {
    handlers.RegisterForm(32820, BindForm<CDaikeView>());
    handlers.RegisterForm(32821, BindForm<CQingjiaXingzhiInfoView>());
}

}  // namespace quorvan

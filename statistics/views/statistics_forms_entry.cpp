/*
 * Registers the statistics forms with the shell's command handlers. Each command number is bound
 * to the form type that the shell builds for it.
 */
#include "statistics/views/statistics_forms_entry.h"

#include "shell/command_handlers.h"
#include "statistics/views/check_teacher_view.h"
#include "statistics/views/fangjia_view.h"
#include "statistics/views/keshi_tongji_view.h"
#include "statistics/views/rentoufei_fanwei_view.h"
#include "statistics/views/setjintie_view.h"
#include "statistics/views/subject_fenbu_view.h"
#include "statistics/views/tongji_keshifei_view.h"

namespace quorvan {

void RegisterStatisticsForms(CommandHandlers& handlers) {
    // Each command number maps to exactly one form type; a form is reachable only through the
    // number it is given here.
    handlers.RegisterForm(32822, BindForm<CFangjiaView>());
    handlers.RegisterForm(32823, BindForm<CKeshiTongjiView>());
    handlers.RegisterForm(32843, BindForm<CCheckTeacherView>());
    handlers.RegisterForm(32844, BindForm<CSubjectFenbuView>());
    handlers.RegisterForm(32877, BindForm<tongji_keshifei_view>());
    handlers.RegisterForm(32872, BindForm<rentoufei_fanwei_view>());
    handlers.RegisterForm(32871, BindForm<setjintie_view>());
}

}  // namespace quorvan

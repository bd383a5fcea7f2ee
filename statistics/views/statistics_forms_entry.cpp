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

namespace {

template <class View>
FormBinding BindStatisticsForm() {
    return FormBinding{[](CCourseDoc& doc) -> QWidget* { return new View(doc); }, nullptr,
                       [](QWidget* view) { static_cast<View*>(view)->InitialUpdate(); }};
}

}  // namespace

void RegisterStatisticsForms(CommandHandlers& handlers) {
    handlers.RegisterForm(32822, BindStatisticsForm<CFangjiaView>());
    handlers.RegisterForm(32823, BindStatisticsForm<CKeshiTongjiView>());
    handlers.RegisterForm(32843, BindStatisticsForm<CCheckTeacherView>());
    handlers.RegisterForm(32844, BindStatisticsForm<CSubjectFenbuView>());
    handlers.RegisterForm(32877, BindStatisticsForm<tongji_keshifei_view>());
    handlers.RegisterForm(32872, BindStatisticsForm<rentoufei_fanwei_view>());
    handlers.RegisterForm(32871, BindStatisticsForm<setjintie_view>());
}

}  // namespace quorvan

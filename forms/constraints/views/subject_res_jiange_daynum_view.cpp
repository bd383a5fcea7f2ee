/*
 * Adds the day-count controls to the shared subject tree window and passes the count entered to
 * the presenter's Set.
 */
#include "forms/constraints/views/subject_res_jiange_daynum_view.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "controls/form_widgets.h"
#include "controls/zov_static.h"
#include "forms/basic/views/basic_form_view.h"
#include "forms/constraints/views/constraint_view_widgets.h"

namespace quorvan {

subject_res_jiange_daynum_view::subject_res_jiange_daynum_view(CCourseDoc& doc, QWidget* parent,
                                                               Prompt* prompt)
    : SubjectTreeFormView(doc, prompt, SubjectJiangeForm::Columns(), parent),
      form_(doc, prompt ? *prompt : TheFormPrompt()) {
    RightColumn()->addWidget(HelpLine(this, 1005, SubjectJiangeForm::HelpText()));
    auto* row = new QHBoxLayout;
    row->addWidget(NamedControl(new CZovStatic(QStringLiteral("间隔天数"), this), 1004));
    days_ = new ConstraintNumberBox(this, 1027, 1050, 0, 10, false);
    days_->AddTo(row);
    // BuildCommands also places the record list below this row, so it is called after the row is
    // filled.
    BuildCommands(row, QStringLiteral("设置"));
}

void subject_res_jiange_daynum_view::OnAdd() {
    int days = 0;
    // When Read returns false, Set is not called and nothing changes.
    if (days_->Read(days, prompt_)) form_.Set(days);
}

}  // namespace quorvan

/*
 * Adds to the subject tree form the two numbers of a consecutive-period rule and the 增加 command
 * that hands them to the presenter.
 */
#include "forms/constraints/views/subject_liantang_view.h"

#include <QHBoxLayout>

#include "controls/form_widgets.h"
#include "controls/zov_static.h"
#include "forms/basic/views/basic_form_view.h"
#include "forms/constraints/views/constraint_view_widgets.h"

namespace quorvan {

CSubjectLiantangView::CSubjectLiantangView(CCourseDoc& doc, QWidget* parent, Prompt* prompt)
    : SubjectTreeFormView(doc, prompt, SubjectLiantangForm::Columns(), parent),
      form_(doc, prompt ? *prompt : TheFormPrompt()) {
    auto* row = new QHBoxLayout;
    row->addWidget(NamedControl(new CZovStatic(QStringLiteral("每次连堂节数"), this), 1004));
    // Periods per block run 0..10 and blocks per week run 0..50. Neither box wraps.
    periods_ = new ConstraintNumberBox(this, 1027, 1050, 0, 10, false);
    periods_->AddTo(row);
    row->addWidget(NamedControl(new CZovStatic(QStringLiteral("一周连堂次数"), this), 1006));
    blocks_ = new ConstraintNumberBox(this, 1028, 1051, 0, 50, false);
    blocks_->AddTo(row);
    BuildCommands(row, QStringLiteral("增加"));
}

void CSubjectLiantangView::OnAdd() {
    int periods = 0;
    int blocks = 0;
    // The || stops at the first failed read, so only one number is complained about and nothing is
    // added.
    if (!periods_->Read(periods, prompt_) || !blocks_->Read(blocks, prompt_)) return;
    form_.Add(periods, blocks);
}

}  // namespace quorvan

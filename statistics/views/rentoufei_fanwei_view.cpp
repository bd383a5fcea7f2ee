/*
 * Binds the head-count range form to its presenter. Each command reads the three edits into the
 * value fields and then hands them to the presenter, which stores the range and reports problems
 * through the prompt. Selecting a row goes the other way: the range is copied into the fields and
 * the edits.
 */
#include "statistics/views/rentoufei_fanwei_view.h"

#include <QGridLayout>
#include <QLineEdit>

#include "controls/zov_list_ctrl.h"
#include "controls/zov_static.h"

namespace quorvan {

rentoufei_fanwei_view::rentoufei_fanwei_view(CCourseDoc& doc, QWidget* parent, Prompt* prompt)
    : BasicFormView(doc, parent), presenter_(doc, prompt ? *prompt : TheFormPrompt()) {
    // The labels and edits sit on row 0 of the form's grid in columns 0 to 5, reading as "min ──
    // max coefficient".
    AddLabel(1000, QStringLiteral("人数范围"), 0, 0);
    min_ = AddEdit(1176, 0, 1);
    AddLabel(1003, QStringLiteral("──"), 0, 2);
    max_ = AddEdit(1177, 0, 3);
    AddLabel(1006, QStringLiteral("系数"), 0, 4);
    xishu_ = AddEdit(1004, 0, 5);
    AddButton(1009, QStringLiteral("增加"), &rentoufei_fanwei_view::OnAdd);
    AddButton(1010, QStringLiteral("修改"), &rentoufei_fanwei_view::OnModify);
    AddButton(1011, QStringLiteral("删除"), &rentoufei_fanwei_view::OnDelete);
    SetMinimumFormSize(600, 350);
}

bool rentoufei_fanwei_view::ReadEdits() {
    Prompt& prompt = presenter_.GetPrompt();
    // The reads stop at the first edit that fails, so later value fields keep what they held
    // before.
    return ReadIntBox(min_->text(), minValue_, prompt) && ReadIntBox(max_->text(), maxValue_, prompt) &&
           ReadDoubleBox(xishu_->text(), xishuValue_, prompt);
}

void rentoufei_fanwei_view::OnAdd() {
    if (!ReadEdits()) return;
    // An empty result from Add means nothing was stored, so the edits keep the typed values for
    // correction.
    if (presenter_.Add(minValue_, maxValue_, xishuValue_).isEmpty()) return;
    // Only the bounds are cleared; the coefficient stays, so several ranges with the same
    // coefficient can be entered in a row.
    min_->clear();
    max_->clear();
    min_->setFocus();
}

void rentoufei_fanwei_view::OnModify() {
    if (!ReadEdits()) return;
    // The new values go to every selected row.
    presenter_.Modify(SelectedKeys(), minValue_, maxValue_, xishuValue_);
}

void rentoufei_fanwei_view::OnDelete() { presenter_.Delete(SelectedKeys()); }

void rentoufei_fanwei_view::RowSelected(const QString& key) {
    const jgrentoufei_fanwei range = presenter_.RangeOf(key);
    minValue_ = range.min_renshu;
    maxValue_ = range.max_renshu;
    xishuValue_ = range.xishu;
    min_->setText(QString::number(minValue_));
    max_->setText(QString::number(maxValue_));
    // Format 'g' with 15 significant digits shows 1.25 as "1.25", without trailing zeros.
    xishu_->setText(QString::number(xishuValue_, 'g', 15));
}

}  // namespace quorvan

/*
 * The view counts teaching hours for the teachers ticked in a tree, between two dates.
 * InitialUpdate loads the parameters from their file into canshu_ and into calc_, builds both
 * lists' columns, and starts in allowance mode. OnTongji collects the dates, validates them, and
 * then counts periods or allowances into calc_, filling whichever list the mode shows. OnSetCanshu
 * edits a copy of canshu_ and saves it to file on OK. OnExport writes calc_'s results for the
 * current mode.
 */
#include "statistics/views/keshi_tongji_view.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "controls/form_widgets.h"
#include "controls/zov_button.h"
#include "controls/zov_check_box.h"
#include "controls/zov_list_ctrl.h"
#include "controls/zov_static.h"
#include "document/course_doc.h"
#include "forms/basic/views/basic_form_view.h"
#include "platform/opener.h"
#include "platform/prompt.h"
#include "sheet/sheet_export.h"
#include "statistics/keshi_tongji_canshu.h"
#include "statistics/presenters/keshi_tongji_sheets.h"
#include "statistics/presenters/teacher_group_tree.h"
#include "statistics/views/keshi_canshu_dlg.h"
#include "statistics/views/statistics_form_parts.h"
#include "statistics/views/teacher_check_tree.h"

namespace quorvan {

CKeshiTongjiView::CKeshiTongjiView(CCourseDoc& doc, QWidget* parent, Prompt* prompt)
    : CZovFormView(parent), doc_(doc), prompt_(prompt ? *prompt : TheFormPrompt()) {
    auto* outer = new QHBoxLayout(this);
    // The helper adds the teacher tree as a column of the outer layout and returns it.
    tree_ = AddTeacherTreeColumn(this, outer);

    auto* right = new QVBoxLayout;
    auto* bar = new QHBoxLayout;
    // start_ and end_ are set through the references AddDateRange receives.
    AddDateRange(this, bar, start_, end_);
    const struct {
        int id;
        const char* text;
        void (CKeshiTongjiView::*slot)();
    } buttons[] = {{1015, "设置统计参数", &CKeshiTongjiView::OnSetCanshu},
                   {1063, "统计", &CKeshiTongjiView::OnTongji},
                   {1016, "导出统计结果", &CKeshiTongjiView::OnExport}};
    for (const auto& b : buttons) {
        auto* button = NamedControl(new CZovButton(QString::fromUtf8(b.text), this), b.id);
        connect(button, &QAbstractButton::clicked, this, b.slot);
        bar->addWidget(button);
    }
    mode_ = NamedControl(new CZovCheckBox(QStringLiteral("津贴模式"), this), 1110);
    connect(mode_, &QAbstractButton::clicked, this, &CKeshiTongjiView::OnJintieMode);
    bar->addWidget(mode_);
    bar->addStretch(1);
    right->addLayout(bar);
    periods_ = StatisticsReportList(this, 1010);
    jintie_ = StatisticsReportList(this, 1011);
    right->addWidget(periods_, 1);
    right->addWidget(jintie_, 1);
    outer->addLayout(right, 1);
    setMinimumSize(1000, 300);

    // The default runs the dialog modally and copies its Canshu back into the argument only on
    // Accepted. Cancelling returns false and leaves the argument untouched.
    runCanshuDialog = [this](jgKeshiTongjiCanshu& canshu) {
        CKejieTongji_Canshu_Dlg dialog(canshu, &prompt_, this);
        if (dialog.exec() != QDialog::Accepted) return false;
        CopyKeshiTongjiCanshu(dialog.Canshu(), canshu);
        return true;
    };
}

void CKeshiTongjiView::InitialUpdate() {
    // calc_ is given the document before its parameters.
    calc_.SetDocument(&doc_);
    // The file's values reach calc_ here. The qingjia and start-date changes below reach calc_
    // only at the next count, because each count calls SetCanshu again.
    ReadKeshiTongjiCanshu(KeshiTongjiCanshuPath(), canshu_);
    calc_.SetCanshu(canshu_);
    InsertJintieColumns(KeshiJintieHeaders(doc_.current.tables.jintie_info));
    // The leave setting always comes from the document, whatever the file held.
    canshu_.qingjia = doc_.GetQingjiaXingzhi();
    // Until the first count, selected_ is every teacher in the tables.
    selected_ = doc_.current.tables.TeacherInfo;
    const QStringList headings = KeshiPeriodHeaders();
    // Widths are matched to headings by column index.
    const int widths[] = {120, 80, 100, 100, 100};
    for (int c = 0; c < headings.size(); ++c) periods_->InsertColumn(c, headings[c], widths[c]);
    // The start date is reset to the school's Kaixueriqi each time the view opens; the end date is
    // the one read from the file.
    canshu_.start_date = doc_.current.SchoolInfo.Kaixueriqi;
    start_->setDate(ToQDate(canshu_.start_date));
    end_->setDate(ToQDate(canshu_.end_date));
    FillWithAllTeachers(tree_, doc_.current.tables);
    // jintieMode_ starts at 1, so the view opens in allowance mode with only that list visible.
    mode_->setChecked(jintieMode_ != 0);
    OnJintieMode(jintieMode_ != 0);
}

void CKeshiTongjiView::InsertJintieColumns(const QStringList& headings) {
    jintie_->DeleteAllItems();
    // Dropping to zero columns first makes the new columns start at index 0.
    jintie_->setColumnCount(0);
    for (int c = 0; c < headings.size(); ++c) {
        const QString& h = headings[c];
        // The first column, a blank heading and the last two columns get at least 80 pixels; the
        // rest get 50. With six headings, columns 0, 4 and 5 are wide.
        const bool wide = c == 0 || h.isEmpty() || c >= headings.size() - 2;
        // Never narrower than the heading, so that "正课(金额)" and long kind names read whole.
        const int heading = jintie_->header()->fontMetrics().horizontalAdvance(h) + 16;
        jintie_->InsertColumn(c, h, std::max(wide ? 80 : 50, heading));
    }
}

void CKeshiTongjiView::OnJintieMode(bool on) {
    // Only visibility swaps. The other mode's results stay in calc_ and reappear when the mode is
    // switched back.
    jintieMode_ = on ? 1 : 0;
    jintie_->setVisible(on);
    periods_->setVisible(!on);
}

void CKeshiTongjiView::OnSetCanshu() {
    // The dialog edits a copy, so cancelling leaves canshu_ as it was. On OK the new values are
    // written to the file at once.
    jgKeshiTongjiCanshu copy;
    CopyKeshiTongjiCanshu(canshu_, copy);
    if (!runCanshuDialog(copy)) return;
    CopyKeshiTongjiCanshu(copy, canshu_);
    WriteKeshiTongjiCanshu(KeshiTongjiCanshuPath(), canshu_);
}

void CKeshiTongjiView::CollectDates() {
    canshu_.start_date = FromQDate(start_->date());
    canshu_.end_date = FromQDate(end_->date());
}

void CKeshiTongjiView::CollectCheckedTeachers() {
    selected_ = TeachersWithIds(doc_.current.tables.TeacherInfo, tree_->CheckedTeacherIds());
}

void CKeshiTongjiView::OnTongji() {
    CollectDates();
    // The dates are read first because KeshiRangeRefusal checks canshu_. A non-empty text is a
    // refusal, and nothing is counted.
    const QString refused = KeshiRangeRefusal(canshu_.start_date, canshu_.end_date);
    if (!refused.isEmpty()) {
        prompt_.Message(refused, QString(), PromptIcon::kWarning);
        return;
    }
    // The wait cursor is set on the view for the length of the count.
    setCursor(Qt::WaitCursor);
    if (jintieMode_ != 0)
        CountAllTeachersJintie();
    else
        CountAllTeachers();
    unsetCursor();
}

void CKeshiTongjiView::CountAllTeachers() {
    // The ticked teachers are read again at each count, and SetCanshu runs after the dates are
    // collected, so calc_ counts with the dates now in the edits.
    CollectCheckedTeachers();
    CollectDates();
    calc_.SetCanshu(canshu_);
    calc_.CountTeacherPeriods(selected_);
    periods_->setUpdatesEnabled(false);
    periods_->DeleteAllItems();
    for (const jgKejieTongji& row : calc_.Periods()) {
        const QStringList cells = KeshiPeriodRowTexts(row);
        // The first cell fills column 0 and row.id is stored as the row's item data.
        const int r = periods_->InsertItem(periods_->GetItemCount(), cells[0]);
        periods_->SetItemData(r, row.id);
        for (int c = 1; c < cells.size(); ++c) periods_->SetItemText(r, c, cells[c]);
    }
    periods_->setUpdatesEnabled(true);
}

void CKeshiTongjiView::CountAllTeachersJintie() {
    CollectCheckedTeachers();
    CollectDates();
    calc_.SetCanshu(canshu_);
    calc_.CountTeacherJintie(selected_);
    // The kinds may have changed since the columns were made: columns and rows come from the kinds now.
    const KeshiJintieList list = BuildKeshiJintieList(doc_.current.tables.jintie_info, calc_.Jintie());
    jintie_->setUpdatesEnabled(false);
    InsertJintieColumns(list.headings);
    // The rows and their ids come from the same list, which was built with the headings just
    // inserted.
    jintie_->ReplaceAllItems(list.rows, list.ids);
    jintie_->setUpdatesEnabled(true);
}

void CKeshiTongjiView::OnExport() {
    SheetModel sheet;
    // The export follows the mode at the moment of export and uses whatever calc_ last counted in
    // that mode.
    if (jintieMode_ != 0)
        FillKeshiJintieSheet(sheet, doc_.current.tables.jintie_info, calc_.Jintie());
    else
        FillKeshiPeriodsSheet(sheet, calc_.Periods());
    SaveAndOpenExport(sheet, QStringLiteral("课时统计"), prompt_, CurrentOpener());
}

}  // namespace quorvan

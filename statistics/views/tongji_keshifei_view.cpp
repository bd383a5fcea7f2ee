/*
 * Builds the fee-counting form: a teacher check tree on the left, and on the right a date range, a
 * weeks box and command buttons above a report list. Each count button reads the controls, checks
 * the date range and weeks, runs its counting driver on the ticked teachers and folds the results
 * into table_. The list's columns and rows are then rebuilt from table_. Clearing resets table_ to
 * the selected teachers, a workbook's figures merge into table_ the same way, and export writes
 * table_'s sheet.
 */
#include "statistics/views/tongji_keshifei_view.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include "controls/form_widgets.h"
#include "controls/zov_button.h"
#include "controls/zov_list_ctrl.h"
#include "controls/zov_static.h"
#include "document/course_doc.h"
#include "forms/basic/views/basic_form_view.h"
#include "platform/opener.h"
#include "platform/prompt.h"
#include "sheet/sheet_export.h"
#include "sheet/sheet_reader.h"
#include "statistics/keshi_tongji_canshu.h"
#include "statistics/presenters/teacher_group_tree.h"
#include "statistics/views/keshi_canshu_dlg.h"
#include "statistics/views/statistics_form_parts.h"
#include "statistics/views/teacher_check_tree.h"

namespace quorvan {

tongji_keshifei_view::tongji_keshifei_view(CCourseDoc& doc, QWidget* parent, Prompt* prompt)
    : CZovFormView(parent), doc_(doc), prompt_(prompt ? *prompt : TheFormPrompt()) {
    // canshu_ gets its defaults here; InitialUpdate later overwrites its keshi part from the saved
    // parameter file.
    InitTongjiFeiyongCanshu(canshu_);
    auto* outer = new QHBoxLayout(this);
    tree_ = AddTeacherTreeColumn(this, outer);

    auto* right = new QVBoxLayout;
    auto* top = new QHBoxLayout;
    AddDateRange(this, top, start_, end_);
    top->addWidget(NamedControl(new CZovStatic(QStringLiteral("周数"), this), 1004));
    weeksBox_ = NamedControl(new QLineEdit(QStringLiteral("0"), this), 1078);
    weeksBox_->setMaximumWidth(70);
    top->addWidget(weeksBox_);
    auto* commands = new QHBoxLayout;
    // Each entry's id names the control, its row places it (the first two on the date row, the
    // rest on the command row), and its lambda runs on clicked.
    const struct {
        int id;
        const char* text;
        QHBoxLayout* row;
        std::function<void()> run;
    } buttons[] = {
        {1015, "设置统计参数", top, [this] { OnSetTongjiCanshu(); }},
        {1016, "导出统计结果", top, [this] { OnExportResult(); }},
        {1063, "统计超课时", commands, [this] { OnCountChaoKeshi(); }},
        {1064, "统计班主任津贴", commands, [this] { OnCountBanzhurenJintie(); }},
        {1011, "统计人头费", commands, [this] { OnCountRentoufei(); }},
        {1017, "合并外部数据", commands, [this] { OnMergeExternal(); }},
        {1018, "清除所有数据", commands, [this] { OnClearAll(); }},
    };
    for (const auto& b : buttons) {
        auto* button = NamedControl(new CZovButton(QString::fromUtf8(b.text), this), b.id);
        connect(button, &QAbstractButton::clicked, this, b.run);
        b.row->addWidget(button);
    }
    top->addStretch(1);
    commands->addStretch(1);
    right->addLayout(top);
    right->addLayout(commands);
    list_ = StatisticsReportList(this, 1010);
    right->addWidget(list_, 1);
    outer->addLayout(right, 1);
    setMinimumSize(1000, 300);

    // The default shows the dialog modally; only an accepted dialog copies its record back into
    // the given record and returns true, so a cancel leaves it as it was.
    runCanshuDialog = [this](jgTongjiFeiyongCanshu& canshu) {
        set_tongji_feiyong_canshu_dlg dialog(canshu, &prompt_, this);
        if (dialog.exec() != QDialog::Accepted) return false;
        CopyTongjiFeiyongCanshu(dialog.Record(), canshu);
        return true;
    };
}

// The saved parameters are read first; the leave kinds and the term start date from the document
// then override what the file held, while the end date keeps the file's value. selected_ starts as
// every teacher, so the OnClearAll at the end seeds table_ with all of them.
void tongji_keshifei_view::InitialUpdate() {
    ReadKeshiTongjiCanshu(KeshiTongjiCanshuPath(), canshu_.keshi);
    canshu_.keshi.qingjia = doc_.GetQingjiaXingzhi();
    selected_ = doc_.current.tables.TeacherInfo;
    canshu_.keshi.start_date = doc_.current.SchoolInfo.Kaixueriqi;
    start_->setDate(ToQDate(canshu_.keshi.start_date));
    end_->setDate(ToQDate(canshu_.keshi.end_date));
    // With 'g' and 15 digits the weeks print without trailing zeros, e.g. 0 as "0" and 18.5 as
    // "18.5".
    weeksBox_->setText(QString::number(weeks_, 'g', 15));
    FillWithAllTeachers(tree_, doc_.current.tables);
    OnClearAll();
}

void tongji_keshifei_view::ReadControls() {
    canshu_.keshi.start_date = FromQDate(start_->date());
    canshu_.keshi.end_date = FromQDate(end_->date());
    // The controls are read only here, so every count and every refill of the list takes the dates
    // and weeks as the controls show them at that moment.
    weeks_ = BoxDouble(weeksBox_, weeks_, prompt_);
}

void tongji_keshifei_view::Count(Driver driver) {
    ReadControls();
    // Both checks come before the wait cursor and before table_ is touched, so a refused range or
    // weeks count returns with table_ unchanged.
    const QString refused = KeshiRangeRefusal(canshu_.keshi.start_date, canshu_.keshi.end_date);
    if (!refused.isEmpty()) {
        prompt_.Message(refused, QString(), PromptIcon::kWarning);
        return;
    }
    if (!TongjiWeeksAccepted(weeks_)) {
        prompt_.Message(QStringLiteral("周数应在0到%1之间,请重新输入。").arg(kMaxTongjiWeeks), QString(),
                        PromptIcon::kWarning);
        return;
    }
    canshu_.weeks = weeks_;
    setCursor(Qt::WaitCursor);
    // selected_ becomes the ticked teachers on each count, so a later OnClearAll resets the table
    // to these teachers, not to every teacher.
    selected_ = TeachersWithIds(doc_.current.tables.TeacherInfo, tree_->CheckedTeacherIds());
    KeshifeiDataSet results;
    // The driver fills an empty result set, which MergeResults then folds into table_.
    driver(doc_, canshu_, selected_, results);
    table_.MergeResults(results);
    BuildResultColumns();
    FillResultList();
    unsetCursor();
}

void tongji_keshifei_view::OnCountChaoKeshi() { Count(&CountChaoKeshiFeeAll); }
void tongji_keshifei_view::OnCountBanzhurenJintie() { Count(&CountBanzhurenJintieAll); }
void tongji_keshifei_view::OnCountRentoufei() { Count(&CountRentoufeiAll); }

void tongji_keshifei_view::OnClearAll() {
    table_.ResetWithTeachers(selected_);
    BuildResultColumns();
    FillResultList();
}

// The columns are the teacher, then per item its amount and its optional periods and remark
// columns, then the total. E.g. item A showing periods and item B showing a remark give 教师, A, 节数,
// B, 备注, 合计, with the total at index 5. FillResultList walks the items in the same order with the
// same flags, so the two must stay in step.
void tongji_keshifei_view::BuildResultColumns() {
    list_->DeleteAllItems();
    list_->setColumnCount(0);
    int c = 0;
    list_->InsertColumn(c++, QStringLiteral("教师"), 100);
    for (const jgtongji_keshifei_doc_xiangmu& x : table_.Xiangmu()) {
        list_->InsertColumn(c++, x.name, 100);
        if (x.show_jieshu != 0) list_->InsertColumn(c++, QStringLiteral("节数"), 80);
        if (x.show_beizhu != 0) list_->InsertColumn(c++, QStringLiteral("备注"), 100);
    }
    list_->InsertColumn(c, QStringLiteral("合计"), 80);
}

void tongji_keshifei_view::FillResultList() {
    // ReadControls runs here too, so clearing and merging also take the dates and weeks from the
    // controls.
    ReadControls();
    // Painting is off while the rows are rebuilt, so the list repaints once at the end.
    list_->setUpdatesEnabled(false);
    list_->DeleteAllItems();
    const KeshifeiDataSet& results = table_.Results();
    for (const jgtongji_keshifei_doc_teacher& t : table_.Teachers()) {
        const int r = list_->InsertItem(list_->GetItemCount(), t.name);
        list_->SetItemData(r, t.name);
        int c = 1;
        for (const jgtongji_keshifei_doc_xiangmu& x : table_.Xiangmu()) {
            const jgtongji_keshifei_data result = results.GetByNameItem(t.name, x.name);
            // Amounts and periods show two decimals, e.g. 12.5 as "12.50".
            list_->SetItemText(r, c++, QString::asprintf("%.2f", result.amount));
            if (x.show_jieshu != 0) list_->SetItemText(r, c++, QString::asprintf("%.2f", result.periods));
            if (x.show_beizhu != 0) list_->SetItemText(r, c++, result.remark);
        }
        // After the item loop c is the index of the total column, the last one BuildResultColumns
        // inserted.
        list_->SetItemText(r, c, QString::asprintf("%.2f", results.SumAmountByName(t.name)));
    }
    list_->setUpdatesEnabled(true);
}

void tongji_keshifei_view::OnSetTongjiCanshu() {
    jgTongjiFeiyongCanshu copy;
    CopyTongjiFeiyongCanshu(canshu_, copy);
    // The dialog edits a copy; only when it is accepted does canshu_ change and the keshi part get
    // written back to the parameter file.
    if (!runCanshuDialog(copy)) return;
    CopyTongjiFeiyongCanshu(copy, canshu_);
    WriteKeshiTongjiCanshu(KeshiTongjiCanshuPath(), canshu_.keshi);
}

void tongji_keshifei_view::OnMergeExternal() {
    const QString path = ChooseSpreadsheetFile(QStringLiteral("导入教师信息"));
    if (!path.isEmpty()) MergeExternalFile(path);
}

void tongji_keshifei_view::MergeExternalFile(const QString& path) {
    if (!ImportFileExists(prompt_, path)) return;
    SheetReader sheet;
    const QString error = sheet.Open(path);
    if (!error.isEmpty()) {
        prompt_.Message(SheetErrorText(path, error), SheetErrorCaption(), PromptIcon::kWarning);
        return;
    }
    // The list is rebuilt only when something merged, but the count message is shown even for 0.
    const int merged = table_.MergeExternalSheet(sheet);
    if (merged > 0) {
        BuildResultColumns();
        FillResultList();
    }
    prompt_.Message(QString::asprintf("共导入成功%d个数据.", merged), QString());
}

void tongji_keshifei_view::OnExportResult() {
    SaveAndOpenExport(table_.BuildSheet(), QStringLiteral("统计课时费用"), prompt_, CurrentOpener());
}

}  // namespace quorvan

/*
 * Builds the three modeless list dialogs of the teacher course form and fills them from their
 * presenters or the document. Each dialog redraws its list from the presenter's rows; a header
 * click sorts those rows and redraws them without refilling. Closing by the close box or Esc only
 * emits closed(), so the window stays until its owner hides it. A double-click in the unassigned
 * dialog emits picked() with the chosen class subject.
 */
#include "forms/assignment/views/assignment_list_dlgs.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

#include "controls/form_widgets.h"
#include "controls/zov_button.h"
#include "controls/zov_check_box.h"
#include "controls/zov_list_ctrl.h"
#include "controls/zov_static.h"
#include "platform/opener.h"
#include "sheet/sheet_export.h"

namespace quorvan {

namespace {

// Selects the first row whose first column holds the name, and shows it.
void SelectRowNamed(CZovListCtrl* list, const QString& name) {
    // Scans from the top, so with duplicate names the first row wins; a name not in the list
    // leaves the selection as it was.
    for (int row = 0; row < list->GetItemCount(); ++row) {
        if (list->GetItemText(row, 0) != name) continue;
        list->SelectRow(row);
        list->scrollToItem(list->topLevelItem(row));
        return;
    }
}

// Both the totals grid and the workload list are made here, so both carry control id 1008 and
// allow one selected row.
CZovListCtrl* SingleList(QWidget* parent) {
    auto* list = NamedControl(new CZovListCtrl(parent), 1008);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    return list;
}

}  // namespace

AssignmentListDialog::AssignmentListDialog(const QString& caption, QWidget* owner) : CZovDialog(owner) {
    setWindowTitle(caption);
    // Tool flags together with WA_ShowWithoutActivating let the dialog appear without taking the
    // focus from the form, and the non-modal setting keeps the form usable while it is open.
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setModal(false);
}

// Replaces QDialog's hide-on-Esc; nothing is hidden here.
void AssignmentListDialog::reject() { Q_EMIT closed(); }

void AssignmentListDialog::closeEvent(QCloseEvent* event) {
    // Ignoring the event keeps the window open; the owner decides on closed().
    event->ignore();
    Q_EMIT closed();
}

banji_subject_weixuan_dlg::banji_subject_weixuan_dlg(const CCourseDoc& doc, Prompt& prompt, QWidget* owner)
    : AssignmentListDialog(QStringLiteral("还未分配完的课程"), owner), list_(doc, prompt), prompt_(prompt) {
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    const char* kinds[] = {"显示正课", "显示早读", "显示晚自习", "显示自习"};
    // Box i stands for kind i + 1, and every box starts checked, so all four kinds are shown at
    // first.
    const int kindOf[] = {1, 2, 3, 4};
    for (int i = 0; i < 4; ++i) {
        auto* box = NamedControl(new CZovCheckBox(QString::fromUtf8(kinds[i]), this), 1110 + i);
        box->setChecked(true);
        const int kind = kindOf[i];
        connect(box, &QAbstractButton::toggled, this, [this, kind](bool on) {
            list_.ShowKind(kind, on);
            // A toggle only refilters the rows already computed (recompute false) and does not
            // rebuild them from the document.
            FillList(false);
        });
        top->addWidget(box);
    }
    auto* exportButton = NamedControl(new CZovButton(QStringLiteral("导出"), this), 1015);
    connect(exportButton, &QAbstractButton::clicked, this, &banji_subject_weixuan_dlg::OnExport);
    top->addWidget(exportButton);
    top->addStretch(1);
    layout->addLayout(top);
    layout->addWidget(
        HelpLine(this, 1188, QStringLiteral("提示:选中某位教师后,双击列表的行可以直接选课的。")));
    totals_ = NamedControl(new CZovStatic(QString(), this), 1157);
    layout->addWidget(totals_);
    rows_ = ReportList(this, 1010, UnassignedList::Columns());
    layout->addWidget(rows_, 1);
    // Sorts the presenter's current rows, then redraws them.
    connect(rows_->header(), &QHeaderView::sectionClicked, this, [this](int column) {
        list_.SortBy(column);
        ShowRows();
    });
    connect(rows_, &QTreeWidget::itemDoubleClicked, this, [this] {
        // Nothing is emitted when Pick yields no class subject for the selected row keys.
        if (const auto open = list_.Pick(SelectedRowKeys(rows_))) Q_EMIT picked(*open);
    });
    resize(720, 380);
}

void banji_subject_weixuan_dlg::FillList(bool recompute) {
    // ShowRows redraws the rows and also rewrites the totals line above them.
    list_.Fill(recompute);
    ShowRows();
}

void banji_subject_weixuan_dlg::ShowRows() {
    ShowFormRows(rows_, list_.Rows());
    totals_->SetText(list_.TotalsLine());
}

void banji_subject_weixuan_dlg::OnExport() {
    SaveAndOpenExport(list_.ExportSheet(), windowTitle(), prompt_, CurrentOpener());
}

CDisplayAllKecheng::CDisplayAllKecheng(const CCourseDoc& doc, QWidget* owner)
    : AssignmentListDialog(QStringLiteral("总任课"), owner), doc_(doc) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    grid_ = SingleList(this);
    layout->addWidget(grid_);
    resize(430, 420);
}

void CDisplayAllKecheng::FillGrid() {
    // Builds the whole totals table from the document on every call.
    const CourseTotalsGrid grid = BuildCourseTotals(doc_);
    // Updates are off while every column is dropped and each heading is inserted again at width
    // 100; rows are then drawn with updates back on.
    grid_->setUpdatesEnabled(false);
    grid_->DeleteAllItems();
    grid_->setColumnCount(0);
    for (int c = 0; c < grid.headings.size(); ++c) grid_->InsertColumn(c, grid.headings[c], 100);
    grid_->setUpdatesEnabled(true);
    ShowFormRows(grid_, grid.rows);
}

void CDisplayAllKecheng::FillCells() {
    const CourseTotalsGrid grid = BuildCourseTotals(doc_);
    // Cells can only be written in place when the column count still matches; otherwise the grid
    // is rebuilt from scratch.
    if (grid.headings.size() != grid_->ColumnCount()) {
        FillGrid();
        return;
    }
    // Only rows present in both the table and the grid are written, and only from column 1 on, so
    // column 0, which SelectRowNamed matches on, keeps its text.
    for (int row = 0; row < grid.rows.size() && row < grid_->GetItemCount(); ++row) {
        for (int c = 1; c < grid.rows[row].cells.size(); ++c)
            grid_->SetItemText(row, c, grid.rows[row].cells[c]);
    }
}

void CDisplayAllKecheng::SelectBanji(const QString& fullName) { SelectRowNamed(grid_, fullName); }

CDisplayGongzuoliangDlg::CDisplayGongzuoliangDlg(const CCourseDoc& doc, QWidget* owner)
    : AssignmentListDialog(QStringLiteral("教师工作量"), owner), loads_(doc) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    list_ = SingleList(this);
    const QStringList columns = WorkloadList::Columns();
    // Columns are set once here, so FillList and sorting only replace rows.
    for (int c = 0; c < columns.size(); ++c) list_->InsertColumn(c, columns[c], 100);
    layout->addWidget(list_);
    // A header click sorts the workload rows held by the presenter and redraws them without a new
    // Fill.
    connect(list_->header(), &QHeaderView::sectionClicked, this, [this](int column) {
        loads_.SortBy(column);
        ShowRows();
    });
    resize(430, 420);
}

void CDisplayGongzuoliangDlg::FillList() {
    loads_.Fill();
    ShowRows();
}

void CDisplayGongzuoliangDlg::ShowRows() { ShowFormRows(list_, loads_.Rows()); }

void CDisplayGongzuoliangDlg::SelectTeacher(const QString& fullName) { SelectRowNamed(list_, fullName); }

}  // namespace quorvan

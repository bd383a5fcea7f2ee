/*
 * Teachers are checked against the periods picked on a week grid. OnCheck passes the chosen
 * periods to CheckTeachers, which fills result_; both lists are then filled from result_.busy and
 * result_.free, each through its own research-group filter box. Changing a filter refills only its
 * list from the stored result_ without checking again. Selecting a row opens or shows that
 * teacher's mini timetable in mini_. The exports also read result_. InitialUpdate must run before
 * any of this, because it gives mini_ its document and builds the grid, the columns and the filter
 * choices.
 */
#include "statistics/views/check_teacher_view.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>

#include "controls/form_widgets.h"
#include "controls/zov_button.h"
#include "controls/zov_list_ctrl.h"
#include "controls/zov_static.h"
#include "document/course_doc.h"
#include "forms/basic/views/basic_form_view.h"
#include "forms/coursekinds/presenters/course_picks.h"
#include "grids/display_course_ctrl.h"
#include "platform/opener.h"
#include "sheet/sheet_export.h"
#include "statistics/views/period_chooser.h"
#include "statistics/views/statistics_form_parts.h"

namespace quorvan {

CCheckTeacherView::CCheckTeacherView(CCourseDoc& doc, QWidget* parent, Prompt* prompt)
    : CZovFormView(parent), doc_(doc), prompt_(prompt ? *prompt : TheFormPrompt()) {
    auto* outer = new QHBoxLayout(this);
    chooser_ = MakePeriodChooser(this);
    // With stretch 3 here and 2 for the lists, the chooser gets three fifths of any extra width.
    outer->addWidget(chooser_, 3);
    auto* lists = new QGridLayout;
    lists->addWidget(NamedControl(new CZovStatic(QStringLiteral("有课的教师 "), this), 1004), 0, 0);
    busyFilter_ = NamedControl(new QComboBox(this), 1091);
    lists->addWidget(busyFilter_, 1, 0);
    busy_ = StatisticsReportList(this, 1008);
    // Single selection means OnTeacherSelected always deals with one teacher.
    busy_->setSelectionMode(QAbstractItemView::SingleSelection);
    lists->addWidget(busy_, 2, 0);
    lists->addWidget(NamedControl(new CZovStatic(QStringLiteral("无课的教师"), this), 1003), 0, 1);
    freeFilter_ = NamedControl(new QComboBox(this), 1092);
    lists->addWidget(freeFilter_, 1, 1);
    free_ = StatisticsReportList(this, 1009);
    free_->setSelectionMode(QAbstractItemView::SingleSelection);
    lists->addWidget(free_, 2, 1);
    auto* buttons = new QHBoxLayout;
    // Each entry gives a button its control id, its label and the member slot its click runs.
    const struct {
        int id;
        const char* text;
        void (CCheckTeacherView::*run)();
    } commands[] = {{1015, "检  测", &CCheckTeacherView::OnCheck},
                    {1016, "导出有课", &CCheckTeacherView::ExportBusyTeachers},
                    {1063, "导出无课", &CCheckTeacherView::ExportFreeTeachers}};
    for (const auto& c : commands) {
        auto* b = NamedControl(new CZovButton(QString::fromUtf8(c.text), this), c.id);
        connect(b, &QAbstractButton::clicked, this, c.run);
        buttons->addWidget(b);
    }
    lists->addLayout(buttons, 3, 0, 1, 2);
    outer->addLayout(lists, 2);
    // Low enough that the commands below the lists show in a maximised window of a 1366 x 768 screen;
    // the week grid scrolls, and the lists keep their four rows.
    setMinimumSize(1024, 480);
    // The filter lambdas refill from result_ as the last check left it, so they do not run the
    // check again.
    connect(busyFilter_, &QComboBox::currentIndexChanged, this,
            [this] { FillList(busy_, busyFilter_, result_.busy); });
    connect(freeFilter_, &QComboBox::currentIndexChanged, this,
            [this] { FillList(free_, freeFilter_, result_.free); });
    // Both lists send selection changes to the same handler, which is told the list the change
    // came from.
    connect(busy_, &QTreeWidget::itemSelectionChanged, this, [this] { OnTeacherSelected(busy_); });
    connect(free_, &QTreeWidget::itemSelectionChanged, this, [this] { OnTeacherSelected(free_); });
}

void CCheckTeacherView::InitialUpdate() {
    mini_.document = &doc_;
    mini_.parent = this;
    // The grid's cells come from the school's timeslices; ChosenPeriods reads them back.
    chooser_->CreateGrid(doc_.current.SchoolInfo);
    // Both lists get the same three columns (full name, research group, telephone) with widths 80,
    // 80 and 130.
    for (CZovListCtrl* list : {busy_, free_}) {
        list->InsertColumn(0, QStringLiteral("全称"), 80);
        list->InsertColumn(1, QStringLiteral("教研组"), 80);
        list->InsertColumn(2, QStringLiteral("电话"), 130);
    }
    // The group choices are read once, so both filter boxes offer the same groups as the document
    // had at this moment.
    const QList<PickItem> groups = GroupFilterChoices(doc_);
    FillFilterBox(busyFilter_, groups);
    FillFilterBox(freeFilter_, groups);
}

void CCheckTeacherView::OnCheck() {
    // When CheckTeachers returns false, the no-period message is shown and both lists keep what
    // they showed before.
    if (!CheckTeachers(doc_, ChosenPeriods(chooser_, doc_.current.SchoolInfo), result_)) {
        prompt_.Message(NoPeriodChosenText(), QString());
        return;
    }
    FillList(busy_, busyFilter_, result_.busy);
    FillList(free_, freeFilter_, result_.free);
}

void CCheckTeacherView::FillList(CZovListCtrl* list, QComboBox* filter, const TeacherInfoTable& teachers) {
    // An empty box (index -1) gives an empty group string. Otherwise the chosen item's data is the
    // group passed to CheckTeacherRows.
    const QString group = filter->currentIndex() < 0 ? QString() : filter->currentData().toString();
    // Signals are blocked while the list is rebuilt. Otherwise clearing and inserting rows could
    // fire itemSelectionChanged and open a timetable partway through.
    const QSignalBlocker block(list);
    list->setUpdatesEnabled(false);
    list->DeleteAllItems();
    for (const FormRow& row : CheckTeacherRows(doc_, teachers, group)) {
        // The row's first cell goes in column 0 and row.key is stored as item data.
        // OnTeacherSelected reads that key back as the teacher id.
        const int r = list->InsertItem(list->GetItemCount(), row.cells[0]);
        list->SetItemData(r, row.key);
        for (int c = 1; c < row.cells.size(); ++c) list->SetItemText(r, c, row.cells[c]);
    }
    list->setUpdatesEnabled(true);
}

void CCheckTeacherView::OnTeacherSelected(CZovListCtrl* list) {
    const int row = list->CurrentRow();
    // Nothing happens when there is no current row or the selection is empty, for example right
    // after the selection was cleared.
    if (row < 0 || list->SelectedRows().isEmpty()) return;
    const QString id = list->GetItemData(row);
    // If mini_ already holds teachers, the id is shown with ShowTeacherBiao; otherwise it is
    // opened with OpenTeacherBiao.
    if (!mini_.Teachers().isEmpty())
        mini_.ShowTeacherBiao(id);
    else
        mini_.OpenTeacherBiao(id);
}

void CCheckTeacherView::ExportBusyTeachers() {
    SheetModel sheet;
    // Only the busy export passes the checked periods (&result_.periods); the free export passes
    // nullptr.
    FillCheckTeacherSheet(sheet, doc_, result_.busy, &result_.periods);
    // The title passed in is "有课的教师"; saving and opening go through the view's prompt and the
    // current opener.
    SaveAndOpenExport(sheet, QStringLiteral("有课的教师"), prompt_, CurrentOpener());
}

void CCheckTeacherView::ExportFreeTeachers() {
    SheetModel sheet;
    FillCheckTeacherSheet(sheet, doc_, result_.free, nullptr);
    SaveAndOpenExport(sheet, QStringLiteral("无课的教师"), prompt_, CurrentOpener());
}

}  // namespace quorvan

/*
 * Builds the general course assignment window and routes its picks, buttons and document notices
 * through the TeacherXuankeForm presenter, which supplies the list contents, captions, summary,
 * period limits and every write. A change of teacher, class or subject selection refills only the
 * dependent lists. Document notices come back through OnHint, where TeacherXuankeForm::RefreshOn
 * turns a hint into bit flags and each set flag refreshes one part. The workload, totals and
 * unassigned dialogs belong to the view, and the three shown flags record which are open so that
 * hidden ones are not refilled. The constructor only builds and connects the controls;
 * InitialUpdate must be called afterwards to fill them and place the dialogs, and the destructor
 * removes the document observer.
 */
#include "forms/assignment/views/teacher_xuanke_view.h"

#include <QComboBox>
#include <QCursor>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QVBoxLayout>
#include <initializer_list>

#include "controls/form_widgets.h"
#include "controls/number_spin.h"
#include "controls/view_windows.h"
#include "controls/zov_button.h"
#include "controls/zov_check_box.h"
#include "controls/zov_group_box.h"
#include "controls/zov_list_box.h"
#include "controls/zov_list_ctrl.h"
#include "controls/zov_static.h"
#include "document/course_doc.h"
#include "exchange/imports/teacher_xuanke_import.h"
#include "forms/assignment/presenters/assignment_exchange.h"
#include "forms/assignment/views/assignment_list_dlgs.h"
#include "forms/basic/views/basic_form_view.h"
#include "platform/opener.h"
#include "sheet/sheet_export.h"

namespace quorvan {

CTeacherXuankeView::CTeacherXuankeView(CCourseDoc& doc, QWidget* parent, Prompt* prompt)
    : CZovFormView(parent), doc_(doc), prompt_(prompt ? *prompt : TheFormPrompt()), form_(doc, prompt_) {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(10, 6, 5, 10);

    auto* buttons = new QHBoxLayout;
    // The command can be a member function pointer or a lambda; each button goes into the top row
    // with this view as the receiver.
    auto button = [&](int id, const char* text, auto command) {
        return AddCommandButton(buttons, this, id, QString::fromUtf8(text), this, command);
    };
    // Being the default button, Add is the one that Enter triggers.
    button(1009, "增加", &CTeacherXuankeView::OnAdd)->setDefault(true);
    button(1011, "删除教师任课", &CTeacherXuankeView::OnDeleteTeacherRows);
    button(1018, "删除班级任课", &CTeacherXuankeView::OnDeleteBanjiRows);
    // The menus are created further down in this constructor, but these lambdas run only on a
    // click, and by then both menu pointers are set.
    button(1045, "导入数据", [this] { importMenu_->popup(QCursor::pos()); });
    button(1016, "导出数据", [this] { exportMenu_->popup(QCursor::pos()); });
    button(1164, "删除所有任课", &CTeacherXuankeView::OnDeleteAll);
    workloadCheck_ = NamedControl(new CZovCheckBox(QStringLiteral("显示工作量"), this), 1047);
    totalsCheck_ = NamedControl(new CZovCheckBox(QStringLiteral("显示总任课"), this), 1048);
    unassignedCheck_ = NamedControl(new CZovCheckBox(QStringLiteral("显示所有未选完的课"), this), 1054);
    buttons->addWidget(workloadCheck_);
    buttons->addWidget(totalsCheck_);
    buttons->addWidget(unassignedCheck_);
    buttons->addStretch(1);
    outer->addLayout(buttons);
    outer->addWidget(NamedControl(new CZovLineCtrl(this), 1005));

    auto* body = new QHBoxLayout;
    outer->addLayout(body, 1);
    auto* picks = new QGridLayout;
    picks->addWidget(NamedControl(new CZovStatic(QStringLiteral("教师"), this), 1000), 0, 0);
    picks->addWidget(NamedControl(new CZovStatic(QStringLiteral("班级"), this), 1002), 0, 1);
    picks->addWidget(NamedControl(new CZovStatic(QStringLiteral("科目"), this), 1003), 0, 2);
    // The editable combo is the research-group filter; ConnectFilterBox below passes the typed
    // text to FillTeacherList.
    groups_ = NamedControl(new QComboBox(this), 1091);
    groups_->setEditable(true);
    teachers_ = NamedControl(new CZovListBox(this), 1057);
    classes_ = NamedControl(new CZovListBox(this), 1041);
    // Several classes can be selected and OnAdd applies to all of them, while the class rows,
    // caption and summary follow the current item only.
    classes_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    subjects_ = NamedControl(new CZovListBox(this), 1042);
    picks->addWidget(groups_, 1, 0);
    picks->addWidget(teachers_, 2, 0);
    // The class and subject lists span rows 1 and 2, and the teacher list sits under the group
    // combo in column 0.
    picks->addWidget(classes_, 1, 1, 2, 1);
    picks->addWidget(subjects_, 1, 2, 2, 1);
    for (QWidget* pick : std::initializer_list<QWidget*>{groups_, teachers_, classes_, subjects_})
        pick->setMaximumWidth(150);
    for (int c = 0; c < 3; ++c) picks->setColumnMinimumWidth(c, 100);
    picks->setRowStretch(2, 1);
    body->addLayout(picks, 0);

    auto* right = new QVBoxLayout;
    body->addLayout(right, 1);
    auto* periods = new QHBoxLayout;
    periods->addWidget(NamedControl(new CZovStatic(QStringLiteral("节数"), this), 1004));
    // The read-only box holds the period count that OnAdd reads; the spin drives it, and
    // UpdatePeriods and ResetPeriods set its limits and value through ShowSpinValue.
    periodsBox_ = NamedControl(new QLineEdit(QStringLiteral("0"), this), 1027);
    periodsBox_->setReadOnly(true);
    periodsBox_->setMaximumWidth(60);
    periods->addWidget(periodsBox_);
    periodsSpin_ = NamedControl(NumberSpin(periodsBox_, this, 0, 0), 1050);
    periods->addWidget(periodsSpin_);
    auto* hints = new QVBoxLayout;
    hints->addWidget(
        HelpLine(this, 1187,
                 QStringLiteral("提示：如果有课程要设置为:单双周、合班、组合课请不要在一般选课里面设置。")));
    hints->addWidget(HelpLine(
        this, 1188,
        QStringLiteral("因为:一般课、合班课、单双周课、组合课它们之间是互相独立没有上下级关系的，")));
    hints->addWidget(
        HelpLine(this, 1189,
                 QStringLiteral("某个课程在这四个课程设置里面的节数之和不能超过其班级课时里面设置的节数。")));
    periods->addSpacing(20);
    periods->addLayout(hints, 1);
    right->addLayout(periods);
    auto* lists = NamedControl(new CZovGroupBox(this), 1043);
    lists->setTitle(QStringLiteral("任课显示"));
    auto* listLayout = new QGridLayout(lists);
    teacherCaption_ = NamedControl(new CZovStatic(QStringLiteral("教师:"), lists), 1109);
    classCaption_ = NamedControl(new CZovStatic(QStringLiteral("班级:"), lists), 1110);
    teacherRows_ = ReportList(lists, 1044, TeacherXuankeForm::TeacherColumns());
    classRows_ = ReportList(lists, 1046, TeacherXuankeForm::ClassColumns());
    listLayout->addWidget(teacherCaption_, 0, 0);
    listLayout->addWidget(classCaption_, 0, 1);
    listLayout->addWidget(teacherRows_, 1, 0);
    listLayout->addWidget(classRows_, 1, 1);
    right->addWidget(lists, 1);
    summary_ = NamedControl(new QPlainTextEdit(this), 1093);
    summary_->setReadOnly(true);
    summary_->setMaximumHeight(48);
    right->addWidget(summary_);
    setMinimumSize(kLaptopFormWidth, 350);

    exportMenu_ = new QMenu(this);
    const std::pair<int, const char*> exports[] = {{50001, "导出选课(没有节数,建议这种方式)"},
                                                   {50000, "导出选课(有节数)"},
                                                   {50003, "导出选课(每个班级科目为一行)"},
                                                   {50005, "以教师为单位导出选课"},
                                                   {50004, "导出工作量"}};
    for (const auto& [command, text] : exports) {
        // The value is copied into a plain int because a C++17 lambda cannot capture a structured
        // binding.
        const int id = command;
        exportMenu_->addAction(QString::fromUtf8(text), this, [this, id] { RunExport(id); });
    }
    importMenu_ = new QMenu(this);
    const std::pair<int, const char*> imports[] = {{50007, "导入选课(没有节数,建议这种方式)"},
                                                   {50006, "导入选课(有节数)"},
                                                   {50008, "导入选课(每个班级科目为一行)"}};
    for (const auto& [command, text] : imports) {
        const int id = command;
        importMenu_->addAction(QString::fromUtf8(text), this, [this, id] { RunImport(id); });
    }

    // These dialogs are children of the view and appear only through ToggleWorkload, ToggleTotals
    // and ShowUnassigned.
    workload_ = new CDisplayGongzuoliangDlg(doc_, this);
    totals_ = new CDisplayAllKecheng(doc_, this);
    unassigned_ = new banji_subject_weixuan_dlg(doc_, prompt_, this);
    // The three lists are windows of the form's own: on screen only while the form is in front.
    auto* windows = new ViewWindows(this);
    for (QWidget* list : std::initializer_list<QWidget*>{workload_, totals_, unassigned_}) windows->Add(list);
    // The dialog can close only while it is shown, so the flag is true at that point and the
    // toggle hides it and clears the flag; the checkbox is then set to match.
    connect(workload_, &AssignmentListDialog::closed, this, [this] {
        ToggleWorkload();
        workloadCheck_->setChecked(workloadShown_);
    });
    connect(totals_, &AssignmentListDialog::closed, this, [this] {
        ToggleTotals();
        totalsCheck_->setChecked(totalsShown_);
    });
    // The unassigned dialog takes an explicit state rather than a toggle, so closing it always
    // clears the flag.
    connect(unassigned_, &AssignmentListDialog::closed, this, [this] {
        unassignedCheck_->setChecked(false);
        ShowUnassigned(false);
    });
    connect(unassigned_, &banji_subject_weixuan_dlg::picked, this, &CTeacherXuankeView::OnUnassignedPicked);
    // clicked fires on user clicks but not on setChecked, so syncing a checkbox in the closed
    // handlers above never toggles a second time.
    connect(workloadCheck_, &QAbstractButton::clicked, this, &CTeacherXuankeView::ToggleWorkload);
    connect(totalsCheck_, &QAbstractButton::clicked, this, &CTeacherXuankeView::ToggleTotals);
    connect(unassignedCheck_, &QAbstractButton::clicked, this, [this](bool on) { ShowUnassigned(on); });

    connect(teachers_, &QListWidget::itemSelectionChanged, this, [this] {
        FillTeacherXuankeList();
        UpdateSummary();
    });
    // The subject list depends on every selected class, and FillSubjectList also refreshes the
    // periods.
    connect(classes_, &QListWidget::itemSelectionChanged, this, [this] {
        FillBanjiXuankeList();
        FillSubjectList();
        UpdateSummary();
    });
    // The period limits depend on both the selected classes and the current subject.
    connect(subjects_, &QListWidget::itemSelectionChanged, this, [this] { UpdatePeriods(); });
    connect(subjects_, &QListWidget::itemDoubleClicked, this, [this] { OnAdd(); });
    ConnectFilterBox(groups_, this, [this](const QString& typed) { FillTeacherList(typed); });
    // Sorting works on the cached rows, so a header click re-sorts and redraws without asking the
    // form to rebuild them.
    connect(teacherRows_->header(), &QHeaderView::sectionClicked, this, [this](int column) {
        form_.SortRows(teacherRowData_, column);
        ShowFormRows(teacherRows_, teacherRowData_);
    });
    connect(classRows_->header(), &QHeaderView::sectionClicked, this, [this](int column) {
        form_.SortRows(classRowData_, column);
        ShowFormRows(classRows_, classRowData_);
    });
    // The observer is registered after every control exists, because any later hint may touch all
    // of them; its id is kept for the destructor.
    observer_ = doc_.AddObserver([this](int hint, const void*) { OnHint(hint); });
}

CTeacherXuankeView::~CTeacherXuankeView() { doc_.RemoveObserver(observer_); }

// This must run after construction and before use, since the constructor leaves every list empty.
void CTeacherXuankeView::InitialUpdate() {
    FillTeacherList();
    FillBanjiList();
    FillJiaoyanzuCombo();
    PlaceDialogs();
    UpdateSummary();
}

void CTeacherXuankeView::PlaceDialogs() {
    // For example, with the view's top-right corner at (1000, 200) and a 300-wide workload dialog,
    // the workload dialog goes to (680, 210), the totals dialog takes the same size at (630, 260),
    // and the unassigned dialog moves to x = 970 minus its own width while keeping its y.
    const QPoint topRight = mapToGlobal(rect().topRight());
    workload_->move(topRight.x() - 20 - workload_->width(), topRight.y() + 10);
    totals_->resize(workload_->size());
    totals_->move(workload_->x() - 50, workload_->y() + 50);
    unassigned_->move(topRight.x() - 30 - unassigned_->width(), unassigned_->y());
}

void CTeacherXuankeView::OnHint(int hint) {
    // Each flag is tested on its own, so one hint can refresh several parts.
    const int refresh = TeacherXuankeForm::RefreshOn(hint);
    using F = TeacherXuankeForm;
    if (refresh & F::kSummary) UpdateSummary();
    if (refresh & F::kSubjectList) FillSubjectList();
    if (refresh & F::kAssignmentLists) {
        FillBanjiXuankeList();
        FillTeacherXuankeList();
    }
    if (refresh & F::kClassList) FillBanjiList();
    if (refresh & F::kTeacherList) FillTeacherList();
    if (refresh & F::kGroupBox) FillJiaoyanzuCombo();
    // A hidden dialog is not refilled here, because ToggleWorkload and the other show paths refill
    // it whenever it is shown again.
    if ((refresh & F::kWorkloadDialog) && workloadShown_) workload_->FillList();
    if (totalsShown_) {
        // A full grid refill takes precedence, and the cheaper cell refill runs only when the grid
        // flag is absent.
        if (refresh & F::kTotalsGrid) {
            totals_->FillGrid();
        } else if (refresh & F::kTotalsCells) {
            totals_->FillCells();
        }
    }
    if (unassignedShown_) {
        // Recomputing (true) takes precedence over merely redisplaying (false) when both flags are
        // set.
        if (refresh & F::kUnassignedRecompute) {
            unassigned_->FillList(true);
        } else if (refresh & F::kUnassignedRedisplay) {
            unassigned_->FillList(false);
        }
    }
}

void CTeacherXuankeView::FillTeacherList(const QString& typed) {
    // The teacher list is narrowed by the key selected in the group combo and by the text typed
    // into it.
    ShowPickItemsQuietly(teachers_, form_.Teachers(SelectedComboKey(groups_), typed));
}

void CTeacherXuankeView::FillBanjiList() { ShowPickItemsQuietly(classes_, form_.Classes()); }

void CTeacherXuankeView::FillJiaoyanzuCombo() { FillFilterBox(groups_, form_.GroupChoices()); }

void CTeacherXuankeView::FillSubjectList() {
    ShowPickItemsQuietly(subjects_, form_.Subjects(SelectedPickKeys(classes_)));
    // The previous subject pick may be gone after the refill, so the period limits are recomputed.
    UpdatePeriods();
}

void CTeacherXuankeView::UpdatePeriods() {
    const TeacherXuankeForm::Periods periods =
        form_.PeriodsFor(SelectedPickKeys(classes_), CurrentPickKey(subjects_));
    ShowSpinValue(periodsSpin_, periodsBox_, periods.minimum, periods.maximum, periods.value);
}

void CTeacherXuankeView::ResetPeriods() {
    // With no subject list left, the periods drop to a range of 0 to 0 with the value 0.
    ShowSpinValue(periodsSpin_, periodsBox_, 0, 0, 0);
    ShowPickItemsQuietly(subjects_, {});
}

QString CTeacherXuankeView::CurrentClass() const {
    const QListWidgetItem* item = classes_->currentItem();
    // Classes are keyed by the id stored under Qt::UserRole; with no current item the result is
    // empty.
    return item ? item->data(Qt::UserRole).toString() : QString();
}

void CTeacherXuankeView::FillTeacherXuankeList() {
    const QString teacher = CurrentPickKey(teachers_);
    // With no teacher, the caption and the workload dialog's selection stay as they were, but the
    // rows are still rebuilt for an empty key.
    if (!teacher.isEmpty()) {
        workload_->SelectTeacher(doc_.current.tables.TeacherInfo.GetById(teacher).quancheng);
        teacherCaption_->SetText(form_.TeacherCaption(teacher));
    }
    teacherRowData_ = form_.TeacherRows(teacher);
    ShowFormRows(teacherRows_, teacherRowData_);
}

void CTeacherXuankeView::FillBanjiXuankeList() {
    const QString banji = CurrentClass();
    // The same rule as the teacher side: an empty class leaves the caption and the totals dialog
    // untouched.
    if (!banji.isEmpty()) {
        totals_->SelectBanji(doc_.current.tables.BanjiInfo.GetById(banji).quancheng);
        classCaption_->SetText(form_.ClassCaption(banji));
    }
    classRowData_ = form_.ClassRows(banji);
    ShowFormRows(classRows_, classRowData_);
}

void CTeacherXuankeView::UpdateSummary() {
    summary_->setPlainText(form_.Summary(CurrentPickKey(teachers_), CurrentClass()));
}

void CTeacherXuankeView::OnAdd() {
    const QStringList classes = SelectedPickKeys(classes_);
    const QString teacher = CurrentPickKey(teachers_);
    const QString subject = CurrentPickKey(subjects_);
    // The box is read-only and written only through the spin, so toInt sees the number shown,
    // which is 0 after a reset.
    const int periods = periodsBox_->text().toInt();
    // The checks come first and nothing is written unless every class passes; the periods and the
    // subject list are reset before the write, whose hints fill them again for the classes still picked.
    form_.Add(teacher, subject, classes, periods, [this] { ResetPeriods(); });
}

void CTeacherXuankeView::OnUnassignedPicked(const jgGradeXuanke& open) {
    // The picked open class subject is assigned to the current teacher, with the same reset before
    // the write as in OnAdd.
    form_.AddUnassigned(CurrentPickKey(teachers_), open, [this] { ResetPeriods(); });
}

// true marks keys from the teacher's rows and false marks keys from the class's rows.
void CTeacherXuankeView::OnDeleteTeacherRows() { form_.DeleteRows(SelectedRowKeys(teacherRows_), true); }

void CTeacherXuankeView::OnDeleteBanjiRows() { form_.DeleteRows(SelectedRowKeys(classRows_), false); }

void CTeacherXuankeView::OnDeleteAll() { form_.DeleteAll(); }

void CTeacherXuankeView::ToggleWorkload() {
    // The list is filled before it is shown, because hints skip it while it is hidden.
    workloadShown_ = !workloadShown_;
    if (workloadShown_) {
        workload_->FillList();
        workload_->show();
    } else {
        workload_->hide();
    }
}

void CTeacherXuankeView::ToggleTotals() {
    totalsShown_ = !totalsShown_;
    if (totalsShown_) {
        totals_->FillGrid();
        totals_->show();
    } else {
        totals_->hide();
    }
}

void CTeacherXuankeView::ShowUnassigned(bool shown) {
    // Each time the dialog is shown its list is recomputed with true, not just redisplayed.
    unassignedShown_ = shown;
    if (shown) {
        unassigned_->FillList(true);
        unassigned_->show();
    } else {
        unassigned_->hide();
    }
}

void CTeacherXuankeView::RunExport(int command) {
    SheetModel sheet;
    // An unknown command falls to default and exports nothing.
    switch (command) {
        case 50001:
            sheet = ExportXuankeGrid(doc_, false);
            break;
        case 50000:
            sheet = ExportXuankeGrid(doc_, true);
            break;
        case 50003:
            sheet = ExportXuankeRows(doc_);
            break;
        case 50005:
            sheet = ExportTeacherXuanke(doc_);
            break;
        case 50004:
            // The workload sheet has its own file name and returns early, so the shared save below
            // runs only for the four course sheets.
            SaveAndOpenExport(ExportGongzuoliang(doc_), QStringLiteral("教师工作量"), prompt_,
                              CurrentOpener());
            return;
        default:
            return;
    }
    SaveAndOpenExport(sheet, QStringLiteral("教师选课表"), prompt_, CurrentOpener());
}

void CTeacherXuankeView::RunImport(int command) {
    const QString path =
        ChooseSpreadsheetFile(QStringLiteral("导入教师选课"), QStringLiteral("教师选课表.xls"));
    // An empty path means no file was chosen, so nothing happens.
    if (path.isEmpty()) return;
    // Only this entry checks that the file exists and reports counts here; the other two get the
    // prompt and path to do their own work.
    if (command == 50007) {
        if (!ImportFileExists(prompt_, path)) return;
        int added = 0;
        int held = 0;
        ImportTeacherXuankeFromExcel(doc_, path, prompt_, CurrentOpener(), added, held);
        // A refused sheet has said why; it imported nothing to count.
        if (added >= 0)
            prompt_.Message(QStringLiteral("导入成功:%1门选课,%2门选课已有。").arg(added).arg(held),
                            QString());
    } else if (command == 50006) {
        ImportXuankeWithNum(doc_, prompt_, path);
    } else if (command == 50008) {
        ImportXuankeRows(doc_, prompt_, path);
    }
}

}  // namespace quorvan

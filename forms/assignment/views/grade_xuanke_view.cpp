/*
 * Builds the class course settings window and links it to a GradeXuankeForm presenter. The picks
 * on the left are a grade filter, a class list that allows several selected classes, a subject
 * filter with its subject list, and the room kinds. They drive two lists: the entries of the
 * selected classes and the entries of the current subject. The periods and coefficient boxes show
 * the periods_ and coefficient_ fields, which are set from a selected row and read back before an
 * add or a modify. Copy hands the selected entries to the presenter and Paste applies them to the
 * selected classes, while document hints refresh the parts that RefreshOn names.
 */
#include "forms/assignment/views/grade_xuanke_view.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QVBoxLayout>

#include "controls/form_widgets.h"
#include "controls/number_spin.h"
#include "controls/zov_button.h"
#include "controls/zov_group_box.h"
#include "controls/zov_list_box.h"
#include "controls/zov_list_ctrl.h"
#include "controls/zov_static.h"
#include "document/course_doc.h"
#include "exchange/imports/grade_xuanke_import.h"
#include "forms/basic/views/basic_form_view.h"
#include "platform/opener.h"
#include "sheet/sheet_export.h"

namespace quorvan {

namespace {

// The two column sets differ only in the order of class and subject: the first list is by class
// and the second by subject.
const QList<std::pair<const char*, int>> kClassEntryColumns = {{"班级名称", 120},   {"科目名称", 120},
                                                               {"科目类型", 120},   {"节数", 60},
                                                               {"教室(类别)", 120}, {"系数", 120}};
const QList<std::pair<const char*, int>> kSubjectEntryColumns = {{"科目名称", 120},   {"班级名称", 120},
                                                                 {"科目类型", 120},   {"节数", 60},
                                                                 {"教室(类别)", 120}, {"系数", 120}};

}  // namespace

CGradeXuankeView::CGradeXuankeView(CCourseDoc& doc, QWidget* parent, Prompt* prompt)
    : CZovFormView(parent), doc_(doc), prompt_(prompt ? *prompt : TheFormPrompt()), form_(doc, prompt_) {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(10, 6, 5, 10);

    auto* buttons = new QHBoxLayout;
    // AddCommandButton returns the new button, so the lambda passes it on; this lets 增加 be marked
    // as the default button.
    auto button = [&](int id, const char* text, void (CGradeXuankeView::*command)()) {
        return AddCommandButton(buttons, this, id, QString::fromUtf8(text), this, command);
    };
    button(1009, "增加", &CGradeXuankeView::OnAdd)->setDefault(true);
    button(1036, "删除", &CGradeXuankeView::OnDelete);
    button(1035, "修改", &CGradeXuankeView::OnModify);
    button(1170, "导入", &CGradeXuankeView::OnImport);
    button(1277, "导出", &CGradeXuankeView::OnExport);
    button(1171, "导入2", &CGradeXuankeView::OnImport2);
    button(1172, "导入2(修改)", &CGradeXuankeView::OnImport2Modify);
    button(1278, "导出2", &CGradeXuankeView::OnExport2);
    buttons->addStretch(1);
    outer->addLayout(buttons);
    outer->addWidget(NamedControl(new CZovLineCtrl(this), 1005));

    auto* body = new QHBoxLayout;
    outer->addLayout(body, 1);
    auto* picks = new QGridLayout;
    picks->addWidget(NamedControl(new CZovStatic(QStringLiteral("班级"), this), 1000), 0, 0);
    picks->addWidget(NamedControl(new CZovStatic(QStringLiteral("科目"), this), 1003), 0, 1);
    picks->addWidget(NamedControl(new CZovStatic(QStringLiteral("教室(类别)"), this), 1006), 0, 2);
    grades_ = NamedControl(new QComboBox(this), 1054);
    subjectFilter_ = NamedControl(new QLineEdit(this), 1078);
    classes_ = NamedControl(new CZovListBox(this), 1049);
    // Extended selection allows several classes, which the summary, Add and Paste take together.
    classes_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    subjects_ = NamedControl(new CZovListBox(this), 1041);
    roomKinds_ = NamedControl(new CZovListBox(this), 1042);
    picks->addWidget(grades_, 1, 0);
    picks->addWidget(subjectFilter_, 1, 1);
    picks->addWidget(classes_, 2, 0);
    picks->addWidget(subjects_, 2, 1);
    // The room kinds list spans rows 1 and 2 of column 2, beside the grade and subject pickers.
    picks->addWidget(roomKinds_, 1, 2, 2, 1);
    for (QWidget* pick :
         std::initializer_list<QWidget*>{grades_, classes_, subjectFilter_, subjects_, roomKinds_})
        pick->setMaximumWidth(150);
    for (int c = 0; c < 3; ++c) picks->setColumnMinimumWidth(c, 110);
    picks->setRowStretch(2, 1);
    body->addLayout(picks, 0);

    auto* right = new QVBoxLayout;
    body->addLayout(right, 1);
    right->addWidget(HelpLine(
        this, 1187,
        QStringLiteral("设置每个班级有些什么课,以及每门课一周多少节,是后期教师课业分配(教师上哪个班的哪个科目"
                       "以及多少节)的依据。")));
    right->addWidget(
        HelpLine(this, 1188,
                 QStringLiteral(
                     "如果这门课是在本班教室或者都知道是在什么地方上课而且不会与其它班冲突,则教室/场地可以(建"
                     "议)不用设置")));
    right->addWidget(
        HelpLine(this, 1189,
                 QStringLiteral(
                     "系数是后期统计课程费用的可以不用设置,可以多选班级统一设置,还可以复制第一个列表里选中的"
                     "课程后选中其它班级后粘贴。")));
    auto* boxes = new QHBoxLayout;
    // The periods box accepts only digits, so it has no sign or decimal point; the coefficient box
    // has no validator because it is read as a double.
    auto* digits = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this);
    boxes->addWidget(NamedControl(new CZovStatic(QStringLiteral("节数"), this), 1004));
    periodsBox_ = NamedControl(new QLineEdit(QStringLiteral("0"), this), 1027);
    periodsBox_->setValidator(digits);
    periodsBox_->setMaximumWidth(60);
    boxes->addWidget(periodsBox_);
    // Each box is paired with a spin: 0 to 20 for periods and 0 to 100 for the coefficient.
    periodsSpin_ = NamedControl(NumberSpin(periodsBox_, this, 0, 20), 1050);
    boxes->addWidget(periodsSpin_);
    boxes->addSpacing(15);
    boxes->addWidget(NamedControl(new CZovStatic(QStringLiteral("系数"), this), 1007));
    coefficientBox_ = NamedControl(new QLineEdit(QStringLiteral("0"), this), 1028);
    coefficientBox_->setMaximumWidth(60);
    boxes->addWidget(coefficientBox_);
    coefficientSpin_ = NamedControl(NumberSpin(coefficientBox_, this, 0, 100), 1051);
    boxes->addWidget(coefficientSpin_);
    boxes->addSpacing(10);
    AddCommandButton(boxes, this, 1015, QStringLiteral("复制"), this, &CGradeXuankeView::OnCopy);
    AddCommandButton(boxes, this, 1016, QStringLiteral("粘贴"), this, &CGradeXuankeView::OnPaste);
    boxes->addStretch(1);
    right->addLayout(boxes);
    auto* lists = new QHBoxLayout;
    classEntries_ = ReportList(this, 1010, kClassEntryColumns);
    subjectEntries_ = ReportList(this, 1011, kSubjectEntryColumns);
    // The subject entries list allows one selected row; only the class entries list feeds the
    // boxes and the commands.
    subjectEntries_->setSelectionMode(QAbstractItemView::SingleSelection);
    lists->addWidget(classEntries_);
    lists->addWidget(subjectEntries_);
    right->addLayout(lists, 1);
    summary_ = NamedControl(new QLineEdit(this), 1093);
    // The summary is read-only; only FillBanjiXuankeList writes to it.
    summary_->setReadOnly(true);
    right->addWidget(summary_);
    setMinimumSize(kLaptopFormWidth, 350);

    connect(grades_, &QComboBox::currentIndexChanged, this, [this] { FillBanjiList(); });
    // A change of class selection refreshes the class entries. A change of subject selection
    // refreshes both the subject entries and the room kinds.
    connect(classes_, &QListWidget::itemSelectionChanged, this, [this] { FillBanjiXuankeList(); });
    connect(subjects_, &QListWidget::itemSelectionChanged, this, [this] {
        FillSubjectXuankeList();
        FillJiaoshiList();
    });
    connect(subjectFilter_, &QLineEdit::textChanged, this,
            [this](const QString& text) { FillSubjectList(text); });
    connect(classEntries_, &QTreeWidget::itemSelectionChanged, this, [this] { RowSelected(); });
    // A header click sorts the kept copy classRows_ in place and redraws it, without asking the
    // presenter for the rows again.
    connect(classEntries_->header(), &QHeaderView::sectionClicked, this, [this](int column) {
        form_.SortClassRows(classRows_, column);
        ShowFormRows(classEntries_, classRows_);
    });
    // The observer is added after every control exists, because OnHint fills them; the destructor
    // removes it by this id.
    observer_ = doc_.AddObserver([this](int hint, const void*) { OnHint(hint); });
}

CGradeXuankeView::~CGradeXuankeView() { doc_.RemoveObserver(observer_); }

// The entry lists are filled first, while no class or subject is selected yet. FillGradeCombo then
// also fills the class list, followed by the subjects and room kinds.
void CGradeXuankeView::InitialUpdate() {
    FillBanjiXuankeList();
    FillSubjectXuankeList();
    FillGradeCombo();
    FillSubjectList();
    FillJiaoshiList();
}

void CGradeXuankeView::OnHint(int hint) {
    const int refresh = GradeXuankeForm::RefreshOn(hint);
    // Both entry lists are refreshed together, because a change to the entries can show in either
    // one.
    if (refresh & GradeXuankeForm::kEntries) {
        FillBanjiXuankeList();
        FillSubjectXuankeList();
    }
    if (refresh & GradeXuankeForm::kGradeCombo) FillGradeCombo();
    if (refresh & GradeXuankeForm::kClassList) FillBanjiList();
    if (refresh & GradeXuankeForm::kSubjectList) FillSubjectList();
    // The presenter drops copied entries when the hint calls for it, before the room kinds are
    // refreshed.
    if (refresh & GradeXuankeForm::kDropCopied) form_.DropCopiedOfDeletedSubjects();
    if (refresh & GradeXuankeForm::kRoomKindList) FillJiaoshiList();
}

void CGradeXuankeView::FillGradeCombo() {
    // The class list depends on the selected grade, so refilling the grades also refills the
    // classes.
    FillFilterBox(grades_, form_.GradeChoices());
    FillBanjiList();
}

void CGradeXuankeView::FillBanjiList() {
    ShowPickItemsQuietly(classes_, form_.Classes(SelectedComboKey(grades_)));
}

void CGradeXuankeView::FillSubjectList(const QString& typed) {
    ShowPickItemsQuietly(subjects_, form_.Subjects(typed));
}

void CGradeXuankeView::FillJiaoshiList() { ShowPickItems(roomKinds_, form_.RoomKinds()); }

QStringList CGradeXuankeView::SelectedClasses() const { return SelectedPickKeys(classes_); }

void CGradeXuankeView::FillBanjiXuankeList() {
    const QStringList classes = SelectedClasses();
    // When the presenter gives a summary, the line is replaced and the boxes are redrawn from the
    // stored periods_ and coefficient_. With no summary, both stay as they were.
    if (const auto summary = form_.Summary(classes)) {
        summary_->setText(*summary);
        ShowBoxes();
    }
    // classRows_ keeps the rows so that header sorting can reorder them later.
    classRows_ = form_.ClassRows(classes);
    // Signals are blocked while redrawing, so RowSelected is not triggered and the boxes keep
    // their values.
    classEntries_->blockSignals(true);
    ShowFormRows(classEntries_, classRows_);
    classEntries_->blockSignals(false);
}

void CGradeXuankeView::FillSubjectXuankeList() {
    ShowFormRows(subjectEntries_, form_.SubjectRows(CurrentPickKey(subjects_)));
}

void CGradeXuankeView::RowSelected() {
    const int row = classEntries_->CurrentRow();
    if (row < 0) return;
    // The row's item data is its key; the presenter returns that entry's periods and coefficient.
    const XuankeEdits edits = form_.EditsOf(classEntries_->GetItemData(row));
    periods_ = edits.periods;
    coefficient_ = edits.coefficient;
    ShowBoxes();
}

// Both boxes are read into locals first, so the fields change only when both reads succeed. For
// example, with periods "5" and coefficient "x", the periods read succeeds but the coefficient
// read fails, and periods_ keeps its old value.
bool CGradeXuankeView::ReadBoxes() {
    int periods = periods_;
    double coefficient = coefficient_;
    if (!ReadIntBox(periodsBox_->text(), periods, prompt_) ||
        !ReadDoubleBox(coefficientBox_->text(), coefficient, prompt_))
        return false;
    periods_ = periods;
    coefficient_ = coefficient;
    return true;
}

void CGradeXuankeView::ShowBoxes() {
    // QString::number uses its default 'g' format for the double, so a coefficient of 2.0 shows as
    // "2" and 1.5 as "1.5".
    periodsBox_->setText(QString::number(periods_));
    coefficientBox_->setText(QString::number(coefficient_));
}

void CGradeXuankeView::OnAdd() {
    const QStringList classes = SelectedClasses();
    const QString subject = CurrentPickKey(subjects_);
    // The boxes are read only when classes and a subject are both picked; otherwise Add gets the
    // stored values with the empty pick. A failed read stops here and changes nothing.
    if (!classes.isEmpty() && !subject.isEmpty() && !ReadBoxes()) return;
    form_.Add(classes, subject, CurrentPickKey(roomKinds_), periods_, coefficient_);
}

void CGradeXuankeView::OnDelete() { form_.Delete(SelectedRowKeys(classEntries_)); }

void CGradeXuankeView::OnModify() {
    const QStringList keys = SelectedRowKeys(classEntries_);
    // Only a single selected entry reads the boxes; with several, Modify applies the stored
    // periods_ and coefficient_ to all of them.
    if (keys.size() == 1 && !ReadBoxes()) return;
    form_.Modify(keys, periods_, CurrentPickKey(roomKinds_), coefficient_);
}

// Copies the selected rows of the class entries list, not the subject list.
void CGradeXuankeView::OnCopy() { form_.Copy(SelectedRowKeys(classEntries_)); }

// Pastes onto the classes selected in the class list, which may be several.
void CGradeXuankeView::OnPaste() { form_.Paste(SelectedClasses()); }

void CGradeXuankeView::OnImport() {
    const QString path =
        ChooseSpreadsheetFile(QStringLiteral("导入班级选课"), QStringLiteral("班级选课表.xls"));
    // Stops when the chooser is cancelled or ImportFileExists fails. This import goes through the
    // import module rather than the presenter.
    if (path.isEmpty() || !ImportFileExists(prompt_, path)) return;
    ImportGradeXuankeFromExcel(doc_, path, prompt_, CurrentOpener());
}

void CGradeXuankeView::OnExport() {
    // 导出 passes false and 导出2 passes true; the sheet is saved under the form's title and opened.
    SaveAndOpenExport(form_.ExportSheet(false), form_.Title(), prompt_, CurrentOpener());
}

void CGradeXuankeView::OnExport2() {
    SaveAndOpenExport(form_.ExportSheet(true), form_.Title(), prompt_, CurrentOpener());
}

void CGradeXuankeView::OnImport2() {
    const QString path =
        ChooseSpreadsheetFile(QStringLiteral("导入班级选课"), QStringLiteral("班级选课表.xls"));
    // ImportTriples adds entries for 导入2 (false) and modifies them for 导入2(修改) (true).
    if (!path.isEmpty()) form_.ImportTriples(path, false);
}

void CGradeXuankeView::OnImport2Modify() {
    const QString path =
        ChooseSpreadsheetFile(QStringLiteral("导入班级选课"), QStringLiteral("班级选课表.xls"));
    if (!path.isEmpty()) form_.ImportTriples(path, true);
}

}  // namespace quorvan

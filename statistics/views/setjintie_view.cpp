/*
 * Builds the allowance-tagging form: a top bar for picking the group, teacher and allowance kind,
 * the teacher's lesson grid, and the per-kind counts window beside the grid. Picking a teacher
 * recounts the counts window and refills the grid. Pressing and releasing on a cell selects and
 * tags that lesson, and the context menu removes the tag. The counting parameters and the floating
 * state live in the parameter ini file, which InitialUpdate reads once. Document hints keep the
 * form current after that.
 */
#include "statistics/views/setjintie_view.h"

#include <QComboBox>
#include <QCursor>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QVBoxLayout>
#include <algorithm>

#include "controls/form_widgets.h"
#include "controls/zov_button.h"
#include "controls/zov_check_box.h"
#include "controls/zov_static.h"
#include "document/course_doc.h"
#include "forms/basic/views/basic_form_view.h"
#include "forms/coursekinds/presenters/course_picks.h"
#include "grids/display_course_ctrl.h"
#include "grids/presenters/cell_texts.h"
#include "grids/presenters/grid_notify.h"
#include "platform/ini_file.h"
#include "statistics/presenters/setjintie_counts.h"
#include "statistics/views/keshi_canshu_dlg.h"
#include "statistics/views/tongji_jintie_list.h"

namespace quorvan {

namespace {

// The ini section and key hold 1 when the counts window floats; any other value means docked.
const QString kSetjintieSection = QStringLiteral("set_jintie_view");
const QString kFloatingKey = QStringLiteral("is_foudong");
// The allowance kind's name the counts list shows whole: six characters.
constexpr int kSetjintieKindCharacters = 6;

}  // namespace

setjintie_display_keshi_ctrl::setjintie_display_keshi_ctrl(const CCourseDoc& doc, QWidget* parent)
    : QWidget(parent), doc_(doc) {
    setWindowTitle(QStringLiteral("实际课时统计"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    list_ = new tongji_jintie_list(this);
    list_->setObjectName(QStringLiteral("100"));
    // The kind column shows a name of six characters whole; the window widens with it.
    const int kindWidth =
        std::max(100, list_->ColumnWidthFor(QString(kSetjintieKindCharacters, QChar(0x6D25))));
    // Five columns: the kind, then the counts for "正", "晚", "早" and the total.
    const struct {
        const char* text;
        int width;
    } columns[] = {{"津贴类别", kindWidth}, {"正", 50}, {"晚", 60}, {"早", 50}, {"总", 60}};
    for (int c = 0; c < 5; ++c) list_->InsertColumn(c, QString::fromUtf8(columns[c].text), columns[c].width);
    layout->addWidget(list_);
    // The fixed columns take 220 pixels, and 340 allows for a 100-pixel kind column. A kind column
    // of 130 pixels gives a minimum width of 370.
    setMinimumWidth(340 + kindWidth - 100);
}

void setjintie_display_keshi_ctrl::ShowRows(const QList<QStringList>& rows) {
    // Updates are off while the rows are rebuilt, so the list repaints once at the end.
    list_->setUpdatesEnabled(false);
    list_->DeleteAllItems();
    for (const QStringList& cells : rows) {
        // The first cell starts the row; value(0) gives an empty text for an empty row. Columns
        // beyond a short row's cells stay blank.
        const int r = list_->InsertItem(list_->GetItemCount(), cells.value(0));
        for (int c = 1; c < cells.size(); ++c) list_->SetItemText(r, c, cells[c]);
    }
    list_->setUpdatesEnabled(true);
}

// Shows the rows for no teacher in particular; the counting parameters are not used here.
void setjintie_display_keshi_ctrl::ResetRows() { ShowRows(SetjintieListRows(doc_, SetjintieRows(doc_))); }

void setjintie_display_keshi_ctrl::CountTeacher(const QString& teacher) {
    // Counts with this window's own copy of the parameters, which SetCanshu keeps in step with the
    // form's.
    ShowRows(SetjintieListRows(doc_, CountSetjintieTeacher(doc_, canshu_, teacher)));
}

setjintie_view::setjintie_view(CCourseDoc& doc, QWidget* parent, Prompt* prompt)
    : CZovFormView(parent), doc_(doc), prompt_(prompt ? *prompt : TheFormPrompt()) {
    auto* outer = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    bar->addWidget(NamedControl(new CZovStatic(QStringLiteral("教师"), this), 1003));
    groups_ = NamedControl(new QComboBox(this), 1056);
    // Editable so that typed initials can filter the teacher list (see the textEdited connection
    // below).
    groups_->setEditable(true);
    teachers_ = NamedControl(new QComboBox(this), 1040);
    kinds_ = NamedControl(new QComboBox(this), 1053);
    for (QComboBox* box : {groups_, teachers_, kinds_}) box->setMinimumWidth(140);
    bar->addWidget(groups_);
    bar->addWidget(teachers_);
    bar->addWidget(NamedControl(new CZovStatic(QStringLiteral("津贴类型"), this), 1014));
    bar->addWidget(kinds_);
    floatBox_ = NamedControl(new CZovCheckBox(QStringLiteral("课时列表浮动显示"), this), 1111);
    bar->addWidget(floatBox_);
    auto* canshuButton = NamedControl(new CZovButton(QStringLiteral("设置统计参数"), this), 1015);
    bar->addWidget(canshuButton);
    bar->addStretch(1);
    outer->addLayout(bar);
    // Shows the chosen teacher's line in bold 20-pixel type.
    teacherLine_ = NamedControl(new CZovStatic(QString(), this), 1157);
    QFont lineFont(QStringLiteral("宋体"));
    lineFont.setPixelSize(20);
    lineFont.setBold(true);
    teacherLine_->setFont(lineFont);
    outer->addWidget(teacherLine_);
    body_ = new QHBoxLayout;
    QHBoxLayout* body = body_;
    counts_ = new setjintie_display_keshi_ctrl(doc_, this);
    grid_ = NamedControl(new CDisplayCourseCtrl(this), 1123);
    grid_->setWindowTitle(QStringLiteral("已排课程"));
    body->addWidget(counts_, 0);
    body->addWidget(grid_, 1);
    outer->addLayout(body, 1);
    setMinimumSize(1000, 500);
    // The menu's only action is "取消标注".
    menu_ = new QMenu(this);
    QAction* cancel = menu_->addAction(QStringLiteral("取消标注"));
    cancel->setData(3203);
    connect(cancel, &QAction::triggered, this, &setjintie_view::OnCancelTag);
    // The default shows the menu at the mouse position; tests replace it.
    showMenu = [this] { menu_->popup(QCursor::pos()); };

    // Choosing a group refills the teachers unfiltered, while typing refills them filtered by the
    // typed text.
    connect(groups_, &QComboBox::currentIndexChanged, this, [this] { FillTeacherCombo(QString()); });
    connect(groups_->lineEdit(), &QLineEdit::textEdited, this,
            [this](const QString& t) { FillTeacherCombo(t); });
    connect(teachers_, &QComboBox::currentIndexChanged, this, &setjintie_view::RefreshTeacher);
    connect(floatBox_, &QAbstractButton::clicked, this, &setjintie_view::SetFloating);
    connect(canshuButton, &QAbstractButton::clicked, this, &setjintie_view::OnSetCanshu);
    connect(grid_, &LessonGrid::Notify, this, &setjintie_view::OnCellNotify);
    // Edits the given parameters in place only when the dialog is accepted; a cancel returns false
    // and leaves them untouched.
    runCanshuDialog = [this](jgKeshiTongjiCanshu& canshu) {
        CKejieTongji_Canshu_Dlg dialog(canshu, &prompt_, this);
        if (dialog.exec() != QDialog::Accepted) return false;
        CopyKeshiTongjiCanshu(dialog.Canshu(), canshu);
        return true;
    };
    // The observer id is kept so the destructor can detach it before the form goes away.
    observer_ = doc_.AddObserver([this](int hint, const void*) { OnHint(hint); });
}

setjintie_view::~setjintie_view() {
    doc_.RemoveObserver(observer_);
    // A counts window that is a child of this form is freed with it by Qt; any other counts window
    // is freed here.
    if (counts_ != nullptr && counts_->parent() != this) delete counts_;
}

// The grid is built from the school's timeslices before any teacher's cells are filled into it.
void setjintie_view::InitialUpdate() {
    grid_->Build(doc_.current.SchoolInfo);
    FillGroupCombo();
    FillTeacherCombo(QString());
    FillJintieCombo();
    counts_->ResetRows();
    // The parameters are read from the ini file and copied into the counts window before any
    // teacher is counted.
    ReadKeshiTongjiCanshu(KeshiTongjiCanshuPath(), canshu_);
    counts_->SetCanshu(canshu_);
    // The floating flag defaults to 0, so a missing key leaves the window docked.
    const bool floating = IniFile(KeshiTongjiCanshuPath()).ReadInt(kSetjintieSection, kFloatingKey, 0) == 1;
    floatBox_->setChecked(floating);
    if (floating) SetFloating(true);
}

void setjintie_view::FillGroupCombo() { FillFilterBox(groups_, GroupFilterChoices(doc_)); }

// Refills the teacher combo for the current group, matching the typed text against initials only.
void setjintie_view::FillTeacherCombo(const QString& typed) {
    // With no group chosen, the group key is empty.
    const QString group = groups_->currentIndex() < 0 ? QString() : groups_->currentData().toString();
    const QList<PickItem> picks =
        GroupTeacherPicks(doc_, group, TypedFilterText(typed), TypedMatch::kInitialsOnly);
    // Signals are blocked so that clearing and refilling does not trigger RefreshTeacher. The
    // index -1 leaves no teacher chosen until the user picks one.
    const QSignalBlocker block(teachers_);
    teachers_->clear();
    for (const PickItem& p : picks) teachers_->addItem(p.text, p.key);
    teachers_->setCurrentIndex(-1);
}

void setjintie_view::FillJintieCombo() {
    // Remembers the chosen kind's id across the refill; findData gives -1 if that kind is gone,
    // leaving no kind chosen.
    const QString kept = kinds_->currentData().toString();
    const QSignalBlocker block(kinds_);
    kinds_->clear();
    const JintieInfoTable& kinds = doc_.current.tables.jintie_info;
    for (int i = 0; i < kinds.Count(); ++i) {
        const jgjintie_info kind = kinds.GetByPinyinAt(i);
        kinds_->addItem(kind.name, kind.id);  // the entry holds the kind's id
    }
    kinds_->setCurrentIndex(kinds_->findData(kept));
}

QString setjintie_view::CurrentTeacher() const {
    return teachers_->currentIndex() < 0 ? QString() : teachers_->currentData().toString();
}

// At most one cell is marked. The earlier cell goes back to 0 and the new one gets 4, each
// repainted.
void setjintie_view::Select(CDisplayCourseButton* cell) {
    if (selected_ != nullptr) {
        selected_->selected = 0;
        selected_->update();
    }
    selected_ = cell;
    if (cell != nullptr) {
        cell->selected = 4;
        cell->update();
    }
}

// Reads the teacher's line, counts and cells from the document, and clears the cell selection
// because the grid's cells change.
void setjintie_view::RefreshTeacher() {
    const QString id = CurrentTeacher();
    // With no teacher chosen, nothing is shown or cleared.
    if (id.isEmpty()) return;
    const jgTeacherInfo teacher = doc_.current.tables.TeacherInfo.GetById(id);
    teacherLine_->setText(SetjintieTeacherLine(teacher));
    counts_->CountTeacher(id);
    Select(nullptr);
    // Cells are filled only for an id found in the teacher table.
    if (doc_.current.tables.TeacherInfo.FindById(id) < 0) return;
    FillTeacherCells(grid_, id, &doc_);
}

void setjintie_view::OnCellNotify(CourseButtonNotify* record) {
    auto* cell = qobject_cast<CDisplayCourseButton*>(record->button);
    switch (record->code) {
        case GridCode::kLessonLeftDown:
            Select(cell);
            break;
        case GridCode::kLessonLeftUp:
            // A release tags the lesson with the chosen kind's id, or with an empty id when no
            // kind is chosen; the presenter reports through the prompt.
            if (cell != nullptr)
                TagLessonJintie(doc_, cell->GetCourse(),
                                kinds_->currentIndex() < 0 ? QString() : kinds_->currentData().toString(),
                                prompt_);
            break;
        case GridCode::kLessonRightDown:
            Select(cell);
            // The menu appears only for a cell whose Kind() is non-zero.
            if (cell != nullptr && cell->Kind() != 0) showMenu();
            break;
        default:
            break;
    }
}

void setjintie_view::OnCancelTag() {
    // Does nothing without a selected cell or when that cell's Kind() is 0.
    if (selected_ == nullptr || selected_->Kind() == 0) return;
    jgCourseAll lesson = selected_->GetCourse();
    // The document receives a copy of the lesson with its allowance list emptied.
    lesson.jintie.clear();
    doc_.SetCourseJintie(1, lesson);
}

// Moves the counts window between a floating tool window and its place in the body row, then
// stores the choice in the ini file.
void setjintie_view::SetFloating(bool on) {
    counts_->floating = on;
    // The widget is hidden before reparenting and shown after, so that it appears under its new
    // parent and window flags.
    counts_->hide();
    if (on) {
        // A tool window over the view: above the main window, and on screen only while the view is in front.
        counts_->setParent(this, Qt::Tool);
        counts_->resize(360, 500);
    } else {
        // Back into the row beside the grid, on the widget that holds the form's layout.
        counts_->setParent(grid_->parentWidget());
        // The outer layout holds the top bar, the teacher line and the body row, so item 2 is the
        // body row; index 0 puts the counts window left of the grid.
        static_cast<QHBoxLayout*>(grid_->parentWidget()->layout()->itemAt(2)->layout())
            ->insertWidget(0, counts_, 0);
    }
    counts_->show();
    // Only a floating window is registered with windows_, which shows it while this form is in
    // front.
    if (on) windows_->SetShown(counts_, true);
    IniFile::WriteInt(KeshiTongjiCanshuPath(), kSetjintieSection, kFloatingKey, on ? 1 : 0);
}

// Edits a copy, so a cancelled dialog leaves the form's parameters unchanged.
void setjintie_view::OnSetCanshu() {
    jgKeshiTongjiCanshu copy;
    CopyKeshiTongjiCanshu(canshu_, copy);
    if (!runCanshuDialog(copy)) return;
    CopyKeshiTongjiCanshu(copy, canshu_);
    // Accepted parameters are saved to the ini file, handed to the counts window, and the teacher
    // is recounted with them.
    WriteKeshiTongjiCanshu(KeshiTongjiCanshuPath(), canshu_);
    counts_->SetCanshu(canshu_);
    RefreshTeacher();
}

// The first group of hints recounts the current teacher. The second refills the kind combo and
// resets the counts rows, and all other hints are ignored.
void setjintie_view::OnHint(int hint) {
    switch (hint) {
        case 3:
        case 11:
        case 17:
        case 131:
        case 121:
        case 122:
        case 123:
            RefreshTeacher();
            break;
        case 255:
        case 256:
        case 257:
            FillJintieCombo();
            counts_->ResetRows();
            break;
        default:
            break;
    }
}

}  // namespace quorvan

/*
 * Runs the print workbench. The left column holds the add and remove buttons and three filtered
 * lists of rooms, classes and teachers; the right side holds the hints, the sheet controls and the
 * preview. Three floating panels send every command to OnPanelCommand. Adding puts the chosen
 * timetables on the sheets in page_model_, while a change of selection loads one timetable alone
 * into the preview's own course_doc. Document hints refill the lists and queue at most one rebuild
 * per turn of the event loop; adding, removing the current sheet and printing first run any
 * pending rebuild. InitialUpdate must run before the model or the lists hold anything.
 */
#include "print/views/print_course_view.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "controls/layout/page_printer.h"
#include "controls/layout/printout_target.h"
#include "controls/layout/zov_yemian_setup_dlg.h"
#include "controls/view_windows.h"
#include "controls/window_placement.h"
#include "controls/zov_check_box.h"
#include "controls/zov_group_box.h"
#include "controls/zov_list_box.h"
#include "controls/zov_static.h"
#include "document/course_doc.h"
#include "document/view_hints.h"
#include "model/appearance_settings.h"
#include "model/code_texts.h"
#include "platform/paths.h"
#include "platform/prompt.h"
#include "print/layout/print_settings.h"
#include "print/layout/sheet_printing.h"
#include "print/views/print_course_ctrl.h"
#include "print/views/print_course_panels.h"
#include "print/views/print_table_params_dlg.h"
#include "shell/message_box_prompt.h"

namespace quorvan {

namespace {

constexpr int kAllItem = -100;

// The page set-up and the table parameters are read from this file in InitialUpdate and written
// back to it after their dialogs are accepted.
QString CourseIniPath() { return DataFilePath(QStringLiteral("course.ini")); }

// The id kept by a combo entry; empty for "全部".
QString ComboId(const QComboBox* combo) {
    // currentIndex is -1 only for an empty combo. Index 0 is the "全部" entry, whose data FillCombos
    // sets to an empty string, so both cases give an empty id.
    return combo->currentIndex() < 0 ? QString() : combo->currentData().toString();
}

// The object name lets findChild look the button up; the parent owns it through Qt's parent–child
// tree.
QPushButton* Button(const QString& text, QWidget* parent, const char* name) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

}  // namespace

CPrintCourseView::CPrintCourseView(CCourseDoc& doc, Prompt* prompt, QWidget* parent)
    : CZovFormView(parent), doc_(doc), prompt_(prompt) {
    // Without a caller's prompt the view makes and owns a message-box prompt, so prompt_ is never
    // null after construction.
    if (prompt_ == nullptr) {
        ownPrompt_ = std::make_unique<MessageBoxPrompt>(this);
        prompt_ = ownPrompt_.get();
    }
    setWindowTitle(QStringLiteral("打印课程表"));
    BuildControls();
    // The id is kept so the destructor can remove this callback. The lambda captures this, so it
    // must not run after the view is gone.
    observer_ = doc_.AddObserver([this](int hint, const void*) { OnDocumentUpdate(hint); });
}

// Removing the observer here stops the document calling OnDocumentUpdate on a destroyed view.
CPrintCourseView::~CPrintCourseView() { doc_.RemoveObserver(observer_); }

void CPrintCourseView::BuildControls() {
    auto* root = new QHBoxLayout(this);
    // The commands and lists keep a narrow column; the preview takes the rest.
    auto* leftPane = new QWidget(this);
    // Kept so that PlacePanels can keep the panels clear of this column.
    commands_ = leftPane;
    leftPane->setMaximumWidth(560);
    auto* left = new QVBoxLayout(leftPane);
    left->setContentsMargins(0, 0, 0, 0);
    // Stretch 0 here and stretch 1 for the right layout mean any extra width goes to the preview
    // side, while this column stays at 560 pixels or less.
    root->addWidget(leftPane, 0);

    auto* printGroup = new CZovGroupBox(QStringLiteral("打印导出课表"), this);
    auto* printRow = new QHBoxLayout(printGroup);
    QPushButton* showPrint = Button(QStringLiteral("打印课表"), printGroup, "show_print");
    QPushButton* showSet = Button(QStringLiteral("页面/表参数"), printGroup, "show_settings");
    QPushButton* showExport = Button(QStringLiteral("导出课表"), printGroup, "show_export");
    printRow->addWidget(showPrint);
    printRow->addWidget(showSet);
    printRow->addWidget(showExport);
    left->addWidget(printGroup);

    auto* addGroup = new CZovGroupBox(QStringLiteral("添加要打印的班级/教师/教室课表"), this);
    auto* addGrid = new QGridLayout(addGroup);
    QPushButton* addClass = Button(QStringLiteral("增加选中班级"), addGroup, "add_class");
    QPushButton* addTeacher = Button(QStringLiteral("增加选中教师"), addGroup, "add_teacher");
    QPushButton* addRoom = Button(QStringLiteral("增加选中教室"), addGroup, "add_room");
    // Kept as members because UpdateSheetControls enables and disables them from the sheet state.
    removeCurrent_ = Button(QStringLiteral("删除当前课表"), addGroup, "remove_current");
    removeAll_ = Button(QStringLiteral("删除所有已经添加的课表"), addGroup, "remove_all");
    addGrid->addWidget(addClass, 0, 0);
    addGrid->addWidget(addTeacher, 0, 1);
    addGrid->addWidget(addRoom, 0, 2);
    addGrid->addWidget(removeCurrent_, 1, 0);
    // Remove-all spans columns 1 and 2 of the second row, under the teacher and room buttons.
    addGrid->addWidget(removeAll_, 1, 1, 1, 2);
    left->addWidget(addGroup);

    auto* lists = new QHBoxLayout;
    // Builds one column: the title label, the filter widgets in the given order, then a list with
    // stretch 1. The list is stored through the reference so the member pointer is set.
    // ExtendedSelection lets AddSelected add several ids at once.
    const auto column = [this, lists](const QString& title, QList<QWidget*> filters, CZovListBox*& list,
                                      const char* name) {
        auto* box = new QVBoxLayout;
        box->addWidget(new CZovStatic(title, this));
        for (QWidget* f : filters) box->addWidget(f);
        list = new CZovListBox(this);
        list->setObjectName(QString::fromLatin1(name));
        list->setSelectionMode(QAbstractItemView::ExtendedSelection);
        box->addWidget(list, 1);
        lists->addLayout(box);
    };
    categoryCombo_ = new QComboBox(this);
    gradeCombo_ = new QComboBox(this);
    groupCombo_ = new QComboBox(this);
    // Editable with NoInsert, so typed text never becomes an entry. findText on the current text
    // can then tell a chosen group from a typed name filter (see the editTextChanged handler and
    // FillTeacherList).
    groupCombo_->setEditable(true);
    groupCombo_->setInsertPolicy(QComboBox::NoInsert);
    subjectCombo_ = new QComboBox(this);
    teacherGradeCombo_ = new QComboBox(this);
    // Puts the widget, stretched, with its label to its right, in a margin-free row that can sit
    // in a column's filter list.
    const auto labelled = [this](const QString& text, QWidget* w) {
        auto* row = new QWidget(this);
        auto* l = new QHBoxLayout(row);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(w, 1);
        l->addWidget(new CZovStatic(text, row));
        return row;
    };
    // From left to right the columns are rooms, classes, then teachers.
    column(QStringLiteral("教室"), {categoryCombo_}, roomList_, "room_list");
    column(QStringLiteral("班级"), {gradeCombo_}, classList_, "class_list");
    column(QStringLiteral("教师"),
           {labelled(QStringLiteral("教研组"), groupCombo_), labelled(QStringLiteral("科目"), subjectCombo_),
            labelled(QStringLiteral("年级"), teacherGradeCombo_)},
           teacherList_, "teacher_list");
    left->addLayout(lists, 1);

    auto* right = new QVBoxLayout;
    root->addLayout(right, 1);
    auto* hint1 = new CZovStatic(
        QStringLiteral(
            "提示：双击某个班级、教师、教室可以添加其课表到右边，也可以选中多个后点击【增加班级】、【增加教"
            "师】、【增加教室】批量增加课表到右边。"),
        this);
    auto* hint2 = new CZovStatic(
        QStringLiteral("可以点击教师列表上方教研组、年级、科目对教师进行过滤。其中年级、科目是指"
                       "教师课表上（不是选课里面）有此科目或有此年级的某个班级。"),
        this);
    const ThemeSettings& theme = GlobalThemeSettings();
    hint1->SetCustomColor(theme.helpe_text_color_user != 0, theme.helpe_text_color);
    hint2->SetCustomColor(theme.helpe_text_color_user != 0, theme.helpe_text_color);
    right->addWidget(hint1);
    right->addWidget(hint2);
    auto* nav = new QHBoxLayout;
    excel_ = new CZovCheckBox(QStringLiteral("显示导出到Excel效果"), this);
    excel_->setObjectName(QStringLiteral("show_excel"));
    first_ = Button(QStringLiteral("首页"), this, "first");
    previous_ = Button(QStringLiteral("上页"), this, "previous");
    next_ = Button(QStringLiteral("下页"), this, "next");
    last_ = Button(QStringLiteral("尾页"), this, "last");
    number_ = new QLineEdit(this);
    number_->setObjectName(QStringLiteral("sheet_number"));
    number_->setMaximumWidth(50);
    // Holds just "/" until UpdateSheetControls writes the count text.
    count_ = new CZovStatic(QStringLiteral("/"), this);
    count_->setObjectName(QStringLiteral("sheet_count"));
    go_ = Button(QStringLiteral("定位"), this, "go");
    nav->addWidget(excel_);
    for (QWidget* w :
         std::initializer_list<QWidget*>{first_, previous_, next_, last_, number_, count_, go_}) {
        nav->addWidget(w);
    }
    nav->addStretch(1);
    right->addLayout(nav);
    preview_ = new CPrintCourseCtrl(this);
    preview_->setObjectName(QStringLiteral("preview"));
    right->addWidget(preview_, 1);

    // All three panels send their Command signal to the same slot, which tells them apart by panel
    // code.
    printPanel_ = new PrintCoursePanel(PrintCoursePanel::kPrintPanel, this);
    setPanel_ = new PrintCoursePanel(PrintCoursePanel::kSettingsPanel, this);
    connect(printPanel_, &PrintCoursePanel::Command, this, &CPrintCourseView::OnPanelCommand);
    connect(setPanel_, &PrintCoursePanel::Command, this, &CPrintCourseView::OnPanelCommand);
    exportPanel_ = new PrintCoursePanel(PrintCoursePanel::kExportPanel, this);
    connect(exportPanel_, &PrintCoursePanel::Command, this, &CPrintCourseView::OnPanelCommand);
    // The panels are on screen only while the workbench is in front.
    auto* windows = new ViewWindows(this);
    for (PrintCoursePanel* panel : {printPanel_, setPanel_, exportPanel_}) windows->Add(panel);
    // The places are worked out once, on the first show of any panel, when the controls already
    // have on-screen positions. Later shows leave each panel where it is. raise brings an already
    // visible panel to the front.
    const auto show = [this](PrintCoursePanel* panel) {
        if (!panelsPlaced_) PlacePanels();
        panel->show();
        panel->raise();
    };
    connect(showPrint, &QPushButton::clicked, this, [this, show] { show(printPanel_); });
    connect(showSet, &QPushButton::clicked, this, [this, show] { show(setPanel_); });
    connect(showExport, &QPushButton::clicked, this, [this, show] { show(exportPanel_); });

    // The kind codes are 1 for classes, 2 for teachers and 3 for rooms; AddSelected, ShowAlone and
    // current_kind_ all share them.
    connect(addClass, &QPushButton::clicked, this, [this] { AddSelected(1); });
    connect(addTeacher, &QPushButton::clicked, this, [this] { AddSelected(2); });
    connect(addRoom, &QPushButton::clicked, this, [this] { AddSelected(3); });
    connect(classList_, &QListWidget::itemDoubleClicked, this, [this] { AddSelected(1); });
    connect(teacherList_, &QListWidget::itemDoubleClicked, this, [this] { AddSelected(2); });
    connect(roomList_, &QListWidget::itemDoubleClicked, this, [this] { AddSelected(3); });
    // Changing the selection previews the current item alone, without adding it to the sheets.
    connect(classList_, &QListWidget::itemSelectionChanged, this, [this] { ShowAlone(1); });
    connect(teacherList_, &QListWidget::itemSelectionChanged, this, [this] { ShowAlone(2); });
    connect(roomList_, &QListWidget::itemSelectionChanged, this, [this] { ShowAlone(3); });
    // Any pending rebuild runs first, so the sheet numbers match the document. A current sheet
    // below 1 means no sheet is shown, and nothing is removed. UpdateSheetControls then lets
    // SheetControls correct the number if it now lies past the count.
    connect(removeCurrent_, &QPushButton::clicked, this, [this] {
        RebuildTimetables();
        if (CurrentSheet() >= 1) RemoveCurrentTimetable(page_model_, CurrentSheet());
        preview_->viewport()->update();
        UpdateSheetControls();
    });
    connect(removeAll_, &QPushButton::clicked, this, [this] {
        page_model_.RemoveAll();
        preview_->viewport()->update();
        UpdateSheetControls();
    });
    connect(first_, &QPushButton::clicked, this, [this] { ShowSheet(1); });
    // For example, sheet 3 goes to 2, while sheets 1 and 0 both go to 1.
    connect(previous_, &QPushButton::clicked, this,
            [this] { ShowSheet(CurrentSheet() >= 2 ? CurrentSheet() - 1 : 1); });
    // Capped at the sheet count; for example, with 5 sheets, 5 stays 5.
    connect(next_, &QPushButton::clicked, this,
            [this] { ShowSheet(std::min(CurrentSheet() + 1, page_model_.page_count)); });
    connect(last_, &QPushButton::clicked, this, [this] { ShowSheet(page_model_.page_count); });
    // Only a whole number from 1 to the count that differs from the current sheet moves the
    // preview. For example, with 5 sheets, "7", "abc" or the current number just rewrite the box
    // from the state through UpdateSheetControls.
    connect(go_, &QPushButton::clicked, this, [this] {
        bool ok = false;
        const int n = number_->text().toInt(&ok);
        if (ok && n >= 1 && n <= page_model_.page_count && n != CurrentSheet()) {
            ShowSheet(n);
        } else {
            UpdateSheetControls();
        }
    });
    connect(excel_, &QCheckBox::toggled, this, &CPrintCourseView::ToggleExcel);
    // Grade and category refill their lists on any index change. FillCombos blocks the signals
    // while it resets them, so a reset alone does not refill.
    connect(gradeCombo_, &QComboBox::currentIndexChanged, this, [this] { FillBanjiList(); });
    connect(categoryCombo_, &QComboBox::currentIndexChanged, this, [this] { FillJiaoshiList(); });
    // activated fires only on a user's choice, even of the same entry. The empty filter text drops
    // any typed name.
    for (QComboBox* c : {groupCombo_, subjectCombo_, teacherGradeCombo_}) {
        connect(c, &QComboBox::activated, this, [this] { FillTeacherList(QString()); });
    }
    connect(groupCombo_, &QComboBox::editTextChanged, this, [this](const QString& text) {
        // Typing filters by name; choosing an entry filters by group.
        if (groupCombo_->findText(text) < 0) FillTeacherList(text);
    });
}

void CPrintCourseView::PlacePanels() {
    // Set first, so the show lambda never places the panels a second time.
    panelsPlaced_ = true;
    const QList<PrintCoursePanel*> panels{printPanel_, setPanel_, exportPanel_};
    QList<QSize> sizes;
    for (PrintCoursePanel* panel : panels) {
        // A panel the user has not resized is brought to its size hint before its size is
        // measured.
        if (!panel->testAttribute(Qt::WA_Resized)) panel->adjustSize();
        sizes << FramedSize(panel);
    }
    // A widget's rectangle in global screen coordinates: its top-left mapped out of the widget,
    // with its own size.
    const auto onScreen = [](const QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); };
    QList<QRect> sheetControls;
    for (const QWidget* control :
         std::initializer_list<const QWidget*>{excel_, first_, previous_, next_, last_, number_, count_, go_})
        sheetControls << onScreen(control);
    // The area is the view's on-screen rectangle cut to the screen's available area. The command
    // column is passed as an area to keep clear, and the sheet controls as a separate list; one
    // place comes back per panel, in the same order.
    const QList<QPoint> places = PlaceApart(sizes, onScreen(this) & screen()->availableGeometry(),
                                            {onScreen(commands_)}, sheetControls);
    for (int i = 0; i < panels.size(); ++i) {
        // Only hidden panels are moved; a panel already on screen keeps its position.
        if (!panels[i]->isVisible()) OpenAt(panels[i], places[i]);
    }
}

void CPrintCourseView::InitialUpdate() {
    PrintSettings settings = LoadPrintSettings(doc_, CourseIniPath());
    // A non-empty remark notice from loading the settings is shown once, as a warning.
    if (!settings.remarkNotice.isEmpty())
        prompt_->Message(settings.remarkNotice, QStringLiteral("提示"), PromptIcon::kWarning);
    canshu = settings.canshu;
    page = settings.page;
    // Both axes use the model's DPI, so the preview lays out in model units and not screen pixels.
    const PreviewGeometry g =
        PreviewGeometryOf(page, print_course_doc::kModelDpi, print_course_doc::kModelDpi);
    preview_->InitLayout(doc_, g.printable, measurer_);
    preview_->TakeParameters(canshu, measurer_);
    // The model needs its document before SetPageSetup and Relayout, and the preview gets the
    // model only once it has been laid out.
    page_model_.doc = &doc_;
    page_model_.SetPageSetup(page);
    page_model_.Relayout(canshu, measurer_);
    preview_->page_doc = &page_model_;
    preview_->SetScrollSizes(g.sheetWidth, g.sheetHeight);
    // The combos are filled before the lists because each list filter reads the combos' current
    // ids, all "全部" after filling.
    FillCombos();
    FillTeacherList(QString());
    FillBanjiList();
    FillJiaoshiList();
    // Without a default printer the workbench still opens silently: printing then asks for a printer in
    // the print dialog, preset with the page set-up.
    UpdateSheetControls();
    // Done last, after the lists and sheet controls are set up.
    doc_.BuildDefaultPrintRows();
}

void CPrintCourseView::FillCombos() {
    const DocTables& t = doc_.current.tables;
    const auto fill = [](QComboBox* combo, const QString& all, const QList<QPair<QString, QString>>& items) {
        // Signals are blocked so clearing and resetting the index do not fire the refill handlers
        // connected in BuildControls. Each combo ends on "全部", whose id is empty.
        const QSignalBlocker block(combo);
        combo->clear();
        combo->addItem(all, QString());
        for (const auto& [id, name] : items) combo->addItem(name, id);
        combo->setCurrentIndex(0);
    };
    // Grades, groups and room categories follow "全部" in the reverse of their pinyin order; subjects
    // in pinyin order.
    QList<QPair<QString, QString>> grades, groups, subjects, categories;
    for (int i = 0; i < t.GradeInfo.Count(); ++i) {
        const jgGradeInfo g = t.GradeInfo.GetByPinyinAt(i);
        grades.prepend({g.id, g.quancheng});
    }
    for (int i = 0; i < t.JiaoyanzuInfo.Count(); ++i) {
        const jgJiaoyanInfo g = t.JiaoyanzuInfo.GetByPinyinAt(i);
        groups.prepend({g.id, g.quancheng});
    }
    for (int i = 0; i < t.SubjectInfo.Count(); ++i) {
        const jgSubjectInfo s = t.SubjectInfo.GetAtInPinyinOrder(i);
        // A subject shows its full name followed by the text for its course kind.
        subjects.append({s.id, s.quancheng + CourseKindText(s.type)});
    }
    for (int i = 0; i < t.JiaoshiInfo.Count(); ++i) {
        const jgJiaoshiInfo k = t.JiaoshiInfo.GetByPinyinAt(i);
        categories.prepend({k.id, k.quancheng});
    }
    fill(gradeCombo_, QStringLiteral("全部"), grades);
    fill(teacherGradeCombo_, QStringLiteral("全部"), grades);
    fill(groupCombo_, QStringLiteral("全部"), groups);
    fill(subjectCombo_, QStringLiteral("全 部"), subjects);
    fill(categoryCombo_, QStringLiteral("全部"), categories);
}

void CPrintCourseView::FillBanjiList() {
    // Blocking signals keeps clear() from firing itemSelectionChanged, which would run ShowAlone
    // on a list being rebuilt.
    const QSignalBlocker block(classList_);
    classList_->clear();
    for (const QString& id : FilterClasses(doc_, ComboId(gradeCombo_), restriction)) {
        auto* item = new QListWidgetItem(doc_.current.tables.BanjiInfo.GetById(id).quancheng, classList_);
        // The id in UserRole is what SelectedIds and ShowAlone read back.
        item->setData(Qt::UserRole, id);
    }
    classList_->UpdateHorizontalExtent();
}

void CPrintCourseView::FillTeacherList(const QString& filterText) {
    const QSignalBlocker block(teacherList_);
    teacherList_->clear();
    // The group id is used only when the combo text matches an entry. While a name is typed, the
    // group is empty and the typed text comes in as filterText from the editTextChanged handler.
    const QString group =
        groupCombo_->findText(groupCombo_->currentText()) >= 0 ? ComboId(groupCombo_) : QString();
    for (const QString& id : FilterTeachers(doc_, group, ComboId(subjectCombo_), ComboId(teacherGradeCombo_),
                                            filterText, restriction)) {
        auto* item = new QListWidgetItem(doc_.current.tables.TeacherInfo.GetById(id).quancheng, teacherList_);
        item->setData(Qt::UserRole, id);
    }
}

void CPrintCourseView::FillJiaoshiList() {
    const QSignalBlocker block(roomList_);
    roomList_->clear();
    for (const QString& id : FilterRooms(doc_, ComboId(categoryCombo_), restriction)) {
        auto* item =
            new QListWidgetItem(doc_.current.tables.JiaoshiBanjiInfo.GetById(id).quancheng, roomList_);
        item->setData(Qt::UserRole, id);
    }
}

// Ids come back in the list's row order, not in the order they were selected.
QStringList CPrintCourseView::SelectedIds(QListWidget* list) const {
    QStringList ids;
    for (int i = 0; i < list->count(); ++i) {
        if (list->item(i)->isSelected()) ids << list->item(i)->data(Qt::UserRole).toString();
    }
    return ids;
}

void CPrintCourseView::AddSelected(int kind) {
    QListWidget* list = kind == 1 ? classList_ : kind == 2 ? teacherList_ : roomList_;
    const QStringList ids = SelectedIds(list);
    // Nothing happens without both a selection and a current item.
    if (ids.isEmpty() || list->currentItem() == nullptr) return;
    RebuildTimetables();
    // ShowSheet is passed as a callback that AddTimetables may call with a sheet number;
    // afterwards the preview always jumps to the last sheet.
    AddTimetables(page_model_, kind, ids, *prompt_, measurer_, [this](int sheet) { ShowSheet(sheet); });
    ShowSheet(page_model_.page_count);
}

// Only the current item is shown, even when several are selected. The kind is stored in
// current_kind_ so RebuildTimetables can show the same item again.
void CPrintCourseView::ShowAlone(int kind) {
    QListWidget* list = kind == 1 ? classList_ : kind == 2 ? teacherList_ : roomList_;
    if (list->selectedItems().isEmpty() || list->currentItem() == nullptr) return;
    current_kind_ = kind;
    const QString id = list->currentItem()->data(Qt::UserRole).toString();
    CPrintCourseDoc& single = preview_->course_doc;
    if (kind == 1) {
        PrintCourseB(doc_, id, single);
    } else if (kind == 2) {
        PrintCourseT(doc_, id, single);
    } else {
        PrintCourseJ(doc_, id, single);
    }
    // The layout is worked out before the fonts are fitted into it.
    single.CalcLayout();
    single.FitFonts(measurer_);
    preview_->viewport()->update();
}

// The preview's page_no is the only record of the current sheet.
int CPrintCourseView::CurrentSheet() const { return preview_->page_no; }

// No range check is made here; UpdateSheetControls lets SheetControls correct the number, then
// repaints.
void CPrintCourseView::ShowSheet(int sheet) {
    preview_->page_no = sheet;
    UpdateSheetControls();
    preview_->viewport()->update();
}

void CPrintCourseView::UpdateSheetControls() {
    // SheetControls may change p. When it does, the preview takes the corrected number and
    // repaints before the buttons are set.
    int p = preview_->page_no;
    const SheetControlState s = SheetControls(page_model_.page_count, p);
    if (p != preview_->page_no) {
        preview_->page_no = p;
        preview_->viewport()->update();
    }
    // The paging controls stay off while the Excel view is on; the remove buttons follow only the
    // sheet state.
    const bool paging = !excel_->isChecked();
    first_->setEnabled(paging && s.first);
    previous_->setEnabled(paging && s.previous);
    next_->setEnabled(paging && s.next);
    last_->setEnabled(paging && s.last);
    go_->setEnabled(paging && s.go);
    number_->setEnabled(paging && s.number);
    removeAll_->setEnabled(s.removeAll);
    removeCurrent_->setEnabled(s.removeCurrent);
    count_->setText(s.countText);
    number_->setText(s.numberText);
}

void CPrintCourseView::ToggleExcel(bool on) {
    preview_->show_excel = on ? 1 : 0;
    UpdateSheetControls();
    preview_->viewport()->update();
}

void CPrintCourseView::OnPanelCommand(int panel, int subCode) {
    // Pairs not listed here are ignored; every export sub-code goes to OnExportCommand.
    if (panel == PrintCoursePanel::kPrintPanel &&
        (subCode == PrintCoursePanel::kPrintCurrent || subCode == PrintCoursePanel::kPrintAll)) {
        // Printing starts once the panel's notification has returned.
        const int which = subCode == PrintCoursePanel::kPrintAll ? 1 : 0;
        QMetaObject::invokeMethod(
            this, [this, which] { PrintPages(which); }, Qt::QueuedConnection);
    } else if (panel == PrintCoursePanel::kSettingsPanel && subCode == PrintCoursePanel::kPageSetup) {
        OnPageSetup();
    } else if (panel == PrintCoursePanel::kSettingsPanel && subCode == PrintCoursePanel::kTableParameters) {
        OnTableParameters();
    } else if (panel == PrintCoursePanel::kExportPanel) {
        OnExportCommand(subCode);
    }
}

void CPrintCourseView::PrintPages(int which) {
    // Runs any pending rebuild, so the sheets are printed from the current document.
    RebuildTimetables();
    QPrinter printer(QPrinter::HighResolution);
    // Returns without printing when PreparePrinter returns false.
    if (!PreparePrinter(printer, page, this)) return;
    // PrintSheets gets 0 when which is 1, and the current sheet otherwise, with a negative number
    // raised to 0.
    const int sheet = which == 1 ? 0 : std::max(CurrentSheet(), 0);
    const PrintOutcome outcome = PrintThroughTarget(
        printer, [&] { return PrintSheets(page_model_, printer, sheet); }, doc_.Path());
    // A failure is reported through the prompt along with the reason from the outcome.
    if (!outcome.ok) ReportPrintFailure(prompt_, this, outcome.reason);
}

void CPrintCourseView::OnPageSetup() {
    // The dialog gets the caller's prompt only; with the view's own message-box prompt it gets
    // null.
    zov_yemian_setup_dlg dialog(this, ownPrompt_ ? nullptr : prompt_);
    dialog.SetPageSetup(page);
    // A cancel leaves the page set-up, the model and the file unchanged.
    if (dialog.exec() != QDialog::Accepted) return;
    page = dialog.Result();
    const PreviewGeometry g =
        PreviewGeometryOf(page, print_course_doc::kModelDpi, print_course_doc::kModelDpi);
    // The sheets and the timetable shown alone are laid out again on the new printable area before
    // it is saved. UpdateSheetControls then reads the count from the relaid model.
    page_model_.SetPageSetup(page);
    page_model_.Relayout(canshu, measurer_);
    preview_->SetScrollSizes(g.sheetWidth, g.sheetHeight);
    CPrintCourseDoc& single = preview_->course_doc;
    single.LayoutGrid(g.printable.left, g.printable.top, g.printable.right, g.printable.bottom);
    single.FitFonts(measurer_);
    preview_->viewport()->update();
    page.SaveToIni(kPrintPageSection, CourseIniPath());
    UpdateSheetControls();
}

void CPrintCourseView::OnTableParameters() {
    CSetCourseBiaoDayingInfo dialog(doc_, canshu, preview_->course_doc.futitle.date, this,
                                    ownPrompt_ ? nullptr : prompt_);
    // A cancel leaves the date, canshu and the file unchanged.
    if (dialog.exec() != QDialog::Accepted) return;
    CPrintCourseDoc& single = preview_->course_doc;
    single.futitle.date = dialog.Date();
    canshu = dialog.Parameters();
    // The sheets and the preview both take the new parameters before they are written to
    // course.ini.
    page_model_.Relayout(canshu, measurer_);
    preview_->TakeParameters(canshu, measurer_);
    canshu.SaveToIni(CourseIniPath(), jgPrintCanshu::kSection);
    UpdateSheetControls();
}

void CPrintCourseView::OnDocumentUpdate(int hint) {
    switch (hint) {
        case kHintTeacherAdded:
        case kHintTeacherDeleted:
        case kHintTeacherModified:
            FillTeacherList(QString());
            break;
        case kHintClassAdded:
        case kHintClassDeleted:
        case kHintClassModified:
            FillBanjiList();
            break;
        case kHintRoomAdded:
        case kHintRoomDeleted:
        case kHintRoomModified:
            FillJiaoshiList();
            break;
        // A change to a room kind refills every combo and resets each one to "全部"; the lists are
        // not refilled here.
        case kHintJiaoshiKindAdded:
        case kHintJiaoshiKindDeleted:
        case kHintJiaoshiKindModified:
            FillCombos();
            break;
        case kHintHintKejieAdded:
        case kHintHintKejieDeleted:
        case kHintHintKejieModified:
            // A class-time change resets the times of the timetable shown alone, lays it out again
            // and repaints it.
            preview_->course_doc.SetKejieTimes(doc_.GetKejieInfo());
            preview_->course_doc.CalcLayout();
            preview_->course_doc.FitFonts(measurer_);
            preview_->viewport()->update();
            break;
        default:
            break;
    }
    // Checked after the switch, so a hint handled above can also queue a rebuild of the sheets.
    if (HintRebuildsTimetables(hint)) ScheduleRebuild();
}

void CPrintCourseView::ScheduleRebuild() {
    // The flag merges the hints of one turn of the event loop; for example, three teacher hints
    // queue just one call.
    if (rebuildPending_) return;
    rebuildPending_ = true;
    QMetaObject::invokeMethod(this, &CPrintCourseView::RebuildTimetables, Qt::QueuedConnection);
}

void CPrintCourseView::RebuildTimetables() {
    // A queued call that finds the flag already cleared, for example by AddSelected's direct call,
    // does nothing. The flag is cleared before the work starts.
    if (!rebuildPending_) return;
    rebuildPending_ = false;
    page_model_.RebuildFromDocument(measurer_);
    // The timetable shown alone is loaded again from the current document for the kind last
    // previewed.
    if (current_kind_ != 0) ShowAlone(current_kind_);
    UpdateSheetControls();
    preview_->viewport()->update();
}

}  // namespace quorvan

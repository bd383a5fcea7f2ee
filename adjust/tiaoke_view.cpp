#include "adjust/tiaoke_view.h"

#include <QCursor>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QTabBar>
#include <algorithm>

#include "controls/window_placement.h"
#include "controls/zov_static.h"
#include "document/course_doc.h"
#include "grids/display_course_dlg.h"
#include "grids/display_min_biao_ctrl.h"
#include "grids/grid_headers.h"
#include "grids/presenters/unplaced_entries.h"

namespace quorvan {

namespace {

// The width of the window of the shown timetable's unplaced lessons (three buttons), and how much further
// left and lower the window of all unplaced lessons begins (their right and bottom edges meet).
constexpr int kUnplacedWidth = 620;
constexpr QPoint kAllUnplacedShift(50, 30);
// The least layout height of the view; its width is what its lists, panel and grid need.
constexpr int kLeastAreaHeight = 480;
// The least height the floating mini-timetable panel opens with below the view's top.
constexpr int kLeastFloatingPanelHeight = 200;

// The least width the floating mini-timetable panel opens with beside the lists.
constexpr int kLeastFloatingPanelWidth = 200;
// The least inside to which a window of the view is made smaller to lie clear of the panels unfolded
// where it fits nowhere whole.
constexpr QSize kLeastClearWindow(200, 200);
// How far the windows the view opens stay from the panels unfolded (so that what a window manager adds
// to the frame they were given room for stays clear of them too).
constexpr int kPanelGap = 5;

// The floating mini-timetable panel: a tool window with a title, a minimise and a close button.
constexpr Qt::WindowFlags kFloatingPanelFlags = Qt::Tool | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                                Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
// Marks a floating mini timetable placed over the grid as it first opened.
constexpr char kPlacedTable[] = "quorvan_placed_over_grid";
// Marks the floating mini-timetable panel placed as it opened a window of its own, and the change
// comparison and the soundness check placed as they first opened.
constexpr char kPlacedPanel[] = "quorvan_placed_beside_lists";
constexpr char kPlacedDialog[] = "quorvan_placed_clear_of_panels";

// A widget's rectangle on the screen.
QRect ScreenRect(const QWidget* w, QSize size) { return QRect(w->mapToGlobal(QPoint(0, 0)), size); }

// The label of the tab that holds the view, on the screen; empty outside a tabbed area.
QRect TabLabelOnScreen(const QWidget* view) {
    QMdiSubWindow* tab = nullptr;
    for (QWidget* w = view->parentWidget(); w != nullptr && tab == nullptr; w = w->parentWidget())
        tab = qobject_cast<QMdiSubWindow*>(w);
    QMdiArea* area = tab != nullptr ? tab->mdiArea() : nullptr;
    if (area == nullptr || area->viewMode() != QMdiArea::TabbedView) return QRect();
    const auto* labels = area->findChild<QTabBar*>();
    // The area keeps its tabs in the order of its windows.
    const int index = static_cast<int>(area->subWindowList().indexOf(tab));
    if (labels == nullptr || !labels->isVisible() || index < 0 || index >= labels->count()) return QRect();
    const QRect label = labels->tabRect(index);
    return QRect(labels->mapToGlobal(label.topLeft()), label.size());
}

}  // namespace

CTiaokeView::CTiaokeView(CCourseDoc& doc, QWidget* parent)
    : CZovFormView(parent),
      doc_(doc),
      session_(&doc, this),
      windows_(new ViewWindows(this)),
      reasonTip_(this) {
    setObjectName(QStringLiteral("tiaoke_view"));
    title_ = new CZovStatic(this);
    title_->setObjectName(QStringLiteral("1157"));
    QFont font(QStringLiteral("宋体"));
    font.setPixelSize(20);
    font.setBold(true);
    title_->setFont(font);
    banjiList_ = new QListWidget(this);
    banjiList_->setObjectName(QStringLiteral("1156"));
    jiaoyanCombo_ = new QComboBox(this);
    jiaoyanCombo_->setObjectName(QStringLiteral("1056"));
    // Editable: typed letters filter the teachers by their names' initials; a typed text is no entry.
    jiaoyanCombo_->setEditable(true);
    jiaoyanCombo_->setInsertPolicy(QComboBox::NoInsert);
    jiaoyanCombo_->setCompleter(nullptr);
    teacherList_ = new QListWidget(this);
    teacherList_->setObjectName(QStringLiteral("1040"));
    grid_ = new CDisplayCourseCtrl(this);
    grid_->setObjectName(QStringLiteral("1123"));
    unplaced_ = new CDisplayNoCourseCtrl(this);
    allUnplaced_ = new CDisplayNoCourseCtrl_all(this);

    banjiMenu_ = BuildMenu({{9068, "转到班级课表"},
                            {9067, "查看班级课表"},
                            {9074, "查看教室班级课表"},
                            {9066, "删除此课程"},
                            {9075, "锁定当前课程"},
                            {9076, "解锁当前课程"}});
    teacherMenu_ = BuildMenu({{9069, "转到教师课表"},
                              {9070, "查看教师课表"},
                              {9074, "查看教室班级课表"},
                              {9071, "删除此课程"},
                              {9075, "锁定当前课程"},
                              {9076, "解锁当前课程"}});

    followTimer_.setSingleShot(true);
    followTimer_.setInterval(400);
    connect(&followTimer_, &QTimer::timeout, this, &CTiaokeView::FollowHoverInMinBiao);
    connect(grid_, &LessonGrid::Notify, this, &CTiaokeView::OnGridNotify);
    connect(unplaced_, &CDisplayNoCourseCtrl::Notify, this, &CTiaokeView::OnUnplacedNotify);
    connect(allUnplaced_, &CDisplayNoCourseCtrl::Notify, this, &CTiaokeView::OnUnplacedNotify);
    connect(banjiList_, &QListWidget::itemSelectionChanged, this, &CTiaokeView::ShowSelectedBanji);
    connect(teacherList_, &QListWidget::itemSelectionChanged, this, &CTiaokeView::ShowSelectedTeacher);
    connect(jiaoyanCombo_, &QComboBox::activated, this, [this] { FillTeacherList(); });
    connect(jiaoyanCombo_->lineEdit(), &QLineEdit::textEdited, this,
            [this](const QString& typed) { FillTeacherList(typed); });
    grid_->installEventFilter(this);
}

CTiaokeView::~CTiaokeView() {
    // The filter relays to the reason tip, which goes before the base does.
    StopEventRelay();
    if (observer_) doc_.RemoveObserver(observer_);
    followTimer_.stop();
    floating_.CloseAll();
}

QMenu* CTiaokeView::BuildMenu(std::initializer_list<std::pair<int, const char*>> items) {
    auto* menu = new QMenu(this);
    for (const auto& [id, text] : items) {
        QAction* action = menu->addAction(QString::fromUtf8(text));
        action->setData(id);
        connect(action, &QAction::triggered, this, [this, id = id] { OnContextCommand(id); });
    }
    return menu;
}

void CTiaokeView::InitialUpdate() {
    session_.options = TiaokeXuanxiang::Load(CourseIniPath());
    grid_->Build(doc_.current.SchoolInfo);
    grid_->EnableGrid(1);
    // Windows of their own over the view, which never take the focus from it; placed as they first open
    // (PlaceUnplacedWindows).
    // One row of buttons whole, all three lines of each, above the scroll bar that a longer row brings,
    // in both windows (the second is as much shorter as it begins lower).
    const QSize unplacedSize(kUnplacedWidth,
                             LayoutUnplaced(1, QSize(kUnplacedWidth, 0), QPoint()).content.height() +
                                 unplaced_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr,
                                                                 unplaced_->horizontalScrollBar()) +
                                 kAllUnplacedShift.y());
    unplaced_->Create(QStringLiteral("当前班级/教师未排的课程"), this, QRect(QPoint(), unplacedSize));
    unplaced_->setWindowFlag(Qt::Tool);
    unplaced_->setAttribute(Qt::WA_ShowWithoutActivating);
    allUnplaced_->Create(
        QStringLiteral("所有未排的课程"), this,
        QRect(QPoint(), unplacedSize + QSize(kAllUnplacedShift.x(), -kAllUnplacedShift.y())));
    allUnplaced_->setWindowFlag(Qt::Tool);
    allUnplaced_->setAttribute(Qt::WA_ShowWithoutActivating);
    unplaced_->installEventFilter(this);
    allUnplaced_->installEventFilter(this);
    floating_.document = &doc_;
    floating_.parent = this;
    floating_.windows = windows_;
    miniPanel_ = std::make_unique<CGuanliMinBiaoCtrl>(this);
    miniPanel_->resize(ReadCourseIniSize(kPanelWidthKey, kPanelHeightKey, QSize(420, 800)));
    miniPanel_->setWindowTitle(QStringLiteral("小课表管理器"));
    miniPanel_->Init(&doc_, &floating_);
    miniPanel_->installEventFilter(this);
    connect(miniPanel_.get(), &CGuanliMinBiaoCtrl::MinimisedAlone, this, &CTiaokeView::OnMiniPanelMinimised);
    canshu_ = new CTiaokeCanshuDlg(this);
    canshu_->setWindowFlags(Qt::Widget);
    canshu_->resize(canshu_->FoldedSize());
    canshu_->show();
    connect(canshu_, &CTiaokeCanshuDlg::SwitchesChanged, this, &CTiaokeView::OnSwitchesChanged);
    connect(canshu_, &FoldingPanel::Unfolding, this, [this] { StepAsideFor(canshu_); });
    gongneng_ = new tiaoke_gongneng_dlg(session_.options.auto_xiaokebiao, session_.options.is_foudong, this);
    gongneng_->setWindowFlags(Qt::Widget);
    gongneng_->resize(gongneng_->FoldedSize());
    gongneng_->show();
    connect(gongneng_, &tiaoke_gongneng_dlg::FunctionCommand, this, &CTiaokeView::OnFunctionPanel);
    connect(gongneng_, &FoldingPanel::Unfolding, this, [this] { StepAsideFor(gongneng_); });
    // The window of the shown timetable's unplaced lessons opens shown: its box says so.
    gongneng_->Control(tiaoke_gongneng_dlg::kShowUnplaced)->setChecked(true);
    heli_ = new check_course_heli_dlg(doc_, this);
    heli_->setWindowFlag(Qt::Tool);
    heli_->installEventFilter(this);
    windows_->Add(heli_);
    connect(heli_, &check_course_heli_dlg::HeliGoto, this, &CTiaokeView::OnHeliGoto);
    connect(heli_, &check_course_heli_dlg::HeliSelect, this, &CTiaokeView::OnHeliSelect);
    observer_ = doc_.AddObserver([this](int hint, const void*) { OnUpdate(hint); });
    bound_ = true;
    {
        const QSignalBlocker block(jiaoyanCombo_);
        jiaoyanCombo_->clear();
        // "全部", then the groups in the reverse of their pinyin order.
        jiaoyanCombo_->addItem(QStringLiteral("全部"), QString());
        const JiaoyanInfoTable& groups = doc_.current.tables.JiaoyanzuInfo;
        for (int i = 0; i < groups.Count(); ++i) {
            const jgJiaoyanInfo group = groups.GetByPinyinAt(i);
            jiaoyanCombo_->insertItem(1, group.quancheng, group.id);
        }
        jiaoyanCombo_->setCurrentIndex(0);
    }
    FillBanjiList();
    FillTeacherList();
    // The panel docked or floating as the options say, once the lists and the two folding panels stand
    // where they go (ApplyXiaokebiaoOptions lays the view out): a floating panel opens clear of them.
    ApplyXiaokebiaoOptions();
    windows_->SetShown(allUnplaced_, session_.showAllUnplaced);
    // The window of unplaced lessons (its box ticked above) comes once the view has been painted
    // (paintEvent), with its contents.
    unplacedAfterPaint_ = true;
}

void CTiaokeView::paintEvent(QPaintEvent* event) {
    CZovFormView::paintEvent(event);
    if (!unplacedAfterPaint_) return;
    unplacedAfterPaint_ = false;
    // After this pass has reached the screen: the window appears over a painted view and paints at once,
    // never as an empty frame before the view. Unticked meanwhile, it stays away.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (gongneng_->Control(tiaoke_gongneng_dlg::kShowUnplaced)->isChecked()) SetUnplacedShown(true);
        },
        Qt::QueuedConnection);
}

QRect CTiaokeView::UnplacedWindowPlace(const QRect& available) const {
    const QSize first = FramedSize(unplaced_);
    // Both windows together: the second reaches 50 px further left.
    const QSize both = first + QSize(kAllUnplacedShift.x(), 0);
    QList<QRect> keepClear, cells;
    for (int i = 0; i < grid_->CellCount(); ++i) {
        const QWidget* cell = grid_->CellWidget(i);
        cells << ScreenRect(cell, cell->size());
    }
    QRect header = grid_->Corner() ? ScreenRect(grid_->Corner(), grid_->Corner()->size()) : QRect();
    for (const QWidget* day : grid_->Headers()) header |= ScreenRect(day, day->size());
    keepClear << header;
    keepClear << UnfoldedPanelsOnScreen();
    const QPoint at = PlaceCoveringFewest(both, ShownOnScreen() & available, keepClear, cells);
    return QRect(at + QPoint(kAllUnplacedShift.x(), 0), first);
}

QRect CTiaokeView::MiniPanelPlace(const QRect& available) const {
    QWidget* panel = miniPanel_.get();
    const QSize frame = FramedSize(panel) - panel->size();
    // Below the view's top, where it fits there.
    QRect area = available;
    area.setTop(std::clamp(mapToGlobal(QPoint(0, 0)).y(), available.top(), available.bottom()));
    if (area.height() < frame.height() + kLeastFloatingPanelHeight) area = available;
    // Right of the lists by which the user picks a timetable and of the view's tab label.
    const QList<QRect> keepClear{ScreenRect(banjiList_, banjiList_->size()) |
                                     ScreenRect(jiaoyanCombo_, jiaoyanCombo_->size()) |
                                     ScreenRect(teacherList_, teacherList_->size()),
                                 TabLabelOnScreen(this)};
    for (const QRect& clear : keepClear) {
        if (!clear.isEmpty()) area.setLeft(std::max(area.left(), clear.right() + 1));
    }
    // At the view's right edge, or further right where the view leaves no room beside the lists; on a
    // screen too narrow for that, at least as wide as its least width.
    const int least = frame.width() + kLeastFloatingPanelWidth;
    const int viewRight = mapToGlobal(QPoint(width(), 0)).x() - 1;
    area.setRight(std::min(available.right(), std::max(viewRight, area.left() + least - 1)));
    area.setLeft(std::min(area.left(), area.right() + 1 - least));
    QSize size = (panel->size() + frame).boundedTo(area.size());
    QRect place(PlaceClearOf(size, area, keepClear), size);
    // Clear of the panels as they unfold: beside them where it keeps its least width, else below them
    // where it keeps its least height.
    QRect unfolded;
    for (const QRect& panelRect : UnfoldedPanelsOnScreen()) unfolded |= panelRect;
    if (!place.intersects(unfolded)) return place;
    if (area.right() - unfolded.right() >= least) {
        area.setLeft(unfolded.right() + 1);
    } else if (area.bottom() - unfolded.bottom() >= frame.height() + kLeastFloatingPanelHeight) {
        area.setTop(unfolded.bottom() + 1);
    } else {
        return place;
    }
    size = (panel->size() + frame).boundedTo(area.size());
    return QRect(PlaceClearOf(size, area, keepClear), size);
}

QRect CTiaokeView::PanelOnScreen(const QRect& inView) const {
    return QRect(mapToGlobal(inView.topLeft()), inView.size())
        .adjusted(-kPanelGap, -kPanelGap, kPanelGap, kPanelGap);
}

QList<QRect> CTiaokeView::UnfoldedPanelsOnScreen() const {
    QList<QRect> unfolded;
    for (const FoldingPanel* panel :
         {static_cast<FoldingPanel*>(canshu_), static_cast<FoldingPanel*>(gongneng_)}) {
        if (panel != nullptr) unfolded << PanelOnScreen(panel->UnfoldedGeometry());
    }
    return unfolded;
}

QRect CTiaokeView::ClearOfPanels(const QRect& wanted, QSize frame, const FoldingPanel* unfolding) const {
    const FoldingPanel* other =
        unfolding == canshu_ ? static_cast<FoldingPanel*>(gongneng_) : static_cast<FoldingPanel*>(canshu_);
    const QList<QRect> both = UnfoldedPanelsOnScreen();
    const QList<QRect> one{PanelOnScreen(unfolding->UnfoldedGeometry()),
                           PanelOnScreen(other->FoldedGeometry())};
    const QRect available = screen()->availableGeometry();
    for (const QList<QRect>& keepClear : {both, one}) {
        if (const std::optional<QRect> place =
                PlaceNearestClearOf(wanted, available, keepClear, kLeastClearWindow + frame))
            return *place;
    }
    return wanted;
}

QRect CTiaokeView::DialogPlace(const QWidget* dialog) const {
    const QSize framed = FramedSize(dialog);
    const QRect wanted =
        KeepInside(QRect(mapToGlobal(QPoint(100, 100)), framed), screen()->availableGeometry());
    return ClearOfPanels(wanted, framed - dialog->size(), gongneng_);
}

QRect CTiaokeView::PlaceAnew(const QWidget* window) const {
    const QRect available = screen()->availableGeometry();
    if (window == miniPanel_.get()) return MiniPanelPlace(available);
    if (window == heli_ || window == biandong_) return DialogPlace(window);
    if (window != unplaced_ && window != allUnplaced_) return QRect();
    const QRect first = UnplacedWindowPlace(available);
    return window == unplaced_ ? first : AllUnplacedPlace(first);
}

QRect CTiaokeView::AllUnplacedPlace(const QRect& first) const {
    return QRect(QPoint(first.left() - kAllUnplacedShift.x(), first.top() + kAllUnplacedShift.y()),
                 FramedSize(allUnplaced_));
}

void CTiaokeView::StepAsideFor(const FoldingPanel* unfolding) {
    const QRect unfolded = PanelOnScreen(unfolding->UnfoldedGeometry());
    for (QWidget* window : windows_->OnScreen()) {
        const QRect frame = window->frameGeometry();
        if (!frame.intersects(unfolded)) continue;
        QRect place = PlaceAnew(window);
        if (place.isEmpty() || place.intersects(unfolded))
            place = ClearOfPanels(frame, frame.size() - window->size(), unfolding);
        OpenAt(window, place);
    }
}

QRect CTiaokeView::ShownOnScreen() const {
    return ScreenRect(
        this, QSize(width() - (VerticalScrollBar()->isVisible() ? VerticalScrollBar()->width() : 0),
                    height() - (HorizontalScrollBar()->isVisible() ? HorizontalScrollBar()->height() : 0)));
}

QRect CTiaokeView::FloatingTablePlace(QSize framed) const {
    const QRect shownGrid = ScreenRect(grid_, grid_->size()) & ShownOnScreen();
    const QRect screen = this->screen()->availableGeometry();
    QRect area = shownGrid & screen;
    if (area.width() < framed.width() || area.height() < framed.height()) area = screen;
    const QRect place(shownGrid.topLeft() + floating_.CascadePosition(), framed);
    return QRect(KeepInside(place, area).topLeft(), framed);
}

void CTiaokeView::PlaceUnplacedWindows() {
    unplacedPlaced_ = true;
    const QRect first = UnplacedWindowPlace(screen()->availableGeometry());
    OpenAt(unplaced_, first.topLeft());
    OpenAt(allUnplaced_, AllUnplacedPlace(first).topLeft());
}

void CTiaokeView::PlaceMiniPanel() {
    QWidget* panel = miniPanel_.get();
    panel->setProperty(kPlacedPanel, true);
    OpenAt(panel, MiniPanelPlace(screen()->availableGeometry()));
}

void CTiaokeView::OnMiniPanelMinimised() {
    const QList<CDisplayMinBiao>* lists[] = {&floating_.Classes(), &floating_.Teachers(), &floating_.Rooms()};
    for (const QList<CDisplayMinBiao>* list : lists) {
        for (const CDisplayMinBiao& entry : *list) {
            if (!windows_->Shown(entry.table)) continue;
            tablesAway_ << entry.table;
            windows_->SetShown(entry.table, false);
        }
    }
    windows_->SetShown(miniPanel_.get(), false);
    // Away as the box's unticking takes it away, and the box says so: ticking it brings everything back.
    if (gongneng_) gongneng_->Control(tiaoke_gongneng_dlg::kShowMiniTables)->setChecked(false);
    TiaokeXuanxiang options = session_.options;
    options.auto_xiaokebiao = 0;
    SetOptions(options);
}

void CTiaokeView::SetUnplacedShown(bool shown) {
    if (gongneng_) gongneng_->Control(tiaoke_gongneng_dlg::kShowUnplaced)->setChecked(shown);
    windows_->SetShown(unplaced_, shown);
}

void CTiaokeView::closeEvent(QCloseEvent* event) {
    // The view's own windows go with it (as it hides), not when it is deleted later.
    followTimer_.stop();
    reasonTip_.HideTip();
    floating_.CloseAll();
    CZovFormView::closeEvent(event);
}

void CTiaokeView::SetOptions(const TiaokeXuanxiang& options) {
    session_.options = options;
    session_.options.Save(CourseIniPath());
    ApplyXiaokebiaoOptions();
    Layout();
}

void CTiaokeView::ApplyXiaokebiaoOptions() {
    if (!miniPanel_) return;
    const bool shown = session_.options.auto_xiaokebiao != 0;
    const bool floating = session_.options.is_foudong != 0;
    QWidget* panel = miniPanel_.get();
    const QSize size = panel->size();
    // Floating, a tool window of the main window with a minimise button (which minimises it alone), kept
    // above the main window, on screen while the view is in front and shown, placed as it first opens
    // (eventFilter) and coming back where it was left; docked, a part of the view.
    if (floating != panel->isWindow()) {
        panel->setParent(this, floating ? kFloatingPanelFlags : Qt::WindowFlags(Qt::Widget));
        panel->setProperty(kPlacedPanel, false);
    }
    panel->resize(size);
    miniPanel_->SetFloating(floating ? 1 : 0);
    // The lists and panel strips where they go now, before the panel opens beside them.
    Layout();
    if (floating) {
        windows_->SetShown(panel, shown);
    } else {
        windows_->SetShown(panel, false);
        panel->setVisible(shown);
    }
    if (!shown) return;
    // Shown again after its minimise button took it away: the floating mini timetables come back too.
    for (const QPointer<QWidget>& table : std::as_const(tablesAway_)) {
        if (!table.isNull()) windows_->SetShown(table, true);
    }
    tablesAway_.clear();
}

// ---- Lists ----

void CTiaokeView::FillBanjiList() {
    const QString shown = session_.Mode() == AdjustSession::kModeBanji ? session_.Key() : QString();
    const QSignalBlocker block(banjiList_);
    banjiList_->clear();
    const BanjiInfoSet& classes = doc_.current.tables.BanjiInfo;
    int widest = 80;
    for (int i = 0; i < classes.Count(); ++i) {
        const jgBanjiInfo banji = classes.GetAt(i);
        auto* item = new QListWidgetItem(banji.quancheng, banjiList_);
        item->setData(Qt::UserRole, banji.id);
        widest = std::max(widest, banjiList_->fontMetrics().horizontalAdvance(banji.quancheng));
    }
    banjiList_->setFixedWidth(widest + 50);
    SelectById(banjiList_, shown);
}

void CTiaokeView::FillTeacherList(const QString& typed) {
    const QString shown = session_.Mode() == AdjustSession::kModeTeacher ? session_.Key() : QString();
    const QString group = jiaoyanCombo_->currentData().toString();
    const QSignalBlocker block(teacherList_);
    teacherList_->clear();
    const TeacherInfoTable& teachers = doc_.current.tables.TeacherInfo;
    for (int i = 0; i < teachers.Count(); ++i) {
        const jgTeacherInfo teacher = teachers.GetAtInPinyinOrder(i);
        if (!TeacherListKeeps(teacher, group, typed)) continue;
        auto* item = new QListWidgetItem(teacher.quancheng, teacherList_);
        item->setData(Qt::UserRole, teacher.id);
    }
    SelectById(teacherList_, shown);
}

// Classes and teachers are found in their lists by id, so that names sharing a beginning never mix.
void CTiaokeView::SelectById(QListWidget* list, const QString& id) {
    const QSignalBlocker block(list);
    list->clearSelection();
    if (id.isEmpty()) return;
    for (int i = 0; i < list->count(); ++i) {
        if (list->item(i)->data(Qt::UserRole).toString() == id) {
            list->setCurrentRow(i);
            return;
        }
    }
}

void CTiaokeView::ShowSelectedBanji() {
    const QList<QListWidgetItem*> selected = banjiList_->selectedItems();
    if (!selected.isEmpty()) ShowBanjiTimetable(selected.first()->data(Qt::UserRole).toString());
}

void CTiaokeView::ShowSelectedTeacher() {
    const QList<QListWidgetItem*> selected = teacherList_->selectedItems();
    if (!selected.isEmpty()) ShowTeacherTimetable(selected.first()->data(Qt::UserRole).toString());
}

void CTiaokeView::ShowBanjiTimetable(const QString& banji) {
    const bool shown = session_.ShowBanji(banji);
    if (shown) {
        title_->setText(session_.Title());
        CDisplayCourseDlg::UpdateBanjiGrid(grid_, unplaced_, nullptr, banji, &doc_, 1);
    }
    Repaint();
}

void CTiaokeView::ShowTeacherTimetable(const QString& teacher) {
    const bool shown = session_.ShowTeacher(teacher);
    if (shown) {
        title_->setText(session_.Title());
        CDisplayCourseDlg::GengxinYipaiCtrlT(grid_, unplaced_, teacher, &doc_);
    }
    Repaint();
}

void CTiaokeView::FillAllUnplaced() {
    allUnplaced_->RemoveAllButtons();
    const BanjiInfoSet& classes = doc_.current.tables.BanjiInfo;
    for (int i = 0; i < classes.Count(); ++i)
        CDisplayCourseDlg::UpdateBanjiGrid(nullptr, nullptr, allUnplaced_, classes.GetAt(i).id, &doc_, 0);
    allUnplaced_->LayoutButtons();
}

void CTiaokeView::OnFunctionPanel(int command, int value) {
    TiaokeXuanxiang options = session_.options;
    switch (command) {
        case tiaoke_gongneng_dlg::kShowBiandong:
            ShowBiandong();
            break;
        case tiaoke_gongneng_dlg::kShowHeliCheck:
            ShowHeliDialog();
            break;
        case tiaoke_gongneng_dlg::kLockTimetable:
            LockCurrentTimetable();
            break;
        case tiaoke_gongneng_dlg::kUnlockTimetable:
            UnlockCurrentTimetable();
            break;
        case tiaoke_gongneng_dlg::kFloatMiniTables:
            options.is_foudong = value;
            SetOptions(options);
            break;
        case tiaoke_gongneng_dlg::kShowMiniTables:
            options.auto_xiaokebiao = value;
            SetOptions(options);
            break;
        case tiaoke_gongneng_dlg::kShowAllUnplaced:
            session_.showAllUnplaced = value != 0;
            if (session_.showAllUnplaced) FillAllUnplaced();
            windows_->SetShown(allUnplaced_, session_.showAllUnplaced);
            break;
        case tiaoke_gongneng_dlg::kShowUnplaced:
            SetUnplacedShown(value != 0);
            break;
        default:
            break;
    }
}

// ---- Marks and highlights ----

void CTiaokeView::Repaint() {
    const QList<AdjustCell>& cells = session_.Cells();
    for (int i = 0; i < cells.size(); ++i) {
        const Timeslice ts = cells[i].lesson.ts;
        CDisplayCourseButton* cell = grid_->Cell(grid_->FindButton(ts.day, ts.period, ts.part));
        if (!cell) continue;
        const int selected =
            session_.SelectedKind() == AdjustSession::kCellButton && session_.SelectedIndex() == i;
        if (cell->mark != cells[i].mark || cell->selected != selected) {
            cell->mark = cells[i].mark;
            cell->selected = selected;
            cell->update();
        }
    }
    const bool unplacedSelected = session_.SelectedKind() == AdjustSession::kUnplacedButton;
    for (CDisplayNoCourseCtrl* list :
         {static_cast<CDisplayNoCourseCtrl*>(unplaced_), static_cast<CDisplayNoCourseCtrl*>(allUnplaced_)}) {
        const bool school = list == allUnplaced_;
        for (int i = 0; i < list->ButtonCount(); ++i) {
            CDisplayNoCourseButton* b = list->Button(i);
            const int selected = unplacedSelected && session_.SelectedInSchoolList() == school &&
                                 session_.SelectedIndex() == i;
            if (b->selected != selected) {
                b->selected = selected;
                b->update();
            }
        }
    }
}

void CTiaokeView::Apply(const AdjustEffects& e, QWidget* button) {
    if (e.moved) {
        // What told about the old places goes: the reason balloon and the mini tables' highlight.
        followTimer_.stop();
        reasonTip_.HideTip();
        if (miniPanel_) {
            for (const CDisplayMinBiao& table : miniPanel_->Tables()) table.table->ClearMarks();
        }
    }
    if (e.closeFloating) floating_.CloseAll();
    if (miniPanel_ && e.emptyMiniTables) miniPanel_->UpdateAllMinBiao();
    if (miniPanel_ && !e.miniTeacher.isEmpty()) miniPanel_->ShowMinBiao(0, e.miniTeacher, 2);
    if (!e.selectBanji.isEmpty()) {
        SelectById(banjiList_, e.selectBanji);
        title_->setText(session_.Title());
        CDisplayCourseDlg::UpdateBanjiGrid(grid_, unplaced_, nullptr, e.selectBanji, &doc_, 1);
    }
    if (!e.selectTeacher.isEmpty()) {
        SelectById(teacherList_, e.selectTeacher);
        title_->setText(session_.Title());
        CDisplayCourseDlg::GengxinYipaiCtrlT(grid_, unplaced_, e.selectTeacher, &doc_);
    }
    if (e.openMiniKind != 0) floating_.Open(e.openMiniId, e.openMiniKind, nullptr);
    if (e.refreshFloating) floating_.UpdateAllBiao();
    Repaint();
    if (e.openMenu && button) {
        QMenu* menu = session_.Mode() == AdjustSession::kModeBanji ? teacherMenu_ : banjiMenu_;
        menu->popup(QCursor::pos());
    }
}

// ---- Gestures ----

void CTiaokeView::OnGridNotify(CourseButtonNotify* record) {
    auto* cell = qobject_cast<CDisplayCourseButton*>(record->button);
    if (!cell) return;
    const int index = session_.CellIndex(cell->course.ts);
    switch (record->code) {
        case GridCode::kLessonLeftDown: {
            followTimer_.stop();
            const int scroll = unplaced_->horizontalScrollBar()->value();
            const AdjustEffects e = session_.ClickCell(index);
            Apply(e, cell);
            if (e.keepUnplacedScroll) {
                QScrollBar* bar = unplaced_->horizontalScrollBar();
                bar->setValue(std::min(scroll, bar->maximum()));
                unplaced_->LayoutButtons();
            }
            break;
        }
        case GridCode::kLessonHover: {
            followTimer_.stop();
            const QString reason = session_.HoverReason(index);
            if (session_.SelectionState() == AdjustSession::kNothingSelected) break;
            if (session_.options.auto_xiaokebiao) followTimer_.start();
            const QPoint at = cell->mapToGlobal(QPoint(cell->width(), 0));
            reasonTip_.SetText(reason);
            reasonTip_.ShowTipAt(at.x(), at.y() - 30);
            break;
        }
        case GridCode::kLessonRightDown:
            Apply(session_.ContextCell(index), cell);
            break;
        default:
            break;
    }
}

void CTiaokeView::OnUnplacedNotify(UnplacedNotify* record, int wparam) {
    auto* button = qobject_cast<CDisplayNoCourseButton*>(record->button);
    if (!button) return;
    const bool school = wparam == kSchoolListMark;
    CDisplayNoCourseCtrl* list = school ? allUnplaced_ : unplaced_;
    int index = -1;
    for (int i = 0; i < list->ButtonCount(); ++i) {
        if (list->Button(i) == button) index = i;
    }
    const jgCourseAll lesson = button->GetCourse();
    if (record->code == GridCode::kUnplacedLeftDown) {
        followTimer_.stop();
        Apply(session_.ClickUnplaced(index, lesson, school), button);
    } else if (record->code == GridCode::kUnplacedRightDown) {
        Apply(session_.ContextUnplaced(index, lesson, school), button);
    }
}

void CTiaokeView::OnContextCommand(int id) {
    const AdjustEffects e = session_.RunCommand(id);
    if (id == AdjustSession::kGotoBanji || id == AdjustSession::kGotoTeacher || e.refreshFloating) {
        // The timetable was shown again: its cells come from the document.
        if (session_.Mode() == AdjustSession::kModeBanji && e.selectBanji.isEmpty())
            CDisplayCourseDlg::UpdateBanjiGrid(grid_, unplaced_, nullptr, session_.Key(), &doc_, 1);
        else if (session_.Mode() == AdjustSession::kModeTeacher && e.selectTeacher.isEmpty())
            CDisplayCourseDlg::GengxinYipaiCtrlT(grid_, unplaced_, session_.Key(), &doc_);
    }
    Apply(e, nullptr);
}

void CTiaokeView::FollowHoverInMinBiao() {
    followTimer_.stop();
    const MiniFollowUp f = session_.FollowHover();
    if (!f.apply || !miniPanel_) return;
    if (f.emptyFirst) miniPanel_->ShowMinBiao(0, QString(), 2, &f.marks);
    miniPanel_->ShowMinBiao(1, f.second, 2, &f.marks);
    if (!f.first.isEmpty()) miniPanel_->ShowMinBiao(0, f.first, 2, &f.marks);
}

void CTiaokeView::OnSwitchesChanged(const CTiaokeCanshuDlg::Switches& switches) {
    int32_t block[CourseCheck::kSwitchCount];
    std::copy(switches.begin(), switches.end(), block);
    Apply(session_.SetSwitches(block), nullptr);
}

void CTiaokeView::ShowBiandong() {
    if (!biandong_) {
        biandong_ = new CTiaokeBiandongDlg(doc_, this);
        biandong_->setWindowFlag(Qt::Tool);
        biandong_->installEventFilter(this);
        biandong_->SetPrintHook(changesPrint_);
    }
    windows_->SetShown(biandong_, true);
    biandong_->RefreshChanges();
}

void CTiaokeView::ShowHeliDialog() {
    if (heli_) windows_->SetShown(heli_, true);
}

void CTiaokeView::OnHeliGoto(const jgbuheli_course& finding) {
    if (finding.banji.isEmpty()) return;
    ShowBanjiTimetable(finding.banji);
    // So that the next lesson change shows this class again, not the one selected before.
    if (session_.Key() == finding.banji) SelectById(banjiList_, finding.banji);
}

void CTiaokeView::OnHeliSelect(const jgbuheli_course& finding) {
    if (finding.banji.isEmpty() || !miniPanel_) return;
    miniPanel_->ShowMinBiao(0, finding.banji, 1, &finding.timeslices);
}

// The entry selected in the list of the mode; nothing when none is selected.
void CTiaokeView::LockCurrentTimetable() {
    QListWidget* list = session_.Mode() == AdjustSession::kModeTeacher ? teacherList_ : banjiList_;
    if (!list->selectedItems().isEmpty()) session_.LockCurrentTimetable();
}

void CTiaokeView::UnlockCurrentTimetable() {
    QListWidget* list = session_.Mode() == AdjustSession::kModeTeacher ? teacherList_ : banjiList_;
    if (!list->selectedItems().isEmpty()) session_.UnlockCurrentTimetable();
}

// ---- View updates ----

void CTiaokeView::OnUpdate(int hint) {
    const AdjustUpdate u = AdjustSession::OnUpdate(hint);
    if (u.fillTeacherList) FillTeacherList();
    // Teachers alone refresh an open comparison only while it is visible.
    const bool teachersOnly = u.fillTeacherList && !u.reshow && !u.fillBanjiList;
    if (biandong_ && u.refreshChanges && (!teachersOnly || biandong_->isVisible()))
        biandong_->RefreshChanges();
    if (u.reshow) {
        if (session_.Mode() == AdjustSession::kModeBanji)
            ShowSelectedBanji();
        else if (session_.Mode() == AdjustSession::kModeTeacher)
            ShowSelectedTeacher();
        if (session_.showAllUnplaced) FillAllUnplaced();
        floating_.UpdateAllBiao();
        if (miniPanel_) miniPanel_->UpdateAll();
    }
    if (u.fillBanjiList) FillBanjiList();
}

// ---- Keys ----

bool CTiaokeView::MoveListSelection(QListWidget* list, int step) {
    if (list->hasFocus() || list->count() == 0) return false;
    int row = list->currentRow();
    if (list->selectedItems().isEmpty()) row = -1;
    int next = row + step;
    if (next < 0) next = 0;
    if (next >= list->count()) return true;
    list->setCurrentRow(next);
    return true;
}

// Keys pressed anywhere in the view: Up and Down walk the list of the mode unless it has the focus
// itself; Enter goes no further.
bool CTiaokeView::HandleKey(QKeyEvent* event) {
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        event->accept();
        return true;
    }
    if (key != Qt::Key_Up && key != Qt::Key_Down) return false;
    const int step = key == Qt::Key_Up ? -1 : 1;
    if (session_.Mode() == AdjustSession::kModeBanji) return MoveListSelection(banjiList_, step);
    if (session_.Mode() == AdjustSession::kModeTeacher) return MoveListSelection(teacherList_, step);
    return false;
}

bool CTiaokeView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == unplaced_ && event->type() == QEvent::Close) {
        // Closed by its own button: the box follows, so that the next timetable does not bring it back.
        SetUnplacedShown(false);
        return true;
    }
    // Shown for the first time: placed before the window system has it, so that it never appears
    // elsewhere first.
    if ((watched == unplaced_ || watched == allUnplaced_) && event->type() == QEvent::Show &&
        !unplacedPlaced_)
        PlaceUnplacedWindows();
    if (watched == miniPanel_.get() && event->type() == QEvent::Show && miniPanel_->isWindow() &&
        !miniPanel_->property(kPlacedPanel).toBool())
        PlaceMiniPanel();
    if ((watched == heli_ || watched == biandong_) && event->type() == QEvent::Show &&
        !watched->property(kPlacedDialog).toBool()) {
        auto* dialog = static_cast<QWidget*>(watched);
        dialog->setProperty(kPlacedDialog, true);
        OpenAt(dialog, DialogPlace(dialog));
    }
    // A floating mini timetable of the view's manager, shown for the first time: placed over the visible
    // grid (FloatingTablePlace) before the window system has it, so that it never appears elsewhere first.
    if (event->type() == QEvent::Show) {
        auto* table = qobject_cast<CDisplayMinBiaoCtrl*>(watched);
        if (table && table->isWindow() && table->parentWidget() == this &&
            !table->property(kPlacedTable).toBool()) {
            table->setProperty(kPlacedTable, true);
            OpenAt(table, FloatingTablePlace(FramedSize(table)).topLeft());
        }
    }
    reasonTip_.RelayEvent(watched, event);
    if (event->type() == QEvent::KeyPress) {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && (widget == this || isAncestorOf(widget)) && HandleKey(static_cast<QKeyEvent*>(event)))
            return true;
    }
    return CZovFormView::eventFilter(watched, event);
}

// ---- Layout ----

void CTiaokeView::resizeEvent(QResizeEvent* event) {
    CZovFormView::resizeEvent(event);
    Layout();
}

void CTiaokeView::Layout() {
    if (!bound_ || layingOut_) return;
    layingOut_ = true;
    const int top = 40;
    const jgSchoolInfo& school = doc_.current.SchoolInfo;
    const bool docked = miniPanel_ && session_.options.auto_xiaokebiao && !session_.options.is_foudong;
    // The area the controls need: the grid at its least width (days at 80 px, its label column whole) and
    // its rows at 30 px beside the lists (and the docked panel), no more; the view scrolls when smaller.
    const int listsWidth = 5 + banjiList_->width() + 5 + 110 + 10;
    const int panelWidth = docked ? miniPanel_->width() + 10 : 0;
    // (with room for the grid's own vertical scroll bar, so that a bar it shows never brings the other)
    const int gridWidth = grid_->MinimumContentSize().width() + 2 * grid_->frameWidth() +
                          grid_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, grid_);
    SetMinimumLayoutArea(QSize(panelWidth + listsWidth + gridWidth + 5,
                               std::max(kLeastAreaHeight, grid_->CalcHeight(school, 30) + top + 5)));
    const QPoint o = -ScrollPosition();
    const QSize area = LayoutArea();
    int left = o.x() + 5;
    if (docked) {
        miniPanel_->setGeometry(left, o.y() + 8, miniPanel_->width(), std::max(100, area.height() - 13));
        left = miniPanel_->geometry().right() + 10;
    }
    banjiList_->setGeometry(left, o.y() + top, banjiList_->width(), area.height() - top - 5);
    jiaoyanCombo_->setGeometry(banjiList_->geometry().right() + 5, o.y() + top, 110, 24);
    teacherList_->setGeometry(jiaoyanCombo_->x(), o.y() + top + 28, 110, area.height() - top - 33);
    if (canshu_) {
        // Unfolded, each panel stays inside the visible part of the view.
        const int visibleRight =
            std::min(o.x() + area.width(),
                     width() - (VerticalScrollBar()->isVisible() ? VerticalScrollBar()->width() : 0));
        const QPoint rules(teacherList_->geometry().right() + 20, o.y() + 5);
        canshu_->Place(rules, visibleRight - 5);
        canshu_->raise();
        gongneng_->Place(rules + QPoint(canshu_->FoldedSize().width() + 50, 0), visibleRight - 5);
        gongneng_->raise();
    }
    // The grid takes the rest of the area, down to its bottom.
    const int gridLeft = teacherList_->geometry().right() + 10;
    title_->setGeometry(gridLeft + 350, o.y() + 8, std::max(200, o.x() + area.width() - gridLeft - 20), 28);
    grid_->setGeometry(gridLeft, o.y() + top, std::max(300, o.x() + area.width() - gridLeft - 5),
                       std::max(200, area.height() - top - 5));
    layingOut_ = false;
}

}  // namespace quorvan

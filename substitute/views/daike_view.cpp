/*
 * The substitution form: filtered records in a list on the left, and on the right a paged preview
 * of the notices for the selected records, with buttons for add, delete, import, export,
 * parameters, page set-up, printing and copying. The presenter list_ owns the records, filters and
 * sort order, and the view copies its state into the combos, date pickers and list rows, calling
 * ShowRows after each change. The notices are laid out into layout_, which the preview control
 * draws one page at a time while paging_ tracks the current page. InitialUpdate loads the
 * parameters and creates the add dialog. Document hints reach OnHint, which refreshes the list,
 * boxes and notices and passes each hint on to the add dialog.
 */
#include "substitute/views/daike_view.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCursor>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

#include "controls/layout/zov_yemian_setup_dlg.h"
#include "controls/view_windows.h"
#include "controls/zov_button.h"
#include "controls/zov_group_box.h"
#include "controls/zov_list_ctrl.h"
#include "controls/zov_static.h"
#include "document/course_doc.h"
#include "forms/basic/views/basic_form_view.h"
#include "platform/opener.h"
#include "sheet/sheet_export.h"
#include "substitute/views/add_daike_dlg.h"
#include "substitute/views/daike_dialogs.h"
#include "substitute/views/daike_notice_print.h"
#include "substitute/views/qingjia_xingzhi_view.h"

namespace quorvan {

namespace {

// Names the widget after the id's decimal text and returns it, so a widget can be created, named
// and stored in one expression.
template <class W>
W* DaikeNamed(W* widget, int id) {
    widget->setObjectName(QString::number(id));
    return widget;
}

// An invalid date shows as today, so a bound that is not in force puts the picker on the current
// day.
QDate DayOf(const OleDate& date) { return date.IsValid() ? date.ToDate() : QDate::currentDate(); }

}  // namespace

// Preview ----------------------------------------------------------------------------------------------

CPrintDaikeTongzhiCtrl::CPrintDaikeTongzhiCtrl(QWidget* parent) : QAbstractScrollArea(parent) {
    setObjectName(QStringLiteral("1121"));
    viewport()->setAutoFillBackground(true);
}

void CPrintDaikeTongzhiCtrl::SetPage(int page) {
    // Setting the page already shown causes no repaint.
    if (page == page_) return;
    page_ = page;
    viewport()->update();
}

// Millimetres become screen pixels as mm × dpi / 25.4, with width and height swapped for
// landscape: a 210 mm portrait width at 96 dpi gives 210 × 96 / 25.4 ≈ 793.7, truncated to 793 px.
void CPrintDaikeTongzhiCtrl::SetPageSize(const PageSetup& setup) {
    const double dpiX = logicalDpiX();
    const double dpiY = logicalDpiY();
    const bool landscape = setup.direction == PageSetup::kLandscape;
    const double w = landscape ? setup.height : setup.width;
    const double h = landscape ? setup.width : setup.height;
    pageSize_ = QSize(static_cast<int>(w * dpiX / 25.4), static_cast<int>(h * dpiY / 25.4));
    UpdateScrollBars();
    viewport()->update();
}

void CPrintDaikeTongzhiCtrl::UpdateScrollBars() {
    // Each range covers only the part of the page that does not fit, and is never negative: a 793
    // px page in a 600 px viewport scrolls from 0 to 193.
    horizontalScrollBar()->setRange(0, std::max(0, pageSize_.width() - viewport()->width()));
    horizontalScrollBar()->setPageStep(viewport()->width());
    verticalScrollBar()->setRange(0, std::max(0, pageSize_.height() - viewport()->height()));
    verticalScrollBar()->setPageStep(viewport()->height());
}

void CPrintDaikeTongzhiCtrl::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    // A new viewport size changes how much of the page fits, so the ranges are recomputed.
    UpdateScrollBars();
}

QImage CPrintDaikeTongzhiCtrl::Render() const {
    // With a layout, the image size comes from the layout's own set-up at 96 dpi, which matches
    // the layout drawing at scale 1.0. Without one, the size from SetPageSize is used, which is
    // based on the screen's logical dpi.
    const int w = layout_ != nullptr
                      ? static_cast<int>(PageGeometryOf(layout_->Setup(), 96 / 25.4, 96 / 25.4).pageWidth)
                      : pageSize_.width();
    const int h = layout_ != nullptr
                      ? static_cast<int>(PageGeometryOf(layout_->Setup(), 96 / 25.4, 96 / 25.4).pageHeight)
                      : pageSize_.height();
    // Both sides are kept at least 1 pixel, so a zero page size still gives a valid image.
    QImage image(std::max(w, 1), std::max(h, 1), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    if (layout_ != nullptr) layout_->DrawPage(page_, 1.0, 1.0, &painter);
    painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    // A dashed frame one pixel inside the image marks the edge of the page.
    painter.drawRect(QRect(QPoint(1, 1), QPoint(w - 1, h - 1)));
    return image;
}

void CPrintDaikeTongzhiCtrl::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    // The whole page is rendered on every paint and drawn offset by the scroll values, so a
    // horizontal value of 100 shows the page from its 100th pixel column.
    painter.drawImage(QPoint(-horizontalScrollBar()->value(), -verticalScrollBar()->value()), Render());
}

// View -------------------------------------------------------------------------------------------------

CDaikeView::CDaikeView(CCourseDoc& doc, QWidget* parent)
    : CZovFormView(parent),
      doc_(doc),
      list_(doc),
      layout_(NoticeMeasure()),
      constructed_(QDateTime::currentDateTime()) {
    // The export menu gets one action per layout, and each action calls OnExport with the layout
    // it captured.
    exportMenu_ = new QMenu(this);
    for (DaikeLayout layout : {DaikeLayout::kByQingjia, DaikeLayout::kByDaike, DaikeLayout::kImportable,
                               DaikeLayout::kCountQingjia, DaikeLayout::kCountDaike}) {
        exportMenu_->addAction(DaikeLayoutTitle(layout), this, [this, layout] { OnExport(layout); });
    }
    auto* outer = new QHBoxLayout(this);
    auto* leftColumn = new QVBoxLayout;
    auto* top = new QHBoxLayout;

    auto* data = DaikeNamed(new CZovGroupBox(QStringLiteral("数据操作"), this), 1000);
    auto* dataLayout = new QGridLayout(data);
    // Every button is named by its id and given the same minimum size.
    const auto button = [this](int id, const QString& text) {
        auto* b = DaikeNamed(new CZovButton(text, this), id);
        b->setMinimumSize(80, 28);
        return b;
    };
    CZovButton* add = button(1015, QStringLiteral("增加"));
    CZovButton* remove = button(1011, QStringLiteral("删除"));
    CZovButton* import = button(1016, QStringLiteral("导入"));
    CZovButton* exportButton = button(1012, QStringLiteral("导出/统计"));
    dataLayout->addWidget(add, 0, 0);
    dataLayout->addWidget(remove, 0, 1);
    dataLayout->addWidget(import, 1, 0);
    dataLayout->addWidget(exportButton, 1, 1);
    top->addWidget(data);

    auto* notice = DaikeNamed(new CZovGroupBox(QStringLiteral("打印通知书"), this), 1004);
    auto* noticeLayout = new QGridLayout(notice);
    noticeLayout->addWidget(DaikeNamed(new CZovStatic(QStringLiteral("打印日期"), this), 1001), 0, 0);
    // The print date starts at today and is passed to BuildNoticeRuns each time the notices are
    // laid out.
    printDate_ = DaikeNamed(new QDateEdit(QDate::currentDate(), this), 1008);
    printDate_->setCalendarPopup(true);
    printDate_->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    noticeLayout->addWidget(printDate_, 0, 1);
    CZovButton* canshu = button(1017, QStringLiteral("设置文档参数"));
    CZovButton* setup = button(1160, QStringLiteral("页面设置"));
    CZovButton* print = button(1067, QStringLiteral("打印通知"));
    CZovButton* copy = button(1175, QStringLiteral("复制通知内容"));
    noticeLayout->addWidget(canshu, 0, 2);
    noticeLayout->addWidget(setup, 0, 3);
    noticeLayout->addWidget(print, 1, 2);
    noticeLayout->addWidget(copy, 1, 3);
    top->addWidget(notice);
    leftColumn->addLayout(top);

    auto* filters = DaikeNamed(
        new CZovGroupBox(QStringLiteral("根据条件过滤代课内容,下面表格里只显示符合过滤条件的记录"), this),
        1030);
    auto* filterLayout = new QGridLayout(filters);
    const auto combo = [this](int id) {
        auto* c = DaikeNamed(new QComboBox(this), id);
        c->setMinimumWidth(110);
        return c;
    };
    filterLayout->addWidget(DaikeNamed(new CZovStatic(QStringLiteral("代课教师"), this), 1140), 0, 0);
    substitute_ = combo(1053);
    filterLayout->addWidget(substitute_, 0, 1);
    filterLayout->addWidget(DaikeNamed(new CZovStatic(QStringLiteral("请假教师"), this), 1141), 0, 2);
    absent_ = combo(1054);
    filterLayout->addWidget(absent_, 0, 3);
    filterLayout->addWidget(DaikeNamed(new CZovStatic(QStringLiteral("代课性质"), this), 1014), 0, 4);
    qingjia_ = combo(1077);
    filterLayout->addWidget(qingjia_, 0, 5);
    filterLayout->addWidget(DaikeNamed(new CZovStatic(QStringLiteral("起始日期"), this), 1021), 1, 0);
    start_ = DaikeNamed(new QDateEdit(this), 1147);
    filterLayout->addWidget(start_, 1, 1);
    filterLayout->addWidget(DaikeNamed(new CZovStatic(QStringLiteral("结束日期"), this), 1022), 1, 2);
    end_ = DaikeNamed(new QDateEdit(this), 1154);
    filterLayout->addWidget(end_, 1, 3);
    for (QDateEdit* d : {start_, end_}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    }
    CZovButton* tongji = button(1010, QStringLiteral("统计参数"));
    filterLayout->addWidget(tongji, 1, 5);
    leftColumn->addWidget(filters);

    listCtrl_ = DaikeNamed(new CZovListCtrl(this), 1097);
    // Several rows can be selected; deletion and the notices both work on the selected rows.
    listCtrl_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    leftColumn->addWidget(listCtrl_, 1);
    outer->addLayout(leftColumn, 3);

    auto* rightColumn = new QVBoxLayout;
    auto* paging = new QHBoxLayout;
    first_ = button(1018, QStringLiteral("首页"));
    previous_ = button(1041, QStringLiteral("上页"));
    next_ = button(1040, QStringLiteral("下页"));
    last_ = button(1042, QStringLiteral("尾页"));
    pageBox_ = DaikeNamed(new QLineEdit(this), 1045);
    pageBox_->setFixedWidth(50);
    pageCount_ = DaikeNamed(new CZovStatic(QStringLiteral("/"), this), 1043);
    goto_ = button(1044, QStringLiteral("定位"));
    for (QWidget* w :
         std::initializer_list<QWidget*>{first_, previous_, next_, last_, pageBox_, pageCount_, goto_})
        paging->addWidget(w);
    paging->addStretch(1);
    rightColumn->addLayout(paging);
    preview_ = new CPrintDaikeTongzhiCtrl(this);
    rightColumn->addWidget(preview_, 1);
    outer->addLayout(rightColumn, 2);

    connect(add, &QAbstractButton::clicked, this, &CDaikeView::OnAddDaike);
    connect(remove, &QAbstractButton::clicked, this, &CDaikeView::OnDeleteDaike);
    connect(import, &QAbstractButton::clicked, this, &CDaikeView::OnImport);
    // The export button only opens the menu at the mouse position, and the chosen action does the
    // export.
    connect(exportButton, &QAbstractButton::clicked, this, [this] { exportMenu_->popup(QCursor::pos()); });
    connect(tongji, &QAbstractButton::clicked, this, &CDaikeView::OnTongjiCanshu);
    connect(canshu, &QAbstractButton::clicked, this, &CDaikeView::OnNoticeCanshu);
    connect(setup, &QAbstractButton::clicked, this, &CDaikeView::OnNoticePageSetup);
    connect(print, &QAbstractButton::clicked, this, &CDaikeView::OnPrintMerged);
    connect(copy, &QAbstractButton::clicked, this, &CDaikeView::OnCopyNotice);
    // activated fires only on a user's choice, so the setCurrentIndex calls in ShowTeacherChoices
    // and ShowQingjiaChoice do not refilter.
    connect(substitute_, &QComboBox::activated, this, &CDaikeView::OnTeacherFilterChange);
    connect(absent_, &QComboBox::activated, this, &CDaikeView::OnTeacherFilterChange);
    connect(qingjia_, &QComboBox::activated, this, &CDaikeView::OnQingjiaFilterChange);
    // Each date change sets the presenter's bound and relists; ShowDates blocks these signals
    // while it sets the pickers.
    connect(start_, &QDateEdit::dateChanged, this, [this](const QDate& d) {
        list_.SetStartDate(d);
        ShowRows();
    });
    connect(end_, &QDateEdit::dateChanged, this, [this](const QDate& d) {
        list_.SetEndDate(d);
        ShowRows();
    });
    // A header click asks the presenter to sort by that column and then relists.
    connect(listCtrl_->header(), &QHeaderView::sectionClicked, this, [this](int column) {
        list_.SortBy(column);
        ShowRows();
    });
    // A mouse click on a row rebuilds the notices from whatever rows are selected at that moment.
    connect(listCtrl_, &QTreeWidget::itemClicked, this, &CDaikeView::RefreshNotice);
    // Takes a NoticePaging member function, calls it on paging_, and then brings the buttons, the
    // page box and the preview up to date.
    const auto page = [this](void (NoticePaging::*move)()) {
        (paging_.*move)();
        UpdateNoticePaging();
    };
    connect(first_, &QAbstractButton::clicked, this, [=] { page(&NoticePaging::First); });
    connect(previous_, &QAbstractButton::clicked, this, [=] { page(&NoticePaging::Previous); });
    connect(next_, &QAbstractButton::clicked, this, [=] { page(&NoticePaging::Next); });
    connect(last_, &QAbstractButton::clicked, this, [=] { page(&NoticePaging::Last); });
    connect(goto_, &QAbstractButton::clicked, this, [this] {
        paging_.Goto(pageBox_->text());
        UpdateNoticePaging();
    });
    // The returned handle is kept so that the destructor can remove this observer.
    observer_ = doc_.AddObserver([this](int hint, const void*) { OnHint(hint); });
}

// The observer is removed so that the document never calls OnHint on a destroyed view.
CDaikeView::~CDaikeView() { doc_.RemoveObserver(observer_); }

Prompt& CDaikeView::GetPrompt() const { return TheFormPrompt(); }

void CDaikeView::InitialUpdate() {
    // The statistics parameters, notice parameters and notice page set-up all come from the same
    // ini path.
    const QString ini = DaikeIniPath();
    tongji_.Load(ini);
    canshu_.Load(ini);
    listCtrl_->clear();
    // Columns are inserted after the clear, in the order and widths the presenter gives.
    const QList<FormColumn> columns = DaikeListPresenter::Columns();
    for (int i = 0; i < columns.size(); ++i) listCtrl_->InsertColumn(i, columns[i].heading, columns[i].width);
    add_ = new CAddDaikeDlg(doc_, GetPrompt(), this);
    // The Window flag gives the dialog its own top-level window even though the view is its
    // parent.
    add_->setWindowFlag(Qt::Window);
    // The add dialog stays open beside the list: on screen only while this form is in front.
    (new ViewWindows(this))->Add(add_);
    page_ = LoadNoticePageSetup(ini);
    // The page set-up and spacings are applied to the layout before the preview is pointed at it.
    layout_.SetPageSetup(page_);
    ApplyNoticeSpacing(layout_, canshu_);
    preview_->SetPageSize(page_);
    preview_->SetLayout(&layout_);
    FillTeacherCombos();
    FillQingjiaCombo();
    // The construction time goes to the presenter, and the pickers are set only afterwards, from
    // the dates it settles on.
    list_.InitialUpdate(constructed_);
    ShowDates();
    ShowRows();
}

void CDaikeView::ShowDates() {
    // Silent pickers: their change would put the day at 00:00 in place of a date in force.
    const QSignalBlocker startBlocker(start_);
    const QSignalBlocker endBlocker(end_);
    start_->setDate(DayOf(list_.StartDate()));
    end_->setDate(DayOf(list_.EndDate()));
}

void CDaikeView::FillTeacherCombos() {
    const QList<BoxEntry> entries = list_.TeacherEntries();
    for (QComboBox* box : {substitute_, absent_}) {
        box->clear();
        for (const BoxEntry& e : entries) box->addItem(e.text, e.id);
    }
    // After refilling, both boxes show the filters still in force in the presenter.
    ShowTeacherChoices();
}

void CDaikeView::ShowTeacherChoices() {
    // "全部" carries the empty id, which stands for any teacher.
    substitute_->setCurrentIndex(std::max(0, substitute_->findData(list_.SubstituteFilter())));
    absent_->setCurrentIndex(std::max(0, absent_->findData(list_.AbsentFilter())));
}

void CDaikeView::FillQingjiaCombo() {
    qingjia_->clear();
    for (const BoxEntry& e : list_.QingjiaEntries()) qingjia_->addItem(e.text, e.id);
    ShowQingjiaChoice();
}

// No fallback is applied here: when the choice is not found, index -1 leaves the box with no
// current item.
void CDaikeView::ShowQingjiaChoice() { qingjia_->setCurrentIndex(qingjia_->findData(list_.QingjiaChoice())); }

void CDaikeView::OnTeacherFilterChange() {
    // Both teacher filters are set together from the current data of the two boxes, whichever box
    // changed.
    list_.SetTeacherFilters(substitute_->currentData().toString(), absent_->currentData().toString());
    ShowRows();
}

void CDaikeView::OnQingjiaFilterChange(int index) {
    const QString id = qingjia_->itemData(index).toString();
    // The custom entry opens a selection dialog seeded with the filter in force; only an accepted
    // dialog replaces the filter with the ticked set.
    if (id == kDaikeFilterCustom) {
        CSelectQingjiaXingzhiDlg dialog(doc_, list_.QingjiaFilter(), this);
        if (dialog.exec() != QDialog::Accepted) {
            ShowQingjiaChoice();  // the box shows the filter still in force
            return;
        }
        list_.SetQingjiaFilter(dialog.Ticked());
    } else if (id == kDaikeFilterAll) {
        list_.SetQingjiaAll();
    } else {
        list_.SetQingjiaOne(id);
    }
    ShowRows();
}

void CDaikeView::ShowRows() {
    // Painting is paused while the list is emptied and refilled, and the items are added in one
    // batch.
    listCtrl_->setUpdatesEnabled(false);
    listCtrl_->DeleteAllItems();
    QList<QTreeWidgetItem*> items;
    for (const DaikeListRow& row : list_.Rows()) {
        auto* item = new QTreeWidgetItem(row.cells);
        // Column 0 keeps the record's index as text under UserRole, so a row still leads back to
        // its record after filtering and sorting.
        item->setData(0, Qt::UserRole, QString::number(row.index));
        items << item;
    }
    listCtrl_->addTopLevelItems(items);
    listCtrl_->setUpdatesEnabled(true);
}

// Returns the text of one column for every row, in list order.
QStringList CDaikeView::ColumnTexts(int column) const {
    QStringList texts;
    for (int i = 0; i < listCtrl_->GetItemCount(); ++i) texts << listCtrl_->GetItemText(i, column);
    return texts;
}

// The three checks are independent, so one hint can refresh the list up to three times. The hint
// is forwarded to the add dialog in every case once that dialog exists.
void CDaikeView::OnHint(int hint) {
    if (DaikeListPresenter::RefiltersOn(hint)) {
        list_.FollowDaike(hint);
        ShowDates();
        ShowRows();
        ShowNotice();  // without the records deleted meanwhile
    }
    if (DaikeListPresenter::RefillsQingjiaBoxOn(hint)) {
        list_.FollowQingjia();
        FillQingjiaCombo();
        ShowRows();
    }
    if (DaikeListPresenter::RefillsTeacherBoxesOn(hint)) {
        list_.FollowTeachers();
        FillTeacherCombos();
        ShowRows();
    }
    if (add_ != nullptr) add_->OnDocUpdate(hint);
}

// Showing, raising and activating brings back the hidden dialog with every choice it held.
void CDaikeView::OnAddDaike() {
    add_->show();
    add_->raise();
    add_->activateWindow();
}

// The records of the selected rows are handed to the presenter to delete.
void CDaikeView::OnDeleteDaike() { list_.Delete(listCtrl_->SelectedRows()); }

void CDaikeView::OnImport() {
    const QString path = ChooseSpreadsheetFile(QStringLiteral("导入代课"));
    // An empty path means no file was chosen, and nothing is imported.
    if (path.isEmpty()) return;
    ImportDaikeSheet(doc_, GetPrompt(), CurrentOpener(), path);
}

void CDaikeView::OnExport(DaikeLayout layout) {
    // Only the records currently listed, after the filters, are exported, together with the
    // statistics parameters.
    SaveAndOpenExport(BuildDaikeSheet(layout, doc_, list_.Listed(), tongji_), DaikeLayoutTitle(layout),
                      GetPrompt(), CurrentOpener());
}

void CDaikeView::OnTongjiCanshu() {
    CDaikeStepTongjiDlg dialog(tongji_, GetPrompt(), this);
    // On cancel, tongji_ stays as it was; on accept, the edited copy is taken and saved to the
    // ini.
    if (dialog.exec() != QDialog::Accepted) return;
    tongji_ = dialog.Canshu();
    tongji_.Save(DaikeIniPath());
}

void CDaikeView::OnNoticeCanshu() {
    daike_canshu_dlg dialog(canshu_, GetPrompt(), this);
    // The dialog has already saved its values on OK. Here the view takes them, applies the
    // spacings and lays the notices out again from scratch.
    if (dialog.exec() != QDialog::Accepted) return;
    canshu_ = dialog.Canshu();
    ApplyNoticeSpacing(layout_, canshu_);
    layout_.Clear();
    ShowNotice();
}

void CDaikeView::RefreshNotice() {
    // The chosen records are kept apart from the rows, so the preview survives later relists until
    // the next click.
    noticeRecords_ = list_.RecordsOfRows(listCtrl_->SelectedRows());
    ShowNotice();
}

void CDaikeView::ShowNotice() {
    // Records deleted from the document's substitution table are dropped first, so the notices
    // never show them.
    noticeRecords_ = NoticeRecordsStillStored(noticeRecords_, doc_.current.tables.Daike);
    LayOutNotices(layout_, BuildNoticeRuns(doc_, noticeRecords_, canshu_, printDate_->date()));
    UpdateNoticePaging();
    preview_->viewport()->update();
}

void CDaikeView::UpdateNoticePaging() {
    // The paging is given the new page count before the preview is told which page to show.
    paging_.Update(layout_.PageCount());
    preview_->SetPage(paging_.page);
    const bool any = paging_.NavigationEnabled();
    // First, last, goto and the page box share one enabled state, while previous and next are
    // enabled separately.
    for (QWidget* w : std::initializer_list<QWidget*>{first_, last_, goto_, pageBox_}) w->setEnabled(any);
    previous_->setEnabled(paging_.PreviousEnabled());
    next_->setEnabled(paging_.NextEnabled());
    pageCount_->SetText(paging_.CountText());
    pageBox_->setText(paging_.PageText());
}

void CDaikeView::OnNoticePageSetup() {
    zov_yemian_setup_dlg dialog(this, &GetPrompt());
    dialog.SetPageSetup(page_);
    if (dialog.exec() != QDialog::Accepted) return;
    // On accept, the new set-up reaches the layout, the preview size and the paging, and is then
    // saved to the ini.
    page_ = dialog.Result();
    layout_.SetPageSetup(page_);
    preview_->SetPageSize(page_);
    UpdateNoticePaging();
    SaveNoticePageSetup(page_, DaikeIniPath());
}

void CDaikeView::OnPrintMerged() {
    // The notices are rebuilt first, so printing uses the current print date and no deleted
    // records.
    ShowNotice();
    PrintNotices(layout_, page_, GetPrompt(), this);
}

void CDaikeView::OnCopyNotice() {
    // As with printing, the notices are rebuilt before their text is taken from the layout.
    ShowNotice();
    const QString text = layout_.GetText();
    QClipboard* clipboard = QApplication::clipboard();
    // Without a clipboard, nothing is copied and no message is shown.
    if (clipboard == nullptr) return;
    clipboard->setText(text);
    GetPrompt().Message(CopiedNoticeMessage(text), QStringLiteral("复制成功"), PromptIcon::kNone);
}

}  // namespace quorvan

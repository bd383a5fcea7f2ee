/*
 * Builds the daily schedule form's window and keeps its list and preview in step with the
 * document. Each control gets its numeric id as its object name. The buttons pass the editor's
 * values to the ZuoxiForm presenter, which changes the document. Document hints, the effective
 * date and the page set-up refill or lay out the ZuoxiShijianSheet, which the scrolling preview
 * draws at scale 1 and the print command draws at printer scale. InitialUpdate must run before the
 * preview has a sheet to paint.
 */
#include "forms/basic/views/zuoxi_shijian_view.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QVBoxLayout>
#include <cmath>

#include "controls/layout/page_printer.h"
#include "controls/layout/printout_target.h"
#include "controls/layout/zov_yemian_setup_dlg.h"
#include "controls/zov_button.h"
#include "controls/zov_check_box.h"
#include "controls/zov_group_box.h"
#include "controls/zov_list_ctrl.h"
#include "controls/zov_static.h"
#include "document/course_doc.h"
#include "forms/basic/views/basic_form_view.h"
#include "platform/paths.h"

namespace quorvan {

namespace {

// One ini section name is used both to load the page set-up and to save it, so a saved set-up is
// read back on the next start.
const QString kPageSection = QStringLiteral("zuoxishijian_yemian");

// Controls are found by their ids.
template <class W>
W* ZuoxiControl(W* widget, int id) {
    // The object name is the decimal id, so 0xE900 for the preview becomes "59648".
    widget->setObjectName(QString::number(id));
    return widget;
}

QString CourseIni() { return DataFilePath(QStringLiteral("course.ini")); }

// The screen's resolution the sheet is laid out in.
double ScreenDpiX(const QWidget* widget) { return widget->logicalDpiX(); }
// The vertical resolution also sets the print scale, so preview and printout share one layout.
double ScreenDpiY(const QWidget* widget) { return widget->logicalDpiY(); }

// A white canvas that draws the sheet it is pointed at. It does not own the sheet, and it draws
// nothing while the pointer is null.
class SheetCanvas : public QWidget {
  public:
    explicit SheetCanvas(QWidget* parent) : QWidget(parent) {
        setAutoFillBackground(true);
        QPalette palette = this->palette();
        palette.setColor(QPalette::Window, Qt::white);
        setPalette(palette);
    }
    const ZuoxiShijianSheet* sheet = nullptr;

  protected:
    // The sheet is laid out in screen pixels, so the preview draws it unscaled.
    void paintEvent(QPaintEvent*) override {
        if (sheet == nullptr) return;
        QPainter painter(this);
        sheet->Draw(painter, 1.0, 1.0);
    }
};

}  // namespace

// The canvas is the scroll area's widget. Its size comes only from SetExtent, and scroll bars
// appear when it is larger than the view.
CZuoxishijianYuelanView::CZuoxishijianYuelanView(QWidget* parent) : QScrollArea(parent) {
    canvas_ = new SheetCanvas(this);
    setWidget(canvas_);
    setFrameShape(QFrame::Box);
}

void CZuoxishijianYuelanView::SetSheet(const ZuoxiShijianSheet* sheet) {
    // The constructor always creates canvas_ as a SheetCanvas, so the cast holds.
    static_cast<SheetCanvas*>(canvas_)->sheet = sheet;
    Repaint();
}

void CZuoxishijianYuelanView::SetExtent(const QSize& extent) { canvas_->resize(extent); }

void CZuoxishijianYuelanView::Repaint() { canvas_->update(); }

// prompt_ is declared before form_, so it is bound (to the caller's prompt or TheFormPrompt)
// before form_ receives it.
CZuoxiShijianView::CZuoxiShijianView(CCourseDoc& doc, QWidget* parent, Prompt* prompt)
    : CZovFormView(parent), doc_(doc), prompt_(prompt ? *prompt : TheFormPrompt()), form_(doc, prompt_) {
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(10, 6, 10, 10);
    auto* left = new QVBoxLayout;
    outer->addLayout(left, 0);

    auto* top = new QHBoxLayout;
    auto* itemBox = ZuoxiControl(new CZovGroupBox(this), 1030);
    itemBox->setTitle(QStringLiteral("项目信息设置"));
    auto* items = new QGridLayout(itemBox);
    items->addWidget(ZuoxiControl(new CZovStatic(QStringLiteral("午别"), itemBox), 1003), 0, 0);
    items->addWidget(ZuoxiControl(new CZovStatic(QStringLiteral("项目"), itemBox), 1004), 0, 1);
    items->addWidget(ZuoxiControl(new CZovStatic(QStringLiteral("开始时间"), itemBox), 1013), 0, 2);
    items->addWidget(ZuoxiControl(new CZovStatic(QStringLiteral("结束时间"), itemBox), 1055), 0, 3);
    halves_ = ZuoxiControl(new QComboBox(itemBox), 1096);
    for (const auto& [text, half] : ZuoxiForm::Halves()) halves_->addItem(text, half);
    // With no part of the day chosen, Half() returns 0 until the user picks one.
    halves_->setCurrentIndex(-1);
    name_ = ZuoxiControl(new QLineEdit(itemBox), 1107);
    // The pickers show only hours and minutes, and their date part starts as today.
    start_ = ZuoxiControl(new QDateTimeEdit(QDateTime::currentDateTime(), itemBox), 1105);
    end_ = ZuoxiControl(new QDateTimeEdit(QDateTime::currentDateTime(), itemBox), 1106);
    for (QDateTimeEdit* picker : {start_, end_}) picker->setDisplayFormat(QStringLiteral("HH:mm"));
    items->addWidget(halves_, 1, 0);
    items->addWidget(name_, 1, 1);
    items->addWidget(start_, 1, 2);
    items->addWidget(end_, 1, 3);
    top->addWidget(itemBox);
    auto* printBox = ZuoxiControl(new CZovGroupBox(this), 1158);
    printBox->setTitle(QStringLiteral("打印"));
    auto* printing = new QGridLayout(printBox);
    printing->addWidget(ZuoxiControl(new CZovStatic(QStringLiteral("执行日期"), printBox), 1001), 0, 0);
    effective_ = ZuoxiControl(new QDateEdit(QDate::currentDate(), printBox), 1119);
    effective_->setCalendarPopup(true);
    effective_->setDisplayFormat(QStringLiteral("yyyy/M/d"));
    printing->addWidget(effective_, 1, 0);
    auto* pageButton = ZuoxiControl(new CZovButton(QStringLiteral("页面设置"), printBox), 1015);
    auto* printButton = ZuoxiControl(new CZovButton(QStringLiteral(" 打印"), printBox), 1116);
    printing->addWidget(pageButton, 0, 1);
    printing->addWidget(printButton, 1, 1);
    top->addWidget(printBox);
    left->addLayout(top);
    left->addWidget(ZuoxiControl(new CZovLineCtrl(this), 1027));

    auto* commands = new QHBoxLayout;
    auto* insert = ZuoxiControl(new CZovButton(QStringLiteral("插入"), this), 1108);
    before_ = ZuoxiControl(new CZovCheckBox(QStringLiteral("前面插入"), this), 1110);
    auto* modify = ZuoxiControl(new CZovButton(QStringLiteral("修改"), this), 1109);
    auto* remove = ZuoxiControl(new CZovButton(QStringLiteral("删除"), this), 1111);
    auto* earlier = ZuoxiControl(new CZovButton(QStringLiteral("提前"), this), 1112);
    shift_ = ZuoxiControl(new QLineEdit(QStringLiteral("0"), this), 1033);
    // Only digits can be typed, so the shift is never negative. The direction comes from the
    // button pressed.
    shift_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this));
    shift_->setMaximumWidth(50);
    auto* later = ZuoxiControl(new CZovButton(QStringLiteral("推迟"), this), 1113);
    commands->addWidget(insert);
    commands->addWidget(before_);
    commands->addWidget(modify);
    commands->addWidget(remove);
    commands->addSpacing(12);
    commands->addWidget(earlier);
    commands->addWidget(shift_);
    commands->addWidget(ZuoxiControl(new CZovStatic(QStringLiteral("分钟"), this), 1006));
    commands->addWidget(later);
    commands->addStretch(1);
    left->addLayout(commands);
    left->addWidget(ZuoxiControl(new CZovLineCtrl(this), 1028));
    list_ = ZuoxiControl(new CZovListCtrl(this), 1040);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    const QList<std::pair<const char*, int>> columns = ZuoxiForm::Columns();
    for (int c = 0; c < columns.size(); ++c)
        list_->InsertColumn(c, QString::fromUtf8(columns[c].first), columns[c].second);
    left->addWidget(list_, 1);

    preview_ = ZuoxiControl(new CZuoxishijianYuelanView(this), 0xE900);
    outer->addWidget(preview_, 1);
    setMinimumSize(900, 480);

    connect(insert, &QAbstractButton::clicked, this, &CZuoxiShijianView::OnInsert);
    connect(modify, &QAbstractButton::clicked, this, &CZuoxiShijianView::OnModify);
    connect(remove, &QAbstractButton::clicked, this, &CZuoxiShijianView::OnDelete);
    connect(earlier, &QAbstractButton::clicked, this, [this] { OnShift(false); });
    connect(later, &QAbstractButton::clicked, this, [this] { OnShift(true); });
    connect(pageButton, &QAbstractButton::clicked, this, &CZuoxiShijianView::OnPageSetup);
    connect(printButton, &QAbstractButton::clicked, this, &CZuoxiShijianView::OnPrint);
    connect(halves_, &QComboBox::currentIndexChanged, this, [this] { FillList(); });
    connect(list_, &QTreeWidget::itemSelectionChanged, this, [this] { RowSelected(); });
    // Every real change of the date, typed or picked, moves the sheet's date line.
    connect(effective_, &QDateEdit::dateChanged, this, &CZuoxiShijianView::OnEffectiveDate);
    // The callback captures this, so the destructor must remove the observer before the view goes
    // away.
    observer_ = doc_.AddObserver([this](int hint, const void*) { OnHint(hint); });
}

CZuoxiShijianView::~CZuoxiShijianView() { doc_.RemoveObserver(observer_); }

// Converts the page's millimetres to screen pixels, truncated. For example, A4 at 96 dpi is
// 210·96/25.4 = 793.7, giving 793, and 297·96/25.4 = 1122.5, giving 1122. Landscape gives
// 1122×793, and padding adds 60×50.
QSize CZuoxiShijianView::PageExtent(bool padded) const {
    const int v = static_cast<int>(std::trunc(page_.width * ScreenDpiX(this) / 25.4));
    const int w = static_cast<int>(std::trunc(page_.height * ScreenDpiY(this) / 25.4));
    const QSize extent = page_.direction == PageSetup::kLandscape ? QSize(w, v) : QSize(v, w);
    return padded ? extent + QSize(60, 50) : extent;
}

// The page set-up is applied, the headers are set and the sheet is refilled before SetSheet,
// because SetSheet repaints at once.
void CZuoxiShijianView::InitialUpdate() {
    page_.LoadFromIni(CourseIni(), kPageSection);
    sheet_.ApplyPageSetup(page_, ScreenDpiX(this), ScreenDpiY(this));
    sheet_.SetHeaders();
    sheet_.Refill(doc_);
    preview_->SetExtent(PageExtent(true));
    preview_->SetSheet(&sheet_);
    // Insertion starts out placing new items in front of the selected one.
    before_->setChecked(true);
    FillList();
}

// Hints the presenter does not list are ignored. The others refill the sheet, repaint it and
// rebuild the list.
void CZuoxiShijianView::OnHint(int hint) {
    if (!ZuoxiForm::RefillsOn(hint)) return;
    sheet_.Refill(doc_);
    preview_->Repaint();
    FillList();
}

int CZuoxiShijianView::Half() const {
    return halves_->currentIndex() < 0 ? 0 : halves_->currentData().toInt();
}

// Selection is single, so the first selected row is the only one. With no row selected, the key is
// empty.
QString CZuoxiShijianView::SelectedKey() const {
    const QList<int> rows = list_->SelectedRows();
    return rows.isEmpty() ? QString() : list_->GetItemData(rows.first());
}

OleDate CZuoxiShijianView::PickerTime(const QDateTimeEdit* picker) {
    return OleDate::FromDateTime(picker->dateTime());
}

void CZuoxiShijianView::FillList() {
    // Signals are blocked so that clearing and refilling the list does not fire RowSelected for
    // the rows passing through.
    list_->blockSignals(true);
    list_->DeleteAllItems();
    // Each row keeps the item's place in its part of the day.
    for (const FormRow& row : form_.Rows(Half())) {
        const int at = list_->InsertItem(list_->GetItemCount(), row.cells.value(0));
        // The row keeps the item's key as hidden data, and SelectedKey reads it back.
        list_->SetItemData(at, row.key);
        for (int c = 1; c < row.cells.size(); ++c) list_->SetItemText(at, c, row.cells[c]);
    }
    list_->blockSignals(false);
}

void CZuoxiShijianView::RowSelected() {
    const QString key = SelectedKey();
    // When nothing is selected, the editors keep their current values.
    if (key.isEmpty()) return;
    const jgZuoxiShijian item = form_.ItemOf(Half(), key);
    name_->setText(item.xiangmu);
    end_->setDateTime(item.dt_end.ToDateTime());
    start_->setDateTime(item.dt_start.ToDateTime());
}

void CZuoxiShijianView::OnInsert() {
    // The selected key and the tick box tell the presenter where to insert. With no selection the
    // key is empty.
    form_.Insert(Half(), name_->text(), PickerTime(start_), PickerTime(end_), SelectedKey(),
                 before_->isChecked());
}

void CZuoxiShijianView::OnModify() {
    form_.Modify(Half(), name_->text(), PickerTime(start_), PickerTime(end_), SelectedKey());
}

void CZuoxiShijianView::OnDelete() { form_.Delete(Half(), SelectedKey()); }

void CZuoxiShijianView::OnShift(bool later) {
    // If the box does not parse, ReadIntBox reports through the prompt and nothing shifts. "提前"
    // passes the value negated, so 10 becomes −10 minutes.
    if (!ReadIntBox(shift_->text(), shiftValue_, prompt_)) return;
    form_.Shift(Half(), later ? shiftValue_ : -shiftValue_);
}

void CZuoxiShijianView::OnEffectiveDate(const QDate& date) {
    // The date is set before Refill, because Refill lays the sheet out again with the new date
    // line.
    sheet_.SetEffectiveDate(date);
    sheet_.Refill(doc_);
    preview_->Repaint();
}

void CZuoxiShijianView::OnPageSetup() {
    zov_yemian_setup_dlg dialog(this, &prompt_);
    dialog.SetPageSetup(page_);
    // A cancelled dialog leaves the page, the sheet and the ini file unchanged.
    if (dialog.exec() != QDialog::Accepted) return;
    page_ = dialog.Result();
    sheet_.ApplyPageSetup(page_, ScreenDpiX(this), ScreenDpiY(this));
    // After a set-up change the canvas takes the unpadded page size.
    preview_->SetExtent(PageExtent(false));
    preview_->Repaint();
    page_.SaveToIni(kPageSection, CourseIni());
}

void CZuoxiShijianView::OnPrint() {
    // If PreparePrinter returns false, nothing is printed and no failure is reported. The lambda
    // runs inside PrintThroughTarget, which returns whether it succeeded and why not.
    QPrinter printer(QPrinter::HighResolution);
    if (!PreparePrinter(printer, page_, this)) return;
    const PrintOutcome outcome = PrintThroughTarget(
        printer, [&] { return PrintZuoxiSheet(sheet_, printer, ScreenDpiY(this)); }, doc_.Path());
    if (!outcome.ok) ReportPrintFailure(&prompt_, this, outcome.reason);
}

}  // namespace quorvan

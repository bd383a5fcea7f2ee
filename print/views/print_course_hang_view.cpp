/*
 * Edits the printed rows of the open timetable. course_hang_dlg works on its own copy of one row
 * (jgprint_course_hang): the font buttons and per-day texts change that copy at once. Its accept
 * checks the typed numbers and leaves the last word to FinishPrintRow. print_course_hang_view
 * lists the document's rows and keeps each row's id in the first column. It runs the dialog
 * through Run, so tests can replace the modal exec. It then hands the chosen ids and the edited
 * row to the print_row_editor calls and refills the list. The view also refills the list on the
 * document's row hints, through an observer held from construction to destruction.
 */
#include "print/views/print_course_hang_view.h"

#include <QComboBox>
#include <QFontDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimeEdit>
#include <QVBoxLayout>

#include "controls/layout/qt_font.h"
#include "controls/zov_check_box.h"
#include "controls/zov_group_box.h"
#include "controls/zov_static.h"
#include "document/course_doc.h"
#include "document/view_hints.h"
#include "model/code_texts.h"
#include "platform/finite_number.h"
#include "print/layout/print_row_editor.h"
#include "shell/message_box_prompt.h"

namespace quorvan {

namespace {

// The object name gives the button a fixed name to be found by, whatever its Chinese text.
QPushButton* RowButton(const QString& text, QWidget* parent, const char* name) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

}  // namespace

// ---- the row dialog ----

course_hang_dlg::course_hang_dlg(int mode, const CCourseDoc& doc, const jgprint_course_hang& row,
                                 Prompt& prompt, QWidget* parent)
    : CZovDialog(parent), row_(row), prompt_(prompt) {
    // Any mode other than kAdd gets the modifying title.
    setWindowTitle(mode == kAdd ? QStringLiteral("增加课表行") : QStringLiteral("修改课表行"));
    auto* grid = new QGridLayout(this);
    kind_ = new QComboBox(this);
    kind_->setObjectName(QStringLiteral("kind"));
    for (int k = kHangPeriod; k <= kHangCustom; ++k) kind_->addItem(PrintCourseHangKindText(k), k);
    // A type outside kHangPeriod..kHangCustom leaves no kind chosen (index -1), which accept turns
    // into kind 0.
    kind_->setCurrentIndex(row.type >= kHangPeriod && row.type <= kHangCustom ? row.type - 1 : -1);
    wubie_ = new QComboBox(this);
    wubie_->setObjectName(QStringLiteral("wubie"));
    for (int w = 0; w <= 3; ++w) wubie_->addItem(HalfDayText(w), w);
    // Unlike the kind, a half-day value outside 0..3 falls back to the first entry, 0.
    wubie_->setCurrentIndex(row.wubie >= 0 && row.wubie <= 3 ? row.wubie : 0);
    kejie_ = new QLineEdit(QString::number(row.kejie), this);
    kejie_->setObjectName(QStringLiteral("kejie"));
    title_ = new QLineEdit(row.title, this);
    title_->setObjectName(QStringLiteral("title"));
    // With 'g' and 10 significant digits, a ratio such as 1.25 shows as "1.25", with no trailing
    // zeros.
    xishu_ = new QLineEdit(QString::number(row.hanggao_xishu, 'g', 10), this);
    xishu_->setObjectName(QStringLiteral("xishu"));
    start_ = new QTimeEdit(row.start_time.TimeOfDay(), this);
    end_ = new QTimeEdit(row.end_time.TimeOfDay(), this);
    start_->setObjectName(QStringLiteral("start"));
    end_->setObjectName(QStringLiteral("end"));
    start_->setDisplayFormat(QStringLiteral("HH:mm"));
    end_->setDisplayFormat(QStringLiteral("HH:mm"));
    auto* titleFont = new QPushButton(QStringLiteral("设置字体"), this);
    connect(titleFont, &QPushButton::clicked, this, [this] {
        bool ok = false;
        const QFont f = QFontDialog::getFont(
            &ok, QFontFromLogFont(row_.title_font, LogFontPixelHeight(row_.title_font)), this);
        // The chosen font goes into both the title and the time font, built on the current title
        // font. It changes row_ at once, before any accept.
        if (ok) row_.title_font = row_.time_font = LogFontFromQFont(f, row_.title_font);
    });
    // r is the grid row; the r++ on the last widget of each line moves the following widgets down
    // one row.
    int r = 0;
    grid->addWidget(new CZovStatic(QStringLiteral("类别"), this), r, 0);
    grid->addWidget(kind_, r, 1);
    grid->addWidget(new CZovStatic(QStringLiteral("午别"), this), r, 2);
    grid->addWidget(wubie_, r, 3);
    grid->addWidget(new CZovStatic(QStringLiteral("第"), this), r, 4);
    grid->addWidget(kejie_, r, 5);
    grid->addWidget(new CZovStatic(QStringLiteral("节"), this), r++, 6);
    grid->addWidget(new CZovStatic(QStringLiteral("标题"), this), r, 0);
    grid->addWidget(title_, r, 1, 1, 4);
    grid->addWidget(titleFont, r++, 5, 1, 2);
    grid->addWidget(new CZovStatic(QStringLiteral("显示高度比例"), this), r, 0);
    grid->addWidget(xishu_, r++, 1);
    grid->addWidget(new CZovStatic(QStringLiteral("时间"), this), r, 0);
    grid->addWidget(start_, r, 1);
    grid->addWidget(new CZovStatic(QStringLiteral("---"), this), r, 2);
    grid->addWidget(end_, r++, 3);

    auto* group = new CZovGroupBox(QStringLiteral("当类别为自定义课节时,请设置每天显示的内容"), this);
    auto* g = new QGridLayout(group);
    day_ = new QComboBox(group);
    day_->setObjectName(QStringLiteral("day"));
    // The day choices run 1..WeekDayNum. With no days the box stays empty, and AddDayText refuses.
    for (int d = 1; d <= doc.current.SchoolInfo.WeekDayNum; ++d) day_->addItem(QString::number(d), d);
    dayTitle_ = new QLineEdit(group);
    dayTitle_->setObjectName(QStringLiteral("day_title"));
    auto* dayFont = new QPushButton(QStringLiteral("设置字体"), group);
    connect(dayFont, &QPushButton::clicked, this, [this] {
        bool ok = false;
        const QFont f =
            QFontDialog::getFont(&ok, QFontFromLogFont(dayFont_, LogFontPixelHeight(dayFont_)), this);
        // The day font is kept in the dialog for texts added later; entries already in the table
        // keep their own font.
        if (ok) dayFont_ = LogFontFromQFont(f, dayFont_);
    });
    auto* add = RowButton(QStringLiteral("增加"), group, "add_day");
    auto* remove = RowButton(QStringLiteral("删除"), group, "delete_day");
    days_ = new QTableWidget(0, 2, group);
    days_->setObjectName(QStringLiteral("days"));
    days_->setHorizontalHeaderLabels({QStringLiteral("第几天"), QStringLiteral("标题")});
    days_->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The table is read-only: entries change only through 增加 and 删除, each followed by a rebuild.
    days_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->addWidget(new CZovStatic(QStringLiteral("第"), group), 0, 0);
    g->addWidget(day_, 0, 1);
    g->addWidget(new CZovStatic(QStringLiteral("天"), group), 0, 2);
    g->addWidget(new CZovStatic(QStringLiteral("显示标题"), group), 1, 0);
    g->addWidget(dayTitle_, 1, 1, 1, 2);
    g->addWidget(dayFont, 1, 3);
    g->addWidget(add, 2, 0);
    g->addWidget(remove, 2, 1);
    g->addWidget(days_, 3, 0, 1, 4);
    grid->addWidget(group, r++, 0, 1, 7);
    connect(add, &QPushButton::clicked, this, &course_hang_dlg::AddDayText);
    connect(remove, &QPushButton::clicked, this, &course_hang_dlg::DeleteDayTexts);

    auto* ok = RowButton(mode == kAdd ? QStringLiteral("确认增加") : QStringLiteral("确认修改"), this, "ok");
    auto* cancel = RowButton(QStringLiteral("取消"), this, "cancel");
    ok->setDefault(true);
    grid->addWidget(ok, r, 4);
    grid->addWidget(cancel, r, 5, 1, 2);
    connect(ok, &QPushButton::clicked, this, &course_hang_dlg::accept);
    connect(cancel, &QPushButton::clicked, this, &course_hang_dlg::reject);
    FillDayList();
}

void course_hang_dlg::FillDayList() {
    // The table is rebuilt from row_.day_texts in order, so table row r stands for day_texts[r].
    // DeleteDayTexts relies on that.
    days_->setRowCount(0);
    for (const STR_INT& t : row_.day_texts) {
        const int r = days_->rowCount();
        days_->insertRow(r);
        days_->setItem(r, 0, new QTableWidgetItem(QStringLiteral("第%1天").arg(t.value)));
        days_->setItem(r, 1, new QTableWidgetItem(t.text));
    }
}

void course_hang_dlg::AddDayText() {
    // No chosen day gives 0, which the check below refuses.
    const int day = day_->currentIndex() >= 0 ? day_->currentData().toInt() : 0;
    if (day < 1) {
        prompt_.Message(QStringLiteral("请正确设置天数,提示:某一天必须大于0"), QString());
        return;
    }
    STR_INT text;
    text.value = day;
    text.font = dayFont_;
    text.text = dayTitle_->text();
    // Where the text goes in the list is left to AddPrintCourseHangDayText; the table then shows
    // row_ as it is afterwards.
    AddPrintCourseHangDayText(row_, text);
    FillDayList();
}

void course_hang_dlg::DeleteDayTexts() {
    // The chosen entries are collected first and removed afterwards by day number, not by
    // position. For each one, the first entry with that day goes. Example: days 2, 3, 5 with rows
    // 0 and 2 chosen collects 2 and 5; 5 is removed, then 2, and 3 is left.
    QList<STR_INT> chosen;
    for (int r = 0; r < days_->rowCount(); ++r) {
        if (days_->item(r, 0)->isSelected() && r < row_.day_texts.size()) chosen.append(row_.day_texts[r]);
    }
    for (qsizetype i = chosen.size() - 1; i >= 0; --i) {
        for (qsizetype k = 0; k < row_.day_texts.size(); ++k) {
            if (row_.day_texts[k].value == chosen[i].value) {
                row_.day_texts.removeAt(k);
                break;
            }
        }
    }
    FillDayList();
}

void course_hang_dlg::accept() {
    PrintRowFields f;
    // With nothing chosen the kind becomes 0 and the half day -1; FinishPrintRow judges those
    // values.
    f.kind = kind_->currentIndex() >= 0 ? kind_->currentData().toInt() : 0;
    f.wubie = wubie_->currentIndex() >= 0 ? wubie_->currentData().toInt() : -1;
    bool ok = false;
    // The period must be an integer after trimming: " 3 " is taken, "3.5" is refused and the
    // dialog stays open.
    f.kejie = kejie_->text().trimmed().toInt(&ok);
    if (!ok) {
        prompt_.Message(QStringLiteral("请输入一个整数。"), QString());
        return;
    }
    // Any height ratio FiniteNumber cannot read is refused with its own message.
    const std::optional<double> xishu = FiniteNumber(xishu_->text().trimmed());
    if (!xishu) {
        prompt_.Message(QStringLiteral("请输入一个数字。"), QString());
        return;
    }
    f.xishu = *xishu;
    f.title = title_->text();
    f.start = start_->time();
    f.end = end_->time();
    // FinishPrintRow takes the fields and row_. A non-empty result is a reason for refusal: it is
    // shown, and the dialog stays open.
    const QString refused = FinishPrintRow(f, row_);
    if (!refused.isEmpty()) {
        prompt_.Message(refused, QString());
        return;
    }
    // Only this path closes the dialog as accepted, which is what Run reports to the view.
    QDialog::accept();
}

// ---- the form ----

print_course_hang_view::print_course_hang_view(CCourseDoc& doc, Prompt* prompt, QWidget* parent)
    : CZovFormView(parent), doc_(doc), prompt_(prompt) {
    // Without a prompt the view makes a message-box prompt and owns it, so prompt_ is never null
    // after this.
    if (prompt_ == nullptr) {
        ownPrompt_ = std::make_unique<MessageBoxPrompt>(this);
        prompt_ = ownPrompt_.get();
    }
    setWindowTitle(QStringLiteral("课表行信息设置"));
    auto* root = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    auto* insertGroup = new CZovGroupBox(QStringLiteral("在选中行的前面或后面插入新行"), this);
    auto* ig = new QHBoxLayout(insertGroup);
    auto* insert = RowButton(QStringLiteral("插入新行"), insertGroup, "insert");
    after_ = new CZovCheckBox(QStringLiteral("后面插入"), insertGroup);
    after_->setObjectName(QStringLiteral("after"));
    ig->addWidget(insert);
    ig->addWidget(after_);
    top->addWidget(insertGroup);
    auto* modify = RowButton(QStringLiteral("修改选中行"), this, "modify");
    auto* remove = RowButton(QStringLiteral("删除"), this, "delete");
    top->addWidget(modify);
    top->addWidget(remove);
    auto* timeGroup = new CZovGroupBox(QStringLiteral("批量修改时间"), this);
    auto* tg = new QHBoxLayout(timeGroup);
    minutes_ = new QLineEdit(QStringLiteral("0"), timeGroup);
    minutes_->setObjectName(QStringLiteral("minutes"));
    minutes_->setMaximumWidth(60);
    auto* earlier = RowButton(QStringLiteral("提前"), timeGroup, "earlier");
    auto* later = RowButton(QStringLiteral("推迟"), timeGroup, "later");
    tg->addWidget(minutes_);
    tg->addWidget(new CZovStatic(QStringLiteral("分钟"), timeGroup));
    tg->addWidget(earlier);
    tg->addWidget(later);
    top->addWidget(timeGroup);
    top->addStretch(1);
    root->addLayout(top);
    const QStringList columns{QStringLiteral("序号"),     QStringLiteral("标题"), QStringLiteral("午别"),
                              QStringLiteral("课节"),     QStringLiteral("类别"), QStringLiteral("起始时间"),
                              QStringLiteral("终止时间"), QStringLiteral("分钟"), QStringLiteral("行高系数")};
    list_ = new QTableWidget(0, columns.size(), this);
    list_->setObjectName(QStringLiteral("rows"));
    list_->setHorizontalHeaderLabels(columns);
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->verticalHeader()->hide();
    // Column 4, the kind, is 200 wide; every other column is 100.
    for (int c = 0; c < columns.size(); ++c) list_->setColumnWidth(c, c == 4 ? 200 : 100);
    root->addWidget(list_, 1);
    connect(insert, &QPushButton::clicked, this, &print_course_hang_view::InsertRow);
    connect(modify, &QPushButton::clicked, this, &print_course_hang_view::ModifyRow);
    connect(list_, &QTableWidget::cellDoubleClicked, this, &print_course_hang_view::ModifyRow);
    connect(remove, &QPushButton::clicked, this, &print_course_hang_view::DeleteRows);
    connect(earlier, &QPushButton::clicked, this, [this] { MoveTimes(-1); });
    connect(later, &QPushButton::clicked, this, [this] { MoveTimes(1); });
    // Only the print-row add, delete and modify hints refill the list. The destructor removes this
    // observer, so the callback cannot reach a destroyed view.
    observer_ = doc_.AddObserver([this](int hint, const void*) {
        if (hint == kHintHintPrintRowAdded || hint == kHintPrintRowDeleted || hint == kHintPrintRowModified) {
            FillList();
        }
    });
}

print_course_hang_view::~print_course_hang_view() { doc_.RemoveObserver(observer_); }

void print_course_hang_view::InitialUpdate() { FillList(); }

void print_course_hang_view::FillList() {
    // Selection is cleared before and after the rebuild, so no old choice survives, and ChosenIds
    // is empty right after a refill.
    list_->clearSelection();
    list_->setRowCount(0);
    for (const jgprint_course_hang& row : doc_.current.tables.print_course_hang.Rows()) {
        const int r = list_->rowCount();
        list_->insertRow(r);
        const QStringList line = PrintRowLine(row);
        for (int c = 0; c < line.size(); ++c) {
            auto* item = new QTableWidgetItem(line[c]);
            item->setTextAlignment(Qt::AlignCenter);
            // The row id is stored in column 0's user data; ChosenIds reads it from there, in
            // table order.
            if (c == 0) item->setData(Qt::UserRole, row.id);
            list_->setItem(r, c, item);
        }
    }
    list_->clearSelection();
}

QList<int> print_course_hang_view::ChosenIds() const {
    QList<int> ids;
    for (int r = 0; r < list_->rowCount(); ++r) {
        // Only column 0 is checked, which is enough because selection is by whole rows.
        if (list_->item(r, 0)->isSelected()) ids << list_->item(r, 0)->data(Qt::UserRole).toInt();
    }
    return ids;
}

bool print_course_hang_view::Run(course_hang_dlg& dialog) {
    // A runner set by SetDialogRunner replaces the modal exec; otherwise only an Accepted exec
    // counts as success.
    return runDialog_ ? runDialog_(dialog) : dialog.exec() == QDialog::Accepted;
}

void print_course_hang_view::InsertRow() {
    // A new row starts from a default jgprint_course_hang. Where it is placed, relative to the
    // chosen ids and the 后面插入 box, is left to InsertPrintRow.
    course_hang_dlg dialog(course_hang_dlg::kAdd, doc_, jgprint_course_hang{}, *prompt_, this);
    if (!Run(dialog)) return;
    InsertPrintRow(doc_, ChosenIds(), after_->isChecked(), dialog.Row());
    // The list is refilled here as well, besides any refill the document's hints cause.
    FillList();
}

void print_course_hang_view::ModifyRow() {
    jgprint_course_hang row;
    // RowToModify picks the row from the chosen ids and may refuse through the prompt. The dialog
    // then edits a copy, and the document changes only through ModifyPrintRow after an accept.
    if (!RowToModify(doc_, ChosenIds(), row, *prompt_)) return;
    course_hang_dlg dialog(course_hang_dlg::kModify, doc_, row, *prompt_, this);
    if (!Run(dialog)) return;
    ModifyPrintRow(doc_, dialog.Row());
    FillList();
}

void print_course_hang_view::DeleteRows() {
    const QList<int> ids = ChosenIds();
    // The ids may be empty; DeletePrintRows decides what that does.
    DeletePrintRows(doc_, ids);
    FillList();
}

void print_course_hang_view::MoveTimes(int sign) {
    bool ok = false;
    // Only an integer is accepted, and a negative one reverses the direction: "-5" with 推迟 gives
    // -5, moving the rows five minutes earlier.
    const int minutes = minutes_->text().trimmed().toInt(&ok);
    if (!ok) {
        prompt_->Message(QStringLiteral("请输入一个整数。"), QString());
        return;
    }
    // sign is -1 for 提前 and 1 for 推迟, so 10 minutes with 提前 passes -10. Unlike the other commands,
    // this one does not refill the list.
    MovePrintRowTimes(doc_, ChosenIds(), sign * minutes, *prompt_);
}

}  // namespace quorvan

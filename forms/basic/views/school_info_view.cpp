/*
 * Holds the school settings form: the term title and start date, the school's names, periods per
 * part of day, the weekday cycle with its list of teaching days, and a timetable grid of
 * school-wide cells. SchoolFormPresenter keeps the working settings. InitialUpdate loads the
 * controls from it while filling_ keeps the change handlers quiet. Period counts, weekday edits
 * and grid clicks go to the presenter at once, and the grid and list are rebuilt from its working
 * copy. The names, date and counts are gathered by CurrentEdits and handed over only by "确认更改" or
 * by ReadyToSave before a save.
 */
#include "forms/basic/views/school_info_view.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSpinBox>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

#include "controls/course_file_dialog.h"
#include "controls/number_spin.h"
#include "controls/zov_button.h"
#include "controls/zov_group_box.h"
#include "controls/zov_list_ctrl.h"
#include "controls/zov_static.h"
#include "document/course_doc.h"
#include "forms/basic/views/basic_form_view.h"
#include "forms/basic/views/quanxiao_gudingke_dlg.h"
#include "grids/school_ts_ctrl.h"
#include "model/appearance_settings.h"
#include "sheet/sheet_export.h"
#include "shell/course_app.h"
#include "shell/main_client_area.h"
#include "shell/main_frame.h"

namespace quorvan {

namespace {

QString Id(int id) { return QString::number(id); }

// Sets the object name to the number and returns the same pointer with its own type, so a widget
// can be made, named and stored in one expression.
template <class W>
W* Named(W* widget, int id) {
    widget->setObjectName(Id(id));
    return widget;
}

CZovStatic* Help(QWidget* parent, int id, const QString& text) {
    auto* label = Named(new CZovStatic(text, parent), id);
    const ThemeSettings& theme = GlobalThemeSettings();
    // The theme's custom help colour is used only when its user flag is nonzero.
    label->SetCustomColor(theme.helpe_text_color_user != 0, theme.helpe_text_color);
    return label;
}

const QString kDayCycleTip = QStringLiteral(
    "提示:一周天数是指多少天一个循环,不是指一周内有课的天数,\r\n比如平时一周为7天,但是只有5天有课,"
    "这时应该设置为一周为7天,再增加有课的天,\r\n注意,尽量与平时生活中一致,比如第一天应该为星期日。");

// The timetable's title box: at least as wide as a school year's title such as the sample's
// ("2024-2025学年第一学期课程表", which heads the printed timetables) in the box's font of the moment.
class CourseTitleEdit : public QLineEdit {
  public:
    using QLineEdit::QLineEdit;

    QSize minimumSizeHint() const override { return Widened(QLineEdit::minimumSizeHint()); }
    QSize sizeHint() const override { return Widened(QLineEdit::sizeHint()); }

  private:
    // Widened only ever widens. For example, with a 180 px text advance, a 1 px frame, zero
    // margins and a 7 px average character, the width is 180+4+2+0+7 = 193, so a 150 px hint
    // becomes 193 and a 210 px hint stays 210.
    QSize Widened(QSize hint) const {
        // The text, two pixels either side of it and the frame, and a character's room for the cursor.
        const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
        const QMargins text = textMargins() + contentsMargins();
        const int wide = fontMetrics().horizontalAdvance(QStringLiteral("2024-2025学年第一学期课程表")) + 4 +
                         2 * frame + text.left() + text.right() + fontMetrics().averageCharWidth();
        hint.setWidth(std::max(hint.width(), wide));
        return hint;
    }
};

}  // namespace

CSchoolInfoView::CSchoolInfoView(CCourseDoc& doc, QWidget* parent)
    : CZovFormView(parent), doc_(doc), presenter_(doc, TheFormPrompt()) {
    auto* outer = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    outer->addLayout(top);

    // Term.
    auto* term = Named(new CZovGroupBox(QStringLiteral("学期设置"), this), 1158);
    auto* termGrid = new QGridLayout(term);
    termGrid->addWidget(Named(new CZovStatic(QStringLiteral("课程表名称"), this), 1021), 0, 0);
    courseName_ = Named(new CourseTitleEdit(this), 1003);
    termGrid->addWidget(courseName_, 0, 1);
    termGrid->addWidget(Help(this, 1168, QStringLiteral("<-会显示在课程表标题上")), 0, 2);
    termGrid->addWidget(Named(new CZovStatic(QStringLiteral("开学日期"), this), 1022), 1, 0);
    termStart_ = Named(new QDateEdit(this), 1008);
    termStart_->setCalendarPopup(true);
    termStart_->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    termStart_->setToolTip(QStringLiteral("请把日期务必设置成本学期第一周的第一天."));
    termGrid->addWidget(termStart_, 1, 1);
    termGrid->addWidget(Help(this, 1146, QStringLiteral("<-第一周第一天,请与下方一周的第一天对应")), 1, 2);
    // This help line spans the box and help columns under the start date.
    termGrid->addWidget(Help(this, 1147, QStringLiteral("提示:正常情况一周第一天应该是周日(星期天)")), 2, 1,
                        1, 2);
    // The school's names: the full name heads every printed timetable, the short one signs notices.
    termGrid->addWidget(Named(new CZovStatic(QStringLiteral("学校全称"), this), 1000), 3, 0);
    // The stretch factors 3 and 2 give the full name three fifths of the spare width and the short
    // name two fifths.
    auto* namesCell = new QHBoxLayout;
    schoolName_ = Named(new QLineEdit(this), 1001);
    namesCell->addWidget(schoolName_, 3);
    namesCell->addWidget(Named(new CZovStatic(QStringLiteral("学校简称"), this), 1014));
    schoolShortName_ = Named(new QLineEdit(this), 1002);
    schoolShortName_->setToolTip(QStringLiteral("例如:当打印代课通知书时,落款为:\"学校简称\"+教导处."));
    namesCell->addWidget(schoolShortName_, 2);
    termGrid->addLayout(namesCell, 3, 1, 1, 2);
    top->addWidget(term);

    // Periods per part of day.
    auto* parts = Named(new CZovGroupBox(QStringLiteral("午别节数"), this), 1159);
    auto* partGrid = new QGridLayout(parts);
    // The ids and labels run in the same order: morning reading, morning, afternoon, evening.
    const int partIds[4] = {1070, 1066, 1065, 1067};
    const char16_t* partLabels[4] = {u"早读节数", u"上午节数", u"下午节数", u"晚上节数"};
    for (int part = 0; part < 4; ++part) {
        // Parts are laid out two per row, each as a label and then its spin box. For example, part
        // 3 (evening) sits at row 1, with its label in column 2 and its box in column 3.
        partGrid->addWidget(new CZovStatic(QString::fromUtf16(partLabels[part]), this), part / 2,
                            (part % 2) * 2);
        periods_[part] = Named(new QSpinBox(this), partIds[part]);
        periods_[part]->setRange(0, 9);
        // Typing into the box's line edit is blocked, so a count in the range 0 to 9 is changed by
        // stepping, not by typed text.
        periods_[part]->findChild<QLineEdit*>()->setReadOnly(true);
        partGrid->addWidget(periods_[part], part / 2, (part % 2) * 2 + 1);
    }
    top->addWidget(parts);
    // The confirmation beside them, in sight whatever the window's height; its line wraps under the
    // button, so the row stays within a laptop screen's width beside the wide title box.
    auto* confirmCell = new QVBoxLayout;
    // The stretch above pushes the button and its help down to the bottom of the cell.
    confirmCell->addStretch(1);
    auto* confirm = Named(new CZovButton(QStringLiteral("确认更改"), this), 1039);
    confirm->setMinimumSize(100, 30);
    connect(confirm, &QAbstractButton::clicked, this, &CSchoolInfoView::OnConfirm);
    confirmCell->addWidget(confirm, 0, Qt::AlignLeft);
    CZovStatic* confirmHelp =
        Help(this, 1057, QStringLiteral("<-设置完后要点击\"确认更改\"才能使刚刚的设置生效"));
    confirmHelp->setWordWrap(true);
    confirmCell->addWidget(confirmHelp);
    top->addLayout(confirmCell, 1);

    // Weekdays and the grid.
    auto* middle = new QHBoxLayout;
    outer->addLayout(middle, 1);
    auto* weekdays = Named(new CZovGroupBox(QStringLiteral("上课天数设置"), this), 1036);
    auto* dayGrid = new QGridLayout(weekdays);
    dayGrid->addWidget(new CZovStatic(QStringLiteral("一周为"), this), 0, 0);
    dayCount_ = Named(new QLineEdit(this), 1068);
    dayCount_->setToolTip(kDayCycleTip);
    auto* dayCountCell = new QHBoxLayout;
    // With zero spacing the NumberSpin control sits flush against the day-count box it is given.
    dayCountCell->setSpacing(0);
    dayCountCell->addWidget(dayCount_, 1);
    dayCountCell->addWidget(Named(NumberSpin(dayCount_, this, 0, 120), 1034));
    dayGrid->addLayout(dayCountCell, 0, 1);
    dayGrid->addWidget(new CZovStatic(QStringLiteral("天"), this), 0, 2);
    dayGrid->addWidget(Help(this, 1180, QStringLiteral("←先设置一周循环天数(正常为7天,表示7天一个循环)")), 1,
                       0, 1, 4);
    dayGrid->addWidget(Help(this, 1181, QStringLiteral("再在下方增加这一周内有课的天,没有课的可以不增加")), 2,
                       0, 1, 4);
    dayGrid->addWidget(
        Named(new CZovStatic(QStringLiteral("下方选中某一天,设置好名称后点[增加]"), this), 1171), 3, 0, 1, 4);
    dayBox_ = Named(new QComboBox(this), 1011);
    dayGrid->addWidget(dayBox_, 4, 0);
    dayName_ = Named(new QLineEdit(this), 1004);
    dayName_->setPlaceholderText(QStringLiteral("全称"));
    dayGrid->addWidget(dayName_, 4, 1);
    dayShortName_ = Named(new QLineEdit(this), 1005);
    dayShortName_->setPlaceholderText(QStringLiteral("简称"));
    dayGrid->addWidget(dayShortName_, 4, 2, 1, 2);
    auto* dayButtons = new QGridLayout;
    const struct {
        int id;
        const char16_t* text;
        void (CSchoolInfoView::*command)();
    } buttons[] = {{1009, u"增加", &CSchoolInfoView::OnAddWeekday},
                   {1017, u"修改", &CSchoolInfoView::OnModifyWeekday},
                   {1018, u"删除", &CSchoolInfoView::OnDeleteWeekday},
                   {1094, u"上移", &CSchoolInfoView::OnMoveUp},
                   {1095, u"下移", &CSchoolInfoView::OnMoveDown},
                   {1170, u"导入", &CSchoolInfoView::OnImport},
                   {1277, u"导出", &CSchoolInfoView::OnExport}};
    // Buttons fill four per row. The seven buttons give a row of four and a row of three; for
    // example, "导入" has at = 5 and lands at row 1, column 1.
    int at = 0;
    for (const auto& b : buttons) {
        auto* button = Named(new CZovButton(QString::fromUtf16(b.text), this), b.id);
        button->setMinimumSize(64, 28);
        connect(button, &QAbstractButton::clicked, this, b.command);
        dayButtons->addWidget(button, at / 4, at % 4);
        ++at;
    }
    dayGrid->addLayout(dayButtons, 5, 0, 1, 4);
    days_ = Named(new CZovListCtrl(this), 1010);
    // Extended selection lets modify, delete and move receive several days at once through
    // SelectedDays.
    days_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    dayGrid->addWidget(days_, 6, 0, 1, 4);
    // The weekday panel is capped at 420 px, so extra width goes to the grid column, which has
    // stretch 1.
    weekdays->setMaximumWidth(420);
    middle->addWidget(weekdays);

    auto* right = new QVBoxLayout;
    right->addWidget(
        Help(this, 1187, QStringLiteral("提示:单击课节可以设置全校某节课不排,右键单击可以设置全校固定课.")));
    grid_ = Named(new CSchoolTSCtrl(this), 1013);
    right->addWidget(grid_, 1);
    middle->addLayout(right, 1);

    // Each action reads menuCell_, which OnCellNotify sets just before the menu pops up, so the
    // action applies to the cell that was right-clicked.
    menu_.addAction(QStringLiteral("设置全校固定课"), this, [this] { OnSetFixedLesson(menuCell_); })
        ->setObjectName(QStringLiteral("10068"));
    menu_.addAction(QStringLiteral("此节课不排"), this, [this] { OnCellNotScheduled(menuCell_); })
        ->setObjectName(QStringLiteral("10069"));
    menu_.addAction(QStringLiteral("此节要排"), this, [this] { OnCellScheduled(menuCell_); })
        ->setObjectName(QStringLiteral("10067"));

    connect(grid_, &CSchoolTSCtrl::Notify, this, &CSchoolInfoView::OnCellNotify);
    // Each of the four spin boxes and the day-count box feed the presenter as they change. Both
    // handlers return early while filling_ is set.
    for (QSpinBox* box : periods_) {
        connect(box, &QSpinBox::valueChanged, this, &CSchoolInfoView::OnPeriodCountChange);
    }
    connect(dayCount_, &QLineEdit::textChanged, this, &CSchoolInfoView::OnDayCountChange);
    setMinimumSize(900, 500);
}

void CSchoolInfoView::InitialUpdate() {
    // Setting the controls below emits valueChanged and textChanged. filling_ stops those signals
    // from pushing half-loaded values into the presenter and rebuilding the grid mid-load.
    filling_ = true;
    // The first build uses the document's stored school info. Later rebuilds use the presenter's
    // working copy.
    grid_->Build(doc_.current.SchoolInfo);
    presenter_.InitialUpdate();
    days_->clear();
    for (int c = 0; c < 3; ++c) {
        const char16_t* headings[3] = {u"第几天", u"全称", u"简称"};
        days_->InsertColumn(c, QString::fromUtf16(headings[c]), 120);
    }
    const SchoolEdits edits = presenter_.StoredEdits();
    for (int part = 0; part < 4; ++part) periods_[part]->setValue(edits.periods[part]);
    dayCount_->setText(edits.dayCount);
    schoolShortName_->setText(edits.schoolJiancheng);
    courseName_->setText(edits.courseName);
    courseName_->setCursorPosition(0);  // a title longer than the box shows from its start
    schoolName_->setText(edits.schoolName);
    // An invalid stored start date shows as today instead.
    termStart_->setDate(edits.termStart.IsValid() ? edits.termStart.ToDate() : QDate::currentDate());
    FillDayBox();
    // filling_ is lowered before the list and cell states are drawn, because those steps emit none
    // of the handled signals.
    filling_ = false;
    FillWeekdayList(-1);
    RefreshCellStates();
}

QList<int> CSchoolInfoView::SelectedDays() const {
    QList<int> days;
    // Each row's item data is its key read as a day number, so the result lists days, not row
    // positions.
    for (int row : days_->SelectedRows()) days << days_->GetItemData(row).toInt();
    return days;
}

void CSchoolInfoView::FillDayBox() {
    dayBox_->clear();
    // Items run from 1 to DayBoxRange, with the day number as item data. When the range is 0 or
    // less the box stays empty.
    for (int day = 1; day <= presenter_.DayBoxRange(); ++day) dayBox_->addItem(QString::number(day), day);
}

void CSchoolInfoView::FillWeekdayList(int selectDay) {
    days_->DeleteAllItems();
    for (const FormRow& row : presenter_.WeekdayRows()) {
        const int at = days_->InsertItem(days_->GetItemCount(), row.cells[0]);
        days_->SetItemText(at, 1, row.cells[1]);
        days_->SetItemText(at, 2, row.cells[2]);
        days_->SetItemData(at, row.key);
        // A row is selected only when its key converts to selectDay. InitialUpdate passes -1.
        if (row.key.toInt() == selectDay) days_->SelectRow(at);
    }
}

void CSchoolInfoView::RefreshCellStates() {
    for (int i = 0; i < grid_->CellCount(); ++i) {
        const Timeslice ts = grid_->GetTimesliceAt(i);
        // Each cell's state and text are asked of the presenter by the cell's timeslice, so the
        // grid must already be built for the current day and period layout.
        grid_->SetButtonState(i, static_cast<int>(presenter_.StateAt(ts)), presenter_.TextAt(ts), 1);
    }
}

void CSchoolInfoView::Rebuild(int selectDay) {
    // The grid is rebuilt before the states are set, because a weekday change can alter the set of
    // cells the state indices refer to.
    grid_->Build(presenter_.WorkingSchool());
    RefreshCellStates();
    FillWeekdayList(selectDay);
}

void CSchoolInfoView::OnAddWeekday() {
    // With no current item, day 0 is passed and the presenter decides whether to accept it.
    const int day = dayBox_->currentIndex() >= 0 ? dayBox_->currentData().toInt() : 0;
    if (presenter_.AddWeekday(day, dayName_->text(), dayShortName_->text())) Rebuild();
}

void CSchoolInfoView::OnDeleteWeekday() {
    if (presenter_.DeleteWeekdays(SelectedDays())) Rebuild();
}

void CSchoolInfoView::OnModifyWeekday() {
    if (presenter_.ModifyWeekday(SelectedDays(), dayName_->text(), dayShortName_->text())) Rebuild();
}

void CSchoolInfoView::Move(bool up) {
    // MoveWeekday returns the moved day or nothing. When nothing moved there is no rebuild;
    // otherwise the list reselects the moved day at its new place.
    if (const std::optional<int> moved = presenter_.MoveWeekday(SelectedDays(), up)) Rebuild(*moved);
}

void CSchoolInfoView::OnImport() {
    CourseFileRequest request = CourseFileRequest::ForMode(
        true, QStringLiteral("*.xls"), QString(),
        QStringLiteral(
            "电子表格文件(*.xls;*.et;*.xlsx;*.xlsm)|*.xls;*.et;*.xlsx;*.xlsm|所有文件(*.*)|*.*||"));
    request.title = QStringLiteral("星期信息");
    request.okText = QStringLiteral("导入");
    // Without an application object no file dialog is shown. The list is rebuilt only when at
    // least one weekday was imported.
    const std::optional<QString> path = TheApp() ? TheApp()->Files().Choose(request) : std::nullopt;
    if (path && presenter_.ImportWeekdays(*path) > 0) Rebuild();
}

void CSchoolInfoView::OnExport() {
    SaveAndOpenExport(presenter_.ExportWeekdays(), SchoolFormPresenter::Title(), TheFormPrompt(),
                      CurrentOpener());
}

void CSchoolInfoView::OnCellNotify(SchoolTSNotify* record) {
    // A left press toggles the cell in the presenter and redraws only that cell. A right release
    // stores the cell and opens the menu at the cursor.
    if (record->code == GridCode::kSchoolTsLeftDown) {
        presenter_.ClickCell(record->ts);
        grid_->SetTimesliceState(record->ts.day, record->ts.period, record->ts.part,
                                 static_cast<int>(presenter_.StateAt(record->ts)),
                                 presenter_.TextAt(record->ts), 1);
    } else if (record->code == GridCode::kSchoolTsRightUp) {
        menuCell_ = record->ts;
        menu_.popup(QCursor::pos());
    }
}

void CSchoolInfoView::OnSetFixedLesson(const Timeslice& ts) {
    // The dialog starts from the presenter's record for this cell. Cancel leaves the presenter
    // untouched; OK stores the dialog's result and redraws every cell.
    quanxiao_gudingke_dlg dialog(presenter_.FixedLessonFor(ts), TheFormPrompt(), this);
    if (dialog.exec() != QDialog::Accepted) return;
    presenter_.SetFixedLesson(ts, dialog.Result());
    RefreshCellStates();
}

void CSchoolInfoView::OnCellNotScheduled(const Timeslice& ts) {
    presenter_.SetCellNotScheduled(ts);
    RefreshCellStates();
}

void CSchoolInfoView::OnCellScheduled(const Timeslice& ts) {
    presenter_.SetCellScheduled(ts);
    RefreshCellStates();
}

void CSchoolInfoView::OnPeriodCountChange() {
    if (filling_) return;
    int counts[4];
    // All four counts are read together, so one changed box still sends the full set. The grid is
    // rebuilt because the counts decide which period cells exist.
    for (int part = 0; part < 4; ++part) counts[part] = periods_[part]->value();
    presenter_.ApplyPeriodCounts(counts);
    grid_->Build(presenter_.WorkingSchool());
    RefreshCellStates();
}

void CSchoolInfoView::OnDayCountChange() {
    if (filling_) return;
    // The day choices are refilled only when the presenter reports that the typed count was taken.
    if (presenter_.DayCountTyped(dayCount_->text())) FillDayBox();
}

SchoolEdits CSchoolInfoView::CurrentEdits() const {
    SchoolEdits edits;
    edits.courseName = courseName_->text();
    edits.schoolName = schoolName_->text();
    edits.schoolJiancheng = schoolShortName_->text();
    const OleDate stored = doc_.current.SchoolInfo.Kaixueriqi;
    const QDate date = termStart_->date();
    // The stored OleDate is kept when it shows the same calendar day, so converting through QDate
    // cannot replace it. Only a different date is rebuilt from its year, month and day.
    edits.termStart = stored.IsValid() && stored.ToDate() == date
                          ? stored
                          : OleDate::FromDate(date.year(), date.month(), date.day());
    for (int part = 0; part < 4; ++part) edits.periods[part] = periods_[part]->value();
    edits.dayCount = dayCount_->text();
    return edits;
}

std::function<void()> CSchoolInfoView::CloseOtherForms() const {
    // own is null when the view's parent is not an MDI subwindow. The closure runs only when the
    // presenter calls it. It then closes every subwindow except this one and any titled like the
    // school form.
    QMdiSubWindow* own = qobject_cast<QMdiSubWindow*>(parentWidget());
    return [own] {
        if (TheApp() == nullptr || TheApp()->MainFrame() == nullptr) return;
        for (QMdiSubWindow* frame : TheApp()->MainFrame()->ClientArea()->subWindowList()) {
            if (frame != own && frame->windowTitle() != SchoolFormPresenter::Title()) frame->close();
        }
    };
}

void CSchoolInfoView::ShowStoredNames() {
    // The names as stored, cleaned.
    const SchoolEdits applied = presenter_.StoredEdits();
    schoolName_->setText(applied.schoolName);
    schoolShortName_->setText(applied.schoolJiancheng);
}

void CSchoolInfoView::OnConfirm() {
    // The name boxes are refreshed from the stored values only when the presenter accepts the
    // confirm.
    if (presenter_.Confirm(CurrentEdits(), CloseOtherForms())) ShowStoredNames();
}

bool CSchoolInfoView::ReadyToSave() {
    // The presenter's answer decides the save. Afterwards, if the boxes no longer differ from what
    // is stored, they are reset to the stored names.
    const bool save = presenter_.BeforeSave(CurrentEdits(), CloseOtherForms());
    if (!presenter_.HasUnconfirmedChanges(CurrentEdits())) ShowStoredNames();
    return save;
}

}  // namespace quorvan

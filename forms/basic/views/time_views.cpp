/*
 * Runs two forms built on BasicFormView. The period-time form picks a part of the day, lists its
 * periods, and adds, modifies, deletes or shifts them through KejieFormPresenter; choosing a part
 * sets the presenter's part and refills the list. The activity-time form lists the research groups
 * beside the main list. It adds a titled activity for the selected groups at a chosen weekday,
 * part and period through JiaoyanHuodongFormPresenter, and a change of part refills the period
 * box. Both views read boxes into plain values and leave storing and checking to their presenters.
 */
#include "forms/basic/views/time_views.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QTimeEdit>

#include "controls/zov_list_ctrl.h"
#include "model/code_texts.h"

namespace quorvan {

// ---- period times ----

kejie_info_view::kejie_info_view(CCourseDoc& doc, QWidget* parent)
    : BasicFormView(doc, parent, 1040), presenter_(doc, TheFormPrompt()) {
    AddLabel(1003, QStringLiteral("午别"), 0, 0);
    part_ = AddCombo(1096, 0, 1);
    // Four parts, numbered 0 to 3; each is shown through HalfDayText and carries its number as
    // data.
    for (int part = 0; part < 4; ++part) part_->addItem(HalfDayText(part), part);
    // No part is chosen at first, so the list follows a part only once the user activates one.
    part_->setCurrentIndex(-1);
    AddLabel(1004, QStringLiteral("课节"), 0, 2);
    // The period number changes through its arrows only, from 1 to 10.
    period_ = AddNumberEdit(1107, 1019, 0, 3, 1, 10);
    period_->setText(QStringLiteral("1"));
    period_->setReadOnly(true);
    AddLabel(1005, QStringLiteral("标题"), 0, 4);
    title_ = AddEdit(1108, 0, 5);
    AddLabel(1013, QStringLiteral("开始时间"), 1, 0);
    // Both time pickers show hours and minutes only, matching what TimeOf keeps.
    start_ = new QTimeEdit(this);
    start_->setObjectName(QStringLiteral("1105"));
    start_->setDisplayFormat(QStringLiteral("HH:mm"));
    Fields()->addWidget(start_, 1, 1);
    AddLabel(1055, QStringLiteral("结束时间"), 1, 2);
    end_ = new QTimeEdit(this);
    end_->setObjectName(QStringLiteral("1106"));
    end_->setDisplayFormat(QStringLiteral("HH:mm"));
    Fields()->addWidget(end_, 1, 3);
    AddLabel(1006, QStringLiteral("分钟"), 1, 4);
    // The minutes box sets how far the shift commands move the periods.
    lead_ = AddEdit(1033, 1, 5);
    lead_->setText(QStringLiteral("0"));
    AddButton(1009, QStringLiteral("增加"), &kejie_info_view::OnAddPeriod);
    AddButton(1109, QStringLiteral("修改"), &kejie_info_view::OnModifyPeriod);
    AddButton(1111, QStringLiteral("删除"), &kejie_info_view::OnDeletePeriods);
    AddButton(1112, QStringLiteral("提前"), &kejie_info_view::OnShiftEarlier);
    AddButton(1113, QStringLiteral("推迟"), &kejie_info_view::OnShiftLater);
    AddHelp(1187, QStringLiteral("提示:此功能只对输出到Excel的课表有效,输出到网页和用打印机直接打印的课表请到"
                                 "“课表行信息”里面去设置."));
    AddHelp(1188,
            QStringLiteral(
                "注意的是每个午别都是从1开始,比如上午有3节,而添加下午的课节时也是从1开始而不是从4开始。"));
    // activated fires only on a user choice, not when the index is set from code, so a
    // programmatic change leaves the presenter's part as it was.
    connect(part_, &QComboBox::activated, this, [this] {
        presenter_.SetPart(part_->currentData().toInt());
        FillList();
    });
    SetMinimumFormSize(kLaptopFormWidth, 480);
}

OleDate kejie_info_view::TimeOf(const QTimeEdit* picker) const {
    // Seconds are dropped, and ClockTime builds the stored time from the hour and minute.
    return KejieFormPresenter::ClockTime(picker->time().hour(), picker->time().minute());
}

void kejie_info_view::RowSelected(const QString& key) {
    const jgkejie_info period = presenter_.PeriodOf(key);
    periodValue_ = period.kejie;
    // The row's period goes into both periodValue_ and the read-only box, so the next ReadBoxes
    // reads the same number back.
    period_->setText(QString::number(periodValue_));
    title_->setText(period.title);
    // A stored time that is not valid leaves the picker showing whatever it showed before.
    if (period.dt_end.IsValid()) end_->setTime(period.dt_end.ToDateTime().time());
    if (period.dt_start.IsValid()) start_->setTime(period.dt_start.ToDateTime().time());
}

// Every command takes both number boxes, the period and then the minutes; one that holds no integer is
// told and stops the command: nothing is added, modified or moved.
bool kejie_info_view::ReadBoxes() {
    return ReadIntBox(period_->text(), periodValue_, GetPrompt()) &&
           ReadIntBox(lead_->text(), leadValue_, GetPrompt());
}

void kejie_info_view::OnAddPeriod() {
    if (!ReadBoxes()) return;
    presenter_.Add(periodValue_, title_->text(), TimeOf(start_), TimeOf(end_));
}

void kejie_info_view::OnModifyPeriod() {
    if (!ReadBoxes()) return;
    // Only the title and the times go to the presenter, but both number boxes must still hold
    // integers for the modify to run.
    presenter_.Modify(SelectedKeys(), title_->text(), TimeOf(start_), TimeOf(end_));
}

void kejie_info_view::OnDeletePeriods() { presenter_.Delete(SelectedKeys()); }

void kejie_info_view::Shift(bool earlier) {
    if (!ReadBoxes()) return;
    // leadValue_ holds the minutes just read, and the direction comes from the button that was
    // pressed.
    presenter_.Shift(leadValue_, earlier);
}

// ---- activity times ----

jiaoyan_huodong_ts_view::jiaoyan_huodong_ts_view(CCourseDoc& doc, QWidget* parent)
    : BasicFormView(doc, parent, 1010), presenter_(doc, TheFormPrompt()) {
    AddLabel(1003, QStringLiteral("星期"), 0, 0);
    weekday_ = AddCombo(1011, 0, 1);
    AddLabel(1004, QStringLiteral("午别"), 0, 2);
    part_ = AddCombo(1012, 0, 3);
    AddLabel(1055, QStringLiteral("课节"), 0, 4);
    period_ = AddCombo(1013, 0, 5);
    AddLabel(1001, QStringLiteral("标题"), 1, 0);
    title_ = AddEdit(1078, 1, 1);
    AddButton(1015, QStringLiteral("增加"), &jiaoyan_huodong_ts_view::OnAdd);
    AddButton(1016, QStringLiteral("删除"), &jiaoyan_huodong_ts_view::OnDelete);
    AddHelp(1184, QStringLiteral("此功能主要用于在打印的教师课表上,显示设置的标题,对排课没有任何影响。"
                                 "例如设置语文组周一下午第一节为“教研活动”，"));
    AddHelp(1185, QStringLiteral("那么当打印课表时在语文组的每个教师课表上的周一下午第一节会显示为“教研活动”,"
                                 "前提是此教师这节课没有课.提示可以设置教师此节课不可排。"));
    // The groups list allows several selections, so one add covers many groups. It is inserted
    // first in the list row, to the left of the main list.
    groups_ = new CZovListCtrl(this);
    groups_->setObjectName(QStringLiteral("1040"));
    groups_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    groups_->InsertColumn(0, QStringLiteral("教研组"), 160);
    groups_->setMaximumWidth(220);
    ListRow()->insertWidget(0, groups_);
    // Choosing another part empties the period box and refills it with that part's periods.
    connect(part_, &QComboBox::currentIndexChanged, this, &jiaoyan_huodong_ts_view::FillPeriods);
    SetMinimumFormSize(kLaptopFormWidth, 350);
}

void jiaoyan_huodong_ts_view::FillBoxes() {
    weekday_->clear();
    for (const BoxEntry& entry : presenter_.WeekdayBox()) weekday_->addItem(entry.text, entry.id);
    // The first weekday is chosen when there is one; part and period start with no choice.
    weekday_->setCurrentIndex(weekday_->count() > 0 ? 0 : -1);
    part_->clear();
    for (const BoxEntry& entry : presenter_.PartBox()) part_->addItem(entry.text, entry.id);
    part_->setCurrentIndex(-1);
    // With no part chosen, Chosen gives -1, so the period box is filled for part -1.
    FillPeriods();
    groups_->DeleteAllItems();
    for (const BoxEntry& entry : presenter_.GroupList()) {
        const int row = groups_->InsertItem(groups_->GetItemCount(), entry.text);
        // Each row keeps its group id as data, which OnAdd collects.
        groups_->SetItemData(row, entry.id);
    }
}

void jiaoyan_huodong_ts_view::ListFilled() {
    for (int c = 0; c < List()->ColumnCount(); ++c) List()->WidenColumnToContents(c);
}

void jiaoyan_huodong_ts_view::FillPeriods() {
    period_->clear();
    for (const BoxEntry& entry : presenter_.PeriodBox(Chosen(part_))) period_->addItem(entry.text, entry.id);
    period_->setCurrentIndex(-1);
}

int jiaoyan_huodong_ts_view::Chosen(const QComboBox* box) {
    // In every box read through here, -1 stands for no choice.
    return box->currentIndex() >= 0 ? box->currentData().toInt() : -1;
}

void jiaoyan_huodong_ts_view::OnAdd() {
    QStringList groups;
    // Collects the ids of all selected groups; with none selected the presenter gets an empty
    // list.
    for (int row : groups_->SelectedRows()) groups << groups_->GetItemData(row);
    presenter_.Add(groups, Chosen(weekday_), Chosen(part_), Chosen(period_), title_->text());
}

void jiaoyan_huodong_ts_view::OnDelete() { presenter_.Delete(SelectedKeys()); }

}  // namespace quorvan

/*
 * Builds and runs the parts the limit form windows share. A subclass constructor adds the place
 * boxes, one AddValueBox per number box, and the commands with the record list, then fills the
 * boxes. ShownPlace and ChosenPlaces read the place boxes, while ShowValues and ReadValues work on
 * three lists indexed alike. Document hints reach the record list through ScheduleRecords and the
 * subclass's ShowRecords.
 */
#include "forms/constraints/views/limit_form_view.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

#include "controls/form_widgets.h"
#include "controls/zov_button.h"
#include "controls/zov_group_box.h"
#include "controls/zov_list_ctrl.h"
#include "controls/zov_static.h"
#include "document/course_doc.h"
#include "forms/basic/views/basic_form_view.h"
#include "forms/constraints/presenters/limit_choices.h"

namespace quorvan {

void FillNumberChoices(QComboBox* box, const QList<std::pair<QString, int>>& items) {
    // Signals stay blocked while clearing and adding, so no currentIndexChanged handler runs for
    // each item. Index -1 leaves nothing chosen, which callers read as currentIndex() < 0.
    box->blockSignals(true);
    box->clear();
    for (const auto& [text, value] : items) box->addItem(text, value);
    box->setCurrentIndex(-1);
    box->blockSignals(false);
}

// A null prompt falls back to TheFormPrompt(), and the layout is left to the subclass.
LimitFormView::LimitFormView(CCourseDoc& doc, Prompt* prompt, QWidget* parent)
    : CZovFormView(parent), doc_(doc), prompt_(prompt ? *prompt : TheFormPrompt()) {}

// The observer's callback holds this view, so it is taken off the document before the view goes.
LimitFormView::~LimitFormView() { doc_.RemoveObserver(observer_); }

void LimitFormView::AddPlaceBoxes(QGridLayout* grid, int row, LimitPlaceKind kind, const LimitPlaceIds& ids,
                                  const QString& periodLabel) {
    placeKind_ = kind;
    auto combo = [this](int id) {
        auto* box = NamedControl(new QComboBox(this), id);
        box->setMinimumWidth(110);
        return box;
    };
    // A weekday form gets the day box alone. The other kinds get the part box, and kPartAndPeriod
    // also gets the period box in columns 2 and 3.
    if (kind == LimitPlaceKind::kWeekday) {
        grid->addWidget(NamedControl(new CZovStatic(QStringLiteral("请选择某一天"), this), ids.dayLabel), row,
                        0);
        weekday_ = combo(ids.day);
        grid->addWidget(weekday_, row, 1);
        return;
    }
    grid->addWidget(NamedControl(new CZovStatic(QStringLiteral("请选择午别"), this), ids.partLabel), row, 0);
    part_ = combo(ids.part);
    grid->addWidget(part_, row, 1);
    if (kind != LimitPlaceKind::kPartAndPeriod) return;
    grid->addWidget(NamedControl(new CZovStatic(periodLabel, this), ids.periodLabel), row, 2);
    period_ = combo(ids.period);
    grid->addWidget(period_, row, 3);
}

void LimitFormView::AddValueBox(QGridLayout* grid, int row, const LimitBoxSetup& box) {
    grid->addWidget(NamedControl(new CZovStatic(QString::fromUtf16(box.label), this), box.labelId), row, 0);
    auto* edit = NamedControl(new QLineEdit(QStringLiteral("0"), this), box.editId);
    edit->setMaximumWidth(60);
    // The pattern also lets the box be emptied, and the read at the command then judges that text.
    if (box.digitsOnly) {
        edit->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
    }
    auto* spin = NamedControl(new QSpinBox(this), box.spinId);
    spin->setRange(box.minimum, box.maximum);
    spin->setWrapping(box.wraps);
    spin->setMaximumWidth(20);
    spin->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    auto* line = new QHBoxLayout;
    line->setSpacing(0);
    line->addWidget(edit);
    line->addWidget(spin);
    if (box.unitId) {
        line->addSpacing(4);
        line->addWidget(NamedControl(new CZovStatic(QStringLiteral("节"), this), box.unitId));
    }
    line->addStretch(1);
    grid->addLayout(line, row, 1, 1, 3);
    // The arrows step from the number in the box and write theirs into it; a typed number stays as typed.
    connect(spin, &QSpinBox::valueChanged, edit,
            [edit](int value) { edit->setText(QString::number(value)); });
    // A typed number moves the spin only if it is an integer in range, so the arrows step from the
    // last such number. With range 0..10 and the spin at 3, typing 12 leaves the spin at 3, and
    // the next up arrow writes 4 over it. Blocking keeps the spin from rewriting the typed text.
    connect(edit, &QLineEdit::textEdited, spin, [spin](const QString& text) {
        bool ok = false;
        const int value = text.toInt(&ok);
        if (!ok || value < spin->minimum() || value > spin->maximum()) return;
        spin->blockSignals(true);
        spin->setValue(value);
        spin->blockSignals(false);
    });
    // Index i names the same box in all three lists, and values_ starts at 0 like the box's text.
    boxes_.append(edit);
    spins_.append(spin);
    values_.append(0);
}

CZovListCtrl* LimitFormView::AddRecordList(int id, const QList<FormColumn>& columns) {
    records_ = NamedControl(new CZovListCtrl(this), id);
    records_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    records_->setUniformRowHeights(true);  // every row is one line high: no per-row measuring on a refill
    for (int i = 0; i < columns.size(); ++i) records_->InsertColumn(i, columns[i].heading, columns[i].width);
    return records_;
}

std::pair<CZovButton*, CZovButton*> LimitFormView::AddCommandsAndRecords(
    QGridLayout* fields, int row, QVBoxLayout* right, std::pair<int, int> buttonIds,
    const QList<int>& helpIds, const QStringList& help, const QList<FormColumn>& columns) {
    auto* buttons = new QHBoxLayout;
    auto* set = NamedControl(new CZovButton(QStringLiteral("设置"), this), buttonIds.first);
    auto* remove = NamedControl(new CZovButton(QStringLiteral("删除"), this), buttonIds.second);
    buttons->addWidget(set);
    buttons->addWidget(remove);
    buttons->addStretch(1);
    fields->addLayout(buttons, row, 0, 1, 4);
    fields->setColumnStretch(4, 1);
    right->addLayout(fields);
    right->addWidget(NamedControl(new CZovLineCtrl(this), 1034));
    right->addWidget(HelpLine(this, helpIds.value(0), help.value(0)));
    right->addWidget(HelpLine(this, helpIds.value(1), help.value(1)));
    right->addWidget(NamedControl(new CZovLineCtrl(this), 1036));
    right->addWidget(AddRecordList(1010, columns), 1);
    return {set, remove};
}

void LimitFormView::FillWeekdays() {
    if (weekday_) {
        FillNumberChoices(weekday_, WeekdayChoices(doc_));
        // Unlike FillNumberChoices, this picks the first item, with signals blocked so no handler
        // runs for it.
        weekday_->blockSignals(true);
        weekday_->setCurrentIndex(0);
        weekday_->blockSignals(false);
    }
}

void LimitFormView::FillParts() {
    if (part_) FillNumberChoices(part_, PartOfDayChoices(doc_.current.SchoolInfo));
    // Periods depend on the chosen part, and the part box has just been left without a choice, so
    // the period box is emptied too.
    FillPeriods();
}

void LimitFormView::FillPeriods() {
    // The period box exists only beside a part box, so part_ is set whenever this goes on.
    if (!period_) return;
    FillNumberChoices(period_, part_->currentIndex() < 0
                                   ? QList<std::pair<QString, int>>{}
                                   : PeriodChoices(doc_.current.SchoolInfo, part_->currentData().toInt()));
}

bool LimitFormView::ShownPlace(LimitPlace& place) const {
    if (placeKind_ == LimitPlaceKind::kWeekday) {
        // A day box with fewer than two items counts as no choice, and a negative day from
        // ShownDay also gives false.
        if (!weekday_ || weekday_->currentIndex() < 0 || weekday_->count() < 2) return false;
        place.day = ShownDay(doc_, weekday_->currentData().toInt());
        return place.day >= 0;
    }
    if (!part_ || part_->currentIndex() < 0) return false;
    place.part = part_->currentData().toInt();
    if (placeKind_ != LimitPlaceKind::kPartAndPeriod) return true;
    if (!period_ || period_->currentIndex() < 0) return false;
    place.period = period_->currentData().toInt();
    return true;
}

QList<LimitPlace> LimitFormView::ChosenPlaces() const {
    QList<LimitPlace> places;
    if (placeKind_ == LimitPlaceKind::kWeekday) {
        if (!weekday_ || weekday_->currentIndex() < 0 || weekday_->count() < 2) return places;
        // Each day that ChosenDays returns for the chosen item becomes its own place, with part
        // and period 0.
        for (int day : ChosenDays(doc_, weekday_->currentData().toInt())) places.append({day, 0, 0});
        return places;
    }
    LimitPlace place;
    if (ShownPlace(place)) places.append(place);
    return places;
}

void LimitFormView::ShowValues(const QList<int>& values) {
    // An empty list leaves the boxes as they are. A shorter list gives 0 for the boxes past its
    // end, since value() returns 0 there.
    if (values.isEmpty()) return;
    for (int i = 0; i < boxes_.size(); ++i) {
        values_[i] = values.value(i);
        boxes_[i]->setText(QString::number(values_[i]));
        spins_[i]->blockSignals(true);
        spins_[i]->setValue(values_[i]);
        spins_[i]->blockSignals(false);
    }
}

bool LimitFormView::ReadValues(QList<int>& values) {
    for (int i = 0; i < boxes_.size(); ++i) {
        // Reading stops at the first box ReadIntBox rejects. `values` is only assigned after every
        // box has been read, so on false it keeps what the caller had.
        if (!ReadIntBox(boxes_[i]->text(), values_[i], prompt_)) return false;
    }
    values = values_;
    return true;
}

void LimitFormView::ShowRecordRows(const QList<FormRow>& rows) { ShowFormRows(records_, rows); }

void LimitFormView::ScheduleRecords() {
    // At most one refill waits. With this as context, the call is dropped if the view goes first.
    // The flag clears before ShowRecords, so a hint raised during the refill schedules another.
    if (recordsPending_) return;
    recordsPending_ = true;
    QTimer::singleShot(0, this, [this] {
        recordsPending_ = false;
        ShowRecords();
    });
}

}  // namespace quorvan

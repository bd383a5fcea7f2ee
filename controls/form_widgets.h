#pragma once
// The controls the record forms build alike: controls named by their ids, report lists with their
// columns and rows, pick lists and filter boxes with their keys, command buttons, the period and
// head-count number boxes, and help lines.

#include <QAbstractButton>
#include <QBoxLayout>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <utility>

#include "controls/zov_button.h"
#include "model/form_rows.h"

class QComboBox;
class QLineEdit;
class QObject;
class QSpinBox;
class QWidget;

namespace quorvan {

class CZovListBox;
class CZovListCtrl;
class CZovStatic;

// The widget, its object name set to the control id the forms and their tests find it by.
template <class W>
W* NamedControl(W* widget, int id) {
    widget->setObjectName(QString::number(id));
    return widget;
}

// A report list, several rows selectable, with its columns (heading, width).
CZovListCtrl* ReportList(QWidget* parent, int id, const QList<std::pair<const char*, int>>& columns);
// The rows as the list shows them, each keeping its key.
void ShowFormRows(CZovListCtrl* list, const QList<FormRow>& rows);
QStringList SelectedRowKeys(const CZovListCtrl* list);
// The selected rows' keys read as positions, for lists whose rows are keyed by position.
QList<int> SelectedRowPositions(const CZovListCtrl* list);
// The items as the list box shows them, each keeping its key; the scroll extent follows the texts.
void ShowPickItems(CZovListBox* box, const QList<PickItem>& items);
// The same without a signal from the list box while it fills.
void ShowPickItemsQuietly(CZovListBox* box, const QList<PickItem>& items);
// The key of the selected current item of a single-selection list, empty when none.
QString CurrentPickKey(const CZovListBox* box);
// The keys of the selected items, in list order.
QStringList SelectedPickKeys(const CZovListBox* box);
// A filter box's items with no item selected; no signal is sent while it fills.
void FillFilterBox(QComboBox* box, const QList<PickItem>& items);

// A filter box of numbered choices (text, value), none selected; no signal is sent while it fills.
void FillChoiceBox(QComboBox* box, const QList<std::pair<QString, int>>& choices);
// The value of the selected choice, `none` when none is selected.
int SelectedChoice(const QComboBox* box, int none);
// The list a filter box filters is refilled through `fill` when an entry is chosen (no typed text) and
// with the text as it is typed.
void ConnectFilterBox(QComboBox* box, QObject* context,
                      const std::function<void(const QString& typed)>& fill);

// A button (id, text) added to `row` whose click runs `slot` on `receiver`.
template <class Receiver, class Slot>
CZovButton* AddCommandButton(QBoxLayout* row, QWidget* owner, int id, const QString& text, Receiver* receiver,
                             Slot slot) {
    auto* button = NamedControl(new CZovButton(text, owner), id);
    QObject::connect(button, &QAbstractButton::clicked, receiver, slot);
    row->addWidget(button);
    return button;
}

// "节数" (1013), the periods box (1060, read-only when asked) and its arrows (1050, from 0 to 0 until the
// form sets its limit; each step writes its number into the box), added to `row`: the box and the arrows.
std::pair<QLineEdit*, QSpinBox*> AddPeriodBoxes(QBoxLayout* row, QWidget* parent, bool readOnly);
// "组合人数" (`labelId`), its box (1061, `width` wide) and its arrows (1051), added to `row`.
QLineEdit* AddHeadCountBox(QBoxLayout* row, QWidget* parent, int labelId, int width);
// The periods: the spin box from 0 to `limit` (0 at the least) set to `periods` without a signal, the
// periods box showing `periods`.
void ShowPeriodNumbers(QSpinBox* spin, QLineEdit* periodsBox, int limit, int periods);
// The buffer's number boxes: the periods as above and the head-count box showing `headCount`.
void ShowBufferNumbers(QSpinBox* spin, QLineEdit* periodsBox, QLineEdit* headCountBox, int limit, int periods,
                       int headCount);

// A help line in the help-text colour of the appearance settings.
CZovStatic* HelpLine(QWidget* parent, int id, const QString& text);

}  // namespace quorvan

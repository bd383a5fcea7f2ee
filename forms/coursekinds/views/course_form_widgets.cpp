/*
 * Builds the widgets shared by the special-course windows: the head-count dialog, the grid of pick
 * columns and the spreadsheet import/export row. The dialog sets up its list and bottom row in its
 * constructor and checks the head-count box before OK closes it, while each subclass supplies
 * OnModify. MakeCoursePickColumns returns the control pointers so that the caller fills and
 * connects them. CourseExchangeRow connects its buttons to a CourseExchange held by reference, so
 * that exchange must outlive the buttons.
 */
#include "forms/coursekinds/views/course_form_widgets.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QSize>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "controls/number_spin.h"
#include "controls/zov_button.h"
#include "controls/zov_check_box.h"
#include "controls/zov_list_box.h"
#include "controls/zov_list_ctrl.h"
#include "controls/zov_static.h"
#include "forms/basic/views/basic_form_view.h"
#include "forms/coursekinds/presenters/course_exchange.h"
#include "model/appearance_settings.h"
#include "platform/opener.h"

namespace quorvan {

namespace {

// The bottom row of a head-count dialog, added to `layout`; answers the head-count box.
QLineEdit* AddHeadCountDialogRow(QDialog* dialog, QBoxLayout* layout, const QString& note,
                                 const std::function<void()>& modify) {
    // From left to right the row holds the head-count box, "修改", the optional note, a stretch,
    // then OK (id 1) and Cancel (id 2) pushed to the right.
    auto* row = new QHBoxLayout;
    QLineEdit* headCount = AddHeadCountBox(row, dialog, 1014, 80);
    AddCommandButton(row, dialog, 1015, QStringLiteral("修改"), dialog, modify);
    // The note label exists only when a note is given.
    if (!note.isEmpty()) row->addWidget(NamedControl(new CZovStatic(note, dialog), 1000));
    row->addStretch(1);
    AddCommandButton(row, dialog, 1, QStringLiteral("确定"), dialog, &QDialog::accept);
    AddCommandButton(row, dialog, 2, QStringLiteral("取消"), dialog, &QDialog::reject);
    layout->addLayout(row);
    return headCount;
}

}  // namespace

CourseHeadCountDialog::CourseHeadCountDialog(QWidget* parent, Prompt& prompt, const QString& title,
                                             const QList<std::pair<const char*, int>>& columns,
                                             const QString& note, const QSize& size)
    : CZovDialog(parent), prompt_(prompt) {
    setWindowTitle(title);
    auto* layout = new QVBoxLayout(this);
    // The list gets stretch 1, so extra dialog height goes to it rather than to the bottom row.
    list_ = ReportList(this, 1010, columns);
    layout->addWidget(list_, 1);
    // The lambda calls the virtual OnModify only on a click, by which time the derived dialog is
    // fully built.
    headCount_ = AddHeadCountDialogRow(this, layout, note, [this] { OnModify(); });
    resize(size);
}

void CourseHeadCountDialog::accept() {
    // OK reads the head-count box: a box without a whole number keeps the dialog open.
    int typed = 0;
    // The parsed value itself is discarded; only whether the text holds a whole number matters
    // here.
    if (!ReadIntBox(headCount_->text(), typed, prompt_)) {
        // Focus goes back to the box so the user can correct it while the dialog stays open.
        headCount_->setFocus();
        return;
    }
    CZovDialog::accept();
}

CoursePickColumns MakeCoursePickColumns(QWidget* parent, const CoursePickIds& ids) {
    CoursePickColumns p;
    p.grid = new QGridLayout;
    p.grid->addWidget(NamedControl(new CZovStatic(QStringLiteral("班级"), parent), ids.classLabel), 0, 0);
    p.grid->addWidget(NamedControl(new CZovStatic(QStringLiteral("科目"), parent), 1003), 0, 1);
    p.grid->addWidget(NamedControl(new CZovStatic(QStringLiteral("教师"), parent), ids.teacherLabel), 0, 2);
    p.grid->addWidget(NamedControl(new CZovStatic(QStringLiteral("教室(类别)"), parent), 1006), 0, 3);
    p.grades = NamedControl(new QComboBox(parent), ids.grades);
    // The kind and group boxes are editable so typed text can filter the lists; the grade box is
    // not.
    p.kinds = NamedControl(new QComboBox(parent), ids.kinds);
    p.kinds->setEditable(true);
    p.groups = NamedControl(new QComboBox(parent), ids.groups);
    p.groups->setEditable(true);
    p.grid->addWidget(p.grades, 1, 0);
    p.grid->addWidget(p.kinds, 1, 1);
    p.grid->addWidget(p.groups, 1, 2);
    p.classes = NamedControl(new CZovListBox(parent), 1049);
    // Only the class list allows several selections; the other lists keep single selection.
    p.classes->setSelectionMode(QAbstractItemView::ExtendedSelection);
    p.subjects = NamedControl(new CZovListBox(parent), 1058);
    p.teachers = NamedControl(new CZovListBox(parent), 1057);
    p.roomKinds = NamedControl(new CZovListBox(parent), 1042);
    p.grid->addWidget(p.classes, 2, 0);
    p.grid->addWidget(p.subjects, 2, 1);
    p.grid->addWidget(p.teachers, 2, 2);
    // Column 3 has no filter box, so the room-kind list spans rows 1 and 2.
    p.grid->addWidget(p.roomKinds, 1, 3, 2, 1);
    for (QWidget* pick : std::initializer_list<QWidget*>{p.grades, p.kinds, p.groups, p.classes, p.subjects,
                                                         p.teachers, p.roomKinds}) {
        pick->setMaximumWidth(170);
    }
    // Each column is at least 120 wide, while each pick control is capped at 170 above.
    for (int c = 0; c < 4; ++c) p.grid->setColumnMinimumWidth(c, 120);
    // Row 2 holds the lists, so it takes the extra height.
    p.grid->setRowStretch(2, 1);
    return p;
}

QHBoxLayout* CourseExchangeRow(QWidget* parent, CourseExchange& exchange, int importId, int exportId,
                               int boxId) {
    auto* row = new QHBoxLayout;
    auto* across = NamedControl(new CZovCheckBox(QStringLiteral("班级科目横向导入导出"), parent), boxId);
    auto* import = NamedControl(new CZovButton(QStringLiteral("导 入"), parent), importId);
    auto* exporting = NamedControl(new CZovButton(QStringLiteral("导 出"), parent), exportId);
    // The lambda reads the check box at click time, and an empty path skips the import.
    QObject::connect(import, &QAbstractButton::clicked, parent, [&exchange, across] {
        const QString path = ChooseSpreadsheetFile(exchange.ImportTitle(), exchange.ImportFileName());
        if (!path.isEmpty()) exchange.Import(path, across->isChecked(), CurrentOpener());
    });
    // Export needs no file choice here and passes the check box state at click time.
    QObject::connect(exporting, &QAbstractButton::clicked, parent,
                     [&exchange, across] { exchange.Export(across->isChecked(), CurrentOpener()); });
    row->addWidget(across);
    row->addWidget(import);
    row->addWidget(exporting);
    row->addStretch(1);
    return row;
}

}  // namespace quorvan

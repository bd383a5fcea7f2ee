/*
 * Lists the area's child windows and lets the user activate one or close several. windows_ holds
 * the window of each list row in row order, so Chosen maps selected rows back to windows; its
 * QPointer entries turn null when a window is deleted, and Chosen skips those. closed_ remembers
 * windows closed from here, since a closed frame can stay in the area's list until deleted, and
 * FillList leaves them out on each rebuild. UpdateButtons enables activation for exactly one
 * choice and closing for at least one.
 */
#include "shell/windows_dialog.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>

#include "shell/shell_texts.h"

namespace quorvan {

void ActivateChildWindow(QMdiArea& area, QMdiSubWindow* window) {
    if (window == nullptr) return;
    if (window->isMinimized()) window->showNormal();
    area.setActiveSubWindow(window);
}

WindowsDialog::WindowsDialog(QMdiArea& area, QWidget* parent) : QDialog(parent), area_(area) {
    setWindowTitle(shell_text::WindowsDialogTitle());
    list_ = new QListWidget(this);
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ok_ = new QPushButton(shell_text::OkButton(), this);
    activate_ = new QPushButton(shell_text::ActivateButton(), this);
    close_ = new QPushButton(shell_text::CloseWindowsButton(), this);
    // As the default button, OK also runs when Enter is pressed in the list.
    ok_->setDefault(true);

    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {ok_, activate_, close_}) buttons->addWidget(button);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(list_, 1);
    layout->addLayout(buttons);

    connect(list_, &QListWidget::itemSelectionChanged, this, &WindowsDialog::UpdateButtons);
    connect(list_, &QListWidget::itemDoubleClicked, this, &WindowsDialog::ActivateChosen);
    connect(activate_, &QPushButton::clicked, this, &WindowsDialog::ActivateChosen);
    connect(close_, &QPushButton::clicked, this, &WindowsDialog::CloseChosen);
    connect(ok_, &QPushButton::clicked, this, [this] {
        // With none or several chosen, OK only ends the dialog.
        if (Chosen().size() == 1) ActivateChosen();
        accept();
    });

    FillList();
    // The active window starts chosen.
    const qsizetype active = windows_.indexOf(area_.activeSubWindow());
    // Rows and windows_ share indices, so the active window's index is its row; with no active
    // window indexOf gives -1 and nothing starts chosen.
    if (active >= 0) list_->setCurrentRow(int(active));
    UpdateButtons();
}

void WindowsDialog::FillList() {
    // Taken before clear, which deletes the items with their selection; the choice is restored by
    // window, so rows that shift after a close stay correctly selected.
    const QList<QMdiSubWindow*> kept = Chosen();
    list_->clear();
    windows_.clear();
    for (QMdiSubWindow* window : area_.subWindowList()) {
        if (closed_.contains(window)) continue;
        auto* item = new QListWidgetItem(window->windowIcon(), window->windowTitle(), list_);
        item->setSelected(kept.contains(window));
        windows_.append(window);
    }
    UpdateButtons();
}

void WindowsDialog::UpdateButtons() {
    const qsizetype chosen = list_->selectedItems().size();
    activate_->setEnabled(chosen == 1);
    close_->setEnabled(chosen > 0);
}

QList<QMdiSubWindow*> WindowsDialog::Chosen() const {
    QList<QMdiSubWindow*> chosen;
    for (int row = 0; row < list_->count(); ++row)
        if (list_->item(row)->isSelected() && windows_.value(row) != nullptr) chosen.append(windows_[row]);
    return chosen;
}

void WindowsDialog::ActivateChosen() {
    const QList<QMdiSubWindow*> chosen = Chosen();
    // With zero or several chosen nothing happens and the dialog stays open.
    if (chosen.size() != 1) return;
    ActivateChildWindow(area_, chosen.first());
    accept();
}

void WindowsDialog::CloseChosen() {
    // A closed frame deletes itself later and stays in the area's list until then.
    for (QMdiSubWindow* window : Chosen())
        if (window->close()) closed_.append(window);
    FillList();
}

}  // namespace quorvan

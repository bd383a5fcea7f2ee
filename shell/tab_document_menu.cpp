/*
 * A tool button placed over the right end of the area's tab bar opens a menu that is rebuilt from
 * the area's child windows each time it is about to show. The constructor creates the button and
 * the menu as children of the area. When a tab bar is found, it watches the bar's show, hide, move
 * and resize events through eventFilter. Each event that can change the bar's place calls Place,
 * which narrows the bar and moves the button into the freed room.
 */
#include "shell/tab_document_menu.h"

#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QScrollBar>
#include <QTabBar>
#include <QToolButton>

#include "shell/shell_texts.h"
#include "shell/windows_dialog.h"

namespace quorvan {

TabDocumentMenu::TabDocumentMenu(QMdiArea& area, std::function<void()> showWindowsDialog)
    : QObject(&area), area_(area), showWindowsDialog_(std::move(showWindowsDialog)) {
    // findChild gives the first QTabBar under the area, or null when the area has none yet, as
    // outside tabbed view.
    tabs_ = area_.findChild<QTabBar*>();
    menu_ = new QMenu(&area_);
    button_ = new QToolButton(&area_);
    button_->setAutoRaise(true);
    button_->setArrowType(Qt::DownArrow);
    button_->setPopupMode(QToolButton::InstantPopup);
    // The arrow is the button's face; the extra menu mark is left off.
    button_->setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; }"));
    button_->setMenu(menu_);
    connect(menu_, &QMenu::aboutToShow, this, &TabDocumentMenu::Fill);
    // Without a bar the filter is not installed and Place, which reads tabs_, is never reached.
    if (tabs_ == nullptr) {
        button_->hide();
        return;
    }
    tabs_->installEventFilter(this);
    button_->setVisible(tabs_->isVisible());
    Place();
}

void TabDocumentMenu::Fill() {
    // Clearing first stops items from piling up across openings; the menu deletes the actions it
    // owns together with their connections.
    menu_->clear();
    for (QMdiSubWindow* window : area_.subWindowList()) {
        QAction* item = menu_->addAction(window->windowIcon(), window->windowTitle());
        connect(item, &QAction::triggered, &area_,
                [this, guard = QPointer<QMdiSubWindow>(window)] { ActivateChildWindow(area_, guard); });
    }
    // With no child windows the menu holds only the windows-dialog item, without a leading
    // separator.
    if (!menu_->isEmpty()) menu_->addSeparator();
    connect(menu_->addAction(shell_text::WindowsMenuItem()), &QAction::triggered, &area_,
            [this] { showWindowsDialog_(); });
}

bool TabDocumentMenu::eventFilter(QObject* watched, QEvent* event) {
    if (watched == tabs_) {
        switch (event->type()) {
            case QEvent::Show:
                button_->show();
                Place();
                break;
            case QEvent::Hide:
                button_->hide();
                break;
            case QEvent::Move:
            case QEvent::Resize:
                Place();
                break;
            default:
                break;
        }
    }
    // Events are only observed: the base call returns false, so the tab bar still handles each
    // one.
    return QObject::eventFilter(watched, event);
}

void TabDocumentMenu::Place() {
    // Resizing the bar below can send a Resize event straight back through eventFilter; this flag
    // stops Place from running again inside itself.
    if (placing_) return;
    placing_ = true;
    const int height = tabs_->height();
    // The button is at least as wide as the bar is tall: a 24-pixel bar with a 16-pixel hint gives
    // a 24-by-24 button.
    const int width = qMax(height, button_->sizeHint().width());
    // The area lays the bar over its whole width (less a shown vertical scroll bar); each time it does,
    // the bar gives up the button's room at its right end.
    const QRect bar = tabs_->geometry();
    const QScrollBar* scroll = area_.verticalScrollBar();
    // Example: an area 800 wide, the bar at x 0, a shown 17-pixel scroll bar and a 24-pixel button
    // give full 783 and narrowed 759, so the button spans x 759 to 783.
    const int full = area_.width() - bar.x() - (scroll->isVisible() ? scroll->width() : 0);
    const int narrowed = qMax(0, full - width);
    // The bar is resized only when its width differs, so a repeated call changes nothing.
    if (bar.width() != narrowed) tabs_->setGeometry(bar.x(), bar.y(), narrowed, bar.height());
    button_->setGeometry(bar.x() + narrowed, bar.y(), width, height);
    button_->raise();
    placing_ = false;
}

}  // namespace quorvan

#pragma once
// The document menu at the right end of the tab bar of a tabbed area: a small button whose menu lists
// the open child windows by title and activates the one clicked; the menu ends
// with the item of the windows dialog. The tab bar is narrowed by the button's width so no tab hides
// under it.

#include <QObject>
#include <functional>

class QMdiArea;
class QMenu;
class QTabBar;
class QToolButton;

namespace quorvan {

class TabDocumentMenu : public QObject {
    Q_OBJECT

  public:
    // `area` must be in tabbed view; `showWindowsDialog` runs the windows dialog.
    TabDocumentMenu(QMdiArea& area, std::function<void()> showWindowsDialog);

    QToolButton* Button() const { return button_; }
    QMenu* Menu() const { return menu_; }
    // Lists the open windows again; done each time before the menu shows.
    void Fill();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Places the button at the right end of the tab bar and narrows the bar to leave room for it.
    void Place();

    QMdiArea& area_;
    QTabBar* tabs_ = nullptr;
    QToolButton* button_ = nullptr;
    QMenu* menu_ = nullptr;
    std::function<void()> showWindowsDialog_;
    bool placing_ = false;
};

}  // namespace quorvan

#pragma once
// The windows dialog of the tabbed area: lists the open child windows by title (several may be chosen)
// and activates or closes the chosen ones. "激活" activates the one chosen window and ends the dialog,
// "关闭窗口" closes every chosen window (a window that refuses to close stays listed), "确定" activates
// the chosen window when exactly one is chosen and ends the dialog.

#include <QDialog>
#include <QList>
#include <QPointer>

class QListWidget;
class QMdiArea;
class QMdiSubWindow;
class QPushButton;

namespace quorvan {

class WindowsDialog : public QDialog {
    Q_OBJECT

  public:
    explicit WindowsDialog(QMdiArea& area, QWidget* parent = nullptr);

    QListWidget* List() const { return list_; }
    QPushButton* ActivateButton() const { return activate_; }
    QPushButton* CloseButton() const { return close_; }
    QPushButton* OkButton() const { return ok_; }

    void ActivateChosen();
    void CloseChosen();

  private:
    // Lists the area's windows again, keeping the choice of those still open.
    void FillList();
    void UpdateButtons();
    QList<QMdiSubWindow*> Chosen() const;

    QMdiArea& area_;
    QListWidget* list_ = nullptr;
    QPushButton* activate_ = nullptr;
    QPushButton* close_ = nullptr;
    QPushButton* ok_ = nullptr;
    // The window of each row, in list order.
    QList<QPointer<QMdiSubWindow>> windows_;
    // The windows closed from the dialog.
    QList<QPointer<QMdiSubWindow>> closed_;
};

// Activates a child window of the area, restoring it first when it is minimised.
void ActivateChildWindow(QMdiArea& area, QMdiSubWindow* window);

}  // namespace quorvan

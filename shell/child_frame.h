#pragma once
// The tabbed child window that holds one form of the document. Built hidden and shown maximised by the
// command that opens it, so it never flashes at its restored size; closing it destroys the frame and its
// view and leaves the document as it is.

#include <QMdiSubWindow>

namespace quorvan {

class CChildFrame : public QMdiSubWindow {
    Q_OBJECT

  public:
    explicit CChildFrame(QWidget* parent = nullptr);
};

}  // namespace quorvan

#pragma once
// The about box: the program's picture, its name and version and a line on what it is for. It has no
// buttons; the caption's close button or Esc closes it.

#include <QDialog>

namespace quorvan {

class CAboutDlg : public QDialog {
    Q_OBJECT

  public:
    explicit CAboutDlg(QWidget* parent = nullptr);
};

// The program's picture: the icon installed with it (empty when it cannot be read).
QIcon ProgramIcon();

}  // namespace quorvan

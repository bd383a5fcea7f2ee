#pragma once
// The tabbed area of the main window that holds the forms. Where no form covers it, it shows the
// background: the main background picture stretched over it, or the two-band gradient of the form
// colours, and at its bottom left the open timetable's name above its storage path, the path being a
// button that opens the file's folder. Painting the background also titles the main window ("--未命名
// 的课程" when no file is named).

#include <QMdiArea>

namespace quorvan {

class CCourseDoc;
class zov_button_shell_path;

class MainClientArea : public QMdiArea {
    Q_OBJECT

  public:
    explicit MainClientArea(QWidget* parent = nullptr);

    // The document shown; null shows an empty path and name.
    void SetDocument(const CCourseDoc* doc) { doc_ = doc; }
    zov_button_shell_path* FolderButton() const { return folderButton_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    const CCourseDoc* doc_ = nullptr;
    zov_button_shell_path* folderButton_ = nullptr;
};

}  // namespace quorvan

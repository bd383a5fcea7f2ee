#pragma once
// The tabbed area of the main window that holds the forms. Where no form covers it, it shows the
// background: the main background picture stretched over it, or the two-band gradient of the form
// colours, and at its bottom left the open timetable's name above its storage path, the path being a
// button that opens the file's folder. When the document changes (a hint, or DocumentChanged after its
// file changed) and when the area is resized, the main window is titled ("--未命名的课程" when no file
// is named) and the path button placed; painting only paints.

#include <QFont>
#include <QMdiArea>
#include <QRect>
#include <QString>

namespace quorvan {

class CCourseDoc;
class zov_button_shell_path;

class MainClientArea : public QMdiArea {
    Q_OBJECT

  public:
    explicit MainClientArea(QWidget* parent = nullptr);

    ~MainClientArea() override;

    // The document shown, followed through its hints; null shows an empty path and name.
    void SetDocument(CCourseDoc* doc);
    // Brings the title, the path button and the background up to the document (its path, its name).
    void DocumentChanged();
    zov_button_shell_path* FolderButton() const { return folderButton_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    // Where the texts and the path button go in the viewport.
    struct Layout {
        QFont font;
        QString path;
        QRect label;
        QRect button;
        QRect name;
    };
    Layout ComputeLayout() const;

    CCourseDoc* doc_ = nullptr;
    int observer_ = 0;
    zov_button_shell_path* folderButton_ = nullptr;
};

}  // namespace quorvan

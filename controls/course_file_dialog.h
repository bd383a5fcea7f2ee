#pragma once
// The program's timetable file dialog. A request names the mode (open or save), the default extension,
// the initial file name, the filter in the program's "label|patterns|...|" form and three texts the
// caller may replace: the title, the OK button's text and the folder label. CCourseFileDlg runs it as a
// Qt file dialog; tests answer requests from a script through the same CourseFileChooser interface.

#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

namespace quorvan {

struct CourseFileRequest {
    bool open = true;
    QString defaultExtension;  // "*.ruz"
    QString fileName;
    QString filter;
    QString title;
    QString okText;
    QString folderLabel;

    // A request with the dialog's own texts for its mode: "打开", "打开", "查找位置  " to open and
    // "另存为", "保存", "保存位置  " to save.
    static CourseFileRequest ForMode(bool open, const QString& defaultExtension, const QString& fileName,
                                     const QString& filter);
};

class CourseFileChooser {
  public:
    virtual ~CourseFileChooser() = default;
    // The chosen full path, or nothing when the dialog was cancelled.
    virtual std::optional<QString> Choose(const CourseFileRequest& request) = 0;
};

// The program's filter text as Qt name filters: one per label, the patterns in the label's parentheses
// separated by blanks, "*.*" meaning every file.
QStringList QtNameFilters(const QString& programFilter);

// The modal Qt file dialog (overwriting an existing file is confirmed by the dialog, as the program's
// dialog always did).
class CCourseFileDlg : public CourseFileChooser {
  public:
    explicit CCourseFileDlg(QWidget* parent = nullptr) : parent_(parent) {}
    void SetParent(QWidget* parent) { parent_ = parent; }
    std::optional<QString> Choose(const CourseFileRequest& request) override;

  private:
    QWidget* parent_ = nullptr;
};

}  // namespace quorvan

#pragma once
// What the appearance dialogs need around them: a colour chooser and a picture file chooser (the
// platform's dialogs in the program, scripted in tests) and the redrawing of the open windows after a
// setting changed.

#include <QString>
#include <cstdint>
#include <optional>

#include "controls/course_file_dialog.h"

class QWidget;

namespace quorvan {

class ColorChooser {
  public:
    virtual ~ColorChooser() = default;
    // The colour chosen (0x00BBGGRR), starting from current; nothing when the chooser was cancelled.
    virtual std::optional<int32_t> Choose(QWidget* parent, int32_t current) = 0;
};

// The platform's colour dialog.
class QtColorChooser : public ColorChooser {
  public:
    std::optional<int32_t> Choose(QWidget* parent, int32_t current) override;
};

// A picture file dialog used when the dialog is given no file chooser: a Qt open-file dialog with the
// request's title, OK text and picture filter.
class PictureFileDialog : public CourseFileChooser {
  public:
    explicit PictureFileDialog(QWidget* parent) : parent_(parent) {}
    std::optional<QString> Choose(const CourseFileRequest& request) override;

  private:
    QWidget* parent_ = nullptr;
};

// The request the appearance dialog makes for a background or button picture.
CourseFileRequest BackgroundPictureRequest();

// Redraws every open top-level window with all its child windows, except `skip` and its children.
void RedrawOpenWindows(const QWidget* skip = nullptr);
// Redraws a window with all its child windows.
void RedrawWindowTree(QWidget* window);

}  // namespace quorvan

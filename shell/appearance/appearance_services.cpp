/*
 * Implements the platform choosers and the redraw helpers that the appearance dialogs call through
 * their interfaces. The colour chooser converts between the settings' int32 colour and QColor
 * around Qt's colour dialog, and the picture chooser runs a modal Qt open-file dialog. The redraw
 * helpers schedule repaints across whole window trees after a setting changed.
 */
#include "shell/appearance/appearance_services.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QWidget>

#include "controls/program_locale_files.h"
#include "controls/theme_paint.h"
#include "shell/appearance/appearance_texts.h"

namespace quorvan {

std::optional<int32_t> QtColorChooser::Choose(QWidget* parent, int32_t current) {
    const QColor color = QColorDialog::getColor(ToQColor(current), parent);
    // Qt's colour dialog returns an invalid colour when it is cancelled, and that maps to no
    // choice.
    if (!color.isValid()) return std::nullopt;
    return FromQColor(color);
}

std::optional<QString> PictureFileDialog::Choose(const CourseFileRequest& request) {
    QFileDialog dialog(parent_, request.title);
    // Qt's own widget dialog is used instead of the platform's native one, so its labels and file
    // list can be set here.
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    ShowFilesInProgramLocale(dialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // The filter is fixed here in Qt's format; the request's own filter is not read.
    dialog.setNameFilter(
        QStringLiteral("支持的图片类型(bmp,jpg,jpegpng,gif) (*.bmp *.jpg *.jpeg *.png *.gif)"));
    dialog.setLabelText(QFileDialog::Accept, request.okText);
    // Cancelling, or accepting with no file selected, yields no path; otherwise the first selected
    // file is returned.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().first();
}

CourseFileRequest BackgroundPictureRequest() {
    CourseFileRequest request;
    request.open = true;
    request.defaultExtension = appearance_text::PictureExtension();
    request.filter = appearance_text::PictureFilter();
    request.title = appearance_text::PictureDialogTitle();
    request.okText = appearance_text::PictureDialogOk();
    request.folderLabel = QStringLiteral("查找位置  ");
    return request;
}

void RedrawWindowTree(QWidget* window) {
    if (window == nullptr) return;
    window->update();
    // update() only schedules a repaint, so each descendant is marked now and drawn on the next
    // pass of the event loop.
    for (QWidget* child : window->findChildren<QWidget*>()) child->update();
}

void RedrawOpenWindows(const QWidget* skip) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        // Hidden windows are passed over, and only top-level windows are walked, so skip's
        // children are left out along with it.
        if (window != skip && window->isVisible()) RedrawWindowTree(window);
    }
}

}  // namespace quorvan

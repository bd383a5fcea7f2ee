// The workbench's side of the export panel: what its lists, preview and sheets hold is handed to the
// panel's commands (export/workbench_exports.h); folders come from the folder dialog.

#include <QFileDialog>
#include <QGuiApplication>

#include "controls/program_locale_files.h"
#include "controls/zov_list_box.h"
#include "export/timetable_sheet.h"
#include "export/workbench_exports.h"
#include "model/appearance_settings.h"
#include "platform/opener.h"
#include "print/views/print_course_ctrl.h"
#include "print/views/print_course_panels.h"
#include "print/views/print_course_view.h"

namespace quorvan {

namespace {

// The ids of a list's entries, all or the selected ones, top to bottom.
QStringList ExportListIds(const QListWidget* list, bool selectedOnly) {
    QStringList ids;
    for (int i = 0; i < list->count(); ++i) {
        if (!selectedOnly || list->item(i)->isSelected()) ids << list->item(i)->data(Qt::UserRole).toString();
    }
    return ids;
}

class ExportWaitCursor {
  public:
    explicit ExportWaitCursor(bool on) : on_(on) {
        if (on_) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~ExportWaitCursor() {
        if (on_) QGuiApplication::restoreOverrideCursor();
    }
    ExportWaitCursor(const ExportWaitCursor&) = delete;
    ExportWaitCursor& operator=(const ExportWaitCursor&) = delete;

  private:
    bool on_;
};

}  // namespace

QString CPrintCourseView::ChooseExportFolder() {
    if (folderChooser_) return folderChooser_();
    // The program's own dialog, as every other file dialog, so that its list reads in Chinese too.
    QFileDialog dialog(this);
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly, true);
    ShowFilesInProgramLocale(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
    return dialog.selectedFiles().first();
}

void CPrintCourseView::OnExportCommand(int code) {
    if (code < kExportHtml || code > kExportTeacherMaster) return;
    QString folder;
    if (ExportNeedsFolder(code)) {
        folder = ChooseExportFolder();
        if (folder.isEmpty()) return;
    }
    ExportWaitCursor wait(ExportShowsWaitCursor(code));
    RebuildTimetables();
    WorkbenchExportState state;
    state.doc = &doc_;
    state.preview = &preview_->course_doc;
    state.pages = &page_model_;
    state.lists = {ExportListIds(classList_, false), ExportListIds(roomList_, false),
                   ExportListIds(teacherList_, false)};
    state.selected = {ExportListIds(classList_, true), ExportListIds(roomList_, true),
                      ExportListIds(teacherList_, true)};
    state.options.teacherRows = exportPanel_->teacher_names != 0;
    state.options.shortNames = exportPanel_->short_names != 0;
    state.colours = HtmlColours::From(GlobalThemeSettings());
    // The layouts are in the model's pixels, whatever the screen.
    state.pointsPerPixel = PointsPerPixel(int(print_course_doc::kModelDpi));
    RunWorkbenchExport(code, state, folder, measurer_, *prompt_, CurrentOpener());
}

}  // namespace quorvan

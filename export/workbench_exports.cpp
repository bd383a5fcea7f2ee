/*
 * Runs the export panel's sub-codes. RunWorkbenchExport returns an empty string at once when there
 * is no document, or when a code lacks the preview, the pages or the folder it needs. The folder
 * exports report their failures and then open what they wrote. The single-sheet exports go through
 * SaveAndOpenExport with a title. Cell warnings are shown before failures and before anything is
 * opened.
 */
#include "export/workbench_exports.h"

#include "platform/opener.h"
#include "platform/prompt.h"
#include "print/layout/print_course_doc.h"
#include "sheet/sheet_export.h"

namespace quorvan {

namespace {

// The cell writer's warnings, one box for each text, captioned with the program's name and without an
// icon.
void ShowCellWarnings(QStringList warnings, Prompt& prompt) {
    // The list arrives by value, so duplicates are removed without touching the caller's copy, and
    // each distinct text gets one box.
    warnings.removeDuplicates();
    for (const QString& w : warnings) prompt.Message(w, QString(), PromptIcon::kNone);
}

void ShowFailures(const QStringList& failures, Prompt& prompt) {
    if (!failures.isEmpty())
        prompt.Message(ExportFailuresText(failures), QStringLiteral("错误"), PromptIcon::kWarning);
}

// Opens what a folder export wrote: `first` (when given), then the folder; tells where the folder lies
// whenever the desktop does not open it, even when `first` was opened.
void OpenWritten(const QString& first, const QString& folder, Prompt& prompt, Opener& opener) {
    // `first` is opened before the folder. OpenOrTellWhere then either opens the folder or shows
    // the message with its path.
    if (!first.isEmpty()) opener.OpenLocalPath(first);
    OpenOrTellWhere(folder, QStringLiteral("导出的文件已保存在:\n") + folder, prompt, opener);
}

QString SelectedTimetables(int code, const WorkbenchExportState& s, const TextMeasurer& measurer,
                           Prompt& prompt, Opener& opener) {
    // Any code other than classes or teachers maps to rooms, and RunWorkbenchExport only passes
    // 7287 to 7289.
    const TimetableOwner owner = code == kExportClasses    ? TimetableOwner::kClass
                                 : code == kExportTeachers ? TimetableOwner::kTeacher
                                                           : TimetableOwner::kRoom;
    const QStringList& ids = owner == TimetableOwner::kClass     ? s.selected.classes
                             : owner == TimetableOwner::kTeacher ? s.selected.teachers
                                                                 : s.selected.rooms;
    QStringList warnings;
    const SheetModel sheet =
        SelectedTimetablesSheet(*s.doc, *s.preview, owner, ids, measurer, s.pointsPerPixel, &warnings);
    ShowCellWarnings(warnings, prompt);
    const QString title = owner == TimetableOwner::kClass     ? QStringLiteral("班级课表")
                          : owner == TimetableOwner::kTeacher ? QStringLiteral("教师课表")
                                                              : QStringLiteral("场地课表");
    return SaveAndOpenExport(sheet, title, prompt, opener);
}

}  // namespace

bool ExportNeedsFolder(int code) { return code == kExportHtml || code == kExportFiles; }

// Works by value range: 7286 to 7289, that is, the files export and the three selected-timetable
// exports.
bool ExportShowsWaitCursor(int code) { return code >= kExportFiles && code <= kExportRooms; }

QString ExportFailuresText(const QStringList& failures) {
    return QStringLiteral("下列文件或文件夹没有写成:\n") + failures.join(u'\n');
}

QString RunWorkbenchExport(int code, const WorkbenchExportState& s, const QString& folder,
                           const TextMeasurer& measurer, Prompt& prompt, Opener& opener) {
    if (s.doc == nullptr) return QString();
    const CCourseDoc& doc = *s.doc;
    switch (code) {
        case kExportHtml: {
            if (s.pages == nullptr || folder.isEmpty()) return QString();
            const HtmlExportResult result = ExportHtml(*s.pages, folder, s.colours, measurer);
            ShowFailures(result.failures, prompt);
            // Without a contents page nothing is opened, and the export returns empty even after
            // reporting failures.
            if (result.contents.isEmpty()) return QString();
            OpenWritten(result.contents, folder, prompt, opener);
            return folder;
        }
        case kExportFiles: {
            if (s.preview == nullptr || folder.isEmpty()) return QString();
            const TimetableFilesResult result =
                ExportTimetableFiles(doc, *s.preview, s.lists, folder, measurer, s.pointsPerPixel);
            ShowCellWarnings(result.warnings, prompt);
            ShowFailures(result.failures, prompt);
            // The folder is opened and returned whatever the number of files written, including
            // none.
            OpenWritten(QString(), folder, prompt, opener);
            return folder;
        }
        case kExportClasses:
        case kExportTeachers:
        case kExportRooms:
            if (s.preview == nullptr) return QString();
            return SelectedTimetables(code, s, measurer, prompt, opener);
        // The master tables need neither the preview nor a folder. The teacher master takes the
        // full teacher list, not the selection.
        case kExportMasterAcross:
            return SaveAndOpenExport(ClassMasterAcross(doc, s.options), QStringLiteral("班级横向总表"),
                                     prompt, opener);
        case kExportMasterDown:
            return SaveAndOpenExport(ClassMasterDown(doc, s.options), QStringLiteral("班级竖向总表"), prompt,
                                     opener);
        case kExportAffairsLog:
            return SaveAndOpenExport(SchoolAffairsLog(doc, s.options), QStringLiteral("校务日志"), prompt,
                                     opener);
        case kExportTeacherMaster:
            return SaveAndOpenExport(TeacherMaster(doc, s.options, s.lists.teachers),
                                     QStringLiteral("教师总表"), prompt, opener);
        default:
            return QString();
    }
}

}  // namespace quorvan

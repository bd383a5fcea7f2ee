#pragma once
// Where an export goes: the sheet is saved under the data folder's "exports" folder as
// "<title>-yyyyMMdd-HHmmss.xlsx" (the title made safe for a file name; "(2)", "(3)", ... before the
// extension when that file is already there) and handed to the desktop's default application. When it
// is not opened, at once or when the desktop's opener fails afterwards, the user is told where it lies;
// when it cannot be saved the error box names the file and, on a line of its own, the reason.

#include <QDateTime>
#include <QString>

#include "platform/opener.h"
#include "platform/prompt.h"
#include "sheet/sheet_model.h"

namespace quorvan {

// The file an export of `title` made at `when` is saved as: the first of "<title>-yyyyMMdd-HHmmss.xlsx",
// "...(2).xlsx", "...(3).xlsx", ... that is not there yet.
QString ExportFilePath(const QString& title, const QDateTime& when);

// The message of an export that could not be saved to `path`: the error box's text, then `error` (the
// failure line of SheetModel::SaveXlsx) on a line of its own.
QString ExportFailureText(const QString& path, const QString& error);

// Saves the sheet as ExportFilePath(title, now) and opens it through `opener`; tells the user the path
// whenever it is not opened (OpenOrTellWhere), or through `prompt` the error when the save fails.
// Returns the path saved, or "" when nothing was saved.
QString SaveAndOpenExport(const SheetModel& sheet, const QString& title, Prompt& prompt, Opener& opener,
                          const QDateTime& now = QDateTime::currentDateTime());

}  // namespace quorvan

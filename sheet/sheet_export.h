#pragma once
// Where an export goes: the sheet is saved under the data folder's "exports" folder as
// "<title>-yyyyMMdd-HHmmss.xlsx" (the title made safe for a file name) and handed to the desktop's
// default application. When it cannot be opened the user is told where it lies; when it cannot be
// saved the error box names the file and the reason.

#include <QDateTime>
#include <QString>

#include "controls/opener.h"
#include "platform/prompt.h"
#include "sheet/sheet_model.h"

namespace quorvan {

// The file an export of `title` made at `when` is saved as.
QString ExportFilePath(const QString& title, const QDateTime& when);

// Saves the sheet as ExportFilePath(title, now) and opens it through `opener`; tells the user through
// `prompt` the path when the opener fails, or the error when the save fails. Returns the path saved, or
// "" when nothing was saved.
QString SaveAndOpenExport(const SheetModel& sheet, const QString& title, Prompt& prompt, Opener& opener,
                          const QDateTime& now = QDateTime::currentDateTime());

}  // namespace quorvan

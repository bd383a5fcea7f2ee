#pragma once
// The spreadsheet skeleton of the base-data forms. An export is a sheet frozen below the header row and
// right of the first column, with a header row (widths, and the "@" format on text columns so that ids
// keep their zeros), one row per record and the table centred, top-aligned and framed in thin black
// borders. An import reads the whole first sheet before any record changes, skips the header row and
// hands every other row to the form.

#include <QList>
#include <QString>
#include <functional>
#include <vector>

#include "platform/cell_value.h"
#include "platform/prompt.h"
#include "sheet/sheet_model.h"
#include "sheet/sheet_reader.h"

namespace quorvan {

struct ExportColumn {
    QString header;      // empty: no header cell
    double width = 0.0;  // 0: not set
    bool text = true;    // the "@" format on the whole column
};

using SheetRow = QList<CellValue>;

// Texts as texts, numbers as numbers.
inline CellValue TextCell(const QString& text) { return CellValue::FromText(text); }
inline CellValue NumberCell(double value) { return CellValue::FromNumber(value); }

// The formatting covers row 1 to the last row and columns 1 to `borderedColumns`.
SheetModel BuildExportSheet(const QList<ExportColumn>& columns, const QList<SheetRow>& rows,
                            int borderedColumns);

// True when the file to import exists; otherwise tells "<path> 不存在!" under `caption` (the program's
// title when empty) and gives false.
bool ImportFileExists(Prompt& prompt, const QString& path, const QString& caption = QString());

// The cell of a data row (rows count from 2, columns from 1) read as a cleaned name.
QString CleanedCell(const SheetReader& sheet, int row, int column);

struct ImportTexts {
    QString result;          // "%1": the number of rows taken
    QString missingCaption;  // the caption of the missing-file notice (empty: the program's title)
    // The result text when it tells more than the number taken (used in place of `result`).
    std::function<QString(int taken)> resultOf = nullptr;
    // The refusal of a sheet read whole, before any row: "" lets the rows run.
    std::function<QString(const SheetReader& sheet)> refusal = nullptr;
};

// What became of a data row: taken, skipped, or the end of the ids (which fails the whole import).
enum class RowOutcome { kTaken, kSkipped, kNoFreeId };
// How to take back a record a row added.
using UndoList = std::vector<std::function<void()>>;

// The text of an import that ran out of ids; the records it had added are gone again.
inline const char16_t kImportOutOfIds[] = u"导入失败:没有可用的ID了,本次导入的记录已全部撤销";

// Imports the file: a missing file is told as the path + " 不存在!"; a file that cannot be read shows
// the error box ("错误提示", "ADO访问出错:" + name + " " + reason) and returns -1. Otherwise `row` runs
// for every data row, recording in the list how to take back what it adds. When a row finds no free
// id, every record the run added is taken back, the failure is told and -1 returned. Else `hint` is
// announced when any row was taken (none when it is 0), the result is told and the number taken is returned.
class CCourseDoc;
int ImportSheetFile(CCourseDoc& doc, Prompt& prompt, const QString& path, const ImportTexts& texts, int hint,
                    const std::function<RowOutcome(const SheetReader&, int row, UndoList& undo)>& row);

}  // namespace quorvan

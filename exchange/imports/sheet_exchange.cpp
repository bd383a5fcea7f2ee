/*
 * Implements the base-data sheet skeleton: BuildExportSheet lays out the header row, typed data
 * cells and framing, and ImportSheetFile runs an import in a fixed order. The import checks that
 * the file exists, opens it into a SheetReader, lets the form refuse the whole sheet, then calls
 * the row callback for rows 2 through the last used row while the callback appends undo steps to
 * one shared list. Each early exit returns -1 before any row runs; running out of ids unwinds that
 * list.
 */
#include "exchange/imports/sheet_exchange.h"

#include <QFileInfo>

#include "document/course_doc.h"
#include "model/text_util.h"
#include "model/value_conversions.h"

namespace quorvan {

SheetModel BuildExportSheet(const QList<ExportColumn>& columns, const QList<SheetRow>& rows,
                            int borderedColumns) {
    SheetModel sheet;
    sheet.FreezePanes(2, 2);
    for (int c = 0; c < columns.size(); ++c) {
        const ExportColumn& column = columns[c];
        if (!column.header.isEmpty()) sheet.SetText(1, c + 1, column.header);
        if (column.width > 0) sheet.SetColumnWidth(c + 1, c + 1, column.width);
        if (column.text) {
            SheetFormat text;
            text.textFormat = true;
            sheet.FormatColumns(c + 1, c + 1, text);
        }
    }
    for (int r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < rows[r].size(); ++c) {
            const CellValue& cell = rows[r][c];
            // Numbers stay numeric cells; any other non-empty value is written as its text, and an
            // empty value leaves the cell blank.
            if (cell.GetType() == CellValue::Type::kNumber) {
                sheet.SetNumber(r + 2, c + 1, cell.Number());
            } else if (!cell.IsEmpty()) {
                sheet.SetText(r + 2, c + 1, VariantToText(cell));
            }
        }
    }
    SheetFormat table;
    table.horizontal = SheetHAlign::kCenter;
    table.vertical = SheetVAlign::kTop;
    table.border = SheetBorderWeight::kThin;
    table.borderColor = 0x000000;
    // Row 1 plus one row per record, so 10 records frame rows 1 to 11; the width comes from
    // borderedColumns, not from the column list.
    sheet.FormatRange({1, 1, static_cast<int>(rows.size()) + 1, borderedColumns}, table);
    return sheet;
}

bool ImportFileExists(Prompt& prompt, const QString& path, const QString& caption) {
    if (QFileInfo::exists(path)) return true;
    prompt.Message(path + QStringLiteral(" 不存在!"), caption);
    return false;
}

QString CleanedCell(const SheetReader& sheet, int row, int column) {
    return CleanName(VariantToText(sheet.Cell(row, column)));
}

int ImportSheetFile(CCourseDoc& doc, Prompt& prompt, const QString& path, const ImportTexts& texts, int hint,
                    const std::function<RowOutcome(const SheetReader&, int row, UndoList& undo)>& row) {
    if (!ImportFileExists(prompt, path, texts.missingCaption)) return -1;
    SheetReader sheet;
    const QString error = sheet.Open(path);
    if (!error.isEmpty()) {
        prompt.Message(SheetErrorText(path, error), SheetErrorCaption(), PromptIcon::kWarning);
        return -1;
    }
    const QString refused = texts.refusal ? texts.refusal(sheet) : QString();
    if (!refused.isEmpty()) {
        prompt.Message(refused, QString(), PromptIcon::kWarning);
        return -1;
    }
    int taken = 0;
    UndoList undo;
    for (int r = 2; r <= sheet.RowCount(); ++r) {
        const RowOutcome outcome = row(sheet, r, undo);
        if (outcome == RowOutcome::kNoFreeId) {
            // Undone newest first, the reverse of the order the records were added.
            for (auto it = undo.rbegin(); it != undo.rend(); ++it) (*it)();
            // Views are told only when something was actually taken back.
            if (!undo.empty() && hint > 0) doc.UpdateAllViews(hint);
            prompt.Message(QString::fromUtf16(kImportOutOfIds), QString(), PromptIcon::kWarning);
            return -1;
        }
        if (outcome == RowOutcome::kTaken) ++taken;
    }
    if (taken > 0 && hint > 0) doc.UpdateAllViews(hint);
    // resultOf, when set, replaces result; otherwise %1 in result becomes the taken count, so 7
    // rows taken put 7 in its place.
    prompt.Message(texts.resultOf ? texts.resultOf(taken) : texts.result.arg(taken), QString());
    return taken;
}

}  // namespace quorvan

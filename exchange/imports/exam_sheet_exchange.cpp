/*
 * Builds and reads the spreadsheets of the examination forms on top of the base-data import
 * skeleton. Export helpers create a sheet with frozen panes, write item headers as name, line
 * break, id cells, and frame the filled block in thin borders. Import helpers read cells as text
 * or integers, pull an id out of a header cell and check it against the timetable's room or item
 * table. RunExchangeImport wraps ImportSheetFile: the form's row callback fills an ExchangeTally,
 * and after each row the wrapper turns the tally's undo steps and out-of-ids flag into a row
 * outcome.
 */
#include "exchange/imports/exam_sheet_exchange.h"

#include "document/course_doc.h"
#include "exchange/imports/base_record_import.h"
#include "model/value_conversions.h"
#include "platform/prompt.h"

namespace quorvan {

SheetModel NewExchangeSheet(int frozenRow, int frozenColumn) {
    SheetModel sheet;
    // A split is only asked for past the first row or column; (1, 1) and smaller values leave the
    // sheet unfrozen.
    if (frozenRow > 1 || frozenColumn > 1) sheet.FreezePanes(frozenRow, frozenColumn);
    return sheet;
}

void FrameExchangeBlock(SheetModel& sheet, int lastRow, int lastColumn, const ExchangeFrame& frame) {
    if (lastRow < 1 || lastColumn < 1) return;
    SheetFormat format;
    format.border = SheetBorderWeight::kThin;
    if (frame.bgrColor) {
        const uint32_t bgr = *frame.bgrColor;
        // The form's colour is blue-green-red, and swapping the low and high bytes reorders it, so
        // 0x0000FF becomes 0xFF0000 while 0x00FF00 stays as it is.
        format.borderColor = ((bgr & 0xFF) << 16) | (bgr & 0xFF00) | ((bgr >> 16) & 0xFF);
    }
    format.horizontal = frame.horizontal;
    format.vertical = frame.vertical;
    format.shrinkToFit = frame.shrinkToFit;
    sheet.FormatRange({1, 1, lastRow, lastColumn}, format);
}

QString ExchangeHeader(const QString& name, const QString& id) { return name + QStringLiteral("\r\n") + id; }

SheetFormat ExchangeCentredFormat() {
    SheetFormat format;
    format.horizontal = SheetHAlign::kCenter;
    format.vertical = SheetVAlign::kTop;
    return format;
}

void WriteItemHeaders(SheetModel& sheet, int firstColumn, const QList<jgXiangmuInfo>& items) {
    const SheetFormat header = ExchangeCentredFormat();
    for (int i = 0; i < items.size(); ++i) {
        const int column = firstColumn + i;
        sheet.SetText(1, column, ExchangeHeader(items[i].name, items[i].id));
        sheet.SetColumnWidth(column, column, 6);
        sheet.FormatCell(1, column, header);
    }
    sheet.SetRowHeight(1, 1, 15);
    sheet.SetColumnWidth(1, 1, 12);
}

QString ExchangeCellText(const SheetReader& sheet, int row, int column) {
    return VariantToText(sheet.Cell(row, column));
}

int ExchangeCellInt(const SheetReader& sheet, int row, int column) {
    return VariantToInt(sheet.Cell(row, column));
}

QString RemoveBlanks(const QString& text, bool fullWidth) {
    QString out = text;
    out.remove(u' ');
    if (fullWidth) out.remove(QChar(0x3000));
    return out;
}

QString ExchangeHeaderId(const QString& text, bool fullWidth) {
    const QString cleaned = RemoveBlanks(text, fullWidth);
    if (cleaned.contains(u'\n') || cleaned.contains(u'\r')) return IdAfterLastLineBreak(cleaned);
    // Without a line break the id is the last three characters: "A 101" loses its blank to become
    // "A101" and gives "101", while "12" is shorter and is kept whole.
    return cleaned.size() > 3 ? cleaned.right(3) : cleaned;
}

QString ExchangeRoomId(const CCourseDoc& doc, const SheetReader& sheet, int row) {
    const QString room = ExchangeHeaderId(ExchangeCellText(sheet, row, 1), false);
    if (room.isEmpty() || FindKaochangInfoById(doc.current.tables.KaochangInfo, room) < 0) return QString();
    return room;
}

QString ExchangeItemId(const CCourseDoc& doc, const SheetReader& sheet, int column, bool fullWidth) {
    const QString item = ExchangeHeaderId(ExchangeCellText(sheet, 1, column), fullWidth);
    if (item.isEmpty() || FindXiangmuInfoById(doc.current.tables.XiangmuInfo, item) < 0) return QString();
    return item;
}

QString ExchangePairTally(int added, int present) {
    return QStringLiteral("共导入成功%1 条,\r\n有%2条已有").arg(added).arg(present);
}

int RunExchangeImport(CCourseDoc& doc, Prompt& prompt, const QString& path, int hint,
                      const std::function<QString(int added, int present)>& tally,
                      const std::function<void(const SheetReader& sheet, int row, ExchangeTally& t)>& row) {
    ExchangeTally t;
    ImportTexts texts;
    // Captures the tally by reference, so the text built after the run shows the final added and
    // present counts rather than the rows-taken number ImportSheetFile passes in.
    texts.resultOf = [&](int) { return tally(t.added_, t.present_); };
    const int taken =
        ImportSheetFile(doc, prompt, path, texts, hint, [&](const SheetReader& sheet, int r, UndoList& undo) {
            const int before = t.added_;
            row(sheet, r, t);
            // The undo steps of this row join the run's list.
            for (auto& step : t.undo_) undo.push_back(std::move(step));
            t.undo_.clear();
            if (t.outOfIds_) return RowOutcome::kNoFreeId;
            // A row counts as taken only when it raised the added count; a row that only found
            // records present, or found nothing, is skipped.
            return t.added_ > before ? RowOutcome::kTaken : RowOutcome::kSkipped;
        });
    // Gives the number of records added, which differs from the rows taken when one row adds
    // several records; any -1 from ImportSheetFile stays -1.
    return taken < 0 ? -1 : t.added_;
}

}  // namespace quorvan

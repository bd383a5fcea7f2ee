#pragma once
// What every spreadsheet exchange of the examination and fee statistics forms shares. An export is a
// sheet built in memory: panes frozen at row 2, column 2 unless the form says otherwise, the header row,
// the form's rows, and a frame of thin borders over the filled block; it is saved and opened as every
// export is (`SaveAndOpenExport`). An import reads the first sheet of the chosen file whole before any
// record changes, then hands it to the form cell by cell from row 2 on, counting the records added and
// those already present. It is all or nothing: a file that is missing (" 不存在!") or cannot be read
// adds nothing; a form that runs out of ids takes back every record of the run and says the import
// failed. Otherwise the form's add hint is announced once when anything was added, and its tally is told
// with the added count first and the present count second.

#include <QList>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

#include "exchange/imports/sheet_exchange.h"
#include "sheet/sheet_model.h"
#include "sheet/sheet_reader.h"

namespace quorvan {

class CCourseDoc;
class Prompt;
struct jgXiangmuInfo;

// The file dialog of an import is ChooseSpreadsheetFile (forms/basic/views/basic_form_view.h): the
// spreadsheet filter, default extension "*.xls", the form's title and "导入" on its OK button.

// ---- export ----

// A new export sheet with panes frozen above and left of (row, column); (1, 1) freezes nothing.
SheetModel NewExchangeSheet(int frozenRow = 2, int frozenColumn = 2);

// What a form gives its filled block: thin borders always, a border colour as the forms state it
// (blue-green-red, 0x00BBGGRR) and alignments where given.
struct ExchangeFrame {
    std::optional<uint32_t> bgrColor;
    std::optional<SheetHAlign> horizontal;
    std::optional<SheetVAlign> vertical;
    std::optional<bool> shrinkToFit;
};
// Formats the block from row 1, column 1 to (lastRow, lastColumn). A block that would end at row or
// column 0 (nothing written) is skipped.
void FrameExchangeBlock(SheetModel& sheet, int lastRow, int lastColumn, const ExchangeFrame& frame);

// A header cell naming an exam item or room: its name, a line break and its id.
QString ExchangeHeader(const QString& name, const QString& id);

// Centred across, at the top: the header and name cells of the examination sheets.
SheetFormat ExchangeCentredFormat();

// The item headers across row 1 from `firstColumn` on (6 wide), row 1 15 high and column 1 12 wide.
void WriteItemHeaders(SheetModel& sheet, int firstColumn, const QList<jgXiangmuInfo>& items);

// ---- import ----

// A cell as text (a whole number gives its digits, a real number eight decimals) and as an integer
// (a real number rounded, halves upward; a text its leading integer).
QString ExchangeCellText(const SheetReader& sheet, int row, int column);
int ExchangeCellInt(const SheetReader& sheet, int row, int column);
// The text without its blanks (U+0020), and with `fullWidth` without its full-width blanks (U+3000) too.
QString RemoveBlanks(const QString& text, bool fullWidth);
// The id of a header cell naming an item or room: blanks removed (full-width ones too with
// `fullWidth`), then what follows its last line break (of any kind), or without one its last three
// characters (the whole text when shorter).
QString ExchangeHeaderId(const QString& text, bool fullWidth);

// The id of the room the header cell in column 1 of `row` names; empty when the timetable has none such.
QString ExchangeRoomId(const CCourseDoc& doc, const SheetReader& sheet, int row);
// The id of the item the header cell in row 1 of `column` names; empty when the timetable has none such.
QString ExchangeItemId(const CCourseDoc& doc, const SheetReader& sheet, int column, bool fullWidth);

// The tally of the imports of pairs and records: "共导入成功%1 条,\r\n有%2条已有".
QString ExchangePairTally(int added, int present);

// The tallies of one import and how to take back what it added.
class ExchangeTally {
  public:
    // A record the form added, with how to remove it again.
    void Added(std::function<void()> undo) {
        undo_.push_back(std::move(undo));
        ++added_;
    }
    void Present() { ++present_; }
    // The form found no free id: the import stops and fails.
    void OutOfIds() { outOfIds_ = true; }

    int AddedCount() const { return added_; }
    int PresentCount() const { return present_; }

  private:
    friend int RunExchangeImport(CCourseDoc&, Prompt&, const QString&, int,
                                 const std::function<QString(int, int)>&,
                                 const std::function<void(const SheetReader&, int, ExchangeTally&)>&);
    UndoList undo_;
    int added_ = 0;
    int present_ = 0;
    bool outOfIds_ = false;
};

// Imports the file at `path`: `row` runs for every row from 2 to the last used row (the sheet's header
// row 1 is read by the form itself where it names items or rooms) and adds, counts or skips. `hint`
// (0: none) is announced once when a record was added; the tally text is told (caption the program's
// name). Returns the added count, or -1 when the file was missing or unreadable or the ids ran out.
int RunExchangeImport(CCourseDoc& doc, Prompt& prompt, const QString& path, int hint,
                      const std::function<QString(int added, int present)>& tally,
                      const std::function<void(const SheetReader& sheet, int row, ExchangeTally& t)>& row);

}  // namespace quorvan

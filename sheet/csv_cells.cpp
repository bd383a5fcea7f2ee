// A ".csv" file as RFC 4180 writes it: fields separated by commas, records by line breaks (CRLF, LF or
// CR), a field in double quotes may hold commas, line breaks and doubled quotes. A quote inside an
// unquoted field is kept as it stands, and text after a closing quote joins the field. Every field is a
// text.

#include "model/text_util.h"
#include "platform/ini_file.h"
#include "sheet/sheet_cells.h"
#include "sheet/sheet_model.h"

namespace quorvan {

QString ReadCsvCells(QByteArrayView bytes, SheetCellList& out) {
    const QString text = IniFile::Decode(bytes.toByteArray());
    const qsizetype n = text.size();
    int row = 1, column = 1;
    QString field;
    bool quoted = false;
    bool fieldStarted = false;  // something of the field was read (so a final empty line adds no row)
    auto endField = [&]() {
        const bool kept = out.Add(row, column, CellValue::FromText(StripC1(field)));
        field.clear();
        fieldStarted = false;
        return kept;
    };
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            if (c == u'"') {
                if (i + 1 < n && text.at(i + 1) == u'"') {
                    field += u'"';
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                field += c;
            }
            continue;
        }
        if (c == u'"' && field.isEmpty() && !fieldStarted) {
            quoted = true;
            fieldStarted = true;
        } else if (c == u',') {
            if (!endField()) return sheet_text::TooManyCells();
            if (++column > SheetModel::kMaxColumns) return sheet_text::TooManyColumns();
        } else if (c == u'\r' || c == u'\n') {
            if (c == u'\r' && i + 1 < n && text.at(i + 1) == u'\n') ++i;
            if (!endField()) return sheet_text::TooManyCells();
            if (++row > SheetModel::kMaxRows) return sheet_text::TooManyRows();
            column = 1;
        } else {
            field += c;
            fieldStarted = true;
        }
    }
    if (!endField()) return sheet_text::TooManyCells();
    return QString();
}

}  // namespace quorvan

// A ".csv" file as RFC 4180 writes it: fields separated by commas, records by line breaks (CRLF, LF or
// CR), a field in double quotes may hold commas, line breaks and doubled quotes. A quote inside an
// unquoted field is kept as it stands, and text after a closing quote joins the field. Every field is a
// text. The text is UTF-16 (either order) with its byte-order mark, else UTF-8 (with or without one),
// else GB18030.

#include <QStringDecoder>

#include "model/text_util.h"
#include "platform/ini_file.h"
#include "sheet/sheet_cells.h"
#include "sheet/sheet_model.h"

namespace quorvan {

QString ReadCsvCells(QByteArrayView bytes, SheetCellList& out) {
    QString text;
    if (bytes.startsWith(QByteArrayView("\xFE\xFF", 2))) {
        QStringDecoder utf16(QStringConverter::Utf16BE, QStringDecoder::Flag::Stateless);
        text = utf16(bytes.sliced(2));
    } else {
        text = IniFile::Decode(QByteArray::fromRawData(bytes.data(), bytes.size()));
    }
    const qsizetype n = text.size();
    int row = 1, column = 1;
    QString field;
    bool quoted = false;
    bool fieldStarted = false;  // something of the field was read (so a final empty line adds no row)
    auto endField = [&]() {
        const QString refused = out.Add(row, column, CellValue::FromText(StripC1(field)));
        field.clear();
        fieldStarted = false;
        return refused;
    };
    QString refused;
    for (qsizetype i = 0; i < n; ++i) {
        // One field never outgrows the text cap while it is gathered.
        if (field.size() > SheetReader::kMaxTextUnits - out.textUnits) return sheet_text::TooMuchText();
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
            if (!(refused = endField()).isEmpty()) return refused;
            if (++column > SheetModel::kMaxColumns) return sheet_text::TooManyColumns();
        } else if (c == u'\r' || c == u'\n') {
            if (c == u'\r' && i + 1 < n && text.at(i + 1) == u'\n') ++i;
            if (!(refused = endField()).isEmpty()) return refused;
            if (++row > SheetModel::kMaxRows) return sheet_text::TooManyRows();
            column = 1;
        } else {
            field += c;
            fieldStarted = true;
        }
    }
    return endField();
}

}  // namespace quorvan

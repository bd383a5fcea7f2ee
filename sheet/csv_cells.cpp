// A ".csv" file as RFC 4180 writes it: fields separated by commas, records by line breaks (CRLF, LF or
// CR), a field in double quotes may hold commas, line breaks and doubled quotes. A quote inside an
// unquoted field is kept as it stands, and text after a closing quote joins the field. Every field is a
// text. The text is UTF-16 (either order) with its byte-order mark, else UTF-8 (with or without one),
// else GB18030. It is decoded a piece at a time, so that the whole text is never held beside the file.

#include <QStringDecoder>
#include <algorithm>

#include "model/text_util.h"
#include "platform/ini_file.h"
#include "sheet/sheet_cells.h"
#include "sheet/sheet_model.h"

namespace quorvan {

namespace {

constexpr qsizetype kCsvPieceBytes = 1 << 20;

// The fields of the text, taken a piece at a time: what a piece ends inside of (a field, a quote that
// may be doubled, a CR that may be followed by LF) carries over to the next.
class CsvFields {
  public:
    explicit CsvFields(SheetCellList& out) : out_(out) {}

    // "" or the reason the sheet is refused.
    QString Take(QStringView piece) {
        for (const QChar c : piece) {
            // One field never outgrows the text cap while it is gathered.
            if (field_.size() > out_.limits.textUnits - out_.textUnits) {
                return sheet_text::TooMuchText(out_.limits.textUnits);
            }
            if (afterCr_) {
                afterCr_ = false;
                if (c == u'\n') continue;
            }
            if (quoteSeen_) {
                quoteSeen_ = false;
                if (c == u'"') {
                    field_ += u'"';
                    continue;
                }
                quoted_ = false;  // the quote closed the field's quoted part; `c` is read as unquoted
            } else if (quoted_) {
                if (c == u'"') {
                    quoteSeen_ = true;
                } else {
                    field_ += c;
                }
                continue;
            }
            QString refused;
            if (c == u'"' && field_.isEmpty() && !fieldStarted_) {
                quoted_ = true;
                fieldStarted_ = true;
            } else if (c == u',') {
                if (!(refused = EndField()).isEmpty()) return refused;
                if (++column_ > SheetModel::kMaxColumns)
                    return sheet_text::TooManyColumns(SheetModel::kMaxColumns);
            } else if (c == u'\r' || c == u'\n') {
                afterCr_ = c == u'\r';
                if (!(refused = EndField()).isEmpty()) return refused;
                if (++row_ > SheetModel::kMaxRows) return sheet_text::TooManyRows(SheetModel::kMaxRows);
                column_ = 1;
            } else {
                field_ += c;
                fieldStarted_ = true;
            }
        }
        return QString();
    }
    QString Finish() { return EndField(); }

  private:
    QString EndField() {
        const QString refused = out_.Add(row_, column_, CellValue::FromText(StripC1(field_)));
        field_.clear();
        fieldStarted_ = false;
        return refused;
    }

    SheetCellList& out_;
    int row_ = 1;
    int column_ = 1;
    QString field_;
    bool quoted_ = false;
    bool quoteSeen_ = false;     // a quote inside the quoted part, doubled or closing it
    bool afterCr_ = false;       // a line ended with CR, whose LF is part of the break
    bool fieldStarted_ = false;  // something of the field was read (so a final empty line adds no row)
};

}  // namespace

QString ReadCsvCells(QByteArrayView bytes, SheetCellList& out) {
    QByteArrayView body;
    const bool utf16be = bytes.startsWith(QByteArrayView("\xFE\xFF", 2));
    const char* encoding = utf16be ? "UTF-16BE" : IniFile::TextEncoding(bytes, body);
    if (utf16be) body = bytes.sliced(2);
    QStringDecoder decoder(encoding);
    CsvFields fields(out);
    for (qsizetype at = 0; at < body.size(); at += kCsvPieceBytes) {
        const QString piece = decoder(body.sliced(at, std::min(kCsvPieceBytes, body.size() - at)));
        const QString refused = fields.Take(piece);
        if (!refused.isEmpty()) return refused;
    }
    return fields.Finish();
}

}  // namespace quorvan

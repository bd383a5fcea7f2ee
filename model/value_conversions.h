#pragma once
// Conversions of the values that spreadsheet and database readers deliver (CellValue) into the plain
// values records hold, and the leading-number readings of texts they rely on.
//
//   value    | VariantToInt        | VariantToDouble | VariantToText                | VariantToDate
//   empty    | 0                   | 0.0             | empty                        | invalid
//   number   | whole: the value;   | the value (0.0  | whole: its plain digits,     | the value as an OLE
//            | else + 0.5, cut     | when not finite)| else "%.8f"                  | day count
//   text     | TextToInt           | TextToDouble    | the text                     | TextToDate
//   bool     | -1 / 0              | -1.0 / 0.0      | "TRUE" / "FALSE"             | invalid
//   date     | 0                   | 0.0             | "yyyy-MM-dd    HH:mm:ss"     | the date
//   error    | 0                   | 0.0             | "UN_KNOW"                    | invalid
//
// An id or name typed as a number in a spreadsheet (1001) therefore reads as "1001". Dates come back
// rounded to whole seconds; a number or a date cell whose day count lies outside the years 100 to 9999 (or
// is not a number at all) is an invalid date.

#include <QString>

#include "platform/cell_value.h"
#include "platform/ole_date.h"

namespace quorvan {

int VariantToInt(const CellValue& value);
double VariantToDouble(const CellValue& value);
QString VariantToText(const CellValue& value);
OleDate VariantToDate(const CellValue& value);

// The integer written at the start of a text after any blanks, with an optional sign ("12ab" is 12);
// 0 when the text does not start with a number; limited to the int range.
int TextToInt(const QString& text);
// The decimal number (digits, point, exponent) at the start of a text after any blanks; 0.0 when the
// text does not start with a number or the number is out of range.
double TextToDouble(const QString& text);
// A date "2024-09-01", "2024/9/1", "2024.9.1" or "2024年9月1日", optionally followed by a time "8:05" or
// "08:05:30", or a time alone (on 1899-12-30); anything else is an invalid date.
OleDate TextToDate(const QString& text);

}  // namespace quorvan

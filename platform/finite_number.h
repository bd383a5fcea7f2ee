#pragma once
// The one reading of a number a user gives (a command-line option, an edit box, a spreadsheet cell):
// only a finite number is a number. "NaN", "inf" and a value too large for a double ("1e309") are
// refused alike, so that no record, statistic or file ever holds a value that is not a number.

#include <QString>
#include <optional>

#include "platform/cell_value.h"

namespace quorvan {

// The decimal number the text holds (blanks around it allowed, the C locale's point), when it is one
// and finite.
std::optional<double> FiniteNumber(const QString& text);

// True when the cell holds a number that is not finite: readers pass on what a file holds, and a sheet
// may hold NaN or infinity where a number is expected.
bool HoldsNonFiniteNumber(const CellValue& cell);

// The reason a cell or box holding such a value is refused.
QString NotAFiniteNumberText();

}  // namespace quorvan

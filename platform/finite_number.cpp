#include "platform/finite_number.h"

#include <cmath>

namespace quorvan {

std::optional<double> FiniteNumber(const QString& text) {
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value)) return std::nullopt;
    return value;
}

bool HoldsNonFiniteNumber(const CellValue& cell) {
    if (cell.GetType() == CellValue::Type::kNumber) return !std::isfinite(cell.Number());
    if (cell.GetType() != CellValue::Type::kText) return false;
    // A text spelling NaN or infinity, or a number too large for a double (read as infinity).
    bool ok = false;
    const double value = cell.Text().toDouble(&ok);
    return std::isinf(value) || (ok && std::isnan(value));
}

QString NotAFiniteNumberText() { return QStringLiteral("不是有效的数字"); }

}  // namespace quorvan

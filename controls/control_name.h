#pragma once
// The object name of a dialog control: "id" and its control id, so that tests and hosts find a control by
// the id the dialog's template gives it.

#include <QString>

namespace quorvan {

inline QString ControlName(int id) { return QStringLiteral("id%1").arg(id); }

}  // namespace quorvan

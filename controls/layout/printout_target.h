#pragma once
// Where a printout goes when the printer writes a PDF file: through the checked output road, so the
// file is a ".pdf" name, a regular writable file or none, never the opened timetable, and is replaced
// only by a whole printout (the pages go to a temporary file beside it, renamed when complete). A
// printout on a real printer is drawn as it is.

#include <QString>
#include <functional>

class QPrinter;

namespace quorvan {

struct PrintOutcome {
    bool ok = true;
    QString reason;  // the failure line of a PDF file that could not be written; may be empty
};

// Draws the printout with `draw` (which begins and ends its own painter on `printer`, false when it
// could not). Qt's own warning of a painter that could not begin is kept from the user: the outcome
// says what failed instead.
PrintOutcome PrintThroughTarget(QPrinter& printer, const std::function<bool()>& draw,
                                const QString& openedTimetable = QString());

}  // namespace quorvan

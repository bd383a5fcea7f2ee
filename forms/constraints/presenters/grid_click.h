#pragma once
// One click on a constraint grid, made the way a user makes it: the form's initial update, the subjects
// chosen, then exactly the given classes, teachers or rooms, the cell set (the subject and teacher
// forms: the state chosen from the cell's menu; the others: one click), and the form's store. Drives the
// command line and the benchmarks.

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "model/timeslice.h"

namespace quorvan {

class CCourseDoc;

enum class GridClickForm { kSubject, kTeacher, kHeadTeacher, kClass, kVenue };

// The forms' names in the order of GridClickForm: "subject", "teacher", "head-teacher", "class", "venue".
const QStringList& GridClickFormNames();
// The form of one of those names; nullopt for any other text.
std::optional<GridClickForm> ParseGridClickForm(const QString& name);

struct GridClickRequest {
    GridClickForm form = GridClickForm::kSubject;
    QStringList subjects;
    // The classes, teachers or rooms to select; unset keeps the selection the form makes itself.
    std::optional<QStringList> members;
    Timeslice cell;
    // The state chosen from the menu; unset: one click.
    std::optional<int> state;
};

// Runs the click; "" on success with the hints announced in `hints`, else the message (an id the form
// does not list, a cell outside the school, a state outside 0 to 4) and nothing changed.
QString RunGridClick(CCourseDoc& doc, const GridClickRequest& request, QList<int>& hints);

}  // namespace quorvan

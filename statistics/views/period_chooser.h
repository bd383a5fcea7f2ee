#pragma once
// The week grid "课节选择" on which the holiday form and the busy-teacher query pick periods.

#include <QList>

#include "model/school_info.h"

class QWidget;

namespace quorvan {

class CAddDaikeCourseCtrl;

CAddDaikeCourseCtrl* MakePeriodChooser(QWidget* parent);
// The selected cells, in the order of the school's timeslices.
QList<Timeslice> ChosenPeriods(const CAddDaikeCourseCtrl* chooser, const jgSchoolInfo& school);

}  // namespace quorvan

/*
 * The week-grid period chooser used by the statistics forms is built here, and the periods
 * selected on it are read back as timeslices, in the school's timeslice order rather than the
 * order of clicking.
 */
#include "statistics/views/period_chooser.h"

#include "controls/form_widgets.h"
#include "grids/display_course_ctrl.h"

namespace quorvan {

CAddDaikeCourseCtrl* MakePeriodChooser(QWidget* parent) {
    auto* chooser = NamedControl(new CAddDaikeCourseCtrl(parent), 1123);
    chooser->setWindowTitle(QStringLiteral("课节选择"));
    chooser->setMinimumHeight(260);
    return chooser;
}

QList<Timeslice> ChosenPeriods(const CAddDaikeCourseCtrl* chooser, const jgSchoolInfo& school) {
    QList<Timeslice> periods;
    // The school's timeslice list sets the order of the result.
    for (const Timeslice& ts : school.timeslice_info.Items()) {
        // A timeslice with no cell on the grid yields a null cell and is skipped; any non-zero
        // selected value counts as chosen.
        const CDisplayCourseButton* cell = chooser->Cell(chooser->FindButton(ts.day, ts.period, ts.part));
        if (cell != nullptr && cell->selected != 0) periods.append(ts);
    }
    return periods;
}

}  // namespace quorvan

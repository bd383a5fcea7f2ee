/*
 * Fills the shell's services before the application is built: each form family adds its handlers
 * to services.handlers, and the scheduling dialog's result viewer is installed. The adjustment
 * forms are also given the print workbench's entry points.
 */
#include "app/quorvan/program_forms.h"

#include "adjust/adjust_forms_entry.h"
#include "exams/views/exam_forms_entry.h"
#include "forms/assignment/views/assignment_forms_entry.h"
#include "forms/basic/views/basic_forms_entry.h"
#include "forms/constraints/views/register_constraint_forms.h"
#include "forms/constraints/views/register_setter_forms.h"
#include "forms/coursekinds/views/coursekind_forms_entry.h"
#include "grids/display_course_dlg.h"
#include "print/views/print_forms_entry.h"
#include "shell/course_app.h"
#include "statistics/views/statistics_forms_entry.h"
#include "substitute/views/substitute_forms_entry.h"

namespace quorvan {

void RegisterProgramForms(ShellServices& services) {
    RegisterBasicForms(services.handlers);
    RegisterCourseKindForms(services.handlers);
    RegisterAssignmentForms(services.handlers);
    RegisterExamForms(services.handlers);
    RegisterConstraintForms(services.handlers);
    RegisterConstraintSetterForms(services.handlers);
    // The change comparison of the manual adjustment prints through the print workbench.
    RegisterAdjustForms(services.handlers, {OpenChangedCoursesPrint, RestrictPrintWindow});
    RegisterPrintForms(services.handlers);
    RegisterStatisticsForms(services.handlers);
    RegisterSubstituteForms(services.handlers);
    // The scheduling dialog shows its working result in the timetable viewer.
    services.resultViewer = [](QWidget* parent, const CCourseDoc& doc) {
        CDisplayCourseDlg viewer(doc, parent);
        viewer.exec();
    };
}

}  // namespace quorvan

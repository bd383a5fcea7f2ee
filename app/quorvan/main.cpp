// quorvan: the desktop program.

#include <QApplication>

#include "adjust/adjust_forms_entry.h"
#include "controls/desktop_opener.h"
#include "exams/views/exam_forms_entry.h"
#include "forms/assignment/views/assignment_forms_entry.h"
#include "forms/basic/views/basic_forms_entry.h"
#include "forms/constraints/views/register_constraint_forms.h"
#include "forms/constraints/views/register_setter_forms.h"
#include "forms/coursekinds/views/coursekind_forms_entry.h"
#include "grids/display_course_dlg.h"
#include "platform/paths.h"
#include "print/views/print_forms_entry.h"
#include "shell/course_app.h"
#include "shell/font_config.h"
#include "statistics/views/statistics_forms_entry.h"
#include "substitute/views/substitute_forms_entry.h"

int main(int argc, char* argv[]) {
    quorvan::UseShippedFontConfig();
    quorvan::EnsureRuntimeFolder();
    QApplication application(argc, argv);
    quorvan::DesktopOpener opener;
    quorvan::SetOpener(&opener);

    quorvan::ShellServices services;
    quorvan::RegisterBasicForms(services.handlers);
    quorvan::RegisterCourseKindForms(services.handlers);
    quorvan::RegisterAssignmentForms(services.handlers);
    quorvan::RegisterExamForms(services.handlers);
    quorvan::RegisterConstraintForms(services.handlers);
    quorvan::RegisterConstraintSetterForms(services.handlers);
    // The change comparison of the manual adjustment prints through the print workbench.
    quorvan::RegisterAdjustForms(services.handlers,
                                 {quorvan::OpenChangedCoursesPrint, quorvan::RestrictPrintWindow});
    quorvan::RegisterPrintForms(services.handlers);
    quorvan::RegisterStatisticsForms(services.handlers);
    quorvan::RegisterSubstituteForms(services.handlers);
    // The scheduling dialog shows its working result in the timetable viewer.
    services.resultViewer = [](QWidget* parent, const quorvan::CCourseDoc& doc) {
        quorvan::CDisplayCourseDlg viewer(doc, parent);
        viewer.exec();
    };
    quorvan::CCourseApp app(std::move(services));
    // An export the desktop fails to open after the command returned is told through the program's prompt.
    quorvan::SetLatePrompt(&app.GetPrompt());
    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();
    if (!app.InitInstance(arguments)) return app.ExitInstance(app.StartExitStatus());
    return app.ExitInstance(application.exec());
}

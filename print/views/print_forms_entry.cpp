/*
 * Registers the two print views as forms under command ids, opens the print workbench for changed
 * courses and narrows an open workbench to given ids. OpenChangedCoursesPrint opens the form
 * registered here under kPrintCourseCommand, and RestrictPrintWindow narrows a frame such as the
 * one it returns.
 */
#include "print/views/print_forms_entry.h"

#include "print/views/print_course_hang_view.h"
#include "print/views/print_course_view.h"
#include "shell/child_frame.h"
#include "shell/command_handlers.h"
#include "shell/course_app.h"
#include "shell/main_frame.h"

namespace quorvan {

namespace {

constexpr int kPrintCourseCommand = 32819;

// Questions and messages of the view go through the program's prompt.
template <class View>
FormBinding BindPrintForm() {
    return BindFormWith<View>([](CCourseDoc& doc) {
        // Each opening builds a fresh view on the document; without an application object the view
        // gets a null prompt.
        return new View(doc, TheApp() != nullptr ? &TheApp()->GetPrompt() : nullptr);
    });
}

}  // namespace

void RegisterPrintForms(CommandHandlers& handlers) {
    // OpenChangedCoursesPrint opens this same id, so the two must change together.
    handlers.RegisterForm(kPrintCourseCommand, BindPrintForm<CPrintCourseView>());
    handlers.RegisterForm(32886, BindPrintForm<print_course_hang_view>());
}

CChildFrame* OpenChangedCoursesPrint() {
    CCourseApp* app = TheApp();
    if (app == nullptr || app->MainFrame() == nullptr) return nullptr;
    return app->MainFrame()->OpenNewForm(kPrintCourseCommand, QStringLiteral("打印变动课程表"));
}

void RestrictPrintWindow(CChildFrame* frame, const QStringList& classes, const QStringList& teachers,
                         const QStringList& rooms) {
    // qobject_cast answers null when the frame's widget is not a CPrintCourseView, which makes any
    // other frame a no-op.
    auto* view = frame != nullptr ? qobject_cast<CPrintCourseView*>(frame->widget()) : nullptr;
    if (view == nullptr) return;
    // The flag switches the sets on; duplicate ids in the lists collapse in the QSets.
    view->restriction.on = true;
    view->restriction.banji = QSet<QString>(classes.begin(), classes.end());
    view->restriction.teachers = QSet<QString>(teachers.begin(), teachers.end());
    view->restriction.rooms = QSet<QString>(rooms.begin(), rooms.end());
    // The lists are refilled only after all three sets are in place, so each fill sees the whole
    // restriction; the teacher list is given an empty string.
    view->FillBanjiList();
    view->FillTeacherList(QString());
    view->FillJiaoshiList();
}

}  // namespace quorvan

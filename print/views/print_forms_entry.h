#pragma once
// The ribbon rows of timetable printing: the print workbench "打印/导出课程表" and the row layout editor
// "课表行信息设置"; and the restricted print workbench "打印变动课程表" that the change comparison of
// the manual adjustment opens.

#include <QStringList>

namespace quorvan {

class CChildFrame;
class CommandHandlers;

void RegisterPrintForms(CommandHandlers& handlers);

// A new print workbench in the main window, titled "打印变动课程表", beside an open "打印课程表"; null
// without a main window or an open timetable, or while the workbench's row is not registered.
CChildFrame* OpenChangedCoursesPrint();
// Restricts the lists of a print workbench frame to the classes, teachers and rooms of these ids and
// fills them again; filters chosen in the window still apply. Nothing for another frame.
void RestrictPrintWindow(CChildFrame* frame, const QStringList& classes, const QStringList& teachers,
                         const QStringList& rooms);

}  // namespace quorvan

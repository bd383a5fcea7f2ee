#pragma once
// The ribbon rows of timetable printing: the print workbench "打印/导出课程表".

namespace quorvan {

class CommandHandlers;

void RegisterPrintForms(CommandHandlers& handlers);

}  // namespace quorvan

#pragma once
// The ribbon rows of timetable printing: the print workbench "打印/导出课程表" and the row layout editor
// "课表行信息设置".

namespace quorvan {

class CommandHandlers;

void RegisterPrintForms(CommandHandlers& handlers);

}  // namespace quorvan

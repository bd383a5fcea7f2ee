#pragma once
// Puts the ribbon rows of the substitute-teaching forms ("代课管理", "请假性质") into the program.

namespace quorvan {

class CommandHandlers;
void RegisterSubstituteForms(CommandHandlers& handlers);

}  // namespace quorvan

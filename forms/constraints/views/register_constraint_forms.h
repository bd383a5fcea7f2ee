#pragma once
// Puts the ribbon rows of the period-grid, class-tree and link constraint forms into the program.

namespace quorvan {

class CommandHandlers;

void RegisterConstraintForms(CommandHandlers& handlers);

}  // namespace quorvan

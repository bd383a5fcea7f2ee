#pragma once
// Puts the ribbon rows of the adjustment forms into the program.

namespace quorvan {

class CommandHandlers;

void RegisterAdjustForms(CommandHandlers& handlers);

}  // namespace quorvan

#pragma once
// The ribbon rows of the holiday and statistics forms.

namespace quorvan {

class CommandHandlers;

void RegisterStatisticsForms(CommandHandlers& handlers);

}  // namespace quorvan

#pragma once
// The ribbon rows of the course assignment forms.

namespace quorvan {

class CommandHandlers;

void RegisterAssignmentForms(CommandHandlers& handlers);

}  // namespace quorvan

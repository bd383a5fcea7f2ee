#pragma once
// The ribbon rows of the examination forms.

namespace quorvan {

class CommandHandlers;

void RegisterExamForms(CommandHandlers& handlers);

}  // namespace quorvan

#pragma once
// The ribbon rows of the constraint forms that set limits over a selection and of the pair exclusion
// forms.

namespace quorvan {

class CommandHandlers;

void RegisterConstraintSetterForms(CommandHandlers& handlers);

}  // namespace quorvan

/*
 * Keeps form and dialog registrations in two maps keyed by command id, and decides from them which
 * table rows the ribbon offers. Registering an id again replaces its earlier entry.
 */
#include "shell/command_handlers.h"

#include "shell/command_table.h"

namespace quorvan {

void CommandHandlers::RegisterForm(int commandId, FormBinding binding) {
    forms_[commandId] = std::move(binding);
}

void CommandHandlers::RegisterDialog(int commandId, DialogRunner runner) {
    dialogs_[commandId] = std::move(runner);
}

const FormBinding* CommandHandlers::Form(int commandId) const {
    const auto it = forms_.find(commandId);
    // A binding with an empty createView counts as unregistered, so such a registration hides the
    // form.
    return it == forms_.end() || !it->second.createView ? nullptr : &it->second;
}

const DialogRunner* CommandHandlers::Dialog(int commandId) const {
    const auto it = dialogs_.find(commandId);
    // The same rule applies to dialogs: an empty runner gives null.
    return it == dialogs_.end() || !it->second ? nullptr : &it->second;
}

bool CommandHandlers::IsOffered(const CommandRow& row) const {
    switch (row.action) {
        case CommandAction::kForm:
            return Form(row.id) != nullptr;
        case CommandAction::kDialog:
            return Dialog(row.id) != nullptr;
        case CommandAction::kWebView:
            return false;
        default:
            return true;
    }
}

}  // namespace quorvan

#pragma once
// Puts the ribbon rows of the adjustment forms into the program.

#include "adjust/tiaoke_biandong_dlg.h"

namespace quorvan {

class CommandHandlers;

// printChanges: how the change comparison of the adjustment view opens its print window (the program
// wires the print workbench); without it the comparison offers no printing.
void RegisterAdjustForms(CommandHandlers& handlers, ChangesPrintHook printChanges = {});

}  // namespace quorvan

#pragma once
// The commands quorvan-cli-pages adds to quorvan-cli's own: the page and spreadsheet commands.

#include "app/cli_commands.h"

// export, import, print, keshi and notice, in the order the usage shows them.
const CliCommandList& PagesCliCommands();

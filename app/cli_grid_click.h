#pragma once
// quorvan-cli grid-click: one click on a constraint form's grid, made as a user makes it, stored and
// saved. `args` are the command's arguments after its name; the result is the program's exit status.

#include <QStringList>

// grid-click IN OUT --form subject|teacher|head-teacher|class|venue [--subjects ID,...] [--members ID,...]
//            --cell CODE [--state 0..4]
int GridClickCommand(QStringList args);
// The command's usage block.
QString GridClickUsage();

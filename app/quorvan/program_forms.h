#pragma once
// Every form and dialog of the desktop program's ribbon, registered with the shell's services: what
// the program starts with, and what a test of the whole ribbon opens.

namespace quorvan {

struct ShellServices;

void RegisterProgramForms(ShellServices& services);

}  // namespace quorvan

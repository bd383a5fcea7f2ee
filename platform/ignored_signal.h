#pragma once
// Whether the program was told to ignore a signal (started under nohup, as a background job): a handler
// the program installs for its own clean-up or stop request must then leave the signal ignored.

namespace quorvan {

// True when `signal`'s disposition is SIG_IGN now.
bool SignalIgnored(int signal);

}  // namespace quorvan

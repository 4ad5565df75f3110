#pragma once
// Turning the signals that ask a program to end (SIGTERM, SIGINT, SIGHUP) into
// a normal close of the window, so that logging out or Ctrl+C also sets the
// display back.

namespace leverlab {

// Installs the handlers (once; later calls return the same descriptor) and
// returns a descriptor that becomes readable when one of the signals arrives:
// watch it with a read notifier and close the window. Each handler fires once;
// a second signal of the same kind ends the program the default way, in case
// the close itself hangs. -1 where there are no such signals (Windows).
int installTerminationSignals();

// Reads away what the signals wrote, so that the descriptor is quiet again.
void acknowledgeTerminationSignals();

} // namespace leverlab

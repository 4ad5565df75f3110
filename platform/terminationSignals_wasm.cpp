// A page is never sent a termination signal (closing the tab ends it at
// once), and the browser's event loop watches no descriptor a notifier could
// wait on: there is nothing to install.
#include "platform/terminationSignals.h"

namespace leverlab {

int installTerminationSignals()
{
    return -1;
}

void acknowledgeTerminationSignals() {}

} // namespace leverlab

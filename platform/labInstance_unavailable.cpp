// Where neither X11 nor Windows is built in there is no display to hold the
// claim on: every start runs as a lab of its own.
#include "platform/labInstance.h"

namespace leverlab {

LabClaim claimLab()
{
    return {};
}

} // namespace leverlab

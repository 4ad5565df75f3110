// In a browser each page is a lab of its own: a tab knows nothing of the
// others, and there is no display or session to hold a claim on.
#include "platform/labInstance.h"

namespace leverlab {

LabClaim claimLab()
{
    return {};
}

LabClaim claimSessionLab(const std::string&)
{
    return {};
}

} // namespace leverlab

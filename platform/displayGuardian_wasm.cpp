// In a browser there is no display mode to set back, and a page starts no
// process: no guardian is ever started.
#include "platform/displayGuardian.h"

namespace leverlab {

DisplayGuardian startDisplayGuardian(ScreenSize)
{
    return {};
}

void DisplayGuardian::release() {}

void DisplayGuardian::closeLink()
{
    link_ = kNoLink;
}

std::optional<int> runDisplayGuardianIfAsked(int, char**)
{
    return std::nullopt;
}

} // namespace leverlab

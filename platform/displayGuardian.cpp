/*
 * Decides from three sizes whether a display mode is put back, and moves the guardian's link
 * between objects so that one owner closes it.
 */
#include "platform/displayGuardian.h"

namespace leverlab {

void restoreAfterUnseenEnd(DisplayMode& display, ScreenSize saved, ScreenSize runMode)
{
    const ScreenSize now = display.primarySize();
    const bool showsRunMode = now.width == runMode.width && now.height == runMode.height;
    const bool savedIsRunMode = saved.width == runMode.width && saved.height == runMode.height;
    // An empty saved size requests nothing, even while the run mode shows.
    if (!showsRunMode || savedIsRunMode || saved.width <= 0 || saved.height <= 0)
        return;
    display.request(makeDisplayModeRecord(static_cast<std::uint16_t>(saved.width),
                                          static_cast<std::uint16_t>(saved.height)));
}

DisplayGuardian::DisplayGuardian(DisplayGuardian&& other) noexcept : link_(other.link_)
{
    // Otherwise both destructors would close the same link.
    other.link_ = kNoLink;
}

DisplayGuardian& DisplayGuardian::operator=(DisplayGuardian&& other) noexcept
{
    if (this != &other) {
        // Closed without a release, so a guardian on the old link takes this as the program's end.
        closeLink();
        link_ = other.link_;
        other.link_ = kNoLink;
    }
    return *this;
}

DisplayGuardian::~DisplayGuardian()
{
    closeLink();
}

} // namespace leverlab

#include "platform/windowFrame.h"

namespace leverlab {

std::optional<FrameMargins> systemFrameMargins(void*)
{
    return std::nullopt;
}

void allowMaximizedUnderWindowManager(void*, bool) {}

} // namespace leverlab

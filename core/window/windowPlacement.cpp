#include "core/window/windowPlacement.h"

#include <algorithm>

namespace leverlab {

Point centredPosition(int screenWidth, int screenHeight, int windowWidth, int windowHeight)
{
    // Integer division truncates toward zero; a window larger than the screen
    // starts at its left or top edge.
    return {std::max(0, (screenWidth - windowWidth) / 2),
            std::max(0, (screenHeight - windowHeight) / 2)};
}

} // namespace leverlab

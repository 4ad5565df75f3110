/*
 * Reports a normal start whatever the program was launched with.
 */
#include "platform/startupShow.h"

namespace leverlab {

StartupShow startupShow()
{
    return StartupShow::Normal;
}

} // namespace leverlab

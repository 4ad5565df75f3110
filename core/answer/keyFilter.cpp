/*
 * Both choices test only for the point, so any other separator falls to the comma or the regional
 * one.
 */
#include "core/answer/keyFilter.h"

namespace leverlab {

char32_t filterKey(char32_t typed, char32_t separator)
{
    if (typed == U'\b' || (typed >= U'0' && typed <= U'9') || typed == U',')
        return typed;
    if (typed == U'.')
        return separator == U'.' ? U'.' : U',';
    return 0;
}

char32_t checkSeparator(char32_t languageSeparator, char32_t regionalSeparator)
{
    return languageSeparator == U'.' ? U'.' : regionalSeparator;
}

} // namespace leverlab
